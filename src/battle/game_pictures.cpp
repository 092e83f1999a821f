// Game pictures: cutting the picture sheets into the lists the drawing reads.
#include "battle/game_pictures.h"

#include <QPainter>
#include <cctype>

#include "common/errors.h"
#include "platform/picture_files.h"

namespace kestrane {

namespace {

using platform::PictureList;

// Cuts bitmap sheets into the picture lists of GamePictures, where a picture's position in its
// list is the index used to find it, so the order and number of appended cells must not change.
// The usual path is LoadGamePicture, then AppendGrid, then AppendCell. The player and computer
// unit lists also depend on the class table in the game state, which has to be filled before
// LoadGameGraphics runs. LoadGameGraphics comes first, because LoadJungleTileset reuses its
// BlankCell and RebuildTerrainImages copies its SeaTileSource.
constexpr int kSheetPitch = CellSize + 1;
constexpr int kUnitHeadings = 8;
constexpr int kFirstTwoCellClass = 50;
constexpr int kRearPictureBase = 100;

// Describes one unit sheet. Rows are numbered on across the three sheets of a side, so with 16, 17
// and 12 rows the second sheet starts at row 16, the third at row 33, and the sheets end at row
// 44. A changed row count shifts every later unit picture.
struct UnitSheet {
    const char* file;
    int rows;
    bool stepAfterLoad;  // the progress step comes right after the file is read
    bool stepAfterRows;  // ... or after its rows are cut
};
constexpr UnitSheet kPlayerSheets[3] = {
    {"\\BMP\\MR_OBJ.BMP", 16, false, false},
    {"\\BMP\\MR_OBJ2.BMP", 17, true, false},
    {"\\BMP\\MR_OBJ3.BMP", 12, true, false},
};
constexpr UnitSheet kComputerSheets[3] = {
    {"\\BMP\\MR_OBJpc.BMP", 16, false, true},
    {"\\BMP\\MR_OBJ2pc.BMP", 17, false, false},
    {"\\BMP\\MR_OBJ3pc.BMP", 12, true, false},
};

// The callback may be empty; calling an empty std::function would throw.
void Step(const std::function<void()>& step) {
    if (step) step();
}

// Copies the cell at (x, y) of the sheet into a blank work cell and appends it. The 42-pixel
// lists start from the blank cell picture, the others from plain white.
void AppendCell(PictureList& list, const QImage& sheet, int x, int y, const QImage& blank) {
    // A null blank, or one of another size than the list's cells, sends the cut straight to the
    // list. The flag, icon and mark lists pass {} for this reason.
    const bool useBlank =
        !blank.isNull() && blank.width() == list.CellWidth() && blank.height() == list.CellHeight();
    if (!useBlank) {
        list.AppendCut(sheet, x, y);
        return;
    }
    // The conversion yields a separate work image, so painting on it leaves the shared blank as it
    // was for the next cell.
    QImage cell = blank.convertToFormat(QImage::Format_RGB32);
    {
        QPainter p(&cell);
        // Source mode replaces the blank's pixels instead of blending with them. Where the cut
        // reaches past the edge of the sheet, the blank shows through. The inner block ends the
        // painter before the cell is handed on.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(QPoint(0, 0), sheet, QRect(x, y, list.CellWidth(), list.CellHeight()));
    }
    list.Append(cell);
}

// cols x rows cells at the given pitch, row by row.
void AppendGrid(PictureList& list, const QImage& sheet, int cols, int rows, int pitchX, int pitchY,
                const QImage& blank, int x0 = 0, int y0 = 0) {
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) AppendCell(list, sheet, x0 + c * pitchX, y0 + r * pitchY, blank);
}

// Strip cells stand in pairs with one extra pixel after every second column, and a block is two
// cell rows plus one pixel, 85 in all. With 42-pixel cells, block 1, column 3, row 1 gives x = 126
// + 1 = 127 and y = 85 + 42 = 127.
QPoint StripCellOrigin(int block, StripCell c) {
    return {CellSize * c.col + c.col / 2, 85 * block + CellSize * c.row};
}

// The two-cell class whose front (Picture == p) or rear (Picture == p - 1) row p is; the
// first defined class from 50 up decides, and only a two-cell class makes it a strip row.
struct StripRow {
    bool isStripRow = false;
    int block = 0;
    bool rear = false;
};
StripRow TwoCellRow(const GameState& s, int p) {
    for (int code = kFirstTwoCellClass; code <= ClassRowCount; ++code) {
        const UnitClassRecord& c = s.UnitClassTable[code];
        if (!c.Defined()) continue;
        const bool front = c.Picture == p;
        const bool rear = c.Picture + 1 == p;
        if (!front && !rear) continue;
        // The search ends here even when later classes name the same row: a match that is not a
        // two-cell class leaves the row to the ordinary sheet.
        if (!s.LargeShipClasses.test(static_cast<std::size_t>(code))) return {};
        // RearPicture holds the strip block plus 100, so 102 means block 2. Front and rear rows of
        // a class share that block and differ only in the cells taken from it.
        return {true, c.RearPicture - kRearPictureBase, rear};
    }
    return {};
}

// Appends eight cells, one per heading, just as an ordinary sheet row does. A strip row can
// therefore replace a sheet row without moving the pictures after it: the index stays row * 8 +
// heading.
void AppendStripRow(PictureList& list, const QImage& strip, const StripRow& row, const QImage& blank) {
    for (int h = 0; h < kUnitHeadings; ++h) {
        const QPoint o = StripCellOrigin(row.block, row.rear ? RearHalfCells[h] : FrontHalfCells[h]);
        AppendCell(list, strip, o.x(), o.y(), blank);
    }
}

void AppendUnitRows(const Game& game, PictureList& list, const UnitSheet (&sheets)[3], const QImage& strip,
                    const QImage& blank, const std::function<void()>& step) {
    const GameState& s = game.state;
    // Counts rows over all three sheets and on into the extra strip rows, while r below restarts
    // with each sheet and only gives the position inside it.
    int p = 0;
    for (const UnitSheet& sheetInfo : sheets) {
        const QImage sheet = LoadGamePicture(game, sheetInfo.file);
        if (sheetInfo.stepAfterLoad) Step(step);
        for (int r = 0; r < sheetInfo.rows; ++r, ++p) {
            const StripRow row = TwoCellRow(s, p);
            if (row.isStripRow)
                AppendStripRow(list, strip, row, blank);
            else
                AppendGrid(list, sheet, kUnitHeadings, 1, kSheetPitch, 0, blank, 0, r * kSheetPitch);
        }
        if (sheetInfo.stepAfterRows) Step(step);
    }
    // Rows that exist only in the two-cell strip.
    for (int extra = 0; extra < 2 * s.ExtraShipRowPairs; ++extra, ++p) {
        const StripRow row = TwoCellRow(s, p);
        if (row.isStripRow) AppendStripRow(list, strip, row, blank);
    }
}

// Pieces are grouped by strip block: all corner cells of block 0, then those of block 1, and so
// on. The index is therefore the block times the number of corner cells, plus the piece.
void AppendCornerPieces(const GameState& s, PictureList& list, const QImage& strip, const QImage& blank) {
    for (int q = 0; q < s.LargeShipClassCount; ++q)
        for (const StripCell& c : CornerPieceCells) {
            const QPoint o = StripCellOrigin(q, c);
            AppendCell(list, strip, o.x(), o.y(), blank);
        }
}

// Side views: two bands of 3 rows (8 and 6 columns), appended column by column.
void AppendSideViews(PictureList& list, const QImage& sheet) {
    // The second band begins at 102, just below three rows of 34. The first band gives 8 * 3 = 24
    // pictures, so column 2, row 1 of the second band is picture 24 + 2 * 3 + 1 = 31.
    constexpr struct { int y0, cols; } kBands[2] = {{0, 8}, {102, 6}};
    for (const auto& band : kBands)
        for (int c = 0; c < band.cols; ++c)
            for (int r = 0; r < 3; ++r) list.AppendCut(sheet, 121 * c, band.y0 + 34 * r);
}

bool IsPlainName(const std::string& s) {
    // The unsigned type matters: isalnum is undefined for negative values, which letters outside
    // ASCII can give as plain char. Dots and slashes are refused, so a name cannot lead to another
    // folder. An empty name passes.
    for (unsigned char ch : s)
        if (!std::isalnum(ch) && ch != '_' && ch != '-') return false;
    return true;
}

}  // namespace

