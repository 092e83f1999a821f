// Controls over Qt widgets, placed and styled once here so every screen looks the same way.
#include "platform/controls.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QTextCursor>
#include <QValidator>

#include "platform/paint_box.h"

namespace kestrane::platform {

// Wraps Qt widgets as the screens' controls: constructors set position and style, and Qt's signals
// and mouse events are passed on to On... callbacks. The callbacks are tested when the event
// arrives, so they can be assigned after construction or left empty. Text crosses between the
// screens and Qt as Latin-1 bytes. ApplyFont and ApplyBackground work on the widget's palette, and
// a shared event filter set by ApplyFont adjusts the text colour whenever a control is switched on
// or off.
QString FromLatin1(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// A character above U+00FF has no Latin-1 byte and is lost here. An Edit can refuse such input
// through AcceptOnlyOneByteCharacters.
std::string ToLatin1(const QString& text) {
    return text.toLatin1().toStdString();
}

namespace {

// Widgets take their text colour from different roles, for example labels from WindowText and edit
// fields from Text. Setting all three lets one function serve every kind of control.
constexpr QPalette::ColorRole kTextRoles[] = {QPalette::WindowText, QPalette::ButtonText, QPalette::Text};

// A control switched off itself shows the style's greyed text; one that is only off because
// its window is (the splash while it loads) keeps the screen's colour, as the screens expect.
void FollowEnabledState(QWidget& widget) {
    QPalette p = widget.palette();
    const QPalette style = QApplication::palette(&widget);
    // Qt sets WA_ForceDisabled when setEnabled(false) is called on the widget itself, not when it
    // is only disabled along with its parent.
    const bool ownChoice = widget.testAttribute(Qt::WA_ForceDisabled);
    for (auto role : kTextRoles)
        p.setColor(QPalette::Disabled, role,
                   ownChoice ? style.color(QPalette::Disabled, role) : p.color(QPalette::Active, role));
    widget.setPalette(p);
}

// Holds no data of its own, so one object can watch any number of widgets.
class EnabledStateWatch : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::EnabledChange && watched->isWidgetType())
            FollowEnabledState(*static_cast<QWidget*>(watched));
        // Returning false lets the event go on to the widget, which still has to handle it.
        return false;
    }
};

EnabledStateWatch& Watch() {
    // Created on the first call and kept until the program ends, so it outlives the widgets' need
    // for it.
    static EnabledStateWatch watch;
    return watch;
}

}  // namespace

void ApplyFont(QWidget& widget, const FontSpec& font) {
    widget.setFont(font.ToQFont());
    QPalette p = widget.palette();
    // The disabled colours are left out here. FollowEnabledState chooses them afterwards and needs
    // the new active colour to be in the palette already.
    for (auto group : {QPalette::Active, QPalette::Inactive})
        for (auto role : kTextRoles) p.setColor(group, role, ToQColor(font.Color));
    widget.setPalette(p);
    FollowEnabledState(widget);
    // Installing the same filter again does not add a second entry in Qt, so a font can be applied
    // to a widget repeatedly.
    widget.installEventFilter(&Watch());
}

void ApplyBackground(QWidget& widget, std::optional<Color> fill) {
    // Without a fill the widget does not paint its background and the parent shows through; the
    // palette is left alone.
    widget.setAutoFillBackground(fill.has_value());
    if (!fill) return;
    QPalette p = widget.palette();
    // Labels and panels use Window, buttons Button, and lists and text fields Base. Starting from
    // the current palette keeps the text colours set by ApplyFont.
    for (auto role : {QPalette::Window, QPalette::Button, QPalette::Base}) p.setColor(role, ToQColor(*fill));
    widget.setPalette(p);
}

