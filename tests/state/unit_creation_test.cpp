// Unit creation: fields from the class row and the player's bonuses, the start blocks with
// their fallbacks, and the map cells a new unit takes.
#include "state/unit_creation.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "common/errors.h"
#include "state/move_area.h"
#include "state/tech_bonus.h"
#include "state/tile_codes.h"
#include "state/unit_classes.h"
#include "support/test_game.h"

namespace kestrane {
namespace {

// A map cell value that placement treats as land; a ship cannot be put on it.
constexpr std::uint16_t kLand = 55500;
constexpr int kCruiser = 40;     // one-cell
constexpr int kBattleship = 63;  // two-cell

class UnitCreationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The class table must be filled before any unit is made, because CreateUnit takes armour,
        // speed, fire and price from the class row.
        BuildUnitClassTable(s());
        s().MapWidth = 40;
        s().MapHeight = 40;
        s().PlayerNation = UnitedStates;  // alliance 1, ally 3
        s().ComputerNation = ThirdReich;  // alliance 2, ally 4
    }
    GameState& s() { return t.state(); }
    // The edge is stored in Size: ships from a block with 0 face East, those from a block with 4
    // face West. The origin is the lowest column and row of a block of six by six cells. Values
    // must fit in a byte, since the casts would cut larger ones without notice.
    void StartZone(int z, int edge, int ox, int oy, int alliance) {
        ZoneRecord& zone = s().Zones[z];
        zone.Size = static_cast<std::uint8_t>(edge);
        zone.OriginX = static_cast<std::uint8_t>(ox);
        zone.OriginY = static_cast<std::uint8_t>(oy);
        zone.StartAlliance = static_cast<std::uint8_t>(alliance);
    }
    // Both corners are included, so (10, 5) to (15, 10) covers the 36 cells of a whole start
    // block.
    void FillLand(int x0, int y0, int x1, int y1) {
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y) s().MapGrid(x, y) = kLand;
    }
    TestGame t;
};

TEST_F(UnitCreationTest, FieldsComeFromTheClassRowAndThePlayersBonuses) {
    SetTechBonus(s(), 1, *ClassCategory(kCruiser), BonusFire, 1);
    StartZone(1, 0, 2, 2, 1);
    StartZone(2, 4, 30, 2, 2);
    const UnitClassRecord& c = s().UnitClassTable[kCruiser];

    // ASSERT rather than EXPECT, because the checks below would mean nothing for a unit that was
    // not made.
    ASSERT_TRUE(CreateUnit(t.game, PlayerUnitId(1), kCruiser, 0));
    const UnitRecord& mine = s().Units[PlayerUnitId(1)];
    EXPECT_EQ(mine.Alive, 1);
    EXPECT_EQ(mine.TIP, kCruiser);
    EXPECT_EQ(mine.PALJBA, c.DefaultFire + 1);
    EXPECT_EQ(mine.oklop, c.Armor);
    EXPECT_EQ(mine.Speed, c.Speed);
    EXPECT_EQ(mine.BMP, c.Picture);
    EXPECT_EQ(mine.VID, 1);
    EXPECT_EQ(s().MissionScoreBase, 0) << "player units do not count into the score base";

    // The computer's units read the player's side of the table too; set-up clears it first.
    ClearTechBonuses(s());
    ASSERT_TRUE(CreateUnit(t.game, ComputerUnitId(1), kCruiser, 3));
    const UnitRecord& theirs = s().Units[ComputerUnitId(1)];
    EXPECT_EQ(theirs.PALJBA, c.DefaultFire);
    EXPECT_EQ(theirs.GRUPA, 3);
    EXPECT_EQ(theirs.VID, 0);
    EXPECT_EQ(s().MissionScoreBase, c.Price);
    // With a price of 0 the check above would pass even if nothing had been added to the score
    // base.
    EXPECT_GT(c.Price, 0);
}

