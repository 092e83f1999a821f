// A whole new mission set up from the fixture data root (map, fleet list, name lists): both
// fleets with their groups, names and deployment, and the pictures asked for.
#include "engine/mission_start.h"

#include <gtest/gtest.h>

#include "engine/briefing_setup.h"
#include "state/tech_bonus.h"
#include "state/unit_classes.h"
#include "support/test_game.h"

namespace kestrane {
namespace {

class MissionStartTest : public ::testing::Test {
  protected:
    void SetUp() override {
        BuildUnitClassTable(s());
        t.game.data = DataRoot(std::filesystem::path(KESTRANE_FIXTURES) / "setup");
        s().GameType = Mission;
        s().PlayerNation = UnitedStates;
        s().ComputerNation = ThirdReich;
        s().MapNumber = 7;
        s().MissionObjectives[1].Kind = ConquerMajorPorts;
        ScenarioRecord& sc = s().CurrentScenario;
        sc.Id = 101;
        sc.MapRegion = 4;
        sc.DispersalClass1 = 110;  // the submarines go out to patrol
        sc.SpecialPlacements[0] = {63, 10, 20};
        sc.SpecialHeading = East;
        sc.SpecialClass1 = 63;
        sc.SpecialName1 = "IOWA";
        sc.SpecialClass2 = 153;
        sc.SpecialName2 = "PRINZ EUGEN";
    }
    GameState& s() { return t.state(); }
    const UnitRecord& U(UnitId id) { return s().Units[id]; }
    TestGame t;
};

TEST_F(MissionStartTest, FixtureScenarioIsSetUpEndToEnd) {
    SetUpMissionWithGroups(t.game);
    EXPECT_TRUE(t.screen.messageBoxes.empty()) << t.screen.messageBoxes.front();

    // The map.
    EXPECT_EQ(s().MapWidth, 40);
    EXPECT_EQ(s().PortCount(), 2);
    EXPECT_EQ(s().Ports[1].Zone, 6);

    // The player's fleet: battleship on its special cell, destroyers in the start block, planes
    // at the only own port.
    EXPECT_EQ(s().BrBROD, 5);
    EXPECT_EQ(U(PlayerUnitId(1)).IME, "IOWA");
    EXPECT_EQ(U(PlayerUnitId(1)).X, 10);
    EXPECT_EQ(U(PlayerUnitId(1)).Y, 20);
    EXPECT_EQ(U(RearHalfOf(PlayerUnitId(1))).X, 9);
    EXPECT_EQ(s().MapGrid(2, 12), 0) << "the battleship's start cells are sea again";
    EXPECT_EQ(U(PlayerUnitId(2)).X, 2);
    EXPECT_EQ(U(PlayerUnitId(2)).Y, 13);
    EXPECT_EQ(U(PlayerUnitId(2)).IME.str().rfind("Destroyer", 0), 0u) << U(PlayerUnitId(2)).IME.str();
    EXPECT_NE(U(PlayerUnitId(2)).IME, U(PlayerUnitId(3)).IME);
    for (int slot : {4, 5}) {
        const UnitRecord& plane = U(PlayerUnitId(slot));
        EXPECT_EQ(plane.ZONA, 2);
        EXPECT_LE(std::abs(plane.X - 5), 1);
        EXPECT_EQ(plane.Heading, North);
        EXPECT_EQ(plane.IME.str().rfind("Wing", 0), 0u);
    }

    // The computer's fleet and groups.
    EXPECT_EQ(s().ComputerUnitCount, 5);
    EXPECT_EQ(s().GroupCount, 3);
    EXPECT_EQ(U(ComputerUnitId(4)).IME, "PRINZ EUGEN");
    EXPECT_EQ(U(ComputerUnitId(3)).IME.str().rfind("U ", 0), 0u);
    EXPECT_EQ(s().Groups[1].GroupSize, 2);
    EXPECT_EQ(s().Groups[4].GroupSize, 2);
    EXPECT_GT(s().MissionScoreBase, 0);

    // Submarines out to the patrol zone, one surface group at the major port, the other at the start.
    EXPECT_EQ(s().Groups[2].GroupZone, 5);
    EXPECT_EQ(U(ComputerUnitId(3)).ZONA, 5);
    const int guard = s().Groups[1].GroupZone == 6 ? 1 : 4;
    EXPECT_EQ(s().Groups[guard].GroupZone, 6);
    EXPECT_EQ(s().Groups[5 - guard].GroupZone, 2);
    const UnitRecord& first = U(s().Groups[guard].BRODOVI[1]);
    EXPECT_EQ(first.X, 23);
    EXPECT_EQ(first.Y, 5);
    EXPECT_EQ(first.STANJE, 12);

    EXPECT_EQ(t.screen.Count("LoadTextureImages 4"), 1);
    EXPECT_EQ(t.screen.Count("DrawMapLabels 4"), 1);
    for (int x = 1; x <= 40; ++x)
        for (int y = 1; y <= 30; ++y) {
            const std::uint16_t v = s().MapGrid(x, y);
            if (v >= PlayerIdBase) {
                EXPECT_EQ(U(v).X, x) << v;
                EXPECT_EQ(U(v).Y, y) << v;
            }
        }
}

// The briefing's set-up grants each side the starting technologies of its own half of the
// record: the player's speed reaches only the player's units, the computer's radar and armour
// only the computer's.
TEST_F(MissionStartTest, BriefingSetUpAppliesEachSidesStartingTechnologies) {
    auto& bonuses = s().CurrentScenario.StartBonuses;
    for (int category = 1; category <= 10; ++category) {
        const auto c = static_cast<std::uint8_t>(category);
        bonuses[0][category - 1] = {c, BonusSpeed, 2};
        bonuses[1][category - 1] = {c, category % 2 ? BonusRadar : BonusArmour, 1};
    }
    SetUpBriefingForces(t.game);

    int checkedPlayer = 0, checkedComputer = 0;
    auto check = [&](UnitId id, bool computer) {
        const UnitRecord& u = U(id);
        const auto category = ClassCategory(u.TIP);
        if (u.Alive != 1 || !category || *category > 10) return;
        const UnitClassRecord& c = s().UnitClassTable[u.TIP];
        SCOPED_TRACE(testing::Message() << "unit " << id << " class " << int(u.TIP));
        if (!computer) {
            EXPECT_EQ(u.Speed, c.Speed + 2);
            EXPECT_EQ(u.RangeClass, c.RangeClass);
            ++checkedPlayer;
        } else {
            const bool radar = *category % 2;
            EXPECT_EQ(u.Speed, c.Speed);
            EXPECT_EQ(u.RangeClass, c.RangeClass + (radar ? 1 : 0));
            if (!radar) {
                EXPECT_EQ(u.oklop, c.Armor + 1);
            }
            ++checkedComputer;
        }
    };
    for (int slot = 1; slot <= s().BrBROD; ++slot) check(PlayerUnitId(slot), false);
    for (int slot = 1; slot <= s().ComputerUnitCount; ++slot) check(ComputerUnitId(slot), true);
    EXPECT_GT(checkedPlayer, 0);
    EXPECT_GT(checkedComputer, 0);
}

}  // namespace
}  // namespace kestrane
