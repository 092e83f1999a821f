// Port names by region and the texts shown for ports.
#include "state/port_names.h"

#include <gtest/gtest.h>

#include "common/errors.h"
#include "support/test_game.h"

namespace kestrane {
namespace {

// Walks the edges of the name table. Regions 0, 19 and -1 and places 0 and 11 lie outside it, and
// they must give an empty name instead of a failure, so a caller can ask without checking the
// range first.
TEST(NamedPortName, RegionsPlacesAndBounds) {
    struct Case {
        int region, port;
        const char* name;
    };
    // An empty place does not end a region's list: region 8 has nothing at place 3 but a name
    // again at place 4. "San Francisc" is the stored text, cut at twelve characters, so it must
    // not be completed here.
    const Case cases[] = {
        {1, 1, "Alfa"},
        {1, 8, "Golf"},
        {1, 9, ""},
        {6, 10, "Anzio"},
        {8, 2, "Kuala Lumpur"},
        {8, 3, ""},
        {8, 4, "Baharu"},
        {9, 10, "Los Angeles"},
        {11, 1, "Pearl Harbor"},
        {15, 3, "San Francisc"},
        {18, 3, "Bergen"},
        {18, 4, ""},
        {0, 1, ""},
        {19, 1, ""},
        {-1, 1, ""},
        {6, 0, ""},
        {6, 11, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NamedPortName(c.region, c.port), c.name) << c.region << "/" << c.port;
}

TEST(NamedPortName, EveryNameFitsTwelveCharacters) {
    // The flag added below counts as 0 or 1, so this ends as the number of non-empty names.
    int named = 0;
    for (int region = 1; region <= kNamedRegionCount; ++region)
        for (int port = 1; port <= kNamedPortsPerRegion; ++port) {
            const std::string name = NamedPortName(region, port);
            EXPECT_LE(name.size(), 12u) << name;
            named += !name.empty();
        }
    // The terms add up to 124. Adding or dropping a name in any region has to be matched here,
    // which catches an entry lost by accident.
    EXPECT_EQ(named, 8 * 5 + 10 + 6 + 3 + 10 + 6 + 8 + 3 + 10 + 5 + 6 + 7 + 7 + 3);
}

struct PortsOnMap : ::testing::Test {
    TestGame t;
    // Puts port p at column p + 10, row 40, so a coordinate text gives the port number away: port
    // 3 shows as 13-40. Odd ports get class 1 and even ones class 2. Entry 0 of the table is no
    // port; its x holds the count. Entries above the count keep what an earlier call wrote.
    void MakePorts(int count, int textures) {
        GameState& s = t.state();
        for (int p = 1; p <= count; ++p)
            s.Ports[p] = {static_cast<std::uint8_t>(p + 10),
                          static_cast<std::uint8_t>(40),
                          1,
                          1,
                          0,
                          static_cast<std::uint8_t>(p % 2 ? 1 : 2),
                          0};
        s.Ports[0].x = static_cast<std::uint8_t>(count);
        s.TextureCellCount = static_cast<std::uint8_t>(textures);
    }
    // Must follow the class rule of MakePorts: odd ports are class 1, the major ones.
    static std::string Prefix(int p) { return p % 2 ? "Major Port " : "Port "; }
};

TEST_F(PortsOnMap, RegionSixNamesTheFirstTenPorts) {
    // Forty textures allow names up to port 20, so what stops ports 11 and 12 is the ten places of
    // a region.
    MakePorts(12, 40);
    const char* names[] = {"Livorno", "Venice",    "Vieste",  "Salerno", "Arbatax",
                           "Messina", "Catanzaro", "Tricase", "Ajaccio", "Anzio"};
    for (int p = 1; p <= 10; ++p) EXPECT_EQ(PortDisplayName(t.state(), 6, p), Prefix(p) + names[p - 1]);
    EXPECT_EQ(PortDisplayName(t.state(), 6, 11), "Major Port 21-40");
    EXPECT_EQ(PortDisplayName(t.state(), 6, 12), "Port 22-40");
}

TEST_F(PortsOnMap, EmptyPlacesFewTexturesAndRegionZeroShowCoordinates) {
    MakePorts(5, 40);
    EXPECT_EQ(PortDisplayName(t.state(), 8, 3), "Major Port 13-40");
    EXPECT_EQ(PortDisplayName(t.state(), 8, 4), "Port Baharu");
    for (int p = 1; p <= 5; ++p)
        EXPECT_EQ(PortDisplayName(t.state(), 0, p), Prefix(p) + std::to_string(p + 10) + "-40");

    MakePorts(5, 7);  // 7 div 2 = 3: only ports 1..3 may have names
    EXPECT_EQ(PortDisplayName(t.state(), 6, 3), "Major Port Vieste");
    EXPECT_EQ(PortDisplayName(t.state(), 6, 4), "Port 14-40");
    MakePorts(5, 0);
    // 0 div 2 = 0, so not even port 1 may have a name.
    EXPECT_EQ(PortDisplayName(t.state(), 6, 1), "Major Port 11-40");
}

// These overloads take no region and read it from the current scenario at each call, so changing
// MapRegion changes the texts at once.
TEST_F(PortsOnMap, CurrentScenarioGivesTheRegion) {
    MakePorts(4, 40);
    t.state().CurrentScenario.MapRegion = 18;
    EXPECT_EQ(NamedPortName(t.state(), 2), "Bones");
    EXPECT_EQ(PortDisplayName(t.state(), 3), "Major Port Bergen");
    // Region 18 has names at places 1 to 3 and none at 4.
    EXPECT_EQ(PortDisplayName(t.state(), 4), "Port 14-40");
    t.state().CurrentScenario.MapRegion = 0;
    EXPECT_EQ(NamedPortName(t.state(), 2), "");
    EXPECT_EQ(PortDisplayName(t.state(), 3), "Major Port 13-40");
}

// The limit is the table's 25 entries, not the two ports in use, and entry 0 is refused because it
// holds the count.
TEST_F(PortsOnMap, PortNumberOutsideTheTableIsARangeFailure) {
    MakePorts(2, 40);
    EXPECT_THROW(PortDisplayName(t.state(), 6, 0), RangeCheckError);
    EXPECT_THROW(PortDisplayName(t.state(), 6, 26), RangeCheckError);
}

}  // namespace
}  // namespace kestrane
