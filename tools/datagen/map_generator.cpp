// Map generation (see map_generator.h). Steps, in order: land (drawn region or shaped from the
// map's geography words), start areas and ship cells kept open, one connected sea, ports on the
// coast, hazards, textures, border lines, land pieces from the neighbours, then the zone table.
#include "map_generator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <stdexcept>

#include "coast_outlines.h"
#include "coastline.h"
#include "det_random.h"
#include "geography_text.h"
#include "land_pieces.h"
#include "region_geography.h"
#include "state/port_names.h"
#include "state/scenario_maps.h"

namespace kestrane::datagen {
namespace {

constexpr int kBlock = 6;       // side of a start block
constexpr int kBlockShift = 4;  // the fallback block lies this many columns further in
constexpr int kMaxRealZones = 22;
constexpr int kMaxPortZones = 8;
// The computer's fleet starts at most the request's front reach (between block origins) from the
// player's, close enough that its first moves bring it into contact, with at least kFrontGap
// cells of water between its blocks and the player's, out of reach of the first turn's guns.
constexpr int kFrontGap = 4;
constexpr int kFrontZoneSize = 8;  // the side of the patrol zone laid over a player's start block
constexpr int kFrontSpanMax = 14;  // two blocks within this square share one front zone

// Block covers the 36 cells of a start block; Reserved covers the cleared ring round it and the
// boxes requested as sea. Both keep ports, islets, hazards, textures and border lines off the
// cell, but a port may open onto Reserved water and not onto Block water.
enum class Mark : std::uint8_t { None, Reserved, Block };

// Coordinates run from 1 to w and from 1 to h, and each layer holds one entry per cell, row by
// row. The layers overlap: a port keeps its land flag, and an overlay may lie on a cell that is
// also land. Whether a ship can pass is therefore a question for Solid or OpenSea, not for land
// alone.
struct Work {
    int w = 0, h = 0;
    std::vector<std::uint8_t> land;  // 1 land mass
    std::vector<int> overlay;        // 0 or 8..12
    std::vector<std::uint8_t> port;  // 1 port cell
    std::vector<Mark> mark;
    std::vector<std::int8_t> label;  // 1 land label, -1 sea label, 0 none
    // Filled by FloodMainSea with the open cells that side steps join to its start. Writing land,
    // overlay or port does not update it.
    std::vector<std::uint8_t> mainSea;
    std::vector<std::uint8_t> strait;  // 1 water that must stay open (a strait, a harbour's water)
    // One entry per requested port, in the request's order, with x = 0 for a port that names no
    // cell on the map. PlacePorts looks entries up by the port's index, so none may be left out.
    std::vector<Cell> harbours;        // the ports' own cells

    // The layers are sized through Size(), which reads w and h; this works because those two are
    // declared, and so initialised, before the vectors.
    Work(int width, int height)
        : w(width),
          h(height),
          land(Size()),
          overlay(Size()),
          port(Size()),
          mark(Size(), Mark::None),
          label(Size()),
          mainSea(Size()),
          strait(Size()) {}
    std::size_t Size() const { return static_cast<std::size_t>(w * h); }
    bool In(int x, int y) const { return x >= 1 && y >= 1 && x <= w && y <= h; }
    // Valid only for cells that pass In. On a map 40 wide, (3, 2) gives 2 + 40 = 42, while x = 0
    // would silently give the last cell of the row above.
    std::size_t I(int x, int y) const { return static_cast<std::size_t>((x - 1) + (y - 1) * w); }
    // Blocks ships: land or an overlay (a port is open water).
    bool Solid(int x, int y) const { return !port[I(x, y)] && (land[I(x, y)] || overlay[I(x, y)]); }
    // The bounds test comes first because Solid indexes the layers without checking. Off-map cells
    // thus count as closed, which stops the flood at the border.
    bool OpenSea(int x, int y) const { return In(x, y) && !Solid(x, y); }
};

constexpr int kDx4[4] = {1, 0, -1, 0};
constexpr int kDy4[4] = {0, 1, 0, -1};

// Squared, so that comparisons stay in whole numbers; use it to rank distances, not as a length in
// cells.
int Dist2(Cell a, Cell b) {
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}
int Chebyshev(Cell a, Cell b) {
    return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}

// Counts over the square of side 2r + 1 without its centre, so r = 2 gives at most 24. Ports do
// not count although they keep their land flag, which means that placing a port lowers the count
// of its neighbours.
int LandAround(const Work& m, int x, int y, int r) {
    int n = 0;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            if ((dx || dy) && m.In(x + dx, y + dy) && m.land[m.I(x + dx, y + dy)] &&
                !m.port[m.I(x + dx, y + dy)])
                ++n;
    return n;
}

// ---- Land ------------------------------------------------------------------------------------

// Copies a drawn coast set into the map: land, straits kept open, coral reefs.
void ApplyCoasts(Work& m, const CoastSet& set, std::uint64_t seed) {
    // The grid has the map's size, so one index serves both. Land and strait are overwritten for
    // the whole map; overlay is only added to, with the value of a coral reef.
    CoastGrid g(m.w, m.h);
    DrawCoasts(g, set, seed);
    for (std::size_t i = 0; i < m.Size(); ++i) {
        m.land[i] = g.land[i];
        m.strait[i] = g.strait[i];
        if (g.reef[i]) m.overlay[i] = 9;
    }
}

// A labelled region: its outlines drawn with the same ragged coasts, then the label cells settle
// what must be land and what sea.
void DrawRegionLand(Work& m, const RegionGeography& g) {
    CoastSet set;
    for (const auto& poly : g.polygons) {
        Outline o;
        for (const Cell c : poly) o.corners.push_back({double(c.x), double(c.y)});
        o.rough = 0.6;
        set.lands.push_back(o);
    }
    // The region number is the seed for these coasts, not the map number, so maps of one region
    // pass the same seed.
    for (const auto& d : g.discs) set.isles.push_back({d.cx, d.cy, d.rx, d.ry});
    ApplyCoasts(m, set, static_cast<std::uint64_t>(g.region));
    // Labels come after the coasts because they override them. Each cell is also remembered in the
    // label layer, with its sign, so that EnforceLabels can restore it and later steps can avoid
    // it. Cells of a label that runs off the map are skipped.
    for (const auto& l : g.labels) {
        const int n = LabelCellCount(l.text, l.size);
        for (int k = 0; k < n; ++k) {
            const int x = l.x + k;
            if (!m.In(x, l.y)) continue;
            m.label[m.I(x, l.y)] = l.sea ? -1 : 1;
            m.land[m.I(x, l.y)] = !l.sea;
        }
    }
}

// Smooth value noise 0..255 over the map, fixed by the map's random numbers.
class Noise {
  public:
    // Random values sit on a lattice with one point every spacing cells. The 3 spare columns and
    // rows keep the points at gx + 1 and gy + 1 in range for cells on the last column and row.
    Noise(DetRandom& rnd, int w, int h, int spacing) : spacing_(spacing), cols_(w / spacing + 3) {
        points_.resize(static_cast<std::size_t>(cols_ * (h / spacing + 3)));
        for (auto& p : points_) p = rnd.Below(256);
    }
    // Blends the four lattice points round the cell by closeness. With spacing 5, x = 7 lies 2
    // cells past point 1, so the weights are 3 and 2: values 100 and 200 give 700 in both rows,
    // and 700 * 5 / 25 = 140. The weights sum to spacing squared, so the result stays in the range
    // of the points.
    int At(int x, int y) const {
        const int gx = x / spacing_, gy = y / spacing_, fx = x % spacing_, fy = y % spacing_;
        auto p = [this](int i, int j) { return points_[static_cast<std::size_t>(i + j * cols_)]; };
        const int top = p(gx, gy) * (spacing_ - fx) + p(gx + 1, gy) * fx;
        const int bottom = p(gx, gy + 1) * (spacing_ - fx) + p(gx + 1, gy + 1) * fx;
        return (top * (spacing_ - fy) + bottom * fy) / (spacing_ * spacing_);
    }

