// Shell services over QProcess. Every outside value is one argument, and the ones that could
// start with "-" are turned into URLs first, so no value is read as an option.
#include "platform/shell.h"

#include <QFileInfo>
#include <QObject>
#include <QProcess>
#include <QSettings>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <set>
#include <utility>

namespace kestrane::platform {

namespace {
bool IsWebAddress(const QString& s) {
    return s.startsWith("http://", Qt::CaseInsensitive) || s.startsWith("https://", Qt::CaseInsensitive);
}

std::string AbsoluteFilePath(const std::string& path) {
    return QFileInfo(QString::fromStdString(path)).absoluteFilePath().toStdString();
}
}  // namespace

// The started programs, watched until they end; `context` cancels reports not yet delivered.
struct QtProcessRunner::Watched {
    QObject context;
    std::set<QProcess*> processes;
};

QtProcessRunner::QtProcessRunner() : watched_(std::make_unique<Watched>()) {}

QtProcessRunner::~QtProcessRunner() {
    // Left running, not killed: the helper may be the browser itself.
    for (QProcess* process : watched_->processes) process->disconnect();
}

int QtProcessRunner::Running() const {
    return static_cast<int>(watched_->processes.size());
}

bool QtProcessRunner::StartDetached(const std::string& program, const std::vector<std::string>& args,
                                    FailureReport onFailure) {
    QStringList list;
    for (const std::string& a : args) list << QString::fromStdString(a);
    auto* process = new QProcess;
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setInputChannelMode(QProcess::ForwardedInputChannel);
    process->start(QString::fromStdString(program), list);
    // Returns once the program runs or could not be started, not when it ends.
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    watched_->processes.insert(process);
    Watched* watched = watched_.get();
    QObject::connect(process, &QProcess::finished, process,
                     [watched, process, onFailure](int code, QProcess::ExitStatus status) {
                         watched->processes.erase(process);
                         process->deleteLater();
                         if ((code != 0 || status == QProcess::CrashExit) && onFailure)
                             QTimer::singleShot(0, &watched->context, onFailure);
                     });
    return true;
}

bool ShellServices::OpenInBrowser(const std::string& fileOrUrl, FailureReport onFailure) {
    QString target = QString::fromStdString(fileOrUrl);
    if (!IsWebAddress(target)) target = QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath()).toString();
    return runner_.StartDetached("xdg-open", {target.toStdString()}, std::move(onFailure));
}

bool ShellServices::StartDisplayModeHelper(const std::string& helperPath, int width, int height,
                                           int bitsPerPixel) {
    return runner_.StartDetached(
        AbsoluteFilePath(helperPath),
        {"/w" + std::to_string(width), "/h" + std::to_string(height), "/b" + std::to_string(bitsPerPixel)},
        {});
}

bool ShellServices::ComposeMail(const MailMessage& mail, FailureReport onFailure) {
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
    return runner_.StartDetached("xdg-email", args, std::move(onFailure));
}

std::string StoredSetting(const std::string& key, const std::string& fallback) {
    QSettings settings("Kestrane", "Kestrane");
    return settings.value(QString::fromStdString(key), QString::fromStdString(fallback))
        .toString()
        .toStdString();
}

}  // namespace kestrane::platform
