// Fleet overview: the two pictures of the player's forces, drawn on the form's canvas.
#include "ingame/fleet_overview.h"

#include "drawing/game_pictures.h"
#include "drawing/palette.h"
#include "engine/fleet_tables.h"
#include "ingame/in_game_common.h"
#include "platform/widget.h"
#include "screens/screen_common.h"
#include "state/unit_creation.h"

namespace kestrane {

namespace {

// Draws one of two views from the game state: the player's units in their order-of-battle boxes,
// or the losses of both sides. FormPaint picks the view by FleetViewMode, so another screen can
// switch it by changing that field and asking for a repaint. Each view lays its background picture
// down first, and the frame comes last. Unit and flag pictures come from ActivePictures and are
// left out when it gives null. The OK button, a click on the form and a close request all end in
// btOKClick.
constexpr int kButtonSound = 253;
// The most loss pictures of one row that fit beside a side's counts without reaching the other side.
constexpr int kLossPicturesPerRow = 14;
// Rows that get a red line one pixel above them. Rows 2, 4, 6 and 11 are left out, so they follow
// the row before them without a divider.
constexpr int kLossRowsWithLine[] = {1, 3, 5, 7, 8, 9, 10, 12};

const char* OrderOfBattlePicture(int nation) {
    static const char* kFiles[9] = {"",
                                    "GOTOVUSA.JPG",
                                    "GOTOVGER.JPG",
                                    "GOTOVENG.JPG",
                                    "GOTOVJAPAN.JPG",
                                    "GOTOVCAN.JPG",
                                    "GOTOVaus.JPG",
                                    "GOTOVaus.JPG",
                                    "GOTOVitaly.JPG"};
    // Nations 1 to 8 index the table directly, which is why entry 0 is only a filler; a value
    // outside that range, such as 0 or 9, gets the picture of nation 1.
    return nation >= 1 && nation <= 8 ? kFiles[nation] : kFiles[1];
}

void Line(platform::Canvas& c, int x1, int y1, int x2, int y2) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

}  // namespace

TF90_FLOTA::TF90_FLOTA(Screens& screens) : platform::Form(800, 600), screens_(screens) {
    SetBorderless(true);
    platform::FontSpec f = platform::FontSpec::Pixels("Courier New", 21, true);
    f.Color = kRed;
    btOK = new platform::Button(this, 618, 3, 175, 33, "OK", f, true);
    btOK->OnClick = [this] { btOKClick(); };
    OnClick = [this](int, int) { btOKClick(); };
    OnCloseRequest = [this] { btOKClick(); };
    OnPaint = [this] { paintGuard_.Run([this] { FormPaint(); }); };
}

void TF90_FLOTA::btOKClick() {
    PlayEffect(screens_, kButtonSound);
    Close();
}

void TF90_FLOTA::FormPaint() {
    if (screens_.game->state.FleetViewMode == 2)
        DrawLosses();
    else
        DrawOrderOfBattle();
    DrawFormFrame(GetCanvas(), width(), height());
}

void TF90_FLOTA::DrawOrderOfBattle() {
    const Game& game = *screens_.game;
    const GameState& s = game.state;
    platform::Canvas& c = GetCanvas();
    paintGuard_.Run([&] {
        c.Draw(0, 0, ScreenPicture(game, MenuPicturePath(game, OrderOfBattlePicture(s.PlayerNation))));
    });

    platform::FontSpec f = platform::FontSpec::Points("Arial", ScaledFontSize(game, 9), true);
    f.Color = kYellow;
    c.SetFont(f);
    c.SetBrushStyle(platform::BrushStyle::Solid);
    c.SetBrushColor(kNavy);
    for (int b = 1; b <= FleetBoxCount; ++b)
        c.TextOut(FleetBoxSpec(b).TitleX, FleetBoxSpec(b).TitleY, FleetBoxSpec(b).Title);
    c.SetPenColor(kYellow);
    Line(c, 399, 25, 399, 530);
    for (int y : {55, 361}) {
        const int tick = y == 55 ? 69 : 376;
        // Line leaves the pen at (146, y) and the two LineTo calls go on from there, so the
        // strokes join into one bracket. Its ends hang down to 69 for y = 55 and to 376 for y =
        // 361.
        Line(c, 146, tick, 146, y);
        c.LineTo(652, y);
        c.LineTo(652, tick);
    }
    Line(c, 146, 532, 652, 532);

    c.SetBrushColor(kBlue);
    for (int b = 1; b <= FleetBoxCount; ++b) {
        const FleetBox& box = FleetBoxSpec(b);
        for (int n = 0; n < box.Capacity; ++n) {
            const FleetSlot slot = FleetSlotPlace(b, n);
            // Each slot is painted blue whether a unit stands there or not, so free places show up
            // to Capacity. The field is 32 pixels wide and 36 high; in a two-cell box it reaches
            // down to 81, taking in the second cell 42 pixels below.
            c.FillRect(slot.X + 5, slot.Y + 3, slot.X + 37, slot.Y + (box.TwoCell ? 81 : 39));
        }
    }
    GamePictures* pictures = ActivePictures(screens_);
    if (pictures == nullptr) return;
    pictures->FlagImages.Draw(c, 372, 5, s.PlayerNation - 1);
    const auto boxes = OrderOfBattle(s);
    for (int b = 1; b <= FleetBoxCount; ++b)
        for (const FleetSlot& slot : boxes[static_cast<std::size_t>(b)]) {
            const UnitRecord& u = s.Units[slot.Id];
            const int row = s.ClassOf(u).Picture;
            // Picture rows are eight cells apart and cell 6 of the row is used. A class with
            // Picture 3 draws cell 30, and a two-cell class adds cell 38 from the next row, 42
            // pixels lower.
            pictures->PlayerUnitImages.Draw(c, slot.X, slot.Y, row * 8 + 6);
            if (IsTwoCellClass(u.TIP))
                pictures->PlayerUnitImages.Draw(c, slot.X, slot.Y + 42, (row + 1) * 8 + 6);
            pictures->DoneUnitIconImages.Draw(c, slot.X + 27, slot.Y + 3, s.ClassOf(u).IconIndex);
        }
}

void TF90_FLOTA::DrawLosses() {
    const Game& game = *screens_.game;
    const GameState& s = game.state;
    platform::Canvas& c = GetCanvas();
    paintGuard_.Run([&] { c.Draw(0, 0, ScreenPicture(game, MenuPicturePath(game, "PORAZ.JPG"))); });
    if (GamePictures* pictures = ActivePictures(screens_)) {
        pictures->FlagImages.Draw(c, 102, 260, s.PlayerNation - 1);
        pictures->FlagImages.Draw(c, 500, 260, s.ComputerNation - 1);
    }
    c.SetBrushStyle(platform::BrushStyle::Clear);
    auto shadowed = [&](int x, int y, const std::string& text, double size, platform::Color under,
                        platform::Color over) {
        c.SetFont(platform::FontSpec::Points("Arial", ScaledFontSize(game, size), true));
        ShadowedText(c, x, y, text, under, over);
    };
    shadowed(20, 10, "DESTROYED UNITS", 12, kRed, kNavy);
    shadowed(102, 575, "LOST UNITS", 9, kNavy, kRed);
    shadowed(500, 575, "DESTROYED ENEMY UNITS", 9, kNavy, kRed);
    DrawSideLosses(1, 2);
    DrawSideLosses(2, 400);

    paintGuard_.Run([&] {
        const platform::Picture emblem = ScreenPicture(game, MenuPicturePath(game, "ZNAK.BMP"));
        const platform::Picture scaled = platform::Scaled(emblem, 119 - 57, 115 - 70);
        c.DrawTransparent(57, 70, scaled, platform::AutoTransparentColor(emblem));
    });
    c.SetBrushStyle(platform::BrushStyle::Solid);
}

void TF90_FLOTA::DrawSideLosses(int side, int x0) {
    const Game& game = *screens_.game;
    const GameState& s = game.state;
    platform::Canvas& c = GetCanvas();
    GamePictures* pictures = ActivePictures(screens_);
    std::array<int, LossRows + 1> shown{};
    // Entry 0 of LossList keeps the number of entries in its ClassCode, and the losses themselves
    // start at index 1. The cap of 101 bounds the index whatever the count says.
    const int entries = std::min<int>(s.LossList[0].ClassCode, 101);
    for (int i = 1; i <= entries && pictures != nullptr; ++i) {
        const LossEntry& e = s.LossList[i];
        const int row = LossPictureRow(e.ClassCode);
        // Passes over the other side's units, classes without a row, and pictures past the
        // fourteenth. With x0 = 2 the fourteenth starts at 375 and ends at 396, just short of side
        // 2 at 400; a fifteenth would run into it. The counts below do not depend on this limit.
        if (e.Side != side || row == 0 || shown[static_cast<std::size_t>(row)] >= kLossPicturesPerRow)
            continue;
        const int k = ++shown[static_cast<std::size_t>(row)];
        const int x = x0 + 100 + 21 * (k - 1), y = LossRowY(row);
        const int pictureRow = s.UnitClassTable[e.ClassCode].Picture;
        DrawHalfSizeUnit(c, *pictures, x, y, pictureRow * 8 + 6);
        if (IsTwoCellClass(e.ClassCode)) DrawHalfSizeUnit(c, *pictures, x, y + 21, (pictureRow + 1) * 8 + 6);
    }
    c.SetBrushStyle(platform::BrushStyle::Solid);
    c.SetBrushColor(platform::colors::Black);
    c.FillRect(x0, 310, x0 + 100, 571);
    c.SetPenColor(kRed);
    // Drawn across the whole form in both calls, because side 2's black field, filled just before,
    // covers part of the lines drawn for side 1.
    for (int row : kLossRowsWithLine) Line(c, 2, LossRowY(row) - 1, 797, LossRowY(row) - 1);
    const LossCountTable counts = CountLosses(s, side);
    platform::FontSpec f = platform::FontSpec::Points("Arial", ScaledFontSize(game, 7));
    f.Color = side == 1 ? kAqua : kRed;
    c.SetFont(f);
    c.SetBrushStyle(platform::BrushStyle::Clear);
    for (int row = 1; row <= LossRows; ++row)
        for (int col = 1; col <= LossColumns; ++col) {
            const std::string code = LossCode(row, col);
            // A row and column pair without a code gets no text. Otherwise column 3 of side 2,
            // with x0 = 400, is written at x = 450 as code, colon and number.
            if (code.empty()) continue;
            c.TextOut(
                x0 + 25 * (col - 1), LossRowY(row),
                code + ":" +
                    std::to_string(counts[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]));
        }
    c.SetPenColor(kRed);
    Line(c, 2, 573, 797, 573);
}

}  // namespace kestrane
