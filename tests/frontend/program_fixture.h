// The whole program on the default data root with recording services: message boxes and file
// dialogs are written down, started programs are recorded (and not started), sounds are not
// played, the splash's desktop is the test's and its waits are only noted, and the end of the
// message loop is counted instead of ending the test's own loop.
#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_screen.h"
#include "front_end_fixture.h"
#include "frontend/program.h"
#include "frontend/splash_screen.h"
#include "ingame/message_dialog.h"
#include "platform/shell.h"
#include "platform/sound.h"
#include "support/default_mission.h"

namespace kestrane::testing_support {

// The load dialog answers with `openAnswer` (nothing: Cancel).
struct ProgramDialogs : RecordingDialogs {
    std::optional<std::string> openAnswer;
    std::optional<std::string> AskOpenFile(const std::string& title, const std::string& folder,
                                           const std::string& filter) override {
        RecordingDialogs::AskOpenFile(title, folder, filter);
        return openAnswer;
    }
};

struct ProgramRig {
    ProgramDialogs dialogs;
    RecordingRunner runner;
    platform::ShellServices shell{runner};
    platform::SilentSoundPlayer sound;
    ProgramServices services{&dialogs, &shell, &sound, &runner};
    platform::ScreenFacts desktop{96, 1024, 768, 24};
    std::vector<int> delays;
    int loopEnds = 0;
    std::unique_ptr<Program> program;

    explicit ProgramRig(const std::string& dataRoot = DefaultDataRoot().string()) {
        program = std::make_unique<Program>(dataRoot, &services);
        program->EndLoop = [this] { ++loopEnds; };
        Splash().QueryDesktop = [this] { return desktop; };
        Splash().Delay = [this](int ms) { delays.push_back(ms); };
        Battle().Sounds().delayMs = [](int) {};
    }
    ~ProgramRig() {
        for (platform::Form* f = platform::Form::ActiveForm(); f; f = platform::Form::ActiveForm())
            f->Close();
    }

    Screens& S() { return program->GetScreens(); }
    Game& G() { return program->GetGame(); }
    TF0_KARA& Splash() { return *S().splash; }
    TForm1& Battle() { return static_cast<TForm1&>(*S().battle); }
    platform::Form& Menu();

    // The menu's first showing: the splash runs modally inside it and closes itself.
    void StartMenu();
    int Clicks() const;  // click sounds heard so far
};

inline void ClickWidget(QWidget& widget) {
    Click(&widget);
}

// The battle's first turn may put up its turn message; the player reads it and closes it.
struct TurnMessageReader {
    explicit TurnMessageReader(Screens& screens) {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [&screens] {
            auto* message = static_cast<platform::Form*>(screens.message);
            if (message->IsModal() && message->IsActive()) message->Close();
        });
        timer.start();
    }
    QTimer timer;
};

// The centre of a menu button placed at (left, top).
inline QPoint MenuButton(int left, int top) {
    return {left + 85, top + 16};
}

}  // namespace kestrane::testing_support
