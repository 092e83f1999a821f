// Map files: placements, port kinds, border lines, textures, zones, and bad files.
#include "state/map_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/errors.h"
#include "state/resets.h"
#include "support/test_game.h"

namespace kestrane {
namespace {

namespace fs = std::filesystem;

// A data root of its own with map files written by the test.
class MapDir {
  public:
    MapDir() {
        // The process id keeps parallel test runs apart, and the serial number keeps several
        // objects within one process apart.
        static int serial = 0;
        root_ = fs::temp_directory_path() /
                ("kestrane_maps_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
        fs::create_directories(root_ / "BAZE" / "ZEM");
    }
    ~MapDir() {
        // With an error code, remove_all reports a failure without throwing, which matters because
        // an exception leaving a destructor would end the program.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    void Write(int map, const std::string& text) const {
        // Binary mode keeps the line breaks exactly as the test wrote them. The temporary stream
        // closes at the end of the statement, so the text is on disk before a load opens the file.
        std::ofstream(root_ / "BAZE" / "ZEM" / ("F" + std::to_string(map) + "_OST.TXT"), std::ios::binary)
            << text;
    }
    const fs::path& root() const { return root_; }

  private:
    fs::path root_;
};

// Three numbers come before the zone lines, and a zone line of eleven zeros ends the table without
// storing a zone.
constexpr const char* kEmptyZones = "1\n2\n3\n0 0 0 0 0 0 0 0 0 0 0\n";

// The line starting with four zeros ends the placements; the word after them is ignored like the
// rest of a placement line.
std::string Map(const std::string& placements, const std::string& zones = kEmptyZones) {
    return "20 20\n" + placements + "0 0 0 0 end\n" + zones;
}

struct LoadedFixture : ::testing::Test {
    TestGame t;
    // The order matters: the objective is set after the reset and before the load, because the
    // load consults it to decide whether major ports stay major. InitMapGrid runs before the load
    // so that placements are written over the sector marks and not the other way round.
    void Load(std::uint8_t playerObjective) {
        ResetGameState(t.state());
        t.state().MissionObjectives[1].Kind = playerObjective;
        t.game.data = DataRoot(fs::path(KESTRANE_FIXTURES) / "maps");
        InitMapGrid(t.state());
        LoadMapFile(t.game, 1);
        ASSERT_TRUE(t.screen.messageBoxes.empty()) << t.screen.messageBoxes.front();
    }
};

TEST_F(LoadedFixture, PlacementValuesWriteTheirCodes) {
    Load(ConquerMajorPorts);
    const GameState& s = t.state();
    EXPECT_EQ(s.MapWidth, 20);
    EXPECT_EQ(s.MapHeight, 15);
    struct Cell {
        int x, y;
        std::uint16_t code;
    };
    const Cell cells[] = {
        {2, 2, 3700},  {18, 2, 3800}, {2, 13, 3900},  {18, 13, 4000}, {3, 3, 4100},
        {3, 4, 4200},  {3, 5, 4300},  {4, 4, 37000},  {4, 5, 51800},  {5, 5, 55500},
        {6, 5, 59900}, {15, 10, 100}, {16, 10, 2000}, {4, 10, 3900},  // port after texture: the port wins
        {6, 10, 500},                                                 // texture after port: the texture wins
        {7, 5, 0},     {8, 5, 4100},  // land 58 and 59 refused: (8, 5) keeps its grid mark
        {1, 1, 0},                    // other kind and unknown value: nothing
    };
    // The 4100 expected at (8, 5) is the mark InitMapGrid puts on column 8. It survives only
    // because the refused placement writes nothing to the cell.
    for (const Cell& c : cells) EXPECT_EQ(s.MapGrid(c.x, c.y), c.code) << c.x << "," << c.y;
    EXPECT_EQ(s.MapFeatures(7, 7), 901);
    EXPECT_EQ(s.MapFeatures(8, 7), 999);
    // A feature is kept in MapFeatures alone and leaves the terrain code of its cell as it was.
    EXPECT_EQ(s.MapGrid(7, 7), 0);
    EXPECT_EQ(s.TextureCellCount, 4);
}

TEST_F(LoadedFixture, BorderPairsFillColumnsAndRows) {
    Load(ConquerMajorPorts);
    const GameState& s = t.state();
    for (int y = 3; y <= 9; ++y) EXPECT_EQ(s.MapGrid(10, y), 37000) << y;
    for (int x = 3; x <= 9; ++x) EXPECT_EQ(s.MapGrid(x, 12), 37000) << x;
    for (int y = 3; y <= 9; ++y) EXPECT_NE(s.MapGrid(11, y), 37000) << y;   // second end above the first
    for (int x = 14; x <= 19; ++x) EXPECT_EQ(s.MapGrid(x, 5), 37000) << x;  // along the first row
    EXPECT_NE(s.MapGrid(19, 8), 37000);
}

TEST_F(LoadedFixture, PortsWithAPortObjective) {
    Load(ConquerMajorPorts);
    const GameState& s = t.state();
    ASSERT_EQ(s.PortCount(), 6);
    // The values are x, y, two owner values, the zone, then 1 for a major or 2 for an ordinary
    // port, and a last value that is 1 just for port 1. Ports 3 and 4 carry zones 7 and 8, which
    // matches the ZonePort of 3 checked for zone 7 further down.
    const PortRecord want[] = {
        {2, 2, 1, 1, 0, 1, 1},   {18, 2, 2, 2, 0, 1, 0}, {2, 13, 1, 1, 7, 2, 0},
        {18, 13, 2, 2, 8, 2, 0}, {4, 10, 1, 1, 0, 2, 0}, {6, 10, 2, 2, 0, 2, 0},
    };
    for (int p = 1; p <= 6; ++p) EXPECT_EQ(s.Ports[p], want[p - 1]) << "port " << p;
    // Entry 0 is no port: its x holds the number of ports, which is why real ports are numbered
    // from 1.
    EXPECT_EQ(s.Ports[0], (PortRecord{6, 0, 0, 0, 0, 0, 0}));
}

TEST_F(LoadedFixture, MajorPortsBecomeOrdinaryWithoutAPortObjective) {
    Load(DestroyAll);
    const GameState& s = t.state();
    // Without a port objective the major codes 3700 and 3800 turn into the ordinary codes 3900 and
    // 4000 of the same owners, and the sixth value of the record goes from 1 to 2.
    EXPECT_EQ(s.MapGrid(2, 2), 3900);
    EXPECT_EQ(s.MapGrid(18, 2), 4000);
    EXPECT_EQ(s.Ports[1], (PortRecord{2, 2, 1, 1, 0, 2, 0}));
    EXPECT_EQ(s.Ports[2], (PortRecord{18, 2, 2, 2, 0, 2, 0}));
}

TEST_F(LoadedFixture, ComputerDefenceObjectiveKeepsMajorPorts) {
    ResetGameState(t.state());
    // Entry 2 is used here while Load sets entry 1, so this test does its own loading. A defence
    // objective on the computer's side is enough to keep the major ports.
    t.state().MissionObjectives[2].Kind = DefendMajorPorts;
    t.game.data = DataRoot(fs::path(KESTRANE_FIXTURES) / "maps");
    LoadMapFile(t.game, 1);
    EXPECT_EQ(t.state().MapGrid(2, 2), 3700);
    EXPECT_EQ(t.state().Ports[1].PlayerHeld, 1);
}

TEST_F(LoadedFixture, ZoneHeadersAndCount) {
    Load(ConquerMajorPorts);
    const GameState& s = t.state();
    EXPECT_EQ(s.ZoneCount, 8);
    const ZoneRecord& z7 = s.Zones[7];
    EXPECT_EQ(z7.Size, 6);
    EXPECT_EQ(z7.OriginX, 1);
    EXPECT_EQ(z7.OriginY, 10);
    EXPECT_EQ(z7.Links[1], 5);
    EXPECT_EQ(z7.Links[2], 6);
    EXPECT_EQ(z7.ZonePort, 3);
    EXPECT_EQ(s.Zones[3].StartAlliance, 3);
    EXPECT_EQ(s.Zones[13].StartAlliance, 1);  // reset, not in the file
    EXPECT_EQ(s.Zones[13].Size, 0);
}

TEST(MapFile, SecondLoadStartsWithEmptyPortsAndTextures) {
    MapDir dir;
    // The first file fills three ports, two textures and zone 9, while the second has one port and
    // nothing else. Whatever the second load fails to clear shows up in the checks below.
    dir.Write(2, Map("1 3 2 2 a\n1 4 3 3 b\n1 4 4 4 c\n1 101 5 5 t\n1 102 6 6 t\n",
                     "1\n2\n3\n9 6 1 1 0 0 0 0 0 1 3\n0 0 0 0 0 0 0 0 0 0 0\n"));
    dir.Write(3, Map("1 3 9 9 only\n"));
    TestGame t;
    t.game.data = DataRoot(dir.root());
    LoadMapFile(t.game, 2);
    ASSERT_EQ(t.state().PortCount(), 3);
    EXPECT_EQ(t.state().Ports[3].Zone, 9);
    EXPECT_EQ(t.state().TextureCellCount, 2);
    // Clears the first map's codes from the grid, so the second file's placements do not mix with
    // them.
    InitMapGrid(t.state());
    LoadMapFile(t.game, 3);
    const GameState& s = t.state();
    EXPECT_EQ(s.PortCount(), 1);
    EXPECT_EQ(s.Ports[1], (PortRecord{9, 9, 1, 1, 0, 2, 0}));
    // Lowering the count in entry 0 is not enough: the records behind it must be blank too, or
    // port 2 and 3 of the first map would linger.
    for (int p = 2; p <= MaxPorts; ++p) EXPECT_EQ(s.Ports[p], PortRecord{}) << p;
    EXPECT_EQ(s.TextureCellCount, 0);
    EXPECT_EQ(s.Zones[9].Size, 0);
    // The 5 fits the last zone number less 4, as 9 - 4 = 5. The truncated table further down
    // agrees, where zone 5 gives a count of 1.
    EXPECT_EQ(s.ZoneCount, 5);  // kept: no zone line in the second file
    EXPECT_TRUE(t.screen.messageBoxes.empty());
}

TEST(MapFile, ThirtyTextureLinesCountThirty) {
    std::ostringstream lines;
    // Values run from 101 to 120 and the first ten come twice, while the cells fill rows 1 to 3
    // with ten each and never repeat. A count of 30 therefore shows that texture lines are
    // counted, not distinct texture values.
    for (int i = 0; i < 30; ++i)
        lines << "1 " << 101 + i % 20 << " " << 1 + i % 10 << " " << 1 + i / 10 << " tex\n";
    MapDir dir;
    dir.Write(4, Map(lines.str()));
    TestGame t;
    t.game.data = DataRoot(dir.root());
    LoadMapFile(t.game, 4);
    EXPECT_EQ(t.state().TextureCellCount, 30);
}

TEST(MapFile, MapNumberZeroDoesNothing) {
    TestGame t;
    // These marks would be wiped by a real load, which empties the ports and textures first, so
    // their survival shows that map 0 returns before that step.
    t.state().Ports[0].x = 3;
    t.state().TextureCellCount = 9;
    LoadMapFile(t.game, 0);
    EXPECT_EQ(t.state().PortCount(), 3);
    EXPECT_EQ(t.state().TextureCellCount, 9);
    EXPECT_TRUE(t.screen.messageBoxes.empty());
}

TEST(MapFile, NumbersMayBePrecededByBlankLinesAndSigns) {
    MapDir dir;
    // The two sizes stand on separate lines, and the 7 after "rest ignored" must be dropped with
    // its line, or it would be taken for the next placement number. Plus signs are part of a
    // number, blank lines count as space, and the last zone line needs no line break.
    dir.Write(5,
              "\n  20\t\n\n 12 rest ignored 7\n1 +3 2 2\n\n1 13 3 3 x y z 99\n0 0 0 0\n1\n\n2\n3\n"
              "\n5 10 1 1 0 0 0 0 0 +2 0\n0 0 0 0 0 0 0 0 0 0 0");
    TestGame t;
    t.game.data = DataRoot(dir.root());
    LoadMapFile(t.game, 5);
    EXPECT_TRUE(t.screen.messageBoxes.empty());
    EXPECT_EQ(t.state().MapWidth, 20);
    EXPECT_EQ(t.state().MapHeight, 12);
    EXPECT_EQ(t.state().MapGrid(2, 2), 3900);
    EXPECT_EQ(t.state().MapGrid(3, 3), 55500);
    EXPECT_EQ(t.state().Zones[5].Size, 10);
    EXPECT_EQ(t.state().Zones[5].StartAlliance, 2);
}

// Files that cannot be read: the message names the file, loading keeps what it had got.
struct BadFileCase {
    const char* name;
    const char* text;  // nullptr: no file at all
    // Compared as a part of the message, so it can hold the line number without the full path.
    const char* reason;
    // Ports stored from the lines before the bad one, which the failed load leaves in place.
    int portsKept;
};

TEST(MapFile, UnreadableFilesAreReportedWithTheirName) {
    const BadFileCase cases[] = {
        {"missing file", nullptr, "cannot be opened", 0},
        {"letter in a number", "20 20\n1 3 2 2 a\n1 4 3x 3 b\n0 0 0 0\n", "\"3x\" is not a number at line 3",
         1},
        {"word for a number", "20 20\n1 3 2 2 a\n1 four 3 3\n", "\"four\" is not a number at line 3", 1},
        {"end inside the placements", "20 20\n1 3 2 2 a\n1 4 3", "unexpected end of file at line 3", 1},
        {"truncated zone table", "20 20\n1 3 2 2 a\n0 0 0 0\n1\n2\n3\n5 6 1 1 0 0 0 0 0 1 1\n6 10 1",
         "unexpected end of file at line 8", 1},
        {"zone table without end line", "20 20\n1 3 2 2 a\n0 0 0 0\n1\n2\n3\n5 6 1 1 0 0 0 0 0 1 1\n",
         "unexpected end of file at line 8", 1},
        {"number beyond 32 bits", "20 20\n1 3 99999999999 2\n", "number too large at line 2", 0},
    };
    for (const BadFileCase& c : cases) {
        SCOPED_TRACE(c.name);
        MapDir dir;
        // Without text the directory still exists but has no F7_OST.TXT, so opening the file is
        // what fails.
        if (c.text) dir.Write(7, c.text);
        TestGame t;
        t.game.data = DataRoot(dir.root());
        t.state().Ports[5].x = 44;  // emptied by the load before anything is read
        // Reading errors end in a message box and stay inside LoadMapFile, unlike the range errors
        // tested below, which reach the caller.
        EXPECT_NO_THROW(LoadMapFile(t.game, 7));
        ASSERT_EQ(t.screen.messageBoxes.size(), 1u);
        const std::string& box = t.screen.messageBoxes[0];
        // Searching backwards from position 0 can match only at the very start, so this checks
        // that the box begins with the general message and a line break.
        EXPECT_EQ(box.rfind(std::string(kMapLoadFailedMessage) + "\n", 0), 0u) << box;
        EXPECT_NE(box.find("F7_OST.TXT"), std::string::npos) << box;
        EXPECT_NE(box.find(c.reason), std::string::npos) << box;
        EXPECT_EQ(t.state().PortCount(), c.portsKept);
        EXPECT_EQ(t.state().Ports[5], PortRecord{});
        EXPECT_EQ(t.state().Ports[1].Zone, 0);  // port zones are given only after a whole table
    }
}

TEST(MapFile, TruncatedZoneTableKeepsTheZonesRead) {
    MapDir dir;
    dir.Write(8, "20 20\n0 0 0 0\n1\n2\n3\n5 6 4 5 0 0 0 0 0 2 1\n6 10 1");
    TestGame t;
    t.game.data = DataRoot(dir.root());
    LoadMapFile(t.game, 8);
    EXPECT_EQ(t.screen.messageBoxes.size(), 1u);
    EXPECT_EQ(t.state().Zones[5].OriginX, 4);
    EXPECT_EQ(t.state().Zones[5].StartAlliance, 2);
    EXPECT_EQ(t.state().ZoneCount, 1);
    // The size 10 of zone 6 had been read, but its line stops after three of eleven numbers. A
    // zone is stored only once its line is complete, so nothing of it appears.
    EXPECT_EQ(t.state().Zones[6].Size, 0);
}

// Values that would index outside a table: a range-check failure before anything is written.
struct RangeCase {
    const char* name;
    std::string text;
    // Set where the size line itself is refused, in which case the map keeps its earlier size.
    bool sizeRefused = false;
};

TEST(MapFile, OutOfRangeValuesAbandonTheLoadWithoutWriting) {
    std::ostringstream ports;
    for (int i = 1; i <= 26; ++i) ports << "1 3 " << i << " 1 p\n";
    // The texts are well formed, with numbers that can all be read, so only the range checks can
    // stop these loads.
    const RangeCase cases[] = {
        {"port column 101", Map("1 3 101 5 p\n")},
        {"land row 0", Map("1 13 5 0 l\n")},
        {"feature row 101", Map("1 901 5 101 f\n")},
        {"texture column -1", Map("1 101 -1 5 t\n")},
        {"border end off the map", Map("1 60 5 90 b\n1 60 5 120 b\n")},
        {"border start off the map", Map("1 60 0 5 b\n1 60 9 5 b\n")},
        {"26th port", Map(ports.str())},
        {"zone number 27", Map("", "1\n2\n3\n27 6 1 1 0 0 0 0 0 1 0\n0 0 0 0 0 0 0 0 0 0 0\n")},
        {"zone number -1", Map("", "1\n2\n3\n-1 6 1 1 0 0 0 0 0 1 0\n0 0 0 0 0 0 0 0 0 0 0\n")},
        {"zone port 26", Map("", "1\n2\n3\n5 6 1 1 0 0 0 0 0 1 26\n0 0 0 0 0 0 0 0 0 0 0\n")},
        {"zone size 256", Map("", "1\n2\n3\n5 256 1 1 0 0 0 0 0 1 0\n0 0 0 0 0 0 0 0 0 0 0\n")},
        {"zone alliance -1", Map("", "1\n2\n3\n5 6 1 1 0 0 0 0 0 -1 0\n0 0 0 0 0 0 0 0 0 0 0\n")},
        {"width 101", "101 20\n0 0 0 0\n1\n2\n3\n0 0 0 0 0 0 0 0 0 0 0\n", true},
        {"height 0", "20 0\n0 0 0 0\n1\n2\n3\n0 0 0 0 0 0 0 0 0 0 0\n", true},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        MapDir dir;
        dir.Write(9, c.text);
        TestGame t;
        t.game.data = DataRoot(dir.root());
        ResetGameState(t.state());
        // Taken after the reset, so the cells compared below are measured against the state the
        // load started from.
        const auto before = std::make_unique<GameState>(t.state());
        // A range error goes through to the caller and shows no message box, which the check after
        // it confirms.
        EXPECT_THROW(LoadMapFile(t.game, 9), RangeCheckError);
        const GameState& s = t.state();
        EXPECT_TRUE(t.screen.messageBoxes.empty());
        EXPECT_LE(s.PortCount(), MaxPorts);
        // Border lines are written whole or not at all.
        EXPECT_EQ(s.MapGrid(5, 90), before->MapGrid(5, 90));
        EXPECT_EQ(s.MapGrid(1, 5), before->MapGrid(1, 5));
        EXPECT_EQ(s.Zones[5].Size, 0);
        // The reset leaves a width of 96. A good size line is stored before later values fail,
        // giving 20, while "20 0" keeps 96 although its width is fine, so both sizes are checked
        // before either is stored.
        EXPECT_EQ(s.MapWidth, c.sizeRefused ? 96 : 20);
    }
}

TEST(InitMapGrid, ClearsTheMapSizeAndLaysTheSectorGrid) {
    TestGame t;
    GameState& s = t.state();
    ResetGameState(s);
    // Set after the reset, which would put its own width back, so that the grid is laid for 20 by
    // 12 cells.
    s.MapWidth = 20;
    s.MapHeight = 12;
    s.ViewOriginX = 5;
    s.ViewOriginY = 7;
    // The tables are filled with values that are not zero, so both cleared cells and untouched
    // cells can be told from their state before the call.
    s.MapGrid.Fill(55500);
    s.MapFeatures.Fill(905);
    s.GpM.Fill(12);
    InitMapGrid(s);
    EXPECT_EQ(s.ViewOriginX, 0);
    EXPECT_EQ(s.ViewOriginY, 0);
    EXPECT_EQ(s.MapGrid(1, 1), 0);
    // Columns at multiples of 8 get 4100, rows at multiples of 8 get 4200, and a cell on both gets
    // 4300, as at (8, 8) and (16, 8).
    EXPECT_EQ(s.MapGrid(8, 1), 4100);
    EXPECT_EQ(s.MapGrid(16, 11), 4100);
    EXPECT_EQ(s.MapGrid(1, 8), 4200);
    EXPECT_EQ(s.MapGrid(8, 8), 4300);
    EXPECT_EQ(s.MapGrid(16, 8), 4300);
    EXPECT_EQ(s.MapFeatures(20, 12), 0);
    EXPECT_EQ(s.GpM(20, 12), 0);
    // Outside the map size nothing changes.
    EXPECT_EQ(s.MapGrid(21, 1), 55500);
    EXPECT_EQ(s.MapGrid(24, 8), 55500);
    EXPECT_EQ(s.MapFeatures(1, 13), 905);
    EXPECT_EQ(s.GpM(21, 12), 12);
}

TEST(AddBorderPoint, PairsFillTheirLineAndAFirstPointWaits) {
    struct Case {
        int x1, y1, x2, y2;
        // The cells that must hold the border code after the second point; empty where the second
        // end lies above or left of the first.
        std::vector<std::pair<int, int>> filled;
    };
    // When the ends differ in both directions the line follows the row of the first point: (3, 5)
    // to (9, 8) fills columns 3 to 9 of row 5. Equal points fill their one cell.
    const Case cases[] = {
        {5, 3, 5, 9, {{5, 3}, {5, 4}, {5, 5}, {5, 6}, {5, 7}, {5, 8}, {5, 9}}},
        {3, 5, 9, 5, {{3, 5}, {4, 5}, {5, 5}, {6, 5}, {7, 5}, {8, 5}, {9, 5}}},
        {5, 9, 5, 3, {}},
        {9, 5, 3, 5, {}},
        {3, 5, 9, 8, {{3, 5}, {4, 5}, {5, 5}, {6, 5}, {7, 5}, {8, 5}, {9, 5}}},
        {6, 6, 6, 6, {{6, 6}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2);
        TestGame t;
        BorderPoints points;
        AddBorderPoint(t.state(), points, c.x1, c.y1);
        // The first point is only remembered in the BorderPoints object. The second one draws the
        // line and clears the pending flag, so a third point would start a new pair.
        EXPECT_TRUE(points.pending);
        int count = 0;
        for (int x = 1; x <= 100; ++x)
            for (int y = 1; y <= 100; ++y) count += t.state().MapGrid(x, y) == 37000;
        EXPECT_EQ(count, 0);
        // The count is still 0 here, so the second scan can add to it directly.
        AddBorderPoint(t.state(), points, c.x2, c.y2);
        EXPECT_FALSE(points.pending);
        for (int x = 1; x <= 100; ++x)
            for (int y = 1; y <= 100; ++y) count += t.state().MapGrid(x, y) == 37000;
        EXPECT_EQ(count, static_cast<int>(c.filled.size()));
        // With the total already equal to the size of the list, finding each listed cell proves
        // that no other cell was written.
        for (auto [x, y] : c.filled) EXPECT_EQ(t.state().MapGrid(x, y), 37000) << x << "," << y;
    }
}

TEST(MapFile, UnpairedLastBorderPointIsDropped) {
    MapDir dir;
    // The first two points fill (2, 2) to (2, 4), while the third is still waiting when the
    // placements end, so its cell stays empty and no error is raised.
    dir.Write(10, Map("1 60 2 2 a\n1 60 2 4 b\n1 60 7 7 lonely\n"));
    TestGame t;
    t.game.data = DataRoot(dir.root());
    LoadMapFile(t.game, 10);
    EXPECT_EQ(t.state().MapGrid(2, 3), 37000);
    EXPECT_EQ(t.state().MapGrid(7, 7), 0);
    EXPECT_TRUE(t.screen.messageBoxes.empty());
}

}  // namespace
}  // namespace kestrane
