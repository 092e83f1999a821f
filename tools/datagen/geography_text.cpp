// Parsing of the map table's descriptions (see geography_text.h).
#include "geography_text.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace kestrane::datagen {
namespace {

// Reads an unsigned number after optional spaces. On failure neither i nor out changes, so a
// caller can try something else at the same place. A sign is not accepted.
bool ReadInt(std::string_view s, std::size_t& i, int& out) {
    std::size_t j = i;
    while (j < s.size() && s[j] == ' ') ++j;
    if (j >= s.size() || !std::isdigit(static_cast<unsigned char>(s[j]))) return false;
    int v = 0;
    while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) v = v * 10 + (s[j++] - '0');
    out = v;
    i = j;
    return true;
}

// "A..B" or "A" after a letter prefix.
bool ReadRange(std::string_view s, std::size_t& i, int& lo, int& hi) {
    if (!ReadInt(s, i, lo)) return false;
    // A single number is a range of one: "14" gives 14 to 14, "4..40" gives 4 to 40. The order of
    // the two ends is not checked here; ParseBox settles it.
    hi = lo;
    if (s.substr(i, 2) == "..") {
        i += 2;
        if (!ReadInt(s, i, hi)) return false;
    }
    return true;
}

// Parses one box body such as "x1..12, y4..40", "x14,y22", "y22..34", "9,36" or "x1..14".
bool ParseBox(std::string_view body, int width, int height, Box& box) {
    // Starts from the whole map, so an axis the text leaves out keeps its full extent: "y22..34"
    // covers all columns.
    box = {1, 1, width, height};
    bool any = false;
    std::size_t i = 0;
    int bare = 0;
    while (i < body.size()) {
        const char c = body[i];
        if (c == 'x' || c == 'y') {
            ++i;
            int lo = 0, hi = 0;
            if (!ReadRange(body, i, lo, hi)) return false;
            (c == 'x' ? box.x0 : box.y0) = lo;
            (c == 'x' ? box.x1 : box.y1) = hi;
            any = true;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            int lo = 0, hi = 0;
            // Numbers without a letter are taken by position, first x and then y, so "9,36" is the
            // single cell 9, 36. A third one makes the body invalid.
            if (!ReadRange(body, i, lo, hi) || bare > 1) return false;
            (bare == 0 ? box.x0 : box.y0) = lo;
            (bare == 0 ? box.x1 : box.y1) = hi;
            ++bare;
            any = true;
        } else if (c == ',' || c == ' ') {
            ++i;
        } else {
            return false;
        }
    }
    // One lone number could mean either axis and is refused. This also keeps remarks such as "(3)"
    // from becoming boxes.
    if (bare == 1) return false;
    // The low end is clamped first, because the high end is then held between it and the map edge.
    // On a map 40 wide, "x30..50" becomes 30 to 40, and a reversed "x12..5" becomes 12 to 12.
    // Width and height must be at least 1, as std::clamp needs ordered limits.
    box.x0 = std::clamp(box.x0, 1, width);
    box.x1 = std::clamp(box.x1, box.x0, width);
    box.y0 = std::clamp(box.y0, 1, height);
    box.y1 = std::clamp(box.y1, box.y0, height);
    return any;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The tests run from special to general and the first match wins: "reef in the lagoon" is a Reef
// although "lagoon" is a water word, and a phrase with both "sea" and "fjord" is Water. Anything
// unmatched counts as Land.
FeatureKind KindOf(std::string_view phrase) {
    const std::string p = Lower(phrase);
    auto has = [&p](std::string_view w) { return p.find(w) != std::string::npos; };
    if (has("atoll in the centre") || has("the atoll")) return FeatureKind::Atoll;
    if (has("reef")) return FeatureKind::Reef;
    static constexpr std::string_view water[] = {"sea",    "gulf",  "strait",  "bay",
                                                 "bight",  "ocean", "channel", "skagerrak",
                                                 "lagoon", "sound", "passage", "lane"};
    for (auto w : water)
        if (has(w)) return FeatureKind::Water;
    if (has("fjord")) return FeatureKind::Fjords;
    return FeatureKind::Land;
}

// Calls f(phrase, body) for every "phrase (body)" of a text; the phrase runs back to the last
// comma, semicolon, colon or closing bracket.
template <class F>
void ForEachBracket(std::string_view text, F&& f) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '(') {
            const std::size_t close = text.find(')', i);
            if (close == std::string_view::npos) return;
            // The words right after the box still belong to its phrase ("Norway ... with its fjords").
            std::size_t tail = close + 1;
            while (tail < text.size() && text[tail] != ',' && text[tail] != ';' && text[tail] != '(') ++tail;
            std::string phrase(text.substr(start, i - start));
            phrase += text.substr(close + 1, tail - close - 1);
            f(std::string_view(phrase), text.substr(i + 1, close - i - 1));
            // Jumps past the box, so the commas inside "x1..12, y4..40" are not taken for the end
            // of a phrase.
            i = close;
            start = close + 1;
        } else if (c == ',' || c == ';' || c == ':') {
            start = i + 1;
        }
    }
}

}  // namespace