namespace {
// Text is centred vertically in every case; Label::SetTopAligned changes that for a single label.
Qt::Alignment ToQt(TextAlign align) {
    switch (align) {
        case TextAlign::Center:
            return Qt::AlignHCenter | Qt::AlignVCenter;
        case TextAlign::Right:
            return Qt::AlignRight | Qt::AlignVCenter;
        case TextAlign::Left:
            break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// Qt sends the release to the widget that was pressed, even if the pointer has left it. The
// position test lets the player cancel a click by dragging away.
bool IsLeftClickInside(const QWidget& w, const QMouseEvent& e) {
    return e.button() == Qt::LeftButton && w.rect().contains(e.position().toPoint());
}
}  // namespace

Label::Label(QWidget* parent, int left, int top, int width, int height, const std::string& text,
             const FontSpec& font, std::optional<Color> fill, TextAlign align)
    : QLabel(FromLatin1(text), parent) {
    setGeometry(left, top, width, height);
    setAlignment(ToQt(align));
    setContentsMargins(0, 0, 0, 0);
    ApplyFont(*this, font);
    ApplyBackground(*this, fill);
}

void Label::SetText(const std::string& text) {
    setText(FromLatin1(text));
    // setText only schedules a paint, so the label's whole area is passed to RepaintNow as well.
    RepaintNow(*this, rect());
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    // A click with a handler ends here; any other release goes to QLabel's own handling.
    if (OnClick && isEnabled() && IsLeftClickInside(*this, *event)) {
        OnClick();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

Button::Button(QWidget* parent, int left, int top, int width, int height, const std::string& caption,
               const FontSpec& font, bool flat)
    : QPushButton(FromLatin1(caption), parent) {
    setGeometry(left, top, width, height);
    setFlat(flat);
    // Clicking the button does not take the keyboard focus away from where it was.
    setFocusPolicy(Qt::NoFocus);
    ApplyFont(*this, font);
    QObject::connect(this, &QPushButton::clicked, this, [this] {
        if (OnClick) OnClick();
    });
}

Panel::Panel(QWidget* parent, int left, int top, int width, int height, Color fill,
             const std::string& caption, const FontSpec& font)
    : QFrame(parent) {
    setGeometry(left, top, width, height);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    ApplyBackground(*this, fill);
    // The caption is a child label laid over the full panel, which owns it; an empty caption
    // creates none.
    if (!caption.empty()) {
        caption_ = new QLabel(FromLatin1(caption), this);
        caption_->setGeometry(0, 0, width, height);
        caption_->setAlignment(Qt::AlignCenter);
        // Without this the label would lie between the pointer and the panel's own mouse handlers.
        caption_->setAttribute(Qt::WA_TransparentForMouseEvents);
        ApplyFont(*caption_, font);
    }
}

void Panel::mousePressEvent(QMouseEvent* event) {
    // Reports the press of any mouse button, in the panel's own coordinates. The base class still
    // gets the event.
    if (OnMouseDown) OnMouseDown(event->position().toPoint().x(), event->position().toPoint().y());
    QFrame::mousePressEvent(event);
}

void Panel::mouseMoveEvent(QMouseEvent* event) {
    // With Qt's default of no mouse tracking, moves arrive only while a button is held, which
    // suits dragging.
    if (OnMouseMove) OnMouseMove(event->position().toPoint().x(), event->position().toPoint().y());
    QFrame::mouseMoveEvent(event);
}

void Panel::mouseReleaseEvent(QMouseEvent* event) {
    if (OnClick && isEnabled() && IsLeftClickInside(*this, *event)) {
        OnClick();
        return;
    }
    QFrame::mouseReleaseEvent(event);
}

ListBox::ListBox(QWidget* parent, int left, int top, int width, int height, const FontSpec& font, Color fill,
                 int itemHeight)
    : QListWidget(parent), itemHeight_(itemHeight) {
    setGeometry(left, top, width, height);
    setFocusPolicy(Qt::NoFocus);
    setFrameStyle(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ApplyFont(*this, font);
    ApplyBackground(*this, fill);
    // Fires on each click, also on the row that is already selected, whereas the signal below
    // fires only when the current row changes. Clicking a new row therefore calls both OnSelect
    // and OnItemClick.
    QObject::connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (OnItemClick) OnItemClick(row(item));
    });
    QObject::connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        // Qt reports row -1 when no row is current any more, and that is not passed on as a
        // selection.
        if (OnSelect && row >= 0) OnSelect(row);
    });
}

void ListBox::InsertLine(int index, const std::string& line) {
    auto* item = new QListWidgetItem(FromLatin1(line));
    // A height of zero or less leaves the row at the height Qt derives from the font.
    if (itemHeight_ > 0) item->setSizeHint(QSize(width(), itemHeight_));
    insertItem(index, item);
    // The rows are painted on the viewport, not on the list widget itself, so that is what has to
    // be repainted.
    RepaintNow(*viewport(), viewport()->rect());
}

std::vector<std::string> ListBox::Lines() const {
    std::vector<std::string> lines;
    for (int i = 0; i < count(); ++i) lines.push_back(ToLatin1(item(i)->text()));
    return lines;
}

CheckBox::CheckBox(QWidget* parent, int left, int top, int width, int height, const std::string& caption,
                   const FontSpec& font, bool checked)
    : QCheckBox(FromLatin1(caption), parent) {
    setGeometry(left, top, width, height);
    setChecked(checked);
    setFocusPolicy(Qt::NoFocus);
    ApplyFont(*this, font);
    // The clicked signal comes from the user's action and not from setChecked, so setting the box
    // in code does not call OnClick. The new state is already in place when the handler runs.
    QObject::connect(this, &QCheckBox::clicked, this, [this] {
        if (OnClick) OnClick();
    });
}

RadioButton::RadioButton(QWidget* parent, int left, int top, int width, int height,
                         const std::string& caption, const FontSpec& font, bool checked)
    : QRadioButton(FromLatin1(caption), parent) {
    setGeometry(left, top, width, height);
    setChecked(checked);
    setFocusPolicy(Qt::NoFocus);
    ApplyFont(*this, font);
    // Radio buttons under the same parent exclude each other by Qt's default. The signal also
    // comes when the button was already checked, so a handler can run without a change.
    QObject::connect(this, &QRadioButton::clicked, this, [this] {
        if (OnClick) OnClick();
    });
}

Edit::Edit(QWidget* parent, int left, int top, int width, int height, const FontSpec& font, int maxLength)
    : QLineEdit(parent) {
    setGeometry(left, top, width, height);
    // Zero or a negative length keeps Qt's own limit.
    if (maxLength > 0) setMaxLength(maxLength);
    ApplyFont(*this, font);
    QObject::connect(this, &QLineEdit::returnPressed, this, [this] {
        if (OnEnter) OnEnter();
    });
    // textEdited reports changes made by the user only, so filling the field with setText does not
    // call OnChange.
    QObject::connect(this, &QLineEdit::textEdited, this, [this] {
        if (OnChange) OnChange();
    });
}

namespace {
// Each text is either Acceptable or Invalid, with no state between. An empty field is Acceptable,
// so Qt still reports the Enter key there.
class OneByteCharacters : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        for (const QChar c : input) {
            const char16_t u = c.unicode();
            // Lets through 0x20 to 0x7E and 0xA0 to 0xFF, leaving out both control ranges. The
            // letter é (0xE9) passes; the euro sign (U+20AC) makes the input Invalid, and the
            // field refuses the edit.
            if (u < 0x20 || (u >= 0x7F && u < 0xA0) || u > 0xFF) return Invalid;
        }
        return Acceptable;
    }
};
}  // namespace

