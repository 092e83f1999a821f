// Map requests from the scenario map table (see world_maps.h).
#include "world_maps.h"

#include <array>
#include <string>
#include <utility>

#include "geography_text.h"
#include "state/ids.h"
#include "state/scenario_catalogue.h"
#include "state/scenario_maps.h"

namespace kestrane::datagen {
namespace {

// Tests the alliance bits from 1 up to 4, so a mask that holds 2 and 3 gives 2. A mask with none
// of the four still gives 1.
std::uint8_t FirstAlliance(std::uint8_t mask) {
    for (std::uint8_t a = 1; a <= 4; ++a)
        if (mask & AllianceBit(a)) return a;
    return 1;
}

// Keeps just the first box of the text and drops the rest; a text that yields no box gives a
// default Box.
Box FirstBox(std::string_view text, int w, int h) {
    const auto boxes = BoxesIn(text, w, h);
    return boxes.empty() ? Box{} : boxes.front();
}

// Maps where the computer's fleet, started at the usual reach, comes too late for the turn
// limits of their scenarios (measured by the mission soak): it starts nearer the player's.
constexpr std::pair<int, int> kCloserFronts[] = {
    {92, 10}, {102, 11}, {131, 10}, {162, 11}, {361, 10}, {362, 10}, {410, 10},
};

}  // namespace

MapRequest RequestFor(const ScenarioMapSpec& spec) {
    MapRequest r;
    r.number = spec.MapNumber;
    r.width = spec.Width;
    r.height = spec.Height;
    r.region = spec.Region;
    r.geography = spec.Geography;
    r.playerAlliance = FirstAlliance(spec.PlayerAlliances);
    r.computerAlliance = FirstAlliance(spec.ComputerAlliances);
    // Who fights whom here: the start areas the scenarios of this map really use. The side
    // most of them play takes the first block of its start box.
    std::array<int, 5> playerCount{}, computerCount{};
    for (const CatalogueRow& row : ScenarioCatalogueRows()) {
        if (row.MapNumber != spec.MapNumber || (row.Type != 1 && row.Type != 2)) continue;
        const std::uint8_t p = NationAlliance(row.PlayerNation), c = NationAlliance(row.ComputerNation);
        if (p < 1 || p > 4 || c < 1 || c > 4) continue;
        r.foes[c] = static_cast<std::uint8_t>(r.foes[c] | AllianceBit(p));
        ++playerCount[p];
        ++computerCount[c];
    }
    for (std::uint8_t a = 1; a <= 4; ++a) {
        if (playerCount[a] > playerCount[r.playerAlliance]) r.playerAlliance = a;
        if (computerCount[a] > computerCount[r.computerAlliance]) r.computerAlliance = a;
    }
    r.playerStart = FirstBox(spec.PlayerStart, r.width, r.height);
    r.computerStart = FirstBox(spec.ComputerStart, r.width, r.height);
    for (int n = 1; n <= spec.PortCount(); ++n) {
        const MapPortSpec* p = spec.Port(static_cast<std::uint8_t>(n));
        if (!p) break;
        r.ports.push_back({p->Owner == 1, p->PortClass == 1, IntendedCell(p->Where)});
    }
    if (!spec.KeepOpenSea.empty()) r.keepSea = BoxesIn(spec.KeepOpenSea, r.width, r.height);
    // The cells the scenarios of this map place ships on stay open water.
    for (const CatalogueRow& row : ScenarioCatalogueRows())
        if (row.MapNumber == spec.MapNumber)
            for (const auto& p : row.Placements)
                if (p.x != 0) r.keepSea.push_back({p.x, p.y, p.x, p.y});
    r.textureCap = TextureCap(spec.Geography);
    for (const auto& [map, reach] : kCloserFronts)
        if (map == spec.MapNumber) r.frontReach = reach;
    return r;
}

// The file name comes from MapNumber, not from the position in the table, so reordering the table
// renames no file.
void WriteWorldMaps(const OutputTree& out) {
    for (const auto& spec : ScenarioMapTable) {
        const GeneratedMap map = GenerateMap(RequestFor(spec));
        out.Write("BAZE/ZEM/F" + std::to_string(spec.MapNumber) + "_OST.TXT", FormatMapFile(map));
    }
}

}  // namespace kestrane::datagen
