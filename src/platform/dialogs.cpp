// Message boxes and file dialogs over Qt; the file dialogs are Qt's own (no desktop portal).
#include "platform/dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QWindow>

#include "platform/form.h"

namespace kestrane::platform {

namespace {
// Shows blocking Qt dialogs over the active window and hands the answer back as a plain bool or an
// optional path. Calls share no state: the helpers turn text and paths between std::string and
// QString, and a call returns once its dialog has closed. The table below is indexed by the
// numeric value of MessageIcon, so its order must follow the enum: Error is 3 and picks Critical.
constexpr QMessageBox::Icon kIcons[] = {QMessageBox::NoIcon, QMessageBox::Information, QMessageBox::Warning,
                                        QMessageBox::Critical};

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

QString CaptionOr(const std::string& caption) {
    return caption.empty() ? QApplication::applicationName() : Q(caption);
}

// A box is no child of the window it stands over: a child is disabled and hidden with its
// parent, and the splash disables and closes itself while a box raised over it is still up.
// It stays above that window as its transient.
int RunBox(QMessageBox& box) {
    box.setWindowModality(Qt::ApplicationModal);
    if (QWidget* over = QApplication::activeWindow()) {
        box.winId();
        box.windowHandle()->setTransientParent(over->windowHandle());
    }
    const int answer = box.exec();
    DropInputBeganBeforeNow();
    return answer;
}

std::optional<std::string> Chosen(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}

// The patterns of a filter such as "Saved games (*.sav)".
QStringList PatternsOf(const QString& filter) {
    const QRegularExpressionMatch m = QRegularExpression(R"(\(([^)]*)\))").match(filter);
    return (m.hasMatch() ? m.captured(1) : filter).split(' ', Qt::SkipEmptyParts);
}

// Qt's dialog opens a folder that is chosen as the file; one that bears the file type's name
// ("game.sav") is handed back instead, so that the reader refuses it by name.
class OpenFileDialog : public QFileDialog {
  public:
    OpenFileDialog(QWidget* parent, const QString& title, const QString& folder, const QString& filter)
        : QFileDialog(parent, title, folder, filter), patterns_(PatternsOf(filter)) {
        setOption(QFileDialog::DontUseNativeDialog);
        setFileMode(QFileDialog::ExistingFile);
        setAcceptMode(QFileDialog::AcceptOpen);
    }
    QString chosen;

    void accept() override {
        const QStringList files = selectedFiles();
        const QFileInfo info(files.value(0));
        if (files.size() == 1 && info.isDir() && QDir::match(patterns_, info.fileName())) {
            chosen = info.absoluteFilePath();
            QDialog::accept();
            return;
        }
        QFileDialog::accept();
        if (result() == QDialog::Accepted) chosen = selectedFiles().value(0);
    }

  private:
    QStringList patterns_;
};
}  // namespace

void QtDialogs::ShowMessage(const std::string& text, const std::string& caption, MessageIcon icon) {
    QMessageBox box(kIcons[static_cast<int>(icon)], CaptionOr(caption), Q(text), QMessageBox::Ok);
    RunBox(box);
}

bool QtDialogs::AskYesNo(const std::string& text, const std::string& caption) {
    QMessageBox box(QMessageBox::Question, CaptionOr(caption), Q(text), QMessageBox::Yes | QMessageBox::No);
    // Every question's Yes destroys something (a table, a mission): Return must not give it.
    box.setDefaultButton(QMessageBox::No);
    return RunBox(box) == QMessageBox::Yes;
}

std::optional<std::string> QtDialogs::AskOpenFile(const std::string& title, const std::string& startFolder,
                                                  const std::string& filter) {
    OpenFileDialog dialog(QApplication::activeWindow(), Q(title), Q(startFolder), Q(filter));
    const int answer = dialog.exec();
    DropInputBeganBeforeNow();
    if (answer != QDialog::Accepted) return std::nullopt;
    return Chosen(dialog.chosen);
}

std::optional<std::string> QtDialogs::AskSaveFile(const std::string& title, const std::string& startFolder,
                                                  const std::string& proposedName,
                                                  const std::string& filter) {
    QString start = QDir(Q(startFolder)).filePath(Q(proposedName));
    const QString chosen =
        QFileDialog::getSaveFileName(QApplication::activeWindow(), Q(title), start, Q(filter), nullptr,
                                     QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    DropInputBeganBeforeNow();
    return Chosen(chosen);
}

}  // namespace kestrane::platform
