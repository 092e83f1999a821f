// Map labels: the label tables of the four labelled regions and the strip they are cut from.
#include "drawing/map_labels.h"

#include <array>
#include <string_view>

#include "drawing/palette.h"
#include "platform/canvas.h"

namespace kestrane {

namespace {

// The margin counts only for labels set against an edge; centred ones ignore it.
constexpr int kMargin = 3;
// Position 8 is centred in both alignment tables.
constexpr int kCentre = 8;
// A map cell that shows a label piece holds 900 plus the index of that piece in MapLabelImages, so
// the list and the cell codes must be made together.
constexpr int kFirstLabelFeature = 900;
// This must stay equal to A below, because the italic face is chosen by comparing a label's colour
// with it.
constexpr int kSeaColour = 3;

// x and y are the map cell of the label's first piece, size is in points, and colour is an index
// for OwnerColour.
struct Label {
    std::string_view text;
    int x, y, size, colour;
};

constexpr int S = 0, A = 3;  // silver land names, aqua (italic) sea names

// The order of rows sets the piece numbers. If the first label needs 3 pieces they get codes 900
// to 902, and the next label starts at 903.
constexpr Label kRegion6[] = {
    {"S  i  c  i  l  y", 21, 35, 13, S},
    {"S a r d i n i a", 7, 28, 13, S},
    {"C o r s i c a", 7, 18, 13, S},
    {"Y u g o s l a v i a", 46, 4, 12, S},
    {"Vis", 31, 6, 9, S},
    {"Brac", 34, 4, 9, S},
    {"I   T   A   L   Y", 22, 14, 16, S},
    {"N o r t h   I t a l y", 14, 5, 9, S},
    {"S o u t h   I t a l y", 29, 21, 9, S},
    {"Strait of Sicily", 19, 40, 9, A},
    {"M e d i t e r r a n e a n   S e a", 34, 37, 12, A},
    {"I o n i a n   S e a", 42, 27, 9, A},
    {"Strait of Bonifacio", 7, 21, 9, A},
    {"Strait of Otranto", 42, 14, 9, A},
    {"Strait of Messina", 28, 32, 9, A},
    {"Mare Isole Eolie", 24, 27, 9, A},
    {"Arcipelago Toscano", 4, 2, 9, A},
    {"A d r i a t i c   S e a", 37, 7, 9, A},
    {"T y r r h e n i a n   S e a", 16, 24, 9, A},
};

constexpr Label kRegion11[] = {
    {"Maui Channel", 30, 19, 9, A},
    {"Island of Hawaii", 32, 24, 9, S},
    {"Oahu Island", 15, 10, 9, S},
    {"Lahaina Channel", 25, 14, 9, A},
    {"P a c i f i c   O c e a n", 11, 28, 13, A},
    {"N o r t h   P a c i f i c   O c e a n", 18, 3, 11, A},
    {"Mamala Bay", 16, 15, 9, A},
    {"Maui", 29, 17, 9, S},
    {"Nilhau", 3, 9, 9, S},
    {"Molokal", 24, 13, 9, S},
    {"Lumahai", 7, 6, 9, S},
    {"Kahoolawe", 26, 20, 9, S},
    {"Hulopoe", 22, 17, 9, S},
    {"Johnson Atoll", 19, 29, 9, S},
    {"Howland Atoll", 12, 25, 9, S},
};

constexpr Label kRegion16[] = {
    {"A  u  s  t  r  a  l  i  a", 3, 22, 13, S},
    {"New Zealand", 24, 24, 9, S},
    {"Tuvalu", 26, 2, 9, S},
    {"Papua New Guinea", 1, 8, 9, S},
    {"S  o  l  o  m  o  n    I  s  l  a  n  d  s", 15, 7, 9, S},
    {"Bismarck Sea", 3, 3, 9, A},
    {"Arafura Sea", 2, 11, 9, A},
    {"Solomon Sea", 12, 10, 9, A},
    {"Tasman Sea", 19, 23, 9, A},
    {"Coral Sea", 15, 15, 9, A},
    {"P a c i f i c   O c e a n", 22, 4, 13, A},
};

constexpr Label kRegion17[] = {
    {"J  A  P  A  N", 19, 16, 13, S},
    {"Hokkaido", 23, 4, 13, S},
    {"Honshu", 21, 9, 13, S},
    {"Shikoku", 14, 19, 13, S},
    {"Kyushu", 10, 23, 10, S},
    {"Tokara-shoto", 7, 26, 10, S},
    {"Amami-shoto", 6, 28, 10, S},
    {"Okinawa-honto", 6, 32, 10, S},
    {"Miyako-shoto", 4, 35, 10, S},
    {"R U S S I A", 8, 1, 13, S},
    {"SOUTH KOREA", 1, 20, 13, S},
    {"E a s t   C h i n a  S e a", 2, 29, 9, A},
    {"S e a   o f   O k h o t s k", 17, 1, 9, A},
    {"Korea Strait", 6, 21, 9, A},
    {"N o r t h   P a c i f i c   O c e a n", 30, 7, 9, A},
    {"Tokio Bay", 20, 20, 9, A},
    {"P a c i f i c   O c e a n", 26, 22, 13, A},
    {"P h i l i p p i n e   S e a", 18, 30, 9, A},
    {"S e a   o f   J a p a n", 9, 10, 9, A},
};

struct LabelTable {
    const Label* labels;
    int count;
};

// The count comes from the array type, so a label added to a table is picked up without changing a
// number elsewhere.
template <std::size_t N>
constexpr LabelTable Table(const Label (&labels)[N]) {
    return {labels, static_cast<int>(N)};
}

LabelTable LabelsOf(int region) {
    switch (region) {
        case 6:
            return Table(kRegion6);
        case 11:
            return Table(kRegion11);
        case 16:
            return Table(kRegion16);
        case 17:
            return Table(kRegion17);
        default:
            // A count of 0 makes DrawMapLabels skip the drawing and leave an empty picture list.
            return {nullptr, 0};
    }
}

enum class Align { Start, Centre, End };
// Horizontal and vertical placement of each label position.
constexpr Align kAlignX[9] = {Align::Centre, Align::End,   Align::End,   Align::End,   Align::Centre,
                              Align::Start,  Align::Start, Align::Start, Align::Centre};
// Read together, the two tables go clockwise from the top: 0 is top centre, 1 top right, 2 right,
// 3 bottom right, 4 bottom centre, 5 bottom left, 6 left, 7 top left, and 8 the middle.
constexpr Align kAlignY[9] = {Align::Start, Align::Start,  Align::Centre, Align::End,   Align::End,
                              Align::End,   Align::Centre, Align::Start,  Align::Centre};

// With extent 42 and size 10, Start gives 3, End gives 29 and Centre gives 16. A size larger than
// the extent gives a negative offset when centred.
int AlignIn(int extent, int size, Align a) {
    switch (a) {
        case Align::Start:
            return kMargin;
        case Align::End:
            return extent - (size + kMargin);
        case Align::Centre:
            break;
    }
    return (extent - size) / 2;
}

Align AlignOf(const Align (&table)[9], int position) {
    // A position outside 0 to 8 is centred instead of reading past the table.
    return position >= 0 && position <= 8 ? table[position] : Align::Centre;
}

}  // namespace

// The width is placed across n joined cells: 100 pixels over three 42-pixel cells is centred at
// (126 - 100) / 2 = 13.
int AlignInCellX(int width, int n, int position) {
    return AlignIn(CellSize * n, width, AlignOf(kAlignX, position));
}

int AlignInCellY(int height, int position) {
    return AlignIn(CellSize, height, AlignOf(kAlignY, position));
}

platform::Color OwnerColour(int code, platform::Color fallback) {
    const platform::Color kColours[4] = {kSilver, kBlue, kRed, kAqua};
    return code >= 0 && code <= 3 ? kColours[code] : fallback;
}

void DrawMapLabels(Game& game, GamePictures& pictures, int region) {
    const LabelTable table = LabelsOf(region);
    platform::PictureList pieces(CellSize, CellSize, true);
    if (table.count > 0) {
        platform::Bitmap strip;
        strip.Assign(LoadGamePicture(game, "\\BMP\\0-blank.BMP"));
        platform::Canvas& c = strip.GetCanvas();
        GameState& s = game.state;
        for (int i = 0; i < table.count; ++i) {
            const Label& label = table.labels[i];
            // A skipped label takes no piece numbers, so the next one continues from the same
            // count.
            if (label.x == 0) continue;
            c.SetBrushColor(kWhite);
            // All labels share one strip, so the text of the label before must be wiped first or
            // it would be cut into these pieces.
            c.FillRect(0, 0, strip.Width(), CellSize);
            // With a clear brush the text is drawn without a background box, so the coloured text
            // does not cover the shadow beneath it.
            c.SetBrushStyle(platform::BrushStyle::Clear);
            platform::FontSpec font = platform::FontSpec::Points("ARIAL", label.size, true);
            font.Italic = label.colour == kSeaColour;
            font.Smooth = false;  // the pieces' white is transparent
            const std::string text(label.text);
            c.SetFont(font);
            // The size depends on the face, points and italics, so the font has to be set before
            // measuring.
            const int w = c.TextWidth(text), h = c.TextHeight(text);
            // The extra pixel leaves room for the shadow. With 42-pixel cells a width of 40 gives
            // one piece, 41 gives two and 100 gives three.
            const int n = (w + 1) / CellSize + 1;
            const int x0 = AlignInCellX(w, n, kCentre), y0 = AlignInCellY(h, kCentre);
            font.Color = kBlack;
            c.SetFont(font);
            // The black shadow goes down first, one pixel right and down, so that the coloured
            // text lies on top of it.
            c.TextOut(x0 + 1, y0 + 1, text);
            font.Color = OwnerColour(label.colour, kBlack);
            c.SetFont(font);
            c.TextOut(x0, y0, text);
            for (int k = 1; k <= n; ++k) {
                // The count before appending is the index the new piece will get.
                const int piece = pieces.Count();
                pieces.AppendCut(strip.Image(), (k - 1) * CellSize, 0);
                // A label at x = 37 with three pieces marks columns 37, 38 and 39 of its row,
                // replacing any feature code already there.
                const int cellX = label.x + k - 1;
                // A label running off the map's last column keeps its pieces but marks no cell.
                if (cellX <= 100)
                    s.MapFeatures(cellX, label.y) = static_cast<std::uint16_t>(kFirstLabelFeature + piece);
            }
        }
    }
    // The list is handed over only when complete. If the strip picture fails to load, the old list
    // stays and no cell has been marked.
    pictures.MapLabelImages = std::move(pieces);
}

}  // namespace kestrane
