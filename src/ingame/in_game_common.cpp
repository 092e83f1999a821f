// Shared pieces of the in-game screens.
#include "ingame/in_game_common.h"

#include "common/errors.h"
#include "drawing/battle_view.h"
#include "drawing/game_pictures.h"
#include "drawing/palette.h"
#include "ingame/message_dialog.h"
#include "platform/dialogs.h"
#include "platform/picture_files.h"
#include "screens/screen_common.h"
#include "screens/screen_interfaces.h"

namespace kestrane {

// Small helpers for the in-game screens; those that reach for the message dialog or the battle
// screen test it for null first. ShowGameMessage stores MessageCode before showing anything,
// because the dialog reads it on activation, and without a dialog it falls back on the game's own
// screen. The drawing helpers find a class's picture cell and draw a cell at half size.
void ShowGameMessage(Screens& screens, std::uint8_t code) {
    screens.game->state.MessageCode = code;
    if (screens.message != nullptr)
        screens.message->ShowModal();
    else if (screens.game->screen != nullptr)
        screens.game->screen->ShowMessageDialog();
}

std::string MenuPicturePath(const Game& game, const std::string& name) {
    return "\\BMP\\MENI" + std::to_string(game.globals.Edition) + "\\" + name;
}

void StartBattleDeploymentPrompt(Screens& screens) {
    if (screens.battle != nullptr) screens.battle->StartDeploymentPrompt();
}

void CloseBattleScreen(Screens& screens, bool hideFirst) {
    if (screens.battle == nullptr) return;
    if (hideFirst) screens.battle->hide();
    screens.battle->Close();
}

void DrawHalfSizeUnit(platform::Canvas& canvas, const GamePictures& pictures, int x, int y,
                      int pictureIndex) {
    platform::Bitmap cell(CellSize, CellSize, kBlue);
    pictures.PlayerUnitImages.Draw(cell.GetCanvas(), 0, 0, pictureIndex);
    canvas.StretchDraw(x, y, x + CellSize / 2, y + CellSize / 2, cell.Image());
}

int ClassPictureCell(const GameState& s, int classCode, int heading) {
    const int row = s.UnitClassTable[classCode].Picture;
    // Codes 107, 108 and 109 take cells 5, 6 and 7 of their row whatever the heading; with Picture
    // 3, code 108 gives 30.
    if (classCode >= 107 && classCode <= 109) return row * 8 + 5 + (classCode - 107);
    return row * 8 + heading;
}

}  // namespace kestrane