// Collects the boxes in text order and skips brackets that hold no box, such as plain remarks. The
// bare form is tried only if no bracket gave one.
std::vector<Box> BoxesIn(std::string_view text, int width, int height) {
    std::vector<Box> boxes;
    ForEachBracket(text, [&](std::string_view, std::string_view body) {
        Box b;
        if (ParseBox(body, width, height, b)) boxes.push_back(b);
    });
    // Bare "x20..25, y1..3" without brackets (cells kept open for placements).
    if (boxes.empty()) {
        const std::size_t end = text.find('(');
        Box b;
        if (ParseBox(text.substr(0, end == std::string_view::npos ? text.size() : end), width, height, b))
            boxes.push_back(b);
        else if (end != std::string_view::npos) {
            std::size_t k = text.find_last_not_of(' ', end == 0 ? 0 : end - 1);
            if (k != std::string_view::npos && ParseBox(text.substr(0, k + 1), width, height, b))
                boxes.push_back(b);
        }
    }
    return boxes;
}

std::vector<Feature> FeaturesIn(std::string_view geography, int width, int height) {
    std::vector<Feature> features;
    ForEachBracket(geography, [&](std::string_view phrase, std::string_view body) {
        Box b;
        if (ParseBox(body, width, height, b)) features.push_back({KindOf(phrase), b});
    });
    return features;
}

// Returns the first bracket that starts with two plain numbers, such as "(9,36)". Boxes with
// letters or ranges are passed over, and the cell is not clamped to the map.
Cell IntendedCell(std::string_view where) {
    Cell c;
    ForEachBracket(where, [&](std::string_view, std::string_view body) {
        // A nonzero x marks the cell as found, which works because map columns count from 1.
        if (c.x != 0) return;
        std::size_t i = 0;
        int x = 0, y = 0;
        if (!ReadInt(body, i, x)) return;
        while (i < body.size() && (body[i] == ',' || body[i] == ' ')) ++i;
        if (!ReadInt(body, i, y)) return;
        c = {x, y};
    });
    return c;
}

// Returns the number after the first "at most ", provided "texture" follows somewhere later, or -1
// for no limit. "At most 12 textures" gives 12; "at most a few textures" gives -1.
int TextureCap(std::string_view geography) {
    const std::string g = Lower(geography);
    const std::size_t at = g.find("at most ");
    if (at == std::string::npos || g.find("texture", at) == std::string::npos) return -1;
    // "at most " is 8 characters long, so this is where the number should begin.
    std::size_t i = at + 8;
    int n = 0;
    return ReadInt(g, i, n) ? n : -1;
}

}  // namespace kestrane::datagen
