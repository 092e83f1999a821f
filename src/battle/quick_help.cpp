// The battle screen's four quick-help pages: their fixed lines, and the " << ", " >> " and
// " close " labels that turn and hide them.
#include "battle/battle_screen.h"

namespace kestrane {

namespace {

// A piece of a help line: a label of its own when it has a fill (the highlighted words).
struct Piece {
    const char* text;
    platform::Rgb color;  // text colour
    // Opaque black is 0xff000000, not 0, so a black fill is still told apart from none.
    platform::Rgb fill;   // 0: transparent on the page's gray
    // Sets both the font size and the label's height, which is one pixel more.
    int pixels;
    bool bold;
};

// Written as alpha, red, green, blue, one byte each.
constexpr platform::Rgb kYellow = 0xffffff00, kRed = 0xffff0000, kGreen = 0xff008000, kBlue = 0xff0000ff,
                        kBlack = 0xff000000, kAqua = 0xff00ffff, kWhite = 0xffffffff;

constexpr Piece Plain(const char* t) {
    return {t, kYellow, 0, 11, false};
}
constexpr Piece Mark(const char* t, platform::Rgb fill, platform::Rgb color = kWhite) {
    return {t, color, fill, 11, false};
}
constexpr Piece Title(const char* t, platform::Rgb fill) {
    return {t, kWhite, fill, 12, true};
}

// One line of a page; `rule` lines are a drawn rule (struck through when they carry text).
struct Line {
    // A line has room for two pieces, and count tells how many FillPage reads; the rest stay
    // blank.
    Piece pieces[2];
    int count;
    bool rule = false;
};

// With no pieces and the rule flag set, FillPage draws just the thin rule and goes on to the next
// line.
constexpr Line kRule{{}, 0, true};

// The first entry of each page must be its heading, because FillPage keeps that row free for the
// link labels and moves the following text below them.
constexpr Line kPage1[] = {
    {{Title(" MOVE UNIT: ", kRed), Title(" QUICK HELP ", kGreen)}, 2},
    {{Mark(" LEFTCLICK ", kBlue), Plain("to select unit")}, 2},
    {{Mark(" RIGHTCLICK ", kBlue), Plain("to select destination")}, 2},
    kRule,
    {{Title(" FIRE: ", kRed)}, 1},
    {{Mark(" RIGHTCLICK ", kBlue), Plain("to select target and fire")}, 2},
    kRule,
    {{Title(" GROUP MOVE: ", kRed)}, 1},
    {{Mark(" DRAG (LEFTCLICK)", kBlue), Plain("to select area (rectangle)")}, 2},
    {{Plain("( All units in area are ready for move )")}, 1},
    {{Mark(" RIGHTCLICK ", kBlue), Plain("to select destination")}, 2},
};
constexpr Line kPage2[] = {
    {{{" SHIP/PLANE ATTRIBUTES: ", kYellow, 0, 11, true}}, 1},
    {{Mark(" FIRE ", kRed), Plain("is number of fire points per turn")}, 2},
    {{Plain("After the move, unit can open fire on visible enemy")}, 1},
    {{Plain("object, which is in unit's radar/sonar range")}, 1},
    kRule,
    {{Mark(" ARMOR ", kBlack), Plain("- is unit strength. Enemy fire decreases")}, 2},
    {{Plain("your armor. You can repair your unit in port or ")}, 1},
    {{Plain("near auxiliary ship.")}, 1},
    kRule,
    {{Mark(" SPEED ", kBlue), Plain("Number of move points per turn. ")}, 2},
    kRule,
    {{Mark(" RADAR/SONAR RANGE ", kAqua, kBlack), Plain("Unit turns on radar/sonar after its move")}, 2},
};
constexpr Line kPage3[] = {
    {{Title("  UNIT PRODUCTION  ", kBlue)}, 1},
    {{Plain("- You can purchase units during the mission")}, 1},
    {{Plain("- Each unit costs some Production Points - PP")}, 1},
    kRule,
    {{Plain("- You'll earn PPs when:")}, 1},
    {{Plain("- conquer enemy Major Port (30 PP) ")}, 1},
    {{Plain("- conquer enemy Port (15 PP) ")}, 1},
    {{Plain("- destroy enemy unit (15% of unit`s value)")}, 1},
};
// The enemy turn line carries text and the rule flag together, so it is laid out as text and then
// gets a rule through its middle.
constexpr Line kPage4[] = {
    {{{"G A M E    T U R N", kYellow, 0, 11, true}}, 1},
    {{Mark(" Player Turn ", kBlue)}, 1},
    kRule,
    {{Plain("- Player moves ship no.1")}, 1},
    {{Plain("Ship turns on its radar; if enemy is discovered,")}, 1},
    {{Plain("player can open fire")}, 1},
    {{Plain("- Player moves ship no.2, no.3, no.4 etc.")}, 1},
    {{Mark(" End of player turn ", kBlue)}, 1},
    kRule,
    {{Plain("- All discovered enemy ships become invisible")}, 1},
    {{Plain("- Visible (blue) fields discovered by player radars")}, 1},
    {{Plain("become unvisible again")}, 1},
    {{Mark(" Enemy (PC) Turn  ", kRed)}, 1, true},
    {{Plain("- Same principle as player`s turn")}, 1},
};

struct PageText {
    const Line* lines;
    int count;
};
// Index i is page i + 1, the numbering that kLinks and ShowQuickHelpPage use. The two tables must
// stay in the same order.
constexpr PageText kPages[4] = {{kPage1, std::size(kPage1)},
                                {kPage2, std::size(kPage2)},
                                {kPage3, std::size(kPage3)},
                                {kPage4, std::size(kPage4)}};

// Where " << " and " >> " lead from each page (0: no such label).
struct PageLinks {
    int previous, next;
};
// Page 1 has no way back and page 3 leads on to page 4, which has no way forward.
constexpr PageLinks kLinks[4] = {{0, 2}, {1, 3}, {2, 4}, {3, 0}};

constexpr int kPageWidth = 255, kPageHeight = 162;
// The " << ", " >> " and " close " labels share the heading's row; the page's lines start below.
constexpr int kLinkTop = 2, kLinkHeight = 15;

platform::FontSpec PieceFont(const Piece& p) {
    platform::FontSpec f = platform::FontSpec::Pixels("Arial", p.pixels, p.bold);
    f.Color = platform::ColorFromRgba(p.color);
    return f;
}

void AddRule(platform::Widget* page, int y, int width) {
    platform::Widget* rule = platform::NewFrame(page);
    rule->setGeometry(3, y, width, 1);
    rule->setStyleSheet("background-color: rgb(255, 255, 0);");
}

// Lays the lines out from top to bottom: y is the top of the current line, x the left edge of the
// next piece. Nothing limits y to the page height, so added lines must be checked against
// kPageHeight.
void FillPage(platform::Panel* page, const PageText& text) {
    int y = 2;
    for (int i = 0; i < text.count; ++i) {
        const Line& line = text.lines[i];
        if (line.rule && line.count == 0) {
            AddRule(page, y + 1, kPageWidth - 8);
            // A bare rule takes 3 pixels, the drawn one and a blank one above and below it.
            y += 3;
            continue;
        }
        int x = 3;
        // 11 pixels is the least a text line takes; a 12-pixel title raises it.
        int height = 11;
        for (int k = 0; k < line.count; ++k) {
            const Piece& p = line.pieces[k];
            const platform::FontSpec font = PieceFont(p);
            const std::optional<platform::Color> fill =
                p.fill ? std::optional<platform::Color>(platform::ColorFromRgba(p.fill)) : std::nullopt;
            const int width = platform::TextAdvance(font, p.text) + 1;
            // Only a second piece can wrap, as a first one would gain nothing from a new row. It
            // moves down when it would pass x = 252 and starts again at 12, indented from the
            // usual 3.
            if (k > 0 && x + width > kPageWidth - 3) {  // the rest of a long line goes below
                y += height;
                x = 12;
            }
            height = std::max(height, p.pixels);
            // The width is cut so that a text too long even for its own row ends 4 pixels before
            // the page's right edge.
            new platform::Label(page, x, y, std::min(width, kPageWidth - 4 - x), p.pixels + 1, p.text, font,
                                fill);
            x += width + 3;
        }
        if (line.rule) AddRule(page, y + height / 2, kPageWidth - 8);
        y += height;
        // After the heading y is at least 2 + 15 + 1 = 18. A 12-pixel title alone would leave it
        // at 14, and the next line would run under the link labels.
        if (i == 0) y = std::max(y, kLinkTop + kLinkHeight + 1);
    }
}
}  // namespace

void TForm1::BuildQuickHelp() {
    const platform::FontSpec navFont = [] {
        platform::FontSpec f = platform::FontSpec::Pixels("Arial", 12, true);
        f.Color = platform::colors::Yellow;
        return f;
    }();
    const platform::Color green(0, 128, 0);
    for (int i = 0; i < 4; ++i) {
        // All four pages are built at the same place, so at most one should be visible at a time;
        // ShowQuickHelpPage sees to that.
        auto* page = new platform::Panel(this, 758, 608, kPageWidth, kPageHeight,
                                         platform::Color(128, 128, 128), "", navFont);
        FillPage(page, kPages[i]);
        auto link = [&](int x, int width, const char* text, int target) {
            auto* label = new platform::Label(page, x, kLinkTop, width, kLinkHeight, text, navFont, green);
            platform::SetCursor(*label, platform::Cursor::PointingHand);
            // The target is captured by value because the click comes long after this call has
            // returned.
            label->OnClick = [this, target] { ShowQuickHelpPage(target); };
        };
        // Target 0 matches no page, so the click hides them all. The three labels start at x =
        // 211, 185 and 159, which leaves 2 pixels between neighbours.
        link(kPageWidth - 44, 40, " close ", 0);
        if (kLinks[i].next) link(kPageWidth - 70, 24, " >> ", kLinks[i].next);
        if (kLinks[i].previous) link(kPageWidth - 96, 24, " << ", kLinks[i].previous);
        c_.helpPages[i] = page;
    }
}

// Pages count from 1, and 0 or any other number without a page hides all four. BuildQuickHelp must
// have filled helpPages first.
void TForm1::ShowQuickHelpPage(int page) {
    for (int i = 0; i < 4; ++i) c_.helpPages[i]->setVisible(i + 1 == page);
}

}  // namespace kestrane
