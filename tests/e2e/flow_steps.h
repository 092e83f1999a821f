// Steps that several flows share, each ending when the screen it leads to is shown.
#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QThread>
#include <chrono>
#include <string>

#include "e2e/e2e_session.h"
#include "e2e/screens.h"

namespace kestrane::e2e {

using namespace std::chrono_literals;

inline void ClickAt(Session& s, const int (&at)[2], int button = 1) {
    s.Click(at[0], at[1], button);
}

// Waits for a screen, saving a screenshot of it; a failure names the step and keeps the picture.
#define E2E_EXPECT_SCREEN(session, shown, name, timeout)                                  \
    do {                                                                                  \
        const bool reached = (session).WaitFor(shown, timeout);                           \
        (session).Screenshot(name);                                                       \
        ASSERT_TRUE(reached) << "not reached: " << (name) << "\n" << (session).GameLog(); \
    } while (0)

// A window whose title is `title` is mapped (file dialogs carry the game's titles).
inline bool WaitForWindow(Session& s, const std::string& title, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", QString::fromStdString(s.Display()));
        p.setProcessEnvironment(env);
        p.start("xdotool", {"search", "--onlyvisible", "--name", QString::fromStdString("^" + title + "$")});
        p.waitForFinished(5000);
        if (!p.readAllStandardOutput().trimmed().isEmpty()) return true;
        QThread::msleep(150);
    }
    return false;
}

// A message box: a small window of the game's over the 800 by 600 screens, higher than a
// button's hint, a one-line window of its own that shows while the mouse rests on the button.
inline bool IsMessageBox(const Session::Window& w) {
    return w.width > 0 && w.width < 800 && w.height >= 60 && w.height < 300;
}

// Whether a message box is up (looked for at least once).
inline bool MessageBoxShown(Session& s, std::chrono::milliseconds timeout, std::string* title = nullptr) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    do {
        for (const Session::Window& w : s.GameWindows())
            if (IsMessageBox(w)) {
                if (title) *title = w.title;
                return true;
            }
        QThread::msleep(150);
    } while (std::chrono::steady_clock::now() < end);
    return false;
}

// From the menu through difficulty (Cadet), selection (the row given) and into the briefing.
inline void NewGameToBriefing(Session& s, const int (&menuButton)[2], int row) {
    E2E_EXPECT_SCREEN(s, MenuShown, "menu", 40s);
    ClickAt(s, menuButton);
    E2E_EXPECT_SCREEN(s, DifficultyShown, "difficulty", 15s);
    ClickAt(s, at::DifficultyCadet);
    ClickAt(s, at::DifficultyOk);
    E2E_EXPECT_SCREEN(s, SelectionShown, "selection", 15s);
    s.Click(at::SelectionRow1[0], at::SelectionRow1[1] + 19 * (row - 1));
    QThread::msleep(300);
    ClickAt(s, at::SelectionStart);
    E2E_EXPECT_SCREEN(s, BriefingShown, "briefing", 20s);
}

// Picks a row of the selection list by keys from the first row (the list shows eight rows).
inline void ChooseGameRow(Session& s, int row) {
    ClickAt(s, at::SelectionRow1);
    QThread::msleep(300);
    for (int i = 1; i < row; ++i) s.Key("Down");
    QThread::msleep(300);
}

// From the menu through the difficulty screen (the level's button given) to the selection list.
inline void MenuToSelection(Session& s, const int (&menuButton)[2], const int (&level)[2],
                            bool (*selectionShown)(const QImage&) = SelectionShown) {
    E2E_EXPECT_SCREEN(s, MenuShown, "menu", 40s);
    ClickAt(s, menuButton);
    E2E_EXPECT_SCREEN(s, DifficultyShown, "difficulty", 15s);
    ClickAt(s, level);
    ClickAt(s, at::DifficultyOk);
    E2E_EXPECT_SCREEN(s, selectionShown, "selection", 15s);
}

// From the briefing's OK through the mission picture to the first turn's message.
inline void BriefingToBattle(Session& s) {
    ClickAt(s, at::BriefingOk);
    E2E_EXPECT_SCREEN(s, MissionPictureShown, "mission-picture", 15s);
    s.Click(500, 400);
    E2E_EXPECT_SCREEN(s, TurnMessageShown, "battle-turn-message", 30s);
}

}  // namespace kestrane::e2e
