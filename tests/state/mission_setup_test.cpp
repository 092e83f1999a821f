// Mission set-up: units from fleet blocks (ids, counts, groups, slot limit), the special names,
// and the checks that keep a bad fleet list or name list from changing anything.
#include "state/mission_setup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/errors.h"
#include "state/unit_classes.h"
#include "support/test_game.h"

namespace kestrane {
namespace {

// Creates units from fleet blocks and runs the whole mission set-up, then checks the slots,
// counts, groups and names left in the game state. The first tests mostly pass blocks made here,
// with groups numbered from 1 and stored from index 0, while the later fixture works on a copied
// data directory so that one file can be spoiled. Side 0 fills the player's slots and BrBROD; side
// 1 fills the computer's slots, ComputerUnitCount and GroupCount. The class table, map size and
// start zones are prepared before units are created.
FleetBlock MakeBlock(std::uint16_t key, std::initializer_list<std::pair<int, FleetGroup>> groups) {
    FleetBlock b;
    b.Key = key;
    b.Found = true;
    for (const auto& [g, v] : groups) b.Groups[static_cast<std::size_t>(g - 1)] = v;
    return b;
}

class MissionSetupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        BuildUnitClassTable(s());
        s().MapWidth = 60;
        s().MapHeight = 60;
        s().PlayerNation = UnitedStates;
        s().ComputerNation = Japan;
        for (int z = 1; z <= 4; ++z) {
            // Four roomy start blocks, one per alliance.
            s().Zones[z].StartAlliance = static_cast<std::uint8_t>(z);
            s().Zones[z].Size = 0;
            // Gives columns 2, 16, 30 and 44, so the start blocks lie side by side within the 60
            // columns.
            s().Zones[z].OriginX = static_cast<std::uint8_t>(2 + 14 * (z - 1));
            s().Zones[z].OriginY = 2;
        }
    }
    GameState& s() { return t.state(); }
    TestGame t;
};

TEST_F(MissionSetupTest, PlayerBlockGivesConsecutiveIdsGroupByGroup) {
    const FleetBlock b = MakeBlock(101, {{1, {40, 4, 0, 0}}, {2, {10, 2, 0, 0}}});
    const ForcesResult r = CreateForcesFromBlock(t.game, b, 0);
    EXPECT_EQ(r.made, 6);
    EXPECT_EQ(s().BrBROD, 6);
    // Slots are filled without a gap between groups: 1 to 4 hold class 40 of group 1, and 5 and 6
    // hold class 10 of group 2.
    for (int slot = 1; slot <= 6; ++slot) {
        const UnitRecord& u = s().Units[PlayerUnitId(slot)];
        EXPECT_EQ(u.TIP, slot <= 4 ? 40 : 10) << slot;
        EXPECT_EQ(u.GRUPA, slot <= 4 ? 1 : 2) << slot;
        EXPECT_NE(u.X, 0) << slot;
    }
    EXPECT_EQ(s().Units[PlayerUnitId(7)].Alive, 0);
}

TEST_F(MissionSetupTest, ComputerGroupCountCountsPresentGroupsAcrossGaps) {
    const FleetBlock b =
        MakeBlock(102, {{1, {43, 1, 20, 1}}, {2, {13, 1, 0, 0}}, {3, {0, 0, 40, 3}}, {5, {53, 1, 0, 0}}});
    CreateForcesFromBlock(t.game, b, 1);
    // Group 3 has no class A, so its three units are left out and groups 1, 2 and 5 remain. The
    // count is 3 although the last unit still carries group number 5, so GroupCount must not be
    // used as the highest group number.
    EXPECT_EQ(s().GroupCount, 3);
    EXPECT_EQ(s().ComputerUnitCount, 4);
    const int groups[] = {1, 1, 2, 5};
    for (int slot = 1; slot <= 4; ++slot) EXPECT_EQ(s().Units[ComputerUnitId(slot)].GRUPA, groups[slot - 1]);
    EXPECT_EQ(s().Units[ComputerUnitId(1)].TIP, 43) << "class A before class B";
    EXPECT_EQ(s().Units[ComputerUnitId(2)].TIP, 20);
}

