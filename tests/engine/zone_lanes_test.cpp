// Zones, sectors and rails: the bands of a zone, rail ends and grades over land, and the
// diagonals pulled off land.
#include "engine/zone_lanes.h"

#include <gtest/gtest.h>

#include "state/game_state.h"

namespace kestrane {
namespace {

// Checks how zones are divided into sectors of three rails and how those rails are measured
// against land, on a bare GameState with no game around it. A test describes zones with Zone,
// draws land with Land, and then runs either InitZoneLanes for the zones it has set up or
// BuildSectors followed by MeasureRails for one zone. That order matters, because measuring works
// on rails already laid out and on the land present at that moment. Zones start at 5 here, while
// sectors and rails count from 1.
constexpr std::uint16_t kLand = 55500;

class ZoneLanesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        s.MapWidth = 80;
        s.MapHeight = 80;
    }
    ZoneRecord& Zone(int z, int size, int ox, int oy, int port = 0) {
        ZoneRecord& zone = s.Zones[z];
        zone.Size = static_cast<std::uint8_t>(size);
        zone.OriginX = static_cast<std::uint8_t>(ox);
        zone.OriginY = static_cast<std::uint8_t>(oy);
        zone.ZonePort = static_cast<std::uint8_t>(port);
        // Zone 5 is the first, so zone 7 makes the count 3. Taking the maximum keeps the count
        // from shrinking when a lower zone is described later.
        s.ZoneCount = static_cast<std::uint8_t>(std::max(int(s.ZoneCount), z - 4));
        return zone;
    }
    // Both corners are included. Land has to be drawn before the rails are measured, since their
    // ends are computed once from the map.
    void Land(int x0, int y0, int x1, int y1) {
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y) s.MapGrid(x, y) = kLand;
    }
    std::unique_ptr<GameState> state = std::make_unique<GameState>();
    // Refers to the object owned by state, which therefore has to be declared first.
    GameState& s = *state;
};

TEST_F(ZoneLanesTest, SectorCountsAndRailPlacesBySize) {
    Zone(5, 6, 10, 20, 3);  // port zone
    Zone(6, 24, 30, 5);
    Zone(7, 13, 2, 40);
    InitZoneLanes(s);

    const ZoneRecord& port = s.Zones[5];
    ASSERT_EQ(port.SectorCount, 2);
    EXPECT_EQ(port.Sectors[1].SectorType, 'H');
    EXPECT_EQ(port.Sectors[2].SectorType, 'V');
    // Distances of the three rails from the start of a six-cell band. For 'H' sectors FU is a row,
    // here 20, 23 and 25; for 'V' sectors it is a column, here 10, 13 and 15.
    constexpr int kOffsets[] = {0, 3, 5};
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(port.Sectors[1].Rails[r].FU, 20 + kOffsets[r - 1]);
        EXPECT_EQ(port.Sectors[2].Rails[r].FU, 10 + kOffsets[r - 1]);
    }
    EXPECT_EQ(port.Sectors[1].Rails[2].EKS0Y, 23);

    const ZoneRecord& open = s.Zones[6];
    ASSERT_EQ(open.SectorCount, 14);
    std::string types;
    for (int i = 1; i <= 14; ++i) types += open.Sectors[i].SectorType;
    // Size 24 holds four bands of six in each direction, followed by six diagonal sectors.
    EXPECT_EQ(types, "HHHHVVVVKKKKKK");

    // Size 13 holds two whole bands of six, which gives 2 + 2 + 6 sectors. The second 'H' band
    // starts at row 40 + 6 = 46 and its last rail is at 46 + 5 = 51; the second 'V' band ends at
    // column 2 + 6 + 5 = 13.
    const ZoneRecord& odd = s.Zones[7];
    ASSERT_EQ(odd.SectorCount, 10);
    EXPECT_EQ(odd.Sectors[2].Rails[1].FU, 46);
    EXPECT_EQ(odd.Sectors[2].Rails[3].FU, 51) << "row 52, the zone's last, carries no rail";
    EXPECT_EQ(odd.Sectors[4].Rails[3].FU, 13);
}

TEST_F(ZoneLanesTest, OpenSeaRailsAreLongAndSpanTheZone) {
    Zone(5, 6, 10, 20, 1);
    InitZoneLanes(s);
    const RailRecord& h = s.Zones[5].Sectors[1].Rails[2];
    EXPECT_EQ(h.EKS0X, 10);
    EXPECT_EQ(h.EKS0Y, 23);
    EXPECT_EQ(h.EKS1X, 15);
    EXPECT_EQ(h.EKS1Y, 23);
    EXPECT_EQ(h.RailGrade, 3);
    const RailRecord& v = s.Zones[5].Sectors[2].Rails[3];
    EXPECT_EQ(v.EKS0X, 15);
    EXPECT_EQ(v.EKS0Y, 20);
    EXPECT_EQ(v.EKS1Y, 25);
    EXPECT_EQ(s.Zones[5].Sectors[1].VELICINA, 3);
}

