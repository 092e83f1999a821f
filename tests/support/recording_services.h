// Services that write down what the screens ask of them instead of doing it: message boxes and
// file dialogs that answer as told, a process runner that starts nothing, a front end that only
// records its calls. One of each for every screen test.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/dialogs.h"
#include "platform/shell.h"
#include "screens/screens.h"

namespace kestrane::testing_support {

class RecordingDialogs : public platform::Dialogs {
  public:
    bool answer = false;  // for every Yes/No question
    std::vector<std::string> messages, questions, fileDialogs;
    std::vector<std::string> filters;  // the file type each file dialog names
    void ShowMessage(const std::string& text, const std::string&, platform::MessageIcon) override {
        messages.push_back(text);
    }
    bool AskYesNo(const std::string& text, const std::string&) override {
        questions.push_back(text);
        return answer;
    }
    std::optional<std::string> AskOpenFile(const std::string& title, const std::string& folder,
                                           const std::string& filter) override {
        fileDialogs.push_back("open " + title + " | " + folder);
        filters.push_back(filter);
        return {};
    }
    std::optional<std::string> AskSaveFile(const std::string& title, const std::string& folder,
                                           const std::string& name, const std::string& filter) override {
        fileDialogs.push_back("save " + title + " | " + folder + " " + name);
        filters.push_back(filter);
        return {};
    }
};

struct RecordingRunner : platform::ProcessRunner {
    struct Start {
        std::string program;
        std::vector<std::string> args;
    };
    bool StartDetached(const std::string& program, const std::vector<std::string>& args,
                       platform::FailureReport onFailure) override {
        starts.push_back({program, args});
        failureReports.push_back(std::move(onFailure));
        return result;
    }
    std::vector<Start> starts;
    // One per start; a test runs one as the program's later failure.
    std::vector<platform::FailureReport> failureReports;
    bool result = true;  // whether the program "started"
};

class RecordingFrontEnd : public FrontEndScreens {
  public:
    std::vector<std::string> calls;
    void ShowEndOfMission() override { calls.push_back("ShowEndOfMission"); }
    void ShowObjective() override { calls.push_back("ShowObjective"); }
    void ShowTutorial() override { calls.push_back("ShowTutorial"); }
    void CloseCurtain() override { calls.push_back("CloseCurtain"); }
    void ExitProgram() override { calls.push_back("ExitProgram"); }
};

}  // namespace kestrane::testing_support
