// Coastlines of the generated maps: land outlines (polygons and small islands in map cells) drawn
// with a fixed noise along their edges, so that coasts get bays, capes and ragged fjords instead of
// straight box sides, and straits that are cut open again afterwards. Works on a plain land grid;
// ports, start areas and labels are the map generator's business.
#pragma once

#include <cstdint>
#include <vector>

namespace kestrane::datagen {

struct Pt {
    double x = 0, y = 0;
};

// A land mass; cell centres are the integer points.
struct Outline {
    std::vector<Pt> corners;
    double rough = 1.0;   // how far (cells) the coast may wander off the outline
    bool fjords = false;  // a ragged coast cut by narrow inlets, with skerries off it
};

// A small island: an ellipse. Its centre cell is always land.
struct Isle {
    double cx = 0, cy = 0, rx = 0.6, ry = 0.6;
};

// Water that stays open: cells within halfWidth of the path.
struct Channel {
    std::vector<Pt> path;
    double halfWidth = 0.5;
};

// A ring of coral round a lagoon, open where the gap says (a direction in degrees, 0 east, 90 south).
struct Ring {
    double cx = 0, cy = 0, r = 3;
    double gapAt = 90, gapWidth = 50;
};

struct CoastSet {
    std::vector<Outline> lands;
    std::vector<Isle> isles;
    std::vector<Channel> channels;
    std::vector<Ring> reefs;
};

struct CoastGrid {
    int w = 0, h = 0;
    std::vector<std::uint8_t> land;    // 1 land
    std::vector<std::uint8_t> strait;  // 1 kept open
    std::vector<std::uint8_t> reef;    // 1 coral
    CoastGrid(int width, int height) : w(width), h(height), land(Size()), strait(Size()), reef(Size()) {}
    std::size_t Size() const { return static_cast<std::size_t>(w * h); }
    std::size_t I(int x, int y) const { return static_cast<std::size_t>((x - 1) + (y - 1) * w); }
    bool In(int x, int y) const { return x >= 1 && y >= 1 && x <= w && y <= h; }
};

// Draws a coast set; seed fixes the noise (one seed per region keeps its maps alike).
void DrawCoasts(CoastGrid& grid, const CoastSet& set, std::uint64_t seed);

}  // namespace kestrane::datagen
