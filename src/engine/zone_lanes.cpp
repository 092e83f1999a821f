// Zones, sectors and rails (U_ZONE): builds the sectors of each real zone and measures their
// rails. Writes only the Sectors and SectorCount of the real zones.
#include "engine/zone_lanes.h"

#include <algorithm>

#include "state/tile_codes.h"

namespace kestrane {
namespace {

// Lays a grid of sectors over each real zone's square and works out where a ship lane in it starts
// and ends on water. BuildSectors writes the band positions, MeasureRails reads them back to find
// and grade the rail ends, and BuildDiagonalSectors appends its own finished sectors behind them.
// That order matters, because MeasureRails walks every sector up to SectorCount and would
// overwrite diagonals that were already there. SectorCount is the link between the three steps.
constexpr int kBand = 6;
constexpr int kRailOffsets[3] = {0, 3, 5};  // first, fourth and sixth row or column of a band
// An end that is still on land after five steps stays there.
constexpr int kMaxPullSteps = 5;
constexpr int kFirstRealZone = StartZoneCount + 1;

enum Grade : std::uint8_t { GradeShort = 1, GradeMedium = 2, GradeLong = 3 };

bool IsPortZone(const ZoneRecord& z) {
    return z.ZonePort != 0;
}

// Bands of six that fit into the zone's 30 sectors.
int BandCount(const ZoneRecord& z) {
    // Each band costs two sectors, one 'H' and one 'V', so a port zone has room for 15 bands and
    // any other for 12, with six sectors kept for the diagonals. A Size of 40 gives 40 / 6 = 6
    // bands; the last four rows and columns belong to none.
    const int room = IsPortZone(z) ? kMaxSectors : kMaxSectors - kDiagonalSectors;
    return std::min(z.Size / kBand, room / 2);
}

void SetBand(SectorRecord& sector, char type, int first) {
    sector = SectorRecord{};
    sector.SectorType = type;
    // A band starting at 13 gets rails at 13, 16 and 18. FU is stored in eight bits, so positions
    // must stay within 255.
    for (int r = 1; r <= 3; ++r) sector.Rails[r].FU = static_cast<std::uint8_t>(first + kRailOffsets[r - 1]);
    sector.OccupyingGroup = 0;
}

struct Cell {
    int x = 0, y = 0;
};

// k counts from 1 along the rail, so k = 1 is the zone's edge at the origin and k = Size the
// opposite edge.
Cell RailCell(const ZoneRecord& z, char type, int fu, int k) {
    return type == 'H' ? Cell{z.OriginX + k - 1, fu} : Cell{fu, z.OriginY + k - 1};
}

// Searches from both edges for the outermost water cells. Land between them does not shorten the
// rail.
void MeasureRail(const GameState& s, const ZoneRecord& z, char type, RailRecord& rail) {
    const int size = z.Size;
    Cell first{}, last{};
    for (int k = 1; k <= size; ++k) {
        const Cell c = RailCell(z, type, rail.FU, k);
        if (!IsLandForLanes(s, c.x, c.y)) {
            first = c;
            break;
        }
    }
    for (int k = size; k >= 1; --k) {
        const Cell c = RailCell(z, type, rail.FU, k);
        if (!IsLandForLanes(s, c.x, c.y)) {
            last = c;
            break;
        }
    }
    rail.EKS0X = first.x;
    rail.EKS0Y = first.y;
    rail.EKS1X = last.x;
    rail.EKS1Y = last.y;
    // On a rail that is all land both ends stay (0, 0) and the length comes to 1, which still
    // grades as short for any zone big enough to hold a band.
    const int length = type == 'H' ? last.x - first.x + 1 : last.y - first.y + 1;
    rail.RailGrade = GradeMedium;
    // With Size 40 the limits are 30 and 18: 30 or more is long, 17 or less is short, the rest
    // medium.
    if (length >= size * 75 / 100) rail.RailGrade = GradeLong;
    if (length < size * 45 / 100) rail.RailGrade = GradeShort;
}

void PullOffLand(const GameState& s, std::int32_t& x, std::int32_t& y, std::int32_t towardX,
                 std::int32_t towardY) {
    for (int step = 0; step < kMaxPullSteps && IsLandForLanes(s, x, y); ++step) {
        // The direction is taken anew at each step and both coordinates always move: from (10, 10)
        // toward (49, 49), two land cells put the end at (12, 12).
        const Step d = StepSign(x, y, towardX, towardY);
        x += d.dx;
        y += d.dy;
    }
}

}  // namespace

bool IsLandForLanes(const GameState& s, int x, int y) {
    if (x < 1 || y < 1 || x > s.MapWidth || y > s.MapHeight) return true;
    // The grid has its own fixed bounds, checked before the cell is decoded.
    if (!decltype(s.MapGrid)::InRange(x, y)) return true;
    return DecodeTerrainCell(s, x, y).IsLand == 1;
}

void InitZoneLanes(GameState& s) {
    // Real zones are stored behind the start zones, hence the offset; the cap keeps the loop
    // inside the table.
    const int last = std::min<int>(s.ZoneCount + StartZoneCount, MaxZones);
    for (int z = kFirstRealZone; z <= last; ++z) {
        BuildSectors(s, z);
        MeasureRails(s, z);
        if (s.Zones[z].ZonePort == 0) BuildDiagonalSectors(s, z);
    }
}

void BuildSectors(GameState& s, int zone) {
    ZoneRecord& z = s.Zones[zone];
    const int n = BandCount(z);
    z.SectorCount = static_cast<std::uint8_t>(2 * n);
    for (int i = 1; i <= n; ++i) {
        SetBand(z.Sectors[i], 'H', z.OriginY + kBand * (i - 1));
        // 'V' sectors follow all the 'H' ones: with n = 6, the third row band is sector 3 and the
        // third column band sector 9.
        SetBand(z.Sectors[n + i], 'V', z.OriginX + kBand * (i - 1));
    }
}

void MeasureRails(GameState& s, int zone) {
    ZoneRecord& z = s.Zones[zone];
    for (int i = 1; i <= std::min<int>(z.SectorCount, kMaxSectors); ++i) {
        SectorRecord& sector = z.Sectors[i];
        int shortRails = 0;
        for (int r = 1; r <= 3; ++r) {
            MeasureRail(s, z, sector.SectorType, sector.Rails[r]);
            if (sector.Rails[r].RailGrade == GradeShort) ++shortRails;
        }
        // VELICINA is the number of rails that are medium or long, 0 to 3.
        sector.VELICINA = static_cast<std::uint8_t>(3 - shortRails);
    }
}

void BuildDiagonalSectors(GameState& s, int zone) {
    ZoneRecord& z = s.Zones[zone];
    const int c = z.SectorCount;
    if (c + kDiagonalSectors > kMaxSectors) return;
    const int x0 = z.OriginX, y0 = z.OriginY, x1 = z.OriginX + z.Size - 1, y1 = z.OriginY + z.Size - 1;
    struct Ends {
        int ax, ay, bx, by;
    };
    // Three falling and three rising lines, the side ones shifted by 4. Both coordinates differ by
    // the same amount on each, so single diagonal steps stay on the line.
    const Ends ends[kDiagonalSectors] = {
        {x0, y0, x1, y1}, {x0, y0 + 4, x1 - 4, y1}, {x0 + 4, y0, x1, y1 - 4},
        {x0, y1, x1, y0}, {x0 + 4, y1, x1, y0 + 4}, {x0, y1 - 4, x1 - 4, y0},
    };
    for (int d = 0; d < kDiagonalSectors; ++d) {
        SectorRecord& sector = z.Sectors[c + 1 + d];
        sector = SectorRecord{};
        sector.SectorType = 'K';
        sector.OccupyingGroup = 0;
        const bool corner = d == 0 || d == 3;
        // The corner-to-corner diagonals hold three identical rails, the shifted ones a single
        // rail.
        const int rails = corner ? 3 : 1;
        for (int r = 1; r <= rails; ++r)
            sector.Rails[r] = RailRecord{0, ends[d].ax, ends[d].ay, ends[d].bx, ends[d].by, GradeLong};
        sector.VELICINA = static_cast<std::uint8_t>(rails);
    }
    // First ends of all six, then the second ends, each toward its other end.
    for (int pass = 0; pass < 2; ++pass)
        for (int d = 0; d < kDiagonalSectors; ++d) {
            SectorRecord& sector = z.Sectors[c + 1 + d];
            for (int r = 1; r <= sector.VELICINA; ++r) {
                RailRecord& rail = sector.Rails[r];
                if (pass == 0)
                    PullOffLand(s, rail.EKS0X, rail.EKS0Y, rail.EKS1X, rail.EKS1Y);
                else
                    PullOffLand(s, rail.EKS1X, rail.EKS1Y, rail.EKS0X, rail.EKS0Y);
            }
        }
    z.SectorCount = static_cast<std::uint8_t>(c + kDiagonalSectors);
}

}  // namespace kestrane
