// Unit information panels of the battle screen: the panel ISPIS in the right column (the
// selected player unit at its top, a hovered enemy from y = 130 down, or the selected group),
// the three off-screen panel bitmaps it is composed in, the attribute rows that attacks redraw
// straight on the panel, and the strip of the player's units under the map. Every call redraws
// from the game state; nothing here changes it. The range circle on the map is BattleView's.
#pragma once

#include <functional>
#include <memory>

#include "drawing/battle_graphics.h"
#include "platform/canvas.h"
#include "platform/form.h"
#include "platform/paint_box.h"
#include "platform/widget.h"
#include "screens/screen_common.h"
#include "screens/screens.h"
#include "state/game_state.h"

namespace kestrane {

class UnitPanels {
  public:
    // Makes ISPIS at (758, 200), 205 by 257, as a child of the battle screen `form`.
    UnitPanels(platform::Form& form, BattleGraphics& graphics, Screens& screens);
    ~UnitPanels();
    UnitPanels(const UnitPanels&) = delete;
    UnitPanels& operator=(const UnitPanels&) = delete;

    platform::PaintBox& Panel() { return *panel_; }  // ISPIS

    // The composing bitmap and the two backgrounds ("\BMP\MENI\maska.BMP", "maska2.BMP"). A
    // missing or broken background is reported in a message box; the bitmaps then stay unmade.
    void CreatePanelBitmaps();
    void FreePanelBitmaps();
    bool PanelBitmapsReady() const { return bitmaps_ != nullptr; }

    void DrawUnitInfo(UnitId unit, bool show);
    void DrawGroupPanel();
    // One attribute row (1 fire, 2 armour, 3 speed, 4 sonar) straight on ISPIS at the unit's
    // panel offset, as attacks update the bars of the units concerned.
    void DrawAttributeBarOnScreen(UnitId unit, int row);
    void ClearAttributeBarOnScreen(UnitId unit, int row);
    // The strip of the player's units on the battle screen's canvas, y = 760 to 766.
    void DrawActiveShipStrip();

  private:
    struct Bitmaps;
    void Guarded(const std::function<void()>& drawing);
    void PanelOfUnit(UnitId unit, bool show);
    void GroupList();
    void ShipStrip();
    void ComposeUnitPanel(UnitId unit);
    // Rows are drawn on `c` with the row's base line moved down by `offset`.
    void DrawAttributeBar(platform::Canvas& c, UnitId unit, int row, int offset);
    void ClearAttributeBar(platform::Canvas& c, int row, int offset);
    void DrawTechMarks(platform::Canvas& c, int side, int classCode);
    void DrawHitMarks(platform::Canvas& c, const UnitRecord& u);
    void DrawUnitRangePanel(platform::Canvas& c, UnitId unit);
    platform::FontSpec Font(const char* name, int points, bool bold, platform::Color colour) const;

    platform::Form& form_;
    BattleGraphics& graphics_;
    Screens& screens_;
    PaintGuard paintGuard_{screens_, form_};
    platform::ControlPointer<platform::PaintBox> panel_;  // a child of the form
    std::unique_ptr<Bitmaps> bitmaps_;
};

}  // namespace kestrane
