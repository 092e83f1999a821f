// Fleet planning (see fleet_plan.h). A side's fleet is built from what it must have (the
// objective's class and count, the special ships and placed classes, the transports an escort
// mission brings), then filled from its nation's kinds of ship by the side's task until it has
// the size the map and the money call for; then it is cut into groups.
#include "fleet_plan.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <stdexcept>

#include "state/scenario_catalogue.h"
#include "state/scenario_maps.h"
#include "state/unit_families.h"

namespace kestrane::datagen {
namespace {

constexpr int kMaxGroups = 20;
constexpr int kComputerGroupSize = 3;  // a group of four never fits a sector
constexpr int kPlayerGroupSize = 4;

bool IsPlane(int c) {
    return AircraftClasses.Has(c);
}
bool IsSub(int c) {
    return SubmarineClasses.Has(c);
}
bool IsCarrier(int c) {
    return CarrierClasses.Has(c);
}
bool IsTwoCell(int c) {
    return TwoCellClasses.Has(c);
}
bool IsTransport(int c) {
    return TransportClasses.Has(c);
}
bool TakesPorts(int c) {
    return GunShipClasses.Has(c) || CarrierClasses.Has(c);
}

// The kinds of ship each nation sails, by task. Order matters: the fill takes them in turn.
struct Palette {
    std::vector<int> battle, escort, hunter, air, subs, transport;
};

const Palette& PaletteOf(int nation) {
    static const std::map<int, Palette> palettes = {
        {1,
         {{63, 56, 73, 53, 66, 50, 74},
          {43, 46, 40, 48, 30},
          {43, 46, 52, 72, 30},
          {80, 83, 86},
          {16, 13, 18},
          {3, 2, 6}}},
        {2,
         {{63, 56, 60, 53, 66, 50},
          {43, 40, 46, 26},
          {43, 40, 26, 23},
          {86, 80, 87},
          {13, 16, 10, 18},
          {3, 2, 93}}},
        {3,
         {{63, 53, 73, 56, 60, 50, 70},
          {43, 40, 46, 20, 30},
          {30, 20, 43, 54, 71},
          {83, 80, 82},
          {13, 10, 16},
          {3, 2, 6}}},
        {4,
         {{63, 56, 73, 66, 53, 60, 70, 50},
          {43, 46, 40, 48},
          {43, 40, 46, 23},
          {83, 80, 86},
          {16, 13, 10},
          {3, 2, 6}}},
        {5, {{50, 53}, {43, 40, 30}, {20, 30, 43, 71}, {82, 80}, {10, 13}, {3, 2}}},
        {6, {{56, 53, 50}, {43, 40, 30}, {30, 20, 43}, {83, 80, 86}, {13, 10}, {3, 2}}},
        {7, {{53, 50}, {40, 30}, {20, 30, 40}, {80, 83}, {10, 13}, {3, 2}}},
        {8, {{63, 56, 53, 50, 66}, {43, 40, 26}, {43, 40, 26, 23}, {80, 86}, {13, 10, 16}, {3, 2, 90}}},
    };
    const auto it = palettes.find(nation);
    if (it == palettes.end()) throw std::runtime_error("no ships for nation " + std::to_string(nation));
    return it->second;
}

struct SideRules {
    int nation = 0;
    bool player = false;
    int ports = 0;        // ports the side owns on the map
    int restriction = 0;  // the player's purchase restriction also shapes what it starts with
    int targetUnits = 0;  // ships and planes wanted
    int maxCells = 30;    // room of the side's two start blocks, two-cell ships counting twice
};

bool Allowed(const SideRules& s, int c) {
    if (IsPlane(c) && (s.ports == 0 || (s.player && (s.restriction == 3 || s.restriction == 4))))
        return false;
    if (IsCarrier(c) && s.player && s.restriction == 4) return false;
    if (IsSub(c) && s.player && s.restriction == 2) return false;
    return true;
}

int Cells(const std::vector<int>& units) {
    int n = 0;
    for (int c : units) n += IsPlane(c) ? 0 : IsTwoCell(c) ? 2 : 1;
    return n;
}

int Planes(const std::vector<int>& units) {
    return static_cast<int>(std::count_if(units.begin(), units.end(), IsPlane));
}

// Adds from the lists in turn, one unit at a time, while the side has room.
void Fill(std::vector<int>& units, const SideRules& s, const std::vector<const std::vector<int>*>& lists,
          int avoid = 0) {
    std::vector<std::size_t> next(lists.size(), 0);
    const int planeCap = std::min(6, 2 * s.ports);
    for (int round = 0; static_cast<int>(units.size()) < s.targetUnits && round < 200; ++round) {
        const auto& list = *lists[static_cast<std::size_t>(round) % lists.size()];
        auto& k = next[static_cast<std::size_t>(round) % lists.size()];
        if (list.empty()) continue;
        const int c = list[k++ % list.size()];
        if (!Allowed(s, c) || c == avoid) continue;
        if (IsPlane(c) && Planes(units) >= planeCap) continue;
        if (!IsPlane(c) && Cells(units) + (IsTwoCell(c) ? 2 : 1) > s.maxCells) continue;
        units.push_back(c);
    }
}

// Counters to what the objective asks the player to sink.
std::vector<int> HuntersFor(int target, const Palette& p) {
    if (IsSub(target)) return p.hunter;
    if (IsPlane(target)) return {73, 80, 56, 70};
    if (IsTransport(target))
        return p.subs.empty() ? p.escort : std::vector<int>{p.subs.front(), p.escort.front(), p.air.front()};
    return {p.air.front(), p.battle.front(), p.subs.front(), p.escort.front()};
}

// Groups: a heavy ship leads with its escorts, submarines and planes go in pairs, transports
// sail with an escort. Computer groups keep to three so that a sector can hold them.
std::vector<FleetGroup> Group(std::vector<int> units, int groupSize) {
    auto weight = [](int c) {
        if (IsCarrier(c)) return 0;
        if (c >= 60 && c <= 69) return 1;
        if (c >= 50 && c <= 59) return 2;
        if (IsTransport(c) || AuxiliaryClasses.Has(c)) return 3;
        if (IsSub(c)) return 5;
        if (IsPlane(c)) return 6;
        return 4;  // destroyers and escorts
    };
    std::stable_sort(units.begin(), units.end(),
                     [&](int a, int b) { return weight(a) != weight(b) ? weight(a) < weight(b) : a < b; });
    std::vector<int> escorts, rest;
    for (int c : units) (weight(c) == 4 ? escorts : rest).push_back(c);
    std::vector<FleetGroup> groups;
    std::size_t e = 0;
    for (std::size_t i = 0; i < rest.size();) {
        FleetGroup g;
        g.classA = rest[i];
        const int w = weight(g.classA);
        const int same = w <= 1 ? 1 : w == 2 ? 2 : w == 3 ? 2 : 2;
        while (i < rest.size() && rest[i] == g.classA && g.countA < same) ++g.countA, ++i;
        if (w <= 3) {
            const int room = groupSize - g.countA;
            while (e < escorts.size() && g.countB < std::min(room, w <= 1 ? 2 : 1) &&
                   (g.classB == 0 || escorts[e] == g.classB)) {
                g.classB = escorts[e++];
                ++g.countB;
            }
        }
        groups.push_back(g);
    }
    while (e < escorts.size()) {
        FleetGroup g;
        g.classA = escorts[e];
        while (e < escorts.size() && escorts[e] == g.classA && g.countA < std::min(groupSize, 2))
            ++g.countA, ++e;
        groups.push_back(g);
    }
    // Too many groups: the smallest of the same lead class are merged while they fit.
    for (std::size_t i = 0; groups.size() > kMaxGroups && i < groups.size(); ++i)
        for (std::size_t j = i + 1; j < groups.size() && groups.size() > kMaxGroups; ++j)
            if (groups[j].classA == groups[i].classA && groups[i].countB == 0 && groups[j].countB == 0 &&
                groups[i].countA + groups[j].countA <= groupSize) {
                groups[i].countA += groups[j].countA;
                groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(j--));
            }
    if (groups.size() > kMaxGroups) throw std::runtime_error("fleet needs more than 20 groups");
    return groups;
}

int OwnedPorts(const ScenarioMapSpec& map, std::uint8_t owner) {
    return map.CountPorts(owner, 1) + map.CountPorts(owner, 2);
}

int SizeOfMap(const ScenarioMapSpec& map) {
    const int area = map.Width * map.Height;
    return area <= 700 ? 8 : area <= 1800 ? 12 : area <= 3200 ? 15 : 18;
}

}  // namespace

