// The tutorial's pages, their pictures and texts, and its three buttons.
#include "frontend/tutorial.h"

#include "drawing/game_pictures.h"

namespace kestrane {

namespace {

// Shows the tutorial as a tabbed form whose pages come from one constant table. The constructor
// builds the texts of all pages, while a page's picture box is made by PageImage when its picture
// is first drawn. NEXT and BACK hand the current Position to StepNext or StepBack and let Apply
// carry out the step that comes back. The active page of the page control is the one record of
// where the reader is, so it must be set before LoadTutorialPagePicture runs.
struct TutorialPage {
    const char* tab;
    const char* picture;  // under "\BMP\MENI" + the edition's digit
    const char* title;
    const char* text;
};

// The index here is the page number everywhere: for the tab, the number drawn on the page, the
// picture and the slot in images_. More entries than TutorialPageCount do not compile; fewer would
// leave null texts, so the count and the table must change together.
constexpr TutorialPage kPages[TutorialPageCount] = {
    {"main", "\\HQ.BMP", "WELCOME",
     "Kestrane is played like the classic game of ships hidden on squared paper, with three "
     "differences:\n\n"
     "1. The units of both players are on the same map (grid).\n\n"
     "2. Units (ships, planes, submarines) can move.\n\n"
     "3. Units discover enemy units by radar."},
    {"map", "\\UVOD1024.BMP", "THE MAP",
     "In the classic game each player's ships are on his own grid of 10 by 10 fields.\n\n"
     "Here all ships of both sides are on one grid, from 18 by 18 up to 96 by 96 cells."},
    {"move", "\\GOTOVjapan.JPG", "MOVING UNITS",
     "In the classic game ships cannot move. Here ships, planes and submarines move.\n\n"
     "SINGLE MOVE: a LEFT CLICK selects the unit, a RIGHT CLICK selects the destination.\n\n"
     "GROUP MOVE: drag with the LEFT BUTTON to select an area (rectangle), then a RIGHT CLICK "
     "selects the destination."},
    {"find enemy", "\\GOTOVaus.jpg", "FINDING THE ENEMY",
     "In the classic game you fire anywhere on the enemy's grid and so open a field.\n\n"
     "Here your units discover the enemy by their radar, which makes the fields around them "
     "visible.\n\n"
     "A unit that has discovered an enemy may fire: a RIGHT CLICK selects the target and fires."},
    {"radar", "\\GOTOVGER.jpg", "RADAR",
     "In the classic game opened fields stay open to the end of the game.\n\n"
     "Here the visible fields vanish at the end of the game turn: ships that moved have their radar "
     "on, and after the end of the turn the radar ranges are switched off."},
    {"game turn", "\\GOTOVUSA.JPG", "THE GAME TURN",
     "START OF THE TURN\n"
     "Start of the player phase: you move a unit, the unit turns its radar on and discovers an "
     "enemy ship, you open fire. When you have moved all units the player phase ends.\n"
     "End of the player phase.\n"
     "Start of the enemy phase: the computer handles its units the same way.\n"
     "End of the enemy phase.\n"
     "END OF THE TURN: all radar ranges are switched off and all discovered enemy units become "
     "invisible."},
    {"victory", "\\GOTOVcan.jpg", "VICTORY",
     "What you must achieve depends on the mission type:\n"
     "CONQUER ALL ENEMY MAJOR PORTS: all major enemy ports under your control (shown in blue).\n"
     "DEFEND YOUR PORTS: at the end of the last turn all your major ports are still yours.\n"
     "DESTROY SPECIFIC ENEMY SHIPS: the given number of enemy ships by the end of the last turn.\n"
     "SECURE A CONVOY TO THE FRIENDLY PORT: the transport ships in the given port by the end of "
     "the last turn.\n"
     "ELIMINATE ALL ENEMY UNITS: all enemy ships, planes and artillery by the end of the last turn.\n"
     "See the main help for details."},
};

constexpr int kPageWidth = 761;
constexpr int kPageHeight = 443;

// The little grid of squares in a page's corner: the classic game's paper, coloured by side.
void AddSquares(platform::Widget* parent, int left, int top, int page) {
    constexpr int kSquare = 11;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 10; ++col) {
            // Marks every seventh square, counted along the rows, and shifts the pattern by the
            // page number. On page 0 the top row has columns 0 and 7 marked and the next row
            // column 4, as 10 + 4 is 14; on page 1 the top row has only column 6.
            const bool marked = (row * 10 + col + page) % 7 == 0;
            // Marked squares are red in rows 1 and 3 and navy in rows 0 and 2; the others are
            // white.
            const platform::Color fill =
                marked ? (row % 2 ? platform::Color(255, 0, 0) : platform::Color(0, 0, 128))
                       : platform::Color(255, 255, 255);
            // Squares stand 13 pixels apart with 2 between them, so ten of them take 9 * 13 + 11 =
            // 128 pixels. The page control's page owns the labels.
            new platform::Label(parent, left + col * (kSquare + 2), top + row * (kSquare + 2), kSquare,
                                kSquare, "", platform::FontSpec{}, fill);
        }
}

}  // namespace

