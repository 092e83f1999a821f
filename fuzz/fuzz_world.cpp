// The fuzz targets' small world: two missions, two maps, and a seed game on the first.
#include "fuzz_world.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "state/map_file.h"
#include "state/resets.h"
#include "state/scenario_file.h"
#include "state/scenario_record.h"
#include "state/unit_classes.h"
#include "state/unit_families.h"

namespace kestrane {
namespace {

namespace fs = std::filesystem;

// Supplies the fuzz targets with matching data on disk and in memory. FuzzDataRoot writes the
// scenario file and maps, FuzzMenuState prepares an empty state, and BuildFuzzSeedGame fills such
// a state with a game. FuzzMission and the map texts serve both the files and the seed game, so a
// save made from it refers to a mission and map that exist under the root.
constexpr const char* kMap1 =
    "20 20 sea with four ports\n"
    "1 1 3 3 port\n1 2 15 15 port\n1 3 4 16 port\n1 4 16 4 port\n"
    "1 13 10 10 land\n1 101 11 11 texture\n1 60 5 8 border\n1 60 9 8 border\n1 901 7 7 feature\n"
    "0 0 0 0\n"
    "1\n2\n3\n"
    "1 0 0 0 0 0 0 0 0 1 0\n2 0 0 0 0 0 0 0 0 2 0\n"
    "5 6 1 1 6 0 0 0 0 0 1\n6 10 8 8 5 0 0 0 0 0 0\n"
    "0 0 0 0 0 0 0 0 0 0 0\n";
constexpr const char* kMap2 = "12 12 small\n1 4 2 2 port\n0 0 0 0\n1\n2\n3\n0 0 0 0 0 0 0 0 0 0 0\n";

// Slot 1 gives Id 101 and Type 2, the values BuildFuzzSeedGame also writes into the state; change
// them together.
ScenarioRecord FuzzMission(std::uint16_t slot, std::uint16_t map) {
    ScenarioRecord r;
    r.Slot = slot;
    r.Id = static_cast<std::uint16_t>(100 + slot);
    r.Type = 2;
    r.Name = "Fuzz Strait";
    r.TileSet = "A";
    r.PlayerNation = 1;
    r.ComputerNation = 2;
    r.MapNumber = map;
    r.MapRegion = 1;
    r.Objectives[0].Kind = ConquerMajorPorts;
    r.Objectives[0].Threshold1 = 5;
    r.Objectives[0].Threshold2 = 8;
    r.Objectives[0].Threshold3 = 12;
    return r;
}

void Write(const fs::path& p, const std::string& bytes) {
    // An output stream does not create missing directories, so they are made first.
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

// Both ends of the range are included. If no class in it is defined, lo is returned all the same.
int FirstDefinedClass(const GameState& s, int lo, int hi) {
    for (int c = lo; c <= hi; ++c)
        if (s.UnitClassTable[c].Defined()) return c;
    return lo;
}

void Place(GameState& s, UnitId id, int cls, int x, int y) {
    UnitRecord& u = s.Units[id];
    u.TIP = static_cast<std::uint8_t>(cls);
    u.Alive = 1;
    u.X = static_cast<std::uint8_t>(x);
    u.Y = static_cast<std::uint8_t>(y);
    u.IME = "Fuzz";
    u.oklop = 3;
    u.PALJBA = 2;
    // The cell's old value is saved before the id overwrites it; the other way round the unit
    // would record itself as its background.
    u.POZADINA = s.MapGrid(x, y);
    s.MapGrid(x, y) = id;
    if (!TwoCellClasses.Has(cls)) return;
    // The rear half lies one cell to the lower x, so a two-cell unit needs x of at least 2: placed
    // at (6,12), it also takes (5,12).
    UnitRecord& r = s.Units[RearHalfOf(id)];
    r.TIP = u.TIP;
    r.X = static_cast<std::uint8_t>(x - 1);
    r.Y = static_cast<std::uint8_t>(y);
    r.POZADINA = s.MapGrid(x - 1, y);
    s.MapGrid(x - 1, y) = RearHalfOf(id);
}

// Holds the path where RemoveRoot can find it, since an exit handler takes no arguments.
fs::path& RootPath() {
    static fs::path root;
    return root;
}
void RemoveRoot() {
    std::error_code ec;
    // The error_code form reports failure without throwing; an exception leaving an exit handler
    // would end the process through std::terminate.
    fs::remove_all(RootPath(), ec);
}

}  // namespace

const fs::path& FuzzDataRoot() {
    static const fs::path root = [] {
        // The process id keeps fuzzers running side by side out of each other's directories.
        const fs::path p = fs::temp_directory_path() / ("kestrane_fuzz_world_" + std::to_string(::getpid()));
        RootPath() = p;
        // Registered after the first RootPath() call, so at exit the handler runs before that
        // static path is destroyed.
        std::atexit(RemoveRoot);
        std::string scenarios;
        for (const ScenarioRecord& r : {FuzzMission(1, 1), FuzzMission(2, 2)}) {
            const ScenarioRecordBytes b = EncodeScenarioRecord(r);
            scenarios.append(reinterpret_cast<const char*>(b.data()), b.size());
        }
        Write(p / "BAZE" / "SCEN" / "SCENARIO0.FLS", scenarios);
        Write(p / "BAZE" / "ZEM" / "F1_OST.TXT", kMap1);
        Write(p / "BAZE" / "ZEM" / "F2_OST.TXT", kMap2);
        return p;
    }();
    return root;
}

GameState FuzzMenuState() {
    GameState s;
    BuildUnitClassTable(s);
    ResetCampaignState(s);
    ResetGameState(s);
    return s;
}

// Expects a state from FuzzMenuState, because the unit classes are picked from the class table.
void BuildFuzzSeedGame(GameState& s) {
    s.GameType = 2;
    s.ScenarioSlot = 1;
    s.ScenarioId = 101;
    s.MapNumber = 1;
    s.PlayerNation = 1;
    s.ComputerNation = 2;
    s.Difficulty = 2;
    s.GVREME = 3;
    s.PlayerMoney = -40;
    ApplyScenarioRecord(s, FuzzMission(1, 1));
    InitMapGrid(s);
    // The map has to be in the grid before any Place call, which saves the cell values it covers.
    ReadMapText(s, "F1_OST.TXT", kMap1);
    const int small = FirstDefinedClass(s, 1, 49), large = FirstDefinedClass(s, 50, 79);
    Place(s, PlayerUnitId(1), small, 5, 5);
    Place(s, PlayerUnitId(2), large, 6, 12);
    s.Units[PlayerUnitId(3)].TIP = static_cast<std::uint8_t>(small);  // sunk
    Place(s, ComputerUnitId(1), large, 14, 6);
    Place(s, ComputerUnitId(2), small, 17, 17);
    s.Units[ComputerUnitId(2)].GRUPA = 1;
    // The sunk unit in slot 3 is counted too, though it has no place on the map.
    s.BrBROD = 3;
    s.ComputerUnitCount = 2;
    s.GroupCount = 1;
    s.LossList[0].ClassCode = 1;
    s.LossList[1] = LossEntry{static_cast<std::uint8_t>(small), 1};
    s.LastSeenList[0].x = 1;
    s.LastSeenList[1] = LastSeenEntry{17, 17, 0};
    s.Ports[4].Owner = OwnerPlayer;
    s.Ports[4].PlayerHeld = 1;
    s.TechBonusTable[1][2][3] = 1;
}

}  // namespace kestrane
