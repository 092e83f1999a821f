// Shell services: the programs and argument lists handed to the process runner.
#include "platform/shell.h"

#include <gtest/gtest.h>

#include <QDir>

namespace kestrane::platform {
namespace {

// Starts no process: it keeps the latest program and argument list for the test to compare and
// answers with `result`. A new call overwrites the record, so an expectation must follow the call
// it is about.
struct RecordingRunner : ProcessRunner {
    bool StartDetached(const std::string& p, const std::vector<std::string>& a) override {
        program = p;
        args = a;
        return result;
    }
    std::string program;
    std::vector<std::string> args;
    // Set to false to play a failed launch; the service call is then expected to return false too.
    bool result = true;
};

using Args = std::vector<std::string>;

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
    // The runner records before it answers, so the program can be checked after a failed start: a
    // bare name has been made absolute.
    EXPECT_EQ(runner.program, Absolute("velmora.bat"));
}

TEST(ShellServices, MailIsOneArgumentPerFieldAndTheRecipientCannotAddHeaders) {
    RecordingRunner runner;
    ShellServices shell(runner);
    MailMessage mail;
    mail.To = "scores@example.org?cc=other@example.org";
    mail.Subject = "KTR Score Submission";
    // Quotes, a semicolon and a command substitution must arrive unchanged inside one argument.
    mail.Body = "NICK NAME:\"; rm -rf ~ EMAIL:-x Score included: c1:$(id) c2: c3:";
    mail.Attachments = {"/games/k/BAZE/SK1.OBJ", "/games/k/BAZE/SK2.OBJ", "/games/k/BAZE/SK3.OBJ"};
    EXPECT_TRUE(shell.ComposeMail(mail));
    EXPECT_EQ(runner.program, "xdg-email");
    // The question mark of the recipient becomes %3F, so "cc=" stays part of the address and
    // starts no header field. Each attachment has an --attach of its own.
    EXPECT_EQ(runner.args,
              (Args{"--utf8", "--subject", "KTR Score Submission", "--body", mail.Body, "--attach",
                    "/games/k/BAZE/SK1.OBJ", "--attach", "/games/k/BAZE/SK2.OBJ", "--attach",
                    "/games/k/BAZE/SK3.OBJ", "mailto:scores@example.org%3Fcc=other@example.org"}));
}

}  // namespace
}  // namespace kestrane::platform
