// The battle screen on the default data root for the screen tests: a TForm1 with recording
// dialogs and silent sound, whose pauses advance a virtual clock, and a scenario set up as the
// game selection and the briefing do it; the mouse and keys go through the window.
#pragma once

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "battle/battle_screen.h"
#include "drawing/game_pictures.h"
#include "support/default_mission.h"
#include "support/game_harness.h"
#include "support/map_scene.h"
#include "support/scripted_player.h"

namespace kestrane::testing_support {

// The battle screen whose pauses only count, so that whole turns run at test speed.
class QuickBattleScreen : public TForm1 {
  public:
    using TForm1::TForm1;
    long pausedMs = 0;
    std::function<void()> onPause;  // what a test looks at in each pause
    void DelayMs(int ms) override {
        pausedMs += ms;
        if (onPause) onPause();
    }
};

struct BattleScreenFixture {
    RecordingFrontEnd frontEnd;
    platform::SilentSoundPlayer sound;
    RecordingDialogs dialogs;
    Game game{12345u};
    Screens screens;
    std::unique_ptr<QuickBattleScreen> form;

    explicit BattleScreenFixture(const std::filesystem::path& root = DefaultDataRoot()) {
        CloseModalsByClicking();
        StartUpInitialisation(game, root);
        // The splash screen's desktop test; the offscreen platform stands for a 1024 by 768 one.
        if (QGuiApplication::platformName() != "offscreen") {
            const QSize size = QGuiApplication::primaryScreen()->size();
            game.globals.ScreenNot1024x768 = size != QSize(1024, 768) ? 1 : 0;
        }
        screens.game = &game;
        screens.services.dialogs = &dialogs;
        screens.services.sound = &sound;
        screens.frontEnd = &frontEnd;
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
    void CentreViewOn(int x, int y) {
        GameState& s = game.state;
        s.ViewOriginX = std::clamp(x - MapViewCols / 2, 0, s.MapWidth - MapViewCols);
        s.ViewOriginY = std::clamp(y - MapViewRows / 2, 0, s.MapHeight - MapViewRows);
    }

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
    // The window is made the system's active window too, so that the first click does not
    // repaint it for the change of activation.
    void Show() {
        form->ShowModeless();
        form->activateWindow();
        (void)QTest::qWaitForWindowActive(form.get(), 1000);
    }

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

    static std::string ShotPath(const std::string& name) {
        const std::string path = std::string(KESTRANE_BUILD_DIR) + "/screenshots/" + name + ".png";
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        return path;
    }
    // The whole window as it stands on the screen. A widget grab would paint the window
    // afresh, which the battle screen's paint does not leave as it found it.
    std::string Shot(const std::string& name) {
        const std::string path = ShotPath(name);
        QCoreApplication::processEvents();
        QPixmap shot = form->screen()->grabWindow(form->winId());
        if (shot.isNull()) shot = form->grab();
        shot.save(QString::fromStdString(path));
        return path;
    }

    // The first open cell of the view (plain sea, no unit, no corner piece) for which `want`
    // holds, scanning rows from the top.
    template <typename Pred>
    Cell OpenSea(Pred want) {
        GameState& s = game.state;
        return FindInView("open sea", s, [&](Cell c) {
            return s.MapGrid(c.x, c.y) < 100 && s.GpM(c.x, c.y) == 0 && want(c);
        });
    }
    Cell OpenSea() {
        return OpenSea([](Cell) { return true; });
    }
    // An open sea cell whose 3 by 3 neighbourhood is open too.
    Cell OpenSeaBlock() {
        GameState& s = game.state;
        return OpenSea([&](Cell c) {
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy) {
                    const Cell d{c.x + dx, c.y + dy};
                    if (!InView(s, d) || s.MapGrid(d.x, d.y) >= 100 || s.GpM(d.x, d.y) != 0) return false;
                }
            return true;
        });
    }
    // A unit of the class in a new player slot (or the given computer slot), drawn.
    UnitId PlaceOwn(int classCode, Cell c, int heading = 2) {
        GameState& s = game.state;
        const UnitId id = PlayerUnitId(++s.BrBROD);
        PlaceTestUnit(game, id, classCode, c.x, c.y, heading);
        form->RedrawMapView();
        return id;
    }
    UnitId PlaceEnemy(int classCode, Cell c, bool visible) {
        GameState& s = game.state;
        const UnitId id = ComputerUnitId(++s.ComputerUnitCount);
        PlaceTestUnit(game, id, classCode, c.x, c.y, 6);
        s.Units[id].VID = visible ? 1 : 0;
        form->RedrawMapView();
        return id;
    }

    // Closes every modal screen shown over the battle screen by a key, as the player closes
    // the message dialog (a click might land on its SAVE GAME button); counts them.
    int modalsClosed = 0;
    QTimer modalCloser;
    void CloseModalsByClicking() {
        modalCloser.setInterval(5);
        QObject::connect(&modalCloser, &QTimer::timeout, [this] {
            platform::Form* top = platform::Form::ActiveForm();
            if (top == nullptr || top == form.get() || !top->IsModal()) return;
            ++modalsClosed;
            QTest::keyClick(top->windowHandle(), Qt::Key_Space);
        });
        modalCloser.start();
    }

    // The battle screen with the modal screen shown over it, as the player sees both.
    void ShotWithModal(const std::string& name, platform::Form& modal) {
        QPixmap shot = form->screen()->grabWindow(form->winId());
        if (shot.isNull()) shot = form->grab();
        QPixmap over = modal.screen()->grabWindow(modal.winId());
        if (over.isNull()) over = modal.grab();
        QPainter p(&shot);
        p.drawPixmap(modal.geometry().topLeft() - form->geometry().topLeft(), over);
        p.end();
        shot.save(QString::fromStdString(ShotPath(name)));
    }

    // Consistency of the running game, headless checks of the game harness.
    std::vector<std::string> Problems() const {
        std::vector<std::string> p = ConsistencyProblems(game.state);
        for (std::string& q : GameConsistencyProblems(game.state)) p.push_back(std::move(q));
        return p;
    }
};

}  // namespace kestrane::testing_support
