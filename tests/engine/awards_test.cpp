// Awards and repair: points by event with half-to-even rounding, the end-of-mission score,
// repair values in slot order and the REPAIR button.
#include "engine/awards.h"

#include <gtest/gtest.h>

#include "engine/combat_fixture.h"

namespace kestrane {
namespace {

using testing::CombatGame;

constexpr UnitId P(int slot) {
    return PlayerUnitId(slot);
}

TEST(AwardPointsTest, MoneyAndScoreByEvent) {
    struct Case {
        int event, classCode, objectiveKind;
        int money, score;
    };
    const Case cases[] = {
        {30, 63, 0, 15, 10},  // price 105: 14.7 and 10.5 (to even)
        {30, 50, 0, 10, 8},   // price 75: 10.5 (to even) and 7.5
        {30, 2, 0, 4, 2},     // price 25: 3.5 and 2.5
        {30, 63, 5, 15, 0},   // "destroy all": no score
        {40, 50, 0, -10, 0}, {40, 2, 0, -4, 0}, {10, 0, 0, 30, 0}, {20, 0, 0, 15, 8},
        {50, 0, 0, 20, 0},   {77, 63, 0, 0, 0}, {100, 0, 0, 0, 0},  // defeat at captain: nothing
    };
    for (const Case& c : cases) {
        CombatGame g;
        g.state().MissionObjectives[1].Kind = static_cast<std::uint8_t>(c.objectiveKind);
        g.state().Difficulty = Captain;
        AwardPoints(g.game, c.event, c.classCode);
        EXPECT_EQ(g.state().PlayerMoney, c.money) << c.event << "/" << c.classCode;
        EXPECT_EQ(g.state().MissionScore, c.score) << c.event << "/" << c.classCode;
        EXPECT_EQ(g.screen.moneyLabel, "PP:" + std::to_string(c.money));
        EXPECT_EQ(g.screen.scoreLabel, "BOD:" + std::to_string(c.score));
    }
}

TEST(AwardPointsTest, MoneyGoesNegativeWithAMinusSign) {
    CombatGame g;
    g.state().PlayerMoney = 5;
    AwardPoints(g.game, AwardUnitLost, 50);
    EXPECT_EQ(g.state().PlayerMoney, -5);
    EXPECT_EQ(g.screen.moneyLabel, "PP:-5");
}

TEST(AwardPointsTest, EndOfMissionScore) {
    struct Case {
        int kind, result, turn, t1, t2, t3, limit, difficulty, before, after;
    };
    const Case cases[] = {
        {1, 3, 12, 15, 0, 0, 0, 2, 0, 575},    // 500 + 3 * 25
        {1, 3, 12, 15, 0, 0, 0, 1, 0, 525},    // cadet: - 50
        {1, 3, 12, 15, 0, 0, 0, 3, 0, 625},    // admiral: + 50
        {1, 3, 12, 50, 0, 0, 0, 2, 0, 538},    // long mission: 500 + 38 * 1
        {3, 2, 10, 8, 14, 20, 0, 2, 40, 440},  // victory: Threshold2
        {5, 1, 10, 8, 14, 20, 0, 2, 0, 350},   // minor victory: Threshold3
        {2, 2, 10, 0, 0, 0, 20, 2, 0, 550},    // turn-limited: TurnLimit
        {4, 1, 19, 0, 0, 0, 20, 2, 0, 125},   {6, 3, 5, 30, 0, 0, 0, 2, 0, 500},  // no turn bonus for kind 6
        {1, 0, 5, 30, 0, 0, 0, 3, 0, 50},     // defeat: only the difficulty step
        {1, 0, 5, 30, 0, 0, 0, 1, 30, 30},    // cadet below 50 keeps the score
        {1, 0, 5, 30, 0, 0, 0, 1, 49, 49},    // cadet just below 50 too
        {1, 0, 5, 30, 0, 0, 0, 1, 50, 0},     // cadet at exactly 50 pays the penalty
        {1, 100, 5, 30, 0, 0, 0, 1, 80, 30},  // aborted
        {1, 3, 20, 15, 0, 0, 0, 2, 0, 500},   // past the threshold: no negative turns
    };
    for (const Case& c : cases) {
        CombatGame g;
        GameState& s = g.state();
        MissionObjectiveRecord& o = s.MissionObjectives[1];
        o.Kind = static_cast<std::uint8_t>(c.kind);
        o.Threshold1 = static_cast<std::uint8_t>(c.t1);
        o.Threshold2 = static_cast<std::uint8_t>(c.t2);
        o.Threshold3 = static_cast<std::uint8_t>(c.t3);
        o.TurnLimit = static_cast<std::uint8_t>(c.limit);
        s.GameResult = static_cast<std::uint8_t>(c.result);
        s.GVREME = static_cast<std::uint16_t>(c.turn);
        s.Difficulty = static_cast<std::uint8_t>(c.difficulty);
        s.MissionScore = static_cast<std::uint16_t>(c.before);
        AwardPoints(g.game, AwardMissionEnd);
        EXPECT_EQ(s.MissionScore, c.after) << "kind " << c.kind << " result " << c.result;
        EXPECT_EQ(s.PlayerMoney, 0);
    }
}

TEST(RepairTest, AuxiliariesInSlotOrderThenOwnPorts) {
    CombatGame g;
    GameState& s = g.state();
    s.BrBROD = 9;
    g.Place(P(1), 43, 10, 10);
    g.U(P(1)).oklop = 2;
    g.Place(P(5), 90, 11, 11);  // XL
    g.Place(P(9), 96, 9, 9);    // XH
    EXPECT_EQ(RepairKindAt(s, P(1)), 2);
    g.U(P(5)).Alive = 0;
    EXPECT_EQ(RepairKindAt(s, P(1)), 3);
    EXPECT_EQ(RepairKindAt(s, P(9)), 0);  // an auxiliary does not repair itself
    g.U(P(9)).Alive = 0;
    EXPECT_EQ(RepairKindAt(s, P(1)), 0);

    s.Ports[0].x = 2;
    s.Ports[1] = PortRecord{10, 10, OwnerComputer, 0, 0, 0, 0};
    EXPECT_EQ(RepairKindAt(s, P(1)), 0);
    s.Ports[2] = PortRecord{10, 10, OwnerPlayer, 0, 0, 0, 0};
    EXPECT_EQ(RepairKindAt(s, P(1)), 2);
}

TEST(RepairTest, TwoCellShipRepairsByItsRearHalf) {
    CombatGame g;
    GameState& s = g.state();
    s.BrBROD = 3;
    g.Place(P(1), 63, 10, 10);  // rear at (9, 10)
    g.Place(P(3), 93, 8, 11);   // XS next to the rear only
    EXPECT_EQ(RepairKindAt(s, P(1)), 2);
    g.U(P(3)).Alive = 0;
    s.Ports[0].x = 1;
    s.Ports[1] = PortRecord{9, 10, OwnerPlayer, 0, 0, 0, 0};
    EXPECT_EQ(RepairKindAt(s, P(1)), 2);
}

TEST(RepairTest, AuxiliaryOffTheMapRepairsNothing) {
    CombatGame g;
    g.state().BrBROD = 2;
    g.Place(P(1), 43, 1, 1);
    g.U(P(2)).TIP = 96;
    g.U(P(2)).Alive = 1;  // alive, not yet placed: X, Y 0
    EXPECT_EQ(RepairKindAt(g.state(), P(1)), 0);
}

TEST(RepairButton, EnabledOnlyWhenARepairIsPossible) {
    struct Case {
        int classCode;
        int damage;
        int done;
        bool auxiliary;
        bool enabled;
    };
    const Case cases[] = {
        {43, 1, 0, true, true},   {43, 1, 1, true, false},  // has acted
        {43, 0, 0, true, false},                            // full armour
        {80, 1, 0, true, false},                            // a plane
        {43, 1, 0, false, false},                           // nothing to repair from
    };
    for (const Case& c : cases) {
        CombatGame g;
        g.state().BrBROD = 2;
        g.Place(P(1), c.classCode, 10, 10);
        g.U(P(1)).oklop = static_cast<std::uint8_t>(g.U(P(1)).oklop - c.damage);
        g.U(P(1)).Done = static_cast<std::uint8_t>(c.done);
        if (c.auxiliary) g.Place(P(2), 90, 11, 10);
        g.screen.repairEnabled = true;
        UpdateRepairButton(g.game, P(1));
        EXPECT_EQ(g.screen.repairEnabled, c.enabled)
            << c.classCode << " damage " << c.damage << " done " << c.done;
        EXPECT_EQ(g.screen.Count("SetRepairEnabled 0"), 1);
    }
}

}  // namespace
}  // namespace kestrane