TEST_F(UnitCreationTest, EachValueTakesTheBonusOfItsOwnKind) {
    // Distinct levels, so a bonus of the wrong kind shows (bought units meet them mid-mission).
    const int category = *ClassCategory(kCruiser);
    // Armour 2, fire 3, speed 4 and radar 1 are all different, so each sum below points to exactly
    // one bonus.
    SetTechBonus(s(), 1, category, BonusArmour, 2);
    SetTechBonus(s(), 1, category, BonusFire, 3);
    SetTechBonus(s(), 1, category, BonusSpeed, 4);
    SetTechBonus(s(), 1, category, BonusRadar, 1);
    StartZone(1, 0, 2, 2, 1);
    ASSERT_TRUE(CreateUnit(t.game, PlayerUnitId(1), kCruiser, 0));
    const UnitClassRecord& c = s().UnitClassTable[kCruiser];
    const UnitRecord& u = s().Units[PlayerUnitId(1)];
    EXPECT_EQ(u.oklop, c.Armor + 2);
    EXPECT_EQ(u.PALJBA, c.DefaultFire + 3);
    EXPECT_EQ(u.Speed, c.Speed + 4);
    EXPECT_EQ(u.RangeClass, c.RangeClass + 1) << "the radar bonus, never the speed bonus";
}

TEST_F(UnitCreationTest, ABonusTheUnitIsBuiltWithCountsAsApplied) {
    // A destroyer bought after armour 1: the next technology of its category, of any kind,
    // must not add that level again; a new level still adds its point.
    const int category = *ClassCategory(kCruiser);
    const UnitClassRecord& c = s().UnitClassTable[kCruiser];
    StartZone(1, 0, 2, 2, 1);
    SetTechBonus(s(), 1, category, BonusArmour, 1);
    SetTechBonus(s(), 1, category, BonusSpeed, 2);
    UnitRecord& u = s().Units[PlayerUnitId(1)];
    // The old levels must be overwritten at creation. Were the 7s kept, later bonuses would be
    // measured against levels this ship never had.
    u.AppliedBonus = {7, 7, 7, 7, 0};  // a slot freed by a lost unit keeps its old record
    ASSERT_TRUE(CreateUnit(t.game, PlayerUnitId(1), kCruiser, 0));
    s().BrBROD = 1;
    EXPECT_EQ(u.oklop, c.Armor + 1);
    EXPECT_EQ((std::array<std::uint8_t, 4>{u.AppliedBonus[0], u.AppliedBonus[1], u.AppliedBonus[2],
                                           u.AppliedBonus[3]}),
              (std::array<std::uint8_t, 4>{2, 0, 1, 0}))
        << "speed, radar, armour, fire";

    SetTechBonus(s(), 1, category, BonusFire, 1);
    // Applying adds the difference between the current level and the one recorded in AppliedBonus.
    // Armour is 1 in both places here, so it adds nothing even though the fire level has changed.
    ApplyTechBonusesToCategory(s(), 1, category, ApplyDuringPlay);
    EXPECT_EQ(u.oklop, c.Armor + 1) << "the armour level it was built with is not added twice";
    SetTechBonus(s(), 1, category, BonusArmour, 2);
    ApplyTechBonusesToCategory(s(), 1, category, ApplyDuringPlay);
    // Level 2 less the recorded 1 adds one point, which makes base + 2; adding the full level
    // again would give base + 3.
    EXPECT_EQ(u.oklop, c.Armor + 2);
}

TEST_F(UnitCreationTest, PlanesAndBatteriesStayOffTheMap) {
    StartZone(1, 0, 2, 2, 1);
    // The start block has free sea, so X staying 0 comes from the class and not from a lack of
    // room. Both classes use the same slot in turn.
    for (int cls : {80, 100}) {
        ASSERT_TRUE(CreateUnit(t.game, PlayerUnitId(1), static_cast<std::uint8_t>(cls), 0));
        EXPECT_EQ(s().Units[PlayerUnitId(1)].X, 0) << cls;
        EXPECT_EQ(s().Units[PlayerUnitId(1)].Alive, 1) << cls;
    }
}

