// Shared pictures of the result screens.
#include "frontend/result_pictures.h"

#include <array>

#include "screens/screen_common.h"

namespace kestrane {
namespace {
// Maps a nation's number to its backdrop file and cuts the medal sheet into the caller's list. The
// table is indexed by number minus one, and nations 6 and 7 share one picture.
constexpr std::array<const char*, 8> kBackdropNations{"USA", "GER", "ENG", "JAPAN",
                                                      "CAN", "aus", "aus", "italy"};
}  // namespace

bool IsAxisNation(std::uint8_t nation) {
    return nation == 2 || nation == 4 || nation == 8;
}

// Numbers outside 1 to 8, zero included, fall back to the first entry. Edition 1 with nation 4
// reads entry 3 and gives "\BMP\MENI1\GOTOVJAPAN.JPG".
std::string NationBackdropPath(std::uint8_t edition, std::uint8_t nation) {
    const char* name = nation >= 1 && nation <= 8 ? kBackdropNations[nation - 1u] : kBackdropNations[0];
    return "\\BMP\\MENI" + std::to_string(edition) + "\\GOTOV" + name + ".JPG";
}

void LoadMedals(const Game& game, platform::PictureList& medals) {
    // The sheet is read before the list is cleared, so a read that throws leaves the old medals in
    // place.
    const platform::Picture sheet = ScreenPicture(game, "\\BMP\\MR_MED.BMP");
    medals.Clear();
    medals.AppendSheet(sheet, 3, 2, kMedalWidth + 1, kMedalHeight + 1);
}

}  // namespace kestrane
