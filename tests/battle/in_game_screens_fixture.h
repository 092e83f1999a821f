// The in-game screens over the battle screen of a default-data mission: headquarters, unit
// purchase, technology centre, fleet overview, state dump and the message dialog in the
// registry, with dialogs that answer as told, a front end that writes down what it is asked,
// and a shell whose programs are recorded instead of started.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_screen_fixture.h"
#include "battle/screenshots.h"
#include "engine/port_capture.h"
#include "ingame/fleet_overview.h"
#include "ingame/headquarters.h"
#include "ingame/message_dialog.h"
#include "ingame/state_dump.h"
#include "ingame/technology_centre.h"
#include "ingame/unit_purchase.h"
#include "platform/shell.h"
#include "state/unit_creation.h"

namespace kestrane::testing_support {

struct InGameFixture {
    BattleScreenFixture battle;
    RecordingDialogs dialogs;
    RecordingFrontEnd frontEnd;
    RecordingRunner runner;
    platform::ShellServices shell{runner};
    std::unique_ptr<TF70_PORUKA> message;
    std::unique_ptr<TF95_HQ> hq;
    std::unique_ptr<TF6_KUPI> purchase;
    std::unique_ptr<TF_TECH> tech;
    std::unique_ptr<TF90_FLOTA> fleet;
    std::unique_ptr<TFservis> dump;
    std::vector<int> messageCodes;  // what the message dialog showed

    // A mission of the default data whose player holds a port with free land beside it.
    // Shown: the battle screen up in turn 1; not shown: as at the mission briefing (turn 0).
    explicit InGameFixture(std::uint16_t scenarioId = 65, bool shown = true) {
        Screens& r = battle.screens;
        r.services.dialogs = &dialogs;
        r.services.shell = &shell;
        r.services.processes = &runner;
        r.frontEnd = &frontEnd;
        message = std::make_unique<TF70_PORUKA>(r);
        hq = std::make_unique<TF95_HQ>(r);
        purchase = std::make_unique<TF6_KUPI>(r);
        tech = std::make_unique<TF_TECH>(r);
        fleet = std::make_unique<TF90_FLOTA>(r);
        dump = std::make_unique<TFservis>(r);
        r.message = message.get();
        r.hq = hq.get();
        r.purchase = purchase.get();
        r.tech = tech.get();
        r.fleet = fleet.get();
        r.dump = dump.get();
        battle.SetUpScenario(scenarioId);
        if (shown) battle.Show();
        // The message dialog closes itself in tests and notes its code.
        message->OnActivate = [this] {
            messageCodes.push_back(state().MessageCode);
            QTimer::singleShot(0, [this] { message->Close(); });
        };
    }
    ~InGameFixture() {
        for (platform::Form* f : std::initializer_list<platform::Form*>{
                 dump.get(), fleet.get(), tech.get(), purchase.get(), hq.get(), message.get()})
            if (f->IsShowing()) f->Close();
        state().AirDeploymentMode = 0;
    }

    GameState& state() { return battle.game.state; }
    Game& game() { return battle.game; }

    // Shows a form modally and runs `inside` once it is up; closes it when `inside` left it open.
    static void RunModal(platform::Form& form, std::function<void()> inside) {
        QTimer::singleShot(0, [&form, inside] {
            inside();
            if (form.IsShowing()) form.Close();
        });
        form.ShowModal();
    }
    // Runs `inside` once the next modal form is up (for buttons that open one).
    static void WhenUp(std::function<void()> inside) { QTimer::singleShot(0, inside); }
    // Runs `inside` once `form` is up: the headquarters opens its screens after the click.
    static void WhenShown(platform::Form& form, std::function<void()> inside) {
        QTimer::singleShot(1, [&form, inside] {
            if (form.IsShowing() && form.windowHandle() != nullptr && form.windowHandle()->isExposed())
                inside();
            else
                WhenShown(form, inside);
        });
    }
    // Lets the headquarters' deferred buttons run (and the screens they show come and go).
    static void Settle() { QTest::qWait(20); }

    static QPoint CentreIn(const platform::Form& form, const QWidget* w) {
        return w->mapTo(&form, w->rect().center());
    }
    // A click on a control: the mouse event goes to the control itself. Hit-testing through the
    // window picks the wrong one of the overlapping windows now and then offscreen, where there
    // is no window stack.
    static void Click(platform::Form& form, QWidget* w) {
        EXPECT_TRUE(form.isAncestorOf(w));
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
    static void ClickAt(platform::Form& form, QPoint p) {
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, p);
    }
    // Selects row `row` of a grid by its keys: Home, then Down.
    static void SelectRow(platform::DrawGrid* grid, int row) {
        // Key presses delivered to the grid at once: through the window system of the offscreen
        // platform they can arrive late, after the next click.
        auto press = [grid](Qt::Key key) {
            QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(grid, &event);
        };
        press(Qt::Key_Home);
        for (int i = 1; i < row; ++i) press(Qt::Key_Down);
        EXPECT_EQ(grid->Row(), row);
    }
    static QImage Grab(platform::Form& form) { return form.grab().toImage(); }

    // Live player units of class c added in free slots until there are n of them.
    void AddLiveUnits(int c, int n) {
        GameState& s = state();
        for (int slot = 1; slot <= s.BrBROD; ++slot)
            if (s.Units[PlayerUnitId(slot)].Alive != 0 && s.Units[PlayerUnitId(slot)].TIP == c) --n;
        for (int slot = 1; n > 0 && slot <= 89; ++slot) {
            if (s.Units[PlayerUnitId(slot)].Alive != 0) continue;
            CreateUnit(game(), PlayerUnitId(slot), static_cast<std::uint8_t>(c), 0);
            s.BrBROD = std::max<std::uint8_t>(s.BrBROD, static_cast<std::uint8_t>(slot));
            --n;
        }
    }
    int LivePlayerUnits() {
        int n = 0;
        for (int slot = 1; slot <= 100; ++slot) n += state().Units[PlayerUnitId(slot)].Alive != 0 ? 1 : 0;
        return n;
    }
};

}  // namespace kestrane::testing_support
