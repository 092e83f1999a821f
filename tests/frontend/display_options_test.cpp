// The display options through their radio buttons: the two drawing options and the land tile set.
#include "frontend/display_options.h"

#include <gtest/gtest.h>

#include "drawing/game_pictures.h"
#include "program_fixture.h"

namespace kestrane::testing_support {
namespace {

// Finds the button by its Qt object name; a name that matches no radio button gives nullptr.
QRadioButton* Radio(TF_OPT& options, const char* name) {
    return options.findChild<QRadioButton*>(name);
}

// On the round indicator, where a player clicks a radio button.
void ClickRadio(QRadioButton& radio) {
    // The event goes to the top-level window, so the point, 7 pixels in and halfway down the
    // button, is mapped to window coordinates first.
    QTest::mouseClick(radio.window()->windowHandle(), Qt::LeftButton, {},
                      radio.mapTo(radio.window(), QPoint(7, radio.height() / 2)));
}

bool SameCells(const platform::PictureList& a, const platform::PictureList& b) {
    // Two empty lists count as different, so pictures that failed to load on both sides cannot
    // pass as equal.
    if (a.Count() != b.Count() || a.Count() == 0) return false;
    for (int i = 0; i < a.Count(); ++i)
        if (a.Cell(i) != b.Cell(i)) return false;
    return true;
}

TEST(DisplayOptions, RadioButtonsSetTheDrawingOptionsAtOnce) {
    ProgramRig rig;
    TF_OPT& options = *rig.S().options;
    // A reference to the battle's live options, so each click is seen while the form is still
    // open.
    const DisplayOptions& drawing = rig.Battle().Graphics().options;
    EXPECT_EQ(drawing.SeaVariants, 1);
    EXPECT_EQ(drawing.JungleOverlay, 1);
    options.ShowModeless();
    Save(options, "options.png");
    // Each row changes one option and keeps the other from the row before: from 1/1 to 0/1, 0/0,
    // 1/0 and back to 1/1.
    const struct {
        const char* button;
        std::uint8_t sea, land;
    } cases[] = {
        {"rbSEA0", 0, 1},
        {"rbLAND0", 0, 0},
        {"RBsea1", 1, 0},
        {"RBland1", 1, 1},
    };
    for (const auto& c : cases) {
        QRadioButton* radio = Radio(options, c.button);
        ASSERT_NE(radio, nullptr) << c.button;
        ClickRadio(*radio);
        EXPECT_TRUE(radio->isChecked()) << c.button;
        EXPECT_EQ(drawing.SeaVariants, c.sea) << c.button;
        EXPECT_EQ(drawing.JungleOverlay, c.land) << c.button;
    }
    EXPECT_EQ(rig.Clicks(), 0) << "developer controls make no sound";
    options.Close();
}

TEST(DisplayOptions, TileSetButtonsReloadTheLandPictures) {
    ProgramRig rig;
    rig.StartMenu();
    TF_OPT& options = *rig.S().options;
    options.ShowModeless();
    // RadioButton7 is expected to load the current scenario's own set, here 4; the other three
    // buttons stand for fixed sets.
    rig.G().state.CurrentScenario.TileSet = "4";
    GamePictures expected;
    const struct {
        const char* button;
        const char* suffix;
    } cases[] = {{"RadioButton3", "3"}, {"RadioButton0", ""}, {"RadioButton6", "6"}, {"RadioButton7", "4"}};
    for (const auto& c : cases) {
        ClickRadio(*Radio(options, c.button));
        // The same set is loaded into separate pictures as the reference, then compared cell by
        // cell with what the click put into the battle.
        LoadJungleTileset(rig.G(), expected, c.suffix);
        EXPECT_TRUE(SameCells(rig.Battle().Pictures().JungleImages, expected.JungleImages)) << c.button;
    }
    EXPECT_TRUE(rig.dialogs.messages.empty());
    options.Close();
}

}  // namespace
}  // namespace kestrane::testing_support
