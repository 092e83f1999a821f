// Roster rows, order-of-battle boxes, loss counts and the state dump's lines.
#include "engine/fleet_tables.h"

#include <gtest/gtest.h>

#include "state/state_dump_lines.h"
#include "state/unit_classes.h"

namespace kestrane {
namespace {

// Builds small fleets and loss lists by hand and checks the screens and dumps derived from them:
// the roster's columns, the objective line, the order-of-battle boxes, the loss table and the
// lines of the state dump. The fixture fills the class table first, then each test writes units or
// losses straight into the game state and calls one of the builders on it. Nothing is played out
// here, so the state holds just what the test put in. Slots, boxes, loss rows and loss columns are
// counted from 1, while the units inside a box are indexed from 0.
struct Forces : ::testing::Test {
    GameState s;
    Forces() { BuildUnitClassTable(s); }
    // BrBROD is raised to the highest slot used and never lowered, so slots may be filled in any
    // order and with gaps: Live(9) followed by Live(5) leaves it at 9.
    void Live(int slot, int c) {
        UnitRecord& u = s.Units[PlayerUnitId(slot)];
        u.Alive = 1;
        u.TIP = static_cast<std::uint8_t>(c);
        s.BrBROD = std::max<std::uint8_t>(s.BrBROD, static_cast<std::uint8_t>(slot));
    }
    // Entry 0 of the loss list is no loss: its ClassCode serves as the count. It is raised first,
    // so the first loss lands at index 1.
    void Lost(int c, int side) {
        const int n = ++s.LossList[0].ClassCode;
        s.LossList[n] = LossEntry{static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(side)};
    }
};

// The column depends on the slot number, the row on how many listed units come before it in that
// column. Rows are 25 pixels apart from y 72, so slot 21 in a full left column is at 72 + 20 * 25
// = 572. With slots 1, 5 and 9 alone, slot 9 is the third row, at 72 + 2 * 25 = 122.
TEST_F(Forces, RosterPutsSlotsFrom22InTheRightColumnAndStopsAt42) {
    const struct {
        const char* name;
        std::vector<int> slots;
        std::vector<std::array<int, 3>> expected;  // slot, x, y of chosen rows
        bool right;
    } cases[] = {
        {"25 units",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25},
         {{1, 10, 72}, {21, 10, 572}, {22, 310, 72}, {25, 310, 147}},
         true},
        {"slot 22 empty", {1, 2, 23, 30}, {{2, 10, 97}, {23, 310, 72}, {30, 310, 97}}, true},
        {"a gap on the left", {1, 5, 9}, {{9, 10, 122}}, false},
        {"above 42 not listed", {41, 42, 43, 60}, {{41, 310, 72}, {42, 310, 97}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Live only adds units, so every case needs a blank state. That also wipes the class table
        // the fixture built, which is why it is built again.
        s = GameState{};
        BuildUnitClassTable(s);
        for (int slot : c.slots) Live(slot, 40);
        const std::vector<RosterRow> rows = HqRoster(s);
        int listed = 0;
        for (int slot : c.slots) listed += slot <= 42 ? 1 : 0;
        EXPECT_EQ(static_cast<int>(rows.size()), listed);
        for (const auto& [slot, x, y] : c.expected) {
            const auto it = std::find_if(rows.begin(), rows.end(),
                                         [&](const RosterRow& r) { return r.Id == PlayerUnitId(slot); });
            // This has to be an ASSERT: the next two lines dereference the iterator, which must
            // not happen when the slot was not found.
            ASSERT_NE(it, rows.end()) << slot;
            EXPECT_EQ(it->X, x) << slot;
            EXPECT_EQ(it->Y, y) << slot;
        }
        EXPECT_EQ(RosterHasRightColumn(rows), c.right);
    }
}

TEST_F(Forces, ObjectiveLineForEscortsAndDestroyAll) {
    s.MissionObjectives[1].Kind = EscortToPort;
    EXPECT_EQ(HqObjectiveLine(s), "MISSION OBJECTIVE: Safely escorted ships: 0");
    s.MissionObjectives[1].Delivered = 3;
    EXPECT_EQ(HqObjectiveLine(s), "MISSION OBJECTIVE: Safely escorted ships: 3");
    s.MissionObjectives[1].Kind = DestroyAll;
    // The count bounds the slots that are looked at, not the units alive. Slots 1 to 3 are scanned
    // and slot 2 is empty, which gives 2.
    s.ComputerUnitCount = 3;
    s.Units[ComputerUnitId(1)].Alive = 1;
    s.Units[ComputerUnitId(3)].Alive = 1;
    s.Units[ComputerUnitId(4)].Alive = 1;  // beyond the count
    EXPECT_EQ(HqObjectiveLine(s), "TOTAL ACTIVE ENEMY UNITS: 2");
    // Other kinds get an empty line, even though the delivered count and the live enemies from
    // above are still in the state.
    s.MissionObjectives[1].Kind = ConquerMajorPorts;
    EXPECT_EQ(HqObjectiveLine(s), "");
}

TEST_F(Forces, BoxesTakeUnitsInSlotOrderUpToTheirCapacity) {
    int slot = 0;
    // Classes 40 and 43 alternate but share box 4. Its 15 places go to slots 1 to 15, and slots 16
    // and 17 are left out.
    for (int i = 0; i < 17; ++i) Live(++slot, 40 + (i % 2) * 3);
    for (int i = 0; i < 10; ++i) Live(++slot, 80);
    // Classes 3 and 93 also share a box, number 8, so eleven units compete for its 8 places.
    for (int i = 0; i < 11; ++i) Live(++slot, i % 2 ? 93 : 3);
    Live(++slot, 63);
    Live(++slot, 107);  // radars have no box
    const auto boxes = OrderOfBattle(s);
    EXPECT_EQ(boxes[4].size(), 15u);
    EXPECT_EQ(boxes[4].back().Id, PlayerUnitId(15));
    EXPECT_EQ(boxes[7].size(), 8u);
    EXPECT_EQ(boxes[8].size(), 8u);
    EXPECT_EQ(boxes[2].size(), 1u);
    // Slot places: five to a row; 84 pixels a row in the two-cell boxes, 42 elsewhere.
    EXPECT_EQ(boxes[4][6].X, 41 + 42);
    // Index 6 is the seventh unit: with five to a row it stands in the second row, second column,
    // one 42-pixel step right and one down from the box's first place.
    EXPECT_EQ(boxes[4][6].Y, 376 + 42);
    EXPECT_EQ(FleetSlotPlace(2, 5).Y, 70 + 84);
    // Box 7 does not wrap after five: its eighth unit is still seven steps to the right, at 41 + 7
    // * 42 = 335.
    EXPECT_EQ(boxes[7][7].X, 41 + 7 * 42);
    EXPECT_EQ(boxes[7][7].Y, 547);
    // The four boxes filled above must be the only ones in use, which also proves that the radar
    // of class 107 was not put into some other box.
    for (int b = 1; b <= FleetBoxCount; ++b)
        EXPECT_EQ(b == 2 || b == 4 || b == 7 || b == 8, !boxes[b].empty());
}

TEST_F(Forces, LossesAreCountedUnderTheirCodes) {
    // The row has to be given because a code can occur in more than one: BH is in rows 3 and 11. A
    // code that is not in the row gives -1, so a wrong code cannot pass for a count of zero.
    auto cellCount = [](const LossCountTable& t, const char* code, int row) {
        for (int col = 1; col <= LossColumns; ++col)
            if (LossCode(row, col) == code)
                return t[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
        return -1;
    };
    LossCountTable none = CountLosses(s, 1);
    for (int row = 1; row <= LossRows; ++row)
        for (int col = 1; col <= LossColumns; ++col) EXPECT_EQ(none[row][col], 0);
    Lost(10, 1);
    Lost(13, 1);
    Lost(93, 1);
    Lost(66, 1);
    Lost(87, 1);
    Lost(87, 1);
    Lost(40, 2);
    Lost(100, 1);
    const LossCountTable mine = CountLosses(s, 1), theirs = CountLosses(s, 2);
    EXPECT_EQ(cellCount(mine, "SL", 9), 1);
    EXPECT_EQ(cellCount(mine, "SU", 9), 1);
    EXPECT_EQ(cellCount(mine, "TR", 12), 1);
    EXPECT_EQ(cellCount(mine, "BH", 3), 1);
    EXPECT_EQ(cellCount(mine, "BH", 11), 2);
    int total = 0;
    for (const auto& row : mine)
        for (int v : row) total += v;
    // Seven losses of side 1 were entered, and class 100 is the one that adds nothing: 1 + 1 + 1 +
    // 1 + 2 = 6. The class 40 loss of side 2 must not show up here either.
    EXPECT_EQ(total, 6);  // the battery has no cell
    const LossCell destroyer = LossCellOfClass(s, 40);
    EXPECT_EQ(destroyer.Row, 7);
    EXPECT_EQ(theirs[7][static_cast<std::size_t>(destroyer.Column)], 1);
    // The picture row is not the row of the count table: class 87 is counted in row 11 but has
    // picture row 10. Class 93 has 12 in both, and 0 means there is no picture row.
    EXPECT_EQ(LossPictureRow(87), 10);
    EXPECT_EQ(LossPictureRow(93), 12);
    EXPECT_EQ(LossPictureRow(107), 0);
}

// Every class of the loss rows has the code of its cell.
TEST_F(Forces, EveryShipAndPlaneClassHasALossCell) {
    for (int c = 1; c <= 99; ++c) {
        if (!s.UnitClassTable[c].Defined()) continue;
        const LossCell cell = LossCellOfClass(s, c);
        EXPECT_NE(cell.Row, 0) << c << " " << s.UnitClassTable[c].Code.str();
        // From class 90 up only the existence of a cell is checked, not its code. The test on Row
        // is needed because EXPECT_NE does not stop the loop, and row 0 is no row to look a code
        // up in.
        if (c < 90 && cell.Row != 0) {
            EXPECT_EQ(LossCode(cell.Row, cell.Column), s.UnitClassTable[c].Code.str()) << c;
        }
    }
}

TEST_F(Forces, DumpWithoutGroupsEndsTheScalarsWithThreeBlankLines) {
    s.GVREME = 4;
    s.PlayerMoney = 321;
    const StateDumpLines d = BuildStateDump(s);
    ASSERT_GE(d.Game.size(), 3u);
    // The fourth line from the end is included to show that the blank lines follow the last scalar
    // directly. A blank line in the dump is one space, not an empty string.
    const std::vector<std::string> tail(d.Game.end() - 4, d.Game.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"BR SCEN 0", " ", " ", " "}));
    EXPECT_NE(std::find(d.Game.begin(), d.Game.end(), "GVREME 4"), d.Game.end());
    EXPECT_NE(std::find(d.Game.begin(), d.Game.end(), "PARE JA 321"), d.Game.end());
}

TEST_F(Forces, DumpListsAThreeSectorZoneWithThreeRailsEach) {
    // The count is 1 although the zone sits at index 5, so the number in its heading line is the
    // index and not a running number.
    s.ZoneCount = 1;
    ZoneRecord& z = s.Zones[5];
    z.ZonePort = 2;
    z.SectorCount = 3;
    z.Sectors[1].SectorType = 'H';
    z.Sectors[2].SectorType = 'V';
    z.Sectors[3].SectorType = 'K';
    z.Sectors[1].Rails[2] = RailRecord{7, 3, 7, 9, 7, 1};
    z.Sectors[2].Rails[1] = RailRecord{4, 4, 2, 4, 6, 2};
    // Binding the reference directly to a member of the returned dump keeps the whole dump alive
    // until the end of the test, so no copy is needed.
    const std::vector<std::string>& lines = BuildStateDump(s).Zones;
    EXPECT_EQ(lines[0], "ZONA BR:5");
    EXPECT_EQ(lines[1], "LUKA ZONE :2");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), " "), 3);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.rfind("    SINA ", 0) == 0; }),
              9);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "SEKTOR/TIP 2V"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "     L RASPONA 7"), lines.end());  // H: 9 - 3 + 1
    EXPECT_NE(std::find(lines.begin(), lines.end(), "     L RASPONA 5"), lines.end());  // V: 6 - 2 + 1
}

TEST_F(Forces, DumpOfThePlayerRunsOverShipsAndPlanes) {
    Live(1, 40);
    // The list covers BrBROD + BrAVION = 3 slots whether or not a unit there is alive: slots 2 and
    // 3 were never made live, yet 60003 must be listed and 60004 must not.
    s.BrBROD = 2;
    s.BrAVION = 1;
    s.Units[PlayerUnitId(3)].IME = "A VERY LONG NAME";
    const std::vector<std::string>& lines = BuildStateDump(s).Lists;
    EXPECT_NE(std::find(lines.begin(), lines.end(), "       OBJ 60003"), lines.end());
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "       OBJ 60004"), lines.end());
    // The name has 16 characters and comes out with 15, so the final E is lost.
    EXPECT_NE(std::find(lines.begin(), lines.end(), " IME A VERY LONG NAM"), lines.end());
}

}  // namespace
}  // namespace kestrane
