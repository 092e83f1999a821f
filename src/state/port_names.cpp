// Port names by map region; the spellings are the list's own.
#include "state/port_names.h"

#include <array>
#include <string_view>

#include "common/errors.h"

namespace kestrane {
namespace {

using RegionNames = std::array<std::string_view, kNamedPortsPerRegion>;

// The row is the region number less one and the place in the row is the port number less one, so
// inserting or reordering a name renames ports. Rows with fewer than ten names leave the rest as
// empty views: region 12 lists three, so its ports 4..10 have no name. A surplus row or name fails
// to compile; a missing one does not.
constexpr std::array<RegionNames, kNamedRegionCount> kPortNames = {{
    {"Alfa", "Bravo", "Charlie", "Delta", "Echo", "Baker", "Fox", "Golf"},
    {"Fox", "Golf", "Hotel", "India", "Juliet", "Jig", "Lima", "King"},
    {"Lima", "King", "Nan", "Mike", "Oscar", "Papa", "Queen", "Romeo"},
    {"Queen", "Romeo", "Roger", "Sierra", "Sugar", "Tango", "Victor", "Whiskey"},
    {"Victor", "Whiskey", "Yankee", "Zulu", "Uncle", "Zebra", "Alfa", "Bravo"},
    {"Livorno", "Venice", "Vieste", "Salerno", "Arbatax", "Messina", "Catanzaro", "Tricase", "Ajaccio",
     "Anzio"},
    {"Weymouth", "Newport", "Brighton", "Cherbourg", "Dieppe", "Calais"},
    {"Singapore", "Kuala Lumpur", "", "Baharu"},
    {"Tokio", "Philipines", "Brisbane", "Saipan", "Guadalcanal", "Tarawa", "Midway", "Hawai", "Samoa",
     "Los Angeles"},
    {"Guimaras", "Leyte", "Princesa", "Zamboanga", "Butuan", "Mindanao"},
    {"Pearl Harbor", "Honolulu", "Wailuku", "Hilo", "Mauna", "Kauai", "Lanai", "Jarvis"},
    {"Spit", "Sand Island", "Eastern Isle"},
    {"Tokio", "Philipines", "Brisbane", "Saipan", "Guadalcanal", "Tarawa", "Wake", "Tuvalu", "Truk",
     "Auckland"},
    {"Kama Rock", "Kitano", "Tachiva", "Mingami", "Tobishi"},
    {"Midway", "Hawai", "San Francisc", "Los Angeles", "Guadalajara", "Samoa"},
    {"Moresby", "Rabaul", "Guadalcanal", "Cape York", "Brisbane", "Sydney", "Auckland"},
    {"Sapporo", "Hokkaido", "Sendai", "Akita", "Fukuoka", "Tokio", "Okinawa"},
    {"Mathopen", "Bones", "Bergen"},
}};

}  // namespace

std::string NamedPortName(int region, int port) {
    // Both numbers count from 1, and a 0 let through would wrap to a huge index in the casts
    // below. Region 12, port 2 reads [11][1], "Sand Island".
    if (region < 1 || region > kNamedRegionCount || port < 1 || port > kNamedPortsPerRegion) return {};
    return std::string(kPortNames[static_cast<std::size_t>(region - 1)][static_cast<std::size_t>(port - 1)]);
}

std::string NamedPortName(const GameState& state, int port) {
    return NamedPortName(state.CurrentScenario.MapRegion, port);
}

std::string PortDisplayName(const GameState& state, int port) {
    return PortDisplayName(state, state.CurrentScenario.MapRegion, port);
}

std::string PortDisplayName(const GameState& state, int region, int port) {
    // A port outside the table throws here, before Ports is indexed, whereas NamedPortName answers
    // such a number with an empty string.
    if (port < 1 || port > MaxPorts)
        throw RangeCheckError("port " + std::to_string(port) + " outside 1.." + std::to_string(MaxPorts));
    const PortRecord& record = state.Ports[port];
    std::string text = record.PortClass == 1 ? "Major Port " : "Port ";
    // Whole-number division: with TextureCellCount 7, ports 1..3 may show a name and port 4 shows
    // coordinates. Ports past 10 also fall back to coordinates, because the lookup comes back
    // empty.
    const std::string name = port <= state.TextureCellCount / 2 ? NamedPortName(region, port) : std::string();
    if (!name.empty()) return text + name;
    return text + std::to_string(record.x) + "-" + std::to_string(record.y);
}

}  // namespace kestrane
