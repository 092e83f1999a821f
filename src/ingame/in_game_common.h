// What the in-game screens (headquarters, purchase, technology, fleet overview) share beyond
// what every screen does (screens/screen_common.h): the message dialog, the menu pictures'
// paths, the calls on the battle screen, and the small unit pictures they draw.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/canvas.h"
#include "screens/screen_common.h"
#include "screens/screens.h"
#include "state/game.h"

namespace kestrane {

// The message dialog with `code` in MessageCode.
void ShowGameMessage(Screens& screens, std::uint8_t code);
// "\BMP\MENI" + Edition + "\" + name.
std::string MenuPicturePath(const Game& game, const std::string& name);

// The battle screen: the deployment prompt restarted, the screen closed (hidden first).
void StartBattleDeploymentPrompt(Screens& screens);
void CloseBattleScreen(Screens& screens, bool hideFirst);

// A player unit picture (an index into the 42-pixel unit pictures) composed on a blue cell and
// drawn at half size (21 by 21) at (x, y).
void DrawHalfSizeUnit(platform::Canvas& canvas, const GamePictures& pictures, int x, int y, int pictureIndex);
// The unit picture of a class at a heading: its row's cell, for radars their own cells.
int ClassPictureCell(const GameState& state, int classCode, int heading);

}  // namespace kestrane
