// Game pictures from the default data root: the 17 progress steps, every list's size, unit rows
// from the sheets and the two-cell strip, corner pieces, textures by region, and bad files.
#include <gtest/gtest.h>

#include <QPainter>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "battle/image_checks.h"
#include "common/errors.h"
#include "platform/picture_files.h"
#include "support/default_mission.h"

namespace kestrane {
namespace {

using namespace testing_support;
namespace fs = std::filesystem;

// Compares the picture lists built by the loaders with cells cut directly from the same sheets,
// then gives the loaders broken, shortened and missing files. A loaded set starts the game on the
// default data before it loads the graphics, because the loader works from that game, and counts
// the progress calls on the way. The tests with bad files work on a temporary copy of the BMP
// folder, so spoiling a sheet leaves the real data as it was. Failures must arrive as
// DataFileError, naming the file where that is checked.
struct LoadedPictures {
    Game game{1u};
    GamePictures pictures;
    int steps = 0;
    LoadedPictures() {
        StartUpInitialisation(game, DefaultDataRoot());
        LoadGameGraphics(game, pictures, [this] { ++steps; });
    }
};

QImage Sheet(const char* name) {
    return platform::LoadBmpFile((DefaultDataRoot() / "BMP" / name).string());
}

// Source mode copies the pixels without blending. What lies beyond the sheet's edge stays white.
QImage Cut(const QImage& sheet, int x, int y, int w = 42, int h = 42) {
    QImage cell(w, h, QImage::Format_RGB32);
    cell.fill(Qt::white);
    QPainter p(&cell);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPoint(0, 0), sheet, QRect(x, y, w, h));
    return cell;
}

// Counts the picture rows from 45 up that belong to two-cell ships. A class owns its Picture row
// and the next one, so a large class with Picture 47 adds two, for rows 47 and 48.
int TwoCellRowsAmongExtras(const GameState& s) {
    int rows = 0;
    for (int p = 45; p < 45 + 2 * s.ExtraShipRowPairs; ++p)
        for (int c = 50; c <= ClassRowCount; ++c) {
            const UnitClassRecord& k = s.UnitClassTable[c];
            // Undefined classes are passed over, as are those using neither this row nor the one
            // before it as their Picture.
            if (!k.Defined() || (k.Picture != p && k.Picture + 1 != p)) continue;
            rows += s.LargeShipClasses.test(c) ? 1 : 0;
            // The first class found decides for the row, so classes sharing a picture do not count
            // it twice.
            break;
        }
    return rows;
}

TEST(GamePicturesTest, EveryListIsCutToItsSizeInSeventeenSteps) {
    LoadedPictures l;
    const GamePictures& p = l.pictures;
    const GameState& s = l.game.state;
    EXPECT_EQ(l.steps, 17);
    // Lists are held by reference, so l must live as long as the table. Unit lists have eight
    // headings to a row: with four two-cell rows the count is 8 * (45 + 4) = 392. Corner lists
    // have eight pieces for each large class.
    const struct {
        const char* name;
        const platform::PictureList& list;
        int count;
    } lists[] = {
        {"SeaTileSource", p.SeaTileSource, 20},
        {"MapSymbolImages", p.MapSymbolImages, 16},
        {"HullCornerImages", p.HullCornerImages, 16},
        {"LandImages", p.LandImages, 50},
        {"FlagImages", p.FlagImages, 8},
        {"UnitIconImages", p.UnitIconImages, 48},
        {"DoneUnitIconImages", p.DoneUnitIconImages, 48},
        {"EnemyUnitIconImages", p.EnemyUnitIconImages, 48},
        {"LandShadeImages", p.LandShadeImages, 3},
        {"LargeUnitImages", p.LargeUnitImages, 42},
        {"ExplosionImages", p.ExplosionImages, 15},
        {"JungleImages", p.JungleImages, 36},
        {"SmallFlagImages", p.SmallFlagImages, 8},
        {"DamageMarkImages", p.DamageMarkImages, 4},
        {"TechMarkImages", p.TechMarkImages, 5},
        {"PlayerCornerImages", p.PlayerCornerImages, 8 * s.LargeShipClassCount},
        {"ComputerCornerImages", p.ComputerCornerImages, 8 * s.LargeShipClassCount},
        {"PlayerUnitImages", p.PlayerUnitImages, 8 * (45 + TwoCellRowsAmongExtras(s))},
        {"ComputerUnitImages", p.ComputerUnitImages, 8 * (45 + TwoCellRowsAmongExtras(s))},
    };
    for (const auto& l2 : lists) EXPECT_EQ(l2.list.Count(), l2.count) << l2.name;
    EXPECT_TRUE(p.MapSymbolImages.Transparent());
    EXPECT_FALSE(p.FlagImages.Transparent());
    EXPECT_FALSE(p.JungleImages.Transparent());
}

TEST(GamePicturesTest, UnitRowsComeFromTheSheetsAndTwoCellRowsFromTheStrip) {
    LoadedPictures l;
    const GameState& s = l.game.state;
    const QImage obj = Sheet("MR_OBJ.BMP"), obj2 = Sheet("MR_OBJ2.BMP"), strip = Sheet("MR_new.BMP");
    // Row 4 (destroyers) is a sheet row; row 20 (bombers) the fifth row of the second sheet.
    for (int h = 0; h < 8; ++h) {
        // Sheet cells are 42 pixels wide and stand 43 apart, so heading 2 of row 4 starts at (86,
        // 172).
        EXPECT_TRUE(SameImage(l.pictures.PlayerUnitImages.Cell(4 * 8 + h), Cut(obj, 43 * h, 43 * 4))) << h;
        EXPECT_TRUE(SameImage(l.pictures.PlayerUnitImages.Cell(20 * 8 + h), Cut(obj2, 43 * h, 43 * 4))) << h;
    }
    // Every two-cell class: front halves in its Picture row, rear halves in the next.
    for (int code : {50, 51, 63, 66, 71}) {
        const UnitClassRecord& c = s.UnitClassTable[code];
        // The class's band in the strip; bands are 85 pixels high and hold two rows of cells.
        const int q = c.RearPicture - 100;
        for (int h = 0; h < 8; ++h) {
            // The strip has one extra pixel after each pair of columns, which col / 2 adds:
            // columns 0 to 3 start at 0, 42, 85 and 127. The tables say where each heading's half
            // lies.
            const StripCell f = FrontHalfCells[h], r = RearHalfCells[h];
            EXPECT_TRUE(SameImage(l.pictures.PlayerUnitImages.Cell(8 * c.Picture + h),
                                  Cut(strip, 42 * f.col + f.col / 2, 85 * q + 42 * f.row)))
                << "front of class " << code << " heading " << h;
            EXPECT_TRUE(SameImage(l.pictures.PlayerUnitImages.Cell(8 * (c.Picture + 1) + h),
                                  Cut(strip, 42 * r.col + r.col / 2, 85 * q + 42 * r.row)))
                << "rear of class " << code << " heading " << h;
        }
        for (int k = 0; k < 8; ++k) {
            // Corner pieces are stored by strip band, not by class code or picture row.
            const StripCell cc = CornerPieceCells[k];
            EXPECT_TRUE(SameImage(l.pictures.PlayerCornerImages.Cell(8 * q + k),
                                  Cut(strip, 42 * cc.col + cc.col / 2, 85 * q + 42 * cc.row)));
        }
    }
}

TEST(GamePicturesTest, TexturesFollowTheRegionRowAndTheSeaListBecomesOpaque) {
    LoadedPictures l;
    const QImage tex = Sheet("MR_TEX.BMP");
    // The regions tried are 1, 6 and 18; region n uses the sheet row at 43 * (n - 1). Texture 17
    // of region 6 starts at x = 85 * 8 + 42 = 722, y = 215.
    for (int region : {1, 6, 18}) {
        LoadTextureImages(l.game, l.pictures, region);
        ASSERT_EQ(l.pictures.TextureImages.Count(), 36);
        for (int t : {0, 1, 17, 35})
            EXPECT_TRUE(SameImage(l.pictures.TextureImages.Cell(t),
                                  Cut(tex, 85 * (t / 2) + 42 * (t % 2), 43 * (region - 1))))
                << region << " " << t;
    }
    // The list must end up empty and not keep the textures of region 18.
    LoadTextureImages(l.game, l.pictures, 0);
    EXPECT_EQ(l.pictures.TextureImages.Count(), 0) << "region 0 has no row";

    // The sea list used for drawing is made from SeaTileSource with the same cells, only without
    // transparency.
    RebuildTerrainImages(l.pictures);
    EXPECT_FALSE(l.pictures.SeaTileImages.Transparent());
    ASSERT_EQ(l.pictures.SeaTileImages.Count(), 20);
    EXPECT_TRUE(SameImage(l.pictures.SeaTileImages.Cell(7), l.pictures.SeaTileSource.Cell(7)));
}

class BadPictureFilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure here makes GoogleTest skip the test body, so no test runs without its
        // folder.
        ASSERT_TRUE(dir.isValid());
        root = fs::path(dir.path().toStdString());
        fs::copy(DefaultDataRoot() / "BMP", root / "BMP", fs::copy_options::recursive);
        // Must follow the copying, since the game is started on the copied folder.
        StartUpInitialisation(game, root);
    }
    // Empties the file and leaves the two signature letters with no valid header behind them. The
    // stream is a temporary, so it is closed before the loader can open the file.
    void Spoil(const char* name) {
        std::ofstream(root / "BMP" / name, std::ios::binary | std::ios::trunc) << "BM but nothing else";
    }
    // Deletes the folder and the copied files when the test object goes.
    QTemporaryDir dir;
    fs::path root;
    Game game{1u};
    GamePictures pictures;
};

