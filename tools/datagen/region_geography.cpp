// Drawn land of the labelled regions (see region_geography.h). Coordinates are map cells; the
// shapes are rough on purpose, the label cells then settle what must be land and what sea.
#include "region_geography.h"

#include <array>
#include <cmath>

namespace kestrane::datagen {
namespace {

// Advance widths of bold Arial in thousandths of an em, for the characters the labels use.
int GlyphWidth(char c) {
    static constexpr std::array<int, 26> lower{556, 611, 556, 611, 556, 333, 611, 611, 278,
                                               278, 556, 278, 889, 611, 611, 611, 611, 389,
                                               556, 333, 611, 556, 778, 556, 556, 500};
    static constexpr std::array<int, 26> upper{722, 722, 722, 722, 667, 611, 778, 722, 278,
                                               556, 722, 611, 833, 722, 778, 667, 778, 722,
                                               667, 611, 722, 667, 944, 667, 667, 611};
    if (c >= 'a' && c <= 'z') return lower[static_cast<std::size_t>(c - 'a')];
    if (c >= 'A' && c <= 'Z') return upper[static_cast<std::size_t>(c - 'A')];
    if (c == '-') return 333;
    return 278;  // blank, full stop
}

RegionGeography Italy() {
    RegionGeography g;
    g.region = 6;
    g.polygons = {
        // The peninsula from the Po valley down to the toe and the heel.
        {{8, 1},
         {27, 1},
         {28, 6},
         {31, 10},
         {36, 12},
         {41, 14},
         {41, 16},
         {37, 17},
         {34, 20},
         {33, 25},
         {31, 29},
         {29, 31},
         {28, 29},
         {28, 25},
         {26, 22},
         {22, 17},
         {18, 12},
         {13, 7},
         {8, 2}},
        // Yugoslavia, Albania and Greece along the eastern edge.
        {{37, 1},
         {70, 1},
         {70, 34},
         {52, 33},
         {49, 29},
         {47, 26},
         {46, 22},
         {47, 19},
         {46, 16},
         {46, 12},
         {45, 9},
         {43, 6},
         {40, 3}},
        // Sicily.
        {{17, 33}, {28, 33}, {26, 37}, {22, 38}, {18, 37}, {16, 35}},
        // Corsica and Sardinia.
        {{7, 13}, {9, 13}, {10, 16}, {9, 20}, {7, 20}, {6, 17}},
        {{6, 23}, {10, 23}, {11, 26}, {10, 32}, {6, 32}, {5, 27}},
        // Tunisia in the south-west corner.
        {{1, 38}, {8, 37}, {12, 38}, {14, 41}, {14, 60}, {1, 60}},
    };
    g.discs = {{31, 6, 0.6, 0.5}, {34, 4, 0.6, 0.5}, {8, 6, 0.6, 0.6}, {25, 41, 0.7, 0.6}};
    g.labels = {
        {"S  i  c  i  l  y", 21, 35, 13, false},
        {"S a r d i n i a", 7, 28, 13, false},
        {"C o r s i c a", 7, 18, 13, false},
        {"Y u g o s l a v i a", 46, 4, 12, false},
        {"Vis", 31, 6, 9, false},
        {"Brac", 34, 4, 9, false},
        {"I   T   A   L   Y", 22, 14, 16, false},
        {"N o r t h   I t a l y", 14, 5, 9, false},
        {"S o u t h   I t a l y", 29, 21, 9, false},
        {"Strait of Sicily", 19, 40, 9, true},
        {"M e d i t e r r a n e a n   S e a", 34, 37, 12, true},
        {"I o n i a n   S e a", 42, 27, 9, true},
        {"Strait of Bonifacio", 7, 21, 9, true},
        {"Strait of Otranto", 42, 14, 9, true},
        {"Strait of Messina", 28, 32, 9, true},
        {"Mare Isole Eolie", 24, 27, 9, true},
        {"Arcipelago Toscano", 4, 2, 9, true},
        {"A d r i a t i c   S e a", 37, 7, 9, true},
        {"T y r r h e n i a n   S e a", 16, 24, 9, true},
    };
    g.axisAnchor = {13, 18};    // the Tyrrhenian, off Naples
    g.alliesAnchor = {39, 23};  // the Ionian, coming from Malta and Alexandria
    return g;
}

RegionGeography Hawaii() {
    RegionGeography g;
    g.region = 11;
    g.discs = {
        {3, 9, 1.2, 1.4},        // Niihau
        {8, 6, 2.3, 1.8},        // Kauai
        {16, 11, 2.8, 2.0},      // Oahu
        {24.5, 12.6, 2.6, 0.9},  // Molokai
        {22, 17, 1.4, 1.2},      // Lanai
        {29.5, 16.5, 1.8, 1.6},  // Maui
        {26.5, 20, 1.2, 0.6},    // Kahoolawe
        {34, 25, 4.2, 4.2},      // the island of Hawaii
        {20, 29, 0.9, 0.5},      // Johnson Atoll
        {13, 25, 0.9, 0.5},      // Howland Atoll
    };
    g.labels = {
        {"Maui Channel", 30, 19, 9, true},
        {"Island of Hawaii", 32, 24, 9, false},
        {"Oahu Island", 15, 10, 9, false},
        {"Lahaina Channel", 25, 14, 9, true},
        {"P a c i f i c   O c e a n", 11, 28, 13, true},
        {"N o r t h   P a c i f i c   O c e a n", 18, 3, 11, true},
        {"Mamala Bay", 16, 15, 9, true},
        {"Maui", 29, 17, 9, false},
        {"Nilhau", 3, 9, 9, false},
        {"Molokal", 24, 13, 9, false},
        {"Lumahai", 7, 6, 9, false},
        {"Kahoolawe", 26, 20, 9, false},
        {"Hulopoe", 22, 17, 9, false},
        {"Johnson Atoll", 19, 29, 9, false},
        {"Howland Atoll", 12, 25, 9, false},
    };
    g.alliesAnchor = {2, 14};  // west of the islands
    g.axisAnchor = {33, 2};    // the carriers come in from the north
    return g;
}

RegionGeography CoralSea() {
    RegionGeography g;
    g.region = 16;
    g.polygons = {
        // New Guinea.
        {{1, 5}, {6, 4}, {10, 6}, {14, 9}, {11, 10}, {6, 9}, {1, 9}},
        // Australia with Cape York and the Queensland coast.
        {{1, 13},
         {6, 13},
         {8, 11},
         {9, 11},
         {10, 14},
         {13, 17},
         {16, 21},
         {19, 25},
         {21, 29},
         {20, 33},
         {19, 40},
         {1, 40}},
        // New Zealand, North and South Island.
        {{24, 24}, {28, 24}, {31, 26}, {33, 29}, {30, 31}, {27, 29}, {24, 25}},
        {{27, 31}, {31, 32}, {33, 34}, {30, 40}, {25, 40}},
    };
    g.discs = {{10.5, 2.5, 1.8, 0.7},
               {15.5, 6.5, 1.6, 0.6},
               {19, 7.5, 1.6, 0.6},
               {22, 11.5, 1.4, 0.7},
               {26.5, 2, 0.8, 0.5}};
    g.labels = {
        {"A  u  s  t  r  a  l  i  a", 3, 22, 13, false},
        {"New Zealand", 24, 24, 9, false},
        {"Tuvalu", 26, 2, 9, false},
        {"Papua New Guinea", 1, 8, 9, false},
        {"S  o  l  o  m  o  n    I  s  l  a  n  d  s", 15, 7, 9, false},
        {"Bismarck Sea", 3, 3, 9, true},
        {"Arafura Sea", 2, 11, 9, true},
        {"Solomon Sea", 12, 10, 9, true},
        {"Tasman Sea", 19, 23, 9, true},
        {"Coral Sea", 15, 15, 9, true},
        {"P a c i f i c   O c e a n", 22, 4, 13, true},
    };
    g.alliesAnchor = {14, 13};  // the Coral Sea off Queensland
    g.axisAnchor = {26, 6};     // north-east, from Truk and Rabaul
    return g;
}

RegionGeography Japan() {
    RegionGeography g;
    g.region = 17;
    g.polygons = {
        // The Russian coast along the top.
        {{1, 1}, {16, 1}, {15, 3}, {10, 4}, {5, 6}, {1, 8}},
        // Korea.
        {{1, 8}, {5, 9}, {6, 12}, {6, 16}, {5, 19}, {4, 21}, {1, 21}},
        // Hokkaido.
        {{21, 2}, {26, 2}, {28, 4}, {27, 6}, {23, 7}, {21, 5}},
        // Honshu.
        {{21, 8},
         {26, 8},
         {28, 10},
         {28, 12},
         {26, 14},
         {24, 16},
         {23, 17},
         {21, 19},
         {18, 17},
         {13, 17},
         {11, 19},
         {10, 19},
         {13, 15},
         {17, 13},
         {20, 11}},
        // Shikoku and Kyushu.
        {{13, 19}, {18, 19}, {17, 21}, {13, 21}},
        {{9, 21}, {12, 21}, {12, 25}, {10, 26}, {8, 24}},
    };
    g.discs = {{8, 26, 1.2, 0.5}, {7, 28, 1.2, 0.5}, {7, 32, 1.2, 0.6}, {5, 35, 1.2, 0.5}};
    g.labels = {
        {"J  A  P  A  N", 19, 16, 13, false},
        {"Hokkaido", 23, 4, 13, false},
        {"Honshu", 21, 9, 13, false},
        {"Shikoku", 14, 19, 13, false},
        {"Kyushu", 10, 23, 10, false},
        {"Tokara-shoto", 7, 26, 10, false},
        {"Amami-shoto", 6, 28, 10, false},
        {"Okinawa-honto", 6, 32, 10, false},
        {"Miyako-shoto", 4, 35, 10, false},
        {"R U S S I A", 8, 1, 13, false},
        {"SOUTH KOREA", 1, 20, 13, false},
        {"E a s t   C h i n a  S e a", 2, 29, 9, true},
        {"S e a   o f   O k h o t s k", 17, 1, 9, true},
        {"Korea Strait", 6, 21, 9, true},
        {"N o r t h   P a c i f i c   O c e a n", 30, 7, 9, true},
        {"Tokio Bay", 20, 20, 9, true},
        {"P a c i f i c   O c e a n", 26, 22, 13, true},
        {"P h i l i p p i n e   S e a", 18, 30, 9, true},
        {"S e a   o f   J a p a n", 9, 10, 9, true},
    };
    g.axisAnchor = {16, 23};   // the Philippine Sea south of the home islands
    g.alliesAnchor = {31, 9};  // the open Pacific to the east
    return g;
}

}  // namespace

int LabelCellCount(std::string_view text, int pointSize) {
    long thousandths = 0;
    for (char c : text) thousandths += GlyphWidth(c);
    const double pixelsPerEm = pointSize * 96.0 / 72.0;
    const int width = static_cast<int>(std::lround(thousandths * pixelsPerEm / 1000.0));
    return (width + 1) / 42 + 1;
}

const RegionGeography* DrawnRegion(int region) {
    static const RegionGeography italy = Italy(), hawaii = Hawaii(), coral = CoralSea(), japan = Japan();
    switch (region) {
        case 6:
            return &italy;
        case 11:
            return &hawaii;
        case 16:
            return &coral;
        case 17:
            return &japan;
        default:
            return nullptr;
    }
}

}  // namespace kestrane::datagen
