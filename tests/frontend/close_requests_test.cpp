// A close request from the window system (the title bar's close, Alt+F4 under a desktop) on
// the screens from the menu into the battle and after it: each screen ignores it or takes one
// of its own ways out, and the game always has a window that takes input.
#include <gtest/gtest.h>

#include "end_game_fixture.h"
#include "frontend/backdrop.h"
#include "frontend/main_menu.h"
#include "frontend/tutorial.h"
#include "ingame/unit_purchase.h"
#include "program_fixture.h"
#include "state/unit_classes.h"

namespace kestrane::testing_support {
namespace {

// What the window system sends: a close event through the form's window, answered later.
void RequestClose(platform::Form* form) {
    ASSERT_NE(form->windowHandle(), nullptr);
    form->windowHandle()->close();
    QTest::qWait(20);
}

int LivePlayerUnits(const GameState& s) {
    int n = 0;
    for (int slot = 1; slot <= SideSlotCount; ++slot) n += s.Units[PlayerUnitId(slot)].Alive != 0 ? 1 : 0;
    return n;
}

// Runs `step` once `form` is up and active, from whatever loop runs then.
void WhenUp(const platform::Form* form, std::function<void()> step) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, form, step = std::move(step)] {
        if (!form->IsShowing() || !form->IsActive()) return;
        timer->stop();
        timer->deleteLater();
        step();
    });
    timer->start();
}

// NEW MISSION, a close request on each screen on the way: the difficulty screen and the briefing
// ignore it, the purchase ends as by FINISH (back at the briefing with the units made), the
// mission picture closes as by a click, the battle comes and the backdrop stays behind it.
TEST(CloseRequests, OnTheWayIntoTheBattleNoScreenIsLeftHalfDone) {
    ProgramRig rig;
    rig.StartMenu();
    Screens& s = rig.S();
    GameState& state = rig.G().state;
    TurnMessageReader reader(s);
    std::vector<std::string> ignored;
    WhenUp(s.difficulty, [&] {
        RequestClose(s.difficulty);
        if (s.difficulty->IsShowing()) ignored.push_back("difficulty");
        WhenUp(s.selection, [&] {
            ClickGridRow(*s.selection, 1);
            WhenUp(s.briefing, [&] {
                RequestClose(s.briefing);
                if (s.briefing->IsShowing()) ignored.push_back("briefing");
                Click(s.briefing->SBTproduct);
            });
            Click(s.selection->SBtNEXT);
        });
        Click(s.difficulty->Button1);
    });
    ClickAt(&rig.Menu(), MenuButton(2, 50));
    EXPECT_EQ(ignored, (std::vector<std::string>{"difficulty", "briefing"}));

    // The purchase runs without waiting, from the program's own loop.
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.purchase->IsShowing(); }, 2000));
    TF6_KUPI& purchase = static_cast<TF6_KUPI&>(*s.purchase);
    const int money = state.PlayerMoney, units = LivePlayerUnits(state);
    const int price = state.UnitClassTable[PurchaseRowClass(1)].Price;
    Click(purchase.btKUPI);
    Click(purchase.btKUPI);
    ASSERT_EQ(state.PlayerMoney, money - 2 * price);
    RequestClose(&purchase);
    EXPECT_FALSE(purchase.IsShowing());
    EXPECT_EQ(LivePlayerUnits(state), units + 2);
    ASSERT_TRUE(s.briefing->IsShowing()) << "back at the briefing, as after FINISH";

    bool pictureClosed = false;
    WhenUp(s.missionPicture, [&] {
        RequestClose(s.missionPicture);
        pictureClosed = !s.missionPicture->IsShowing();
    });
    Click(s.briefing->SBTok);
    EXPECT_TRUE(pictureClosed);
    EXPECT_TRUE(s.battle->IsShowing());
    EXPECT_EQ(state.PlayerMoney, money - 2 * price);
    RequestClose(s.curtain);
    EXPECT_TRUE(s.curtain->IsShowing()) << "the backdrop ignores it";
    EXPECT_TRUE(rig.dialogs.messages.empty()) << rig.dialogs.messages.front();
}

