// Map files: the placement lines, border lines and zone table of "\BAZE\ZEM\F<map>_OST.TXT".
// Every value from the file is checked before it indexes a table.
#include "state/map_file.h"

#include <array>
#include <cctype>
#include <limits>

#include "common/errors.h"
#include "state/file_contents.h"
#include "state/screen_services.h"

namespace kestrane {
namespace {

// Bounds of the map layers themselves, which GameState declares as 1..100 in both directions. They
// are not the size of the loaded map, so a cell beyond MapWidth or MapHeight still passes
// CheckCell.
constexpr int kMapMin = 1;
constexpr int kMapMax = 100;
constexpr std::uint16_t kBorderCode = 37000;
constexpr int kZoneLeadLines = 3;
constexpr int kZoneHeaderCount = 25;  // zones reset before the table is read
constexpr int kZoneLineFields = 11;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// Builds texts such as "map column 101 outside 1..100".
[[noreturn]] void RangeFailure(const std::string& what, long value, long lo, long hi) {
    throw RangeCheckError(what + " " + std::to_string(value) + " outside " + std::to_string(lo) + ".." +
                          std::to_string(hi));
}

void CheckRange(const std::string& what, long value, long lo, long hi) {
    if (value < lo || value > hi) RangeFailure(what, value, lo, hi);
}

void CheckCell(long x, long y) {
    CheckRange("map column", x, kMapMin, kMapMax);
    CheckRange("map row", y, kMapMin, kMapMax);
}

// What a placement value does to the map and the port table.
struct PortKindRow {
    std::uint16_t Code;
    std::uint8_t Owner, PortClass, PlayerHeld;
};
// Row order is the placement value minus 1: value 1 picks code 3700, value 4 picks 4000. Each
// ordinary row stands two below the major row of the same owner, and AddPort relies on that
// spacing.
constexpr std::array<PortKindRow, 4> kPortKinds = {{
    {3700, OwnerPlayer, 1, 1},
    {3800, OwnerComputer, 1, 0},
    {3900, OwnerPlayer, 2, 0},
    {4000, OwnerComputer, 2, 0},
}};

// Either side's objective is enough. The objectives must already be in the state when the map is
// read, because the answer decides the code and class stored for each major port.
bool MajorPortsInPlay(const GameState& state) {
    for (int side = 1; side <= 2; ++side) {
        const int kind = state.MissionObjectives[side].Kind;
        if (kind == ConquerMajorPorts || kind == DefendMajorPorts) return true;
    }
    return false;
}

// Expects value 1..4 and a cell already checked by the caller. Without a port objective value 1
// becomes 3, so the cell gets 3900 and the port class 2 with PlayerHeld 0.
void AddPort(GameState& state, long value, long x, long y) {
    // Without a port objective a major port counts as an ordinary one.
    if ((value == 1 || value == 2) && !MajorPortsInPlay(state)) value += 2;
    const PortKindRow& kind = kPortKinds[static_cast<std::size_t>(value - 1)];
    const int number = state.PortCount() + 1;
    // Checked before the map or the table is touched, so a 26th port leaves both as they were.
    CheckRange("port number", number, 1, MaxPorts);
    state.MapGrid(x, y) = kind.Code;
    PortRecord& port = state.Ports[number];
    // Resets the whole entry; Zone therefore stays 0 until AssignPortZones runs.
    port = PortRecord{};
    port.x = static_cast<std::uint8_t>(x);
    port.y = static_cast<std::uint8_t>(y);
    port.Owner = kind.Owner;
    port.InitialOwner = kind.Owner;
    port.PortClass = kind.PortClass;
    port.PlayerHeld = kind.PlayerHeld;
    // Entry 0 carries the count, raised only once the new entry is complete.
    state.Ports[0].x = static_cast<std::uint8_t>(number);
}

// One placement line of kind 1.
void ApplyPlacement(GameState& state, BorderPoints& border, long value, long x, long y) {
    if (value >= 1 && value <= 4) {
        CheckCell(x, y);
        AddPort(state, value, x, y);
    } else if (value >= 5 && value <= 7) {
        CheckCell(x, y);
        // Gives 4100, 4200 and 4300, the same codes InitMapGrid uses for its grid lines.
        state.MapGrid(x, y) = static_cast<std::uint16_t>(3600 + 100 * value);
    } else if (value >= 8 && value <= 12) {
        CheckCell(x, y);
        // Value 8 gives 10 * 3700 = 37000, equal to kBorderCode, and value 12 gives 51800.
        state.MapGrid(x, y) = static_cast<std::uint16_t>((value + 2) * 3700);
    } else if (value >= 13 && value <= 57) {
        // 58 and 59 would give 60000 and 60100, which the map reads as unit ids: not taken.
        CheckCell(x, y);
        state.MapGrid(x, y) = static_cast<std::uint16_t>((value + 542) * 100);
    } else if (value == 60) {
        // No cell check here: AddBorderPoint checks the ends once it knows that the pair will be
        // drawn.
        AddBorderPoint(state, border, x, y);
    } else if (value >= 101 && value <= 120) {
        CheckCell(x, y);
        state.MapGrid(x, y) = static_cast<std::uint16_t>((value - 100) * 100);
        // Stops at 255 so that the byte does not wrap to 0.
        if (state.TextureCellCount < std::numeric_limits<std::uint8_t>::max()) ++state.TextureCellCount;
    } else if (value >= 901 && value <= 999) {
        CheckCell(x, y);
        state.MapFeatures(x, y) = static_cast<std::uint16_t>(value);
    }
}

void ReadPlacements(GameState& state, MapTextReader& reader) {
    // Lives for one load only, so an unpaired point is dropped at the end. Other placement lines
    // may stand between the two points of a pair.
    BorderPoints border;
    for (;;) {
        const long kind = reader.ReadInt();
        const long value = reader.ReadInt();
        const long x = reader.ReadInt();
        const long y = reader.ReadInt();
        reader.SkipLine();  // the name, read and not used
        // Tested after the whole line is read, so the end line also needs its four numbers. Kinds
        // other than 0 and 1 are read and passed over.
        if (kind == 0) return;
        if (kind == 1) ApplyPlacement(state, border, value, x, y);
    }
}

// Refuses values that a plain cast would wrap; 256, for example, would otherwise become 0.
std::uint8_t ZoneByte(const char* what, long value) {
    CheckRange(what, value, 0, std::numeric_limits<std::uint8_t>::max());
    return static_cast<std::uint8_t>(value);
}

// Needs both the ports and the zone table. ZoneCount leaves out the four start zones, so a count
// of 22 makes the loop cover zones 5..26. If two zones name the same port, the higher zone number
// wins.
void AssignPortZones(GameState& state) {
    for (int z = StartZoneCount + 1; z <= state.ZoneCount + StartZoneCount; ++z) {
        const ZoneRecord& zone = state.Zones[z];
        // Port 0 is the count entry, and ports past the count do not exist.
        if (zone.Size == 6 && zone.ZonePort >= 1 && zone.ZonePort <= state.PortCount())
            state.Ports[zone.ZonePort].Zone = static_cast<std::uint8_t>(z);
    }
}

void ReadMap(GameState& state, MapTextReader& reader) {
    const long width = reader.ReadInt();
    const long height = reader.ReadInt();
    reader.SkipLine();
    // Every loop over the map indexes with this size, so it must fit the layers.
    CheckRange("map width", width, kMapMin, kMapMax);
    CheckRange("map height", height, kMapMin, kMapMax);
    state.MapWidth = static_cast<std::int32_t>(width);
    state.MapHeight = static_cast<std::int32_t>(height);
    ReadPlacements(state, reader);
    ReadZoneTable(state, reader);
}

}  // namespace

std::string MapFilePath(int mapNumber) {
    return "\\BAZE\\ZEM\\F" + std::to_string(mapNumber) + "_OST.TXT";
}

void MapTextReader::Fail(const std::string& reason) const {
    throw DataFileError(file_, reason + " at line " + std::to_string(line_));
}

// Leaves the position just after the last digit, on a blank or at the end of the text, so SkipLine
// still drops the rest of that line. A line with too few numbers makes the next call read on into
// the following line.
long MapTextReader::ReadInt() {
    while (pos_ < text_.size() && IsBlank(text_[pos_])) {
        if (text_[pos_] == '\n') ++line_;
        ++pos_;
    }
    if (pos_ >= text_.size()) Fail("unexpected end of file");
    const std::size_t start = pos_;
    bool negative = false;
    if (text_[pos_] == '+' || text_[pos_] == '-') negative = text_[pos_++] == '-';
    long long value = 0;
    std::size_t digits = 0;
    while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
        value = value * 10 + (text_[pos_++] - '0');
        // Tested after each digit, so value never exceeds 32 bits before the next multiplication
        // and cannot overflow. The sign is applied later, so -2147483648 is refused too.
        if (value > std::numeric_limits<std::int32_t>::max()) Fail("number too large");
        ++digits;
    }
    // Catches a lone sign as well as digits with something attached, such as "12a".
    if (digits == 0 || (pos_ < text_.size() && !IsBlank(text_[pos_]))) {
        std::size_t end = start;
        while (end < text_.size() && !IsBlank(text_[end])) ++end;
        // Quotes at most 20 characters of the token to keep the message short.
        Fail("\"" + text_.substr(start, std::min<std::size_t>(end - start, 20)) + "\" is not a number");
    }
    return static_cast<long>(negative ? -value : value);
}

