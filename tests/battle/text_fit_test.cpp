// Texts inside their boxes, measured with the platform's font metrics: the unit names of every
// default name list where the panels and the headquarters write them, and the screens' fixed
// texts that once ran past their boxes.
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "engine/tech_centre_rules.h"
#include "platform/canvas.h"
#include "platform/widget.h"
#include "screens/screen_common.h"
#include "state/score_table.h"
#include "state/unit_names.h"
#include "support/default_mission.h"

namespace kestrane {
namespace {

using namespace testing_support;

std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

TEST(TextFit, EveryGeneratedUnitNameFitsWhereThePanelsAndTheHeadquartersWriteIt) {
    Game game{1u};
    StartUpInitialisation(game, DefaultDataRoot());
    // Where a name is written and how much room it has before the next thing drawn there.
    const struct {
        const char* where;
        platform::FontSpec font;
        int room;
    } places[] = {
        // group list: the yellow copy at x 23, the unit's picture from x 120
        {"group list", platform::FontSpec::Points("arial", 9), 120 - 23},
        // headquarters: the yellow copy at X+20, the navy one at X+21, a rear half from X+120
        {"headquarters", platform::FontSpec::Points("Arial", 9), 120 - 21},
        // unit panel: the side-coloured copy at x 2 over a yellow one at x 3, the flag from x 152
        {"unit panel", platform::FontSpec::Points("ARIAL", 10, true), 152 - 3},
    };
    int names = 0;
    for (int nation = 1; nation <= 8; ++nation) {
        const UnitNameList list = LoadUnitNameList(game, nation);
        for (int code = 1; code <= 120; ++code) {
            const auto section = FindNameSection(list, code);
            if (!section) continue;
            for (const std::string& field : *section) {
                const std::string name = Trim(field);
                ++names;
                for (const auto& p : places)
                    EXPECT_LE(platform::TextAdvance(p.font, name), p.room)
                        << list.file << " class " << code << " \"" << name << "\" in the " << p.where;
            }
        }
    }
    EXPECT_GT(names, 8 * 20 * 10);
    // The name the game gives when a section is used up.
    for (const auto& p : places) EXPECT_LE(platform::TextAdvance(p.font, "M-998"), p.room);
}

// The texts that once ran past their boxes, each in the face its screen starts from: it fits
// its box whole once the screen has made the face smaller, and the face stays readable.
TEST(TextFit, ScreenTextsFitTheirBoxesInAReadableFace) {
    Game game{1u};
    StartUpInitialisation(game, DefaultDataRoot());
    struct Row {
        std::string text;
        platform::FontSpec font;
        int box, smallest;
    };
    std::vector<Row> rows;
    // unit panel: the row titles at x 1 and 2, the rows' numbers from x 44
    for (const char* title : {"FIRE", "ARMOR", "SPEED", "SONAR"})
        rows.push_back({title, platform::FontSpec::Points("ARIAL", 9, true), 44 - 1 - 2, 10});
    // technology centre: the description from x 500 in the panel that ends at the form's frame
    for (int value : {1, 2})
        for (int kind = 1; kind <= 4; ++kind) {
            TechEntry e;
            e.Kind = kind;
            e.Value = value;
            rows.push_back(
                {TechDescription(e), platform::FontSpec::Points("Arial", 10, true), 800 - 3 - 500, 11});
        }
    // selection: the class name before the thumbnail at x 83, the technology before its marks at 234
    for (int category = 0; category < 12; ++category)
        rows.push_back({TechCategoryName(category), platform::FontSpec::Points("Arial", 8), 83 - 24 - 2, 9});
    for (const char* kind : {"Armor", "Fire", "Speed", "Radar"})
        rows.push_back({std::string("Extended ") + kind + " 3", platform::FontSpec::Points("Arial", 8),
                        234 - 134 - 2, 9});
    // hall of fame: every nation's ranks from x 680 to the frame at x 797
    for (std::uint8_t nation = 1; nation <= 8; ++nation)
        for (std::uint8_t rank = 1; rank <= 28; ++rank) {
            const std::string name = RankName(game, nation, rank);
            rows.push_back({name,
                            platform::FontSpec::Points("TIMES NEW ROMAN", name.size() > 15 ? 9 : 10, true),
                            797 - 680 - 1, 9});
        }
    // deployment list: the selected unit's line, with the widest class code and unit name
    for (const char* name : {"MMMMMMMMMMMMMMM", "No.10 Sqn RNZAF"})
        rows.push_back({std::string("SELECTED: WW    ") + name, platform::FontSpec::Points("CURIER NEW", 8),
                        195 - 2 - 1, 9});
    // battle screen: the help's reopen label in its 75-pixel box; the turn label in the room
    // before the production points at x 51 (from x 3, with the label's 2-pixel margin)
    rows.push_back({" QUICK HELP ", platform::FontSpec::Pixels("Arial", 12, true), 75, 11});
    for (const char* turn : {"9. turn", "13. turn", "99. turn", "199. turn"})
        rows.push_back({turn, platform::FontSpec::Pixels("Arial", 13, true), 51 - 1 - 3 - 2, 10});
    for (const Row& r : rows) {
        if (r.text.empty()) continue;
        const platform::FontSpec fitted = FittedFont(r.font, r.text, r.box);
        EXPECT_LE(platform::TextAdvance(fitted, r.text), r.box) << r.text;
        EXPECT_GE(fitted.PixelSize, r.smallest) << r.text;
    }
}

}  // namespace
}  // namespace kestrane