  private:
    int spacing_, cols_;
    std::vector<int> points_;
};

// Distance of a cell from the core of a box, 1 at the box's rim; a side on the map edge is
// open (the land runs on beyond it), an axis spanning the whole map does not count.
double BoxDistance(const Work& m, const Box& b, int x, int y) {
    // For a box 10..15 inside the map the centre is 12.5 and the radius 3.25: v = 15 gives 0.77
    // and v = 16 gives 1.08. The added 0.75 keeps the radius above zero for a box one cell wide.
    // For a box 1..8 the map edge acts as the core: v = 1 gives 0.06, v = 8 gives 0.91.
    auto axis = [](int v, int lo, int hi, int extent) {
        const bool low = lo == 1, high = hi == extent;
        if (low && high) return 0.0;
        if (low) return (v - 0.5) / (hi + 0.25);
        if (high) return (extent + 0.5 - v) / (extent + 1.25 - lo);
        const double c = (lo + hi) / 2.0, r = (hi - lo) / 2.0 + 0.75;
        return (v - c) / r;
    };
    const double tx = axis(x, b.x0, b.x1, m.w), ty = axis(y, b.y0, b.y1, m.h);
    // The axes combine as on an ellipse, so corners of the box come out farther than the middles
    // of its sides. With one axis spanning the map the shape becomes a band, and with both every
    // cell has distance 0.
    return std::sqrt(tx * tx + ty * ty);
}

// Noise shifts the threshold on the box distance from cell to cell, which makes the outline
// ragged. The loop runs 2 cells past the box because some thresholds exceed 1.
void DrawFeature(Work& m, const Feature& f, const Noise& coarse, const Noise& fine) {
    const int margin = 2;
    for (int y = std::max(1, f.box.y0 - margin); y <= std::min(m.h, f.box.y1 + margin); ++y)
        for (int x = std::max(1, f.box.x0 - margin); x <= std::min(m.w, f.box.x1 + margin); ++x) {
            const double d = BoxDistance(m, f.box, x, y);
            const auto i = m.I(x, y);
            switch (f.kind) {
                case FeatureKind::Land:
                    // The threshold runs from 0.615 at noise 0 to 1.065 at noise 255, so the coast
                    // wanders both inside and slightly outside the rim.
                    if (d <= 0.84 + 0.45 * (coarse.At(x, y) / 255.0 - 0.5)) m.land[i] = 1;
                    break;
                case FeatureKind::Fjords:
                    // Inside distance 0.35 the land stays solid; farther out, cells with fine
                    // noise of 70 or less are left as they were, which opens the inlets.
                    if (d <= 0.84 + 0.45 * (coarse.At(x, y) / 255.0 - 0.5) &&
                        (d < 0.35 || fine.At(x, y) > 70))
                        m.land[i] = 1;
                    break;
                case FeatureKind::Water:
                    if (d <= 0.9 + 0.3 * (coarse.At(x, y) / 255.0 - 0.5)) m.land[i] = 0;
                    break;
                case FeatureKind::Atoll:
                    // The ring between 0.62 and 0.95 becomes land except where the fine noise
                    // leaves gaps, and everything inside it is cleared to form the lagoon, even
                    // land drawn by an earlier feature.
                    if (d >= 0.62 && d <= 0.95 && fine.At(x, y) > 60) m.land[i] = 1;
                    if (d < 0.62) m.land[i] = 0;
                    break;
                case FeatureKind::Reef:
                    if (d <= 1.0 && (x + y) % 2 == 0) m.overlay[i] = 9;
                    break;
            }
        }
}

// Land of a map without a drawn region, from the boxes of its description.
void DrawShapedLand(Work& m, DetRandom& rnd, std::string_view geography) {
    // Both grids draw from the shared generator, coarse first. Swapping them, or adding a draw
    // before them, changes the map and all that is drawn later from the same sequence.
    const Noise coarse(rnd, m.w, m.h, 5), fine(rnd, m.w, m.h, 2);
    const auto features = FeaturesIn(geography, m.w, m.h);
    // Shapes are drawn by kind, not in text order, because they overwrite each other: water must
    // come after land to cut bays and straits into it. Within one kind the text order holds.
    constexpr FeatureKind order[] = {FeatureKind::Land, FeatureKind::Fjords, FeatureKind::Atoll,
                                     FeatureKind::Water, FeatureKind::Reef};
    for (FeatureKind k : order)
        for (const auto& f : features)
            if (f.kind == k) DrawFeature(m, f, coarse, fine);
}

bool IsIntendedPort(const MapRequest& req, int x, int y) {
    for (const auto& p : req.ports)
        if (p.intended.x == x && p.intended.y == y) return true;
    return false;
}

// Open water counted from a cell outwards in one direction, the nearest cells weighing most.
int WaterTowards(const Work& m, Cell c, int d) {
    // Weights 3, 2 and 1 for the next three cells, so open water scores 6 and a coast drawn one
    // cell off scores 3. Land on the way does not end the count, and off-map cells add nothing.
    int score = 0;
    for (int k = 1; k <= 3; ++k) {
        const int x = c.x + kDx4[d] * k, y = c.y + kDy4[d] * k;
        if (m.In(x, y) && !m.land[m.I(x, y)]) score += 4 - k;
    }
    return score;
}

// A port whose cell a label covers goes to the nearest cell beside the label.
Cell HarbourCell(const Work& m, const MapRequest& req, Cell want) {
    // The cell must be on the map, which the caller checks. Rings 1 to 3 are searched outwards,
    // skipping labelled cells and the intended cells of other ports, so no port takes another's
    // place. If all three rings fail, the labelled cell is returned, and EnforceLabels then has
    // the last word on it.
    if (m.label[m.I(want.x, want.y)] == 0) return want;
    for (int r = 1; r <= 3; ++r)
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) {
                const int x = want.x + dx, y = want.y + dy;
                if (std::max(std::abs(dx), std::abs(dy)) != r || !m.In(x, y) || m.label[m.I(x, y)] != 0)
                    continue;
                if (!IsIntendedPort(req, x, y)) return {x, y};
            }
    return want;
}

// Each port's own cell becomes a harbour: land to stand on, its water on the side that opens to
// the sea (cut in as a small inlet where the coast is drawn a cell off), and land enough round
// it for batteries and planes.
void PrepareHarbours(Work& m, const MapRequest& req) {
    std::vector<Cell>& cells = m.harbours;
    for (const auto& p : req.ports)
        cells.push_back(m.In(p.intended.x, p.intended.y) ? HarbourCell(m, req, p.intended) : Cell{});
    // All harbours become land before the first water side is chosen; otherwise the scores would
    // depend on the order of the ports, with a later harbour still counted as open water.
    for (const Cell c : cells)
        if (c.x) m.land[m.I(c.x, c.y)] = 1, m.overlay[m.I(c.x, c.y)] = 0;
    auto isHarbour = [&cells](int x, int y) {
        return std::find(cells.begin(), cells.end(), Cell{x, y}) != cells.end();
    };
    std::vector<std::pair<Cell, int>> harbours;  // port cell, side of its water
    for (const Cell c : cells) {
        if (!c.x) continue;
        // The score starts at -1 so that a side with no water at all, scoring 0, can still be
        // chosen and cut open. On equal scores the first direction wins, in the order east, south,
        // west, north.
        int best = -1, bestScore = -1;
        for (int d = 0; d < 4; ++d) {
            const int x = c.x + kDx4[d], y = c.y + kDy4[d];
            if (!m.In(x, y) || isHarbour(x, y) || m.label[m.I(x, y)] == 1) continue;
            const int score = WaterTowards(m, c, d);
            if (score > bestScore) bestScore = score, best = d;
        }
        if (best < 0) continue;
        const int wx = c.x + kDx4[best], wy = c.y + kDy4[best];
        m.land[m.I(wx, wy)] = 0;
        m.overlay[m.I(wx, wy)] = 0;
        // The strait flag makes MakeOneSea join this cell to the main sea, and keeps the land
        // patch below and the islets off it.
        m.strait[m.I(wx, wy)] = 1;
        harbours.push_back({c, best});
    }
    // A second pass, after every inlet is cut, so that the land added for one port cannot fill the
    // water of another. Ports with at least 8 land cells within 2 cells are left alone.
    for (const auto& [c, d] : harbours) {
        if (LandAround(m, c.x, c.y, 2) >= 8) continue;
        // The centre of the added land lies 1.2 cells away from the water side. For a port at (10,
        // 10) with water to the east it is (8.8, 10): (8, 10) becomes land, while (11, 9) is 2.42
        // away, beyond 2.3, and is left as it was.
        const double cx = c.x - kDx4[d] * 1.2, cy = c.y - kDy4[d] * 1.2;
        for (int y = c.y - 2; y <= c.y + 2; ++y)
            for (int x = c.x - 2; x <= c.x + 2; ++x)
                if (m.In(x, y) && !m.strait[m.I(x, y)] && m.label[m.I(x, y)] == 0 &&
                    (x - cx) * (x - cx) + (y - cy) * (y - cy) <= 2.3 * 2.3)
                    m.land[m.I(x, y)] = 1, m.overlay[m.I(x, y)] = 0;
    }
}

// Runs after PrepareHarbours, which can raise a labelled cell to land when no free cell lies near
// it.
void EnforceLabels(Work& m) {
    for (std::size_t i = 0; i < m.Size(); ++i)
        if (m.label[i]) m.land[i] = m.label[i] > 0;
}

// ---- Start areas -----------------------------------------------------------------------------

constexpr std::uint8_t AllyOf(std::uint8_t alliance) {
    constexpr std::uint8_t ally[5] = {0, 3, 4, 1, 2};
    return alliance <= 4 ? ally[alliance] : 0;
}

struct Placed {
    Cell origin;
    bool ok = false;
};

// True unless at least gap free columns or rows separate the two blocks. With gap 1, origins at x
// = 1 and x = 8 are allowed: the blocks cover 1..6 and 8..13, and column 7 stays free.
bool Overlaps(Cell a, Cell b, int gap) {
    return a.x < b.x + kBlock + gap && b.x < a.x + kBlock + gap && a.y < b.y + kBlock + gap &&
           b.y < a.y + kBlock + gap;
}

// Cost of clearing a 6x6 block: land named by a label cannot go; other land can, at a price.
int BlockCost(const Work& m, Cell o) {
    if (o.x < 1 || o.y < 1 || o.x + kBlock - 1 > m.w || o.y + kBlock - 1 > m.h) return -1;
    int cost = 0;
    for (int y = o.y; y < o.y + kBlock; ++y)
        for (int x = o.x; x < o.x + kBlock; ++x) {
            const auto i = m.I(x, y);
            if (m.label[i] == 1 || m.mark[i] == Mark::Block) return -1;
            cost += m.land[i] ? 10 : 0;
        }
    // A block and the ring it clears keep off the harbours: the ports stay where history put them.
    for (const Cell h : m.harbours) {
        if (!h.x) continue;
        // The gap is the number of rings between harbour and block, 0 when the harbour lies
        // inside. For a block over columns 10..15, a harbour in one of its rows at x = 17 has gap
        // 2 and costs 40; at x = 16 the cleared ring would cover it, which costs 150.
        const int gap =
            std::max({o.x - h.x, h.x - (o.x + kBlock - 1), o.y - h.y, h.y - (o.y + kBlock - 1), 0});
        cost += gap <= 1 ? 150 : gap <= 3 ? 40 : 0;
    }
    return cost;
}

Cell BestBlock(const Work& m, const std::vector<Cell>& candidates, const std::vector<Cell>& taken,
               Cell prefer) {
    // An x of 0 in the result means that no candidate fits; it cannot be a real origin, since
    // BlockCost refuses x below 1.
    Cell best{};
    long bestScore = -1;
    for (const Cell c : candidates) {
        bool free = true;
        for (const Cell t : taken) free = free && !Overlaps(c, t, 1);
        const int cost = free ? BlockCost(m, c) : -1;
        if (cost < 0) continue;
        // Cost comes before distance: one land cell adds 10 * 1000, as much as a squared distance
        // of 100 cells. Among blocks of equal cost the nearest to prefer wins, then the first in
        // the list.
        const long score = cost * 1000L + Dist2(c, prefer);
        if (bestScore < 0 || score < bestScore) bestScore = score, best = c;
    }
    return best;
}

// Expects an origin that BlockCost accepted, since the inside is cleared without looking at
// labels. The ring keeps water round the block, so ships can leave it on every side where the ring
// lies on the map and no named land stands.
void ReserveBlock(Work& m, Cell o) {
    for (int y = o.y - 1; y <= o.y + kBlock; ++y)
        for (int x = o.x - 1; x <= o.x + kBlock; ++x) {
            if (!m.In(x, y)) continue;
            const auto i = m.I(x, y);
            const bool inside = x >= o.x && x < o.x + kBlock && y >= o.y && y < o.y + kBlock;
            if (inside) {
                m.mark[i] = Mark::Block;
            } else if (m.label[i] == 1 || m.mark[i] == Mark::Block) {
                continue;  // the ring gives way to named land and to a neighbouring block
            } else {
                m.mark[i] = Mark::Reserved;
            }
            m.land[i] = 0;
            m.overlay[i] = 0;
        }
}

// Two blocks per side: the side's own alliance in its start box, its ally's next to it on the
// side facing `toward` (the other side's start). keepOff holds the other side's blocks, placed
// already: the ally's block keeps kFrontGap cells of water from them and lies within reach of
// `toward` where there is room, since some scenarios put the computer's ally against the player.
std::array<Cell, 2> PlaceSide(Work& m, const Box& box, Cell fallback, std::vector<Cell>& taken, Cell toward,
                              const std::vector<Cell>& keepOff, int reach) {
    Box b = box;
    if (b.x0 == 0) b = {fallback.x, fallback.y, fallback.x + kBlock - 1, fallback.y + kBlock - 1};
    const Cell prefer{(b.x0 + b.x1) / 2 - 2, (b.y0 + b.y1) / 2 - 2};
    std::vector<Cell> nearBox;
    for (int reach = 0; reach <= 12; reach += 3) {
        for (int oy = b.y0 - 1 - reach; oy <= b.y1 - kBlock + 2 + reach; ++oy)
            for (int ox = b.x0 - 1 - reach; ox <= b.x1 - kBlock + 2 + reach; ++ox)
                nearBox.push_back({ox, oy});
        if (BestBlock(m, nearBox, taken, prefer).x != 0) break;
    }
    const Cell a = BestBlock(m, nearBox, taken, prefer);
    if (a.x == 0) throw std::runtime_error("no room for a start block");
    taken.push_back(a);
    ReserveBlock(m, a);
    std::vector<Cell> beside;
    auto clear = [&keepOff](Cell c) {
        for (const Cell k : keepOff)
            if (Overlaps(c, k, kFrontGap)) return false;
        return true;
    };
    if (!keepOff.empty())
        for (int oy = 1; oy + kBlock - 1 <= m.h; ++oy)
            for (int ox = 1; ox + kBlock - 1 <= m.w; ++ox)
                if (Dist2({ox, oy}, toward) <= reach * reach && clear({ox, oy})) beside.push_back({ox, oy});
    if (BestBlock(m, beside, taken, a).x == 0) beside.clear();
    for (int step = kBlock + 1; step <= kBlock + 6 && beside.empty(); ++step) {
        for (const Cell c :
             {Cell{a.x, a.y + step}, Cell{a.x, a.y - step}, Cell{a.x - step, a.y}, Cell{a.x + step, a.y},
              Cell{a.x + step, a.y + step}, Cell{a.x - step, a.y + step}, Cell{a.x + step, a.y - step},
              Cell{a.x - step, a.y - step}})
            if (clear(c)) beside.push_back(c);
        if (BestBlock(m, beside, taken, a).x == 0) beside.clear();
    }
    const Cell second = BestBlock(m, beside, taken, toward);
    if (second.x == 0) throw std::runtime_error("no room for the ally's start block");
    taken.push_back(second);
    ReserveBlock(m, second);
    return {a, second};
}

// Land cells (labelled land counting heavily) on the straight line between two cells.
int LandOnLine(const Work& m, Cell a, Cell b) {
    const int n = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
    int land = 0;
    for (int k = 0; k <= n; ++k) {
        const int x = a.x + (n == 0 ? 0 : (b.x - a.x) * k / n), y = a.y + (n == 0 ? 0 : (b.y - a.y) * k / n);
        if (m.In(x, y) && m.land[m.I(x, y)]) land += m.label[m.I(x, y)] == 1 ? 10 : 1;
    }
    return land;
}

// Where the computer's first start block goes: within reach of the player's first
// block (the request's front reach), across open water from it (its ships steer straight at the player's
// start), on the side where the map's history puts the computer.
Box FrontBox(const Work& m, const Box& wanted, Cell fallback, Cell player, const std::vector<Cell>& taken,
             int reach) {
    Box b = wanted;
    if (b.x0 == 0) b = {fallback.x, fallback.y, fallback.x + kBlock - 1, fallback.y + kBlock - 1};
    const Cell history{(b.x0 + b.x1) / 2 - 2, (b.y0 + b.y1) / 2 - 2};
    const Cell pc{player.x + 3, player.y + 3};
    const int hx = history.x - player.x, hy = history.y - player.y;
    if (hx * hx + hy * hy <= reach * reach) return b;
    Cell best{};
    long bestScore = -1;
    for (int oy = 1; oy + kBlock - 1 <= m.h; ++oy)
        for (int ox = 1; ox + kBlock - 1 <= m.w; ++ox) {
            const int dx = ox - player.x, dy = oy - player.y;
            const int d2 = dx * dx + dy * dy;
            if (d2 > reach * reach) continue;
            bool free = true;
            for (const Cell t : taken) free = free && !Overlaps({ox, oy}, t, kFrontGap);
            const int cost = free ? BlockCost(m, {ox, oy}) : -1;
            if (cost < 0) continue;
            // Away from the history's bearing costs as much as a few land cells on the way.
            const double cosine =
                (dx * hx + dy * hy) / std::sqrt(static_cast<double>(d2) * (hx * hx + hy * hy));
            const long score = LandOnLine(m, pc, {ox + 3, oy + 3}) * 400L + cost * 10L +
                               static_cast<long>(std::lround((1.0 - cosine) * 600.0));
            if (bestScore < 0 || score < bestScore) bestScore = score, best = {ox, oy};
        }
    if (best.x == 0) return b;
    return {best.x, best.y, best.x + kBlock - 1, best.y + kBlock - 1};
}

// ---- Offshore islets ----------------------------------------------------------------------------

std::uint64_t CellHash(std::uint64_t seed, int x, int y) {
    DetRandom r(seed * 1000003u + static_cast<std::uint64_t>(x) * 7919u +
                static_cast<std::uint64_t>(y) * 104729u);
    return r.NextRaw();
}

bool NearLand(const Work& m, int x, int y, int r) {
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            if (m.In(x + dx, y + dy) && m.land[m.I(x + dx, y + dy)]) return true;
    return false;
}

// The whole 5 x 5 square must lie on the map and be free of marks, labels, straits and overlays,
// and each port's intended cell must be more than 3 cells away. Land is not tested here; NearLand
// does that.
bool QuietWater(const Work& m, const MapRequest& req, int x, int y) {
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (!m.In(nx, ny)) return false;
            const auto i = m.I(nx, ny);
            if (m.mark[i] != Mark::None || m.label[i] != 0 || m.strait[i] || m.overlay[i]) return false;
        }
    for (const auto& p : req.ports)
        if (Chebyshev(p.intended, {x, y}) <= 3) return false;
    return true;
}

