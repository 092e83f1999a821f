// Texts inside their boxes, measured with the platform's font metrics: the unit names of every
// default name list where the panels and the headquarters write them, and the screens' fixed
// texts that once ran past their boxes.
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "platform/canvas.h"
#include "state/unit_names.h"
#include "support/default_mission.h"

namespace kestrane {
namespace {

using namespace testing_support;

int TextWidth(const platform::FontSpec& font, const std::string& text) {
    QImage probe(1, 1, QImage::Format_RGB32);
    platform::Canvas canvas(&probe);
    canvas.SetFont(font);
    return canvas.TextWidth(text);
}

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
                    EXPECT_LE(TextWidth(p.font, name), p.room)
                        << list.file << " class " << code << " \"" << name << "\" in the " << p.where;
            }
        }
    }
    EXPECT_GT(names, 8 * 20 * 10);
    // The name the game gives when a section is used up.
    for (const auto& p : places) EXPECT_LE(TextWidth(p.font, "M-998"), p.room);
}

}  // namespace
}  // namespace kestrane
