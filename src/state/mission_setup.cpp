// Mission set-up (U_SETUP): the order in which a new mission is built, and the fleet list's
// units. Everything read from files is checked before the first table is touched.
#include "state/mission_setup.h"

#include <set>

#include "common/errors.h"
#include "state/deployment.h"
#include "state/map_file.h"
#include "state/screen_services.h"
#include "state/tech_bonus.h"
#include "state/unit_creation.h"
#include "state/unit_names.h"

namespace kestrane {
namespace {

// Builds a mission in memory from the current scenario. Both fleet blocks and the name sections
// they need are read and checked first; then grid, map, units, groups, deployment and special
// names follow in that order, each step using what the earlier ones left in the state, and the
// pictures come last. The unit counts written when a side is created bound the later search for
// special ships. The side constants are also key offsets: a scenario's computer block has the key
// one above its player block.
constexpr int kPlayerSide = 0;
constexpr int kComputerSide = 1;

// Reads every name section the block's classes need, so a bad list is found before set-up.
void CheckNameLists(const Game& game, UnitNameLists& lists, const FleetBlock& block, int nation) {
    // A nation outside 1..8 or a block without units is passed over without opening a list.
    if (nation < 1 || nation > 8 || block.UnitCount() == 0) return;
    const UnitNameList& list = lists.For(game, nation);
    std::set<int> classes;
    for (const FleetGroup& g : block.Groups) {
        if (!g.Present()) continue;
        if (g.CountA > 0) classes.insert(g.ClassA);
        if (g.CountB > 0) classes.insert(g.ClassB);
    }
    // The section found is not used here; the lookup is made for the failure it reports.
    for (int cls : classes) FindNameSection(list, cls);
}

// A mission needs both fleets: a block missing (a list cut short) would start it without them.
void RequireBlock(const FleetBlock& block, std::uint16_t id, int side) {
    if (block.Found) return;
    throw DataFileError(kFleetListPath, "holds no block " + std::to_string(block.Key) + " (the " +
                                            (side == kPlayerSide ? "player's" : "computer's") +
                                            " fleet of scenario " + std::to_string(id) + ")");
}

// Takes the finished result, so the units already exist when a box appears; the two limits are
// tested apart and can both be reported.
void ReportLimits(Game& game, const FleetBlock& block, const ForcesResult& r) {
    const std::string prefix = std::string(kFleetListPath) + ": block " + std::to_string(block.Key);
    if (r.requested > SideSlotCount)
        game.Screen().ShowMessageBox(prefix + " asks for " + std::to_string(r.requested) +
                                     " units; a side has " + std::to_string(SideSlotCount) + " slots");
    if (r.unplaced > 0)
        game.Screen().ShowMessageBox(prefix + ": " + std::to_string(r.unplaced) +
                                     " ships found no room in the start blocks and were left out");
}

void NameSpecialShip(GameState& s, int cls, const PString<15>& name) {
    if (cls == 0) return;
    const bool computer = cls > 100;
    // Codes above 100 mean the computer's side: 103 looks for TIP 3 among the computer's units, 3
    // looks for it among the player's. Slots run upwards and the first match ends the search, so a
    // class with no unit names nothing.
    const int wanted = computer ? cls - 100 : cls;
    const int last = std::min<int>(computer ? s.ComputerUnitCount : s.BrBROD, SideSlotCount);
    for (int slot = 1; slot <= last; ++slot) {
        UnitRecord& u = s.Units[computer ? ComputerUnitId(slot) : PlayerUnitId(slot)];
        if (u.TIP == wanted) {
            u.IME = name;
            return;
        }
    }
}

}  // namespace

ForcesResult CreateForcesFromBlock(Game& game, const FleetBlock& block, int side, UnitNameLists* names) {
    GameState& s = game.state;
    const UnitId base = side == kPlayerSide ? PlayerIdBase : ComputerIdBase;
    UnitNameLists ownLists;
    // Stands in for the caller's lists and lives until the return, so the pointer stays valid for
    // every CreateUnit call below.
    if (!names) names = &ownLists;
    ForcesResult r;
    r.requested = block.UnitCount();
    if (side == kComputerSide) s.GroupCount = 0;
    int slot = 0;
    for (int g = 1; g <= kFleetGroups; ++g) {
        const FleetGroup& group = block.Group(g);
        if (!group.Present()) continue;
        // Counts present groups, while CreateUnit is handed the block's own group number: with
        // groups 1 and 3 present the count is 2 and the numbers passed are 1 and 3.
        if (side == kComputerSide) ++s.GroupCount;
        // ClassA comes first and so takes the lower slots. The slot advances even when CreateUnit
        // fails, and the limit spans all groups: counts of 60 and 50 give 60 and 40 units.
        for (auto [cls, count] :
             {std::pair{group.ClassA, group.CountA}, std::pair{group.ClassB, group.CountB}})
            for (int i = 0; i < count && slot < SideSlotCount; ++i)
                if (!CreateUnit(game, static_cast<UnitId>(base + ++slot), cls, static_cast<std::uint8_t>(g),
                                names))
                    ++r.unplaced;
    }
    r.made = slot;
    (side == kPlayerSide ? s.BrBROD : s.ComputerUnitCount) = static_cast<std::uint8_t>(slot);
    return r;
}

void CreateForcesFromTakt(Game& game, std::uint16_t id, std::uint8_t side) {
    const FleetBlock block = LoadFleetBlock(game, static_cast<std::uint16_t>(id + side));
    ReportLimits(game, block, CreateForcesFromBlock(game, block, side));
}

// If both entries give the same class, both searches stop at the same ship and the second name
// stays.
void NameSpecialShips(GameState& s) {
    NameSpecialShip(s, s.CurrentScenario.SpecialClass1, s.CurrentScenario.SpecialName1);
    NameSpecialShip(s, s.CurrentScenario.SpecialClass2, s.CurrentScenario.SpecialName2);
}

void SetUpMission(Game& game, GroupBuilder buildGroups) {
    GameState& s = game.state;
    if (s.GameType < DeathMatch || s.GameType > Campaign) return;
    const std::uint16_t id = s.CurrentScenario.Id;
    // Each world list is read once for the whole set-up.
    const std::string fleetList = LoadFleetList(game);
    const FleetBlock player =
        ParseFleetBlock(s, kFleetListPath, fleetList, static_cast<std::uint16_t>(id + kPlayerSide));
    const FleetBlock computer =
        ParseFleetBlock(s, kFleetListPath, fleetList, static_cast<std::uint16_t>(id + kComputerSide));
    RequireBlock(player, id, kPlayerSide);
    RequireBlock(computer, id, kComputerSide);
    UnitNameLists names;
    CheckNameLists(game, names, player, s.PlayerNation);
    CheckNameLists(game, names, computer, s.ComputerNation);

    InitMapGrid(s);
    LoadMapFile(game, s.MapNumber);
    ClearTechBonuses(s);
    ReportLimits(game, player, CreateForcesFromBlock(game, player, kPlayerSide, &names));
    ReportLimits(game, computer, CreateForcesFromBlock(game, computer, kComputerSide, &names));
    // The builder works from the units' GRUPA, so both fleets must exist by now; a null builder
    // skips the step.
    if (buildGroups) buildGroups(s);
    PlaceSpecialUnits(game);
    DisperseComputerGroups(game);
    GuardComputerPorts(game);
    PlaceAircraftAtPorts(game);
    NameSpecialShips(s);
    game.Screen().LoadTextureImages(s.CurrentScenario.MapRegion);
    game.Screen().DrawMapLabels(s.CurrentScenario.MapRegion);
}

}  // namespace kestrane