TFTUTOR::TFTUTOR(Screens& screens) : platform::Form(792, 521), screens_(screens) {
    SetBorderless(true);
    SetColor(platform::Color(192, 192, 192));
    CenterOnScreen();
    auto title = platform::FontSpec::Pixels("Arial", 24, true);
    title.Color = platform::Color(0, 255, 255);
    Label1 = new platform::Label(this, 6, 5, 400, 30, "KESTRANE TUTORIAL", title);
    const auto font = platform::FontSpec::Pixels("Arial", 15, true);
    std::vector<std::string> tabs;
    // The tabs follow the table's order, which keeps tab and page numbers equal.
    for (const TutorialPage& p : kPages) tabs.emplace_back(p.tab);
    PC = new platform::PageControl(this, 1, 41, kPageWidth, kPageHeight, tabs, 107, font);
    // The page control must exist by now, because BuildPage asks it for the page that becomes the
    // labels' parent.
    for (int page = 0; page < TutorialPageCount; ++page) BuildPage(page);
    btBACK = new platform::Button(this, 429, 6, 108, 27, "BACK", font);
    btNEXT = new platform::Button(this, 539, 6, 102, 27, "NEXT", font);
    btCLOSE = new platform::Button(this, 700, 4, 61, 27, "CLOSE", font);
    btBACK->OnClick = [this] { btBACKClick(); };
    btNEXT->OnClick = [this] { btNEXTClick(); };
    btCLOSE->OnClick = [this] { btCLOSEClick(); };
    // Closing the window runs the CLOSE handler, so the tutorial is reset whichever way it ends.
    OnCloseRequest = [this] { btCLOSEClick(); };
    OnActivate = [this] { FormActivate(); };
}

// Places the page's number, heading, text and squares, but no picture. The page number shown
// counts from 0, like the index.
void TFTUTOR::BuildPage(int page) {
    platform::Widget* p = PC->Page(page);
    auto number = platform::FontSpec::Pixels("Arial", 40, true);
    number.Color = platform::Color(255, 255, 255);
    new platform::Label(p, 8, 8, 48, 48, std::to_string(page), number, platform::Color(255, 0, 0),
                        platform::TextAlign::Center);
    auto heading = platform::FontSpec::Pixels("Arial", 20, true);
    heading.Color = platform::Color(255, 255, 0);
    new platform::Label(p, 66, 8, 420, 48, kPages[page].title, heading, platform::Color(0, 0, 128));
    auto body = platform::FontSpec::Pixels("Arial", 15, true);
    body.Color = platform::Color(0, 0, 0);
    auto* text =
        new platform::Label(p, 8, 66, 478, 300, kPages[page].text, body, platform::Color(255, 255, 225));
    // The table's texts break lines only between paragraphs, so without wrapping the long ones
    // would run out of the 478 pixel box.
    text->setWordWrap(true);
    text->SetTopAligned();
    text->setMargin(10);
    // Starts 140 pixels from the right edge; the grid is 128 wide, which leaves 12 free.
    AddSquares(p, p->width() - 140, 8, page);
}

