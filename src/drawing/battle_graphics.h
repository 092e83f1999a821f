// The drawing context of the battle screen: the game, its pictures, the two display options,
// the view switch and the surfaces the map is drawn on. The drawing routines take it in place
// of globals; the battle view owns one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "drawing/game_pictures.h"
#include "platform/paint_box.h"
#include "state/game.h"
#include "state/map_view_window.h"

namespace kestrane {

// Set by the options screen; both 1 from start-up.
struct DisplayOptions {
    std::uint8_t SeaVariants = 1;    // position-dependent sea pictures in the tactical view
    std::uint8_t JungleOverlay = 1;  // land texture laid into the green of land cells
};

struct BattleGraphics {
    explicit BattleGraphics(Game& g) : game(g) {}
    BattleGraphics(const BattleGraphics&) = delete;
    BattleGraphics& operator=(const BattleGraphics&) = delete;

    Game& game;
    GamePictures pictures;
    DisplayOptions options;
    // Caption of the view switch sbtSTR: "STR" in the tactical view, "TAC" in the strategic one.
    std::string viewSwitchCaption = "STR";

    // Surfaces; drawing that needs one that is missing is skipped (tests compose cells only).
    platform::PaintBox* mapView = nullptr;     // EKR
    platform::PaintBox* miniMap = nullptr;     // SMPBox
    platform::Canvas* screenCanvas = nullptr;  // the battle screen's own canvas

    // The inverting view frames standing on the mini-map's picture (one, but for the moment
    // between erasing the old frame and drawing the new): a redraw of the picture puts back
    // these, so that a paint coming in that moment adds no second frame.
    struct FrameRect {
        int x1, y1, x2, y2;
        bool operator==(const FrameRect&) const = default;
    };
    std::vector<FrameRect> miniMapFrames;

    bool Strategic() const { return viewSwitchCaption == "TAC"; }
    GameState& state() { return game.state; }
    const GameState& state() const { return game.state; }
    platform::Canvas& cell() { return pictures.CellBitmap.GetCanvas(); }
};

}  // namespace kestrane
