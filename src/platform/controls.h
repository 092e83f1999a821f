// Controls: the labels, buttons, panels, list boxes, check and radio boxes, edits, memos and
// progress bars that the screens place at fixed pixel positions. Texts are single-byte
// (Latin-1) strings, as the game's files hold them; fonts are the canvas's FontSpec. Each
// control calls its handler from the event loop only; a disabled or hidden one calls nothing.
#pragma once

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextEdit>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/widget.h"

namespace kestrane::platform {

QString FromLatin1(const std::string& text);
std::string ToLatin1(const QString& text);

// The look every control shares: font (with its colour), the fill behind it, the hint.
void ApplyFont(QWidget& widget, const FontSpec& font);
void ApplyBackground(QWidget& widget, std::optional<Color> fill);  // nothing: transparent

enum class TextAlign { Left, Center, Right };

// A static text; transparent unless given a fill. Clickable where a handler is set.
class Label : public QLabel {
  public:
    Label(QWidget* parent, int left, int top, int width, int height, const std::string& text,
          const FontSpec& font, std::optional<Color> fill = std::nullopt, TextAlign align = TextAlign::Left);
    void SetText(const std::string& text);
    std::string Text() const { return ToLatin1(text()); }
    void SetFontSpec(const FontSpec& font) { ApplyFont(*this, font); }
    void SetFill(std::optional<Color> fill) { ApplyBackground(*this, fill); }
    // The text at the top of the label instead of the middle; the side stays.
    void SetTopAligned();
    bool RightAligned() const;
    // A picture instead of the text.
    void SetPicture(const Picture& picture);
    // The text's width and a line's height in the label's font.
    int TextWidth() const;
    int FontHeight() const;
    std::function<void()> OnClick;

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A push button, or a flat speed button; the handler runs on a left click.
class Button : public QPushButton {
  public:
    Button(QWidget* parent, int left, int top, int width, int height, const std::string& caption,
           const FontSpec& font, bool flat = false);
    void SetCaption(const std::string& caption) { setText(FromLatin1(caption)); }
    std::string Caption() const { return ToLatin1(text()); }
    void SetFontSpec(const FontSpec& font) { ApplyFont(*this, font); }
    std::function<void()> OnClick;
};

// A raised panel with an optional centred caption; a parent for other controls.
class Panel : public QFrame {
  public:
    Panel(QWidget* parent, int left, int top, int width, int height, Color fill,
          const std::string& caption = "", const FontSpec& font = {});
    std::function<void()> OnClick;
    std::function<void(int x, int y)> OnMouseDown;
    std::function<void(int x, int y)> OnMouseMove;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QLabel* caption_ = nullptr;
};

// A list of text lines with a fixed item height; index 0 is the top line.
class ListBox : public QListWidget {
  public:
    ListBox(QWidget* parent, int left, int top, int width, int height, const FontSpec& font, Color fill,
            int itemHeight = 0);
    void InsertLine(int index, const std::string& line);
    void AddLine(const std::string& line) { InsertLine(count(), line); }
    void Clear() { clear(); }
    std::vector<std::string> Lines() const;
    int ItemIndex() const { return currentRow(); }
    // The vertical scroll bar shows even when every line fits; the list takes the focus on a
    // click and by tab.
    void SetScrollBarAlwaysShown();
    void SetTakesFocus();
    std::function<void(int index)> OnSelect;
    std::function<void(int index)> OnItemClick;  // also on the line already selected

  private:
    int itemHeight_;
};

class CheckBox : public QCheckBox {
  public:
    CheckBox(QWidget* parent, int left, int top, int width, int height, const std::string& caption,
             const FontSpec& font, bool checked = false);
    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked) { setChecked(checked); }
    std::function<void()> OnClick;  // after the box has changed
};

// Radio buttons with the same parent widget form one group.
class RadioButton : public QRadioButton {
  public:
    RadioButton(QWidget* parent, int left, int top, int width, int height, const std::string& caption,
                const FontSpec& font, bool checked = false);
    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked) { setChecked(checked); }
    std::function<void()> OnClick;
};

// A one-line text entry; `maxLength` 0 means no limit.
class Edit : public QLineEdit {
  public:
    Edit(QWidget* parent, int left, int top, int width, int height, const FontSpec& font, int maxLength = 0);
    std::string Text() const { return ToLatin1(text()); }
    void SetText(const std::string& text) { setText(FromLatin1(text)); }
    std::function<void()> OnChange;
    std::function<void()> OnEnter;  // the Return key
    // Takes only the printable characters that Text() gives back unchanged, one byte each
    // (Latin-1 without its control codes); a key or a paste of any other is refused whole.
    void AcceptOnlyOneByteCharacters();
};

// Several lines of text, read-only unless made editable.
class Memo : public QTextEdit {
  public:
    Memo(QWidget* parent, int left, int top, int width, int height, const FontSpec& font, Color fill,
         bool readOnly = true);
    void SetLines(const std::vector<std::string>& lines);
    std::vector<std::string> Lines() const;
    void SetFrameless();
    // Every line centred, the view back at the first.
    void CenterAllLines();
};

// A framed group with a title; radio buttons made inside it form one group.
class GroupBox : public QGroupBox {
  public:
    GroupBox(QWidget* parent, int left, int top, int width, int height, const std::string& caption,
             const FontSpec& font);
};

// Pages under a row of tabs of a fixed width. The tabs only show which page is up: they cannot
// be clicked, the screen changes the page itself.
class PageControl : public QWidget {
  public:
    PageControl(QWidget* parent, int left, int top, int width, int height,
                const std::vector<std::string>& captions, int tabWidth, const FontSpec& font);
    int PageCount() const { return pages_->count(); }
    QWidget* Page(int index) const { return pages_->widget(index); }
    int ActivePage() const { return pages_->currentIndex(); }
    void SetActivePage(int index);

  private:
    QTabBar* tabs_;
    QStackedWidget* pages_;
};

class ProgressBar : public QProgressBar {
  public:
    ProgressBar(QWidget* parent, int left, int top, int width, int height, int maximum);
    void SetPosition(int position);  // shown at once
    int Position() const { return value(); }
};

}  // namespace kestrane::platform
