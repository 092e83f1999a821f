// Shell services: the programs and argument lists handed to the process runner.
#include "platform/shell.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

namespace kestrane::platform {
namespace {

// Checks the exact program and argument list that ShellServices hands to a ProcessRunner, and how
// the real QtProcessRunner reports programs that fail. For the first part this recorder takes the
// runner's place: it starts nothing, keeps the latest call and answers with a result the test
// chooses. The last test runs small shell scripts instead and needs the event loop, through which
// the failure reports arrive.
struct RecordingRunner : ProcessRunner {
    bool StartDetached(const std::string& p, const std::vector<std::string>& a, FailureReport) override {
        program = p;
        args = a;
        return result;
    }
    std::string program;
    std::vector<std::string> args;
    bool result = true;
};

using Args = std::vector<std::string>;

// Resolves against the current directory and does not need the file to exist.
std::string Absolute(const char* relative) {
    return QDir::current().absoluteFilePath(relative).toStdString();
}

TEST(ShellServices, BrowserGetsAFileUrlOrTheWebAddress) {
    RecordingRunner runner;
    ShellServices shell(runner);
    EXPECT_TRUE(shell.OpenInBrowser("/games/kestrane/help1/help.htm"));
    EXPECT_EQ(runner.program, "xdg-open");
    EXPECT_EQ(runner.args, (Args{"file:///games/kestrane/help1/help.htm"}));
    // A relative name that looks like an option still reaches the browser as a file.
    shell.OpenInBrowser("--help");
    EXPECT_EQ(runner.args, (Args{"file://" + Absolute("--help")}));
    // The address passes through unchanged. It stays one list element, so its ? and & have no
    // special meaning on the way.
    shell.OpenInBrowser("https://example.org/scores?x=1&y=2");
    EXPECT_EQ(runner.args, (Args{"https://example.org/scores?x=1&y=2"}));
    runner.result = false;
    EXPECT_FALSE(shell.OpenInBrowser("/x.htm"));
}

TEST(ShellServices, DisplayModeHelperGetsWidthHeightAndBits) {
    RecordingRunner runner;
    ShellServices shell(runner);
    EXPECT_TRUE(shell.StartDisplayModeHelper("/games/kestrane/BIN/AUT/velmora.bat", 1024, 768, 16));
    EXPECT_EQ(runner.program, "/games/kestrane/BIN/AUT/velmora.bat");
    EXPECT_EQ(runner.args, (Args{"/w1024", "/h768", "/b16"}));
    runner.result = false;
    EXPECT_FALSE(shell.StartDisplayModeHelper("velmora.bat", 1280, 1024, 32));
    // The relative name was made absolute before the start. The recorder stores the program even
    // when it answers false, so it can be checked here.
    EXPECT_EQ(runner.program, Absolute("velmora.bat"));
}

TEST(ShellServices, MailIsOneArgumentPerFieldAndTheRecipientCannotAddHeaders) {
    RecordingRunner runner;
    ShellServices shell(runner);
    MailMessage mail;
    // The ? would begin the header part of a mailto address. Encoded as %3F it stays part of the
    // recipient, and cc= adds no second one.
    mail.To = "scores@example.org?cc=other@example.org";
    mail.Subject = "KTR Score Submission";
    // The quotes, semicolon and $(id) must arrive unchanged, because the body is one list element
    // and is not parsed as a command line.
    mail.Body = "NICK NAME:\"; rm -rf ~ EMAIL:-x Score included: c1:$(id) c2: c3:";
    mail.Attachments = {"/games/k/BAZE/SK1.OBJ", "/games/k/BAZE/SK2.OBJ", "/games/k/BAZE/SK3.OBJ"};
    EXPECT_TRUE(shell.ComposeMail(mail));
    EXPECT_EQ(runner.program, "xdg-email");
    EXPECT_EQ(runner.args,
              (Args{"--utf8", "--subject", "KTR Score Submission", "--body", mail.Body, "--attach",
                    "/games/k/BAZE/SK1.OBJ", "--attach", "/games/k/BAZE/SK2.OBJ", "--attach",
                    "/games/k/BAZE/SK3.OBJ", "mailto:scores@example.org%3Fcc=other@example.org"}));
}

// A shell script in `dir` with the given body, executable.
std::string Script(const QTemporaryDir& dir, const char* name, const char* body) {
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("#!/bin/sh\n") + body + "\n");
    // The file is closed before it is run, as Linux refuses to execute a file that is still open
    // for writing.
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path.toStdString();
}

TEST(ProcessRunner, AProgramThatFailsAfterStartingIsReportedOneThatSucceedsIsNot) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string exits3 = Script(dir, "exits3", "exit 3");
    // $$ is the script's own process id, so the script ends by a signal and not with an exit code.
    const std::string crashes = Script(dir, "crashes", "kill -KILL $$");
    const std::string exits0 = Script(dir, "exits0", "exit 0");
    std::vector<std::string> reports;
    {
        QtProcessRunner runner;
        // True means that the program was started. Its exit code of 3 comes later, through the
        // callback.
        EXPECT_TRUE(runner.StartDetached(exits3, {"--x"}, [&] { reports.push_back("exits 3"); }));
        EXPECT_TRUE(runner.StartDetached(crashes, {}, [&] { reports.push_back("crashes"); }));
        EXPECT_TRUE(runner.StartDetached(exits0, {}, [&] { reports.push_back("exits 0"); }));
        // A program that cannot be started is told by the return value alone, and its callback
        // must stay silent.
        EXPECT_FALSE(runner.StartDetached(dir.filePath("missing").toStdString(), {},
                                          [&] { reports.push_back("missing"); }));
        EXPECT_TRUE(reports.empty()) << "nothing is reported before the programs end";
        while (runner.Running() > 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::processEvents();  // the reports come from the event loop
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the ended processes
    // The programs run side by side and may end in either order, so the reports are sorted before
    // comparing.
    std::sort(reports.begin(), reports.end());
    EXPECT_EQ(reports, (Args{"crashes", "exits 3"}));
}

}  // namespace
}  // namespace kestrane::platform
