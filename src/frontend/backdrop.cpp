// The backdrop: one picture and the screen frame, loaded at every paint.
#include "frontend/backdrop.h"

#include "frontend/display_mode.h"
#include "screens/screen_common.h"

namespace kestrane {

Tf_zavesa::Tf_zavesa(Screens& screens) : platform::Form(ScreenWidth, ScreenHeight), screens_(screens) {
    SetBorderless(true);
    SetColor(platform::colors::Black);
    CenterOnScreen();
    OnPaint = [this] { FormPaint(); };
}

void Tf_zavesa::FormPaint() {
    paintGuard_.Run([this] { DrawPicture(*screens_.game, GetCanvas(), 0, 0, "\\BMP\\MENI\\ram1024.jpg"); });
    DrawFormFrame(GetCanvas(), ScreenWidth, ScreenHeight);
}

}  // namespace kestrane