void MapTextReader::ExpectEnd() {
    while (pos_ < text_.size() && IsBlank(text_[pos_])) {
        if (text_[pos_] == '\n') ++line_;
        ++pos_;
    }
    if (pos_ < text_.size()) Fail("text after the end of the zone table");
}

void MapTextReader::SkipLine() {
    while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
    if (pos_ < text_.size()) {
        ++pos_;
        ++line_;
    }
}

void InitMapGrid(GameState& state) {
    state.ViewOriginX = 0;
    state.ViewOriginY = 0;
    const long width = state.MapWidth;
    const long height = state.MapHeight;
    for (long x = 1; x <= width; ++x) {
        for (long y = 1; y <= height; ++y) {
            state.MapGrid(x, y) = 0;
            state.MapFeatures(x, y) = 0;
            state.GpM(x, y) = 0;
        }
    }
    // Every eighth column and row gets a line code: cell (8, 16) gets 4300, (3, 8) gets 4200 and
    // (8, 3) gets 4100.
    for (long x = 1; x <= width; ++x) {
        for (long y = 1; y <= height; ++y) {
            const bool column = x % 8 == 0;
            const bool row = y % 8 == 0;
            if (column && row)
                state.MapGrid(x, y) = 4300;
            else if (row)
                state.MapGrid(x, y) = 4200;
            else if (column)
                state.MapGrid(x, y) = 4100;
        }
    }
}