TEST_F(UnitCreationTest, TwoCellShipFacesIntoTheMapFromEitherEdge) {
    struct Case {
        int edge, oy, frontX, rearX, heading;
    };
    int slot = 0;
    // The block covers columns 10 to 15. On edge 0 the rear half takes the outermost column 10
    // with the front at 11; on edge 4 the rear is at 15 and the front at 14. Zone 1 is reused, and
    // the rows 5 and 20 keep the two ships apart.
    for (const Case& c : {Case{0, 5, 11, 10, East}, Case{4, 20, 14, 15, West}}) {
        StartZone(1, c.edge, 10, c.oy, 1);
        s().MapGrid(c.rearX, c.oy) = 4100;  // a sector mark is sea: its tile is kept under the rear half
        const UnitId id = PlayerUnitId(++slot);
        ASSERT_TRUE(CreateUnit(t.game, id, kBattleship, 0));
        const UnitRecord& front = s().Units[id];
        const UnitRecord& rear = s().Units[RearHalfOf(id)];
        EXPECT_EQ(front.X, c.frontX) << c.edge;
        EXPECT_EQ(front.Y, c.oy);
        EXPECT_EQ(rear.X, c.rearX);
        EXPECT_EQ(front.Heading, c.heading);
        EXPECT_EQ(rear.Heading, c.heading);
        EXPECT_EQ(s().MapGrid(c.frontX, c.oy), id);
        EXPECT_EQ(s().MapGrid(c.rearX, c.oy), RearHalfOf(id));
        EXPECT_EQ(rear.TIP, kBattleship);
        EXPECT_EQ(rear.BMP, front.BMP + 1);
        // The tile that was in the cell before is saved in POZADINA, as the cell itself now holds
        // the id of the rear half.
        EXPECT_EQ(rear.POZADINA, 4100);
    }
}

TEST_F(UnitCreationTest, OneCellShipsFillColumnsTwoApartAndStepPastLand) {
    StartZone(1, 0, 10, 5, 1);
    // The first place tried is blocked, which forces the step to the column beside it. The second
    // ship finds land at 10 and the first ship at 11, and so goes to row 6.
    s().MapGrid(10, 5) = kLand;
    ASSERT_TRUE(CreateUnit(t.game, PlayerUnitId(1), kCruiser, 0));
    EXPECT_EQ(s().Units[PlayerUnitId(1)].X, 11) << "the cell beside a land cell";
    ASSERT_TRUE(CreateUnit(t.game, PlayerUnitId(2), kCruiser, 0));
    EXPECT_EQ(s().Units[PlayerUnitId(2)].Y, 6) << "then down the column";
}

TEST_F(UnitCreationTest, FullBlocksFallBackToTheAllyThenTheShiftedAllyBlock) {
    StartZone(1, 0, 10, 5, 1);  // own block
    StartZone(3, 0, 20, 5, 3);  // ally block
    FillLand(10, 5, 15, 10);
    ASSERT_TRUE(CreateUnit(t.game, PlayerUnitId(1), kCruiser, 0));
    EXPECT_EQ(s().Units[PlayerUnitId(1)].X, 20);

    // This also covers the first ship's cell. The shifted block spans columns 24 to 29, of which
    // 24 and 25 are now land, so the first free column is 26.
    FillLand(20, 5, 25, 10);
    ASSERT_TRUE(CreateUnit(t.game, PlayerUnitId(2), kCruiser, 0));
    EXPECT_EQ(s().Units[PlayerUnitId(2)].X, 26) << "the ally block four columns east";

    FillLand(26, 5, 29, 10);
    // The copy is taken after the last fill, so any cell touched by the failed creation would
    // show.
    const auto before = s().MapGrid;
    EXPECT_FALSE(CreateUnit(t.game, PlayerUnitId(3), kCruiser, 0));
    EXPECT_EQ(s().Units[PlayerUnitId(3)].Alive, 0) << "a ship without room is not made";
    EXPECT_EQ(s().Units[PlayerUnitId(3)].X, 0);
    // Compared inside EXPECT_TRUE so that a failure does not print the whole grid.
    EXPECT_TRUE(s().MapGrid == before);
}

