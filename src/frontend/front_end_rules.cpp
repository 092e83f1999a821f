// Decisions of the difficulty, selection and briefing screens.
#include "frontend/front_end_rules.h"

#include <sstream>

#include "common/errors.h"
#include "engine/tech_centre_rules.h"
#include "state/unit_families.h"

namespace kestrane {

// Turns scenario records, chart text and class codes into rows, positions, picture cells and file
// paths for screens to draw. The functions keep no state between calls: the previous cell size or
// the unit class table comes in as an argument. For the level chart, ParseLevelChart makes the
// items and PlaceChartItem then works out where one of them goes.
std::vector<GameListRow> BuildGameList(const std::vector<ScenarioRecord>& records, std::uint8_t gameType) {
    std::vector<GameListRow> rows;
    for (const ScenarioRecord& r : records) {
        if (r.Type != gameType) continue;
        if (static_cast<int>(rows.size()) == kMaxGameListRows) break;
        rows.push_back({.slot = r.Slot,
                        .id = r.Id,
                        .name = r.Name.str().substr(0, 19),
                        .playerNation = r.PlayerNation,
                        .computerNation = r.ComputerNation,
                        .mapNumber = r.MapNumber,
                        .startMoney = r.StartMoney,
                        .firstMission = r.CampaignMissions[0]});
    }
    return rows;
}

std::string GameListTitle(std::uint8_t gameType) {
    static constexpr const char* kTitles[] = {"",
                                              "SELECT DEATH MATCH:", "SELECT MISSION:", "SELECT CAMPAIGN:"};
    return gameType < std::size(kTitles) ? kTitles[gameType] : "";
}

// At 5 pixels a width of 60 fills the 300-pixel preview exactly; at 3 pixels a width of 96 takes
// 288. Widths in the gaps, such as 64, keep the size used before.
int PreviewCellSize(int w, int previous) {
    if ((w >= 18 && w <= 36) || (w >= 42 && w <= 48) || (w >= 54 && w <= 60)) return 5;
    if (w >= 66 && w <= 96) return 3;
    return previous;
}

// 48 cells of 5 pixels take 240, which leaves a margin of 30 on either side.
int PreviewOffset(int cells, int size) {
    return (kPreviewSize - cells * size) / 2;
}

std::vector<ChartItem> ParseLevelChart(const std::string& fileName, const std::string& text) {
    std::vector<ChartItem> items;
    std::istringstream in(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        std::istringstream fields(line);
        long v[4];
        // A line without a leading number is skipped if it holds nothing but spaces, tabs or a
        // carriage return. Otherwise the whole chart is refused, naming the line counted from 1.
        if (!(fields >> v[0])) {
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;  // blank line
            throw DataFileError(fileName, "line " + std::to_string(lineNumber) + " is not a chart item");
        }
        if (!(fields >> v[1] >> v[2] >> v[3]))
            throw DataFileError(fileName,
                                "line " + std::to_string(lineNumber) + " has fewer than four numbers");
        // The numbers are used as bytes.
        auto byte = [](long x) { return static_cast<std::uint8_t>(x & 0xFF); };
        // The low eight bits remain: 258 becomes 2 and -1 becomes 255.
        items.push_back({byte(v[0]), byte(v[1]), byte(v[2]), byte(v[3])});
    }
    return items;
}

int ChartColumnLeft(int n) {
    return 42 * (6 * n - 5);
}

ChartPlacement PlaceChartItem(const GameState& state, const ChartItem& item) {
    ChartPlacement p;
    // Columns below 10 place a unit on a grid of 28 by 42 pixels counted from 1: column 2, a 3, b
    // 2 gives x 294 + 56 = 350 and y 42 + 88 = 130.
    if (item.column < 10) {
        const int n = item.column;
        const int picture = state.UnitClassTable.InRange(item.c) ? state.UnitClassTable[item.c].Picture : 0;
        p.kind = ChartPlacement::Kind::Unit;
        p.x = ChartColumnLeft(n) + 28 * (item.a - 1);
        p.y = 42 * (item.b - 1) + kChartTop;
        p.cell = picture * 8 + (RadarClasses.Has(item.c) ? item.c - 102 : 6);
        // 14 is one row of eight cells further on plus 6, the heading that the front cell has
        // outside RadarClasses.
        if (IsTwoCellClass(item.c)) p.rearCell = picture * 8 + 14;
        return p;
    }
    // From 10 up the tens give the column, 20 meaning column 2, and a and b are plain pixel
    // offsets. A code c that is neither 0 to 7 nor kEmptyInsigniaFrame leaves the kind at Nothing.
    const int n = item.column / 10;
    p.x = ChartColumnLeft(n) + item.a;
    p.y = item.b + 14;
    p.cell = item.c;
    if (item.c <= 7)
        p.kind = ChartPlacement::Kind::Insignia;
    else if (item.c == kEmptyInsigniaFrame)
        p.kind = ChartPlacement::Kind::EmptyFrame;
    return p;
}

std::uint8_t FirstCategoryClass(int category) {
    const std::vector<int> classes = CategoryClasses(category);
    return classes.empty() ? 0 : static_cast<std::uint8_t>(classes.front());
}

// A kind outside 1 to 5 has no words, so the level number stands alone.
std::string TechnologyName(int kind, int level) {
    static constexpr const char* kKinds[] = {
        "", "Extended Armor ", "Extended Fire ", "Extended Speed ", "Extended Radar ", "Extended Range "};
    const std::string base = kind >= 1 && kind <= 5 ? kKinds[kind] : "";
    return (base + std::to_string(level)).substr(0, 20);
}

// Class codes 103 to 109 pick cells 1 to 7 of their picture row; other classes show cell 0.
int ThumbnailCell(const GameState& state, std::uint8_t classCode) {
    const int picture = state.UnitClassTable.InRange(classCode) ? state.UnitClassTable[classCode].Picture : 0;
    const int battery = classCode >= 103 && classCode <= 109 ? classCode - 102 : 0;
    return picture * 8 + battery;
}

std::optional<std::string> CountryTextPath(std::uint8_t nation) {
    static constexpr const char* kFiles[] = {"\\BAZE\\TXT\\USA.TXT", "\\BAZE\\TXT\\ger.TXT",
                                             "\\BAZE\\TXT\\GB.TXT", "\\BAZE\\TXT\\JAP.TXT"};
    if (nation < 1 || nation > 4) return std::nullopt;
    return kFiles[nation - 1];
}

// Nations 6 and 7 share one picture.
std::string BriefingBackgroundName(std::uint8_t nation) {
    static constexpr const char* kNames[] = {"\\GOTOVUSA.JPG",   "\\GOTOVGER.JPG",  "\\GOTOVENG.JPG",
                                             "\\GOTOVJAPAN.JPG", "\\GOTOVCAN.JPG",  "\\GOTOVaus.JPG",
                                             "\\GOTOVaus.JPG",   "\\GOTOVitaly.JPG"};
    return nation >= 1 && nation <= 8 ? kNames[nation - 1] : "";
}

std::string MenuPicturePath(std::uint8_t edition, const std::string& name) {
    return "\\BMP\\MENI" + std::to_string(edition) + name;
}

}  // namespace kestrane
