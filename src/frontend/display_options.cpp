// The display options: radio buttons that act at once on the battle screen's drawing.
#include "frontend/display_options.h"

#include "screens/screen_common.h"
#include "screens/screen_interfaces.h"

namespace kestrane {

namespace {
// Developer captions, as the screen has always had them.
constexpr const char* kTileSetCaptions[8] = {"0 jungle", "1", "2", "3", "4", "5", "6", "SCENARISKIA ZEMLJA"};
constexpr const char* kLegend =
    "         1=SNG;                2=STENJE             3=tr.suma             4=list.suma(za sit.ostr)  "
    "5-stepa              6-kamenje";
}  // namespace

// Builds the three groups and wires each radio button to act on the click, with no OK step. Sea
// and land buttons go through SetOption, tile set buttons through LoadTileSet.
TF_OPT::TF_OPT(Screens& screens) : platform::Form(696, 623), screens_(screens) {
    setWindowTitle("Options");
    move(200, 115);
    const auto font = platform::FontSpec::Pixels("MS Sans Serif", 13, false);
    Label1 = new platform::Label(this, 64, 80, 110, 16, "Sea Map Fields", font);
    GroupBox1 = new platform::GroupBox(this, 192, 40, 300, 120, "Sea", font);
    rbSEA0 = new platform::RadioButton(GroupBox1, 16, 30, 260, 20, "plain sea", font);
    // RBsea1 and RBland1 carry the extra true, which agrees with the 1 that FormCreate writes to
    // both options. Change the two places together.
    RBsea1 = new platform::RadioButton(GroupBox1, 16, 70, 260, 20, "sea variants", font, true);
    GroupBox2 = new platform::GroupBox(this, 168, 232, 300, 100, "Land", font);
    rbLAND0 = new platform::RadioButton(GroupBox2, 16, 28, 260, 20, "land texture off", font);
    RBland1 = new platform::RadioButton(GroupBox2, 16, 60, 260, 20, "land texture on", font, true);
    GroupBox3 = new platform::GroupBox(this, 72, 352, 600, 250, "Land tile set", font);
    for (int i = 0; i < 8; ++i) {
        const int width = i == 7 ? 190 : 126;  // room for the scenario's caption
        // Four buttons to a row, 130 pixels apart. Button 7 lands at x 406, y 68, and its 190
        // pixels end at 596, just inside the group's 600.
        RadioButtons[i] = new platform::RadioButton(GroupBox3, 16 + (i % 4) * 130, 28 + (i / 4) * 40, width,
                                                    20, kTileSetCaptions[i], font, i == 7);
        RadioButtons[i]->setObjectName(platform::FromLatin1("RadioButton" + std::to_string(i)));
    }
    Label2 = new platform::Label(GroupBox3, 8, 120, 584, 100, kLegend, font);
    Label2->setWordWrap(true);

    rbSEA0->setObjectName("rbSEA0");
    RBsea1->setObjectName("RBsea1");
    rbLAND0->setObjectName("rbLAND0");
    RBland1->setObjectName("RBland1");
    rbSEA0->OnClick = [this] { SetOption(&DisplayOptions::SeaVariants, 0); };
    RBsea1->OnClick = [this] { SetOption(&DisplayOptions::SeaVariants, 1); };
    rbLAND0->OnClick = [this] { SetOption(&DisplayOptions::JungleOverlay, 0); };
    RBland1->OnClick = [this] { SetOption(&DisplayOptions::JungleOverlay, 1); };
    // Set 0 is asked for with an empty suffix, not "0"; sets 1 to 6 pass their digit.
    RadioButtons[0]->OnClick = [this] { LoadTileSet(""); };
    for (int i = 1; i <= 6; ++i) RadioButtons[i]->OnClick = [this, i] { LoadTileSet(std::to_string(i)); };
    // The scenario's tile set name is read at the click, so it follows whichever scenario is
    // current then.
    RadioButtons[7]->OnClick = [this] { LoadTileSet(screens_.game->state.CurrentScenario.TileSet.str()); };
    OnCloseRequest = [this] { Close(); };  // its window's close box is its way out
    FormCreate();
}

void TF_OPT::FormCreate() {
    // This runs from the constructor and writes through screens_.battle, so the battle screen must
    // exist before this form is built.
    SetOption(&DisplayOptions::SeaVariants, 1);
    SetOption(&DisplayOptions::JungleOverlay, 1);
}

// The member pointer picks the field, so one setter serves both drawing options.
void TF_OPT::SetOption(std::uint8_t DisplayOptions::*option, std::uint8_t value) {
    screens_.battle->Graphics().options.*option = value;
}

void TF_OPT::LoadTileSet(const std::string& suffix) {
    // Only the loading of a tile set runs under Guarded; setting an option is a plain assignment.
    Guarded(screens_, [&] { screens_.battle->LoadJungleTileset(suffix); });
}

}  // namespace kestrane
