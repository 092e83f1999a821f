// Close requests as a desktop sends them (Alt+F4, the title bar's close): a WM_DELETE_WINDOW
// client message to the game's window. The purchase screen ends its visit as FINISH does, at
// the briefing and over the headquarters, the menu's does nothing while a mission runs over
// it, and the battle screen's is Alt+F4's exit.
#include <gtest/gtest.h>

#include <QThread>

#include "e2e/flow_steps.h"

namespace kestrane::e2e {
namespace {

// The topmost of the game's windows of the given size.
Session::Window TopmostWindow(Session& s, int width, int height) {
    Session::Window found;
    for (const Session::Window& w : s.GameWindows())
        if (w.width == width && w.height == height) found = w;
    return found;
}

// Buys `count` of the first row's units and waits until the points shown have changed.
void BuyFirstRow(Session& s, int count, const std::string& name) {
    const QImage before = s.Screenshot().copy(kLeft + 170, kTop + 384, 60, 20);
    ClickAt(s, at::PurchaseFirstRow);
    for (int i = 0; i < count; ++i) ClickAt(s, at::PurchaseBuy);
    ASSERT_TRUE(
        s.WaitFor([&](const QImage& now) { return now.copy(kLeft + 170, kTop + 384, 60, 20) != before; }, 5s))
        << "the production points did not change";
    s.WaitForStillScreen(300ms, 5s);
    s.Screenshot(name);
}

void RequestCloseOfThePurchase(Session& s) {
    const Session::Window purchase = TopmostWindow(s, 800, 600);
    ASSERT_FALSE(purchase.id.empty()) << "no window of the purchase screen";
    ASSERT_TRUE(s.RequestClose(purchase));
}

TEST(CloseRequest, ThePurchaseEndsAsByFinishAndTheBattleScreensIsAltF4) {
    Session s;
    s.StartGame();
    NewGameToBriefing(s, at::MenuNewMission, 2);

    // At the briefing: bought, then closed by the window system; the briefing comes back.
    ClickAt(s, at::BriefingProduction);
    E2E_EXPECT_SCREEN(s, PurchaseShown, "close-request-purchase-at-briefing", 15s);
    BuyFirstRow(s, 2, "close-request-purchase-bought");
    RequestCloseOfThePurchase(s);
    E2E_EXPECT_SCREEN(s, BriefingShown, "close-request-back-at-briefing", 15s);

    BriefingToBattle(s);
    s.Click(600, 300);  // any click closes the turn message
    E2E_EXPECT_SCREEN(
        s, [](const QImage& i) { return BattleShown(i) && !TurnMessageShown(i); }, "close-request-battle",
        10s);

    // The menu beneath the mission takes no close request: the mission goes on.
    Session::Window menu;
    for (const Session::Window& w : s.GameWindows())
        if (w.title == "Kestrane") menu = w;
    ASSERT_FALSE(menu.id.empty()) << "no window of the menu";
    ASSERT_TRUE(s.RequestClose(menu));
    QThread::msleep(1000);
    ASSERT_TRUE(s.GameRunning()) << "a close request on the menu ended the mission\n" << s.GameLog();
    E2E_EXPECT_SCREEN(
        s, [](const QImage& i) { return BattleShown(i) && !TurnMessageShown(i); },
        "close-request-menu-under-battle", 5s);

    // Over the headquarters: the purchase closes and the headquarters, as after FINISH, is up.
    ClickAt(s, at::BattleHq);
    s.WaitForStillScreen(500ms, 10s);
    const QRect buttons(kLeft + 565, kTop + 20, 200, 450);
    const QImage hqButtons = s.Screenshot("close-request-headquarters").copy(buttons);
    ClickAt(s, at::HqUnitProduction);
    E2E_EXPECT_SCREEN(s, PurchaseShown, "close-request-purchase-over-hq", 15s);
    BuyFirstRow(s, 1, "close-request-purchase-over-hq-bought");
    RequestCloseOfThePurchase(s);
    E2E_EXPECT_SCREEN(
        s, [&](const QImage& i) { return !PurchaseShown(i) && i.copy(buttons) == hqButtons; },
        "close-request-back-at-hq", 15s);
    ClickAt(s, at::HqReturnToGame);
    E2E_EXPECT_SCREEN(
        s, [](const QImage& i) { return BattleShown(i) && !PurchaseShown(i); }, "close-request-battle-again",
        10s);

    // On the battle screen: Alt+F4's message, then the program ends.
    const Session::Window battle = TopmostWindow(s, 1024, 768);
    ASSERT_FALSE(battle.id.empty());
    ASSERT_TRUE(s.RequestClose(battle));
    s.WaitForStillScreen(500ms, 10s);
    s.Screenshot("close-request-battle-message");
    EXPECT_TRUE(s.GameRunning()) << "the message comes before the end";
    s.Key("Return");
    EXPECT_EQ(s.WaitForExit(15s), 0) << s.GameLog();
}

}  // namespace
}  // namespace kestrane::e2e