TEST_F(BadPictureFilesTest, ABrokenSheetStopsTheLoadingThereNamingTheFile) {
    Spoil("MR_SIM.BMP");
    int steps = 0;
    try {
        LoadGameGraphics(game, pictures, [&] { ++steps; });
        FAIL() << "no error";
    } catch (const DataFileError& e) {
        EXPECT_NE(e.file().find("MR_SIM.BMP"), std::string::npos) << e.what();
    }
    // Two steps were reported before the broken sheet, so the error ends the loading within the
    // third.
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(pictures.SeaTileSource.Count(), 20) << "what was loaded before stays";
    EXPECT_EQ(pictures.MapSymbolImages.Count(), 0);
}

TEST_F(BadPictureFilesTest, BrokenJpegsAreReportedByNameThroughTheGameLoader) {
    fs::create_directories(root / "BMP" / "1");
    {
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        ASSERT_TRUE(picture.save(QString::fromStdString((root / "BMP" / "1" / "GOOD.JPG").string()), "JPG"));
    }
    // A third of a valid JPEG keeps its beginning but lacks the rest of the image data, a
    // different case from a file that is no picture at all.
    const auto size = fs::file_size(root / "BMP" / "1" / "GOOD.JPG");
    fs::copy_file(root / "BMP" / "1" / "GOOD.JPG", root / "BMP" / "1" / "CUT.JPG");
    fs::resize_file(root / "BMP" / "1" / "CUT.JPG", size / 3);
    std::ofstream(root / "BMP" / "1" / "TEXT.JPG") << "this is no picture at all";

    // The name is given in lower case with backslashes, while the file is GOOD.JPG in folder 1:
    // the loader has to match both.
    EXPECT_EQ(LoadGamePicture(game, "\\bmp\\1\\good.jpg").size(), QSize(64, 48));
    for (const char* name : {"CUT.JPG", "TEXT.JPG", "MISSING.JPG"}) {
        try {
            LoadGamePicture(game, std::string("\\BMP\\1\\") + name);
            // Unlike FAIL, this does not leave the test, so the remaining names are still tried.
            ADD_FAILURE() << name << " gave no error";
        } catch (const DataFileError& e) {
            EXPECT_NE(e.file().find(name), std::string::npos) << e.what();
            EXPECT_FALSE(e.reason().empty());
        }
    }
}

TEST_F(BadPictureFilesTest, ATileSetNameMustNameAFileInThePictureFolder) {
    LoadGameGraphics(game, pictures);
    const QImage before = pictures.JungleImages.Cell(0);
    // These suffixes hold a path separator and must be refused; "9" below is a proper name for
    // which no file exists.
    for (const char* suffix : {"..\\..\\x", "../1", "a/b"})
        EXPECT_THROW(LoadJungleTileset(game, pictures, suffix), DataFileError) << suffix;
    EXPECT_THROW(LoadJungleTileset(game, pictures, "9"), DataFileError) << "no such tile set";
    ASSERT_EQ(pictures.JungleImages.Count(), 36) << "a failed load keeps the old tiles";
    EXPECT_TRUE(SameImage(pictures.JungleImages.Cell(0), before));
    LoadJungleTileset(game, pictures, "3");
    // The suffix becomes part of the file name: "3" reads jungle3.BMP.
    EXPECT_TRUE(SameImage(pictures.JungleImages.Cell(0), Cut(Sheet("jungle3.BMP"), 0, 0)));
}

}  // namespace
}  // namespace kestrane
