// Shell services over QProcess. Every outside value is one argument, and the ones that could
// start with "-" are turned into URLs first, so no value is read as an option.
#include "platform/shell.h"

#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStringList>
#include <QUrl>

namespace kestrane::platform {

namespace {
bool IsWebAddress(const QString& s) {
    return s.startsWith("http://", Qt::CaseInsensitive) || s.startsWith("https://", Qt::CaseInsensitive);
}

std::string AbsoluteFilePath(const std::string& path) {
    return QFileInfo(QString::fromStdString(path)).absoluteFilePath().toStdString();
}
}  // namespace

bool QtProcessRunner::StartDetached(const std::string& program, const std::vector<std::string>& args) {
    QStringList list;
    for (const std::string& a : args) list << QString::fromStdString(a);
    return QProcess::startDetached(QString::fromStdString(program), list);
}

bool ShellServices::OpenInBrowser(const std::string& fileOrUrl) {
    QString target = QString::fromStdString(fileOrUrl);
    if (!IsWebAddress(target)) target = QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath()).toString();
    return runner_.StartDetached("xdg-open", {target.toStdString()});
}

bool ShellServices::StartDisplayModeHelper(const std::string& helperPath, int width, int height,
                                           int bitsPerPixel) {
    return runner_.StartDetached(
        AbsoluteFilePath(helperPath),
        {"/w" + std::to_string(width), "/h" + std::to_string(height), "/b" + std::to_string(bitsPerPixel)});
}

bool ShellServices::ComposeMail(const MailMessage& mail) {
    std::vector<std::string> args{"--utf8", "--subject", mail.Subject, "--body", mail.Body};
    for (const std::string& file : mail.Attachments) {
        args.push_back("--attach");
        args.push_back(AbsoluteFilePath(file));
    }
    // The recipient as a mailto URL: characters such as "?" or "&" cannot add headers.
    if (!mail.To.empty()) {
        QUrl to;
        to.setScheme("mailto");
        to.setPath(QString::fromStdString(mail.To));
        args.push_back(to.toString(QUrl::FullyEncoded).toStdString());
    }
    return runner_.StartDetached("xdg-email", args);
}

std::string StoredSetting(const std::string& key, const std::string& fallback) {
    QSettings settings("Kestrane", "Kestrane");
    return settings.value(QString::fromStdString(key), QString::fromStdString(fallback))
        .toString()
        .toStdString();
}

}  // namespace kestrane::platform
