// Checks of the generated world data: the maps parse to their table's size and are playable (one
// sea, ports on the coast, free start blocks, coast pieces that match their neighbours, linked
// zones), the fleet list fits every scenario, and the other files keep their formats.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "land_pieces.h"
#include "name_lists.h"
#include "state/game_state.h"
#include "state/port_names.h"
#include "state/scenario_catalogue.h"
#include "state/scenario_maps.h"
#include "state/unit_classes.h"
#include "state/unit_families.h"

namespace kestrane {
namespace {

namespace fs = std::filesystem;
// Reads the generated data files under this root and holds them against the program's own tables
// of maps, scenarios and unit classes. ParseMap turns a map's text into a MapFile, which each map
// test parses afresh, and FindBlock does the like for the fleet list, so no test depends on
// another. Cells, zones, ports and tiles are numbered from 1 while the vectors holding them start
// at 0, hence the many "- 1" steps. The helpers mostly report format errors with EXPECT and go on,
// so tests assert sizes before they index.
const fs::path kRoot = KESTRANE_DATA_ROOT;

// A file that cannot be opened reads as an empty string, so a missing file shows up as a wrong
// size or line count. Binary mode keeps zero bytes and line ends as they are.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A final line end adds no empty line, so the size is the number of written lines, as the rank
// test needs.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

// Stops at the first thing that is not a number: "12 7 sea" with a count of 4 gives {12, 7}.
// Callers must check the size before they index; text after the wanted numbers is ignored.
std::vector<long> Ints(const std::string& line, std::size_t count) {
    std::istringstream in(line);
    std::vector<long> v;
    long x = 0;
    while (v.size() < count && in >> x) v.push_back(x);
    return v;
}

// ---- Map files, read by the format's own rules ----------------------------------------------

struct Zone {
    // ox and oy are the top left cell. A zone of size 6 at ox 10 covers columns 10 to 15.
    int number, size, ox, oy;
    // Numbers of other zones, 0 for an unused slot. Zone n is found at zones[n - 1].
    std::array<int, 5> links;
    // The port is a number into MapFile::ports counted from 1; 0 marks a zone without a port.
    int alliance, port;
};

struct MapFile {
    int w = 0, h = 0;
    std::vector<int> value;  // last placement value per cell, 0 none
    // Kept apart from value, so a border line across a cell does not wipe out what was placed
    // there.
    std::vector<std::uint8_t> border;
    // In file order, which is what numbers them: port p is ports[p - 1].
    std::vector<std::array<int, 3>> ports;  // value, x, y
    // Counts texture lines, not cells; a port's name takes two of them.
    int textures = 0;
    std::vector<Zone> zones;
    // Rows follow one another: with w = 40, cell (3, 2) is index 42. The range is not checked, so
    // callers clip x and y first.
    int& At(int x, int y) { return value[static_cast<std::size_t>((x - 1) + (y - 1) * w)]; }
    // Ports (1 to 4) and textures (101 to 120) are not land, so a ship can enter them unless a
    // border runs there.
    bool Land(int x, int y) {  // land, overlay or border: what blocks a ship
        const int v = At(x, y);
        return border[static_cast<std::size_t>((x - 1) + (y - 1) * w)] || (v >= 8 && v <= 57);
    }
};

// Walks the file once with a single index: the size line, the placements up to a zero line, four
// skipped lines, then the zones up to a second zero line.
MapFile ParseMap(int number) {
    MapFile m;
    const auto lines = Lines(ReadFile(kRoot / "BAZE" / "ZEM" / ("F" + std::to_string(number) + "_OST.TXT")));
    EXPECT_GT(lines.size(), 5u) << number;
    if (lines.size() < 5) return m;
    const auto size = Ints(lines[0], 2);
    // at() throws on a short size line instead of reading past the end of the vector.
    m.w = static_cast<int>(size.at(0));
    m.h = static_cast<int>(size.at(1));
    m.value.assign(static_cast<std::size_t>(m.w * m.h), 0);
    m.border.assign(m.value.size(), 0);
    std::size_t i = 1;
    std::vector<std::pair<int, int>> borderPoints;
    for (; i < lines.size(); ++i) {
        const auto v = Ints(lines[i], 4);
        EXPECT_EQ(v.size(), 4u) << "map " << number << " line " << i + 1;
        // The end line starts with 0. The index stays on that line, and the skip before the zones
        // counts from there.
        if (v.size() < 4 || v[0] == 0) break;
        const int value = static_cast<int>(v[1]), x = static_cast<int>(v[2]), y = static_cast<int>(v[3]);
        EXPECT_TRUE(x >= 1 && x <= m.w && y >= 1 && y <= m.h) << "map " << number << " line " << i + 1;
        // A border point is no cell content. Points are collected here and joined in pairs after
        // the loop, first with second, third with fourth.
        if (value == 60) {
            borderPoints.push_back({x, y});
            continue;
        }
        EXPECT_TRUE((value >= 1 && value <= 4) || (value >= 8 && value <= 57) ||
                    (value >= 101 && value <= 120))
            << "map " << number << " value " << value;
        // A later line for the same cell replaces the earlier value, yet both lines still count as
        // ports or textures below.
        m.At(x, y) = value;
        if (value >= 1 && value <= 4) m.ports.push_back({value, x, y});
        if (value >= 101) ++m.textures;
    }
    EXPECT_EQ(borderPoints.size() % 2, 0u) << number;
    for (std::size_t k = 0; k + 1 < borderPoints.size(); k += 2) {
        auto [x1, y1] = borderPoints[k];
        auto [x2, y2] = borderPoints[k + 1];
        EXPECT_TRUE(x1 == x2 || y1 == y2) << "map " << number << ": a border line runs straight";
        // Only one of the two loops runs, unless both points are the same cell. The points must be
        // given in rising order: (5, 2) and (5, 6) mark five cells.
        for (int y = y1; y <= y2 && x1 == x2; ++y)
            m.border[static_cast<std::size_t>((x1 - 1) + (y - 1) * m.w)] = 1;
        for (int x = x1; x <= x2 && y1 == y2; ++x)
            m.border[static_cast<std::size_t>((x - 1) + (y1 - 1) * m.w)] = 1;
    }
    i += 4;  // the end line and the three lines before the zones
    for (; i < lines.size(); ++i) {
        const auto v = Ints(lines[i], 11);
        EXPECT_EQ(v.size(), 11u) << "map " << number << " zone line " << i + 1;
        if (v.size() < 11 || v[0] == 0) break;
        // The eleven numbers are the zone's number, size, left column, top row, five links,
        // alliance and port.
        Zone z{static_cast<int>(v[0]),
               static_cast<int>(v[1]),
               static_cast<int>(v[2]),
               static_cast<int>(v[3]),
               {static_cast<int>(v[4]), static_cast<int>(v[5]), static_cast<int>(v[6]),
                static_cast<int>(v[7]), static_cast<int>(v[8])},
               static_cast<int>(v[9]),
               static_cast<int>(v[10])};
        m.zones.push_back(z);
    }
    // Leaving the loop at the zero line keeps the index inside the file; running out of lines does
    // not.
    EXPECT_LT(i, lines.size()) << "map " << number << ": the zone table ends with a zero line";
    return m;
}

TEST(GeneratedMaps, EveryMapParsesToItsTableEntry) {
    for (const auto& spec : ScenarioMapTable) {
        SCOPED_TRACE(spec.MapNumber);
        MapFile m = ParseMap(spec.MapNumber);
        EXPECT_EQ(m.w, spec.Width);
        EXPECT_EQ(m.h, spec.Height);
        ASSERT_EQ(static_cast<int>(m.ports.size()), spec.PortCount());
        for (int n = 1; n <= spec.PortCount(); ++n) {
            const MapPortSpec* p = spec.Port(static_cast<std::uint8_t>(n));
            ASSERT_NE(p, nullptr);
            // Odd values belong to owner 1 and even ones to the other side; 1 and 2 are ports of
            // class 1, 3 and 4 the rest.
            const int expected = p->Owner == 1 ? (p->PortClass == 1 ? 1 : 3) : (p->PortClass == 1 ? 2 : 4);
            EXPECT_EQ(m.ports[static_cast<std::size_t>(n - 1)][0], expected) << "port " << n;
        }
        // Ports whose region gives them names have the texture lines that let the names show.
        const int named = std::min(10, spec.PortCount());
        // Twenty tiles at two per name serve ten ports at most, so 7 ports need 14 texture lines.
        // A map whose description sets a limit of three lines is held to that limit instead.
        if (spec.Geography.find("at most 3 texture lines") != std::string_view::npos) {
            EXPECT_LE(m.textures, 3);
        } else
            EXPECT_GE(m.textures, 2 * named);
    }
}

// A port's name shows on the map as its two texture tiles side by side next to it (tiles 2p - 1
// and 2p of the region's row carry the name of port p), and only there.
TEST(GeneratedMaps, NamedPortsShowTheirNamesBesideThemAndNowhereElse) {
    for (const auto& spec : ScenarioMapTable) {
        SCOPED_TRACE(spec.MapNumber);
        MapFile m = ParseMap(spec.MapNumber);
        for (int y = 1; y <= m.h; ++y)
            for (int x = 1; x <= m.w; ++x) {
                const int tile = m.At(x, y) - 100;
                if (tile < 1 || tile > 20) continue;
                // Two tiles share a port: tiles 7 and 8 both give port 4.
                const int port = (tile + 1) / 2;
                // Where the region has no name for the port, the tile is not a name and may lie
                // anywhere.
                if (NamedPortName(spec.Region, port).empty()) continue;
                SCOPED_TRACE("tile " + std::to_string(tile) + " at " + std::to_string(x) + "," +
                             std::to_string(y));
                ASSERT_LE(port, static_cast<int>(m.ports.size())) << "a name of a port the map lacks";
                // An odd tile is the left half, an even one the right half. Tile 8 at column 12
                // therefore puts the start of the name at column 11.
                const int left = tile % 2 == 1 ? x : x - 1;  // the name's first half
                EXPECT_TRUE(left >= 1 && left < m.w && m.At(left, y) == 100 + 2 * port - 1 &&
                            m.At(left + 1, y) == 100 + 2 * port)
                    << "both halves of the name, side by side";
                const auto& at = m.ports[static_cast<std::size_t>(port - 1)];
                // Distance is the larger of the column and row gaps, taken from the nearer half.
                // For a port at (10, 5) and a name at columns 12 and 13 of row 6 it is min(2, 3) =
                // 2.
                const int away = std::min(std::max(std::abs(at[1] - left), std::abs(at[2] - y)),
                                          std::max(std::abs(at[1] - left - 1), std::abs(at[2] - y)));
                EXPECT_LE(away, 3) << "beside its port";
            }
    }
}

// Every port an objective names can be found: its name is on the map beside it and in the
// notices; the count the objective gives is a victory and a major one needs no fewer (the fleet
// list gives the player the ships for it).
TEST(GeneratedMaps, EveryPortAnObjectiveNamesCarriesItsNameAndItsCountsAgree) {
    for (const CatalogueRow& row : ScenarioCatalogueRows()) {
        // Only scenarios of type 1 or 2 whose objective is to escort ships to a port are checked
        // here.
        if ((row.Type != 1 && row.Type != 2) || row.Objective.Kind != EscortToPort) continue;
        SCOPED_TRACE(std::string(row.Name) + " " + std::to_string(row.Id));
        const int port = row.Objective.Port;
        const std::string name = NamedPortName(row.MapRegion, port);
        EXPECT_FALSE(name.empty()) << "port " << port << " of region " << int{row.MapRegion};
        MapFile m = ParseMap(row.MapNumber);
        ASSERT_LE(port, static_cast<int>(m.ports.size()));
        // Two texture lines per name, so port 4 needs at least eight of them on the map.
        EXPECT_LE(port, m.textures / 2) << "the notices name it";
        const auto& at = m.ports[static_cast<std::size_t>(port - 1)];
        bool shown = false;
        // Looks up to three cells away in each direction, cut off at the map's edges. The column
        // loop stops one short because each step also reads the cell to the right.
        for (int y = std::max(1, at[2] - 3); y <= std::min(m.h, at[2] + 3); ++y)
            for (int x = std::max(1, at[1] - 3); x < std::min(m.w, at[1] + 3); ++x)
                shown = shown || (m.At(x, y) == 100 + 2 * port - 1 && m.At(x + 1, y) == 100 + 2 * port);
        EXPECT_TRUE(shown) << name << " is not written beside port " << port;

        const MissionObjectiveRecord& o = row.Objective;
        // Together these require 1 <= Threshold3 <= Threshold2 <= Threshold1, so 2, 4 and 6 pass.
        EXPECT_GE(o.Threshold3, 1);
        EXPECT_LE(o.Threshold3, o.Threshold2) << "escorting the count given is at least a victory";
        EXPECT_LE(o.Threshold2, o.Threshold1);
    }
}

// One sea: every open cell reaches every other through orthogonal steps.
TEST(GeneratedMaps, OpenSeaIsOneWaterAndPortsLieOnItsCoast) {
    for (const auto& spec : ScenarioMapTable) {
        SCOPED_TRACE(spec.MapNumber);
        MapFile m = ParseMap(spec.MapNumber);
        std::vector<std::uint8_t> seen(m.value.size(), 0);
        int open = 0, reached = 0;
        std::deque<std::pair<int, int>> queue;
        for (int y = 1; y <= m.h; ++y)
            for (int x = 1; x <= m.w; ++x)
                if (!m.Land(x, y)) {
                    ++open;
                    // Only the first open cell in reading order starts the fill. A second start
                    // would hide a lake cut off from the rest.
                    if (queue.empty() && reached == 0) {
                        queue.push_back({x, y});
                        seen[static_cast<std::size_t>((x - 1) + (y - 1) * m.w)] = 1;
                        reached = 1;
                    }
                }
        while (!queue.empty()) {
            auto [x, y] = queue.front();
            queue.pop_front();
            // No diagonal steps: two waters that touch only at a corner count as separate.
            const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
            for (int d = 0; d < 4; ++d) {
                const int nx = x + dx[d], ny = y + dy[d];
                if (nx < 1 || ny < 1 || nx > m.w || ny > m.h || m.Land(nx, ny)) continue;
                auto& s = seen[static_cast<std::size_t>((nx - 1) + (ny - 1) * m.w)];
                if (s) continue;
                // Marked when queued, not when taken out; otherwise a cell with several open
                // neighbours would be queued and counted more than once.
                s = 1;
                ++reached;
                queue.push_back({nx, ny});
            }
        }
        // Equal counts mean that the fill from one cell found all the open water.
        EXPECT_EQ(reached, open);
        for (const auto& [value, px, py] : m.ports) {
            int land = 0, sea = 0;
            // Looks at the 24 cells around the port. Land needs a value of 13 or more there, so a
            // bare border cell does not count, while sea counts only on the four sides.
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx) {
                    const int x = px + dx, y = py + dy;
                    if (x < 1 || y < 1 || x > m.w || y > m.h || (dx == 0 && dy == 0)) continue;
                    if (m.Land(x, y) && m.At(x, y) >= 13) ++land;
                    if (std::abs(dx) + std::abs(dy) == 1 && !m.Land(x, y)) ++sea;
                }
            EXPECT_GE(land, 3) << "port at " << px << "," << py << " has land for batteries and planes";
            EXPECT_GE(sea, 1) << "port at " << px << "," << py << " is reachable from the sea";
        }
    }
}

// Each land cell shows the piece its eight neighbours call for (off the map counts as land).
TEST(GeneratedMaps, CoastPiecesMatchTheirNeighbours) {
    for (const auto& spec : ScenarioMapTable) {
        SCOPED_TRACE(spec.MapNumber);
        MapFile m = ParseMap(spec.MapNumber);
        // Neighbours run clockwise from the one above, which is bit 0, to the one at the upper
        // left, bit 7. Land only above and to the right sets bits 0 and 2, a mask of 5.
        const int ndx[8] = {0, 1, 1, 1, 0, -1, -1, -1}, ndy[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
        for (int y = 1; y <= m.h; ++y)
            for (int x = 1; x <= m.w; ++x) {
                const int v = m.At(x, y);
                // Values 8 to 12 are not compared with a piece themselves, but they still count as
                // land for the cells beside them.
                if (v < 13 || v > 57) continue;
                std::uint8_t mask = 0;
                for (int k = 0; k < 8; ++k) {
                    const int nx = x + ndx[k], ny = y + ndy[k];
                    if (nx < 1 || ny < 1 || nx > m.w || ny > m.h || m.Land(nx, ny))
                        mask = static_cast<std::uint8_t>(mask | (1u << k));
                }
                EXPECT_EQ(v, land::LandPieceFor(mask)) << "cell " << x << "," << y;
            }
    }
}

TEST(GeneratedMaps, StartBlocksAreFreeSeaForAllFourAlliances) {
    for (const auto& spec : ScenarioMapTable) {
        SCOPED_TRACE(spec.MapNumber);
        MapFile m = ParseMap(spec.MapNumber);
        // Four start zones and at least one more, since each start zone has to lead somewhere.
        ASSERT_GE(m.zones.size(), 5u);
        std::set<int> alliances;
        for (int k = 0; k < 4; ++k) {
            const Zone& z = m.zones[static_cast<std::size_t>(k)];
            EXPECT_EQ(z.number, k + 1);
            EXPECT_TRUE(z.size == 0 || z.size == 4) << "start edge of zone " << z.number;
            alliances.insert(z.alliance);
            // The start block is always six by six, whatever the size field says, so its last
            // column is ox + 5.
            ASSERT_TRUE(z.ox >= 1 && z.oy >= 1 && z.ox + 5 <= m.w && z.oy + 5 <= m.h) << "zone " << z.number;
            for (int y = z.oy; y < z.oy + 6; ++y)
                for (int x = z.ox; x < z.ox + 6; ++x) {
                    EXPECT_FALSE(m.Land(x, y)) << "zone " << z.number << " cell " << x << "," << y;
                    const int v = m.At(x, y);
                    // Land() is false for a port, so ports in the block need a test of their own.
                    EXPECT_FALSE(v >= 1 && v <= 4) << "a port in start block " << z.number;
                }
            for (int j = 0; j < k; ++j) {
                const Zone& o = m.zones[static_cast<std::size_t>(j)];
                // Two blocks overlap only if they do so on both axes. Columns 1 and 7 are just far
                // enough apart, as 7 < 1 + 6 is false.
                EXPECT_FALSE(z.ox < o.ox + 6 && o.ox < z.ox + 6 && z.oy < o.oy + 6 && o.oy < z.oy + 6)
                    << "blocks " << o.number << " and " << z.number << " overlap";
            }
            bool linked = false;
            for (int l : z.links)
                linked = linked || (l >= 5 && m.zones[static_cast<std::size_t>(l - 1)].port == 0);
            EXPECT_TRUE(linked) << "start zone " << z.number << " leads to a patrol zone";
        }
        // Four zones yielding four different numbers means that each alliance has exactly one
        // start.
        EXPECT_EQ(alliances, (std::set<int>{1, 2, 3, 4}));
    }
}

TEST(GeneratedMaps, ZonesCoverTheSeaAndTheirLinksConnect) {
    for (const auto& spec : ScenarioMapTable) {
        SCOPED_TRACE(spec.MapNumber);
        MapFile m = ParseMap(spec.MapNumber);
        std::vector<int> patrol;
        // The first four entries are start zones, checked in the test above. From here on each
        // number must match its position, because links are looked up by position.
        for (std::size_t i = 4; i < m.zones.size(); ++i) {
            const Zone& z = m.zones[i];
            EXPECT_EQ(z.number, static_cast<int>(i) + 1);
            EXPECT_TRUE(z.ox >= 1 && z.oy >= 1 && z.ox + z.size - 1 <= m.w && z.oy + z.size - 1 <= m.h)
                << "zone " << z.number;
            EXPECT_LE(z.number, 26);
            if (z.port != 0) {
                // A port zone is six by six and has to contain its port. Any zone without a port
                // must be larger than that.
                EXPECT_EQ(z.size, 6);
                ASSERT_LE(z.port, static_cast<int>(m.ports.size()));
                const auto& p = m.ports[static_cast<std::size_t>(z.port - 1)];
                EXPECT_TRUE(p[1] >= z.ox && p[1] < z.ox + 6 && p[2] >= z.oy && p[2] < z.oy + 6)
                    << "port zone " << z.number;
                bool reached = false;  // some patrol zone links to it, so groups can be sent there
                for (const Zone& o : m.zones)
                    if (o.number >= 5 && o.port == 0)
                        for (int l : o.links) reached = reached || l == z.number;
                EXPECT_TRUE(reached) << "port zone " << z.number;
            } else {
                EXPECT_GT(z.size, 6);
                patrol.push_back(z.number);
            }
            // Patrol links come before port links: the opponent draws from the first slots.
            bool portSeen = false;
            // Empty slots are passed over. Once a link to a port zone has been seen, a later link
            // to a patrol zone fails.
            for (int l : z.links) {
                if (l == 0) continue;
                ASSERT_TRUE(l >= 5 && l <= static_cast<int>(m.zones.size()));
                const bool toPort = m.zones[static_cast<std::size_t>(l - 1)].port != 0;
                EXPECT_FALSE(portSeen && !toPort) << "zone " << z.number;
                portSeen = portSeen || toPort;
            }
        }
        ASSERT_FALSE(patrol.empty());
        // From the start areas: the zones over the players' starts are entered from there only.
        std::set<int> seen{patrol.front()};
        std::deque<int> queue{patrol.front()};
        // insert() reports true only for a new number, so each patrol zone is queued once even
        // when links form a circle. Port zones are not entered, so a way that leads only through
        // one does not count.
        for (std::size_t i = 0; i < 4 && i < m.zones.size(); ++i)
            for (int l : m.zones[i].links)
                if (l >= 5 && m.zones[static_cast<std::size_t>(l - 1)].port == 0 && seen.insert(l).second)
                    queue.push_back(l);
        while (!queue.empty()) {
            const Zone& z = m.zones[static_cast<std::size_t>(queue.front() - 1)];
            queue.pop_front();
            for (int l : z.links)
                if (l >= 5 && m.zones[static_cast<std::size_t>(l - 1)].port == 0 && seen.insert(l).second)
                    queue.push_back(l);
        }
        // The set holds nothing but patrol zones, so equal sizes mean that none was missed.
        EXPECT_EQ(seen.size(), patrol.size())
            << "every patrol zone is reached from the starts through the links";
        // Major ports that decide objectives get their zone.
        for (std::size_t p = 0; p < m.ports.size(); ++p)
            if (m.ports[p][0] <= 2) {
                bool zoned = false;
                for (const Zone& z : m.zones)
                    zoned = zoned || (z.number >= 5 && z.port == static_cast<int>(p) + 1);
                EXPECT_TRUE(zoned) << "major port " << p + 1;
            }
    }
}

// ---- Fleet list ------------------------------------------------------------------------------

struct Block {
    // Each group is a class with its number of units, then a second class with its number; a class
    // of 0 leaves that part empty.
    std::vector<std::array<int, 4>> groups;
};

// Finds a block the way the game does: the first line whose first integer is the key.
bool FindBlock(const std::vector<std::string>& lines, int key, Block& block) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto head = Ints(lines[i], 1);
        // Holds for the lines up to the match, since the search reads the first number of each of
        // them.
        EXPECT_EQ(head.size(), 1u) << "fleet list line " << i + 1 << " begins with a number";
        if (head.empty() || head[0] != key) continue;
        std::string body;
        for (std::size_t j = i + 1; j < lines.size() && Ints(body, 81).size() < 81; ++j)
            body += lines[j] + " ";
        const auto v = Ints(body, 81);
        EXPECT_EQ(v.size(), 81u) << "block " << key;
        // The key exists but fewer than 81 numbers follow it, so the caller's assertion fails too.
        if (v.size() < 81) return false;
        for (int g = 0; g < 20; ++g)
            block.groups.push_back({static_cast<int>(v[1 + 4 * g]), static_cast<int>(v[2 + 4 * g]),
                                    static_cast<int>(v[3 + 4 * g]), static_cast<int>(v[4 + 4 * g])});
        return true;
    }
    return false;
}