QImage LoadGamePicture(const Game& game, const std::string& relativePath) {
    return platform::LoadPicture(game.data.Resolve(relativePath).string());
}

void LoadGameGraphics(const Game& game, GamePictures& g, const std::function<void()>& step) {
    // All lists filled below are emptied first; otherwise a second load would append behind the
    // old pictures and the indices would still find the old ones. The texture list and
    // SeaTileImages are not here because their own functions replace them whole.
    for (PictureList* list :
         {&g.SeaTileSource, &g.MapSymbolImages, &g.HullCornerImages, &g.LandImages, &g.FlagImages,
          &g.UnitIconImages, &g.DoneUnitIconImages, &g.EnemyUnitIconImages, &g.PlayerUnitImages,
          &g.ComputerUnitImages, &g.LandShadeImages, &g.LargeUnitImages, &g.ExplosionImages, &g.JungleImages,
          &g.SmallFlagImages, &g.DamageMarkImages, &g.TechMarkImages, &g.PlayerCornerImages,
          &g.ComputerCornerImages})
        list->Clear();

    // Has to be read before the grids, which take it as their background. A full load calls step
    // 17 times, counting the four calls made inside AppendUnitRows; a progress display scaled to
    // the load depends on that number.
    g.BlankCell = LoadGamePicture(game, "\\BMP\\0.BMP");
    Step(step);
    const QImage& blank = g.BlankCell;
    AppendGrid(g.SeaTileSource, LoadGamePicture(game, "\\BMP\\MR_POZ.BMP"), 20, 1, kSheetPitch, kSheetPitch,
               blank);
    Step(step);
    AppendGrid(g.MapSymbolImages, LoadGamePicture(game, "\\BMP\\MR_SIM.BMP"), 16, 1, kSheetPitch, kSheetPitch,
               blank);
    Step(step);
    AppendGrid(g.HullCornerImages, LoadGamePicture(game, "\\BMP\\MR_COSAK.BMP"), 4, 4, kSheetPitch,
               kSheetPitch, blank);
    Step(step);
    AppendGrid(g.LandImages, LoadGamePicture(game, "\\BMP\\MR_ZEM.BMP"), 5, 10, kSheetPitch, kSheetPitch,
               blank);
    AppendGrid(g.FlagImages, LoadGamePicture(game, "\\BMP\\ZASTAVE.BMP"), 8, 1, 53, 34, {});
    Step(step);

    constexpr struct {
        const char* file;
        PictureList GamePictures::*list;
        bool step;
    } kIcons[3] = {{"\\BMP\\MR_OZN.BMP", &GamePictures::UnitIconImages, true},
                   {"\\BMP\\MR_OZN2.BMP", &GamePictures::DoneUnitIconImages, true},
                   {"\\BMP\\MR_OZNpc.BMP", &GamePictures::EnemyUnitIconImages, false}};
    // Each icon sheet gives 48 icons, 3 to a row, so row 2, column 1 is icon 7. The member pointer
    // selects the list to fill.
    for (const auto& icons : kIcons) {
        AppendGrid(g.*icons.list, LoadGamePicture(game, icons.file), 3, 16, 15, 11, {});
        if (icons.step) Step(step);
    }

    // The strip is needed before the unit sheets, since any of their rows may be taken from it.
    const QImage playerStrip = LoadGamePicture(game, "\\BMP\\MR_new.BMP");
    Step(step);
    AppendUnitRows(game, g.PlayerUnitImages, kPlayerSheets, playerStrip, blank, step);
    const QImage computerStrip = LoadGamePicture(game, "\\BMP\\MR_newPC.BMP");
    Step(step);
    AppendUnitRows(game, g.ComputerUnitImages, kComputerSheets, computerStrip, blank, step);

    AppendGrid(g.LandShadeImages, LoadGamePicture(game, "\\BMP\\MR_SARA.BMP"), 3, 1, kSheetPitch, kSheetPitch,
               blank);
    Step(step);
    AppendSideViews(g.LargeUnitImages, LoadGamePicture(game, "\\BMP\\VELIKA.BMP"));
    Step(step);
    AppendGrid(g.ExplosionImages, LoadGamePicture(game, "\\BMP\\MR_BUM.BMP"), 5, 3, kSheetPitch, kSheetPitch,
               blank);
    // These tiles touch each other, so the pitch is CellSize without the separating pixel of the
    // other 42-pixel sheets. LoadJungleTileset cuts its sheets the same way.
    AppendGrid(g.JungleImages, LoadGamePicture(game, "\\BMP\\jungle.BMP"), 6, 6, CellSize, CellSize, blank);
    Step(step);
    AppendGrid(g.SmallFlagImages, LoadGamePicture(game, "\\BMP\\MR_MZAS.BMP"), 8, 1, 18, 13, {});
    Step(step);
    AppendGrid(g.DamageMarkImages, LoadGamePicture(game, "\\BMP\\MR_STETA.BMP"), 4, 1, 18, 18, {});
    AppendGrid(g.TechMarkImages, LoadGamePicture(game, "\\BMP\\ssMR_TECH.BMP"), 5, 1, 14, 16, {});

    // The strips are read again here so the corner lists always match the files on disk.
    AppendCornerPieces(game.state, g.PlayerCornerImages, LoadGamePicture(game, "\\BMP\\MR_new.BMP"), blank);
    AppendCornerPieces(game.state, g.ComputerCornerImages, LoadGamePicture(game, "\\BMP\\MR_newPC.BMP"),
                       blank);
}

