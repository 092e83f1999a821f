// Screen facts and application look.
#include "platform/screen.h"

#include <QApplication>
#include <QFont>
#include <QScreen>
#include <QStyleFactory>
#include <cmath>

namespace kestrane::platform {

namespace {
// Reads the primary screen's measurements through Qt and sets the style and font substitutions for
// the whole application. Both functions work on Qt's global state, so the application object must
// exist before they are called.
struct Substitution {
    const char* from;
    const char* to;
};

// "CURIER NEW" is how one screen spells its font; it meant Courier New.
constexpr Substitution kFontSubstitutions[] = {
    {"MS Sans Serif", "Liberation Sans"},    {"Small Fonts", "Liberation Sans"},
    {"Tahoma", "Liberation Sans"},           {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"}, {"Courier New", "Liberation Mono"},
    {"CURIER NEW", "Liberation Mono"},
};
}  // namespace

ScreenFacts QueryScreenFacts() {
    ScreenFacts facts;
    // Without a primary screen the defaults in ScreenFacts stand.
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        // Qt gives a fractional value; rounding turns 95.6 into 96, where a plain cast would give
        // 95.
        facts.PixelsPerInch = static_cast<int>(std::lround(s->logicalDotsPerInchX()));
        facts.Width = s->geometry().width();
        facts.Height = s->geometry().height();
        facts.BitsPerPixel = s->depth();
    }
    return facts;
}

void SetUpApplicationLook() {
    // The factory returns null for a style it lacks, and the current style then stays.
    if (QStyle* fusion = QStyleFactory::create("Fusion")) QApplication::setStyle(fusion);
    for (const Substitution& s : kFontSubstitutions) QFont::insertSubstitution(s.from, s.to);
}

}  // namespace kestrane::platform
