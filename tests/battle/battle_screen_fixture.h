// The battle screen on the default data root for the screen tests: a TForm1 with recording
// dialogs and silent sound, whose pauses advance a virtual clock, and a scenario set up as the
// game selection and the briefing do it; the mouse and keys go through the window.
#pragma once

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <string>

#include "battle/battle_screen.h"
#include "battle/game_pictures.h"
#include "support/default_mission.h"
#include "support/game_harness.h"
#include "support/scripted_player.h"

namespace kestrane::testing_support {

// The battle screen whose pauses only count, so that whole turns run at test speed.
class QuickBattleScreen : public TForm1 {
  public:
    using TForm1::TForm1;
    long pausedMs = 0;
    void DelayMs(int ms) override { pausedMs += ms; }
};

struct BattleScreenFixture {
    platform::SilentSoundPlayer sound;
    RecordingDialogs dialogs;
    Game game{12345u};
    Screens screens;
    std::unique_ptr<QuickBattleScreen> form;

    explicit BattleScreenFixture(const std::filesystem::path& root = DefaultDataRoot()) {
        StartUpInitialisation(game, root);
        // The splash screen's desktop test; the offscreen platform stands for a 1024 by 768 one.
        if (QGuiApplication::platformName() != "offscreen") {
            const QSize size = QGuiApplication::primaryScreen()->size();
            game.globals.ScreenNot1024x768 = size != QSize(1024, 768) ? 1 : 0;
        }
        screens.game = &game;
        screens.services.dialogs = &dialogs;
        screens.services.sound = &sound;
        form = std::make_unique<QuickBattleScreen>(screens);
        screens.battle = form.get();
        game.screen = form.get();
        form->Sounds().delayMs = [](int) {};
        LoadGameGraphics(game, form->Pictures());
        // As the main menu's first activation does on a 1024 by 768 desktop.
        form->ShowScrollPanels(game.globals.ScreenNot1024x768 != 0);
        if (game.globals.ScreenNot1024x768 != 0) form->ShowQuickHelpPage(0);
    }
    ~BattleScreenFixture() {
        if (form) form->Close();
    }

    GameState& state() { return game.state; }

    // The game selection's take-over of a scenario row, then the briefing's set-up.
    void SetUpScenario(std::uint16_t scenarioId, std::uint8_t difficulty = Captain) {
        GameState& s = game.state;
        const std::uint16_t slot = FindScenarioByCode(game, scenarioId);
        const ScenarioRecord rec = ReadScenarioRecord(game, slot);
        s.GameType = rec.Type;
        s.Difficulty = difficulty;
        s.ScenarioId = rec.Id;
        s.ScenarioSlot = slot;
        s.MapNumber = rec.MapNumber;
        s.PlayerNation = rec.PlayerNation;
        s.ComputerNation = rec.ComputerNation;
        s.PlayerMoney = rec.StartMoney;
        LoadScenario(game, slot);
        SetUpMissionWithGroups(game);
    }

    // Shown as the briefing shows it; the first activation sets the battle up.
    void Show() { form->ShowModeless(); }

    QWindow* window() { return form->windowHandle(); }
    // Window pixel of the centre of map cell (x, y) in the tactical view.
    QPoint CellPoint(int x, int y) const {
        const GameState& s = game.state;
        return QPoint(1 + (x - s.ViewOriginX - 1) * CellSize + 21,
                      1 + (y - s.ViewOriginY - 1) * CellSize + 21);
    }
    void LeftClickCell(int x, int y) { QTest::mouseClick(window(), Qt::LeftButton, {}, CellPoint(x, y)); }
    void RightClickCell(int x, int y) { QTest::mouseClick(window(), Qt::RightButton, {}, CellPoint(x, y)); }
    void MoveTo(QPoint p) { QTest::mouseMove(window(), p); }
    // A control of the window by its centre, in window pixels.
    QPoint CentreOf(const QWidget* w) const { return w->mapTo(form.get(), w->rect().center()); }
    void Click(const QWidget* w) { QTest::mouseClick(window(), Qt::LeftButton, {}, CentreOf(w)); }

    std::string Shot(const std::string& name) {
        const std::string path = std::string(KESTRANE_BUILD_DIR) + "/screenshots/" + name + ".png";
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        form->grab().save(QString::fromStdString(path));
        return path;
    }

    // Consistency of the running game, headless checks of the game harness.
    std::vector<std::string> Problems() const {
        std::vector<std::string> p = ConsistencyProblems(game.state);
        for (std::string& q : GameConsistencyProblems(game.state)) p.push_back(std::move(q));
        return p;
    }
};

}  // namespace kestrane::testing_support
