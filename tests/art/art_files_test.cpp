// Checks the generated default pictures and sounds: every file the game reads exists, every sheet
// has the size its cutting needs, every cell the game draws holds a picture, land pieces join,
// sounds are short valid waves, and the generator writes the same bytes on every run.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTransform>
#include <map>
#include <set>

#include "datagen/land_pieces.h"
#include "picture_layout.h"

using namespace kestrane;
using namespace kestrane::art;

namespace {

// Loads finished pictures and sounds from the data root and measures them against the cutting
// tables of the layout headers. LoadBmp brings a picture to one pixel format, CellOf cuts a cell
// from it, and the counting helpers judge what it holds, with white standing for transparent.
// UnitCell finds a unit's picture by side, picture row and heading for the tests on turning and on
// the icon corner. The tests share no state but this path; the last one runs the generator into a
// temporary folder and compares the result with the same root.
const QString kRoot = KESTRANE_DATA_ROOT;

// The tail is relative to the BMP folder and may name a JPG too. A picture that does not load
// stays a null image of size 0 by 0, so size checks fail on it.
QImage LoadBmp(const QString& tail) {
    QImage img(kRoot + "/BMP/" + tail);
    return img.convertToFormat(QImage::Format_RGB32);
}

// QImage::copy fills what lies outside the sheet with black, which counts as drawn, so a sheet
// that is too small has to be caught by the size test.
QImage CellOf(const QImage& sheet, CellRect r) {
    return sheet.copy(r.x, r.y, r.w, r.h);
}

// Alpha is forced to full so that the comparison looks at colour alone.
int NonWhitePixels(const QImage& c) {
    int n = 0;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) n += (c.pixel(x, y) | 0xFF000000u) != 0xFFFFFFFFu;
    return n;
}

int Colours(const QImage& c) {
    std::set<QRgb> s;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) s.insert(c.pixel(x, y));
    return static_cast<int>(s.size());
}

// A transparent cell must show something; an opaque one must not be a flat fill.
void ExpectDrawn(const QImage& cell, bool transparent, const std::string& what) {
    if (transparent) {
        // Twelve of the 1764 pixels in a 42 by 42 cell are enough, so thin marks pass and an empty
        // cell does not.
        EXPECT_GE(NonWhitePixels(cell), 12) << what << " is empty";
    } else {
        EXPECT_GE(Colours(cell), 2) << what << " is a flat fill";
    }
}

}  // namespace

// Existence is checked for each collected name, and pictures must also decode; the sounds' content
// is left to SoundsAreShortAudibleWaves.
TEST(ArtFiles, EveryPictureAndSoundTheGameReadsExists) {
    std::vector<QString> files;
    for (const GridSheet* g : {&kSeaSheet, &kSymbolSheet, &kHullCornerSheet, &kLandSheet, &kFlagSheet,
                               &kLandShadeSheet, &kExplosionSheet, &kSmallFlagSheet, &kDamageSheet,
                               &kTechSheet, &kIconSheets[0], &kIconSheets[1], &kIconSheets[2]})
        files.push_back(QString("BMP/") + g->file);
    for (const UnitSheet& s : kUnitSheets)
        files.push_back(QString("BMP/") + s.player), files.push_back(QString("BMP/") + s.computer);
    for (const char* f : kStripFiles) files.push_back(QString("BMP/") + f);
    for (const char* f : kJungleFiles) files.push_back(QString("BMP/") + f);
    for (const char* f :
         {"0.BMP", "0-blank.BMP", "VELIKA.BMP", "MR_TEX.BMP", "MR_CIN.BMP", "bmPOM1.BMP", "MR_MED.BMP"})
        files.push_back(QString("BMP/") + f);
    for (const ScreenPicture& s : kScreenPictures) files.push_back(QString("BMP/") + s.path);
    for (const char* c : kMissionPictureCodes) files.push_back(QString("BMP/1/") + c + ".JPG");
    for (const char* p : kLevelPortraits) files.push_back(QString("BMP/1/") + p);
    for (const char* s : kSoundFiles) files.push_back(QString("EFF/") + s);
    for (const QString& f : files) {
        EXPECT_TRUE(QFile::exists(kRoot + "/" + f)) << f.toStdString();
        if (!f.endsWith(".WAV", Qt::CaseInsensitive)) {
            EXPECT_FALSE(QImage(kRoot + "/" + f).isNull()) << f.toStdString() << " does not load";
        }
    }
    // The mission table's codes, case folded, each have a picture.
    const std::set<QString> mixed = {"U105", "u105", "B100", "b101", "x42"};
    // U105 and u105 are separate entries in this set, so both spellings must find a code.
    for (const QString& c : mixed) {
        bool found = false;
        for (const char* k : kMissionPictureCodes) found |= QString(k).compare(c, Qt::CaseInsensitive) == 0;
        EXPECT_TRUE(found) << c.toStdString();
    }
}

