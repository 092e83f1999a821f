// Game pictures: cutting the picture sheets into the lists the drawing reads.
#include "drawing/game_pictures.h"

#include <cctype>

#include "common/errors.h"
#include "platform/picture_files.h"
#include "state/map_view_window.h"

namespace kestrane {

namespace {

using platform::PictureList;

// Each unit row gives one cell per heading, so sheet row p starts at cell 8 * p of its list: row
// 5, heading 2 is cell 42.
constexpr int kUnitHeadings = 8;
constexpr int kFirstTwoCellClass = 50;
// A class's RearPicture less this base is its block in the two-cell strip, so 103 means block 3.
constexpr int kRearPictureBase = 100;

// When the progress steps come while the unit sheets are read: right after a file is read, or
// after its rows are cut.
struct UnitSheetSteps {
    bool afterLoad, afterRows;
};
// Each side's sheets give two steps. Together with the calls in LoadGameGraphics they make up the
// 17 promised in the header, so a change here shifts that total.
constexpr UnitSheetSteps kPlayerSheetSteps[3] = {{false, false}, {true, false}, {true, false}};
constexpr UnitSheetSteps kComputerSheetSteps[3] = {{false, true}, {false, false}, {true, false}};

std::string SheetPath(const char* file) {
    return std::string("\\BMP\\") + file;
}

// Calling an empty std::function throws, so this test is what lets callers leave out the progress
// callback.
void Step(const std::function<void()>& step) {
    if (step) step();
}

// Copies the cell at (x, y) of the sheet into a blank work cell and appends it. The 42-pixel
// lists start from the blank cell picture, the others from plain white.
void AppendCell(PictureList& list, const platform::Picture& sheet, int x, int y,
                const platform::Picture& blank) {
    // The blank is used only when its size equals the list's cell size. A null or differently
    // sized one falls through to the plain cut, which is why callers with other cell sizes can
    // pass {}.
    const bool useBlank =
        !blank.isNull() && blank.width() == list.CellWidth() && blank.height() == list.CellHeight();
    if (useBlank)
        list.AppendCutOver(sheet, x, y, blank);
    else
        list.AppendCut(sheet, x, y);
}

// Every cell of the sheet, row by row.
void AppendGrid(PictureList& list, const platform::Picture& sheet, const GridSheet& layout,
                const platform::Picture& blank) {
    for (int i = 0; i < layout.count(); ++i) {
        const CellRect r = layout.cell(i);
        AppendCell(list, sheet, r.x, r.y, blank);
    }
}

void AppendSheet(PictureList& list, const Game& game, const GridSheet& layout,
                 const platform::Picture& blank) {
    AppendGrid(list, LoadGamePicture(game, SheetPath(layout.file)), layout, blank);
}

// The two-cell class whose front (Picture == p) or rear (Picture == p - 1) row p is; the
// first defined class from 50 up decides, and only a two-cell class makes it a strip row.
struct StripRow {
    bool isStripRow = false;
    int block = 0;
    bool rear = false;
};
// A class with Picture 12 and RearPicture 103 claims row 12 as its front and row 13 as its rear,
// both from strip block 3. A row that no class claims comes back with isStripRow false.
StripRow TwoCellRow(const GameState& s, int p) {
    for (int code = kFirstTwoCellClass; code <= ClassRowCount; ++code) {
        const UnitClassRecord& c = s.UnitClassTable[code];
        if (!c.Defined()) continue;
        const bool front = c.Picture == p;
        const bool rear = c.Picture + 1 == p;
        if (!front && !rear) continue;
        // The first class that matches ends the search even when it is not a two-cell one. The row
        // is then cut from the ordinary sheet, and a later two-cell class with the same Picture
        // does not get it.
        if (!s.LargeShipClasses.test(static_cast<std::size_t>(code))) return {};
        return {true, c.RearPicture - kRearPictureBase, rear};
    }
    return {};
}

// The row appends its eight cells in heading order, like a sheet row. The half-cell tables tell
// where in the block the picture for each heading lies.
void AppendStripRow(PictureList& list, const platform::Picture& strip, const StripRow& row,
                    const platform::Picture& blank) {
    for (int h = 0; h < kUnitHeadings; ++h) {
        const CellRect r = StripCellRect(row.block, row.rear ? RearHalfCells[h] : FrontHalfCells[h]);
        AppendCell(list, strip, r.x, r.y, blank);
    }
}

void AppendUnitRows(const Game& game, PictureList& list, bool computer, const platform::Picture& strip,
                    const platform::Picture& blank, const std::function<void()>& step) {
    const GameState& s = game.state;
    const UnitSheetSteps* steps = computer ? kComputerSheetSteps : kPlayerSheetSteps;
    // p counts rows across all three sheets without starting again, because a class's Picture
    // refers to the joined list. If the first sheet has 10 rows, the second starts at p = 10.
    int p = 0;
    for (int k = 0; k < 3; ++k) {
        const GridSheet layout = UnitGrid(kUnitSheets[k], computer);
        const platform::Picture sheet = LoadGamePicture(game, SheetPath(layout.file));
        if (steps[k].afterLoad) Step(step);
        for (int r = 0; r < layout.rows; ++r, ++p) {
            const StripRow row = TwoCellRow(s, p);
            if (row.isStripRow) {
                AppendStripRow(list, strip, row, blank);
                // The loop still advances both r and p, so the strip row takes the place of the
                // sheet row and the rows after it keep their numbers.
                continue;
            }
            for (int h = 0; h < kUnitHeadings; ++h) {
                // The row is found with the sheet's own column count, but only its first eight
                // columns are read. With 8 columns, row 2 and heading 3 give cell 19.
                const CellRect c = layout.cell(r * layout.cols + h);
                AppendCell(list, sheet, c.x, c.y, blank);
            }
        }
        if (steps[k].afterRows) Step(step);
    }
    // Rows that exist only in the two-cell strip.
    for (int extra = 0; extra < 2 * s.ExtraShipRowPairs; ++extra, ++p) {
        // p carries on from the last sheet row, two rows to a pair for front and rear. There is no
        // sheet to fall back on here, so a row that no two-cell class claims adds no cells.
        const StripRow row = TwoCellRow(s, p);
        if (row.isStripRow) AppendStripRow(list, strip, row, blank);
    }
}

void AppendCornerPieces(const GameState& s, PictureList& list, const platform::Picture& strip,
                        const platform::Picture& blank) {
    // The pieces are grouped by strip block, not by class code. Block q starts at q times the
    // length of CornerPieceCells, and within a block they keep that table's order.
    for (int q = 0; q < s.LargeShipClassCount; ++q)
        for (const StripCell& c : CornerPieceCells) {
            const CellRect r = StripCellRect(q, c);
            AppendCell(list, strip, r.x, r.y, blank);
        }
}

// Side views: two bands of 3 rows (8 and 6 columns), appended column by column.
void AppendSideViews(PictureList& list, const platform::Picture& sheet) {
    for (int i = 0; i < kSideViewCount; ++i) {
        const CellRect r = SideViewCell(i);
        list.AppendCut(sheet, r.x, r.y);
    }
}

// Dots, slashes and backslashes are refused, so the name cannot lead to another folder. An empty
// name passes. The characters are read as unsigned because isalnum is undefined for negative
// values.
bool IsPlainName(const std::string& s) {
    for (unsigned char ch : s)
        if (!std::isalnum(ch) && ch != '_' && ch != '-') return false;
    return true;
}

}  // namespace

platform::Picture LoadGamePicture(const Game& game, const std::string& relativePath) {
    return platform::LoadPicture(game.data.Resolve(relativePath).string());
}

void LoadGameGraphics(const Game& game, GamePictures& g, const std::function<void()>& step) {
    // Cutting only appends, so without this a second load would put its cells behind the old ones
    // and the indexes would still find the old pictures. The opaque sea list and the per-mission
    // lists have their own refills and are left alone.
    for (PictureList* list :
         {&g.SeaTileSource, &g.MapSymbolImages, &g.HullCornerImages, &g.LandImages, &g.FlagImages,
          &g.UnitIconImages, &g.DoneUnitIconImages, &g.EnemyUnitIconImages, &g.PlayerUnitImages,
          &g.ComputerUnitImages, &g.LandShadeImages, &g.LargeUnitImages, &g.ExplosionImages, &g.JungleImages,
          &g.SmallFlagImages, &g.DamageMarkImages, &g.TechMarkImages, &g.PlayerCornerImages,
          &g.ComputerCornerImages})
        list->Clear();

    // The blank must be read before any 42-pixel list is cut, since those cells start from it. It
    // stays in g because LoadJungleTileset uses it again later.
    g.BlankCell = LoadGamePicture(game, SheetPath(kBlankCellFile));
    Step(step);
    const platform::Picture& blank = g.BlankCell;
    AppendSheet(g.SeaTileSource, game, kSeaSheet, blank);
    Step(step);
    AppendSheet(g.MapSymbolImages, game, kSymbolSheet, blank);
    Step(step);
    AppendSheet(g.HullCornerImages, game, kHullCornerSheet, blank);
    Step(step);
    AppendSheet(g.LandImages, game, kLandSheet, blank);
    AppendSheet(g.FlagImages, game, kFlagSheet, {});
    Step(step);

    // The entries must stand in the same order as kIconSheets, since one index k picks both the
    // list and its sheet.
    constexpr struct {
        PictureList GamePictures::*list;
        bool step;
    } kIcons[3] = {{&GamePictures::UnitIconImages, true},
                   {&GamePictures::DoneUnitIconImages, true},
                   {&GamePictures::EnemyUnitIconImages, false}};
    for (int k = 0; k < 3; ++k) {
        AppendSheet(g.*kIcons[k].list, game, kIconSheets[k], {});
        if (kIcons[k].step) Step(step);
    }

    // The strip is read before the unit sheets because strip rows are mixed in among the sheet
    // rows as the list is built.
    const platform::Picture playerStrip = LoadGamePicture(game, SheetPath(kStripFiles[0]));
    Step(step);
    AppendUnitRows(game, g.PlayerUnitImages, false, playerStrip, blank, step);
    const platform::Picture computerStrip = LoadGamePicture(game, SheetPath(kStripFiles[1]));
    Step(step);
    AppendUnitRows(game, g.ComputerUnitImages, true, computerStrip, blank, step);

    AppendSheet(g.LandShadeImages, game, kLandShadeSheet, blank);
    Step(step);
    AppendSideViews(g.LargeUnitImages, LoadGamePicture(game, SheetPath(kSideViewFile)));
    Step(step);
    AppendSheet(g.ExplosionImages, game, kExplosionSheet, blank);
    AppendSheet(g.JungleImages, game, kJungleSheet, blank);
    Step(step);
    AppendSheet(g.SmallFlagImages, game, kSmallFlagSheet, {});
    Step(step);
    // The last progress step has already come, so these marks and the corner pieces load without
    // one.
    AppendSheet(g.DamageMarkImages, game, kDamageSheet, {});
    AppendSheet(g.TechMarkImages, game, kTechSheet, {});

    // The strips are read again here so the corner lists always match the files on disk.
    AppendCornerPieces(game.state, g.PlayerCornerImages, LoadGamePicture(game, SheetPath(kStripFiles[0])),
                       blank);
    AppendCornerPieces(game.state, g.ComputerCornerImages, LoadGamePicture(game, SheetPath(kStripFiles[1])),
                       blank);
}

void LoadTextureImages(const Game& game, GamePictures& g, int region) {
    const platform::Picture sheet = LoadGamePicture(game, SheetPath(kTextureFile));
    PictureList textures(CellSize, CellSize, true);
    // Region is tested first, so TextureCell is not asked for row 0 or below. The row must then
    // fit wholly in the sheet: with 42-pixel cells, a row at y = 84 needs a height of at least
    // 126.
    if (region >= 1 && TextureCell(region, 0).y + CellSize <= sheet.height())
        for (int t = 0; t < kTexturesPerRegion; ++t) {
            const CellRect r = TextureCell(region, t);
            textures.AppendCut(sheet, r.x, r.y);
        }
    // The list is replaced even when it is empty, so a region without a row does not keep the
    // textures of the region before. A sheet that fails to load throws earlier and leaves the old
    // list.
    g.TextureImages = std::move(textures);
}

void LoadJungleTileset(const Game& game, GamePictures& g, const std::string& suffix) {
    const std::string path = "\\BMP\\jungle" + suffix + ".BMP";
    // The suffix comes from the scenario file; it names a file in BMP and nothing else.
    if (!IsPlainName(suffix)) throw DataFileError(path, "the tile-set name is not a plain file name");
    const platform::Picture sheet = LoadGamePicture(game, path);
    // Clearing waits until the new sheet has been read, so a missing file leaves the current land
    // textures in place. LoadGameGraphics should have run before, or the cells start from plain
    // white instead of the blank cell.
    g.JungleImages.Clear();
    AppendGrid(g.JungleImages, sheet, kJungleSheet, g.BlankCell);
}

void RebuildTerrainImages(GamePictures& g) {
    // A new list is made instead of appending to the old one, so repeated battles do not pile up
    // cells. Each tile keeps its index from SeaTileSource, which must be loaded first.
    g.SeaTileImages = PictureList(CellSize, CellSize, false);
    for (int i = 0; i < g.SeaTileSource.Count(); ++i) g.SeaTileImages.Append(g.SeaTileSource.Cell(i));
}

void CreateViewBitmaps(GamePictures& g) {
    // The view bitmap holds every cell of the map window at once, while the cell bitmap is the
    // size of a single cell.
    g.ViewBitmap.SetSize(MapViewCols * CellSize, MapViewRows * CellSize);
    g.CellBitmap.SetSize(CellSize, CellSize);
    g.CellBitmap.GetCanvas().SetBrushColor(platform::Color(255, 0, 0));
}

}  // namespace kestrane