// Adds up the units of each class over both parts of the groups: {5, 2, 7, 1} and {5, 3, 0, 0}
// give five of class 5 and one of class 7.
std::map<int, int> Count(const Block& b) {
    std::map<int, int> n;
    for (const auto& g : b.groups)
        if (g[0] != 0) {
            n[g[0]] += g[1];
            if (g[2] != 0) n[g[2]] += g[3];
        }
    return n;
}

TEST(GeneratedFleetList, EveryScenarioHasFleetsThatFitItsObjective) {
    const auto lines = Lines(ReadFile(kRoot / "BAZE" / "TAKT.TXT"));
    // Serves only to hold the table of unit classes; no game is set up.
    GameState classes;
    BuildUnitClassTable(classes);
    for (const CatalogueRow& row : ScenarioCatalogueRows()) {
        if (row.Type != 1 && row.Type != 2) continue;
        SCOPED_TRACE(row.Id);
        const ScenarioMapSpec* map = FindScenarioMap(row.MapNumber);
        ASSERT_NE(map, nullptr);
        Block mine, theirs;
        // The player's fleet is stored under the scenario's id and the computer's under the next
        // number.
        ASSERT_TRUE(FindBlock(lines, row.Id, mine));
        ASSERT_TRUE(FindBlock(lines, row.Id + 1, theirs));
        for (int side = 0; side < 2; ++side) {
            const Block& b = side == 0 ? mine : theirs;
            for (const auto& g : b.groups) {
                if (g[0] == 0) continue;
                EXPECT_TRUE(classes.UnitClassTable[g[0]].Defined()) << "class " << g[0];
                if (g[2] != 0) {
                    EXPECT_TRUE(classes.UnitClassTable[g[2]].Defined()) << "class " << g[2];
                }
                // The computer's groups fit a sector, but for the ships a sink objective counts:
                // they wait at its start in fours, which no sector holds (planes wait at ports).
                const bool waiting = side == 1 && row.Objective.Kind == 3 && g[0] == row.Objective.Class &&
                                     !AircraftClasses.Has(row.Objective.Class);
                // Both parts of a group count together: the player may have four units in one, the
                // computer three unless the group is a waiting one.
                EXPECT_LE(g[1] + g[3], side == 0 || waiting ? 4 : 3) << "group size";
                if (waiting) {
                    EXPECT_EQ(g[1] + g[3], 4) << "the ships to sink wait in fours";
                }
                EXPECT_GE(g[1], 1);
            }
        }
        const auto mineN = Count(mine), theirN = Count(theirs);
        EXPECT_FALSE(mineN.empty());
        EXPECT_FALSE(theirN.empty());
        const auto& o = row.Objective;
        // Asks count() first because at() throws for a class that the fleet lacks.
        auto has = [](const std::map<int, int>& n, int c) { return n.count(c) ? n.at(c) : 0; };
        if (o.Kind == 3) {
            EXPECT_GE(has(theirN, o.Class), o.Count) << "the computer has the ships to sink";
        }
        if (o.Kind == 4) {
            // Threshold1 is the largest of the three thresholds for port escorts, so a fleet of
            // this size covers the highest one.
            EXPECT_GE(has(mineN, o.Class), o.Threshold1) << "the player has the ships to deliver";
        }
        for (const auto& [c, n] : mineN) {
            // Restriction 2 bars submarines, 3 bars planes, and 4 bars both planes and carriers.
            if (row.Restriction == 2) {
                EXPECT_FALSE(SubmarineClasses.Has(c)) << "no submarines";
            }
            if (row.Restriction == 3 || row.Restriction == 4) {
                EXPECT_FALSE(AircraftClasses.Has(c)) << "no planes";
            }
            if (row.Restriction == 4) {
                EXPECT_FALSE(CarrierClasses.Has(c)) << "no carriers";
            }
            if (AircraftClasses.Has(c)) {
                // Adds the player's ports of both classes; the computer's planes are checked
                // against owner 2 in the same way.
                EXPECT_GT(map->CountPorts(1, 1) + map->CountPorts(1, 2), 0) << "planes need a port";
            }
        }
        for (const auto& [c, n] : theirN)
            if (AircraftClasses.Has(c)) {
                EXPECT_GT(map->CountPorts(2, 1) + map->CountPorts(2, 2), 0) << "planes need a port";
            }
        for (int special : {row.SpecialClass1, row.SpecialClass2})
            if (special != 0) {
                // A number above 100 refers to the computer's fleet: 117 asks for its class 17,
                // while 17 asks for the player's.
                EXPECT_GT(special > 100 ? has(theirN, special - 100) : has(mineN, special), 0) << special;
            }
    }
}

