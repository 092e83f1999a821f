// Unit names from the nation's name list, read once per set-up; a name already borne by a living
// unit of the same side is not given twice.
#include "state/unit_names.h"

#include <algorithm>
#include <array>

#include "common/errors.h"
#include "state/file_contents.h"

namespace kestrane {
namespace {

// Turns a class and a nation into a unit name. Lists are kept as raw lines, checked at load for at
// least one section and parsed again at each draw by FindNameSection. GenerateUnitName reads the
// class from the unit's record, so TIP must be set before; DrawFreeName then takes a field of the
// section at random, and GiveFallbackName steps in when that yields nothing. UnitNameLists keeps
// loaded lists by nation to spare the disk.
constexpr std::array<const char*, 8> kNationCodes = {"USA", "GER", "BRI", "JAP", "CAN", "AUS", "NEZ", "ITA"};

struct SectionAlias {
    int low, high, section;
};
// Applied once and not followed further: class 104 reads section 103, though class 103 itself
// reads section 100.
constexpr SectionAlias kAliases[] = {
    {18, 18, 16}, {48, 48, 46}, {51, 52, 50},    {54, 54, 53},    {58, 58, 56},    {60, 60, 63}, {68, 68, 66},
    {71, 72, 70}, {74, 74, 73}, {78, 78, 20},    {81, 81, 80},    {82, 82, 83},    {84, 84, 83}, {87, 88, 86},
    {90, 90, 93}, {96, 96, 93}, {100, 103, 100}, {104, 106, 103}, {107, 109, 109},
};

// A name line is 4 columns of code and five 16-column fields, which begin at 4, 20, 36, 52 and 68.
constexpr std::size_t kCodeColumns = 4;
constexpr std::size_t kFieldWidth = 16;
constexpr std::size_t kNameLength = 15;
constexpr int kNamesPerLine = 5;
constexpr int kFallbackNumbers = 999;

std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(' ');
    return s.substr(first, last - first + 1);
}

// The class code in a line's first four columns, or nothing when they hold no number.
std::optional<int> CodeColumn(const std::string& line) {
    const std::string_view code = Trim(std::string_view(line).substr(0, std::min(line.size(), kCodeColumns)));
    if (code.empty()) return std::nullopt;
    int value = 0;
    // At most four digits come in, so the value cannot overflow. A sign, letter or inner space
    // makes the line count as having no code.
    for (char ch : code) {
        if (ch < '0' || ch > '9') return std::nullopt;
        value = value * 10 + (ch - '0');
    }
    return value;
}

// Adds five entries whatever the line's length; fields past its end become empty strings, which
// DrawFreeName skips.
void AppendNames(const std::string& line, std::vector<std::string>& names) {
    for (int i = 0; i < kNamesPerLine; ++i) {
        const std::size_t start = kCodeColumns + static_cast<std::size_t>(i) * kFieldWidth;
        names.push_back(start < line.size() ? line.substr(start, kNameLength) : std::string());
    }
}

}  // namespace

std::string UnitNameListPath(int nation) {
    if (nation < 1 || nation > 8) return {};
    // Nations count from 1 and the codes from 0, so nation 4 gives F30_NJAP.TXT.
    return std::string("\\BAZE\\IME\\F30_N") + kNationCodes[static_cast<std::size_t>(nation - 1)] + ".TXT";
}

int NameSectionOf(int classCode) {
    for (const SectionAlias& a : kAliases)
        if (classCode >= a.low && classCode <= a.high) return a.section;
    return classCode;
}

UnitNameList ReadUnitNameList(std::string fileName, std::string_view text) {
    UnitNameList list{std::move(fileName), {}};
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string line(text.substr(pos, end - pos));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        list.lines.push_back(std::move(line));
        // Without a final line end this passes text.size() and ends the loop; with one it lands on
        // it, so no empty last line is added.
        pos = end + 1;
    }
    const bool anySection =
        std::any_of(list.lines.begin(), list.lines.end(), [](const std::string& l) { return CodeColumn(l); });
    if (!anySection) throw DataFileError(list.file, "the list holds no name section");
    return list;
}

UnitNameList LoadUnitNameList(const Game& game, int nation) {
    const std::string path = UnitNameListPath(nation);
    if (path.empty())
        throw DataFileError("\\BAZE\\IME\\F30_N", "no name list for nation " + std::to_string(nation));
    return ReadUnitNameList(path, ReadFileContents(game.data.Resolve(path), path));
}

