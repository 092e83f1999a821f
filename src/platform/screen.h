// Screen facts (pixels per inch, resolution, colour depth) and the application's look: the
// Fusion style and the font substitutions that map the screens' Windows font names onto the
// Liberation fonts.
#pragma once

namespace kestrane::platform {

struct ScreenFacts {
    int PixelsPerInch = 96;
    int Width = 1024;
    int Height = 768;
    int BitsPerPixel = 24;
};

ScreenFacts QueryScreenFacts();

// Call once after the QApplication exists.
void SetUpApplicationLook();

}  // namespace kestrane::platform