// ---- Names, ranks and the small files ---------------------------------------------------------

// A word of a name is one of the words the nation's names are made of, a number (as in "SS-170"
// or "KG 26"), or a mark the lists add: a round (" II" .. " VI"), a section (" H", " II2"), a
// letter that keeps two names apart. Anything else is a word cut short.
bool WholeWord(const std::set<std::string>& words, const std::string& w) {
    static const std::set<std::string> marks{"II", "III", "IV", "V", "VI", "H", "H3", "II3"};
    if (words.count(w) || marks.count(w)) return true;
    if (w.size() == 1 && w[0] >= 'A' && w[0] <= 'Z') return true;
    // One digit anywhere is enough, so "SS-170" passes as a single word without being in the list.
    return std::any_of(w.begin(), w.end(), [](char c) { return c >= '0' && c <= '9'; });
}

TEST(GeneratedNameLists, EverySectionHasTwentyDistinctNamesOfWholeWords) {
    const std::set<int> sections{2,  3,  6,  10, 13, 16, 20, 23, 26, 30, 40, 43,  46,  50,
                                 53, 56, 63, 66, 70, 73, 76, 80, 83, 86, 93, 100, 103, 109};
    int nation = 0;
    for (const char* code : {"USA", "GER", "BRI", "JAP", "CAN", "AUS", "NEZ", "ITA"}) {
        SCOPED_TRACE(code);
        // The nation number rises with each code, so the order of the codes has to match the
        // numbering NameWords uses.
        const std::set<std::string> words = datagen::NameWords(++nation);
        const auto lines = Lines(ReadFile(kRoot / "BAZE" / "IME" / (std::string("F30_N") + code + ".TXT")));
        std::set<int> found;
        std::set<std::string> names;
        // A section takes five lines: a heading and four lines of five names, which makes the
        // twenty.
        for (std::size_t i = 0; i + 4 < lines.size() + 1; i += 5) {
            const int section = std::stoi(lines[i].substr(0, 4));
            found.insert(section);
            for (int k = 1; k <= 4; ++k) {
                const std::string& l = lines[i + static_cast<std::size_t>(k)];
                ASSERT_EQ(std::stoi(l.substr(0, 4)), section);
                for (int f = 0; f < 5; ++f) {
                    // Names sit in fixed columns 16 wide after a four-character section number, so
                    // the third begins at position 36. A line that ends earlier gives an empty
                    // name, which fails below.
                    std::string name = l.size() > 4u + 16u * f ? l.substr(4 + 16 * f, 16) : "";
                    name = name.substr(0, 15);
                    while (!name.empty() && name.back() == ' ') name.pop_back();
                    EXPECT_FALSE(name.empty()) << "section " << section;
                    // The set lives for the whole file, so a name may not return in another
                    // section of the same nation either.
                    EXPECT_TRUE(names.insert(name).second) << "name used twice: " << name;
                    std::istringstream split(name);
                    for (std::string w; split >> w;)
                        EXPECT_TRUE(WholeWord(words, w)) << "\"" << name << "\" cuts \"" << w << "\"";
                }
            }
        }
        // Compares both ways: a missing section fails, and so does one not in the list.
        EXPECT_EQ(found, sections);
    }
}

