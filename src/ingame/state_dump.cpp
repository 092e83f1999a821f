// State dump: four list boxes refilled at each paint.
#include "ingame/state_dump.h"

#include "state/game.h"
#include "state/state_dump_lines.h"

namespace kestrane {

namespace {
// Refilled only when the state has changed, so that a paint does not start the lists afresh.
void Fill(platform::ListBox& box, const std::vector<std::string>& lines) {
    if (box.Lines() == lines) return;
    box.setUpdatesEnabled(false);
    box.Clear();
    for (const std::string& line : lines) box.AddLine(line);
    box.setUpdatesEnabled(true);
}
}  // namespace

TFservis::TFservis(Screens& screens) : platform::Form(798, 568), screens_(screens) {
    setWindowTitle("Fservis");
    SetMaximized();
    const platform::FontSpec font = platform::FontSpec::Pixels("Arial", 11);
    LB = new platform::ListBox(this, 24, 144, 217, 513, font, platform::colors::White, 13);
    LB2 = new platform::ListBox(this, 248, 16, 193, 489, font, platform::colors::White, 13);
    LB3 = new platform::ListBox(this, 448, 16, 177, 481, font, platform::colors::White, 13);
    LB4 = new platform::ListBox(this, 632, 16, 161, 505, font, platform::colors::White, 13);
    OnPaint = [this] { FormPaint(); };
    OnCloseRequest = [this] { Close(); };  // its window's close box is its way out
}

void TFservis::FormPaint() {
    const StateDumpLines d = BuildStateDump(screens_.game->state);
    Fill(*LB, d.Game);
    Fill(*LB2, d.Lists);
    Fill(*LB3, d.Computer);
    Fill(*LB4, d.Zones);
}

}  // namespace kestrane
