// Previews for people, made from the written files by the same cutting rules the game uses: a
// contact sheet of every picture list with its indices, a mock-up of an 18 x 18 map stretch
// with ships of both sides in all eight headings, and the screen pictures with sample labels where
// the screens write theirs.
#include <QFont>
#include <QPainter>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

#include "../datagen/land_pieces.h"
#include "art.h"
#include "art_tools.h"
#include "scene_art.h"

namespace kestrane::art {
namespace {

// Everything loaded here comes back as RGB32, so the pixel tests further down can count on 32-bit
// pixels. A file that is absent or unreadable ends the run with an exception.
QImage Load(const Output& out, const QString& tail) {
    QImage img(out.bmp(tail));
    if (img.isNull()) throw std::runtime_error("cannot read " + tail.toStdString());
    return img.convertToFormat(QImage::Format_RGB32);
}

// Cell i of the grid becomes element i of the result, so callers can use sheet indices directly,
// as in sea[11].
std::vector<QImage> Cut(const QImage& sheet, const GridSheet& g) {
    std::vector<QImage> cells;
    for (int i = 0; i < g.count(); ++i) {
        const CellRect r = g.cell(i);
        cells.push_back(sheet.copy(r.x, r.y, r.w, r.h));
    }
    return cells;
}

// White to transparent, as the game's transparent lists draw.
QImage Masked(const QImage& cell) {
    // The conversion makes an image with an alpha channel and leaves the argument untouched, so
    // one cut cell can be masked many times.
    QImage m = cell.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < m.height(); ++y) {
        QRgb* d = reinterpret_cast<QRgb*>(m.scanLine(y));
        for (int x = 0; x < m.width(); ++x)
            if ((d[x] | 0xFF000000u) == kWhite) d[x] = 0;
    }
    return m;
}

// Index 0 is the player's side and 1 the computer's. AssembleUnits adds an entry for every row and
// heading, even an empty one, so the flat index stays valid.
struct UnitLists {
    std::vector<QImage> units[2];    // by cell index p * 8 + h; empty image when the loader appends nothing
    std::vector<QImage> corners[2];  // 8 per block
};

// The loader's assembly of the unit lists: sheet rows, two-cell rows from the strip, extra rows.
UnitLists AssembleUnits(const Output& out) {
    UnitLists l;
    // One plan serves both sides; only the files differ.
    const auto plan = BuildRowPlan();
    for (int side = 0; side < 2; ++side) {
        const QImage strip = Load(out, kStripFiles[side]);
        // The cells of all unit sheets are joined end to end. The lookup by p * 8 + h below
        // therefore needs kUnitSheets in picture row order, with eight cells to a row.
        std::vector<QImage> sheetRows;
        for (const UnitSheet& us : kUnitSheets) {
            const GridSheet g = UnitGrid(us, side == 1);
            const QImage sheet = Load(out, g.file);
            for (int i = 0; i < g.count(); ++i) {
                const CellRect r = g.cell(i);
                sheetRows.push_back(sheet.copy(r.x, r.y, r.w, r.h));
            }
        }
        for (int p = 0; p < kPictureRowCount; ++p)
            for (int h = 0; h < 8; ++h) {
                // The strip takes precedence over the sheets. Class 50, for example, has picture
                // row 16 and block 8, so row 16 gets the front halves of block 8 and row 17 its
                // rear halves.
                const RowPlan rp = plan[p];
                // Stays null for a row that is neither in the strip nor on a sheet, and is still
                // appended to keep the later indices in step.
                QImage cell;
                if (rp.art == RowArt::StripFront || rp.art == RowArt::StripRear) {
                    const CellRect r = StripCellRect(
                        rp.block, rp.art == RowArt::StripFront ? FrontHalfCells[h] : RearHalfCells[h]);
                    cell = strip.copy(r.x, r.y, r.w, r.h);
                } else if (p < kSheetRowCount) {
                    cell = sheetRows[p * 8 + h];
                }
                l.units[side].push_back(cell);
            }
        // Corner pieces follow block by block in the order of CornerPieceCells, which is the order
        // the map mock-up counts on when it computes a piece's index.
        for (int q = 0; q < kShipBlockCount; ++q)
            for (const auto& c : CornerPieceCells) {
                const CellRect r = StripCellRect(q, c);
                l.corners[side].push_back(strip.copy(r.x, r.y, r.w, r.h));
            }
    }
    return l;
}

// Collects titled groups of pictures and paints them below one another. Section adds up the height
// while it stores each group, so Render can create the whole image at once; all sections must be
// added before Render is called.
class Sheet {
  public:
    explicit Sheet(int width) : width_(width) {}
    void Section(const QString& title, const std::vector<QImage>& cells, bool transparent, int cols,
                 const QImage& under = {}) {
        int cw = 0, ch = 0;
        // The largest cell sets the pitch, so pictures of mixed size do not overlap. Null images
        // count as 0 by 0.
        for (const QImage& c : cells) cw = std::max(cw, c.width()), ch = std::max(ch, c.height());
        // The minimum of 30 leaves room for the index number over narrow cells. Of the 16 extra
        // pixels in height, 11 hold that number and 5 separate the rows.
        const int pitchX = std::max(cw + 6, 30), pitchY = ch + 16;
        // Division rounded up: 13 cells in 8 columns need 2 rows.
        const int rows = (static_cast<int>(cells.size()) + cols - 1) / cols;
        items_.push_back({title, cells, transparent, cols, pitchX, pitchY, under});
        // 28 pixels for the title and 8 after the cells. Render advances by the same sums, and if
        // the two differ the last section is cut off or empty space remains.
        height_ += 28 + rows * pitchY + 8;
    }
    QImage Render() const {
        QImage img(width_, height_, QImage::Format_RGB32);
        img.fill(QColor(52, 56, 64));
        QPainter p(&img);
        QFont title("Arial");
        title.setPixelSize(15);
        title.setBold(true);
        QFont idx("Arial");
        idx.setPixelSize(9);
        int y = 0;
        for (const Item& it : items_) {
            p.setFont(title);
            p.setPen(QColor(250, 220, 120));
            p.drawText(8, y + 19, it.title);
            y += 28;
            for (size_t i = 0; i < it.cells.size(); ++i) {
                const int x = 8 + static_cast<int>(i % it.cols) * it.pitchX;
                const int yy = y + static_cast<int>(i / it.cols) * it.pitchY;
                const QImage& c = it.cells[i];
                p.setFont(idx);
                p.setPen(QColor(200, 200, 210));
                // The number is drawn before the null test, so an empty entry keeps its place and
                // index on the sheet and can be seen as a gap.
                p.drawText(x, yy + 9, QString::number(i));
                if (c.isNull()) continue;
                // The backing shows through wherever Masked clears white: the given picture
                // stretched to the cell's size, or a plain blue when none was given.
                if (it.transparent && !it.under.isNull())
                    p.drawImage(QRect(x, yy + 11, c.width(), c.height()), it.under);
                else if (it.transparent)
                    p.fillRect(x, yy + 11, c.width(), c.height(), QColor(28, 80, 136));
                // White is cleared only in transparent lists; in the others it belongs to the
                // picture.
                p.drawImage(x, yy + 11, it.transparent ? Masked(c) : c);
            }
            y += ((static_cast<int>(it.cells.size()) + it.cols - 1) / it.cols) * it.pitchY + 8;
        }
        return img;
    }

