// U04_SIDE: the list of death matches, missions or campaigns of the scenario file, the map
// preview and the information panel of the picked row. Picking a row takes it over into the
// game state; START GAME goes on to the briefing or the country text, BACK TO MENU returns.
#pragma once

#include <vector>

#include "frontend/front_end_rules.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "screens/screen_common.h"
#include "screens/screens.h"

namespace kestrane {

class TF04_SIDE : public platform::Form {
  public:
    explicit TF04_SIDE(Screens& screens);

    int Tag = 0;  // 0 while the list is refilled: selections then load nothing
    void SetStartEnabled(bool enabled);

    // Clears the rows and reads them again for the current GameType; DataFileError when the
    // scenario file cannot be read.
    void ResetGameList();
    void LoadGameList();

    const std::vector<GameListRow>& Rows() const { return rows_; }
    int SelectedGameRow() const { return selectedGameRow_; }
    int PreviewCellSize() const { return previewCellSize_; }

    platform::Label* LBselectgame;
    platform::ListBox* dg1;
    platform::Button* SBtBACK;
    platform::Button* SBtNEXT;

  private:
    void FormShow();
    void FormActivate();
    void FormPaint();
    void dg1SelectCell(int row);
    void SelectGameRow(int row);
    void DrawMiniMapPreview();
    void DrawGameInfoPanel(int row);
    void DrawPanelTechnologies(platform::Canvas& c, const GamePictures* pictures);
    void SelectFirstRow();
    void SBtNEXTClick();
    void SBtBACKClick();

    Screens& screens_;
    PaintGuard paintGuard_;
    std::vector<GameListRow> rows_;  // rows_[k - 1] is grid row k
    int selectedGameRow_ = 1;
    int pickedRow_ = 0;  // the row last picked in this showing
    int previewCellSize_ = 0;
    std::unique_ptr<platform::Bitmap> gameInfoPanel_;
    bool panelComposed_ = false;
};

}  // namespace kestrane