// Rocks and islets a few cells off the coasts, where they block no strait, start area or harbour.
void PlaceIslets(Work& m, const MapRequest& req) {
    // The cap grows with the area: a map of 60 x 40 gets at most 2400 / 320 = 7. The scan starts
    // at the top, so the cap is used up there first.
    const int cap = m.w * m.h / 320;
    int placed = 0;
    for (int y = 3; y <= m.h - 2 && placed < cap; ++y)
        for (int x = 3; x <= m.w - 2 && placed < cap; ++x) {
            if (CellHash(static_cast<std::uint64_t>(req.region), x, y) % 1000 >= 22) continue;
            // Land must lie 2 or 3 cells away but not next to the cell, so an islet never touches
            // a coast. Each islet is written at once and counts as land for the next test, which
            // keeps islets apart too.
            if (NearLand(m, x, y, 1) || !NearLand(m, x, y, 3) || !QuietWater(m, req, x, y)) continue;
            m.land[m.I(x, y)] = 1;
            ++placed;
        }
}

// ---- One sea ---------------------------------------------------------------------------------

void FloodMainSea(Work& m, Cell from) {
    std::fill(m.mainSea.begin(), m.mainSea.end(), 0);
    std::deque<Cell> queue{from};
    m.mainSea[m.I(from.x, from.y)] = 1;
    while (!queue.empty()) {
        const Cell c = queue.front();
        queue.pop_front();
        for (int d = 0; d < 4; ++d) {
            const int x = c.x + kDx4[d], y = c.y + kDy4[d];
            if (!m.OpenSea(x, y) || m.mainSea[m.I(x, y)]) continue;
            m.mainSea[m.I(x, y)] = 1;
            queue.push_back({x, y});
        }
    }
}

