// Coast drawing (see coastline.h): each cell's signed distance to an outline, moved by a smooth
// two-scale noise, decides land; channels and reef rings are laid over the result.
#include "coastline.h"

#include <algorithm>
#include <cmath>

#include "det_random.h"

namespace kestrane::datagen {
namespace {

// Turns outlines, islands, channels and reef rings into marks on a grid whose cells count from 1.
// DrawCoasts builds one noise field from the seed and shares it between the land masses and the
// islands, which only ever add land. Fjords and channels then clear land, and reefs go last
// because they settle on water alone. Two runs with the same seed, set and grid size give the same
// result.
constexpr double kPi = 3.14159265358979323846;

// Value noise in -1..1 with smoothed interpolation, one lattice per scale.
class SmoothNoise {
  public:
    SmoothNoise(DetRandom& rnd, int w, int h, double spacing)
        : spacing_(spacing),
          cols_(static_cast<int>(w / spacing) + 3),
          rows_(static_cast<int>(h / spacing) + 3) {
        points_.resize(static_cast<std::size_t>(cols_ * rows_));
        for (auto& p : points_) p = rnd.Below(20001) / 10000.0 - 1.0;
    }
    double At(double x, double y) const {
        const double gx = x / spacing_, gy = y / spacing_;
        const int ix = std::clamp(static_cast<int>(gx), 0, cols_ - 2),
                  iy = std::clamp(static_cast<int>(gy), 0, rows_ - 2);
        const double fx = Smooth(gx - ix), fy = Smooth(gy - iy);
        auto p = [this](int i, int j) { return points_[static_cast<std::size_t>(i + j * cols_)]; };
        const double top = p(ix, iy) * (1 - fx) + p(ix + 1, iy) * fx;
        const double bottom = p(ix, iy + 1) * (1 - fx) + p(ix + 1, iy + 1) * fx;
        return top * (1 - fy) + bottom * fy;
    }