void AddBorderPoint(GameState& state, BorderPoints& points, long x, long y) {
    if (!points.pending) {
        points = {true, x, y};
        return;
    }
    const long x1 = points.x, y1 = points.y;
    // Cleared before any return, so a pair that is dropped cannot lend its first point to the next
    // pair.
    points = {};
    if (x1 == x && y1 != y) {
        // Lines run only towards higher coordinates; a pair given the other way round draws
        // nothing.
        if (y < y1) return;
        CheckCell(x1, y1);
        CheckCell(x1, y);
        for (long row = y1; row <= y; ++row) state.MapGrid(x1, row) = kBorderCode;
    } else {
        // Any pair that is not vertical is drawn along the first point's row: (10, 5) and (14, 9)
        // fill columns 10..14 of row 5. Two equal points fill a single cell.
        if (x < x1) return;
        CheckCell(x1, y1);
        CheckCell(x, y1);
        for (long column = x1; column <= x; ++column) state.MapGrid(column, y1) = kBorderCode;
    }
}

void ReadZoneTable(GameState& state, MapTextReader& reader) {
    for (int z = 1; z <= kZoneHeaderCount; ++z) {
        ZoneRecord& zone = state.Zones[z];
        zone.Size = 0;
        zone.OriginX = 0;
        zone.OriginY = 0;
        zone.Links.Fill(0);
        zone.StartAlliance = 1;
    }
    for (int i = 0; i < kZoneLeadLines; ++i) {
        // Each lead line must still begin with a whole number, though its value is not used.
        reader.ReadInt();
        reader.SkipLine();
    }
    for (;;) {
        std::array<long, kZoneLineFields> f{};
        // Field order: zone number, size, column, row, five links, alliance, port. The end line
        // needs all eleven too, since the number is tested afterwards.
        for (long& v : f) v = reader.ReadInt();
        reader.SkipLine();
        const long number = f[0];
        if (number == 0) return;
        CheckRange("zone number", number, 1, MaxZones);
        CheckRange("zone port", f[10], 0, MaxPorts);
        // Values are gathered here first, so a bad field raises its error before the zone is
        // changed.
        ZoneRecord line;
        line.Size = ZoneByte("zone size", f[1]);
        line.OriginX = ZoneByte("zone column", f[2]);
        line.OriginY = ZoneByte("zone row", f[3]);
        for (int k = 1; k <= 5; ++k)
            line.Links[k] = ZoneByte("zone link", f[static_cast<std::size_t>(3 + k)]);
        line.StartAlliance = ZoneByte("zone alliance", f[9]);
        ZoneRecord& zone = state.Zones[number];
        // Copied field by field because assigning the whole record would also wipe the zone's
        // sectors and sector count.
        zone.Size = line.Size;
        zone.OriginX = line.OriginX;
        zone.OriginY = line.OriginY;
        zone.Links = line.Links;
        zone.StartAlliance = line.StartAlliance;
        zone.ZonePort = static_cast<std::uint8_t>(f[10]);
        // Each line sets the count anew, so the last one read decides it: a table ending with zone
        // 26 gives 22.
        state.ZoneCount = static_cast<std::uint8_t>(number > StartZoneCount ? number - StartZoneCount
                                                                            : StartZoneCount - number);
    }
}

bool LoadMapFile(Game& game, int mapNumber) {
    if (mapNumber == 0) return true;
    GameState& state = game.state;
    // Done before the file is opened, so an unreadable file does not leave the previous map's
    // ports in the table.
    state.Ports.Fill(PortRecord{});
    state.TextureCellCount = 0;
    const std::filesystem::path path = game.data.Resolve(MapFilePath(mapNumber));
    try {
        ReadMapText(state, path.string(), ReadFileContents(path));
        return true;
    } catch (const DataFileError& e) {
        // Loading stops here and keeps what it got, as a failed read of the run-time did.
        game.Screen().ShowMessageBox(std::string(kMapLoadFailedMessage) + "\n" + e.what());
        return false;
    }
}

void ReadMapText(GameState& state, std::string fileName, std::string text) {
    state.Ports.Fill(PortRecord{});
    state.TextureCellCount = 0;
    MapTextReader reader(std::move(fileName), std::move(text));
    ReadMap(state, reader);
    // Comes after ReadMap, which supplies the ports and zones, and before ExpectEnd, so that
    // trailing text is reported with the port links already made.
    AssignPortZones(state);
    reader.ExpectEnd();
}

}  // namespace kestrane