// Opens the shortest channel from cell to the main sea, going round land that a label names.
void CarveChannel(Work& m, Cell cell) {
    std::vector<int> parent(m.Size(), -1);
    std::deque<Cell> queue{cell};
    parent[m.I(cell.x, cell.y)] = static_cast<int>(m.I(cell.x, cell.y));
    while (!queue.empty()) {
        const Cell c = queue.front();
        queue.pop_front();
        if (m.mainSea[m.I(c.x, c.y)]) {
            // The start is its own parent, which ends this walk back from the sea. The walk does
            // not reach the start itself, so its land is cleared separately.
            for (std::size_t i = m.I(c.x, c.y); static_cast<int>(i) != parent[i];
                 i = static_cast<std::size_t>(parent[i])) {
                m.land[i] = 0;
                m.overlay[i] = 0;
            }
            m.land[m.I(cell.x, cell.y)] = 0;
            return;
        }
        for (int d = 0; d < 4; ++d) {
            const int x = c.x + kDx4[d], y = c.y + kDy4[d];
            if (!m.In(x, y) || parent[m.I(x, y)] >= 0 || m.label[m.I(x, y)] == 1) continue;
            parent[m.I(x, y)] = static_cast<int>(m.I(c.x, c.y));
            queue.push_back({x, y});
        }
    }
    throw std::runtime_error("no channel can reach the open sea");
}

void MakeOneSea(Work& m, Cell root) {
    FloodMainSea(m, root);
    for (int y = 1; y <= m.h; ++y)
        for (int x = 1; x <= m.w; ++x) {
            // Start areas, cells kept as sea, sea labels, straits and harbour water must all be
            // reachable. Each carved channel is followed by a new flood, so cells that it joins
            // along the way need no channel of their own.
            const bool needed =
                m.mark[m.I(x, y)] != Mark::None || m.label[m.I(x, y)] == -1 || m.strait[m.I(x, y)];
            if (needed && !m.mainSea[m.I(x, y)]) {
                CarveChannel(m, {x, y});
                FloodMainSea(m, root);
            }
        }
    // Lakes and enclosed pockets become land: no ship could ever reach them.
    for (std::size_t i = 0; i < m.Size(); ++i)
        if (!m.mainSea[i] && !m.land[i] && !m.overlay[i] && !m.port[i]) m.land[i] = 1;
}

// ---- Ports -----------------------------------------------------------------------------------

bool PortCandidate(const Work& m, int x, int y) {
    if (!m.land[m.I(x, y)] || m.label[m.I(x, y)] != 0 || m.mark[m.I(x, y)] != Mark::None) return false;
    bool water = false;
    for (int d = 0; d < 4; ++d) {
        const int nx = x + kDx4[d], ny = y + kDy4[d];
        if (m.In(nx, ny) && m.mainSea[m.I(nx, ny)] && m.mark[m.I(nx, ny)] != Mark::Block) water = true;
    }
    return water && LandAround(m, x, y, 2) >= 5;
}

// Each port goes to the coast cell nearest its intended cell; a port without one goes to the
// coast nearest its owner's start.
void PlacePorts(Work& m, const MapRequest& req, Cell playerHome, Cell computerHome,
                std::vector<MapPlacement>& out) {
    // The list is gathered once, but each candidate is tested again below, because every placed
    // port takes a land cell away from the count round its neighbours.
    std::vector<Cell> candidates;
    for (int y = 1; y <= m.h; ++y)
        for (int x = 1; x <= m.w; ++x)
            if (PortCandidate(m, x, y)) candidates.push_back({x, y});
    std::vector<Cell> chosen;
    for (std::size_t k = 0; k < req.ports.size(); ++k) {
        const auto& want = req.ports[k];
        const Cell harbour = k < m.harbours.size() ? m.harbours[k] : Cell{};
        // The prepared harbour comes first, since it may have moved off a label, then the intended
        // cell, then the owner's home. The target only ranks the coast cells; the port itself may
        // end up elsewhere.
        const Cell target = harbour.x          ? harbour
                            : want.intended.x  ? want.intended
                            : want.playerOwned ? playerHome
                                               : computerHome;
        Cell best{};
        int bestD = -1;
        for (const Cell c : candidates) {
            if (!PortCandidate(m, c.x, c.y)) continue;
            bool spaced = true;
            // A distance of at least 2 keeps ports from touching, even at a corner.
            for (const Cell p : chosen) spaced = spaced && Chebyshev(c, p) >= 2;
            const int d = Dist2(c, target);
            if (spaced && (bestD < 0 || d < bestD)) bestD = d, best = c;
        }
        if (best.x == 0) throw std::runtime_error("no coast left for port " + std::to_string(out.size() + 1));
        chosen.push_back(best);
        m.port[m.I(best.x, best.y)] = 1;
        // 1 and 2 are major ports of the player and the computer, 3 and 4 their minor ones. Ports
        // are added in the request's order, and BuildZones numbers them by this position.
        const int value = want.playerOwned ? (want.major ? 1 : 3) : (want.major ? 2 : 4);
        out.push_back({value, best.x, best.y, "PORT"});
    }
}