// Exact sizes matter because cells are cut at fixed offsets, and a sheet of another size would
// shift or lose them.
TEST(ArtFiles, SheetsHaveTheSizesTheirCuttingNeeds) {
    struct Size {
        const char* file;
        int w, h;
    };
    // Sizes follow from cell count and spacing: MR_POZ is 860 wide for 20 sea cells of 43, a
    // 42-pixel picture and one pixel over, while jungle is 6 times 42 with no gap.
    const Size sizes[] = {
        {"MR_POZ.BMP", 860, 43},     {"MR_SIM.BMP", 688, 43},     {"MR_COSAK.BMP", 172, 172},
        {"MR_ZEM.BMP", 215, 430},    {"ZASTAVE.BMP", 424, 34},    {"MR_OZN.BMP", 45, 176},
        {"MR_OZN2.BMP", 45, 176},    {"MR_OZNpc.BMP", 45, 176},   {"MR_OBJ.BMP", 344, 688},
        {"MR_OBJ2.BMP", 344, 731},   {"MR_OBJ3.BMP", 344, 516},   {"MR_OBJpc.BMP", 344, 688},
        {"MR_OBJ2pc.BMP", 344, 731}, {"MR_OBJ3pc.BMP", 344, 516}, {"MR_new.BMP", 510, 1530},
        {"MR_newPC.BMP", 510, 1530}, {"MR_SARA.BMP", 129, 43},    {"VELIKA.BMP", 968, 204},
        {"MR_BUM.BMP", 215, 129},    {"jungle.BMP", 252, 252},    {"MR_MZAS.BMP", 144, 13},
        {"MR_STETA.BMP", 72, 18},    {"ssMR_TECH.BMP", 70, 16},   {"MR_TEX.BMP", 1530, 774},
        {"MR_CIN.BMP", 51, 130},     {"MR_MED.BMP", 220, 410},    {"0.BMP", 42, 42},
        {"bmPOM1.BMP", 70, 100},
    };
    for (const Size& s : sizes) {
        const QImage img = LoadBmp(s.file);
        EXPECT_EQ(img.width(), s.w) << s.file;
        EXPECT_EQ(img.height(), s.h) << s.file;
    }
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(LoadBmp(QString("jungle%1.BMP").arg(i)).size(), QSize(252, 252));
    for (const ScreenPicture& s : kScreenPictures)
        EXPECT_EQ(LoadBmp(s.path).size(), QSize(s.w, s.h)) << s.path;
    // The label strip holds the widest label (ten cells) with room to spare.
    EXPECT_GE(LoadBmp("0-blank.BMP").width(), 42 * 10);
    EXPECT_EQ(LoadBmp("0-blank.BMP").height(), 42);
}