// A load that throws adds no entry, so a later call tries again. References handed out stay valid
// when other nations are added, as std::map does not move its elements.
const UnitNameList& UnitNameLists::For(const Game& game, int nation) {
    auto found = lists_.find(nation);
    if (found == lists_.end()) found = lists_.emplace(nation, LoadUnitNameList(game, nation)).first;
    return found->second;
}

std::optional<std::vector<std::string>> FindNameSection(const UnitNameList& list, int classCode) {
    const int section = NameSectionOf(classCode);
    const auto& lines = list.lines;
    for (std::size_t head = 0; head < lines.size(); ++head) {
        const std::optional<int> code = CodeColumn(lines[head]);
        if (!code)
            throw DataFileError(list.file,
                                "line " + std::to_string(head + 1) + ": the class column holds no number");
        if (*code != section) continue;
        if (head + 2 >= lines.size())
            throw DataFileError(list.file,
                                "section " + std::to_string(section) + " ends before its second name line");
        // The fourth line is tested before the third: the code on head + 4 gives 20 names, on head
        // + 3 gives 15, on neither 10. The first two name lines are taken without a look at their
        // code.
        auto carriesCode = [&](std::size_t i) { return i < lines.size() && CodeColumn(lines[i]) == section; };
        const int lineCount = carriesCode(head + 4) ? 4 : carriesCode(head + 3) ? 3 : 2;
        std::vector<std::string> names;
        for (int i = 1; i <= lineCount; ++i) AppendNames(lines[head + static_cast<std::size_t>(i)], names);
        return names;
    }
    return std::nullopt;
}

namespace {

// The name must come in trimmed, as just the stored one is trimmed here. The unit being named
// counts too once its Alive is set, so a name left in its record is taken.
bool BorneByLivingUnit(const GameState& s, UnitId id, std::string_view name) {
    const UnitId base = IsComputerId(id) ? ComputerIdBase : PlayerIdBase;
    for (int slot = 1; slot <= SideSlotCount; ++slot) {
        const UnitRecord& u = s.Units[base + slot];
        if (u.Alive != 0 && Trim(u.IME.view()) == name) return true;
    }
    return false;
}

// A name of the section that no living unit of the side bears, drawn uniformly among those
// not yet tried; blank fields are never given.
std::optional<std::string> DrawFreeName(Game& game, UnitId id, const std::vector<std::string>& names) {
    std::vector<std::size_t> untried;
    for (std::size_t k = 0; k < names.size(); ++k)
        if (!Trim(names[k]).empty()) untried.push_back(k);
    while (!untried.empty()) {
        game.random.Randomize();
        const std::size_t pick = static_cast<std::size_t>(game.random.Next(static_cast<int>(untried.size())));
        const std::string& name = names[untried[pick]];
        if (!BorneByLivingUnit(game.state, id, Trim(name))) return name;
        // Dropping a taken name makes the loop end after at most as many draws as there were
        // filled fields.
        untried.erase(untried.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    return std::nullopt;
}

void GiveFallbackName(Game& game, UnitId id) {
    game.random.Randomize();
    game.state.Units[id].IME = "M-" + std::to_string(game.random.Next(kFallbackNumbers));
}

}  // namespace

int NamingNation(const GameState& s, UnitId id) {
    return id < ComputerIdBase ? s.PlayerNation : s.ComputerNation;
}

// Reads the list from disk at each call for a nation in 1..8; a caller naming several units can
// keep a UnitNameLists and use the other overload.
void GenerateUnitName(Game& game, UnitId id) {
    const int nation = NamingNation(game.state, id);
    if (nation >= 1 && nation <= 8)
        GenerateUnitName(game, id, LoadUnitNameList(game, nation));
    else
        GiveFallbackName(game, id);
}

void GenerateUnitName(Game& game, UnitId id, const UnitNameList& list) {
    UnitRecord& u = game.state.Units[id];
    std::optional<std::string> name;
    if (auto names = FindNameSection(list, u.TIP)) name = DrawFreeName(game, id, *names);
    if (name)
        u.IME = *name;
    else
        GiveFallbackName(game, id);
}

}  // namespace kestrane
