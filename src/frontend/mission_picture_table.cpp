// The scenario-to-picture table and the caption and placement of the mission picture.
#include "frontend/mission_picture_table.h"

#include <array>
#include <string_view>

namespace kestrane {
namespace {

// Maps scenario IDs to picture codes and works out the caption and position that go with the
// picture. Each entry ties one code to as many as three scenarios, and unused places in its list
// are zero. The lookup scans the entries in order and falls back to a default code, so it always
// yields a name. The functions keep no state and depend only on their arguments.
struct PictureUse {
    std::string_view code;
    std::uint16_t ids[3];  // 0 ends the list early
};

// Codes are kept as they stand, a few in lower case; file names are matched without case.
constexpr PictureUse kPictures[] = {
    {"b101", {218}},
    {"E101", {232}},
    {"E102", {186, 190}},
    {"E103", {70}},
    {"E104", {83}},
    {"E105", {176, 252}},
    {"E106", {228}},
    {"E107", {178}},
    {"E108", {85}},
    {"E109", {60, 360}},
    {"E112", {238}},
    {"G101", {15, 112, 152}},
    {"G102", {248}},
    {"G103", {107, 167, 184}},
    {"G104", {155}},
    {"G105", {400}},
    {"G106", {147, 425, 492}},
    {"G107", {165}},
    {"G108", {220}},
    {"G109", {105}},
    {"G110", {170}},
    {"G111", {162}},
    {"G112", {120}},
    {"G113", {230}},
    {"G114", {180}},
    {"G115", {25}},
    {"G116", {246}},
    {"J101", {212, 224}},
    {"J103", {242}},
    {"J105", {95}},
    {"J106", {208, 234}},
    {"J108", {35, 196}},
    {"J109", {172}},
    {"J112", {226}},
    {"J113", {210}},
    {"U100", {140}},
    {"U101", {222}},
    {"U102", {50}},
    {"U103", {142, 240}},
    {"U105", {182}},
    {"u105", {75, 375}},
    {"U106", {30}},
    {"U108", {150, 250}},
    {"U110", {135}},
    {"U112", {80}},
    {"U113", {110}},
    {"U116", {65, 204, 214}},
    {"U117", {320}},
    {"U118", {90}},
    {"U119", {13}},
    {"U120", {115, 188}},
    {"U121", {10, 200}},
    {"U122", {160}},
    {"U123", {174, 198, 202}},
    {"U124", {194, 236}},
    {"X17", {17}},
    {"X22", {22}},
    {"X27", {27}},
    {"X32", {32}},
    {"X37", {37, 206}},
    {"x42", {42}},
    {"X44", {44}},
    {"X46", {40, 46, 340}},
    {"X48", {48}},
    {"X52", {52, 216}},
    {"X54", {54}},
    {"X56", {56}},
    {"X58", {58}},
    {"X62", {62}},
    {"X67", {67, 158}},
    {"X72", {72}},
    {"X77", {77, 244}},
    {"X87", {87}},
    {"X92", {92, 137}},
    {"X97", {97}},
    {"X102", {102}},
    {"X117", {117}},
    {"X122", {122}},
    {"X127", {127}},
    {"X132", {132}},
};

constexpr std::string_view kDefaultPicture = "B100";
constexpr std::size_t kCaptionLength = 45;
constexpr int kAreaWidth = 800;
// Five pixels less than the 600 of the form that shows the picture.
constexpr int kAreaHeight = 595;

// Indexed by game type, so the order must follow its values: 1 death match, 2 mission, 3 campaign.
// Type 0 has no prefix.
constexpr std::array<std::string_view, 4> kGameTypePrefixes = {
    "", "DEATH-MATCH: ", "MISSION: ", "CAMPAIGN MISSION: "};

}  // namespace

// ID 0 is kept out of the search because it would match the unused zero places and return "b101",
// the first entry. ID 190 is found as the second ID of "E102".
std::string MissionPictureName(std::uint16_t scenarioId) {
    if (scenarioId != 0)
        for (const PictureUse& use : kPictures)
            for (std::uint16_t id : use.ids)
                if (id == scenarioId) return std::string(use.code);
    return std::string(kDefaultPicture);
}

std::string MissionPicturePath(std::uint16_t scenarioId) {
    return "\\BMP\\1\\" + MissionPictureName(scenarioId) + ".JPG";
}

// An unknown game type gets no prefix. The limit covers prefix and name together: "CAMPAIGN
// MISSION: " takes 18 characters and leaves 27 for the name.
std::string MissionPictureCaption(std::uint8_t gameType, const std::string& missionName) {
    const std::string_view prefix = gameType < kGameTypePrefixes.size() ? kGameTypePrefixes[gameType] : "";
    return (std::string(prefix) + missionName).substr(0, kCaptionLength);
}

// A 640 by 480 picture goes to (80, 57), and one 1024 wide starts at -112, losing both sides
// equally. At 801 wide, -1 / 2 gives 0, not -1.
PictureOrigin MissionPictureOrigin(int width, int height) {
    // Integer division truncates towards zero, as the layout has always placed a large picture.
    return {(kAreaWidth - width) / 2, (kAreaHeight - height) / 2};
}

}  // namespace kestrane
