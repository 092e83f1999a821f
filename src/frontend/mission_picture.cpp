// The mission picture: caption on activation, picture centred at every paint, click to close.
#include "frontend/mission_picture.h"

#include "drawing/game_pictures.h"
#include "frontend/mission_picture_table.h"

namespace kestrane {

// Sets up a black, borderless form that stays in memory between missions and takes its content
// from the shared game state. Activation refreshes the caption and painting looks up the picture
// by ScenarioId, so both follow the current scenario without being passed anything. A click on the
// form or a close request ends it.
TF_JPG::TF_JPG(Screens& screens) : platform::Form(800, 600), screens_(screens) {
    SetBorderless(true);
    SetColor(platform::colors::Black);
    CenterOnScreen();
    auto caption = platform::FontSpec::Pixels("Arial", 16, true);
    caption.Color = platform::Color(255, 255, 0);
    Label1 =
        new platform::Label(this, 121, 2, 544, 19, "", caption, std::nullopt, platform::TextAlign::Center);
    auto hint = platform::FontSpec::Pixels("Arial", 11, true);
    hint.Color = platform::Color(255, 0, 0);
    Label2 = new platform::Label(this, 353, 585, 120, 14, "CLICK TO CONTINUE", hint);
    // The two texts take their clicks and do nothing with them.
    Label1->OnClick = [] {};
    Label2->OnClick = [] {};
    OnActivate = [this] { FormActivate(); };
    OnPaint = [this] { FormPaint(); };
    OnClick = [this](int, int) { Close(); };
    OnCloseRequest = [this] { Close(); };
}

void TF_JPG::FormActivate() {
    const GameState& s = screens_.game->state;
    Label1->SetText(MissionPictureCaption(s.GameType, s.CurrentScenario.Name.str()));
}

void TF_JPG::FormPaint() {
    paintGuard_.Run([this] {
        const platform::Picture picture =
            ScreenPicture(*screens_.game, MissionPicturePath(screens_.game->state.ScenarioId));
        // The origin depends on the loaded size, so the picture has to be read first: one of 600
        // by 395 is placed at 100, 100.
        const PictureOrigin at = MissionPictureOrigin(picture.width(), picture.height());
        GetCanvas().Draw(at.left, at.top, picture);
    });
}

}  // namespace kestrane