TEST_F(ZoneLanesTest, GradesOfASize24RowBySeaLength) {
    // Row 5 is the first rail of the first 'H' sector of a zone at (30, 5).
    struct Case {
        int seaCells, grade;
    };
    for (Case c : {Case{9, 1}, Case{10, 2}, Case{17, 2}, Case{18, 3}}) {
        // The whole row is rewritten on each pass, so no land from the previous case remains. With
        // 9 sea cells the rail ends at column 38.
        for (int x = 30; x <= 53; ++x) s.MapGrid(x, 5) = x < 30 + c.seaCells ? 0 : kLand;
        Zone(5, 24, 30, 5);
        BuildSectors(s, 5);
        MeasureRails(s, 5);
        const RailRecord& rail = s.Zones[5].Sectors[1].Rails[1];
        EXPECT_EQ(rail.RailGrade, c.grade) << c.seaCells;
        EXPECT_EQ(rail.EKS1X, 30 + c.seaCells - 1);
        // The other two rails of the band lie on open sea with grade 3. A first rail of grade 1
        // pulls the sector down to 2, while one of grade 2 leaves it at 3.
        EXPECT_EQ(s.Zones[5].Sectors[1].VELICINA, c.grade == 1 ? 2 : 3);
    }
}

TEST_F(ZoneLanesTest, IslandBetweenSeaEndsBelongsToTheRailAndAllLandRailIsShort) {
    Zone(5, 24, 30, 5);
    Land(35, 5, 48, 5);  // island across row 5 only
    Land(30, 8, 53, 8);  // row 8 wholly land
    BuildSectors(s, 5);
    MeasureRails(s, 5);
    const SectorRecord& band = s.Zones[5].Sectors[1];
    EXPECT_EQ(band.Rails[1].EKS0X, 30);
    EXPECT_EQ(band.Rails[1].EKS1X, 53);
    // The rail is measured from its first to its last sea cell. Counting sea alone would give 5 +
    // 5 = 10 cells and only grade 2.
    EXPECT_EQ(band.Rails[1].RailGrade, 3);
    // A rail without any sea has no ends, which is stored as zeros, and it gets the lowest grade.
    EXPECT_EQ(band.Rails[2].EKS0X, 0);
    EXPECT_EQ(band.Rails[2].EKS1Y, 0);
    EXPECT_EQ(band.Rails[2].RailGrade, 1);
    EXPECT_EQ(band.VELICINA, 2);
}

TEST_F(ZoneLanesTest, RailsStopAtTheMapEdge) {
    s.MapWidth = 40;
    Zone(5, 12, 35, 10);  // columns 35..46, the map ends at 40
    BuildSectors(s, 5);
    MeasureRails(s, 5);
    // The column equal to MapWidth still belongs to the map.
    EXPECT_EQ(s.Zones[5].Sectors[1].Rails[1].EKS1X, 40);
}

TEST_F(ZoneLanesTest, DiagonalsArePulledOffLandAtMostFiveSteps) {
    Zone(5, 24, 30, 5);
    Land(30, 5, 32, 7);    // a coast at the first corner: (33, 8) is the first sea cell
    Land(47, 22, 53, 28);  // a large island at the far corner: 5 steps leave it on land
    InitZoneLanes(s);
    const ZoneRecord& z = s.Zones[5];
    const SectorRecord& d1 = z.Sectors[9];
    ASSERT_EQ(d1.SectorType, 'K');
    EXPECT_EQ(d1.VELICINA, 3);
    // All three rails of a diagonal sector share the same ends. The near end moves from (30,5) to
    // (33,8) in three steps; the far end moves from (53,28) to (48,23) in five and stops there
    // although it is still on land.
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(d1.Rails[r].EKS0X, 33);
        EXPECT_EQ(d1.Rails[r].EKS0Y, 8);
        EXPECT_EQ(d1.Rails[r].EKS1X, 48) << "stays on land after five steps";
        EXPECT_EQ(d1.Rails[r].EKS1Y, 23);
        EXPECT_EQ(d1.Rails[r].RailGrade, 3);
    }
    const SectorRecord& d2 = z.Sectors[10];
    EXPECT_EQ(d2.VELICINA, 1);
    EXPECT_EQ(d2.Rails[1].EKS0X, 30);
    EXPECT_EQ(d2.Rails[1].EKS0Y, 9);
    EXPECT_EQ(d2.Rails[1].EKS1X, 46) << "(49, 28) is land; three steps toward (30, 9) reach the sea";
    EXPECT_EQ(d2.Rails[1].EKS1Y, 25);
    // Both corners of this diagonal are sea, so neither end is moved.
    const SectorRecord& d4 = z.Sectors[12];
    EXPECT_EQ(d4.Rails[1].EKS0X, 30);
    EXPECT_EQ(d4.Rails[1].EKS0Y, 28);
    EXPECT_EQ(d4.Rails[1].EKS1X, 53);
    EXPECT_EQ(d4.Rails[1].EKS1Y, 5);
}

// The arguments are the starting cell and then the target. Equal coordinates give +1 and not 0, so
// a step is diagonal even when the target lies in the same row or column.
TEST(StepSign, StepsTowardTheTargetAndTiesGoPositive) {
    EXPECT_EQ(StepSign(5, 5, 1, 9), (Step{-1, 1}));
    EXPECT_EQ(StepSign(1, 9, 5, 5), (Step{1, -1}));
    EXPECT_EQ(StepSign(3, 3, 3, 3), (Step{1, 1}));
}

}  // namespace
}  // namespace kestrane
