// Attacks and destruction: hits, frames, pauses, the weapons record, the loss log and list,
// groups losing members, the computer's attack log and a battery turning to aim.
#include "engine/attacks.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/combat_fixture.h"

namespace kestrane {
namespace {

using testing::CombatGame;

// Runs the attack and destruction functions on small hand-placed games and compares both the
// changed state and what the fake screen recorded. The screen keeps sounds, log lines and drawing
// or delay calls in the order they came, so the tests can check the sequence of an animation
// without painting or waiting. Attacks go from the attacker's turn and shot through the hit record
// to the loss of the target; later tests call those stages directly. Each case builds its own
// game, because hits, losses and log lines accumulate.
constexpr UnitId P(int slot) {
    return PlayerUnitId(slot);
}
constexpr UnitId C(int slot) {
    return ComputerUnitId(slot);
}

// Picks the frame numbers out of the recorded calls in call order; stoi reads the digits after the
// prefix and stops at the first other character.
std::vector<int> ExplosionFrames(const FakeScreen& screen) {
    std::vector<int> frames;
    const std::string prefix = "DrawExplosionFrame ";
    for (const std::string& c : screen.calls)
        if (c.rfind(prefix, 0) == 0) frames.push_back(std::stoi(c.substr(prefix.size())));
    return frames;
}

// Works like ExplosionFrames for the waits; 8 is the length of "DelayMs " with its space.
std::vector<int> Delays(const FakeScreen& screen) {
    std::vector<int> delays;
    for (const std::string& c : screen.calls)
        if (c.rfind("DelayMs ", 0) == 0) delays.push_back(std::stoi(c.substr(8)));
    return delays;
}

TEST(AttackUnitTest, SinkingPlayerBattleshipIsLoggedListedAndCharged) {
    CombatGame g;
    GameState& s = g.state();
    s.MapWidth = 40;
    s.MapHeight = 40;
    // The grid values are set before Place, since the sinking must put these same values back
    // under both halves.
    s.MapGrid(12, 30) = 1200;
    s.MapGrid(11, 30) = 1300;
    g.Place(P(1), 63, 12, 30, " Iowa ");  // rear at (11, 30)
    // With oklop at 1 a single attack is enough to destroy the unit.
    g.U(P(1)).oklop = 1;
    g.Place(C(1), 43, 12, 28);
    s.AGONIC[3] = P(1);
    s.AGONIC[0] = 1;

    // The shot is aimed at the rear half, yet the log names the front cell 12-30 and both halves
    // die: a hit on either half counts for the whole unit.
    AttackUnit(g.game, C(1), RearHalfOf(P(1)));

    EXPECT_EQ(g.screen.sounds, std::vector<int>{250});
    // A sinking shows frames 4 to 8, each drawn twice, where a target that survives gets 0 to 4
    // once each.
    EXPECT_EQ(ExplosionFrames(g.screen), (std::vector<int>{4, 4, 5, 5, 6, 6, 7, 7, 8, 8}));
    ASSERT_FALSE(g.screen.log.empty());
    EXPECT_EQ(g.screen.log[0], "BB Iowa     sank at 12-30");
    // Entry 0 of the loss list holds the number of losses in its ClassCode; the losses themselves
    // start at index 1.
    EXPECT_EQ(s.LossList[0].ClassCode, 1);
    EXPECT_EQ(s.LossList[1].ClassCode, 63);
    EXPECT_EQ(s.LossList[1].Side, 1);
    EXPECT_EQ(s.PlayerMoney, -15);  // price 105 * 0.14 = 14.7
    EXPECT_EQ(g.screen.moneyLabel, "PP:-15");
    EXPECT_EQ(s.MapGrid(12, 30), 1200);
    EXPECT_EQ(s.MapGrid(11, 30), 1300);
    EXPECT_EQ(g.U(P(1)).Alive, 0);
    EXPECT_EQ(g.U(P(1)).X, 0);
    EXPECT_EQ(s.Units[RearHalfOf(P(1))].Alive, 0);
    // The sunk unit's slot in AGONIC is cleared and entry 0 falls from 1 to 0, so no reference to
    // the dead unit stays behind.
    EXPECT_EQ(s.AGONIC[0], 0);
    EXPECT_EQ(s.AGONIC[3], 0);
    EXPECT_EQ(g.U(C(1)).PALJBA, 1);
    EXPECT_EQ(Delays(g.screen).back(), 1560);
    EXPECT_EQ(g.screen.Count("DrawActiveShipStrip"), 1);
}

TEST(AttackUnitTest, DestroyedFighterIsLoggedAsDestroyed) {
    CombatGame g;
    g.Place(P(2), 80, 5, 6, "Ace");
    g.U(P(2)).oklop = 1;
    g.Place(C(1), 78, 6, 6);
    AttackUnit(g.game, C(1), P(2));
    ASSERT_FALSE(g.screen.log.empty());
    // The gap after the name is five spaces whatever its length, as after "Iowa" above; names are
    // trimmed, not padded to a column.
    EXPECT_EQ(g.screen.log[0], "FT Ace     destroyed at 5-6");
}

TEST(AttackUnitTest, HitOnPlayerPausesByAttackerClassOnlyInRelease) {
    struct Case {
        int attacker, pause;
    };
    const Case cases[] = {{13, 1080}, {20, 322},  {43, 466},  {53, 416},
                          {63, 484},  {73, 1000}, {80, 1000}, {103, 420}};
    for (const Case& c : cases) {
        for (int gfinale : {1, 0}) {
            CombatGame g;
            g.game.globals.GFINALE = static_cast<std::uint8_t>(gfinale);
            g.Place(C(1), c.attacker, 5, 5, "", 0, 1);  // faces east, target east of it
            g.Place(P(1), 43, 6, 5);
            AttackUnit(g.game, C(1), P(1));
            // Five waits of 60 ms, as many as the explosion has frames; the class pause comes
            // after them and is left out when GFINALE is 0.
            std::vector<int> expected(5, 60);
            if (gfinale != 0) expected.push_back(c.pause);
            EXPECT_EQ(Delays(g.screen), expected) << c.attacker << " GFINALE " << gfinale;
            // The sound of a hit is 100 plus the attacker's class: 143 for class 43, and 203 for
            // the battery of class 103 in the next test.
            EXPECT_EQ(g.screen.sounds, std::vector<int>{100 + c.attacker});
            EXPECT_EQ(ExplosionFrames(g.screen), (std::vector<int>{0, 1, 2, 3, 4}));
        }
    }
}

TEST(AttackUnitTest, PlayerBatteryTurnsThenFiresAndRefreshesBars) {
    for (int groupMode : {0, 1}) {
        CombatGame g;
        g.screen.recordDrawing = true;
        g.state().GroupMode = static_cast<std::uint8_t>(groupMode);
        g.Place(P(1), 103, 5, 5);
        g.U(P(1)).Heading = 6;
        g.Place(C(1), 43, 4, 6);  // south-west
        AttackUnit(g.game, P(1), C(1));
        // The target lies at dx -1, dy +1, which is heading 3. From 6 the battery passes 5, 4 and
        // 3, which gives the three 120 ms waits ahead of the five explosion waits.
        EXPECT_EQ(g.U(P(1)).Heading, 3);
        EXPECT_EQ(g.U(P(1)).PALJBA, 2);
        EXPECT_EQ(g.U(C(1)).oklop, 4);
        EXPECT_EQ(g.U(C(1)).AlertCount, 100);
        EXPECT_EQ(g.U(C(1)).HitCode, 0);
        EXPECT_EQ(g.U(C(1)).PortHitFlag, 0);  // a computer target keeps no battery mark
        EXPECT_EQ(g.screen.sounds, std::vector<int>{203});
        EXPECT_EQ(Delays(g.screen), (std::vector<int>{120, 120, 120, 60, 60, 60, 60, 60}));  // no pause
        // Outside group mode two attribute bars are redrawn; in group mode the unit info is drawn
        // instead and no bar is touched.
        if (groupMode == 0) {
            EXPECT_EQ(g.screen.Count("DrawAttributeBarOnScreen 60001 1"), 1);
            EXPECT_EQ(g.screen.Count("DrawAttributeBarOnScreen 60201 2"), 1);
        } else {
            EXPECT_EQ(g.screen.Count("DrawAttributeBarOnScreen"), 0);
            EXPECT_EQ(g.screen.Count("DrawUnitInfo 60201 1"), 1);
        }
    }
}

TEST(AttackUnitTest, DeadTargetIsNotHitAgain) {
    CombatGame g;
    g.Place(C(1), 43, 5, 5);
    g.Place(P(1), 43, 6, 5);
    g.U(P(1)).Alive = 0;
    g.U(P(1)).oklop = 0;
    AttackUnit(g.game, C(1), P(1));
    EXPECT_EQ(g.U(P(1)).oklop, 0);
    // PALJBA stays at 2, where a real attack by the same class leaves 1 in the sinking test: no
    // shot is spent on a dead target.
    EXPECT_EQ(g.U(C(1)).PALJBA, 2);
    EXPECT_TRUE(g.screen.sounds.empty());
}

// Records the battery's heading each time it is drawn.
class HeadingRecorder : public FakeScreen {
  public:
    using FakeScreen::FakeScreen;
    std::vector<int> headings;
    // Not owned, and to be set before the first DrawUnit, which reads through it.
    const GameState* game = nullptr;
    void DrawUnit(UnitId id, UnitHalf half) override {
        // The heading is read at the moment of drawing, so a turn that drew before changing the
        // heading would record the old value.
        headings.push_back(game->Units[id].Heading);
        FakeScreen::DrawUnit(id, half);
    }
};

// Headings run clockwise from 0 in the east to 7 in the north-east, with y growing southwards, and
// wrap between 7 and 0. From 7 to a target due south (2) is three steps clockwise through 0 and 1
// against five the other way.
TEST(BatteryTurning, TurnsTheShorterWayOneStepAtATime) {
    struct Case {
        int start, dx, dy;
        std::vector<int> steps;
    };
    const Case cases[] = {
        {6, -1, 1, {5, 4, 3}},    // counter-clockwise, 3 steps
        {6, 0, 1, {7, 0, 1, 2}},  // 4 steps either way: clockwise
        {0, 1, 0, {}},            // already facing
        {0, 3, -2, {7}},         {3, -1, -1, {4, 5}}, {7, 0, 2, {0, 1, 2}}, {2, 0, 0, {}},  // its own cell
    };
    for (const Case& c : cases) {
        CombatGame g;
        HeadingRecorder rec(&g.state());
        rec.game = &g.state();
        // The recorder replaces the fixture's own screen, so the turn's drawing and delays both
        // arrive in rec.
        g.game.screen = &rec;
        g.Place(P(1), 106, 10, 10);
        g.U(P(1)).Heading = static_cast<std::uint8_t>(c.start);
        TurnBatteryToTarget(g.game, P(1), 10, 10, 10 + c.dx, 10 + c.dy);
        EXPECT_EQ(rec.headings, c.steps) << c.start << " to " << c.dx << "," << c.dy;
        EXPECT_EQ(rec.Count("DelayMs 120"), static_cast<int>(c.steps.size()));
        EXPECT_EQ(g.U(P(1)).Heading, c.steps.empty() ? c.start : c.steps.back());
    }
}

// Each kind of weapon has its own decimal place and counts once: class 13 gives 3, 53 gives 20 and
// 80 gives 100, so all three make 123, while two hits by class 72 stay at 100. Port batteries
// leave HitCode alone and set PortHitFlag to 4, on a player's unit only.
TEST(RecordHitTest, WeaponsAccumulateAsDecimalDigits) {
    struct Case {
        std::vector<int> attackers;
        bool playerTarget;
        int hitCode, portFlag;
    };
    const Case cases[] = {
        {{13, 53}, true, 23, 0},  {{13, 53, 80}, true, 123, 0}, {{72, 72}, true, 100, 0},
        {{20, 26}, false, 20, 0}, {{100}, true, 0, 4},          {{107, 13}, false, 3, 0},
        {{53, 106}, true, 20, 4},
    };
    for (const Case& c : cases) {
        CombatGame g;
        const UnitId target = c.playerTarget ? P(1) : C(1);
        g.Place(target, 43, 10, 10);
        int slot = 2;
        for (int cls : c.attackers) {
            const UnitId a = c.playerTarget ? C(slot++) : P(slot++);
            // Attackers get a class but are not placed on the map; the expected record follows
            // from the class alone.
            g.U(a).TIP = static_cast<std::uint8_t>(cls);
            RecordHit(g.state(), a, target);
        }
        EXPECT_EQ(g.U(target).HitCode, c.hitCode);
        EXPECT_EQ(g.U(target).PortHitFlag, c.portFlag);
    }
}

// Reach is judged from the attacker's cell. For P(1) at (10, 10) the diagonal neighbour (11, 11)
// is in reach and (12, 10) is not. The two halves of C(4) are judged apart: the rear at (11, 9)
// can be hit, the front at (12, 9) cannot. P(2) fails on detection, even against the submarine in
// the next cell.
TEST(CanAttackTest, DetectionAndStencilOfTheAttacker) {
    CombatGame g;
    g.Place(P(1), 43, 10, 10);  // destroyer, range class 1, sonar
    g.Place(P(2), 53, 3, 3);    // cruiser without sonar, range class 2
    g.Place(C(1), 43, 11, 11);
    g.Place(C(2), 43, 12, 10);
    g.Place(C(3), 13, 9, 10);
    g.Place(C(4), 53, 12, 9, "", -1, 0);  // front out of range, rear at (11, 9)
    g.Place(C(5), 13, 4, 3);
    g.Place(C(6), 80, 3, 5);
    EXPECT_TRUE(CanAttack(g.state(), P(1), C(1)));
    EXPECT_FALSE(CanAttack(g.state(), P(1), C(2)));
    EXPECT_TRUE(CanAttack(g.state(), P(1), C(3)));
    EXPECT_TRUE(CanAttack(g.state(), P(1), RearHalfOf(C(4))));
    EXPECT_FALSE(CanAttack(g.state(), P(1), C(4)));
    EXPECT_FALSE(CanAttack(g.state(), P(2), C(5)));  // a submarine it cannot detect
    EXPECT_FALSE(CanAttack(g.state(), P(2), C(6)));  // a plane it cannot detect
    // A zeroed position takes the target out of reach; a destroyed unit is left with X at 0 too.
    g.U(C(1)).X = 0;
    g.U(C(1)).Y = 0;
    EXPECT_FALSE(CanAttack(g.state(), P(1), C(1)));
}

TEST(DestroyUnitTest, LastGroupMemberFreesTheSectorAndResetsTheGroup) {
    CombatGame g;
    GameState& s = g.state();
    g.Place(C(1), 43, 5, 5);
    g.Place(C(2), 43, 6, 5);
    GroupRecord& grp = s.Groups[3];
    grp.GroupNo = 3;
    grp.GroupSize = 2;
    grp.GroupZone = 2;
    grp.GroupSector = 4;
    grp.GroupSectorType = 'V';
    grp.BRODOVI[1] = C(1);
    grp.BRODOVI[2] = C(2);
    grp.T = 5;
    grp.TurnsInZone = 2;
    grp.ZoneChangeMode = 1;
    s.Zones[2].Sectors[4].OccupyingGroup = 3;
    g.U(C(1)).GRUPA = 3;
    g.U(C(2)).GRUPA = 3;

    DestroyUnit(g.game, C(1));
    EXPECT_EQ(grp.GroupSize, 1);
    // The dead member stays in BRODOVI while the group lives on, so an entry there does not prove
    // a living unit; GroupSize tells how many are left.
    EXPECT_EQ(grp.BRODOVI[1], C(1));
    EXPECT_EQ(s.Zones[2].Sectors[4].OccupyingGroup, 3);
    EXPECT_EQ(s.PlayerMoney, 7);        // price 50 * 0.14
    EXPECT_EQ(s.MissionScore, 5);       // price 50 * 0.1
    EXPECT_TRUE(g.screen.log.empty());  // computer losses are not logged

    DestroyUnit(g.game, C(2));
    EXPECT_EQ(grp.GroupSize, 0);
    // The sector is found through the group's zone and sector numbers, so it has to be freed
    // before those are zeroed.
    EXPECT_EQ(s.Zones[2].Sectors[4].OccupyingGroup, 0);
    EXPECT_EQ(grp.GroupSector, 0);
    EXPECT_EQ(grp.GroupZone, 0);
    EXPECT_EQ(grp.GroupSectorType, 'H');
    EXPECT_EQ(grp.BRODOVI[1], 0);
    EXPECT_EQ(grp.BRODOVI[2], 0);
    EXPECT_EQ(grp.T, 0);
    EXPECT_EQ(grp.TurnsInZone, 0);
    // The reset is partial: the group's number and ZoneChangeMode outlive its last member.
    EXPECT_EQ(grp.GroupNo, 3);
    EXPECT_EQ(grp.ZoneChangeMode, 1);
    EXPECT_EQ(s.LossList[0].ClassCode, 2);
    EXPECT_EQ(s.LossList[2].Side, 2);
}

TEST(DestroyUnitTest, BatteriesAreNotListedAsLosses) {
    CombatGame g;
    g.Place(C(1), 103, 5, 5);
    DestroyUnit(g.game, C(1));
    // The battery dies like other units, but the count in entry 0 stays at 0.
    EXPECT_EQ(g.state().LossList[0].ClassCode, 0);
    EXPECT_EQ(g.U(C(1)).Alive, 0);
}

TEST(DestroyUnitTest, FullLossListKeepsWhatTheObjectiveCounts) {
    CombatGame g;
    GameState& s = g.state();
    s.MissionObjectives[1].Kind = EliminateClass;
    s.MissionObjectives[1].Class = 53;
    // Fills all 101 places: a counted class 53 loss first, then uncounted 43s, of which entry 2 is
    // made the player's.
    for (int i = 1; i <= 101; ++i) s.LossList[i] = LossEntry{static_cast<std::uint8_t>(i == 1 ? 53 : 43), 2};
    s.LossList[2].Side = 1;
    s.LossList[0].ClassCode = 101;

    g.Place(P(1), 43, 5, 5);
    DestroyUnit(g.game, P(1));  // not counted: not recorded
    EXPECT_EQ(s.LossList[0].ClassCode, 101);
    EXPECT_EQ(s.LossList[101].ClassCode, 43);
    EXPECT_EQ(s.LossList[2].Side, 1);

    g.Place(C(1), 53, 8, 8);
    DestroyUnit(g.game, C(1));  // counted: takes the place of the oldest uncounted loss
    EXPECT_EQ(s.LossList[0].ClassCode, 101);
    int counted = 0;
    for (int i = 1; i <= 101; ++i)
        counted += (s.LossList[i].ClassCode == 53 && s.LossList[i].Side == 2) ? 1 : 0;
    // Entries 1 and 101 account for both counted losses, so entry 2 must be an older 43 that moved
    // down. The list closes the gap and appends the new loss at the end, keeping its order.
    EXPECT_EQ(counted, 2);
    EXPECT_EQ(s.LossList[1].ClassCode, 53);  // the earlier counted loss stays first
    EXPECT_EQ(s.LossList[2].Side, 2);        // the player's loss at 2 was the one replaced
    EXPECT_EQ(s.LossList[101].ClassCode, 53);
}

TEST(LogAttackTest, WeaponTextByAttackerClass) {
    struct Case {
        int attacker;
        const char* line;
    };
    const Case cases[] = {
        {13, "          -under torpedo attack"},
        {43, "          -under artillery attack"},
        {86, "          -under air attack"},
        {103, "          -under port artillery attack"},
    };
    for (const Case& c : cases) {
        CombatGame g;
        g.Place(P(1), 63, 10, 10, "  Hood ");
        g.U(C(1)).TIP = static_cast<std::uint8_t>(c.attacker);
        // The hit is recorded before it is logged, and a fresh game per case keeps one case's
        // weapon out of the next one's record.
        RecordHit(g.state(), C(1), P(1));
        LogAttack(g.game, C(1), P(1));
        ASSERT_EQ(g.screen.log.size(), 2u);
        // The name is placed as "  Hood " and logged without its outer spaces; the weapon text
        // follows as a second log entry.
        EXPECT_EQ(g.screen.log[0], "BB Hood");
        EXPECT_EQ(g.screen.log[1], c.line);
    }
}

}  // namespace
}  // namespace kestrane