std::array<SideFleet, 2> PlanFleets(const CatalogueRow& row, const ScenarioMapSpec& map) {
    const auto& o = row.Objective;
    const int mapSize = SizeOfMap(map);
    SideRules player{row.PlayerNation, true, OwnedPorts(map, 1), row.Restriction, 0, 30};
    SideRules computer{row.ComputerNation, false, OwnedPorts(map, 2), 0, 0, 30};
    player.targetUnits = std::clamp(4 + row.StartMoney / 150, 5, mapSize);
    const bool deathMatch = row.Type == 1;
    // In a death match the player also has its points to spend: the computer matches its fleet.
    computer.targetUnits =
        std::min(mapSize + 6, deathMatch ? player.targetUnits : player.targetUnits * 3 / 2);

    std::vector<int> mine, theirs;
    // What the scenario names must exist on its side.
    for (const auto& p : row.Placements)
        if (p.x != 0 && p.Class != 0) mine.push_back(p.Class);
    for (const auto& [cls, name] :
         {std::pair{row.SpecialClass1, row.SpecialName1}, std::pair{row.SpecialClass2, row.SpecialName2}}) {
        if (cls == 0) continue;
        auto& side = cls > 100 ? theirs : mine;
        const int c = cls > 100 ? cls - 100 : cls;
        if (std::find(side.begin(), side.end(), c) == side.end()) side.push_back(c);
    }
    const Palette& pp = PaletteOf(row.PlayerNation);
    const Palette& cp = PaletteOf(row.ComputerNation);
    std::vector<int> playerFocus, computerFocus;
    switch (o.Kind) {
        case 1:  // take the enemy's major ports: a battle fleet that can go into harbour
            playerFocus = pp.battle;
            computerFocus = cp.escort;
            break;
        case 2:  // hold the own major ports
            playerFocus = pp.escort;
            computerFocus = cp.battle;
            break;
        case 3: {  // sink Count units of Class: they are there, and the player has the means
            const int extra = o.Count >= 4 ? 2 : 1;
            for (int k = 0; k < o.Count + extra; ++k) theirs.push_back(o.Class);
            playerFocus = HuntersFor(o.Class, pp);
            computerFocus = IsTransport(o.Class) ? cp.escort : cp.battle;
            break;
        }
        case 4: {  // bring units of Class into the target port, with their escort
            for (int k = 0; k < o.Threshold1 + 2; ++k) mine.push_back(o.Class);
            playerFocus = pp.hunter;
            computerFocus = cp.subs;
            break;
        }
        default:  // destroy everything
            playerFocus = pp.battle;
            computerFocus = cp.battle;
            break;
    }
    for (int c : mine)
        if (!Allowed(player, c) && !(IsTransport(c)))
            throw std::runtime_error("scenario " + std::to_string(row.Id) + " needs class " +
                                     std::to_string(c) + " that its restriction forbids");
    // The computer's dispersal selectors: give it groups they can send out.
    auto selectorClasses = [&cp](int sel) -> std::vector<int> {
        if (sel == 0) return {};
        if (sel == 210) return cp.escort;
        if (sel > 100 && sel <= 200) {
            std::vector<int> in;
            for (const auto* list : {&cp.battle, &cp.escort, &cp.hunter, &cp.subs, &cp.air})
                for (int c : *list)
                    if (c >= sel - 100 && c <= sel - 91 && std::find(in.begin(), in.end(), c) == in.end())
                        in.push_back(c);
            return in.empty() ? std::vector<int>{} : std::vector<int>{in.front()};
        }
        return {sel};
    };
    for (int sel : {row.DispersalClass1, row.DispersalClass2})
        for (int c : selectorClasses(sel))
            if (Allowed(computer, c)) theirs.push_back(c);

    // What the scenario insists on comes on top of the usual size, so an escort keeps its escorts.
    player.targetUnits = std::max(player.targetUnits, static_cast<int>(mine.size()) + 4);
    computer.targetUnits = std::max(computer.targetUnits, static_cast<int>(theirs.size()) + 3);
    Fill(mine, player, {&playerFocus, &pp.escort, &playerFocus, &pp.battle, &pp.subs, &pp.air});
    // A death match is won by sinking everything: the computer keeps no planes there, which sit
    // on land at its ports where no ship can reach them.
    const std::vector<int> noPlanes;
    Fill(theirs, computer,
         {&computerFocus, &cp.escort, &computerFocus, &cp.subs, &cp.battle, deathMatch ? &noPlanes : &cp.air},
         // The ships to sink are the ones the objective counts, and no more of them come as filler.
         o.Kind == 3 ? o.Class : 0);
    if (o.Kind == 1 && std::count_if(mine.begin(), mine.end(), TakesPorts) < 3)
        throw std::runtime_error("scenario " + std::to_string(row.Id) + ": too few warships to take ports");
    if (Cells(mine) > player.maxCells + 6 || Cells(theirs) > computer.maxCells + 6)
        throw std::runtime_error("scenario " + std::to_string(row.Id) +
                                 ": fleet does not fit its start blocks");

    std::array<SideFleet, 2> fleets;
    fleets[0].groups = Group(mine, kPlayerGroupSize);
    // The ships to sink wait at the computer's start in groups of four, which no sector can
    // hold, so that they never leave it: the player must go and find them, while the rest of
    // the computer's fleet comes for the player.
    std::vector<FleetGroup> targets;
    if (o.Kind == 3 && !IsPlane(o.Class)) {
        const int n = static_cast<int>(std::count(theirs.begin(), theirs.end(), o.Class));
        theirs.erase(std::remove(theirs.begin(), theirs.end(), o.Class), theirs.end());
        int pad = 0;
        for (int c : cp.escort)
            if (pad == 0 && c != o.Class && Allowed(computer, c)) pad = c;
        for (int left = n; left > 0; left -= 4) {
            FleetGroup g{o.Class, std::min(left, 4), 0, 0};
            if (g.countA < 4) g.classB = pad != 0 ? pad : o.Class, g.countB = 4 - g.countA;
            if (g.classB == g.classA) g.countA += g.countB, g.classB = 0, g.countB = 0;
            targets.push_back(g);
        }
    }
    fleets[1].groups = Group(theirs, kComputerGroupSize);
    fleets[1].groups.insert(fleets[1].groups.end(), targets.begin(), targets.end());
    if (fleets[1].groups.size() > kMaxGroups)
        throw std::runtime_error("scenario " + std::to_string(row.Id) + ": more than 20 computer groups");
    return fleets;
}