// ---- Hazards, textures, border lines -----------------------------------------------------------

bool AllSeaAround(const Work& m, int x, int y, int r) {
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (!m.In(nx, ny) || m.Solid(nx, ny) || m.port[m.I(nx, ny)] ||
                m.mark[m.I(nx, ny)] != Mark::None || m.label[m.I(nx, ny)] != 0)
                return false;
        }
    return true;
}

// The results are overlay values of the land piece table; 8 is not among them because PlaceBorders
// sets it.
int HazardValue(int region) {
    if (region == 18) return 11;                // pack ice off Norway
    if (region == 7) return 12;                 // sandbanks in the Channel
    if (region >= 8 && region <= 17) return 9;  // coral in the Pacific
    return 10;                                  // rocky shoals elsewhere
}

void PlaceHazards(Work& m, DetRandom& rnd, int region) {
    const int want = m.w * m.h / 500;
    std::vector<Cell> placed;
    // Up to 60 tries per hazard, then the map goes without the rest: 60 x 40 cells want 4 hazards
    // within 240 tries. Rejected tries also use up random numbers.
    for (int tries = 0; static_cast<int>(placed.size()) < want && tries < want * 60; ++tries) {
        const Cell c{rnd.Between(2, m.w - 1), rnd.Between(2, m.h - 1)};
        // A clear square of 9 x 9 keeps each hazard at least 5 cells from anything solid, earlier
        // hazards included. A single cell in so much water cannot cut the sea in two.
        if (!AllSeaAround(m, c.x, c.y, 4)) continue;
        m.overlay[m.I(c.x, c.y)] = HazardValue(region);
        placed.push_back(c);
    }
}

// Tiles 2p - 1 and 2p of a region's texture row carry the name of port p, when the region's
// name list has one; the other tiles of 1..20 are sea details.
bool NameTile(int region, int tile) {
    return !NamedPortName(region, (tile + 1) / 2).empty();
}

// A cell a texture may take: open sea that no port, hazard, mark or label holds.
bool TextureCellFree(const Work& m, int x, int y) {
    if (!m.In(x, y)) return false;
    const auto i = m.I(x, y);
    return m.mainSea[i] && !m.port[i] && !m.overlay[i] && m.mark[i] == Mark::None && m.label[i] == 0;
}

// The two cells side by side nearest to port p's cell that take its name, {0, 0} when none
// lies within reach. A name may lie in the water kept open around a start block, not in it.
Cell NameCells(const Work& m, Cell port, const std::vector<Cell>& used) {
    auto free = [&](int x, int y) {
        if (!m.In(x, y) || std::find(used.begin(), used.end(), Cell{x, y}) != used.end()) return false;
        const auto i = m.I(x, y);
        return m.mainSea[i] && !m.port[i] && !m.overlay[i] && m.mark[i] != Mark::Block && m.label[i] == 0;
    };
    for (int r = 1; r <= 3; ++r)
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r - 1; dx <= r; ++dx) {
                // The nearer of the two cells lies on ring r.
                const int near =
                    std::min(std::max(std::abs(dx), std::abs(dy)), std::max(std::abs(dx + 1), std::abs(dy)));
                if (near != r) continue;
                const int x = port.x + dx, y = port.y + dy;
                if (free(x, y) && free(x + 1, y)) return {x, y};
            }
    return {};
}

void PlaceTextures(Work& m, DetRandom& rnd, const MapRequest& req, const std::vector<MapPlacement>& ports,
                   std::vector<MapPlacement>& out) {
    // Twice the number of ports lets every port of the region's name list show its name.
    const int named = std::min(10, static_cast<int>(req.ports.size()));
    int want = std::max({2 * named, 6, std::min(40, m.w * m.h / 250)});
    if (req.textureCap >= 0) want = std::min(want, req.textureCap);
    // Each named port gets its name beside it, as far as the lines allowed reach.
    std::vector<Cell> used;
    for (int p = 1; p <= std::min(named, want / 2); ++p) {
        if (!NameTile(req.region, 2 * p)) continue;
        const auto& port = ports[static_cast<std::size_t>(p - 1)];
        const Cell c = NameCells(m, {port.x, port.y}, used);
        if (c.x == 0) continue;
        out.push_back({100 + 2 * p - 1, c.x, c.y, "NAME"});
        out.push_back({100 + 2 * p, c.x + 1, c.y, "NAME"});
        used.push_back(c);
        used.push_back({c.x + 1, c.y});
    }
    std::vector<int> details;
    for (int t = 1; t <= 20; ++t)
        if (!NameTile(req.region, t)) details.push_back(t);
    std::vector<Cell> coast, open;
    for (int y = 1; y <= m.h; ++y)
        for (int x = 1; x <= m.w; ++x) {
            if (!TextureCellFree(m, x, y) || std::find(used.begin(), used.end(), Cell{x, y}) != used.end())
                continue;
            bool nearPort = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (m.In(x + dx, y + dy) && m.port[m.I(x + dx, y + dy)]) nearPort = true;
            if (nearPort) continue;
            (LandAround(m, x, y, 1) > 0 ? coast : open).push_back({x, y});
        }
    while (static_cast<int>(out.size()) < want && !details.empty()) {
        auto& pool = !coast.empty() ? coast : open;
        if (pool.empty()) throw std::runtime_error("no sea left for textures");
        const auto pick = static_cast<std::size_t>(rnd.Below(static_cast<int>(pool.size())));
        const Cell c = pool[pick];
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
        const int tile = details[static_cast<std::size_t>(rnd.Below(static_cast<int>(details.size())))];
        out.push_back({100 + tile, c.x, c.y, "TEXTURE"});
    }
}

// Where a strait leaves the map between two land cells on its edge, a line of buoys closes it.
void PlaceBorders(Work& m, std::vector<std::pair<Cell, Cell>>& out) {
    struct Edge {
        int x0, y0, dx, dy, length, inx, iny;
    };
    // Top, bottom, left and right edge: a start cell, the direction along the edge, its length and
    // the step towards the inside of the map.
    const Edge edges[4] = {{1, 1, 1, 0, m.w, 0, 1},
                           {1, m.h, 1, 0, m.w, 0, -1},
                           {1, 1, 0, 1, m.h, 1, 0},
                           {m.w, 1, 0, 1, m.h, -1, 0}};
    for (const Edge& e : edges) {
        int t = 0;
        while (t < e.length && out.size() < 4) {
            if (m.Solid(e.x0 + e.dx * t, e.y0 + e.dy * t)) {
                ++t;
                continue;
            }
            int run = 0;
            while (t + run < e.length && !m.Solid(e.x0 + e.dx * (t + run), e.y0 + e.dy * (t + run))) ++run;
            // A gap that reaches a corner has no land on that side and stays open. With t = 5 and
            // run = 4 on the top edge, the line would go from (6, 1) to (9, 1).
            const bool closed = t > 0 && t + run < e.length;  // land at both ends of the gap
            bool usable = closed && run >= 2 && run <= 8;
            for (int k = 0; usable && k < run; ++k) {
                const int cx = e.x0 + e.dx * (t + k), cy = e.y0 + e.dy * (t + k);
                const int ix = cx + e.inx, iy = cy + e.iny;
                // Each cell of the gap must be free, and the cell behind it must belong to the
                // main sea, so the line only closes the edge and leaves water inside it.
                usable = m.mark[m.I(cx, cy)] == Mark::None && m.label[m.I(cx, cy)] == 0 &&
                         !m.port[m.I(cx, cy)] && m.In(ix, iy) && m.mainSea[m.I(ix, iy)] &&
                         !m.port[m.I(ix, iy)];
            }
            if (usable) {
                const Cell a{e.x0 + e.dx * t, e.y0 + e.dy * t};
                const Cell b{e.x0 + e.dx * (t + run - 1), e.y0 + e.dy * (t + run - 1)};
                // Every cell gets the overlay, so that later steps see it as solid, but only the
                // two ends are returned, as the file stores a line by its ends.
                for (int k = 0; k < run; ++k) m.overlay[m.I(a.x + e.dx * k, a.y + e.dy * k)] = 8;
                out.push_back({a, b});
            }
            t += run;
        }
    }
}

