// The mission picture's rules, free of any screen: which picture a scenario shows, the caption
// above it and where a picture of a given size is placed.
#pragma once

#include <cstdint>
#include <string>

namespace kestrane {

// The picture code of a scenario ("B100" for every ID the table does not list); the picture is
// "\BMP\1\" + code + ".JPG".
std::string MissionPictureName(std::uint16_t scenarioId);
std::string MissionPicturePath(std::uint16_t scenarioId);

// The game type's prefix and the mission name, cut to 45 characters.
std::string MissionPictureCaption(std::uint8_t gameType, const std::string& missionName);

// Top-left of a picture centred in the 800 by 595 picture area; negative when it is larger.
struct PictureOrigin {
    int left = 0;
    int top = 0;
};
PictureOrigin MissionPictureOrigin(int width, int height);

}  // namespace kestrane