  private:
    // The curve is flat at 0 and 1, so neighbouring lattice squares join without a crease.
    static double Smooth(double t) { return t * t * (3 - 2 * t); }
    double spacing_;
    int cols_, rows_;
    std::vector<double> points_;
};

double SegmentDistance(Pt p, Pt a, Pt b) {
    const double vx = b.x - a.x, vy = b.y - a.y;
    const double len2 = vx * vx + vy * vy;
    double t = len2 > 0 ? ((p.x - a.x) * vx + (p.y - a.y) * vy) / len2 : 0;
    // Clamping keeps the nearest point on the segment, so past an end the distance is to that end
    // point; a segment of no length counts as a point.
    t = std::clamp(t, 0.0, 1.0);
    const double dx = p.x - (a.x + t * vx), dy = p.y - (a.y + t * vy);
    return std::sqrt(dx * dx + dy * dy);
}

bool Inside(const std::vector<Pt>& poly, Pt p) {
    bool inside = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Pt a = poly[i], b = poly[j];
        // Even-odd test: a ray towards larger x flips the answer at each edge it crosses.
        // Comparing both ends with the same strict test counts a shared corner once and skips
        // level edges, so the division never meets zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

// Positive inside, negative outside, in cells.
double SignedDistance(const std::vector<Pt>& poly, Pt p) {
    double d = 1e9;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
        d = std::min(d, SegmentDistance(p, poly[j], poly[i]));
    return Inside(poly, p) ? d : -d;
}

struct Bounds {
    int x0, y0, x1, y1;
};

Bounds BoundsOf(const std::vector<Pt>& poly, double margin, const CoastGrid& g) {
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (const Pt p : poly)
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    // Clamped to the grid, so callers may index cells without a check. A shape wholly off the map
    // gives a low bound above the high one, and the loops over it do not run.
    return {std::max(1, static_cast<int>(std::floor(x0 - margin))),
            std::max(1, static_cast<int>(std::floor(y0 - margin))),
            std::min(g.w, static_cast<int>(std::ceil(x1 + margin))),
            std::min(g.h, static_cast<int>(std::ceil(y1 + margin)))};
}

struct Field {
    SmoothNoise broad, fine, grain;
    double At(int x, int y) const { return 0.7 * broad.At(x, y) + 0.3 * fine.At(x, y); }
};

// Fjords: narrow inlets cut inland from the coast every few cells, each at its own slant and length.
void AddFjords(const CoastGrid& g, const Outline& o, std::uint64_t seed, std::vector<Channel>& out) {
    DetRandom rnd(seed * 31 + o.corners.size());
    auto onBorder = [&g](Pt p) { return p.x <= 1 || p.y <= 1 || p.x >= g.w || p.y >= g.h; };
    for (std::size_t i = 0; i < o.corners.size(); ++i) {
        const Pt a = o.corners[i], b = o.corners[(i + 1) % o.corners.size()];
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        if (len < 1 || (onBorder(a) && onBorder(b))) continue;  // the land runs on beyond the map there
        const double ux = (b.x - a.x) / len, uy = (b.y - a.y) / len;
        // Inlets start 1.0 to 2.9 cells along the edge and follow at gaps of 2.2 to 4.1 cells.
        for (double t = 1.0 + rnd.Below(20) / 10.0; t < len - 0.5; t += 2.2 + rnd.Below(20) / 10.0) {
            const Pt p{a.x + ux * t, a.y + uy * t};
            double nx = -uy, ny = ux;  // inward normal: the side where the outline's land lies
            if (!Inside(o.corners, {p.x + nx, p.y + ny})) nx = -nx, ny = -ny;
            if (!Inside(o.corners, {p.x + nx * 2.5, p.y + ny * 2.5})) continue;  // no room: a narrow neck
            const double slant = (rnd.Below(81) - 40) / 100.0, depth = 3.0 + rnd.Below(30) / 10.0;
            // Dividing by the slanted direction's length keeps the inlet's depth, 3.0 to 5.9
            // cells, independent of its slant. The path begins one cell outside the outline so
            // that its mouth reaches the sea.
            const double dx = nx + ux * slant, dy = ny + uy * slant, dl = std::hypot(dx, dy);
            out.push_back({{{p.x - nx, p.y - ny}, {p.x + dx / dl * depth, p.y + dy / dl * depth}}, 0.48});
        }
    }
}

// Corners on the map's border move well beyond it, so that the noise never opens a strip of sea
// along an edge where the land runs on.
Outline BeyondBorders(const CoastGrid& g, Outline o) {
    // A corner at x = 1 moves to -3, which puts the border cells well inside the outline.
    for (Pt& p : o.corners) {
        if (p.x <= 1) p.x -= 4;
        if (p.y <= 1) p.y -= 4;
        if (p.x >= g.w) p.x += 4;
        if (p.y >= g.h) p.y += 4;
    }
    return o;
}

void DrawOutline(CoastGrid& g, const Outline& drawn, const Field& f) {
    if (drawn.corners.size() < 3) return;
    const Outline o = BeyondBorders(g, drawn);
    // Beyond this distance no cell can become land: the noise stays within -1..1, so it adds at
    // most rough, plus less than 1.4 for fjords.
    const double reach = o.rough + (o.fjords ? 1.6 : 0) + 1;
    const Bounds b = BoundsOf(o.corners, reach, g);
    for (int y = b.y0; y <= b.y1; ++y)
        for (int x = b.x0; x <= b.x1; ++x) {
            const double s = SignedDistance(o.corners, {double(x), double(y)});
            // With rough 1.0, a cell half a cell offshore turns to land where the noise is 0.8,
            // since -0.5 + 0.8 is above 0.
            double v = s + o.rough * f.At(x, y);
            // Fjords: inlets and skerries only within a few cells of the coast.
            if (o.fjords && std::abs(s) < 3.0) v += 1.4 * f.grain.At(x, y) * (1 - std::abs(s) / 3.0);
            if (v > 0) g.land[g.I(x, y)] = 1;
        }
}

void DrawIsle(CoastGrid& g, const Isle& isle, const Field& f) {
    const double small = std::min(isle.rx, isle.ry);
    const double rough = std::min(0.8, 0.35 * small);  // a small island keeps its size
    for (int y = static_cast<int>(isle.cy - isle.ry) - 2; y <= static_cast<int>(isle.cy + isle.ry) + 2; ++y)
        for (int x = static_cast<int>(isle.cx - isle.rx) - 2; x <= static_cast<int>(isle.cx + isle.rx) + 2;
             ++x) {
            if (!g.In(x, y)) continue;
            const double dx = (x - isle.cx) / isle.rx, dy = (y - isle.cy) / isle.ry;
            // Approximate distance to the ellipse's edge, scaled by the smaller radius: with radii
            // 4 and 2, a cell halfway out gets 1.0.
            const double s = (1 - std::sqrt(dx * dx + dy * dy)) * small;
            if (s + rough * f.At(x, y) > 0) g.land[g.I(x, y)] = 1;
        }
    // A tiny island can fall between cells: centred on (10.5, 10.5) with radii 0.6, its nearest
    // cells are 0.71 away, so the rounded centre is set directly.
    const int cx = static_cast<int>(std::lround(isle.cx)), cy = static_cast<int>(std::lround(isle.cy));
    if (g.In(cx, cy)) g.land[g.I(cx, cy)] = 1;
}

void CutChannel(CoastGrid& g, const Channel& c, bool keepOpen) {
    if (c.path.size() < 2) return;
    const Bounds b = BoundsOf(c.path, c.halfWidth + 1, g);
    for (int y = b.y0; y <= b.y1; ++y)
        for (int x = b.x0; x <= b.x1; ++x) {
            double d = 1e9;
            for (std::size_t i = 1; i < c.path.size(); ++i)
                d = std::min(d, SegmentDistance({double(x), double(y)}, c.path[i - 1], c.path[i]));
            if (d <= c.halfWidth) {
                g.land[g.I(x, y)] = 0;
                // Fjords pass false here, so only the set's own channels are recorded as straits.
                if (keepOpen) g.strait[g.I(x, y)] = 1;
            }
        }
}

void LayReef(CoastGrid& g, const Ring& r) {
    for (int y = static_cast<int>(r.cy - r.r) - 1; y <= static_cast<int>(r.cy + r.r) + 1; ++y)
        for (int x = static_cast<int>(r.cx - r.r) - 1; x <= static_cast<int>(r.cx + r.r) + 1; ++x) {
            if (!g.In(x, y) || g.land[g.I(x, y)]) continue;
            const double dx = x - r.cx, dy = y - r.cy;
            // Keeps the ring about one cell thick, half a cell either side of its radius.
            if (std::abs(std::sqrt(dx * dx + dy * dy) - r.r) > 0.5) continue;
            // The angle is taken relative to the gap's middle and wrapped to -180..180, so a gap
            // may span the point where atan2 jumps. With gapAt 90 and gapWidth 50, directions 65
            // to 115 stay open.
            double angle = std::atan2(dy, dx) * 180 / kPi - r.gapAt;
            while (angle > 180) angle -= 360;
            while (angle < -180) angle += 360;
            if (std::abs(angle) > r.gapWidth / 2) g.reef[g.I(x, y)] = 1;
        }
}

}  // namespace

void DrawCoasts(CoastGrid& g, const CoastSet& set, std::uint64_t seed) {
    DetRandom rnd(seed * 0x2545F4914F6CDD1Dull + 17);
    // A braced list is evaluated left to right, so the three lattices draw from the generator in a
    // fixed order; reordering them changes the generated coasts.
    const Field field{SmoothNoise(rnd, g.w, g.h, 4.5), SmoothNoise(rnd, g.w, g.h, 1.7),
                      SmoothNoise(rnd, g.w, g.h, 1.3)};
    for (const Outline& o : set.lands) DrawOutline(g, o, field);
    for (const Isle& i : set.isles) DrawIsle(g, i, field);
    // Gathered apart and cut once the land is finished, so that a later outline or island cannot
    // fill an inlet again.
    std::vector<Channel> fjords;
    for (const Outline& o : set.lands)
        if (o.fjords) AddFjords(g, o, seed, fjords);
    for (const Channel& c : fjords) CutChannel(g, c, false);  // a fjord the coast's noise closed fills in
    for (const Channel& c : set.channels) CutChannel(g, c, true);
    for (const Ring& r : set.reefs) LayReef(g, r);
}

}  // namespace kestrane::datagen