// ---- Zones -----------------------------------------------------------------------------------

struct Zone {
    // Here size is the side of the square, port is the port's number from 1 or 0 for a patrol
    // zone, and links count from 0. BuildZones adds 5 to turn a link into a zone number of the
    // file.
    int size = 0, ox = 0, oy = 0, port = 0;
    int gx = 0, gy = 0;      // place in the patrol grid (patrol zones)
    std::vector<int> links;  // indices into the zone list
};

int SeaCount(const Work& m, int x0, int y0, int size) {
    int n = 0;
    for (int y = y0; y < y0 + size; ++y)
        for (int x = x0; x < x0 + size; ++x)
            if (m.In(x, y) && m.mainSea[m.I(x, y)]) ++n;
    return n;
}

// Free open water that a dispersed group can be put on around a zone's centre.
int FreeNearCentre(const Work& m, int cx, int cy, int r) {
    int n = 0;
    for (int y = cy - r; y <= cy + r; ++y)
        for (int x = cx - r; x <= cx + r; ++x)
            if (x > 0 && y > 0 && x < m.w && y < m.h && m.mainSea[m.I(x, y)] &&
                m.mainSea[m.I(x, y - 1 > 0 ? y - 1 : y)])
                ++n;
    return n;
}

// Takes the smallest side whose grid has at most 14 zones. For 60 x 40, side 14 needs 5 * 3 = 15
// and side 15 needs 4 * 3 = 12, so 15 is used. 14 patrol zones still leave room for 8 port zones
// within the limit of 22.
int PatrolZoneSize(int w, int h) {
    for (int s = 12; s <= 36; ++s)
        if (((w + s - 1) / s) * ((h + s - 1) / s) <= 14) return std::min({s, w, h});
    return std::min({36, w, h});
}

std::vector<Zone> PatrolZones(const Work& m) {
    const int s = PatrolZoneSize(m.w, m.h);
    const int nx = (m.w + s - 1) / s, ny = (m.h + s - 1) / s;
    // Spreads the zones evenly so that the first starts at 1 and the last ends on the map edge,
    // overlapping where needed. With extent 40, s = 15 and n = 3 the origins are 1, 14 and 26. A
    // single zone is handled apart, as n - 1 would divide by zero.
    auto origin = [s](int i, int n, int extent) {
        return n == 1 ? 1 : 1 + (i * (extent - s) + (n - 1) / 2) / (n - 1);
    };
    std::vector<Zone> zones;
    for (int gy = 0; gy < ny; ++gy)
        for (int gx = 0; gx < nx; ++gx) {
            Zone z;
            z.size = s;
            z.ox = origin(gx, nx, m.w);
            z.oy = origin(gy, ny, m.h);
            z.gx = gx;
            z.gy = gy;
            const int c = s / 2;
            // At least 30 percent of the square must be main sea, and at least 30 of the 81 cells
            // round its centre free. Zones that fail are dropped, so the grid can have holes.
            const bool seaEnough = SeaCount(m, z.ox, z.oy, s) * 10 >= s * s * 3;
            const bool roomAtCentre = FreeNearCentre(m, z.ox + c, z.oy + c, 4) >= 30;
            if (seaEnough && roomAtCentre) zones.push_back(z);
        }
    if (zones.empty()) throw std::runtime_error("no patrol zone has open sea");
    return zones;
}

// A cell a station scan can stop on: open water in the zone's row, stepping from start by step.
bool StationRowHasWater(const Work& m, int y, int start, int step, int lo, int hi) {
    for (int x = start; x >= lo && x <= hi; x += step)
        if (m.mainSea[m.I(x, y)] && !m.port[m.I(x, y)] && m.mainSea[m.I(x, y - 1)]) return true;
    return false;
}

// Tests a 6 x 6 square: its second row must offer water to a scan from either side, its fifth row
// to a scan from the left, and the cell that CentreOf gives must be main sea. z is filled only on
// success.
bool PortZoneAt(const Work& m, int ox, int oy, Zone& z) {
    if (ox < 1 || oy < 2 || ox + 5 > m.w || oy + 5 > m.h) return false;
    const int hi = ox + 5;
    if (!StationRowHasWater(m, oy + 1, ox + 1, +1, ox, hi) ||
        !StationRowHasWater(m, oy + 1, ox + 4, -1, ox, hi) ||
        !StationRowHasWater(m, oy + 4, ox + 1, +1, ox, hi))
        return false;
    if (!m.mainSea[m.I(ox + 3, oy + 3)]) return false;
    z.size = 6;
    z.ox = ox;
    z.oy = oy;
    return true;
}

// Tries the 36 squares that contain the port and keeps the one with the most sea, the first on a
// tie. At least 14 of its 36 cells must be sea. out may be written even when the result is false,
// so read it only after true.
bool FitPortZone(const Work& m, Cell port, Zone& out) {
    int bestSea = -1;
    for (int oy = port.y - 5; oy <= port.y; ++oy)
        for (int ox = port.x - 5; ox <= port.x; ++ox) {
            Zone z;
            if (!PortZoneAt(m, ox, oy, z)) continue;
            const int sea = SeaCount(m, ox, oy, 6);
            if (sea > bestSea) bestSea = sea, out = z;
        }
    return bestSea >= 14;
}

// Adds one direction only, so callers call it twice for a mutual link. A link to itself, a
// repeated one or a sixth one is dropped without a sign; the file has five link columns.
void AddLink(std::vector<Zone>& zones, int a, int b) {
    auto& la = zones[static_cast<std::size_t>(a)].links;
    if (a != b && std::find(la.begin(), la.end(), b) == la.end() && la.size() < 5) la.push_back(b);
}

Cell CentreOf(const Zone& z) {
    return {z.ox + z.size / 2, z.oy + z.size / 2};
}

// Links: a spanning tree of the patrol zones first (neighbours in the grid, the nearest first),
// then each port zone to its nearest patrol zone and back, then the other grid neighbours.
void LinkZones(std::vector<Zone>& zones, int patrolCount) {
    // An entry of 0 or more means that the zone has joined the tree. At least one patrol zone must
    // exist, which PatrolZones ensures by throwing when it finds none.
    std::vector<int> tree(static_cast<std::size_t>(patrolCount), -1);
    tree[0] = 0;
    for (int joined = 1; joined < patrolCount; ++joined) {
        int bestA = -1, bestB = -1, bestD = 1 << 30;
        for (int a = 0; a < patrolCount; ++a) {
            if (tree[static_cast<std::size_t>(a)] < 0) continue;
            // The tree stops at 4 links per zone, one below the limit, so that each patrol zone
            // keeps a slot for a port zone or another neighbour.
            if (zones[static_cast<std::size_t>(a)].links.size() >= 4) continue;
            for (int b = 0; b < patrolCount; ++b) {
                if (tree[static_cast<std::size_t>(b)] >= 0) continue;
                const int d = Dist2(CentreOf(zones[static_cast<std::size_t>(a)]),
                                    CentreOf(zones[static_cast<std::size_t>(b)]));
                if (d < bestD) bestD = d, bestA = a, bestB = b;
            }
        }
        if (bestA < 0) throw std::runtime_error("patrol zones cannot be linked");
        tree[static_cast<std::size_t>(bestB)] = bestA;
        AddLink(zones, bestA, bestB);
        AddLink(zones, bestB, bestA);
    }
    for (int p = patrolCount; p < static_cast<int>(zones.size()); ++p) {
        int best = -1, bestD = 1 << 30;
        for (int a = 0; a < patrolCount; ++a) {
            if (zones[static_cast<std::size_t>(a)].links.size() >= 5) continue;
            const int d = Dist2(CentreOf(zones[static_cast<std::size_t>(a)]),
                                CentreOf(zones[static_cast<std::size_t>(p)]));
            if (d < bestD) bestD = d, best = a;
        }
        if (best < 0) continue;  // no patrol zone has a free link: the port zone stays unlinked
        AddLink(zones, best, p);
        AddLink(zones, p, best);
    }
    for (int a = 0; a < patrolCount; ++a)
        for (int b = 0; b < patrolCount; ++b) {
            const auto& za = zones[static_cast<std::size_t>(a)];
            const auto& zb = zones[static_cast<std::size_t>(b)];
            if (std::abs(za.gx - zb.gx) + std::abs(za.gy - zb.gy) == 1) {
                // Both zones need a free slot, or the link would run one way: b is tested here,
                // and the link back is added only if a really took its own.
                if (zones[static_cast<std::size_t>(b)].links.size() < 5) {
                    AddLink(zones, a, b);
                    if (std::find(za.links.begin(), za.links.end(), b) != za.links.end())
                        AddLink(zones, b, a);
                }
            }
        }
    // A patrol zone draws its next zone from the first link slots: patrol zones go first.
    for (int a = 0; a < static_cast<int>(zones.size()); ++a) {
        auto& l = zones[static_cast<std::size_t>(a)].links;
        // The partition is stable, so within each group the links keep the order in which they
        // were added, the tree links first.
        std::stable_partition(l.begin(), l.end(), [patrolCount](int z) { return z < patrolCount; });
    }
}