// A page's picture box is made when the page is first shown: the tutorial may never open.
platform::PaintBox& TFTUTOR::PageImage(int page) {
    // A reference to the slot, not a copy of the pointer: the assignment below has to land in
    // images_, or each call would make another box.
    platform::PaintBox*& image = images_[static_cast<std::size_t>(page)];
    if (image == nullptr) {
        platform::Widget* p = PC->Page(page);
        image = new platform::PaintBox(p, 0, 0, p->width(), p->height());
        // A widget created later lies above its siblings, so the box would hide the labels made by
        // BuildPage.
        image->lower();  // beneath the page's texts
        // A child added to a parent that is already visible stays hidden until it is shown.
        image->show();
    }
    return *image;
}

// Sets page 0 before the form appears. The picture is not loaded here; that is left to
// FormActivate, which also turns BACK off.
void TFTUTOR::ShowFromFirstPage() {
    btNEXT->setEnabled(true);
    btBACK->setEnabled(true);
    PC->SetActivePage(0);
    ShowModal();
}

// Runs on each activation, not only the first, so a reader who comes back to the form starts again
// at page 0. BACK is off there because no page comes before it.
void TFTUTOR::FormActivate() {
    btNEXT->setEnabled(true);
    btBACK->setEnabled(false);
    PC->SetActivePage(0);
    LoadTutorialPagePicture();
}

// Takes the state from the widgets themselves, so a page chosen by its tab counts too: after a
// click on tab 3, NEXT steps from page 3.
TutorialPosition TFTUTOR::Position() const {
    return {PC->ActivePage(), btNEXT->isEnabled(), btBACK->isEnabled()};
}

// The step decides whether a click sounds, which buttons stay enabled and whether the page turns.
void TFTUTOR::Apply(const TutorialStep& step) {
    if (step.click) PlayClick(screens_);
    btNEXT->setEnabled(step.to.nextEnabled);
    btBACK->setEnabled(step.to.backEnabled);
    // The buttons are already set at this point, so a step that keeps the page can still switch
    // them. Returning here also avoids drawing the same picture again.
    if (!step.pageChanged) return;
    PC->SetActivePage(step.to.page);
    LoadTutorialPagePicture();
}

void TFTUTOR::btNEXTClick() {
    Apply(StepNext(Position()));
}

void TFTUTOR::btBACKClick() {
    Apply(StepBack(Position()));
}

// Puts the form back on page 0 with both buttons enabled before it closes.
void TFTUTOR::btCLOSEClick() {
    PlayClick(screens_);
    btNEXT->setEnabled(true);
    btBACK->setEnabled(true);
    PC->SetActivePage(0);
    Close();
}

void TFTUTOR::LoadTutorialPagePicture() {
    // Works on whichever page is active, so callers choose the page first; otherwise the picture
    // of the page being left would be drawn again.
    const int page = PC->ActivePage();
    platform::PaintBox& image = PageImage(page);
    // A missing picture leaves the page without it.
    image.GetCanvas().SetBrushColor(platform::Color(192, 192, 192));
    // Clears the whole box to the form's grey first, since the box is kept between visits and a
    // picture that fails or is smaller would leave old pixels showing.
    image.GetCanvas().FillRect(0, 0, image.width(), image.height());
    // A picture that cannot be read is reported by the guard, and the page has turned by then, so
    // its text stays readable.
    paintGuard_.Run([&] {
        DrawPicture(*screens_.game, image.GetCanvas(), 0, 0,
                    EditionPicture(*screens_.game, kPages[page].picture));
    });
}

}  // namespace kestrane
