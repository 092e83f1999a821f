// Map files of the default data root: a believable sea per map number (coasts and islands drawn
// with consistent land pieces, ports on the coast with their names beside them, textures, hazards,
// border lines) and the zone table the computer opponent lives in (start pseudo-zones with free
// start blocks, patrol zones linked into one network, port zones for the ports whose zone matters).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kestrane::datagen {

struct Cell {
    int x = 0, y = 0;
    bool operator==(const Cell&) const = default;
};

struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

struct MapPortRequest {
    bool playerOwned = false;
    bool major = false;
    Cell intended;  // the cell the port should be at or near; {0, 0} when free
};

struct MapRequest {
    int number = 0;
    int width = 0, height = 0;
    int region = 0;
    std::string_view geography;         // words that shape a map without a drawn region
    std::uint8_t playerAlliance = 1;    // first alliance of the player's side, 1..4
    std::uint8_t computerAlliance = 2;  // and of the computer's
    Box playerStart, computerStart;     // where each side's start blocks should lie (x0 0: free)
    std::vector<MapPortRequest> ports;  // in port-number order
    std::vector<Box> keepSea;           // cells the scenarios put ships on
    int textureCap = -1;                // at most this many texture lines; -1 no limit
    int frontReach = 13;                // the computer's blocks at most this far from the player's first
    // [computer alliance]: the AllianceBit mask of the alliances its scenarios here play against
    std::array<std::uint8_t, 5> foes{};
};

struct MapPlacement {
    int value = 0, x = 0, y = 0;
    const char* tag = "";
};

struct ZoneLine {
    int number = 0, size = 0, ox = 0, oy = 0;
    std::array<int, 5> links{};
    int alliance = 0, port = 0;
};

struct StartBlock {
    int alliance = 0;  // 1..4
    int edge = 0;      // 0 fills from the west facing east, 4 from the east facing west
    int ox = 0, oy = 0;
};

struct GeneratedMap {
    int number = 0, width = 0, height = 0;
    std::vector<int> cellValue;          // per cell (x-1) + (y-1) * width: 0 sea, 13..57 land, 8..12 overlay
    std::vector<MapPlacement> ports;     // values 1..4, in port-number order
    std::vector<MapPlacement> textures;  // values 101..120
    std::vector<std::pair<Cell, Cell>> borders;
    std::vector<ZoneLine> zones;         // 1..4 first, then the real zones in number order
    std::array<StartBlock, 4> blocks{};  // by alliance - 1

    int At(int x, int y) const { return cellValue[static_cast<std::size_t>((x - 1) + (y - 1) * width)]; }
};

// Builds one map; throws std::runtime_error when the request cannot give a playable map.
GeneratedMap GenerateMap(const MapRequest& request);

// The text of "F<n>_OST.TXT".
std::string FormatMapFile(const GeneratedMap& map);

}  // namespace kestrane::datagen
