// A close request from the window system (the title bar's close, Alt+F4 under a desktop) on the
// battle screen and the in-game screens: each takes one of its own ways out, and the purchase
// screen's is FINISH, so a visit never ends with the points spent and nothing made.
#include <gtest/gtest.h>

#include "battle/in_game_screens_fixture.h"
#include "state/unit_classes.h"

namespace kestrane {
namespace {

using namespace testing_support;

// What the window system sends: a close event through the form's window, answered later.
void RequestClose(platform::Form& form) {
    // The window handle exists only once the form has a window, so the form must be shown first. A
    // failed ASSERT leaves this helper only; the calling test goes on.
    ASSERT_NE(form.windowHandle(), nullptr);
    form.windowHandle()->close();
    // Runs the event loop so that the form has handled the close before the caller looks at it.
    QTest::qWait(20);
}

int Points(const TF6_KUPI& purchase) {
    // The label must hold a plain number, as std::stoi throws on text that does not start with
    // one.
    return std::stoi(purchase.LbLOVA->Text());
}

TEST(CloseRequests, ThePurchaseEndsAsByFinishWhereverItWasOpenedFrom) {
    // Tag 100 marks a visit from the headquarters, which must be showing again afterwards. Turn 0
    // is the briefing, where finishing leads on to the objective; in the other cases the front end
    // is not called.
    const struct {
        const char* name;
        std::uint8_t turn;
        int tag;
        bool hqAfter;
        std::vector<std::string> frontEndCalls;
    } cases[] = {
        {"from the headquarters", 1, 100, true, {}},
        {"from the battle", 1, 0, false, {}},
        {"from the briefing", 0, 0, false, {"ShowObjective"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InGameFixture f;
        GameState& s = f.state();
        s.PlayerMoney = 180;
        s.GVREME = c.turn;
        f.purchase->Tag = c.tag;
        // Counted before the screen opens, because the units are expected to exist only after the
        // purchase has finished.
        const int before = f.LivePlayerUnits();
        const int price = s.UnitClassTable[PurchaseRowClass(1)].Price;
        // Starts false, so the test also fails if the steps inside RunModal are never reached.
        bool closed = false;
        InGameFixture::RunModal(*f.purchase, [&] {
            InGameFixture::SelectRow(f.purchase->DG1, 1);  // patrol boats
            // Each click buys one boat, so two prices must be gone from the points while the
            // screen is still open.
            InGameFixture::Click(*f.purchase, f.purchase->btKUPI);
            InGameFixture::Click(*f.purchase, f.purchase->btKUPI);
            EXPECT_EQ(Points(*f.purchase), 180 - 2 * price);
            if (c.tag == 100)
                SaveScreenshot(InGameFixture::Grab(*f.purchase), "purchase_before_close_request.png");
            RequestClose(*f.purchase);
            closed = !f.purchase->IsShowing();
        });
        EXPECT_TRUE(closed);
        EXPECT_EQ(f.LivePlayerUnits(), before + 2) << "the paid units are made";
        // The price is taken once: closing must neither charge again nor give the points back.
        EXPECT_EQ(s.PlayerMoney, 180 - 2 * price);
        EXPECT_EQ(f.hq->IsShowing(), c.hqAfter);
        EXPECT_EQ(f.frontEnd.calls, c.frontEndCalls);
        EXPECT_TRUE(f.battle.form->IsShowing());
    }
}

TEST(CloseRequests, APurchaseThatFinishRefusesStaysOpen) {
    InGameFixture f;
    // With every slot empty and nothing bought, the player would start without a single unit;
    // finishing refuses this with a message.
    for (int slot = 1; slot <= 100; ++slot) f.state().Units[PlayerUnitId(slot)].Alive = 0;
    bool open = false;
    InGameFixture::RunModal(*f.purchase, [&] {
        RequestClose(*f.purchase);
        open = f.purchase->IsShowing();
    });
    EXPECT_TRUE(open);
    EXPECT_EQ(f.dialogs.messages, std::vector<std::string>{"YOU MUST BUY SOMETHING."});
}

TEST(CloseRequests, TheOtherInGameScreensCloseAsByTheirOwnButtonAndTheBattleStays) {
    InGameFixture f;
    f.message->OnActivate = nullptr;  // the fixture's dialog would close itself
    const struct {
        const char* name;
        platform::Form* form;
    } cases[] = {
        {"message dialog", f.message.get()}, {"headquarters", f.hq.get()},
        {"technology centre", f.tech.get()}, {"fleet overview", f.fleet.get()},
        {"state dump", f.dump.get()},
    };
    // All the screens share one fixture, so each must leave the battle showing and the game
    // running for the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool closed = false;
        InGameFixture::RunModal(*c.form, [&] {
            RequestClose(*c.form);
            closed = !c.form->IsShowing();
        });
        EXPECT_TRUE(closed);
        EXPECT_TRUE(f.battle.form->IsShowing());
        EXPECT_EQ(f.state().GameOver, 0);
    }
    EXPECT_TRUE(f.frontEnd.calls.empty());
}

TEST(CloseRequests, OnTheBattleScreenItIsAltF4) {
    for (bool deploying : {false, true}) {
        SCOPED_TRACE(deploying ? "while units wait for placement" : "in the tactical view");
        BattleScreenFixture f;
        f.SetUpScenario(65);
        f.Show();
        // The same request is made with units awaiting placement, since that mode must not block
        // the way out.
        if (deploying) {
            f.state().AirDeploymentMode = 1;
            f.form->repaint();
        }
        RequestClose(*f.form);
        EXPECT_FALSE(f.form->IsShowing());
        // Unlike on the other screens, the request here ends the game and the program, after one
        // message.
        EXPECT_EQ(f.state().GameOver, 1);
        EXPECT_EQ(f.dialogs.messages, std::vector<std::string>{"GAME OVER. NEXT TIME USE EXIT BUTTON"});
        EXPECT_EQ(f.frontEnd.calls, std::vector<std::string>{"ExitProgram"});
        f.state().AirDeploymentMode = 0;
    }
}

}  // namespace
}  // namespace kestrane