void Edit::AcceptOnlyOneByteCharacters() {
    // The edit field is the validator's parent and deletes it.
    setValidator(new OneByteCharacters(this));
}

Memo::Memo(QWidget* parent, int left, int top, int width, int height, const FontSpec& font, Color fill,
           bool readOnly)
    : QTextEdit(parent) {
    setGeometry(left, top, width, height);
    setReadOnly(readOnly);
    // Pasted text loses its formatting, so the content stays plain lines that Lines can return.
    setAcceptRichText(false);
    ApplyFont(*this, font);
    ApplyBackground(*this, fill);
}

void Memo::SetLines(const std::vector<std::string>& lines) {
    QString all;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The break goes between lines and not after the last, so Lines gets back the same number:
        // "a" and "" become "a\n" and split into two again.
        if (i) all += '\n';
        all += FromLatin1(lines[i]);
    }
    setPlainText(all);
}

std::vector<std::string> Memo::Lines() const {
    std::vector<std::string> lines;
    const QString all = toPlainText();
    // Splitting an empty text would give one empty line, so an empty memo is answered here with no
    // lines. A memo set to a single empty line also comes back as none.
    if (all.isEmpty()) return lines;
    for (const QString& line : all.split('\n')) lines.push_back(ToLatin1(line));
    return lines;
}