// The selection's way back is BACK TO MENU: the backdrop goes and the menu takes input again.
TEST(CloseRequests, OnTheSelectionItIsBackToMenu) {
    ProgramRig rig;
    rig.StartMenu();
    Screens& s = rig.S();
    bool selectionClosed = false;
    WhenUp(s.difficulty, [&] {
        WhenUp(s.selection, [&] {
            RequestClose(s.selection);
            selectionClosed = !s.selection->IsShowing();
        });
        Click(s.difficulty->Button1);
    });
    ClickAt(&rig.Menu(), MenuButton(2, 50));
    EXPECT_TRUE(selectionClosed);
    EXPECT_FALSE(s.curtain->IsShowing());
    EXPECT_EQ(rig.G().globals.CurtainShown, 0);
    EXPECT_TRUE(rig.Menu().IsActive());
    EXPECT_EQ(rig.loopEnds, 0);
}

TEST(CloseRequests, AfterTheMissionEachScreenLeavesByItsOwnWay) {
    EndGameScreens f;
    f.state.GameType = Mission;
    f.state.GameResult = ResultAborted;
    bool endClosed = false;
    WhenActive(f.end.get(), [&] {
        RequestClose(f.end.get());
        endClosed = !f.end->IsShowing();
    });
    f.end->ShowModal();
    EXPECT_TRUE(endClosed) << "an abandoned mission leaves its end screen as by a click";

    // A won mission: the request is a click too, so the score entry and the hall of fame come.
    f.state.GameType = Mission;
    f.state.GameResult = ResultVictory;
    f.state.PlayerNation = 3;
    f.state.MissionScore = 400;  // the empty table takes it
    f.state.CurrentScenario.Id = 178;
    f.state.CurrentScenario.Name = "ALERT";
    bool entryOffered = false, hallShown = false, endLeft = false;
    WhenActive(f.end.get(), [&] {
        TF85_KRAJ& end = *f.end;
        RequestClose(&end);
        entryOffered = end.IsShowing() && !end.edIME->isHidden();
        if (!entryOffered) return;
        Type(end, "Nimitz");
        WhenActive(f.hall.get(), [&] {
            hallShown = true;
            f.hall->Close();
        });
        PressEnter(end);
        RequestClose(&end);  // after the entry it leaves
        endLeft = !end.IsShowing();
        if (!endLeft) end.Close();
    });
    f.end->ShowModal();
    EXPECT_TRUE(entryOffered) << "the end screen stays and offers the name entry";
    EXPECT_TRUE(hallShown);
    EXPECT_TRUE(endLeft);
    EXPECT_EQ(LoadScoreTable(f.game, Mission)[0].PlayerName, "Nimitz");

    for (platform::Form* form : std::initializer_list<platform::Form*>{f.hall.get(), f.submit.get()}) {
        bool closed = false;
        WhenActive(form, [&] {
            RequestClose(form);
            closed = !form->IsShowing();
            if (!closed) form->Close();
        });
        form->ShowModal();
        EXPECT_TRUE(closed);
    }
}

// The tutorial's way out is its CLOSE, with its click, wherever the reader is.
TEST(CloseRequests, OnTheTutorialItIsClose) {
    ProgramRig rig;
    TFTUTOR& tutorial = *rig.S().tutorial;
    bool closed = false;
    int clicks = 0;
    WhenActive(&tutorial, [&] {
        for (QPushButton* b : tutorial.findChildren<QPushButton*>())
            if (b->text() == "NEXT") {
                Click(b);
                Click(b);
            }
        EXPECT_EQ(tutorial.ActivePage(), 2);
        const int before = rig.Clicks();
        RequestClose(&tutorial);
        closed = !tutorial.IsShowing();
        clicks = rig.Clicks() - before;
        if (!closed) tutorial.Close();
    });
    tutorial.ShowFromFirstPage();
    EXPECT_TRUE(closed);
    EXPECT_EQ(clicks, 1) << "as by CLOSE, which sounds";
    EXPECT_EQ(tutorial.ActivePage(), 0) << "CLOSE leaves the first page selected";
}

}  // namespace
}  // namespace kestrane::testing_support