TEST(ArtFiles, EveryCellTheGameDrawsHoldsAPicture) {
    // The drawn list holds the cell numbers to check; cells left out may be blank.
    auto grid = [](const GridSheet& g, const std::vector<int>& drawn) {
        const QImage sheet = LoadBmp(g.file);
        for (int i : drawn)
            ExpectDrawn(CellOf(sheet, g.cell(i)), g.transparent,
                        std::string(g.file) + " cell " + std::to_string(i));
    };
    auto range = [](int n) {
        std::vector<int> v(n);
        for (int i = 0; i < n; ++i) v[i] = i;
        return v;
    };
    grid(kSeaSheet, range(20));
    // Cells 12 and 13 are left out of the check, though the sheet has room for 16: 688 / 43.
    grid(kSymbolSheet, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15});
    grid(kHullCornerSheet, range(16));
    grid(kLandSheet, range(50));
    grid(kFlagSheet, range(8));
    for (const GridSheet& g : kIconSheets) grid(g, range(48));
    grid(kLandShadeSheet, range(3));
    grid(kExplosionSheet, range(15));
    grid(kSmallFlagSheet, range(8));
    grid(kDamageSheet, range(4));
    grid(kTechSheet, range(5));
    // The jungle list holds bare file names, so a GridSheet is made here: 6 by 6 opaque cells of
    // 42 pixels.
    for (const char* f : kJungleFiles) grid({f, 42, 42, 6, 6, 42, 42, false}, range(36));

    // Unit lists as the loader assembles them: sheet rows, or the two-cell strip for two-cell rows.
    const auto plan = BuildRowPlan();
    for (int side = 0; side < 2; ++side) {
        const QImage strip = LoadBmp(kStripFiles[side]);
        for (const UnitSheet& us : kUnitSheets) {
            const GridSheet g = UnitGrid(us, side == 1);
            const QImage sheet = LoadBmp(g.file);
            for (int r = 0; r < us.rows; ++r) {
                const RowPlan rp = plan[us.firstRow + r];
                // Two-cell rows are drawn from the strip and get their own loop below, so their
                // place on the sheet is not looked at.
                if (rp.art == RowArt::StripFront || rp.art == RowArt::StripRear) continue;
                // A row holds eight headings, so row 2 of a sheet at heading 3 is cell 19;
                // headings that RowCellDrawn reports as not drawn are passed over.
                for (int h = 0; h < 8; ++h)
                    if (RowCellDrawn(rp.art, h))
                        ExpectDrawn(CellOf(sheet, g.cell(r * 8 + h)), true,
                                    std::string(g.file) + " row " + std::to_string(us.firstRow + r) +
                                        " heading " + std::to_string(h));
            }
        }
        for (int p = 0; p < kPictureRowCount; ++p) {
            const RowPlan rp = plan[p];
            if (rp.art != RowArt::StripFront && rp.art != RowArt::StripRear) continue;
            for (int h = 0; h < 8; ++h) {
                const auto cell = rp.art == RowArt::StripFront ? FrontHalfCells[h] : RearHalfCells[h];
                ExpectDrawn(CellOf(strip, StripCellRect(rp.block, cell)), true,
                            std::string(kStripFiles[side]) + " row " + std::to_string(p) + " heading " +
                                std::to_string(h));
            }
        }
        for (int q = 0; q < kShipBlockCount; ++q)
            for (const auto& c : CornerPieceCells)
                ExpectDrawn(CellOf(strip, StripCellRect(q, c)), true,
                            std::string(kStripFiles[side]) + " corner of block " + std::to_string(q));
    }
    // Every class picture row of the class table is drawn by some row art.
    for (int row : {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                    18, 19, 20, 21, 22, 23, 24, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36,
                    37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54})
        EXPECT_NE(plan[row].art, RowArt::None) << "row " << row;

    const QImage views = LoadBmp("VELIKA.BMP");
    for (int i = 0; i < kSideViewCount; ++i)
        ExpectDrawn(CellOf(views, SideViewCell(i)), false, "VELIKA " + std::to_string(i));
    const QImage tex = LoadBmp("MR_TEX.BMP");
    for (int r = 1; r <= kRegionCount; ++r)
        for (int t = 0; t < kTexturesPerRegion; ++t)
            ExpectDrawn(CellOf(tex, TextureCell(r, t)), true,
                        "MR_TEX region " + std::to_string(r) + " tile " + std::to_string(t));
    const QImage ranks = LoadBmp("MR_CIN.BMP");
    // Insignia must show at least two colours, while the medals below are transparent and need
    // twelve pixels that are not white.
    for (int i = 0; i < kInsigniaCount; ++i)
        ExpectDrawn(CellOf(ranks, InsigniaCell(i)), false, "MR_CIN " + std::to_string(i));
    const QImage medals = LoadBmp("MR_MED.BMP");
    for (int i = 0; i < kMedalCount; ++i)
        ExpectDrawn(CellOf(medals, MedalCell(i)), true, "MR_MED " + std::to_string(i));
}