TEST(GeneratedRanks, TwentyEightRanksPerNationHighestFirst) {
    for (int nation = 1; nation <= 8; ++nation) {
        const auto lines = Lines(ReadFile(kRoot / "BAZE" / "RANK" / (std::to_string(nation) + "RANK.TXT")));
        ASSERT_EQ(lines.size(), 28u) << nation;
        std::set<std::string> names;
        for (int r = 1; r <= 28; ++r) {
            const std::string& l = lines[static_cast<std::size_t>(r - 1)];
            std::size_t end = 0;
            EXPECT_EQ(std::stoi(l, &end), r);
            // The name begins six characters after the last digit: for " 1" and "12" alike, end is
            // 2 and the name starts at 8. Trailing blanks are padding and are cut before the
            // comparison.
            std::string name = l.substr(end + 6, 23);
            while (!name.empty() && name.back() == ' ') name.pop_back();
            EXPECT_FALSE(name.empty());
            EXPECT_TRUE(names.insert(name).second) << name;
        }
    }
}

TEST(GeneratedFrontFiles, ScoreTablesChartTextsAndHelpKeepTheirFormats) {
    for (int mode = 1; mode <= 3; ++mode) {
        const std::string sk = ReadFile(kRoot / "BAZE" / ("SK" + std::to_string(mode) + ".OBJ"));
        // The content must be exactly 810 zero bytes, so a missing or longer file fails as well.
        EXPECT_EQ(sk, std::string(15 * 54, '\0'));
    }
    for (const auto& l : Lines(ReadFile(kRoot / "BAZE" / "LEVEL.TXT"))) {
        const auto v = Ints(l, 4);
        // Holds for each line, so a blank line in this file fails too.
        ASSERT_EQ(v.size(), 4u) << l;
        for (long x : v) {
            EXPECT_TRUE(x >= 0 && x <= 255);
        }
    }
    for (const char* t : {"USA.TXT", "ger.TXT", "GB.TXT", "JAP.TXT"})
        EXPECT_GT(ReadFile(kRoot / "BAZE" / "TXT" / t).size(), 300u) << t;
    const std::string help = ReadFile(kRoot / "help0" / "help.htm");
    for (std::size_t at = help.find("href=\""); at != std::string::npos; at = help.find("href=\"", at + 1)) {
        // Skips the six characters of href=" and reads up to the closing quote. Found at 10, the
        // link href="a.htm" has its quote at 21, which leaves 21 - 10 - 6 = 5 characters. Targets
        // are looked up relative to help0.
        const std::string target = help.substr(at + 6, help.find('"', at + 6) - at - 6);
        EXPECT_TRUE(fs::exists(kRoot / "help0" / target)) << target;
    }
    EXPECT_TRUE(fs::exists(kRoot / "help0" / "games" / "index.htm"));
}

}  // namespace
}  // namespace kestrane
