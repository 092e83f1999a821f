// Radar scans: detection filters, coverage levels, contacts, the fire-target wait, the
// computer's attack order and memory, and the last-seen markers.
#include "engine/radar.h"

#include <gtest/gtest.h>

#include "engine/attacks.h"
#include "engine/combat_fixture.h"
#include "engine/contacts.h"
#include "engine/turn_sequence.h"

namespace kestrane {
namespace {

using testing::CombatGame;

constexpr UnitId P(int slot) {
    return PlayerUnitId(slot);
}
constexpr UnitId C(int slot) {
    return ComputerUnitId(slot);
}

struct DetectCase {
    int scanner, target;
    bool seen;
};

TEST(RadarDetection, FiltersBySonarAntiAirAndSubmarineScanner) {
    CombatGame g;
    const DetectCase cases[] = {
        {43, 80, false},  // destroyer: no anti-air
        {52, 13, true},   // anti-sub cruiser has sonar
        {53, 13, false},  // plain cruiser has none
        {43, 13, true},  {13, 100, false}, {13, 107, false}, {63, 100, true},
        {72, 80, true},  // anti-sub carrier sees planes though not in the anti-air set
        {82, 81, true},  {78, 86, true},   {40, 63, true},   {13, 13, false},
    };
    for (const DetectCase& c : cases)
        EXPECT_EQ(CanDetect(g.state(), c.scanner, c.target), c.seen) << c.scanner << " vs " << c.target;
}

struct CoverageCase {
    std::uint16_t before;
    int scanner;
    std::uint16_t after;
};

TEST(RadarCoverage, MarkRadarCellRaisesLevelsByScannerKind) {
    const CoverageCase cases[] = {
        {0, 43, 20},  // sea, sonar
        {0, 78, 10},  // sea, carrier without sonar
        {10, 43, 20},       {20, 78, 20},       {30, 43, 40},
        {20, 43, 20},  // two sonar ranges overlap: still sonar cover, never air cover (3)
        {20, 52, 20},       {30, 53, 30},       {40000, 78, 40030},  // land, anti-air
        {40000, 43, 40020},                                          // land, sonar only
        {40020, 78, 40040}, {40030, 78, 40030}, {40040, 53, 40040},
        {40000, 72, 40020},  // 72 is not in the anti-air set
        {1257, 53, 1217},    // move-area mark dropped, corners kept
    };
    for (const CoverageCase& c : cases) {
        CombatGame g;
        g.Place(P(1), c.scanner, 10, 10);
        g.state().MapGrid(3, 3) = c.before;
        MarkRadarCell(g.game, 3, 3, c.before, P(1));
        EXPECT_EQ(g.state().MapGrid(3, 3), c.after) << c.before << " by " << c.scanner;
    }
}

TEST(RadarCoverage, UnitCellsKeepCoverageInTheirBackground) {
    CombatGame g;
    g.Place(P(1), 43, 10, 10);
    g.state().MapGrid(11, 10) = 1257;
    g.Place(C(1), 43, 11, 10);
    MarkRadarCell(g.game, 11, 10, C(1), P(1));
    EXPECT_EQ(g.state().MapGrid(11, 10), C(1));
    EXPECT_EQ(g.U(C(1)).POZADINA, 1227);
    ClearRadarCell(g.game, 11, 10, C(1));
    EXPECT_EQ(g.U(C(1)).POZADINA, 1207);
}

TEST(RadarScanTest, ScanPaintsTheStencilAndClearModeTakesItOff) {
    CombatGame g;
    g.Place(P(1), 78, 10, 10);                                        // fleet carrier, range class 5
    for (int x = 12; x <= 13; ++x) g.state().MapGrid(x, 10) = 40000;  // land east of it
    RadarScan(g.game, P(1), RadarScanMode);
    int covered = 0;
    for (int x = 1; x <= 20; ++x)
        for (int y = 1; y <= 20; ++y) {
            const std::uint16_t w = g.state().MapGrid(x, y);
            if (w == 10 || w == 40030) ++covered;
        }
    EXPECT_EQ(covered, 35);  // 37 stencil cells less the carrier's two
    EXPECT_EQ(g.U(P(1)).POZADINA, 10);
    EXPECT_EQ(g.U(RearHalfOf(P(1))).POZADINA, 10);
    EXPECT_EQ(g.state().MapGrid(12, 10), 40030);
    EXPECT_EQ(g.state().MapGrid(7, 10), 10);
    EXPECT_EQ(g.state().MapGrid(7, 8), 0);  // corner outside the stencil
    EXPECT_EQ(g.state().ShowRangeCircle, 1);
    EXPECT_EQ(g.screen.Count("DrawRangeCircle " + std::to_string(P(1))), 1);

    RadarScan(g.game, P(1), RadarClearMode);
    EXPECT_EQ(g.state().MapGrid(12, 10), 40000);
    EXPECT_EQ(g.state().MapGrid(7, 10), 0);
    EXPECT_EQ(g.U(P(1)).POZADINA, 0);
    EXPECT_EQ(g.screen.Count("DrawRangeCircle"), 1);  // clearing draws no circle
}

TEST(RadarScanTest, RangeClassRaisedPastTheTableUsesTheWidestStencil) {
    CombatGame g;
    g.Place(P(1), 78, 10, 10);
    g.U(P(1)).RangeClass = 8;  // class 5 plus a radar bonus of 3
    g.Place(C(1), 43, 13, 10);
    g.Place(C(2), 43, 13, 13);  // outside even the widest stencil
    g.U(P(1)).PALJBA = 0;
    ASSERT_NO_THROW(RadarScan(g.game, P(1), RadarScanMode));
    EXPECT_EQ(g.state().AODSTREL[0], 1);
    EXPECT_EQ(g.state().AODSTREL[1], C(1));
}

TEST(RadarScanTest, TwoCellShipIsOneContactAndIsReported) {
    CombatGame g;
    g.Place(P(1), 43, 5, 5);
    g.U(P(1)).PALJBA = 0;
    g.Place(C(1), 53, 6, 5, "  Kirov ", 0, 1);  // rear at (6, 6)
    g.U(C(1)).Heading = 1;
    g.state().GMARKobj = P(1);
    g.screen.recordDrawing = true;
    RadarScan(g.game, P(1), RadarScanMode);
    EXPECT_EQ(g.state().AODSTREL[0], 1);
    EXPECT_EQ(g.state().AODSTREL[1], C(1));
    EXPECT_EQ(g.U(C(1)).VID, 1);
    EXPECT_EQ(g.U(RearHalfOf(C(1))).VID, 1);
    EXPECT_EQ(g.state().NewContactSeen, 1);
    EXPECT_EQ(g.screen.Count("UpdateShipCorners 60201 0"), 1);  // corners shown in their visible form
    EXPECT_EQ(g.screen.Count("DrawMiniMapCell 0 0 6 6"), 1);
    ASSERT_EQ(g.screen.log.size(), 1u);
    EXPECT_EQ(g.screen.log[0], "New contact: CR Kirov");

    // A second scan reports nothing new.
    RadarScan(g.game, P(1), RadarScanMode);
    EXPECT_EQ(g.screen.log.size(), 1u);
    EXPECT_EQ(g.state().NewContactSeen, 0);
}

TEST(RadarScanTest, ContactsPastTwentyAreIgnored) {
    CombatGame g;
    g.Place(P(1), 78, 10, 10);
    g.U(P(1)).PALJBA = 0;
    int slot = 0;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (dx != 0 || dy != 0) g.Place(C(++slot), 43, 10 + dx, 10 + dy);  // 24 destroyers
    RadarScan(g.game, P(1), RadarScanMode);
    ASSERT_EQ(g.state().AODSTREL[0], 20);
    for (int i = 1; i <= 20; ++i) EXPECT_EQ(g.state().AODSTREL[i], C(i));  // first 20 in scan order
    EXPECT_EQ(g.screen.log.size(), 20u);
    EXPECT_EQ(g.U(C(21)).VID, 0);
}

// The map's click handler, as the battle screen runs it inside the wait.
void ClickToFire(CombatGame& g, UnitId target, int* passes) {
    g.screen.onProcessMessages = [&g, target, passes] {
        ++*passes;
        GameState& s = g.state();
        if (s.GameMode == 2 && CanAttack(s, s.GMARKobj, target)) {
            AttackUnit(g.game, s.GMARKobj, target);
            s.GameMode = 1;
            g.screen.SetHqEnabled(true);
        }
    };
}

TEST(FireTargetWait, PlayerFiresUntilTheFirePointsAreUsed) {
    CombatGame g;
    g.Place(P(1), 43, 5, 5);  // 2 fire points
    g.Place(C(1), 53, 6, 5, "Kirov", 0, 1);
    g.state().GMARKobj = P(1);
    int passes = 0;
    ClickToFire(g, RearHalfOf(C(1)), &passes);  // the player clicks the rear half
    RadarScan(g.game, P(1), RadarScanMode);
    EXPECT_EQ(passes, 2);
    EXPECT_EQ(g.U(P(1)).PALJBA, 0);
    EXPECT_EQ(g.U(C(1)).oklop, 5);
    EXPECT_EQ(g.state().GameMode, 1);
    EXPECT_EQ(g.screen.Count("SetHqEnabled 0"), 2);
    EXPECT_TRUE(g.screen.hqEnabled);
}

TEST(FireTargetWait, EndsWhenNoContactIsLeftAlive) {
    CombatGame g;
    g.Place(P(1), 43, 5, 5);
    g.Place(C(1), 23, 6, 6, "Boat");
    g.U(C(1)).oklop = 1;
    g.state().GMARKobj = P(1);
    int passes = 0;
    ClickToFire(g, C(1), &passes);
    RadarScan(g.game, P(1), RadarScanMode);
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(g.U(P(1)).PALJBA, 1);
    EXPECT_EQ(g.U(C(1)).Alive, 0);
    EXPECT_EQ(g.state().MapGrid(6, 6), 20);  // the covered sea the boat stood on
}

TEST(FireTargetWait, NoWaitWithoutFirePoints) {
    CombatGame g;
    g.Place(P(1), 107, 5, 5);  // a radar station: no fire points
    g.Place(C(1), 43, 6, 6);
    g.screen.onProcessMessages = [] { FAIL() << "no wait expected"; };
    RadarScan(g.game, P(1), RadarScanMode);
    EXPECT_EQ(g.U(C(1)).VID, 1);
    EXPECT_EQ(g.screen.Count("SetHqEnabled"), 0);
}

TEST(ComputerScan, CruiserAttacksTheHighestClassFirstAndLogsItOnce) {
    CombatGame g;
    g.Place(C(1), 53, 10, 10);  // cruiser, range class 2, 3 fire points
    g.Place(P(1), 40, 10, 8, "Light");
    g.Place(P(2), 63, 11, 10, "Iowa", 0, 1);
    g.Place(P(3), 63, 9, 10, "Ohio", 0, -1);
    RadarScan(g.game, C(1), RadarScanMode);
    GameState& s = g.state();
    ASSERT_EQ(s.AODSTREL[0], 3);
    // Scan order is P1 (row 8), P3 (row 9, its rear), P2 (row 10); sorted by class, ties in order.
    EXPECT_EQ(s.AODSTREL[1], P(3));
    EXPECT_EQ(s.AODSTREL[2], P(2));
    EXPECT_EQ(s.AODSTREL[3], P(1));
    EXPECT_EQ(g.U(P(3)).oklop, 7);
    EXPECT_EQ(g.U(P(2)).oklop, 10);
    EXPECT_EQ(g.U(C(1)).PALJBA, 0);
    ASSERT_EQ(g.screen.log.size(), 2u);
    EXPECT_EQ(g.screen.log[0], "BB Ohio");
    EXPECT_EQ(g.screen.log[1], "          -under artillery attack");
    EXPECT_EQ(s.AGONIC[0], 3);
    EXPECT_EQ(s.MapGrid(10, 11), 0);
}

TEST(ComputerScan, TwoContactsAreFiredOnInPriorityOrderNotScanOrder) {
    CombatGame g;
    g.Place(C(1), 53, 10, 10);                // cruiser, 3 fire points
    g.Place(P(1), 40, 10, 8, "Light");        // found first
    g.Place(P(2), 63, 11, 10, "Iowa", 0, 1);  // found second, the higher class
    const int armour = g.U(P(2)).oklop;
    RadarScan(g.game, C(1), RadarScanMode);
    GameState& s = g.state();
    ASSERT_EQ(s.AODSTREL[0], 2);
    EXPECT_EQ(s.AODSTREL[1], P(2));
    EXPECT_EQ(s.AODSTREL[2], P(1));
    EXPECT_LT(g.U(P(2)).oklop, armour) << "the battleship takes the fire";
    EXPECT_EQ(g.U(P(1)).oklop, s.UnitClassTable[40].Armor) << "the destroyer is left alone";
}

TEST(ComputerScan, ObjectivePortMakesTransportsFirstTheLastOneFirst) {
    CombatGame g;
    GameState& s = g.state();
    s.MissionObjectives[1].Port = 3;
    s.MissionObjectives[1].Class = 2;
    const UnitId contacts[] = {P(1), P(2), P(3), P(4), P(5)};
    const int classes[] = {40, 2, 63, 2, 46};
    for (int i = 0; i < 5; ++i) g.Place(contacts[i], classes[i], 1 + i, 1, "", 0, 1);
    for (int i = 0; i < 5; ++i) s.AODSTREL[i + 1] = contacts[i];
    s.AODSTREL[0] = 5;
    SortContacts(s);
    const UnitId expected[] = {P(4), P(2), P(3), P(5), P(1)};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s.AODSTREL[i + 1], expected[i]) << i;

