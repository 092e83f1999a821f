// Technology centre: layout, list cells, the description panel and the purchase.
#include "ingame/technology_centre.h"

#include <algorithm>

#include "drawing/game_pictures.h"
#include "drawing/palette.h"
#include "ingame/in_game_common.h"
#include "screens/screen_common.h"
#include "state/unit_creation.h"

namespace kestrane {

namespace {

// Shows one kind of technology in a grid with a description panel beside it, and buys the selected
// entry. FormActivate builds table_ and derives list_ from it and the game state; ChooseKind and a
// purchase derive list_ again from the same table_. The grid, the panel and the purchase all read
// list_, where grid row n is entry n - 1 and row 0 is the header. Anything that changes the
// player's money or technologies must therefore refresh the points label and list_ before the next
// paint.
const platform::Color kTeal(0, 128, 128), kGray(128, 128, 128);
// Top left corner of the description panel in form coordinates. DrawTechDescription subtracts it
// to draw into its own bitmap.
constexpr int kPanelX = 470, kPanelY = 45;

platform::FontSpec Font(const char* name, int pixels, bool bold, platform::Color color) {
    platform::FontSpec f = platform::FontSpec::Pixels(name, pixels, bold);
    f.Color = color;
    return f;
}

// These colours must match the legend that FormPaint draws. A state other than the two named here
// counts as available and is silver.
platform::Color StateColor(int state) {
    return state == TechAchieved ? kTeal : state == TechPreviousNeeded ? kGray : kSilver;
}

// Categories run from 1 to 6, so entry 0 of the table is a filler; a number outside that range
// gets navy.
platform::Color MarkOutline(int category) {
    static const platform::Color kColors[7] = {
        kNavy, kYellow, kRed, kGreen, kBlue, kNavy, platform::colors::Black};
    return category >= 1 && category <= 6 ? kColors[category] : kNavy;
}

}  // namespace

TF_TECH::TF_TECH(Screens& screens) : platform::Form(800, 600), screens_(screens) {
    SetBorderless(true);
    SetColor(kSilver);
    // The black label lies one pixel right of and below the yellow one and acts as its shadow, so
    // FormPaint has to give both the same text.
    Label2 = new platform::Label(this, 34, 4, 440, 20, "", Font("Arial", 16, true, platform::colors::Black));
    Label1 = new platform::Label(this, 33, 3, 440, 20, "", Font("Arial", 16, true, kYellow));
    lbPare = new platform::Label(this, 505, 6, 188, 16, "", Font("Arial", 13, true, kYellow), kBlue);
    // Holds the address of each button member, so that the loop can both create the button and
    // store it.
    const struct {
        platform::Button** button;
        int left, kind;
        const char* caption;
        platform::Color color;
    } kinds[] = {{&btOKL, 227, 1, "ARMOR", kNavy},
                 {&btFIR, 291, 2, "FIRE", kRed},
                 {&btV, 355, 3, "SPEED", platform::colors::Black},
                 {&btRANGE, 419, 4, "RADAR", platform::colors::Black}};
    // The click handler captures a local copy of the kind, because it outlives this table.
    for (const auto& k : kinds) {
        *k.button =
            new platform::Button(this, k.left, 30, 65, 19, k.caption, Font("Arial", 12, true, k.color));
        const int kind = k.kind;
        (*k.button)->OnClick = [this, kind] { ChooseKind(kind); };
    }
    DG1 = new platform::DrawGrid(this, 32, 53, 450, 237);
    DG1->SetColors(kSilver, kNavy);
    // Eight columns, in the order of the headers and of the switch in DG1DrawCell. Columns 0, 2
    // and 6 show just the state colour.
    DG1->SetColumnWidths({2, 50, 2, 120, 52, 110, 55, 40});
    DG1->OnDrawCell = [this](platform::Canvas& c, int col, int row, bool) {
        paintGuard_.Run([&] { DG1DrawCell(c, col, row); });
    };
    // Selecting a row repaints the form, which is how the description panel follows the selection.
    DG1->OnSelectRow = [this](int) { update(); };
    btKUPI = new platform::Button(this, 655, 123, 129, 35, "BUY TECHNOLOGY", Font("Arial", 12, true, kGreen));
    btKUPI->OnClick = [this] { Guarded(screens_, [this] { btKUPIClick(); }); };
    btKraj = new platform::Button(this, 717, 544, 73, 41, "Finish ",
                                  Font("Arial", 12, true, platform::colors::Black));
    btKraj->OnClick = [this] { Close(); };
    OnCloseRequest = [this] { Close(); };  // as Finish

    OnActivate = [this] { FormActivate(); };
    OnPaint = [this] { paintGuard_.Run([this] { FormPaint(); }); };
}

void TF_TECH::FormActivate() {
    // The table has to exist before BuildTechList reads it. A visit starts with kind 1, the armour
    // list.
    table_ = InitTechTable();
    kind_ = 1;
    list_ = BuildTechList(screens_.game->state, table_, kind_);
    // One row more than the list, for the header.
    DG1->SetRows(static_cast<int>(list_.size()) + 1, 24, 20);
    DG1->ScrollTo(0, 0);
    DG1->SetRow(1);
    ShowPoints();
    update();
}

void TF_TECH::ShowPoints() {
    lbPare->SetText(" Available Production Points: " + std::to_string(screens_.game->state.PlayerMoney) +
                    " PP ");
    // As wide as its text, which a large number of points makes wider than the laid-out box.
    lbPare->resize(std::max(188, lbPare->sizeHint().width()), 16);
}

void TF_TECH::ChooseKind(int kind) {
    kind_ = kind;
    list_ = BuildTechList(screens_.game->state, table_, kind_);
    DG1->SetRows(static_cast<int>(list_.size()) + 1, 24, 20);
    // The selection is carried over by row number, not by technology, and the list is not scrolled
    // back to its top as in FormActivate.
    DG1->SetRow(DG1->Row());
    update();
}

void TF_TECH::FormPaint() {
    const Game& game = *screens_.game;
    platform::Canvas& c = GetCanvas();
    paintGuard_.Run([&] { c.Draw(0, 0, ScreenPicture(game, MenuPicturePath(game, "ssTECH.JPG"))); });
    const struct {
        platform::Color bar, text;
        const char* caption;
    } legend[] = {{kTeal, kYellow, "Achieved technology"},
                  {kSilver, platform::colors::Black, "Avaliable technology"},
                  {kGray, kYellow, "Previous technology needed"}};
    for (int i = 0; i < 3; ++i) {
        c.SetBrushStyle(platform::BrushStyle::Solid);
        c.SetBrushColor(legend[i].bar);
        // Bars are 13 pixels high and 16 apart: the tops are at 302, 318 and 334.
        c.FillRect(270, 302 + 16 * i, 430, 315 + 16 * i);
        platform::FontSpec f = platform::FontSpec::Points("Arial", ScaledFontSize(game, 8));
        f.Color = legend[i].text;
        c.SetFont(f);
        // A clear brush keeps the text from painting its own background over the bar.
        c.SetBrushStyle(platform::BrushStyle::Clear);
        c.TextOut(274, 301 + 16 * i, legend[i].caption);
    }
    c.SetBrushStyle(platform::BrushStyle::Solid);
    DrawTechDescription(DG1->Row());
    const std::string title = ("Technology Center - " + NationName(game.state.PlayerNation)).substr(0, 45);
    Label1->SetText(title);
    Label2->SetText(title);
    // Drawn last, so that neither the background nor the panel covers the frame.
    DrawFormFrame(c, width(), height());
}

void TF_TECH::DG1DrawCell(platform::Canvas& c, int col, int row) {
    c.SetBrushStyle(platform::BrushStyle::Clear);
    c.SetFont(Font("Arial", 12, true, kYellow));
    if (row == 0) {
        static const char* kHeaders[8] = {"", "", "", "Class", "Mark", "Description", "", "Price"};
        c.TextOut(1, 2, kHeaders[col]);
        c.SetBrushStyle(platform::BrushStyle::Solid);
        return;
    }
    // Rows past the end of the list are left undrawn; this also keeps the index below in range.
    if (row > static_cast<int>(list_.size())) return;
    const GameState& s = screens_.game->state;
    const TechEntry& e = list_[static_cast<std::size_t>(row - 1)];
    c.SetBrushStyle(platform::BrushStyle::Solid);
    c.SetBrushColor(StateColor(e.State));
    c.FillRect(0, 0, c.Width(), c.Height());
    c.SetBrushStyle(platform::BrushStyle::Clear);
    GamePictures* pictures = ActivePictures(screens_);
    switch (col) {
        case 1: {
            c.SetBrushStyle(platform::BrushStyle::Solid);
            c.SetBrushColor(kBlue);
            c.FillRect(0, 1, 42, 22);
            const std::vector<int> classes = CategoryClasses(e.Category);
            if (pictures == nullptr || classes.size() < 3) break;
            // The third class of the category stands for the whole category. With fewer than three
            // classes, or no pictures loaded, the cell keeps its plain blue box.
            const int cls = classes[2];
            const int pictureRow = s.UnitClassTable[cls].Picture;
            // A two-cell unit is put together from two half-size pictures side by side, the one
            // from the following picture row on the left. A one-cell unit is centred in the 42
            // pixel box: (42 - 21) / 2 gives 10.
            if (IsTwoCellClass(cls)) {
                DrawHalfSizeUnit(c, *pictures, 0, 1, (pictureRow + 1) * 8);
                DrawHalfSizeUnit(c, *pictures, 21, 1, pictureRow * 8);
            } else {
                DrawHalfSizeUnit(c, *pictures, 10, 1, pictureRow * 8);
            }
            break;
        }
        case 3:
            c.TextOut(1, 3, e.CategoryName);
            break;
        case 4:
            // One box per mark, 17 pixels apart. Mark 3 draws at x = 0, 17 and 34, and its last
            // outline ends at 49, within the 52 pixel column; a fourth would not fit.
            for (int b = 1; b <= e.Mark; ++b) {
                const int x = 17 * (b - 1);
                if (pictures != nullptr) pictures->TechMarkImages.Draw(c, x + 2, 3, e.Kind - 1);
                c.SetPenColor(MarkOutline(e.Category));
                // The brush is still clear here, so the rectangle is an outline and the mark's
                // picture stays visible.
                c.Rectangle(x + 1, 2, x + 15, 18);
            }
            break;
        case 5:
            c.TextOut(2, 2, e.Name);
            break;
        case 7:
            c.TextOut(7, 2, std::to_string(e.Price));
            break;
        default:
            break;
    }
    c.SetBrushStyle(platform::BrushStyle::Solid);
}

void TF_TECH::DrawTechDescription(int n) {
    const Game& game = *screens_.game;
    const GameState& s = game.state;
    // The panel is composed off screen and copied to the form in one step at the end.
    platform::Bitmap panel(300, 590);
    paintGuard_.Run([&] {
        // The negative offset puts the part of the background at (470, 45) in the bitmap's corner,
        // so the panel joins the form's picture without a seam.
        panel.GetCanvas().Draw(-kPanelX, -kPanelY, ScreenPicture(game, MenuPicturePath(game, "ssTECH.JPG")));
    });
    // With no valid row the bare background is still copied, which wipes the previous description.
    if (n >= 1 && n <= static_cast<int>(list_.size())) {
        const TechEntry& e = list_[static_cast<std::size_t>(n - 1)];
        platform::Canvas& c = panel.GetCanvas();
        c.SetBrushStyle(platform::BrushStyle::Clear);
        const int size = ScaledFontSize(game, 10);
        // Takes form coordinates and draws the text twice, first in black one pixel down and right
        // as a shadow. The width limit depends on x: 267 pixels at x = 500 and 178 at x = 589.
        auto line = [&](int x, int y, const std::string& text, bool value) {
            // A text as long as "Increases default unit`s radar range for 1 point." shrinks to the panel.
            platform::FontSpec f =
                FittedFont(platform::FontSpec::Points("Arial", size, value), text, kPanelX + 300 - 3 - x);
            f.Color = platform::colors::Black;
            c.SetFont(f);
            c.TextOut(x - kPanelX + 1, y - kPanelY + 1, text);
            f.Color = value ? kYellow : kAqua;
            c.SetFont(f);
            c.TextOut(x - kPanelX, y - kPanelY, text);
        };
        line(500, 50, "Technology name:", false);
        line(500, 65, e.Name, true);
        line(500, 80, "Description:", false);
        line(500, 95, TechDescription(e), true);
        line(500, 110, "Price:", false);
        line(500, 125, std::to_string(e.Price) + " PP", true);
        line(500, 140, "Applies to:", false);
        const std::vector<int> classes = CategoryClasses(e.Category);
        GamePictures* pictures = ActivePictures(screens_);
        // At most eight classes are listed, one each 42 pixels down. The first picture is at form
        // height 162, below the "Applies to:" line at 140.
        for (std::size_t i = 0; i < classes.size() && i < 8; ++i) {
            const int k = static_cast<int>(i) + 1, cls = classes[i];
            const int row = s.UnitClassTable[cls].Picture;
            if (pictures != nullptr) {
                pictures->PlayerUnitImages.Draw(c, 542 - kPanelX, 120 + 42 * k - kPanelY, row * 8);
                if (IsTwoCellClass(cls))
                    pictures->PlayerUnitImages.Draw(c, 500 - kPanelX, 120 + 42 * k - kPanelY, (row + 1) * 8);
            }
            line(589, 132 + 42 * k, s.UnitClassTable[cls].Name.str(), true);
        }
    }
    GetCanvas().Draw(kPanelX, kPanelY, panel.Image());
}

void TF_TECH::btKUPIClick() {
    GameState& s = screens_.game->state;
    const int n = DG1->Row();
    // The purchase below indexes list_ with n - 1 and no check of its own, so an allowed answer
    // must imply that n is a row of the list.
    const TechRefusal r = CanBuyTech(s, list_, n);
    if (!r.Allowed) {
        if (!r.Text.empty()) ShowPlainMessage(screens_, r.Text);
        if (r.MessageCode != 0) ShowGameMessage(screens_, r.MessageCode);
        // Back from a message the screen starts afresh, with the armour list.
        FormActivate();
        return;
    }
    BuyTech(s, list_[static_cast<std::size_t>(n - 1)]);
    ShowPoints();
    // Derived again after the purchase, because the entries hold their states as they were when
    // the list was built.
    list_ = BuildTechList(s, table_, kind_);
    DG1->Redraw();
    update();
}

}  // namespace kestrane
