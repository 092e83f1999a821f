// What the in-game screens (headquarters, purchase, technology, fleet overview) share: the way
// to the battle view's pictures and sounds, the message dialog and plain boxes, the guard that
// turns a bad picture into a message box abandoning only that paint or handler, the calls on
// the battle screen, and the small unit pictures they draw.
#pragma once

#include <QImage>
#include <cstdint>
#include <functional>
#include <string>

#include "battle/screens.h"
#include "platform/canvas.h"
#include "state/game.h"

namespace kestrane {

class BattleView;
struct GamePictures;

// The battle view the game draws through; null before a battle screen exists.
BattleView* ActiveBattleView(Screens& screens);
GamePictures* ActivePictures(Screens& screens);

void PlayEffect(Screens& screens, int code);
// The message dialog with `code` in MessageCode.
void ShowGameMessage(Screens& screens, std::uint8_t code);
void ShowPlainMessage(Screens& screens, const std::string& text);
bool AskYesNo(Screens& screens, const std::string& text);

// Runs a paint or a handler; a missing or broken file, or a bad index, is reported in a
// message box and abandons only this action.
void Guarded(Screens& screens, const std::function<void()>& action);

// A picture of the data root ("\BMP\MENI0\HQ.BMP"); throws DataFileError naming the file.
QImage ScreenPicture(const Game& game, const std::string& relativePath);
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
