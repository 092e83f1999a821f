// Pictures that the end-of-mission screen and the hall of fame share: the nation's backdrop,
// the medal sheet cut into its six medals, and which nations wear the Axis medals.
#pragma once

#include <cstdint>
#include <string>

#include "platform/picture_list.h"
#include "state/game.h"

namespace kestrane {

// Six 70 by 100 medals: 0 major victory, 1 victory, 2 minor victory (Allied), 3..5 the Axis ones.
inline constexpr int kMedalWidth = 70, kMedalHeight = 100, kAxisMedals = 3;

// Germany, Japan and Italy.
bool IsAxisNation(std::uint8_t nation);
// "\BMP\MENI<edition>\GOTOV<nation>.JPG" for nations 1..8.
std::string NationBackdropPath(std::uint8_t edition, std::uint8_t nation);
// Fills the list (70 by 100, transparent) from "\BMP\MR_MED.BMP"; DataFileError when it is bad.
void LoadMedals(const Game& game, platform::PictureList& medals);

}  // namespace kestrane