std::string FormatFleetList() {
    std::string text =
        "0 fleet list: a head line per scenario and side (scenario ID + side), then 81 numbers\n";
    char buf[64];
    std::vector<int> keys;
    for (const CatalogueRow& row : ScenarioCatalogueRows()) {
        if (row.Type != 1 && row.Type != 2) continue;
        const ScenarioMapSpec* map = FindScenarioMap(row.MapNumber);
        if (!map)
            throw std::runtime_error("scenario " + std::to_string(row.Id) + ": map " +
                                     std::to_string(row.MapNumber) + " is not in the map table");
        const auto fleets = PlanFleets(row, *map);
        for (int side = 0; side < 2; ++side) {
            const int key = row.Id + side;
            if (std::find(keys.begin(), keys.end(), key) != keys.end())
                throw std::runtime_error("fleet key " + std::to_string(key) + " used twice");
            keys.push_back(key);
            std::snprintf(buf, sizeof buf, "%d ", key);
            text += buf;
            text += std::string(row.Name) + (side == 0 ? " - player\n" : " - computer\n");
            // The body on one line that starts with 0, so that no body line can pass for a head.
            text += "0";
            for (int g = 0; g < kMaxGroups; ++g) {
                FleetGroup grp;
                if (g < static_cast<int>(fleets[static_cast<std::size_t>(side)].groups.size()))
                    grp = fleets[static_cast<std::size_t>(side)].groups[static_cast<std::size_t>(g)];
                std::snprintf(buf, sizeof buf, "  %d %d %d %d", grp.classA, grp.countA, grp.classB,
                              grp.countB);
                text += buf;
            }
            text += "\n";
        }
    }
    return text;
}

void WriteFleetList(const OutputTree& out) {
    out.Write("BAZE/TAKT.TXT", FormatFleetList());
}

}  // namespace kestrane::datagen