TEST_F(MissionSetupTest, AnEmptyBlockLeavesTheSideEmpty) {
    // A left-over count shows that even an empty block writes the group count anew.
    s().GroupCount = 7;
    const ForcesResult r = CreateForcesFromBlock(t.game, FleetBlock{}, 1);
    EXPECT_EQ(r.made, 0);
    EXPECT_EQ(s().ComputerUnitCount, 0);
    EXPECT_EQ(s().GroupCount, 0);
}

TEST_F(MissionSetupTest, CreationStopsAtTheSidesLastSlot) {
    // Planes take no start-block cells, so 120 of them fit everywhere but in the slots.
    const FleetBlock b = MakeBlock(101, {{1, {80, 70, 0, 0}}, {2, {83, 50, 0, 0}}});
    const ForcesResult r = CreateForcesFromBlock(t.game, b, 0);
    // The request stays at the full 70 + 50, so comparing it with the units made tells that 20
    // were cut off.
    EXPECT_EQ(r.requested, 120);
    EXPECT_EQ(r.made, 100);
    EXPECT_EQ(s().BrBROD, 100);
    // Class 80 fills slots 1 to 70 and class 83 the remaining 30.
    EXPECT_EQ(s().Units[PlayerUnitId(100)].TIP, 83);
    EXPECT_EQ(s().Units[RearHalfOf(PlayerUnitId(1))].Alive, 0) << "nothing written past the player's slots";
    EXPECT_EQ(s().Units[ComputerUnitId(1)].Alive, 0);
}

TEST_F(MissionSetupTest, SpecialShipsAreNamedOnTheirSide) {
    const FleetBlock mine = MakeBlock(101, {{1, {56, 2, 0, 0}}});
    const FleetBlock theirs = MakeBlock(102, {{1, {43, 1, 66, 2}}});
    CreateForcesFromBlock(t.game, mine, 0);
    CreateForcesFromBlock(t.game, theirs, 1);
    // A special class above 100 names a ship of the computer: 166 means class 66 on that side,
    // while 56 means class 56 on the player's. Only the first ship of the class gets the name,
    // here slot 2, because the single class 43 ship takes slot 1.
    s().CurrentScenario.SpecialClass1 = 166;
    s().CurrentScenario.SpecialName1 = "YAMATO";
    s().CurrentScenario.SpecialClass2 = 56;
    s().CurrentScenario.SpecialName2 = "INDIANAPOLIS";
    NameSpecialShips(s());
    EXPECT_EQ(s().Units[ComputerUnitId(2)].IME, "YAMATO");
    EXPECT_NE(s().Units[ComputerUnitId(3)].IME, "YAMATO");
    EXPECT_EQ(s().Units[PlayerUnitId(1)].IME, "INDIANAPOLIS");
    EXPECT_NE(s().Units[PlayerUnitId(2)].IME, "INDIANAPOLIS");

    s().CurrentScenario.SpecialClass1 = 73;  // nobody has a carrier
    s().CurrentScenario.SpecialName1 = "ENTERPRISE";
    s().CurrentScenario.SpecialClass2 = 0;
    NameSpecialShips(s());
    for (int slot = 1; slot <= 2; ++slot) EXPECT_NE(s().Units[PlayerUnitId(slot)].IME, "ENTERPRISE");
}

TEST_F(MissionSetupTest, ShipsWithoutRoomAreReportedAndLeftOut) {
    // With the other zones taken out, zone 1 is the only start block left, so the ships cannot
    // move to another one.
    for (int z = 1; z <= 4; ++z) s().Zones[z].StartAlliance = 0;
    s().Zones[1].StartAlliance = 1;
    // Land over ten columns and six rows from the zone's origin blocks the block for ships, before
    // one cell is opened again.
    for (int x = 2; x <= 11; ++x)
        for (int y = 2; y <= 7; ++y) s().MapGrid(x, y) = 55500;
    s().MapGrid(3, 2) = 0;  // room for one ship
    std::filesystem::path root = std::filesystem::temp_directory_path() / "kestrane_setup_room";
    std::filesystem::create_directories(root / "BAZE");
    {
        // The inner scope closes the stream, so the text is on disk before the fleet list is read.
        std::ofstream f(root / "BAZE" / "TAKT.TXT");
        f << "101\n0 43 3 0 0";
        // Five numbers are written already, and 76 zeros bring the block to its 81.
        for (int i = 0; i < 76; ++i) f << " 0";
        f << "\n";
    }
    t.game.data = DataRoot(root);
    CreateForcesFromTakt(t.game, 101, 0);
    // Ships without room still use up their slots: the count is 3 while only slot 1 is alive, so
    // code that walks the slots has to check Alive.
    EXPECT_EQ(s().BrBROD, 3);
    EXPECT_EQ(s().Units[PlayerUnitId(1)].Alive, 1);
    EXPECT_EQ(s().Units[PlayerUnitId(2)].Alive, 0);
    EXPECT_EQ(s().Units[PlayerUnitId(3)].Alive, 0);
    ASSERT_EQ(t.screen.messageBoxes.size(), 1u);
    EXPECT_NE(t.screen.messageBoxes[0].find("2 ships found no room"), std::string::npos)
        << t.screen.messageBoxes[0];
    std::filesystem::remove_all(root);
}