TEST_F(UnitCreationTest, EastEdgeAllyBlockShiftsWestAndComputerPriceIsTakenBack) {
    s().ComputerNation = Italy;  // alliance 2, ally 4
    StartZone(4, 4, 20, 5, 4);   // no block of alliance 2: the ally's is used
    FillLand(20, 5, 25, 10);
    ASSERT_TRUE(CreateUnit(t.game, ComputerUnitId(1), kCruiser, 1));
    // From the east side the scan begins four columns in from the origin: 16 + 4 = 20 is land, as
    // is 21 beside it, and two columns further west 18 is free.
    EXPECT_EQ(s().Units[ComputerUnitId(1)].X, 18) << "the block moved to 16..21, scanned from its east side";
    EXPECT_EQ(s().Units[ComputerUnitId(1)].Heading, West);

    // The ship just made has added its price, so the base is set back to 0 before the creation
    // that must fail.
    s().MissionScoreBase = 0;
    FillLand(16, 5, 21, 10);
    EXPECT_FALSE(CreateUnit(t.game, ComputerUnitId(2), kCruiser, 1));
    EXPECT_EQ(s().MissionScoreBase, 0);
}

// Slot 90 is the last to use the player's own block, at column 2. Slot 91 goes to the block of
// alliance 2 on the east edge, where the first column tried is 30 + 4 = 34.
TEST_F(UnitCreationTest, HighPlayerSlotsUseTheComputersBlock) {
    StartZone(1, 0, 2, 2, 1);
    StartZone(2, 4, 30, 2, 2);
    ASSERT_TRUE(CreateUnit(t.game, PlayerUnitId(90), kCruiser, 0));
    EXPECT_EQ(s().Units[PlayerUnitId(90)].X, 2);
    ASSERT_TRUE(CreateUnit(t.game, PlayerUnitId(91), kCruiser, 0));
    EXPECT_EQ(s().Units[PlayerUnitId(91)].X, 34);
}

TEST_F(UnitCreationTest, NoMoveAreaMarkIsSavedUnderANewUnit) {
    StartZone(1, 0, 10, 5, 1);
    ASSERT_TRUE(CreateUnit(t.game, PlayerUnitId(1), kCruiser, 0));  // at (10, 5)
    s().GMARKobj = PlayerUnitId(1);
    ShowMoveArea(t.game, PlayerUnitId(1), true);
    // Proves that marks are on the map at all; without them the check on the saved tile would pass
    // for no reason.
    ASSERT_EQ(DecodeTerrainCell(s(), 10, 6).InMoveArea, 1);

    ASSERT_EQ(DecodeTerrainCell(s(), 11, 5).InMoveArea, 1);
    ASSERT_TRUE(CreateUnit(t.game, PlayerUnitId(2), kCruiser, 0));  // beside it, on a marked cell
    // The second ship must land on the marked cell (11, 5), or the tile saved under it would say
    // nothing about marks.
    ASSERT_EQ(s().Units[PlayerUnitId(2)].X, 11);
    EXPECT_EQ(DecodeTileCode(s().Units[PlayerUnitId(2)].POZADINA).InMoveArea, 0);
    EXPECT_EQ(DecodeTerrainCell(s(), 10, 6).InMoveArea, 1) << "the marks are shown again";
}

TEST_F(UnitCreationTest, AnUnreadableNameListStopsTheCreationBeforeTheUnitExists) {
    // A purchase in a loaded game is the first to read the list: nothing half-made is left.
    StartZone(1, 0, 2, 2, 1);
    s().GameType = Mission;
    // This folder is not created by the test, so reading a name list from it fails.
    t.game.data = DataRoot(std::filesystem::temp_directory_path() / "kestrane_no_name_lists");
    const auto grid = s().MapGrid;
    EXPECT_THROW(CreateUnit(t.game, PlayerUnitId(1), kCruiser, 0), DataFileError);
    // Comparing with a default record covers every compared field at once, so a value written
    // before the error would show.
    EXPECT_EQ(s().Units[PlayerUnitId(1)], UnitRecord{});
    EXPECT_TRUE(s().MapGrid == grid);
}

}  // namespace
}  // namespace kestrane