GroupBox::GroupBox(QWidget* parent, int left, int top, int width, int height, const std::string& caption,
                   const FontSpec& font)
    : QGroupBox(FromLatin1(caption), parent) {
    setGeometry(left, top, width, height);
    ApplyFont(*this, font);
}

PageControl::PageControl(QWidget* parent, int left, int top, int width, int height,
                         const std::vector<std::string>& captions, int tabWidth, const FontSpec& font)
    : QWidget(parent), tabs_(new QTabBar(this)), pages_(new QStackedWidget(this)) {
    setGeometry(left, top, width, height);
    tabs_->setStyleSheet(QString("QTabBar::tab { width: %1px; }").arg(tabWidth - 2));
    tabs_->setFocusPolicy(Qt::NoFocus);
    tabs_->setDrawBase(false);
    ApplyFont(*tabs_, font);
    // Each caption adds one tab and one page at the same index, which SetActivePage relies on.
    for (const std::string& caption : captions) {
        tabs_->addTab(FromLatin1(caption));
        pages_->addWidget(new QWidget(pages_));
    }
    // Not greyed out: the tabs are only a label of the page that is up.
    tabs_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The height is asked for only now because it depends on the font and on the tabs added above.
    // The pages get what remains below the bar.
    const int tabHeight = tabs_->sizeHint().height();
    tabs_->setGeometry(0, 0, width, tabHeight);
    pages_->setGeometry(0, tabHeight, width, height - tabHeight);
    pages_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // The pages have their size from the start, not only once the stack is laid out.
    for (int i = 0; i < pages_->count(); ++i) pages_->widget(i)->setGeometry(pages_->contentsRect());
}

// Tab bar and page stack are not connected to each other, so both have to be switched here. Qt
// ignores an index that has no page.
void PageControl::SetActivePage(int index) {
    tabs_->setCurrentIndex(index);
    pages_->setCurrentIndex(index);
}

ProgressBar::ProgressBar(QWidget* parent, int left, int top, int width, int height, int maximum)
    : QProgressBar(parent) {
    setGeometry(left, top, width, height);
    // The range must be set before the value, as Qt ignores values outside it.
    setRange(0, maximum);
    setValue(0);
    setTextVisible(false);
}

void ProgressBar::SetPosition(int position) {
    // A position beyond the maximum leaves the bar where it was, by Qt's rule for values out of
    // range.
    setValue(position);
    RepaintNow(*this, rect());
}

void Label::SetTopAligned() {
    // Keeps the horizontal part and replaces only the vertical one, so right-aligned text stays on
    // the right.
    setAlignment((alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
}

bool Label::RightAligned() const {
    return (alignment() & Qt::AlignRight) != 0;
}

void Label::SetPicture(const Picture& picture) {
    // The picture takes the place of the label's text; a QLabel shows one or the other.
    setPixmap(QPixmap::fromImage(picture));
}

int Label::TextWidth() const {
    // Measures the text itself, not the control, so the result can be larger than the label's
    // width.
    return fontMetrics().horizontalAdvance(text());
}

int Label::FontHeight() const {
    return QFontMetrics(font()).height();
}

void ListBox::SetScrollBarAlwaysShown() {
    // With the bar in place at all times, the width left for the rows does not change as lines are
    // added.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void ListBox::SetTakesFocus() {
    // Undoes the constructor's NoFocus, so the list can be reached by click or Tab and used with
    // the keyboard.
    setFocusPolicy(Qt::StrongFocus);
}

void Memo::SetFrameless() {
    setFrameStyle(QFrame::NoFrame);
}

void Memo::CenterAllLines() {
    // Alignment belongs to each paragraph and is applied to the selected ones, hence the selection
    // of everything. It reaches only the text present now, so the lines have to be set first.
    selectAll();
    setAlignment(Qt::AlignHCenter);
    QTextCursor top = textCursor();
    top.movePosition(QTextCursor::Start);
    // Moving the cursor to the start drops the selection, which would otherwise stay highlighted,
    // and brings the first line into view.
    setTextCursor(top);
}

}  // namespace kestrane::platform