// A small patrol zone over a start block that some scenario's player starts in: the computer's
// groups are sent there, and its rails and diagonals all run through the block.
Zone FrontZone(const Work& m, Cell block, int index) {
    Zone z;
    z.size = std::min({kFrontZoneSize, m.w, m.h});
    z.ox = std::clamp(block.x + 3 - z.size / 2, 1, m.w - z.size + 1);
    z.oy = std::clamp(block.y + 3 - z.size / 2, 1, m.h - z.size + 1);
    z.gx = z.gy = -100 - index;  // off the grid: linked by distance only
    return z;
}

// A front zone over two neighbouring blocks: the square round both, a cell of water to spare.
Zone SpanZone(const Work& m, const Box& span, int index) {
    Zone z;
    z.size = std::min({std::max(span.x1 - span.x0, span.y1 - span.y0) + 3, m.w, m.h});
    z.ox = std::clamp((span.x0 + span.x1 + 1) / 2 - z.size / 2, 1, m.w - z.size + 1);
    z.oy = std::clamp((span.y0 + span.y1 + 1) / 2 - z.size / 2, 1, m.h - z.size + 1);
    z.gx = z.gy = -100 - index;
    return z;
}

void BuildZones(const Work& m, const MapRequest& req, const std::vector<MapPlacement>& ports,
                const std::array<StartBlock, 4>& blocks, std::vector<ZoneLine>& out) {
    // The front zones first, one over each block a player starts in, in alliance order.
    // Blocks side by side share one front zone spanning both, so that the groups sent there
    // meet whichever of the two alliances a scenario puts there.
    std::array<int, 5> frontOf{-1, -1, -1, -1, -1};
    std::vector<Zone> zones;
    std::vector<Box> spans;
    for (std::uint8_t a = 1; a <= 4; ++a) {
        bool attacked = false;
        for (std::uint8_t c = 1; c <= 4; ++c) attacked = attacked || (req.foes[c] & AllianceBit(a)) != 0;
        const StartBlock& b = blocks[static_cast<std::size_t>(a - 1)];
        if (!attacked || b.alliance == 0) continue;
        const Box own{b.ox, b.oy, b.ox + kBlock - 1, b.oy + kBlock - 1};
        int shared = -1;
        for (std::size_t f = 0; f < spans.size() && shared < 0; ++f) {
            const Box u{std::min(spans[f].x0, own.x0), std::min(spans[f].y0, own.y0),
                        std::max(spans[f].x1, own.x1), std::max(spans[f].y1, own.y1)};
            if (std::max(u.x1 - u.x0, u.y1 - u.y0) + 1 <= kFrontSpanMax) {
                shared = static_cast<int>(f);
                spans[f] = u;
                zones[f] = SpanZone(m, u, static_cast<int>(f));
            }
        }
        if (shared < 0) {
            shared = static_cast<int>(zones.size());
            spans.push_back(own);
            zones.push_back(FrontZone(m, {b.ox, b.oy}, shared));
        }
        frontOf[a] = shared;
    }
    const int fronts = static_cast<int>(zones.size());
    for (const Zone& z : PatrolZones(m)) zones.push_back(z);
    const int patrolCount = static_cast<int>(zones.size());
    const int portRoom = std::min(kMaxPortZones, kMaxRealZones - patrolCount);
    for (std::size_t p = 0; p < ports.size() && static_cast<int>(zones.size()) - patrolCount < portRoom;
         ++p) {
        const bool major = ports[p].value == 1 || ports[p].value == 2;
        Zone z;
        if (major && FitPortZone(m, {ports[p].x, ports[p].y}, z)) {
            z.port = static_cast<int>(p) + 1;
            zones.push_back(z);
        }
    }
    LinkZones(zones, patrolCount);
    // A front zone is entered only from the computer's start: groups on patrol elsewhere do not
    // drift onto the player's fleet by chance, they are sent.
    for (int a = fronts; a < patrolCount; ++a) {
        auto& l = zones[static_cast<std::size_t>(a)].links;
        l.erase(std::remove_if(l.begin(), l.end(), [fronts](int z) { return z < fronts; }), l.end());
    }
    for (const StartBlock& b : blocks) {
        ZoneLine line;
        line.number = b.alliance;
        line.size = b.edge;
        line.ox = b.ox;
        line.oy = b.oy;
        line.alliance = b.alliance;
        std::vector<int> links;
        for (std::uint8_t p = 1; p <= 4; ++p)
            if ((req.foes[b.alliance] & AllianceBit(p)) != 0 && frontOf[p] >= 0 &&
                std::find(links.begin(), links.end(), frontOf[p]) == links.end())
                links.push_back(frontOf[p]);
        // Groups that find the fronts full take the patrol zone nearest to the first; an alliance
        // that attacks nobody here takes the patrol zones nearest to its own start.
        const Cell aim =
            links.empty() ? Cell{b.ox + 3, b.oy + 3} : CentreOf(zones[static_cast<std::size_t>(links[0])]);
        std::vector<std::pair<int, int>> near;
        for (int a = fronts; a < patrolCount; ++a)
            near.push_back({Dist2(CentreOf(zones[static_cast<std::size_t>(a)]), aim), a});
        std::sort(near.begin(), near.end());
        // Each front is named twice, so that two groups in three head for it.
        if (!links.empty()) {
            const std::vector<int> named = links;
            links.clear();
            for (int f : named) links.insert(links.end(), {f, f});
        }
        const std::size_t want = links.empty() ? 3 : links.size() + 1;
        for (std::size_t k = 0; k < near.size() && links.size() < want; ++k) links.push_back(near[k].second);
        for (std::size_t k = 0; k < links.size() && k < line.links.size(); ++k) line.links[k] = links[k] + 5;
        out.push_back(line);
    }
    std::sort(out.begin(), out.end(),
              [](const ZoneLine& a, const ZoneLine& b) { return a.number < b.number; });
    for (std::size_t i = 0; i < zones.size(); ++i) {
        ZoneLine line;
        line.number = static_cast<int>(i) + 5;
        line.size = zones[i].size;
        line.ox = zones[i].ox;
        line.oy = zones[i].oy;
        for (std::size_t k = 0; k < zones[i].links.size(); ++k) line.links[k] = zones[i].links[k] + 5;
        line.port = zones[i].port;
        out.push_back(line);
    }
}

// ---- Assembly --------------------------------------------------------------------------------

