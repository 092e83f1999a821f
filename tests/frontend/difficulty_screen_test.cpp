// The difficulty screen and the country text, through their widgets on the default data.
#include "frontend/difficulty_screen.h"

#include <gtest/gtest.h>

#include <QRect>
#include <fstream>
#include <iterator>

#include "front_end_fixture.h"
#include "frontend/front_end_rules.h"

namespace kestrane::testing_support {
namespace {

// The level starts at Admiral, so finding Captain after the form is shown proves that showing it
// resets the choice. The clicks then check the stored level and the button colours together.
TEST(DifficultyScreen, PreselectsCaptainWhateverWasChosenBefore) {
    FrontEnd f;
    f.state.Difficulty = Admiral;
    // Tag picks the page and has to be set before the form is shown: 0 gives the level choice, 1
    // the country text used in the tests further down.
    f.difficulty->Tag = 0;
    f.difficulty->ShowModeless();
    EXPECT_EQ(f.state.Difficulty, Captain);
    Save(*f.difficulty, "difficulty.png");
    EXPECT_TRUE(f.difficulty->SBtCAP->isVisible());
    // Two font sizes are compared with each other, so the check holds whatever scaling the screen
    // applies.
    EXPECT_GT(f.difficulty->SBtCAP->font().pixelSize(), f.difficulty->SBtCAD->font().pixelSize());

    struct Case {
        platform::Button* button;
        std::uint8_t level;
    };
    // The screen stands at Captain, so the order Admiral, Cadet, Captain makes each click a real
    // change of level.
    for (const Case& c : {Case{f.difficulty->SBtADM, Admiral}, Case{f.difficulty->SBtCAD, Cadet},
                          Case{f.difficulty->SBtCAP, Captain}}) {
        Click(c.button);
        EXPECT_EQ(f.state.Difficulty, c.level);
        // The buttons not clicked are checked too: an earlier choice that stayed red would fail
        // here.
        for (platform::Button* b : {f.difficulty->SBtCAD, f.difficulty->SBtCAP, f.difficulty->SBtADM}) {
            const bool chosen = b == c.button;
            EXPECT_EQ(b->palette().color(QPalette::ButtonText),
                      chosen ? QColor(255, 0, 0) : QColor(0, 0, 128));
        }
    }
    EXPECT_TRUE(f.Messages().empty());
}

TEST(DifficultyScreen, ChartShowsFramesInsigniaAndUnits) {
    FrontEnd f;
    f.difficulty->Tag = 0;
    f.difficulty->ShowModeless();
    // The grabbed image is probed at single pixels. The frame edges at x 39, 291 and 543 lie 252
    // apart and 3 pixels left of the column positions 42, 294 and 546 that the placement test
    // expects.
    const QImage shot = f.difficulty->grab().toImage();
    // The three blue chart frames.
    for (int left : {39, 291, 543}) EXPECT_EQ(shot.pixelColor(left, 200), QColor(0, 0, 255)) << left;
    // The grey boxes behind the portraits show at their right edge.
    EXPECT_EQ(shot.pixelColor(101, 167), QColor(128, 128, 128));
    EXPECT_TRUE(f.Messages().empty());
}

TEST(LevelChart, ItemsGoToTheirColumnsAndPictures) {
    FrontEnd f;
    const GameState& s = f.state;
    using K = ChartPlacement::Kind;
    struct Case {
        ChartItem item;
        K kind;
        // rearCell is -1 for an item drawn as one picture; a two-part unit names a second cell for
        // its rear.
        int x, y, cell, rearCell;
    };
    // A class picture is a row of eight cells, and these units use cell 6 of theirs. A rear part
    // is eight cells on, the same place in the next row, hence 14 for the cruiser.
    const int destroyer = s.UnitClassTable[40].Picture * 8 + 6;
    const int cruiser = s.UnitClassTable[50].Picture;
    const int radar = s.UnitClassTable[108].Picture * 8 + 6;
    // For units the second number steps 28 pixels right and the third 42 down, both counted from
    // 1: {2, 3, 2, 40} lands at 294 + 2 * 28 and 88 + 42. In the other rows the tens digit of the
    // first number gives the column and the next two are pixel offsets, with 14 added to y: {25,
    // 20, 100, 3} lands at 294 + 20 and 100 + 14.
    const Case cases[] = {
        {{1, 1, 1, 40}, K::Unit, 42, 88, destroyer, -1},
        {{2, 3, 2, 40}, K::Unit, 294 + 56, 130, destroyer, -1},
        {{3, 1, 1, 50}, K::Unit, 546, 88, cruiser * 8 + 6, cruiser * 8 + 14},
        {{1, 2, 4, 108}, K::Unit, 70, 214, radar, -1},
        {{25, 20, 100, 3}, K::Insignia, 294 + 20, 114, 3, -1},
        {{10, 5, 30, 10}, K::EmptyFrame, 47, 44, 10, -1},
        {{39, 0, 0, 7}, K::Insignia, 546, 14, 7, -1},
        {{10, 0, 0, 8}, K::Nothing, 42, 14, 8, -1},
    };
    // The item's fields are bytes, so they are cast to int to print as numbers and not as
    // characters.
    for (const Case& c : cases) {
        const ChartPlacement p = PlaceChartItem(s, c.item);
        EXPECT_EQ(p.kind, c.kind) << int(c.item.column) << " " << int(c.item.c);
        EXPECT_EQ(p.x, c.x) << int(c.item.column);
        EXPECT_EQ(p.y, c.y) << int(c.item.column);
        EXPECT_EQ(p.cell, c.cell) << int(c.item.column);
        EXPECT_EQ(p.rearCell, c.rearCell) << int(c.item.column);
    }
    // Radars pick their cell by class: 107 gives +5, 109 gives +7.
    EXPECT_EQ(PlaceChartItem(s, {1, 1, 1, 107}).cell, s.UnitClassTable[107].Picture * 8 + 5);
    EXPECT_EQ(PlaceChartItem(s, {1, 1, 1, 109}).cell, s.UnitClassTable[109].Picture * 8 + 7);
}

// The default chart keeps its unit pictures clear of the three portraits (79 by 96 at y 72).
TEST(LevelChart, TheDefaultChartsUnitsStandClearOfThePortraits) {
    FrontEnd f;
    // Opened in binary so that the parser gets the line ends as they stand in the file.
    std::ifstream file(DefaultDataRoot() / "BAZE" / "LEVEL.TXT", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto items = ParseLevelChart("LEVEL.TXT", text);
    // Without this floor a chart that parsed to nothing would pass the loop below with no picture
    // checked.
    ASSERT_GT(items.size(), 20u);
    int units = 0;
    for (const ChartItem& item : items) {
        const ChartPlacement p = PlaceChartItem(f.state, item);
        if (p.kind != ChartPlacement::Kind::Unit) continue;
        ++units;
        // A unit covers 42 by 42 pixels, or 84 in height when a rear part hangs below it.
        const QRect picture(p.x, p.y, 42, p.rearCell >= 0 ? 84 : 42);
        // The first portrait covers x 23 to 101 and y 72 to 167. One shared pixel counts as an
        // intersection, so a picture may start at x 102 but not at 101.
        for (int left : {23, 271, 521})
            EXPECT_FALSE(picture.intersects(QRect(left, 72, 79, 96)))
                << "class " << int(item.c) << " at " << p.x << "," << p.y << " under the portrait at "
                << left;
    }
    EXPECT_GE(units, 24);
}

TEST(LevelChart, ParsesFourBytesALineAndNamesTheFileOfABadLine) {
    // The first line has text after its fourth number and a CR before the line feed, and a blank
    // line follows it; two items come out. The third number is kept in a byte, so 300 becomes 44.
    const auto items = ParseLevelChart("LEVEL.TXT", "1 2 3 40 rest ignored\r\n\n25 10 300 10\n");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].column, 1);
    EXPECT_EQ(items[0].c, 40);
    EXPECT_EQ(items[1].b, 300 & 0xFF);
    EXPECT_TRUE(ParseLevelChart("LEVEL.TXT", "").empty());
    // One line is a number short, the other starts with a word. Both have to throw, and the error
    // carries the file name given to the parser.
    for (const char* bad : {"1 2 3\n", "one 2 3 4\n"}) {
        try {
            ParseLevelChart("LEVEL.TXT", bad);
            ADD_FAILURE() << bad;
        } catch (const DataFileError& e) {
            EXPECT_EQ(e.file(), "LEVEL.TXT");
        }
    }
}

TEST(DifficultyScreen, BrokenChartOrMissingPortraitIsNamedAndOkStillWorks) {
    const struct {
        const char* file;
        const char* text;  // nullptr: removed; "/": a folder in its place
        const char* reason;
    } cases[] = {
        {"BAZE/LEVEL.TXT", "1 1 x 40\n", "line 1 has fewer than four numbers"},
        {"BAZE/LEVEL.TXT", "", "holds no chart item"},
        {"BAZE/LEVEL.TXT", "\r\n  \n", "holds no chart item"},
        {"BAZE/LEVEL.TXT", "/", "is a folder, not a file"},
        {"BMP/1/CAPTAIN.JPG", nullptr, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.reason);
        FrontEnd f;
        DataCopy data;
        // The game is pointed at a private copy before the form is shown, so the damage done below
        // does not reach the default data.
        f.game.data = DataRoot(data.root);
        // The file goes first in each case: a folder cannot be created while a file holds its
        // path, and a null text simply leaves it missing.
        std::filesystem::remove(data / c.file);
        if (c.text && std::string(c.text) == "/")
            std::filesystem::create_directory(data / c.file);
        else if (c.text)
            std::ofstream(data / c.file) << c.text;
        f.screens.selection = nullptr;  // OK then only closes the screen
        f.difficulty->Tag = 0;
        f.difficulty->ShowModeless();
        // Painting and pending events run before the count, so a message repeated by either of
        // them would show up as a second one.
        f.difficulty->grab();
        QCoreApplication::processEvents();
        EXPECT_EQ(f.Messages().size(), 1u);
        // The count check above does not stop the test, so an empty list must not be indexed here.
        const std::string said = f.Messages().empty() ? "" : f.Messages()[0];
        EXPECT_NE(said.find(std::filesystem::path(c.file).filename().string()), std::string::npos) << said;
        EXPECT_NE(said.find(c.reason), std::string::npos) << said;
        Click(f.difficulty->Button1);
        EXPECT_FALSE(f.difficulty->IsShowing());
    }
}

TEST(CountryText, TheNationsTextOrAnEmptyMemo) {
    FrontEnd f;
    for (int nation = 1; nation <= 8; ++nation) {
        f.state.PlayerNation = static_cast<std::uint8_t>(nation);
        // Cadet differs from the level that the other page preselects, so a reset to Captain would
        // be noticed below.
        f.state.Difficulty = Cadet;
        f.difficulty->Tag = 1;
        f.difficulty->ShowModeless();
        EXPECT_TRUE(f.difficulty->Memo->isVisible());
        // Nations 1 to 4 have a text. Nations 5 to 8 leave the memo empty, and the check after the
        // loop shows that this is not reported as an error.
        EXPECT_EQ(f.difficulty->Memo->Lines().empty(), nation > 4) << nation;
        // Germany's longer text is set smaller.
        const QFont font = f.difficulty->Memo->font();
        EXPECT_EQ(font.pixelSize(), platform::PointsToPixels(ScaledFontSize(f.game, nation == 2 ? 10 : 12)))
            << nation;
        EXPECT_TRUE(font.bold()) << nation;
        EXPECT_EQ(f.state.Difficulty, Cadet) << "the country text keeps the chosen level";
        if (nation == 1) Save(*f.difficulty, "country_text.png");
        // The form is closed on each turn, so the next nation's page comes from a fresh show.
        f.difficulty->Close();
    }
    EXPECT_TRUE(f.Messages().empty());
}

TEST(CountryText, AMissingFileOrAFolderInItsPlaceIsNamed) {
    for (const bool folder : {false, true}) {
        SCOPED_TRACE(folder ? "a folder" : "missing");
        FrontEnd f;
        DataCopy data;
        f.game.data = DataRoot(data.root);
        std::filesystem::remove(data / "BAZE/TXT/GB.TXT");
        if (folder) std::filesystem::create_directory(data / "BAZE/TXT/GB.TXT");
        f.state.PlayerNation = 3;
        f.difficulty->Tag = 1;
        f.difficulty->ShowModeless();
        // This has to stop the test on failure, because the lines below read the first message.
        ASSERT_EQ(f.Messages().size(), 1u);
        EXPECT_NE(f.Messages()[0].find("GB.TXT"), std::string::npos) << f.Messages()[0];
        // The two states give different reasons: a missing file cannot be opened, while a folder
        // under that name is recognised as one.
        EXPECT_NE(f.Messages()[0].find(folder ? "is a folder, not a file" : "cannot be opened"),
                  std::string::npos)
            << f.Messages()[0];
        EXPECT_TRUE(f.difficulty->Memo->Lines().empty());
        f.difficulty->Close();
    }
}

}  // namespace
}  // namespace kestrane::testing_support