  private:
    struct Item {
        QString title;
        std::vector<QImage> cells;
        bool transparent;
        int cols, pitchX, pitchY;
        QImage under;
    };
    // The width is fixed by the caller and nothing wraps to it, so the column count of a section
    // has to suit its cell size.
    int width_, height_ = 0;
    std::vector<Item> items_;
};

// Creates no folder, unlike SaveBmp and SaveJpg, so the target folder must exist.
void SavePng(const QImage& img, const QString& path) {
    if (!img.save(path, "PNG")) throw std::runtime_error("cannot write " + path.toStdString());
}

}  // namespace

void WriteContactSheet(const Output& out, const QString& pngPath) {
    Sheet s(1600);
    // One sea cell serves as the backing for all the transparent sections, so sprites are judged
    // against the ground they are drawn on.
    const QImage sea = Cut(Load(out, kSeaSheet.file), kSeaSheet)[5];
    for (const GridSheet* g : {&kSeaSheet, &kSymbolSheet, &kHullCornerSheet, &kLandSheet, &kLandShadeSheet,
                               &kExplosionSheet, &kFlagSheet, &kSmallFlagSheet, &kDamageSheet, &kTechSheet,
                               &kIconSheets[0], &kIconSheets[1], &kIconSheets[2]})
        s.Section(g->file, Cut(Load(out, g->file), *g), g->transparent, g->cellW > 20 ? 25 : 24, sea);
    // The unit and corner sections use 32 columns, four groups of eight, so each row p or block q
    // begins at a multiple of 8. Cells 42 wide give a pitch of 48 and take 1536 pixels, within the
    // sheet's 1600.
    const UnitLists units = AssembleUnits(out);
    s.Section("PlayerUnitImages (row p: cells 8p..8p+7)", units.units[0], true, 32, sea);
    s.Section("ComputerUnitImages", units.units[1], true, 32, sea);
    s.Section("PlayerCornerImages (block q: 8q..8q+7)", units.corners[0], true, 32, sea);
    s.Section("ComputerCornerImages", units.corners[1], true, 32, sea);
    {
        const QImage v = Load(out, "VELIKA.BMP");
        std::vector<QImage> cells;
        for (int i = 0; i < kSideViewCount; ++i) {
            const CellRect r = SideViewCell(i);
            cells.push_back(v.copy(r.x, r.y, r.w, r.h));
        }
        s.Section("VELIKA.BMP (LargeUnitImages)", cells, false, 10);
    }
    // Regions count from 1, as TextureCell expects, while the texture index k within a region
    // counts from 0.
    for (int region = 1; region <= kRegionCount; ++region) {
        const QImage t = Load(out, "MR_TEX.BMP");
        std::vector<QImage> cells;
        for (int k = 0; k < kTexturesPerRegion; ++k) {
            const CellRect r = TextureCell(region, k);
            cells.push_back(t.copy(r.x, r.y, r.w, r.h));
        }
        s.Section(QString("MR_TEX.BMP region %1").arg(region), cells, true, 36, sea);
    }
    for (const char* f : kJungleFiles) s.Section(f, Cut(Load(out, f), kJungleSheet), false, 36);
    {
        const QImage c = Load(out, "MR_CIN.BMP");
        std::vector<QImage> cells;
        for (int i = 0; i < kInsigniaCount; ++i) {
            const CellRect r = InsigniaCell(i);
            cells.push_back(c.copy(r.x, r.y, r.w, r.h));
        }
        s.Section("MR_CIN.BMP", cells, false, 8);
        const QImage m = Load(out, "MR_MED.BMP");
        std::vector<QImage> medals;
        for (int i = 0; i < kMedalCount; ++i) {
            const CellRect r = MedalCell(i);
            medals.push_back(m.copy(r.x, r.y, r.w, r.h));
        }
        s.Section("MR_MED.BMP", medals, true, 6);
    }
    SavePng(s.Render(), pngPath);
}