void LoadTextureImages(const Game& game, GamePictures& g, int region) {
    const QImage sheet = LoadGamePicture(game, "\\BMP\\MR_TEX.BMP");
    PictureList textures(CellSize, CellSize, true);
    // Regions count from 1 and each takes one row of 43 pixels: region 3 starts at y = 86. A
    // region below 1 or past the bottom of the sheet leaves the new list empty, and that empty
    // list still replaces the old textures.
    const int y = 43 * (region - 1);
    if (region >= 1 && y + CellSize <= sheet.height())
        for (int k = 0; k < 18; ++k) {
            // Textures stand in touching pairs, 85 pixels from one pair to the next. Pair k
            // becomes pictures 2k and 2k + 1, 36 in all.
            textures.AppendCut(sheet, 85 * k, y);
            textures.AppendCut(sheet, 85 * k + CellSize, y);
        }
    g.TextureImages = std::move(textures);
}

void LoadJungleTileset(const Game& game, GamePictures& g, const std::string& suffix) {
    const std::string path = "\\BMP\\jungle" + suffix + ".BMP";
    // The suffix comes from the scenario file; it names a file in BMP and nothing else.
    if (!IsPlainName(suffix)) throw DataFileError(path, "the tile-set name is not a plain file name");
    // The sheet is read before the list is cleared, so if reading throws, the previous tile set
    // stays in place.
    const QImage sheet = LoadGamePicture(game, path);
    g.JungleImages.Clear();
    AppendGrid(g.JungleImages, sheet, 6, 6, CellSize, CellSize, g.BlankCell);
}

void RebuildTerrainImages(GamePictures& g) {
    // Starts from a new list, so repeated calls do not pile up cells, and keeps the order of
    // SeaTileSource, so both lists share their indices.
    g.SeaTileImages = PictureList(CellSize, CellSize, false);
    for (int i = 0; i < g.SeaTileSource.Count(); ++i) g.SeaTileImages.Append(g.SeaTileSource.Cell(i));
}

void CreateViewBitmaps(GamePictures& g) {
    // The view bitmap holds 18 by 18 cells, 756 pixels a side with 42-pixel cells.
    g.ViewBitmap.SetSize(18 * CellSize, 18 * CellSize);
    g.CellBitmap.SetSize(CellSize, CellSize);
    g.CellBitmap.GetCanvas().SetBrushColor(QColor(255, 0, 0));
}

}  // namespace kestrane