    s.MissionObjectives[1].Port = 0;  // without a port the class counts as itself
    for (int i = 0; i < 5; ++i) s.AODSTREL[i + 1] = contacts[i];
    SortContacts(s);
    EXPECT_EQ(s.AODSTREL[1], P(3));
    EXPECT_EQ(s.AODSTREL[4], P(2));
    EXPECT_EQ(s.AODSTREL[5], P(4));
}

TEST(ComputerScan, RememberContactsSkipsKnownAndStopsWhenFull) {
    CombatGame g;
    GameState& s = g.state();
    for (int i = 1; i <= 4; ++i) g.Place(P(i), 43, i, 1);
    s.AGONIC[1] = P(2);
    s.AGONIC[0] = 1;
    s.AODSTREL[0] = 3;
    s.AODSTREL[1] = P(1);
    s.AODSTREL[2] = P(2);
    s.AODSTREL[3] = P(3);
    RememberContacts(s);
    EXPECT_EQ(s.AGONIC[0], 3);
    EXPECT_EQ(s.AGONIC[2], P(1));
    EXPECT_EQ(s.AGONIC[3], P(3));

    for (int j = 1; j <= 30; ++j) s.AGONIC[j] = P(50);
    s.AGONIC[0] = 30;
    s.AODSTREL[1] = P(4);
    s.AODSTREL[0] = 1;
    RememberContacts(s);
    EXPECT_EQ(s.AGONIC[0], 30);
}

TEST(LastSeen, VisibleShipsHideBehindMarkersThatComeOffNextTime) {
    CombatGame g;
    GameState& s = g.state();
    s.ComputerUnitCount = 5;
    s.MapGrid(3, 3) = 3900;   // player's port
    g.Place(C(1), 43, 2, 2);  // destroyer at sea: marker 17
    g.Place(C(2), 43, 3, 3);  // on a port: no marker
    g.Place(C(3), 80, 4, 4);  // a plane stays visible
    g.Place(C(4), 2, 5, 5);   // light transporter: no marker picture
    g.Place(C(5), 63, 7, 7, "", 0, 1);
    s.Units[RearHalfOf(C(5))].POZADINA = 1200;
    for (int i = 1; i <= 5; ++i) g.U(C(i)).VID = 1;
    s.Units[RearHalfOf(C(5))].VID = 1;
    g.U(C(1)).POZADINA = 10;  // covered sea

    HideEnemyContacts(g.game);
    EXPECT_EQ(g.U(C(1)).POZADINA, 5310);
    EXPECT_EQ(g.U(C(2)).POZADINA, 3900);
    EXPECT_EQ(g.U(C(3)).VID, 1);
    EXPECT_EQ(g.U(C(4)).POZADINA, 0);
    EXPECT_EQ(g.U(C(4)).VID, 0);
    EXPECT_EQ(g.U(C(5)).POZADINA, 5900);
    EXPECT_EQ(s.Units[RearHalfOf(C(5))].VID, 0);
    EXPECT_EQ(s.Units[RearHalfOf(C(5))].POZADINA, 1200);
    ASSERT_EQ(s.LastSeenList[0].x, 2);
    EXPECT_EQ(s.LastSeenList[1].x, 2);
    EXPECT_EQ(s.LastSeenList[1].TileBase, 0);

    // The destroyer moves off its marker; the battleship stays on its own.
    s.MapGrid(2, 2) = g.U(C(1)).POZADINA;
    s.MapGrid(2, 2) = static_cast<std::uint16_t>(s.MapGrid(2, 2) + 10);  // coverage since then
    ClearLastSeen(g.game);
    EXPECT_EQ(s.MapGrid(2, 2), 20);
    EXPECT_EQ(g.U(C(5)).POZADINA, 0);
    EXPECT_EQ(s.LastSeenList[0].x, 0);
    EXPECT_EQ(s.LastSeenList[2].x, 0);
}

TEST(LastSeen, ShipsPastTheTwentyNinthMarkerAreHiddenWithoutOne) {
    CombatGame g;
    GameState& s = g.state();
    s.ComputerUnitCount = 30;
    for (int i = 1; i <= 30; ++i) {
        g.Place(C(i), 43, i % 20 + 1, i / 20 + 1);
        g.U(C(i)).VID = 1;
    }
    HideEnemyContacts(g.game);
    EXPECT_EQ(s.LastSeenList[0].x, 29);
    EXPECT_EQ(g.U(C(29)).POZADINA, 5300);
    EXPECT_EQ(g.U(C(30)).POZADINA, 0);
    EXPECT_EQ(g.U(C(30)).VID, 0);
}

}  // namespace
}  // namespace kestrane