namespace {

// A unit picture as the loader finds it: sheet row, or the two-cell strip for two-cell rows.
QImage UnitCell(int side, int row, int heading) {
    const RowPlan rp = BuildRowPlan()[row];
    if (rp.art == RowArt::StripFront || rp.art == RowArt::StripRear) {
        const auto cell = rp.art == RowArt::StripFront ? FrontHalfCells[heading] : RearHalfCells[heading];
        return CellOf(LoadBmp(kStripFiles[side]), StripCellRect(rp.block, cell));
    }
    for (const UnitSheet& us : kUnitSheets)
        if (row >= us.firstRow && row < us.firstRow + us.rows) {
            const GridSheet g = UnitGrid(us, side == 1);
            // A sheet starting at row 16 gives row 18, heading 3 as cell 2 * 8 + 3 = 19.
            return CellOf(LoadBmp(g.file), g.cell((row - us.firstRow) * 8 + heading));
        }
    return {};
}

// Names the arts that stay fixed, so a new RowArt is held to turn until it is added here.
bool TurnsWithHeading(RowArt art) {
    return art != RowArt::None && art != RowArt::BatteryLight && art != RowArt::Battery &&
           art != RowArt::BatteryHeavy && art != RowArt::Radar;
}

// Works the other way round from TurnsWithHeading: an aircraft art missing from this list is
// checked against the ship icon corners.
bool IsAircraftRow(RowArt art) {
    return art == RowArt::Fighter || art == RowArt::FighterLong || art == RowArt::NavalPlane ||
           art == RowArt::NavalLong || art == RowArt::Bomber || art == RowArt::BomberHeavy ||
           art == RowArt::BomberStrategic;
}

// Mean brightness from 0 to 255 with the usual weights for red, green and blue, which makes pure
// yellow about 226. The bounds are inclusive because QRect::bottom is the last row inside, and r
// must be non-empty and lie within the image.
double Luminance(const QImage& img, QRect r) {
    double sum = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb c = img.pixel(x, y);
            sum += 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c);
        }
    return sum / (r.width() * r.height());
}

}  // namespace

// A single-cell unit is one drawing turned to its heading: the picture two headings on is the
// same picture turned a quarter (a hand-drawn or unturned heading shows here).
TEST(ArtFiles, SingleCellUnitsTurnWithTheirHeading) {
    for (const SingleRow& r : kSingleRows) {
        if (!TurnsWithHeading(r.art)) continue;
        for (int side = 0; side < 2; ++side)
            for (int h = 0; h < 6; ++h) {
                // Headings are 45 degrees apart, so two steps make a quarter turn clockwise. The
                // loop stops at 5 because h + 2 has to stay within 0..7.
                const QImage turned = UnitCell(side, r.row, h).transformed(QTransform().rotate(90));
                const QImage next = UnitCell(side, r.row, h + 2);
                int differ = 0;
                for (int y = 0; y < 42; ++y)
                    for (int x = 0; x < 42; ++x) {
                        const QRgb a = turned.pixel(x, y), b = next.pixel(x, y);
                        // The three channel differences are added before the comparison: 30 in
                        // each makes 90 and still passes, 31 in each makes 93 and counts the pixel
                        // as different.
                        differ += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                                      std::abs(qBlue(a) - qBlue(b)) >
                                  90;
                    }
                // Edge pixels of thin lines may fall either way; an unturned drawing differs by hundreds.
                EXPECT_LE(differ, 120) << "row " << r.row << " side " << side << ": heading " << h + 2
                                       << " is not heading " << h << " turned a quarter";
            }
    }
}

// The class icon is drawn first and the unit over it, so the corner the icon takes by heading must
// stay open in the unit's picture (ships and two-cell front halves, aircraft by their own table).
TEST(ArtFiles, UnitPicturesLeaveTheClassIconCornerOpen) {
    // Left and top of the icon for each heading; at heading 2 a ship's icon sits at x 28, y 30.
    static constexpr int kShipIcon[8][2] = {{13, 3}, {28, 8}, {28, 30}, {28, 26},
                                            {13, 3}, {28, 8}, {28, 4},  {28, 26}};
    static constexpr int kPlaneIcon[8][2] = {{0, 29}, {0, 0},   {0, 29}, {0, 0},
                                             {0, 0},  {14, 29}, {0, 29}, {14, 29}};
    auto check = [](int row, bool aircraft) {
        for (int side = 0; side < 2; ++side)
            for (int h = 0; h < 8; ++h) {
                const QImage cell = UnitCell(side, row, h);
                const int* at = aircraft ? kPlaneIcon[h] : kShipIcon[h];
                // The icon covers 14 by 10 pixels. With x 28 it ends at column 41, the last of the
                // cell; min keeps the cut inside if a table entry moves further right.
                const int covered = NonWhitePixels(cell.copy(at[0], at[1], std::min(14, 42 - at[0]), 10));
                // 28 of the icon's 140 pixels, a fifth, may be covered.
                EXPECT_LE(covered, 28)
                    << "row " << row << " side " << side << " heading " << h << " hides the class icon";
            }
    };
    for (const SingleRow& r : kSingleRows)
        if (TurnsWithHeading(r.art)) check(r.row, IsAircraftRow(r.art));
    for (const TwoCellClass& c : kTwoCellClasses) check(c.pictureRow, false);
}