// ---- Map mock-up -----------------------------------------------------------------------------

namespace {

// A two-cell ship has two of these in the grid, one under each of its cells, which differ only in
// the front flag.
struct MockUnit {
    int side;     // 0 player, 1 computer
    int picture;  // picture row
    int heading;
    int block;   // strip block for two-cell ships, else -1
    int x, y;    // front half
    bool front;  // for cells of two-cell ships
};

// The map step for each heading. Since y grows downwards, 0 points right, 2 down, 4 left and 6 up,
// and the odd headings are the diagonals between them.
constexpr int kDir[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};

}  // namespace

// Paints in layers: terrain cell by cell, then an extra port, the units, and last the corner
// pieces that join diagonal ships. A later layer covers an earlier one, so the order matters.
void WriteMapMockup(const Output& out, const QString& pngPath) {
    constexpr int N = 18;
    const auto sea = Cut(Load(out, kSeaSheet.file), kSeaSheet);
    const auto symbols = Cut(Load(out, kSymbolSheet.file), kSymbolSheet);
    const auto landCells = Cut(Load(out, kLandSheet.file), kLandSheet);
    const auto jungle = Cut(Load(out, "jungle.BMP"), kJungleSheet);
    const auto smallFlags = Cut(Load(out, kSmallFlagSheet.file), kSmallFlagSheet);
    const UnitLists units = AssembleUnits(out);

    // Terrain: land mask of an island and a coast; ports, a grid line and overlays.
    const char* rows[N] = {
        "..................", "..##.............#", ".####..........###", ".#####........####",
        "..###.........####", "...#..........####", "..............###.", ".......#......##..",
        "......###.......o.", "......###.........", ".......#..........", "..................",
        "............r.....", "..##..............", ".####.......s.....", ".####.............",
        "..##..........##..", "..............#...",
    };
    auto isLand = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= N || y >= N) return true;  // off the map counts as land
        return rows[y][x] == '#';
    };
    QImage map(N * 42, N * 42, QImage::Format_RGB32);
    QPainter mp(&map);
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            const int mx = x + 1, my = y + 1;  // map coordinates from 1
            // Sea cells 11 to 19 form a 3 by 3 tile that repeats over the map. Map cell (1, 1)
            // takes 11, and (3, 2) takes 11 + 2 + 3 = 16.
            QImage cell = sea[11 + ((mx + 2) % 3) + 3 * ((my + 2) % 3)].copy();
            QPainter cp(&cell);
            const char c = rows[y][x];
            bool textured = false;
            if (c == '#') {
                // One bit for each neighbour that is land, starting with the cell above as bit 0
                // and going clockwise to the upper left as bit 7. Land above and to the right only
                // gives 1 + 4 = 5.
                std::uint8_t mask = 0;
                for (int k = 0; k < 8; ++k) {
                    static constexpr int d[8][2] = {{0, -1}, {1, -1}, {1, 0},  {1, 1},
                                                    {0, 1},  {-1, 1}, {-1, 0}, {-1, -1}};
                    if (isLand(x + d[k][0], y + d[k][1])) mask |= static_cast<std::uint8_t>(1u << k);
                }
                // The neighbour mask selects a land piece value, and that value is then translated
                // into the cell number on the land sheet.
                cp.drawImage(0, 0, Masked(landCells[land::LandCellOfValue(land::LandPieceFor(mask))]));
                textured = true;
            } else if (c == 'o' || c == 'p') {
                cp.drawImage(0, 0, Masked(symbols[c == 'o' ? 0 : 3]));
                cp.drawImage(0, 0, smallFlags[c == 'o' ? 0 : 3]);
                textured = true;
            } else if (c == 'r' || c == 's') {
                // The textured flag stays false here, so green pixels in these cells are not
                // replaced.
                cp.drawImage(0, 0, Masked(landCells[c == 'r' ? 1 : 3]));
            }
            // Column 7 and row 7 draw the grid lines, with a symbol of its own where they cross.
            // The next line leaves out x == 7 so that the crossing is not drawn over.
            if (x == 7) cp.drawImage(0, 0, Masked(symbols[y == 7 ? 6 : 4]));
            if (y == 7 && x != 7) cp.drawImage(0, 0, Masked(symbols[5]));
            // The painter must be finished before the pixels of its image are changed directly.
            cp.end();
            if (textured) {  // pure green shows the land tile set
                // The land tiles repeat every 6 cells in both directions: map column 1 takes tile
                // column 0, column 6 takes 5, and column 7 starts again at 0.
                const QImage& j = jungle[((mx + 5) % 6) + 6 * ((my + 5) % 6)];
                for (int py = 0; py < 42; ++py)
                    for (int px = 0; px < 42; ++px)
                        if ((cell.pixel(px, py) | 0xFF000000u) == kJungleGreen)
                            cell.setPixel(px, py, j.pixel(px, py));
            }
            mp.drawImage(x * 42, y * 42, cell);
        }
    // Put an enemy port next to the south-west island.
    {
        QImage cell = sea[11].copy();
        QPainter cp(&cell);
        cp.drawImage(0, 0, Masked(symbols[1]));
        cp.drawImage(0, 0, smallFlags[1]);
        cp.end();
        mp.drawImage(5 * 42, 14 * 42, cell);
    }

    // Units: a row of single-cell classes of each side in all headings, then two-cell ships.
    std::map<std::pair<int, int>, MockUnit> grid;
    // Taken in turn by h % 4, so each class appears twice a side, in two opposite headings.
    const int singles[4] = {4, 10, 29, 11};  // destroyer, escort, transport, submarine rows
    for (int side = 0; side < 2; ++side)
        for (int h = 0; h < 8; ++h) {
            const int x = 1 + h * 2, y = side == 0 ? 9 : 11;
            grid[{x, y}] = {side, singles[h % 4], h, -1, x, y, true};
        }
    const int planes[2] = {7, 20};
    for (int side = 0; side < 2; ++side)
        for (int h = 0; h < 4; ++h) {
            const int x = 10 + h, y = 5 + side * 1;
            // The player's planes get headings 0, 2, 4 and 6 and the computer's 1, 3, 5 and 7, so
            // together they show all eight.
            grid[{x, y}] = {side, planes[h % 2], h * 2 + side, -1, x, y, true};
        }
    struct Big {
        int side, picture, block, heading, x, y;
    };
    const Big bigs[] = {
        {0, 2, 2, 1, 2, 8},    {1, 38, 0, 3, 5, 7},    {0, 18, 13, 5, 10, 14}, {1, 14, 7, 7, 13, 13},
        {0, 5, 6, 0, 15, 16},  {1, 26, 16, 4, 10, 17}, {0, 16, 8, 2, 8, 14},   {1, 12, 3, 6, 16, 11},
        {0, 12, 3, 3, 16, 14}, {1, 18, 13, 1, 6, 16},
    };
    for (const Big& b : bigs) {
        grid[{b.x, b.y}] = {b.side, b.picture, b.heading, b.block, b.x, b.y, true};
        // The rear half lies one step back against the heading. The first ship has its front at
        // (2, 8) and heading 1, a step of (1, 1), so its rear is at (1, 7).
        const int rx = b.x - kDir[b.heading][0], ry = b.y - kDir[b.heading][1];
        grid[{rx, ry}] = {b.side, b.picture, b.heading, b.block, b.x, b.y, false};
    }
    for (const auto& [pos, u] : grid) {
        const auto& list = units.units[u.side];
        // Rear halves are in the picture row after the front's, as BuildRowPlan lays them out. The
        // first ship's rear uses row 3 with heading 1, which is entry 25.
        const int row = u.block >= 0 && !u.front ? u.picture + 1 : u.picture;
        const QImage& pic = list[static_cast<size_t>(row * 8 + u.heading)];
        if (!pic.isNull()) mp.drawImage(pos.first * 42, pos.second * 42, Masked(pic));
    }
    // Corner pieces of diagonal two-cell ships, found from the neighbours as the game finds them.
    static constexpr int first[5][2] = {{0, 0}, {0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    // Both tables are indexed by corner number, 1 to 4 clockwise from the upper left; entry 0 is a
    // filler. They give the two neighbours that touch that corner, in the order they are tried.
    static constexpr int second[5][2] = {{0, 0}, {-1, 0}, {0, -1}, {1, 0}, {0, 1}};
    for (const Big& b : bigs) {
        // On an even heading the two halves share a full edge and need no corner pieces.
        if (b.heading % 2 == 0) continue;
        static constexpr int cells[8][2][3] = {{}, {{-1, 0, 2}, {0, -1, 4}}, {}, {{0, -1, 3}, {1, 0, 1}},
                                               {}, {{0, 1, 2}, {1, 0, 4}},   {}, {{-1, 0, 3}, {0, 1, 1}}};
        // The two cells beside the diagonal, as an offset from the front and the corner the hull
        // cuts. With its front at (2, 8) and heading 1, the first ship cuts the upper right corner
        // of (1, 8) and the lower left of (2, 7).
        for (const auto& cc : cells[b.heading]) {
            const int cx = b.x + cc[0], cy = b.y + cc[1], corner = cc[2];
            auto at = [&](const int(&d)[5][2]) { return grid.find({cx + d[corner][0], cy + d[corner][1]}); };
            auto it = at(first);
            // A neighbour that is empty or holds a single-cell unit has no strip block, so the
            // other one is tried; when that fails too, no piece is drawn.
            if (it == grid.end() || it->second.block < 0) it = at(second);
            if (it == grid.end() || it->second.block < 0) continue;
            // Each block holds four pieces for the rear half, then four for the front. For cell
            // (1, 8), corner 2, the neighbour found is the front of block 2, so the index is 16 +
            // 4 + 2 - 1 = 21.
            const int k = it->second.front ? 4 : 0;
            const QImage& piece =
                units.corners[b.side][static_cast<size_t>(8 * it->second.block + k + corner - 1)];
            mp.drawImage(cx * 42, cy * 42, Masked(piece));
        }
    }
    // The painter has to release the map before the image is saved.
    mp.end();
    SavePng(map, pngPath);
}

// ---- Screens with sample labels ------------------------------------------------------------

namespace {

// The position is the top left of the text in the screen's own pixels, and px is the font's pixel
// size. Drawing converts the top into a baseline.
struct Label {
    int x, y;
    const char* text;
    QRgb colour;
    int px;
};
struct ScreenSample {
    const char* picture;
    std::vector<Label> labels;
};
constexpr QRgb kNavy = 0xFF000080, kRed = 0xFFFF0000, kBlack = 0xFF000000, kYellow = 0xFFFFFF00,
               kBlue = 0xFF0000FF, kAqua = 0xFF00FFFF;

// Labels for the pictures 1024 wide are given in full-size coordinates and shrink along with the
// picture: (478, 642) ends up near (373, 502) in its 800 by 600 cell.
const ScreenSample kSamples[] = {
    {"MENI0/uvod1024.bmp",
     {{34, 7, "Version 1.0", kRed, 15},
      {20, 58, "NEW MISSION", kBlue, 15},
      {20, 111, "NEW CAMPAIGN", kBlue, 15},
      {20, 163, "DEATH MATCH", kBlue, 15},
      {20, 213, "LOAD GAME", kBlue, 15},
      {20, 308, "HELP", kBlue, 15},
      {20, 496, "EXIT GAME", kRed, 15}}},
    {"MENI0/sareni1024.JPG",
     {{21, 7, "Version 1.0", kRed, 15},
      {478, 642, "LOADING...", kYellow, 13},
      {383, 680, "BEST PERFORMANCE WITH RESOLUTION 1024x768", kYellow, 11}}},
    {"MENI0/LEVEL.JPG",
     {{60, 360, "CADET", kNavy, 13},
      {320, 360, "CAPTAIN", kRed, 18},
      {580, 360, "ADMIRAL", kNavy, 13},
      {271, 390, "SELECT DIFFICULTY LEVEL", kNavy, 19}}},
    {"MENI0/tirp.JPG",
     {{30, 1, "SELECT MISSION:", kYellow, 13},
      {55, 219, "HUMAN      VS      PC", kNavy, 14},
      {25, 270, "Objective:", kNavy, 14},
      {25, 288, "Destroy 12 enemy units", kNavy, 14},
      {25, 327, "Time:      20 TURNS", kNavy, 14},
      {25, 378, "Technology:", kBlue, 14},
      {420, 568, "BACK TO MENU", kYellow, 13},
      {620, 568, "START GAME", kYellow, 13}}},
    {"MENI0/GOTOVUSA.JPG",
     {{21, 13, "PACIFIC CAMPAIGN", kBlack, 19},
      {276, 14, "MISSION:", kBlack, 13},
      {275, 28, "Midway", kRed, 16},
      {276, 65, "OBJECTIVE:", kBlack, 13},
      {275, 81, "Destroy enemy carriers", kRed, 15},
      {525, 16, "MAJOR VICTORY", kBlue, 13},
      {644, 16, "12", kRed, 13},
      {276, 176, "PRODUCTION POINTS:", kBlack, 13},
      {276, 235, "LEVEL:", kBlack, 13},
      {331, 235, "CAPTAIN", kRed, 13}}},
    {"MENI0/HQ.BMP",
     {{72, 6, "HQ", kBlack, 40},
      {180, 26, "TOTAL ACTIVE ENEMY UNITS: 14", kYellow, 14},
      {179, 56, "Fire", kRed, 12},
      {214, 56, "Armor", kBlack, 12},
      {265, 56, "Speed", kNavy, 12},
      {30, 72, "USS Fletcher", kYellow, 12},
      {30, 97, "USS Hornet", kYellow, 12}}},
    {"MENI0/ssTECH.JPG",
     {{33, 3, "Technology Center - USA", kYellow, 16},
      {480, 60, "Category: Destroyers", kAqua, 13},
      {480, 80, "Extended Armor 2", kYellow, 13},
      {274, 301, "Achieved technology", kYellow, 11}}},
    {"MENI0/PORAZ.JPG",
     {{20, 10, "DESTROYED UNITS", kNavy, 16},
      {300, 57, "DEFEAT", kRed, 27},
      {300, 96, "RANK: Ensign", kNavy, 19},
      {101, 575, "LOST UNITS", kRed, 12},
      {500, 575, "DESTROYED ENEMY UNITS", kRed, 12}}},
    {"MENI0/POBusa.jpg",
     {{250, 57, "MAJOR VICTORY", kRed, 27},
      {280, 96, "RANK: Admiral", kYellow, 19},
      {280, 126, "SCORE: 1200", kYellow, 19}}},
    {"MENI0/POBnem.jpg",
     {{250, 57, "MAJOR VICTORY", kRed, 27},
      {280, 96, "RANK: Admiral", kNavy, 19},
      {280, 126, "SCORE: 1200", kNavy, 19}}},
};

}  // namespace

void WriteScreenSamples(const Output& out, const QString& pngPath) {
    const int cols = 2, cw = 800, ch = 600;
    // Two more cells than samples: the message backgrounds at the end are wider together than one
    // cell, the third reaching from 700 to 1046, and need the whole row.
    const int n = static_cast<int>(std::size(kSamples)) + 2;
    QImage sheet(cols * cw, ((n + cols - 1) / cols) * ch, QImage::Format_RGB32);
    sheet.fill(QColor(30, 30, 34));
    QPainter p(&sheet);
    int i = 0;
    for (const ScreenSample& s : kSamples) {
        QImage pic(out.bmp(s.picture));
        if (pic.isNull()) throw std::runtime_error(std::string("cannot read ") + s.picture);
        // 1024 by 768 and 800 by 600 have the same proportions, so ignoring the aspect ratio does
        // not distort these pictures.
        if (pic.width() > cw) pic = pic.scaled(cw, ch, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QPainter q(&pic);
        // By now pic may already be reduced, so its own width no longer tells; the file is read
        // again for the original width. The factor is 0.78125 for the large pictures and 1 for the
        // others.
        const double k = QImage(out.bmp(s.picture)).width() > cw ? 800.0 / 1024 : 1.0;
        q.scale(k, k);
        if (QString(s.picture).contains("1024")) {
            // The emblem and logo positions are full-size coordinates too, so they must be drawn
            // after the scale is set.
            q.drawImage(747, 99, Masked(Load(out, "MENI0/ZNAK.BMP")));
            q.drawImage(777, 257, Masked(Load(out, "MENI/LOGO.BMP")));
        }
        for (const Label& l : s.labels) {
            q.setFont(Font(l.px, true));
            q.setPen(QColor::fromRgb(l.colour));
            // drawText places the baseline, so the font size is added to the label's top.
            q.drawText(QPointF(l.x, l.y + l.px), l.text);
        }
        q.end();
        // Cells fill from left to right, then down: sample 3 goes to column 1 of row 1, at (800,
        // 600).
        p.drawImage((i % cols) * cw, (i / cols) * ch, pic);
        ++i;
    }
    // The purchase strip and the message backgrounds share the last cell.
    const QPoint cell((i % cols) * cw, (i / cols) * ch);
    // After the ten samples i is 10, so this cell begins at (0, 3000).
    p.drawImage(cell, Load(out, "MENI0/KRATKITIRP.jpg"));
    p.setFont(Font(15, true, "Courier New"));
    p.setPen(Qt::black);
    p.drawText(cell + QPoint(8, 34), "PRODUCTION POINTS:");
    p.setPen(Qt::red);
    p.drawText(cell + QPoint(517, 56), "No carriers");
    int x = 0;
    for (const char* tail : {"MENI/PORUKA.JPG", "MENI/AVIO.JPG", "MENI/LUKA.JPG"}) {
        // The strip is 231 pixels high, so an offset of 240 leaves a small gap below it. The step
        // of 350 does the same between backgrounds 346 wide.
        const QPoint at = cell + QPoint(x, 240);
        p.drawImage(at, Load(out, tail));
        p.setPen(Qt::red);
        p.drawText(at + QPoint(8, 16), "MESSAGE TITLE");
        p.setPen(QColor(0, 0, 128));
        p.drawText(at + QPoint(9, 122), "second line of text");
        x += 350;
    }
    p.end();
    SavePng(sheet, pngPath);
}

}  // namespace kestrane::art