// Which alliance starts in which block: each side's first alliance in its first block, its ally
// in the second; alliances that no side names fill what is left.
std::array<StartBlock, 4> AssignBlocks(const Work& m, const MapRequest& req,
                                       const std::array<Cell, 2>& player,
                                       const std::array<Cell, 2>& computer) {
    struct Slot {
        Cell origin;
        std::uint8_t alliance;
    };
    Slot slots[4] = {{player[0], 0}, {player[1], 0}, {computer[0], 0}, {computer[1], 0}};
    auto take = [&slots](int i, std::uint8_t a) {
        for (const auto& s : slots)
            if (s.alliance == a) return;
        if (slots[i].alliance == 0) slots[i].alliance = a;
    };
    take(0, req.playerAlliance);
    take(2, req.computerAlliance);
    take(1, AllyOf(req.playerAlliance));
    take(3, AllyOf(req.computerAlliance));
    for (std::uint8_t a = 1; a <= 4; ++a)
        for (int i = 0; i < 4; ++i) take(i, a);
    std::array<StartBlock, 4> blocks{};
    for (const auto& s : slots) {
        StartBlock& b = blocks[static_cast<std::size_t>(s.alliance - 1)];
        b.alliance = s.alliance;
        // The player's ships face the middle of the map; the computer's fill their block from
        // the edge that faces the player's first block, to meet it sooner.
        const bool computerSide = (&s - slots) >= 2;
        const Cell enemy = player[0];
        b.edge = computerSide && enemy.x < s.origin.x   ? 0
                 : computerSide && enemy.x > s.origin.x ? 4
                 : (s.origin.x + kBlock / 2 <= m.w / 2) ? 0
                                                        : 4;
        b.ox = s.origin.x;
        b.oy = s.origin.y;
    }
    return blocks;
}

std::vector<int> PieceValues(const Work& m) {
    std::vector<int> values(m.Size());
    // Cells off the map count as land, so no coast is drawn along the border. Overlays count as
    // land as well, while a port counts as sea, so the land round it shows a coast.
    auto solid = [&m](int x, int y) { return !m.In(x, y) || m.Solid(x, y); };
    constexpr int ndx[8] = {0, 1, 1, 1, 0, -1, -1, -1};
    constexpr int ndy[8] = {-1, -1, 0, 1, 1, 1, 0, -1};  // N, NE, E, SE, S, SW, W, NW: the mask bit order
    for (int y = 1; y <= m.h; ++y)
        for (int x = 1; x <= m.w; ++x) {
            const auto i = m.I(x, y);
            // Ports keep the value 0, like water, because they have their own lines in the map
            // file.
            if (m.port[i]) continue;
            if (m.overlay[i]) {
                values[i] = m.overlay[i];
                continue;
            }
            if (!m.land[i]) continue;
            std::uint8_t mask = 0;
            for (int k = 0; k < 8; ++k)
                if (solid(x + ndx[k], y + ndy[k])) mask = static_cast<std::uint8_t>(mask | (1u << k));
            values[i] = land::LandPieceFor(mask);
        }
    return values;
}

}  // namespace

GeneratedMap GenerateMap(const MapRequest& req) {
    if (req.width < 2 * kBlock + 4 || req.height < 2 * kBlock + 3 || req.width > 100 || req.height > 100)
        throw std::runtime_error("map " + std::to_string(req.number) + ": size out of range");
    if (req.ports.size() > 25)
        throw std::runtime_error("map " + std::to_string(req.number) + ": too many ports");
    try {
        Work m(req.width, req.height);
        DetRandom rnd(static_cast<std::uint64_t>(req.number) * 7919u +
                      static_cast<std::uint64_t>(req.region));
        const RegionGeography* drawn = DrawnRegion(req.region);
        const CoastSet* coasts = CoastSetOfMap(req.number);
        if (drawn)
            DrawRegionLand(m, *drawn);
        else if (coasts)
            ApplyCoasts(m, *coasts, static_cast<std::uint64_t>(req.region));
        else
            DrawShapedLand(m, rnd, req.geography);
        PrepareHarbours(m, req);
        EnforceLabels(m);

        std::vector<Cell> taken;
        const Cell computerFallback{req.width - kBlock - 1, req.height - kBlock - 1};
        const Box history = req.computerStart.x0 != 0
                                ? req.computerStart
                                : Box{computerFallback.x, computerFallback.y, computerFallback.x + kBlock - 1,
                                      computerFallback.y + kBlock - 1};
        const Cell historyCell{(history.x0 + history.x1) / 2 - 2, (history.y0 + history.y1) / 2 - 2};
        const auto player = PlaceSide(m, req.playerStart, {2, 2}, taken, historyCell, {}, 0);
        const auto computer =
            PlaceSide(m, FrontBox(m, req.computerStart, computerFallback, player[0], taken, req.frontReach),
                      computerFallback, taken, player[0], {player[0], player[1]}, req.frontReach);
        for (const Box& b : req.keepSea)
            for (int y = b.y0 - 1; y <= b.y1 + 1; ++y)
                for (int x = b.x0 - 1; x <= b.x1 + 1; ++x)
                    if (m.In(x, y) && m.label[m.I(x, y)] != 1) {
                        if (m.mark[m.I(x, y)] == Mark::None) m.mark[m.I(x, y)] = Mark::Reserved;
                        m.land[m.I(x, y)] = 0;
                    }
        PlaceIslets(m, req);
        MakeOneSea(m, player[0]);

        GeneratedMap out;
        out.number = req.number;
        out.width = req.width;
        out.height = req.height;
        out.blocks = AssignBlocks(m, req, player, computer);
        // The computer's ports stay on the coast its history gives it, not where its fleet now starts.
        PlacePorts(m, req, {player[0].x + 3, player[0].y + 3},
                   {(history.x0 + history.x1) / 2 + 1, (history.y0 + history.y1) / 2 + 1}, out.ports);
        PlaceHazards(m, rnd, req.region);
        PlaceBorders(m, out.borders);
        FloodMainSea(m, player[0]);
        PlaceTextures(m, rnd, req, out.ports, out.textures);
        out.cellValue = PieceValues(m);
        BuildZones(m, req, out.ports, out.blocks, out.zones);
        return out;
    } catch (const std::runtime_error& e) {
        throw std::runtime_error("map " + std::to_string(req.number) + ": " + e.what());
    }
}

std::string FormatMapFile(const GeneratedMap& map) {
    std::string text;
    char line[160];
    // snprintf returns the length that the text would have needed, so n is cut to what the buffer
    // can hold, 159 characters, before it is appended.
    auto put = [&text, &line](int n) {
        text.append(line, static_cast<std::size_t>(std::min<int>(n, sizeof line - 1)));
    };
    put(std::snprintf(line, sizeof line, "%d %d\n", map.width, map.height));
    for (int y = 1; y <= map.height; ++y)
        for (int x = 1; x <= map.width; ++x) {
            const int v = map.At(x, y);
            // Skips sea and ports, which are both 0. Values 9 to 12 are written as hazards and
            // those from 13 up as land.
            if (v == 0 || v == 8) continue;  // border overlays come from the border lines below
            put(std::snprintf(line, sizeof line, "1 %d %d %d %s\n", v, x, y, v >= 13 ? "LAND" : "HAZARD"));
        }
    // A border line takes two successive entries with the same code, one for each end, so the
    // pairs must stay together and in order.
    for (const auto& [a, b] : map.borders) {
        put(std::snprintf(line, sizeof line, "1 60 %d %d BORDER\n", a.x, a.y));
        put(std::snprintf(line, sizeof line, "1 60 %d %d BORDER\n", b.x, b.y));
    }
    for (const auto& p : map.ports)
        put(std::snprintf(line, sizeof line, "1 %d %d %d %s\n", p.value, p.x, p.y, p.tag));
    for (const auto& t : map.textures)
        put(std::snprintf(line, sizeof line, "1 %d %d %d %s\n", t.value, t.x, t.y, t.tag));
    // This line ends the placements, and the row of zeros at the end closes the zone table; the
    // sections must keep this order.
    put(std::snprintf(line, sizeof line, "0 0 0 0 END\n"));
    put(std::snprintf(line, sizeof line, "1 zone table of map %d\n", map.number));
    put(std::snprintf(line, sizeof line, "2 zone size x y link1 link2 link3 link4 link5 alliance port\n"));
    put(std::snprintf(line, sizeof line, "3 zones 1..4 are the start areas, their size is the start edge\n"));
    for (const auto& z : map.zones)
        put(std::snprintf(line, sizeof line, "%d %d %d %d %d %d %d %d %d %d %d\n", z.number, z.size, z.ox,
                          z.oy, z.links[0], z.links[1], z.links[2], z.links[3], z.links[4], z.alliance,
                          z.port));
    put(std::snprintf(line, sizeof line, "0 0 0 0 0 0 0 0 0 0 0\n"));
    return text;
}

}  // namespace kestrane::datagen
