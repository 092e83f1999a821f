// Thirteen port batteries bought at the briefing, more than the deployment list's ten rows: the
// list pages, every battery is placed beside the player's ports, and the turn can be ended; the
// next turn, saved at its start, shows the battle screen whole again in the batteries' pauses.
#include <gtest/gtest.h>

#include <QThread>

#include "e2e/flow_steps.h"

namespace kestrane::e2e {
namespace {

constexpr int kCell = 42;
constexpr int kBatteries = 13;
// ATLANTIC 1941 opens with the view at (70, 37) over the player's ports at (80, 42), (82, 45)
// and (84, 48); these land cells beside them are free (view cells from 0).
constexpr int kFreeLand[kBatteries][2] = {{10, 3}, {11, 3}, {12, 3}, {10, 4}, {11, 4}, {12, 4}, {13, 4},
                                          {14, 4}, {9, 5},  {10, 5}, {11, 5}, {12, 5}, {13, 5}};
constexpr int kAtlantic1941Row = 2;
constexpr int kLightPortArtilleryRow = 42;  // of the purchase grid's 47
constexpr int kGridRows = 47;

// The deployment list PBAVION at (758, 208): rows of 23 pixels, the tenth row's place is the
// pager of a list longer than ten rows, "<< UP" on its left half, "DOWN >>" on its right.
constexpr int kListLeft = 758, kListTop = 208, kPitch = 23;
const Rgb kNavy{0, 0, 128}, kYellow{255, 255, 0};
// Where the message dialog writes its lines.
const QRect kDialogText(350, 330, 320, 90);

// The message dialog is a window of its own over the battle screen.
bool MessageUp(Session& s) {
    for (const Session::Window& w : s.GameWindows())
        if (w.width >= 300 && w.width < 800 && w.height >= 150 && w.height < 600) return true;
    return false;
}

QPoint CellCentre(int cx, int cy) {
    return {1 + kCell * cx + kCell / 2, 1 + kCell * cy + kCell / 2};
}

// Whether a cell of the view shows something else than in `before` (a unit put on it).
bool CellChanged(const QImage& before, const QImage& now, int cx, int cy) {
    int n = 0;
    for (int y = 1 + kCell * cy; y < 1 + kCell * (cy + 1); ++y)
        for (int x = 1 + kCell * cx; x < 1 + kCell * (cx + 1); ++x)
            if (!Near(PixelOf(before, x, y), PixelOf(now, x, y), 30)) ++n;
    return n >= 60;
}

bool PagerShown(const QImage& s) {
    return BattleShown(s) && Near(PixelOf(s, kListLeft + 40, kListTop + 9 * kPitch + 19), kNavy, 10);
}
// Which way the pager still leads: its caption is yellow, a way to nowhere dark.
bool UpLeads(const QImage& s) {
    return InkIn(s, kListLeft + 3, kListTop + 9 * kPitch + 2, kListLeft + 45, kListTop + 9 * kPitch + 16,
                 kYellow);
}
bool DownLeads(const QImage& s) {
    return InkIn(s, kListLeft + 140, kListTop + 9 * kPitch + 2, kListLeft + 192, kListTop + 9 * kPitch + 16,
                 kYellow);
}

void ClickPager(Session& s, bool down) {
    s.Click(kListLeft + (down ? 150 : 30), kListTop + 9 * kPitch + 10);
}

TEST(DeploymentFlow, ThirteenBatteriesArePlacedFromAPagedListAndTheTurnEnds) {
    Session s;
    s.StartGame();
    NewGameToBriefing(s, at::MenuNewMission, kAtlantic1941Row);

    // Light Port Artillery, bought thirteen times: the grid's last row, then up to its row.
    ClickAt(s, at::BriefingProduction);
    E2E_EXPECT_SCREEN(s, PurchaseShown, "deploy-purchase", 15s);
    ClickAt(s, at::PurchaseFirstRow);
    s.Key("End");
    for (int r = kGridRows; r > kLightPortArtilleryRow; --r) s.Key("Up");
    for (int i = 0; i < kBatteries; ++i) ClickAt(s, at::PurchaseBuy);
    s.WaitForStillScreen(300ms, 5s);
    s.Screenshot("deploy-purchase-bought");
    ClickAt(s, at::PurchaseFinish);
    E2E_EXPECT_SCREEN(s, BriefingShown, "deploy-briefing", 15s);

    BriefingToBattle(s);
    // The turn message closed, the deployment prompt follows: a message over the list.
    const QImage turnMessage = s.Screenshot().copy(kDialogText);
    s.Click(600, 300);
    E2E_EXPECT_SCREEN(
        s, [&](const QImage& i) { return MessageUp(s) && i.copy(kDialogText) != turnMessage; },
        "deploy-prompt", 10s);
    s.Click(600, 300);
    E2E_EXPECT_SCREEN(
        s, [&](const QImage& i) { return PagerShown(i) && !MessageUp(s); }, "deploy-list-first-page", 10s);
    {
        const QImage first = s.Screenshot();
        EXPECT_FALSE(UpLeads(first));
        EXPECT_TRUE(DownLeads(first));
    }
    ClickPager(s, true);
    ASSERT_TRUE(s.WaitFor([](const QImage& i) { return PagerShown(i) && UpLeads(i) && !DownLeads(i); }, 5s));
    s.Screenshot("deploy-list-last-page");
    ClickPager(s, false);
    ASSERT_TRUE(s.WaitFor([](const QImage& i) { return PagerShown(i) && DownLeads(i); }, 5s));

    // Rows 1..9 from the first page, rows 10..13 from the second and last one: each
    // row picked, then its cell clicked, in one run of input events per page.
    const QImage bare = s.Screenshot();
    auto placed = [&](int from, int to) {
        return [&, from, to](const QImage& img) {
            for (int i = from; i < to; ++i)
                if (!CellChanged(bare, img, kFreeLand[i][0], kFreeLand[i][1])) return false;
            return true;
        };
    };
    auto place = [&](int from, int to, int rowsAbove) {
        QStringList events;
        auto click = [&](int x, int y) {
            events << "mousemove" << QString::number(x) << QString::number(y) << "sleep"
                   << "0.05"
                   << "click"
                   << "1"
                   << "sleep"
                   << "0.1";
        };
        for (int i = from; i < to; ++i) {
            click(kListLeft + 60, kListTop + (i - rowsAbove) * kPitch + 10);
            const QPoint at = CellCentre(kFreeLand[i][0], kFreeLand[i][1]);
            click(at.x(), at.y());
        }
        s.Xdotool(events);
    };
    place(0, 9, 0);
    ASSERT_TRUE(s.WaitFor(placed(0, 9), 5s)) << "the first page's batteries are not all placed";
    ClickPager(s, true);
    ASSERT_TRUE(s.WaitFor([](const QImage& i) { return UpLeads(i); }, 5s));
    place(9, kBatteries - 1, 9);
    ASSERT_TRUE(s.WaitFor(placed(9, kBatteries - 1), 5s));
    s.Screenshot("deploy-list-last-one-left");
    place(kBatteries - 1, kBatteries, 9);
    E2E_EXPECT_SCREEN(
        s, [&](const QImage&) { return MessageUp(s); }, "deploy-complete", 10s);
    s.Click(600, 300);
    E2E_EXPECT_SCREEN(
        s, [&](const QImage& i) { return BattleShown(i) && !MessageUp(s) && !PagerShown(i); },
        "deploy-all-placed", 10s);
    EXPECT_TRUE(placed(0, kBatteries)(s.Screenshot()));

    // STAND for every ship until the enemy phase has run and the second turn's message is up.
    bool secondTurn = false;
    for (int i = 0; i < 40 && !secondTurn; ++i) {
        ClickAt(s, at::BattleStand);
        secondTurn = s.WaitFor(TurnMessageShown, i < 8 ? 400ms : 3s);
    }
    const QImage turnTwo = s.Screenshot("deploy-turn-2-message");
    ASSERT_TRUE(secondTurn) << "the turn could not be ended";

    // SAVE GAME at a turn that starts with batteries: the file dialog stood over STAND and
    // Production; in the batteries' pauses that follow, the battle screen shows them again.
    ClickAt(s, at::TurnMessageSave);
    ASSERT_TRUE(WaitForWindow(s, "Tarn  Save game", 10s));
    s.Screenshot("deploy-turn-2-save");
    s.Key("ctrl+a");
    s.Type("batteries");
    s.Key("Return");
    QThread::msleep(600);
    const QImage pause = s.Screenshot("deploy-turn-2-batteries");
    const QRect kStandAndProduction(760, 471, 46, 35);
    int changed = 0;
    for (int y = kStandAndProduction.top(); y <= kStandAndProduction.bottom(); ++y)
        for (int x = kStandAndProduction.left(); x <= kStandAndProduction.right(); ++x)
            changed += !Near(PixelOf(turnTwo, x, y), PixelOf(pause, x, y), 30);
    EXPECT_EQ(changed, 0) << "the file dialog still shows over the control panel";
}

}  // namespace
}  // namespace kestrane::e2e