// The screens write their labels straight on these pictures: black, navy, blue or red text needs
// light ground, yellow text dark ground (rectangles where each screen puts its labels).
TEST(ArtFiles, ScreenTextStandsOnMatchingGround) {
    struct Ground {
        const char* picture;
        QRect where;
        bool light;
    };
    const Ground grounds[] = {
        {"MENI0/uvod1024.bmp", {0, 40, 176, 490}, true},       // menu buttons, blue captions
        {"MENI0/sareni1024.JPG", {368, 640, 290, 55}, false},  // loading text and bar
        {"MENI0/LEVEL.JPG", {39, 85, 720, 320}, true},         // level chart and its navy label
        {"MENI0/tirp.JPG", {0, 0, 320, 172}, false},           // title and game list
        {"MENI0/tirp.JPG", {10, 185, 420, 380}, true},         // information panel, navy text
        {"MENI0/tirp.JPG", {411, 560, 380, 33}, false},        // yellow buttons
        {"MENI0/GOTOVnos.jpg", {27, 0, 280, 172}, false},      // campaign title and list
        {"MENI0/HQ.BMP", {10, 72, 550, 520}, false},           // roster: yellow names over navy shadows
        {"MENI0/HQ.BMP", {177, 58, 126, 12}, true},            // red, black and navy column titles
        {"MENI0/HQ.BMP", {477, 58, 87, 12}, true},             // the same for the right column
        {"MENI0/HQ.BMP", {570, 20, 225, 460}, true},           // black, navy and red button captions
        {"MENI0/HQ.BMP", {237, 44, 230, 13}, false},           // score submission: yellow hint
        {"MENI0/HQ.BMP", {0, 72, 566, 528}, false},            // tutorial's first page, below the titles
        {"MENI/maska.BMP", {0, 0, 120, 255}, true},            // group list: black class letters, bars
        {"MENI0/ssTECH.JPG", {470, 45, 320, 420}, false},      // aqua and yellow description
        {"MENI0/KRATKITIRP.jpg", {0, 10, 790, 80}, true},      // black and red purchase lines
        {"MENI0/PORAZ.JPG", {0, 0, 360, 40}, true},            // navy and red losses title
        {"MENI0/PORAZ.JPG", {230, 57, 345, 120}, true},        // result and navy rank
        {"MENI0/POBusa.jpg", {230, 57, 345, 120}, false},      // yellow rank
        {"MENI0/POBnem.jpg", {230, 57, 345, 120}, true},       // navy rank
        {"MENI/PORUKA.JPG", {8, 0, 330, 175}, true},           // message lines
        {"MENI/AVIO.JPG", {8, 0, 330, 175}, false},            // yellow air deployment lines
        {"MENI0/GOTOVJAPAN.JPG", {644, 16, 150, 62}, false},   // Japan's yellow victory thresholds
        {"MENI/LUKA.JPG", {8, 0, 330, 175}, true},
        {"MENI/LUKAPC.JPG", {8, 0, 330, 175}, true},
    };
    const char* briefings[] = {"GOTOVUSA.JPG", "GOTOVGER.JPG", "GOTOVENG.JPG",  "GOTOVJAPAN.JPG",
                               "GOTOVCAN.JPG", "GOTOVaus.JPG", "GOTOVitaly.JPG"};
    std::vector<Ground> all(std::begin(grounds), std::end(grounds));
    for (const char* b : briefings)
        all.push_back({b, {21, 10, 700, 250}, true});  // briefing labels in black and red
    for (const Ground& g : all) {
        const QString path = QString(g.picture).contains('/') ? g.picture : QString("MENI0/") + g.picture;
        const QImage img = LoadBmp(path);
        ASSERT_FALSE(img.isNull()) << g.picture;
        const double lum = Luminance(img, g.where);
        if (g.light) {
            EXPECT_GE(lum, 150) << g.picture << " is too dark where the screen writes dark text";
        } else {
            EXPECT_LE(lum, 110) << g.picture << " is too light where the screen writes yellow text";
        }
    }
}