// A copy of the set-up fixture in which a test may spoil one file.
class SetUpMissionChecksTest : public MissionSetupTest {
  protected:
    void SetUp() override {
        // Must come first, because the nations set by the base fixture are replaced below.
        MissionSetupTest::SetUp();
        root = std::filesystem::temp_directory_path() /
               ("kestrane_setup_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Files left by a broken run would make the copy fail, since it has no option to overwrite
        // them.
        std::filesystem::remove_all(root);
        std::filesystem::copy(std::filesystem::path(KESTRANE_FIXTURES) / "setup", root,
                              std::filesystem::copy_options::recursive);
        t.game.data = DataRoot(root);
        s().GameType = Mission;
        s().PlayerNation = UnitedStates;
        s().ComputerNation = ThirdReich;
        s().MapNumber = 7;
        s().CurrentScenario.Id = 101;
        s().MapGrid(1, 1) = 1234;  // a mark that must survive a refused set-up
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    void Write(const std::string& relative, const std::string& text) {
        std::ofstream(root / relative) << text;
    }
    void ExpectUntouched() {
        EXPECT_EQ(s().MapGrid(1, 1), 1234);
        EXPECT_EQ(s().BrBROD, 0);
        EXPECT_EQ(s().Units[PlayerUnitId(1)].Alive, 0);
        // Loading the textures is a visible step of the set-up, so a count of 0 shows that it
        // stopped before reaching the screen.
        EXPECT_EQ(t.screen.Count("LoadTextureImages"), 0);
    }
    std::filesystem::path root;
};

TEST_F(SetUpMissionChecksTest, ABadComputerBlockStopsTheSetUpBeforeAnythingChanges) {
    std::ifstream in(root / "BAZE" / "TAKT.TXT");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // Swaps the zero of 20 for a capital letter O, nine characters for nine. If the fixture no
    // longer held this text, replace would throw and the test would fail instead of checking a
    // good file.
    text.replace(text.find("53 1 20 1"), 9, "53 1 2O 1");
    Write("BAZE/TAKT.TXT", text);
    try {
        SetUpMission(t.game, nullptr);
        FAIL() << "no error";
    } catch (const DataFileError& e) {
        EXPECT_EQ(e.file(), kFleetListPath);
        EXPECT_NE(e.reason().find("2O"), std::string::npos) << e.reason();
    }
    // The player's side must be empty as well, so both blocks have to be read before the first
    // unit is created.
    ExpectUntouched();
}

TEST_F(SetUpMissionChecksTest, AMissingOrBrokenNameListStopsTheSetUpBeforeAnythingChanges) {
    std::filesystem::remove(root / "BAZE" / "IME" / "F30_NGER.TXT");
    EXPECT_THROW(SetUpMission(t.game, nullptr), DataFileError);
    ExpectUntouched();

    // The first line is good and the second is not, so a name list must be read to its end before
    // anything is changed. The same state serves for both attempts because the first one left it
    // untouched.
    Write("BAZE/IME/F30_NGER.TXT", "43  x\nxx  broken\n");
    try {
        SetUpMission(t.game, nullptr);
        FAIL() << "no error";
    } catch (const DataFileError& e) {
        EXPECT_NE(e.file().find("F30_NGER.TXT"), std::string::npos);
    }
    ExpectUntouched();
}

TEST_F(SetUpMissionChecksTest, NothingHappensOutsideAGame) {
    // Overrides the game type set by the fixture. The call returns without an exception and
    // without loading anything.
    s().GameType = 0;
    SetUpMission(t.game, nullptr);
    ExpectUntouched();
}

}  // namespace
}  // namespace kestrane