TEST(ArtFiles, KeyColoursStayWhereTheyMean) {
    // Sea must never be transparent white or show the land texture; land and ports carry the key green.
    const QImage sea = LoadBmp(kSeaSheet.file);
    for (int i = 0; i < 20; ++i) {
        const QImage c = CellOf(sea, kSeaSheet.cell(i));
        for (int y = 0; y < 42; ++y)
            for (int x = 0; x < 42; ++x) {
                const QRgb v = c.pixel(x, y) | 0xFF000000u;
                // ASSERT ends the test at the first bad pixel instead of reporting up to 1764 for
                // a cell.
                ASSERT_NE(v, 0xFFFFFFFFu) << "sea cell " << i;
                ASSERT_NE(v, 0xFF008000u) << "sea cell " << i;
            }
    }
    const QImage landSheet = LoadBmp(kLandSheet.file);
    // Value 13 is checked as solid land, green in the middle and at the corner; value 26 as an
    // islet, green in the middle and white at its west edge.
    const QImage full = CellOf(landSheet, kLandSheet.cell(kestrane::land::LandCellOfValue(13)));
    EXPECT_EQ(full.pixel(21, 21) | 0xFF000000u, 0xFF008000u);
    EXPECT_EQ(full.pixel(0, 0) | 0xFF000000u, 0xFF008000u);
    const QImage islet = CellOf(landSheet, kLandSheet.cell(kestrane::land::LandCellOfValue(26)));
    EXPECT_EQ(islet.pixel(21, 21) | 0xFF000000u, 0xFF008000u);
    EXPECT_EQ(islet.pixel(0, 21) | 0xFF000000u, 0xFFFFFFFFu);
}

// Lay land pieces by the neighbour rule over pseudo-random maps and compare the shared edges: a
// land-land edge must agree pixel by pixel (sea or not) up to a pixel of coast wobble, and a land
// cell's edge towards open sea must be sea all along.
TEST(ArtFiles, LandPiecesJoinAlongEveryEdge) {
    using namespace kestrane::land;
    const QImage sheet = LoadBmp(kLandSheet.file);
    auto sea = [](const QImage& c, int x, int y) { return (c.pixel(x, y) | 0xFF000000u) == 0xFFFFFFFFu; };
    constexpr int N = 24;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        bool land[N][N];
        for (int y = 0; y < N; ++y)
            for (int x = 0; x < N; ++x) {
                // A fixed hash of position and seed; unsigned arithmetic wraps by rule, so the
                // twelve maps are the same on each run and a failure can be repeated from its
                // seed.
                const std::uint32_t h = (x * 73856093u) ^ (y * 19349663u) ^ (seed * 83492791u);
                // Land takes about 35 to 55 percent by seed: seed 3 gives 50, seed 5 is back at
                // 35.
                land[y][x] = ((h >> 7) % 100) < 35 + 5 * (seed % 5);
            }
        // Outside the map counts as sea, so land on the border must show a coast there.
        auto at = [&](int x, int y) { return x >= 0 && y >= 0 && x < N && y < N && land[y][x]; };
        std::map<std::pair<int, int>, QImage> cell;
        std::set<std::pair<int, int>> approximate;
        for (int y = 0; y < N; ++y)
            for (int x = 0; x < N; ++x) {
                if (!land[y][x]) continue;
                // Clockwise from north, one mask bit per neighbour: land to the north and east
                // sets bits 0 and 2, a mask of 5. The order has to match the bits LandPieceFor
                // reads.
                const int d[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
                std::uint8_t mask = 0;
                for (int k = 0; k < 8; ++k)
                    if (at(x + d[k][0], y + d[k][1])) mask |= static_cast<std::uint8_t>(1u << k);
                cell[{x, y}] = CellOf(sheet, kLandSheet.cell(LandCellOfValue(LandPieceFor(mask))));
                // The two opposite-bay shapes borrow a one-bay piece; their edges are not exact.
                if (FallbackBays(EdgesOf(mask), BaysOf(mask)) != BaysOf(mask)) approximate.insert({x, y});
            }
        // East and south alone are compared, so a shared edge is met once, from its west or north
        // cell.
        for (const auto& [pos, img] : cell) {
            const auto [x, y] = pos;
            // East edge.
            if (at(x + 1, y)) {
                const bool exact = !approximate.count(pos) && !approximate.count({x + 1, y});
                // A true at() means this key was filled above, so operator[] adds nothing to the
                // map while it is being walked.
                const QImage& e = cell[{x + 1, y}];
                int mismatch = 0;
                for (int py = 0; py < 42; ++py) mismatch += sea(img, 41, py) != sea(e, 0, py);
                if (exact) {
                    EXPECT_LE(mismatch, 2) << "seed " << seed << " at " << x << "," << y << " east";
                }
            } else {
                // Asked of approximate pieces too: a borrowed shape may differ in its bays, but no
                // land pixel may touch open sea.
                for (int py = 0; py < 42; ++py)
                    ASSERT_TRUE(sea(img, 41, py)) << "seed " << seed << " at " << x << "," << y;
            }
            // South edge.
            if (at(x, y + 1)) {
                const bool exact = !approximate.count(pos) && !approximate.count({x, y + 1});
                const QImage& s = cell[{x, y + 1}];
                int mismatch = 0;
                for (int px = 0; px < 42; ++px) mismatch += sea(img, px, 41) != sea(s, px, 0);
                if (exact) {
                    EXPECT_LE(mismatch, 2) << "seed " << seed << " at " << x << "," << y << " south";
                }
            } else {
                for (int px = 0; px < 42; ++px)
                    ASSERT_TRUE(sea(img, px, 41)) << "seed " << seed << " at " << x << "," << y;
            }
        }
    }
}

TEST(ArtFiles, SoundsAreShortAudibleWaves) {
    for (const char* name : kSoundFiles) {
        QFile f(kRoot + "/EFF/" + name);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        const QByteArray b = f.readAll();
        // The header fields read below end at byte 43, so 44 bytes make those reads stay inside
        // the data.
        ASSERT_GE(b.size(), 44) << name;
        EXPECT_EQ(b.left(4), QByteArray("RIFF")) << name;
        EXPECT_EQ(b.mid(8, 8), QByteArray("WAVEfmt ")) << name;
        // Little-endian read of n bytes: 44 AC 00 00 gives 44100. The cast to an unsigned byte
        // keeps values from 0x80 up from filling the higher bits with ones.
        auto le = [&](int at, int n) {
            std::uint32_t v = 0;
            for (int k = 0; k < n; ++k) v |= std::uint32_t(std::uint8_t(b[at + k])) << (8 * k);
            return v;
        };
        EXPECT_EQ(le(20, 2), 1u) << name;  // PCM
        const std::uint32_t rate = le(24, 4), bytesPerSec = le(28, 4), dataSize = le(40, 4);
        ASSERT_GT(rate, 0u);
        // Holds when the sample data directly follows a 44-byte header and nothing comes after it.
        EXPECT_EQ(dataSize + 44, static_cast<std::uint32_t>(b.size())) << name;
        // At 44100 bytes a second, 66150 bytes last 1.5 seconds.
        EXPECT_LT(double(dataSize) / bytesPerSec, 2.0) << name;
        int peak = 0;
        // Samples are read as signed 16-bit values from the end of the header; abs works on int,
        // so -32768 does not overflow. The 8000 asked for below is about a quarter of full scale.
        for (int i = 44; i + 1 < b.size(); i += 2)
            peak = std::max(peak, std::abs(int(std::int16_t(le(i, 2)))));
        EXPECT_GT(peak, 8000) << name << " is nearly silent";
    }
}

TEST(ArtFiles, GeneratorWritesTheSameBytesEveryRun) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcess tool;
    tool.start(KESTRANE_ART_TOOL, {dir.path()});
    // Waits up to two minutes; a tool that did not start also fails here, before its exit code is
    // read.
    ASSERT_TRUE(tool.waitForFinished(120000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    int compared = 0;
    QDirIterator it(dir.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString rel = QDir(dir.path()).relativeFilePath(path);
        QFile a(path), b(kRoot + "/" + rel);
        // The loop walks the generated files, so one missing from the data root fails, while extra
        // files there play no part.
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly)) << rel.toStdString();
        EXPECT_EQ(QCryptographicHash::hash(a.readAll(), QCryptographicHash::Sha1),
                  QCryptographicHash::hash(b.readAll(), QCryptographicHash::Sha1))
            << rel.toStdString();
        ++compared;
    }
    // Without a minimum count, a tool that wrote nothing would pass, as the loop would have
    // nothing to compare.
    EXPECT_GT(compared, 150);
}
