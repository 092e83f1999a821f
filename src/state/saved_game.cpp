// Saved games: state to records and back, the file name rules and the dialogs. A file is checked
// whole, against the scenario and the map it names, in a copy of the state; the copy replaces the
// state only when everything in it is sound.
#include "state/saved_game.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <system_error>

#include "common/errors.h"
#include "state/file_contents.h"
#include "state/map_file.h"
#include "state/move_area.h"
#include "state/scenario_file.h"
#include "state/screen_services.h"
#include "state/tile_codes.h"
#include "state/unit_creation.h"

namespace kestrane {
namespace {

// Turns the running game into a saved file and such a file back into a running game. Saving
// captures the state into a SavedGame, with the move-area marks off meanwhile, and writes it to a
// temporary file that is renamed over the target. Loading decodes the file, builds a copy of the
// state from the scenario and map it names, checks the file's positions against that map, applies
// the records and then checks the result; each step relies on the one before. In the unit list a
// rear half directly follows its front, and both load passes carry the front's alive flag over to
// it.
constexpr std::size_t kPrefixedNameMax = 33;
// Two more than the limit above, just the length of the " T" that is added after the first cut.
constexpr std::size_t kNameWithTurnMarkMax = 35;

// Campaign prefixes by player nation; nations past the table have none.
constexpr std::array<const char*, 5> kCampaignPrefixes = {"", "Cm_US_", "Cm_GER_", "Cm_UK_", "Cm_JA_"};

// Changes ASCII letters only, whatever the locale, so the bytes of a multi-byte character pass
// through as they are.
std::string Lowered(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// ---- capture -------------------------------------------------------------------------------

SavedHeader CaptureHeader(const GameState& s) {
    SavedHeader h;
    h.GameType = s.GameType;
    h.Turn = static_cast<std::uint8_t>(s.GVREME & 0xFF);
    h.GroupCount = s.GroupCount;
    h.ScenarioSlot = static_cast<std::uint8_t>(s.ScenarioSlot & 0xFF);
    // The sign is kept apart from the amount: -1500 is stored as flag 1 and magnitude 1500, and
    // ApplyHeader joins them again.
    h.MoneyNegative = s.PlayerMoney < 0 ? 1 : 0;
    h.Difficulty = s.Difficulty;
    h.ScenarioId = s.ScenarioId;
    h.PlayerNation = s.PlayerNation;
    h.ComputerNation = s.ComputerNation;
    // Widened to 64 bits so that negating the lowest 32-bit amount cannot overflow. An amount of
    // 70000 is then stored as 65535.
    const std::int64_t money = s.PlayerMoney;
    // The file holds 16 bits: more is kept as the most it can hold rather than wrapping.
    h.PlayerMoneyMagnitude =
        static_cast<std::uint16_t>(std::min<std::int64_t>(money < 0 ? -money : money, 0xFFFF));
    h.ComputerMoney = s.ComputerMoney;
    h.MapNumber = s.MapNumber;
    h.BrBROD = s.BrBROD;
    h.ComputerUnitCount = s.ComputerUnitCount;
    return h;
}

// The code a last-seen cell had at saving, looking through a unit standing on it.
std::uint16_t CellCodeUnderUnits(const GameState& s, int x, int y) {
    const std::uint16_t v = s.MapGrid(x, y);
    return IsUnitId(v) ? s.Units[v].POZADINA : v;
}

// Works on a copy, so the live record keeps its POZADINA. RecordId is set from the index because
// ApplyRecords uses it to choose the record to fill. The background is replaced only when a
// last-seen entry lies on the unit's cell.
UnitRecord SavedRecordOf(const GameState& s, UnitId id) {
    UnitRecord u = s.Units[id];
    u.RecordId = id;
    if (const std::uint16_t bg = SaveBackgroundCode(s, id); bg != kNoMarkerBackground) u.POZADINA = bg;
    return u;
}

// Walks every slot up to the count, dead units included. The rear half must be pushed straight
// after its front: the load passes have no other link from a rear record to its front's alive
// flag.
void CaptureSide(const GameState& s, SavedGame& g, int count, UnitId (*idOf)(int)) {
    for (int slot = 1; slot <= count; ++slot) {
        const UnitId id = idOf(slot);
        g.Units.push_back(SavedUnit{SavedRecordOf(s, id), false});
        if (SavedWithRearHalf(s.Units[id].TIP))
            g.Units.push_back(SavedUnit{SavedRecordOf(s, RearHalfOf(id)), true});
    }
}

// ---- load ----------------------------------------------------------------------------------

constexpr std::uint16_t PortTile(std::uint8_t portClass, std::uint8_t owner) {
    // Gives 3700 for a player's port of class 1 and 3800 for another owner's; for other classes
    // the codes are 3900 and 4000.
    return static_cast<std::uint16_t>((portClass == 1 ? 3700 : 3900) + (owner == OwnerPlayer ? 0 : 100));
}

// The ports a load sets: a record whose first port has no owner sets neither of its two.
template <typename F>
void ForEachLoadedPort(const SavedGame& g, F&& f) {
    // Ports go in pairs (1, 2), (3, 4) and so on. If port 3 has no owner, port 4 is skipped even
    // when it has one; if only port 4 has none, port 3 is still visited. The map check and the
    // apply step both come through here, so no port is written that was not checked.
    for (int pair = 0; pair < SavedPortSlots / 2; ++pair) {
        if (g.Ports[static_cast<std::size_t>(2 * pair)].Owner == 0) continue;
        for (int half = 0; half < 2; ++half) {
            const int port = 2 * pair + half + 1;
            const SavedPort& p = g.Ports[static_cast<std::size_t>(port - 1)];
            if (p.Owner != 0) f(port, p);
        }
    }
}

// A live unit may be off the map only while it waits to be placed: the player's bought aircraft,
// batteries and radars; and planes of either side that the set-up found no port for.
bool MayBeOffTheMap(const UnitRecord& u) {
    const bool player = u.RecordId > PlayerIdBase && u.RecordId <= PlayerIdBase + SideSlotCount;
    return IsPlaneClass(u.TIP) || (player && IsBatteryClass(u.TIP));
}

// Everything the file puts on the map lies within the map it names.
void CheckAgainstMap(const std::string& file, const SavedGame& g, const GameState& s) {
    const long w = s.MapWidth, h = s.MapHeight;
    const std::string map = "map " + std::to_string(g.Header.MapNumber) + " (" + std::to_string(w) + " by " +
                            std::to_string(h) + ")";
    // Only (0, 0) counts as off the map: a unit at (0, 5) is refused even if it may be waiting for
    // placement.
    auto cell = [&](const std::string& what, long x, long y, bool mayBeOff) {
        const bool off = mayBeOff && x == 0 && y == 0;
        if (!off && (x < 1 || y < 1 || x > w || y > h))
            throw DataFileError(file, what + " at (" + std::to_string(x) + ", " + std::to_string(y) +
                                          ") lies outside " + map);
    };
    ForEachLoadedPort(g, [&](int port, const SavedPort&) {
        // ApplyRecords writes a tile at the port's cell as the map file gives it, so the port must
        // exist there; x = 0 marks a port record without a port.
        if (port > s.PortCount() || s.Ports[port].x == 0)
            throw DataFileError(file, "port " + std::to_string(port) + " is not a port of " + map);
    });
    for (int i = 0; i < SavedLastSeenEntries; ++i) {
        const SavedLastSeen& e = g.LastSeen[static_cast<std::size_t>(i)];
        // A product of 0 marks an entry without a cell. Such entries write nothing into the map,
        // so their coordinates are not tested.
        if (e.x * e.y > 0) cell("last-seen entry " + std::to_string(i), e.x, e.y, false);
    }
    bool frontAlive = false;
    for (const SavedUnit& su : g.Units) {
        const UnitRecord& u = su.Record;
        const std::string what = "unit " + std::to_string(u.RecordId);
        if (!su.RearHalf) {
            frontAlive = u.Alive != 0;
            // A dead front may lie at (0, 0) or on any cell of the map, but not beyond its edge.
            cell(what, u.X, u.Y, !frontAlive || MayBeOffTheMap(u));
        } else if (frontAlive) {
            // ApplyRecords puts the rear half of a living unit into the grid without testing for
            // 0, so (0, 0) must be refused here. The rear of a dead front is passed over, as its
            // position is cleared on applying.
            cell(what, u.X, u.Y, false);
        }
    }
}

void ApplyHeader(GameState& s, const SavedHeader& h) {
    s.GameType = h.GameType;
    s.GVREME = h.Turn;
    s.ScenarioSlot = h.ScenarioSlot;
    s.Difficulty = h.Difficulty;
    s.ScenarioId = h.ScenarioId;
    // Undoes the split made by CaptureHeader: flag 1 with magnitude 1500 gives -1500. The
    // magnitude is widened before it is negated, so even -65535 fits.
    s.PlayerMoney =
        h.MoneyNegative == 1 ? -static_cast<std::int32_t>(h.PlayerMoneyMagnitude) : h.PlayerMoneyMagnitude;
    s.ComputerMoney = h.ComputerMoney;
    s.MapNumber = h.MapNumber;
    s.PlayerNation = h.PlayerNation;
    s.ComputerNation = h.ComputerNation;
    s.BrBROD = h.BrBROD;
    s.ComputerUnitCount = h.ComputerUnitCount;
    s.GroupCount = h.GroupCount;
}

// The order matters for the grid: ports and last-seen entries write tile codes first, then units
// write their ids over them. A unit on a port thus ends up in the grid, with the tile code under
// it held in its POZADINA. CheckAgainstMap must have passed, since cells are written at the file's
// coordinates.
void ApplyRecords(GameState& s, const SavedGame& g) {
    s.MissionScoreBase = g.MissionScoreBase;
    s.MissionScore = g.MissionScore;
    s.MissionObjectives[1].Delivered = g.Delivered;

    // Each loss takes two bytes, class then side: entry 3 comes from bytes 6 and 7.
    for (long e = 0; e <= s.LossList.kHigh; ++e)
        s.LossList[e] = LossEntry{g.LossBytes[static_cast<std::size_t>(2 * e)],
                                  g.LossBytes[static_cast<std::size_t>(2 * e + 1)]};
    s.Campaign = g.Campaign;

    ForEachLoadedPort(g, [&](int port, const SavedPort& p) {
        PortRecord& r = s.Ports[port];
        r.Owner = p.Owner;
        r.InitialOwner = p.InitialOwner;
        r.PortClass = p.PortClass;
        r.PlayerHeld = p.PlayerHeld;
        s.MapGrid(r.x, r.y) = PortTile(p.PortClass, p.Owner);
    });

    for (int i = 0; i < SavedLastSeenEntries; ++i) {
        const SavedLastSeen& e = g.LastSeen[static_cast<std::size_t>(i)];
        // Every entry is copied, also those without a cell, because entry 0 carries the number of
        // markers in its x.
        s.LastSeenList[i] = LastSeenEntry{e.x, e.y, e.TileBase};
        if (e.x * e.y > 0) s.MapGrid(e.x, e.y) = e.CellCode;
    }

    // The file's arrays count from 0 and the table from 1, hence the shifts. Category 0 sits in an
    // array of its own and follows in the next loop.
    for (int side = 1; side <= 2; ++side)
        for (int cat = 1; cat <= TechCategoryMax; ++cat)
            for (int kind = 1; kind <= 5; ++kind)
                s.TechBonusTable[side][cat][kind] =
                    g.Tech[static_cast<std::size_t>(side - 1)][static_cast<std::size_t>(cat - 1)]
                          [static_cast<std::size_t>(kind - 1)];
    for (int side = 1; side <= 2; ++side)
        for (int kind = 1; kind <= 5; ++kind)
            s.TechBonusTable[side][0][kind] =
                g.TechCategory0[static_cast<std::size_t>(side - 1)][static_cast<std::size_t>(kind - 1)];

    bool frontAlive = false;
    for (const SavedUnit& su : g.Units) {
        const UnitRecord& in = su.Record;
        const UnitId id = in.RecordId;
        UnitRecord& u = s.Units[id];
        if (!su.RearHalf) {
            // A front takes the whole record from the file; a rear half takes only the fields
            // assigned one by one further down.
            u = in;
            frontAlive = u.Alive != 0;
            if (frontAlive && u.X != 0) s.MapGrid(u.X, u.Y) = id;  // a unit waiting for placement is off it
            continue;
        }
        // The rear of a dead front gets position (0, 0) and no grid entry, so no cell points to
        // it.
        u.X = frontAlive ? in.X : 0;
        u.Y = frontAlive ? in.Y : 0;
        if (frontAlive) s.MapGrid(u.X, u.Y) = id;
        u.Heading = in.Heading;
        u.VID = in.VID;
        u.TIP = in.TIP;
        u.POZADINA = in.POZADINA;
        u.BMP = in.BMP;
        u.ISPOD = in.ISPOD;
    }
}

// The rules the turns rely on, checked on the loaded copy: what each cell holds is a tile code
// or the one unit standing there, rear halves stand beside their fronts, and every live unit has
// a class, a heading and (for the computer's) a state that the game knows.
void CheckLoadedState(const std::string& file, const SavedGame& g, const GameState& s) {
    auto refuse = [&](const std::string& reason) { throw DataFileError(file, reason); };
    auto at = [](int x, int y) { return " at (" + std::to_string(x) + ", " + std::to_string(y) + ")"; };
    // Every entry on a cell puts its code into the map; those within the count also lend their base.
    const int markers = std::min<int>(g.LastSeen[0].x, MaxSavedLastSeenCount);
    for (int i = 0; i < SavedLastSeenEntries; ++i) {
        const SavedLastSeen& e = g.LastSeen[static_cast<std::size_t>(i)];
        if (e.x * e.y == 0) continue;
        if (!IsTileCode(e.CellCode))
            refuse("last-seen entry " + std::to_string(i) + " holds cell code " + std::to_string(e.CellCode) +
                   ", which is not a tile code");
        if (i >= 1 && i <= markers && !IsTileBase(e.TileBase))
            refuse("last-seen entry " + std::to_string(i) + " holds tile base " + std::to_string(e.TileBase));
    }
    for (const SavedUnit& su : g.Units) {
        const UnitId id = su.Record.RecordId;
        const UnitId front = su.RearHalf ? FrontHalfOf(id) : id;
        const UnitRecord& f = s.Units[front];
        const UnitRecord& u = s.Units[id];
        // Dead units and units waiting for placement hold no cell, so none of the rules below
        // apply to them.
        if (f.Alive == 0 || u.X == 0) continue;
        const std::string what = "unit " + std::to_string(id);
        // Units were written into the grid one after another, so where two share a cell the
        // earlier one finds the later one's id here.
        if (s.MapGrid(u.X, u.Y) != id)
            refuse(what + " and unit " + std::to_string(s.MapGrid(u.X, u.Y)) + " stand on one cell" +
                   at(u.X, u.Y));
        if (!IsTileCode(u.POZADINA))
            refuse(what + at(u.X, u.Y) + " stands on code " + std::to_string(u.POZADINA) +
                   ", which is not a tile code");
        if (u.Heading > 7) refuse(what + " has heading " + std::to_string(u.Heading));
        if (su.RearHalf) {
            // The larger of the two distances must be exactly 1, so diagonals count: halves at (5,
            // 5) and (6, 6) pass, halves at (5, 5) and (7, 5) do not.
            if (std::max(std::abs(u.X - f.X), std::abs(u.Y - f.Y)) != 1)
                refuse(what + at(u.X, u.Y) + " is not beside its front half" + at(f.X, f.Y));
            // Class and state are judged on the front only.
            continue;
        }
        if (!s.UnitClassTable[u.TIP].Defined()) refuse(what + " has class " + std::to_string(u.TIP));
        // The state is tested for computer units alone; a player's unit may hold another value.
        constexpr std::uint8_t kStates[] = {0, 1, 2, 10, 11, 12, 20};
        if (IsComputerId(id) &&
            std::find(std::begin(kStates), std::end(kStates), u.STANJE) == std::end(kStates))
            refuse(what + " is in state " + std::to_string(u.STANJE) + ", which the computer does not know");
    }
}

// A scenario's name may hold what a file name cannot ("/" would lead out of the folder); such
// characters become "_" in the proposal, the rest stands as the player knows it.
std::string FileNameSafe(std::string name) {
    for (char& c : name) {
        // Without the cast, bytes of 0x80 and above would be negative where char is signed and
        // would be taken for control characters. The first test also catches a zero byte, which
        // strchr would otherwise match as the end of its list.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F || std::strchr("/\\:*?\"<>|", c) != nullptr) c = '_';
    }
    return name;
}

// A save cut short (the program killed before its rename) leaves its temporary file; the next
// save into the folder clears such leftovers.
void RemoveStaleTemporaries(const std::filesystem::path& folder) {
    const std::string suffix = std::string(kSaveExtension) + ".tmp";
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The comparison ignores case, and a file whose whole name is the suffix is left alone.
        if (name.size() <= suffix.size() || Lowered(name.substr(name.size() - suffix.size())) != suffix)
            continue;
        // A separate error code, because the loop stops when ec is set: one file that cannot be
        // removed must not end the clearing. A folder that cannot be listed ends it quietly, and
        // the save goes on.
        std::error_code kind;
        if (!it->is_directory(kind)) std::filesystem::remove(it->path(), kind);
    }
}

// The rename is on disk only once the folder's own entry is.
bool FlushFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which means the current folder.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    // errno is read here, before close can change it.
    const bool flushed = ::fsync(fd) == 0 || errno == EINVAL;  // EINVAL: a folder that needs none
    ::close(fd);
    return flushed;
}

// Reports a failure in a scenario or map under the saved file's name, with the inner reason in
// brackets, so the player sees which save was refused and why.
[[noreturn]] void Refuse(const std::string& file, const std::string& what, const std::exception& e) {
    throw DataFileError(file, what + " (" + e.what() + ")");
}

}  // namespace

std::string ProposedSaveName(const GameState& s) {
    // The size test guards the table lookup below; outside a campaign, or for a nation past the
    // table, the name gets no prefix.
    const bool prefixed = s.GameType == Campaign && s.PlayerNation < kCampaignPrefixes.size();
    std::string name =
        std::string(prefixed ? kCampaignPrefixes[s.PlayerNation] : "") + s.CurrentScenario.Name.str();
    // Cutting to 33 before adding " T" means the second cut never loses the mark. The turn number
    // is added after both cuts and stays whole: nation 2, scenario "Convoy" and turn 7 give
    // "Cm_GER_Convoy T7".
    name = name.substr(0, kPrefixedNameMax);
    name = (name + " T").substr(0, kNameWithTurnMarkMax);
    return FileNameSafe(name) + std::to_string(s.GVREME);
}

std::filesystem::path SaveFilePathFor(const std::filesystem::path& startFolder, const std::string& chosen) {
    std::filesystem::path p(chosen);
    // An absolute choice stands as it is; a relative one is taken from the start folder. Only the
    // last part is lowered, since the folders above it exist under their own spelling.
    if (p.is_relative()) p = startFolder / p;
    return p.parent_path() / (Lowered(p.filename().string()) + kSaveExtension);
}

std::filesystem::path SaveFolder(const Game& game) {
    const std::filesystem::path folder = game.data.Resolve(kSaveFolder);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);  // a failure shows when the file is written
    return folder;
}

// Keeps the last two digits of the unit's POZADINA and takes the rest from the marker: POZADINA
// 215 on an entry with tile base 37 gives 3715. If several entries lie on the cell the last one
// decides; with none the result is kNoMarkerBackground.
std::uint16_t SaveBackgroundCode(const GameState& s, UnitId id) {
    const UnitRecord& u = s.Units[id];
    std::uint16_t result = kNoMarkerBackground;
    const int count = std::min<int>(s.LastSeenList[0].x, MaxSavedLastSeenCount);
    for (int i = 1; i <= count; ++i) {
        const LastSeenEntry& e = s.LastSeenList[i];
        if (e.x == u.X && e.y == u.Y)
            result = static_cast<std::uint16_t>(u.POZADINA % 100 + 100 * e.TileBase);
    }
    return result;
}

// Only reads the state. The caller must have taken the move-area marks off, because cell codes are
// copied straight from the grid.
SavedGame CaptureSavedGame(const GameState& s) {
    SavedGame g;
    g.Header = CaptureHeader(s);
    g.Delivered = s.MissionObjectives[1].Delivered;
    g.MissionScore = s.MissionScore;
    g.MissionScoreBase = s.MissionScoreBase;
    for (long e = 0; e <= s.LossList.kHigh; ++e) {
        g.LossBytes[static_cast<std::size_t>(2 * e)] = s.LossList[e].ClassCode;
        g.LossBytes[static_cast<std::size_t>(2 * e + 1)] = s.LossList[e].Side;
    }
    g.Campaign = s.Campaign;
    for (int p = 1; p <= MaxPorts; ++p) {
        const PortRecord& r = s.Ports[p];
        // A slot without a port on the map keeps the default SavedPort; port p goes to index p -
        // 1.
        if (r.x != 0)
            g.Ports[static_cast<std::size_t>(p - 1)] =
                SavedPort{r.PortClass, r.Owner, r.InitialOwner, r.PlayerHeld};
    }
    for (int i = 0; i < SavedLastSeenEntries; ++i) {
        const LastSeenEntry& e = s.LastSeenList[i];
        SavedLastSeen& out = g.LastSeen[static_cast<std::size_t>(i)];
        out = SavedLastSeen{e.x, e.y, e.TileBase, 0};
        // Entries without a cell keep code 0, and the grid is not read at their coordinates.
        if (e.x * e.y > 0) out.CellCode = CellCodeUnderUnits(s, e.x, e.y);
    }
    for (int side = 1; side <= 2; ++side)
        for (int cat = 1; cat <= TechCategoryMax; ++cat)
            for (int kind = 1; kind <= 5; ++kind)
                g.Tech[static_cast<std::size_t>(side - 1)][static_cast<std::size_t>(cat - 1)]
                      [static_cast<std::size_t>(kind - 1)] = s.TechBonusTable[side][cat][kind];
    for (int side = 1; side <= 2; ++side)
        for (int kind = 1; kind <= 5; ++kind)
            g.TechCategory0[static_cast<std::size_t>(side - 1)][static_cast<std::size_t>(kind - 1)] =
                s.TechBonusTable[side][0][kind];
    // The player's units come first, then the computer's, each side in slot order.
    CaptureSide(s, g, s.BrBROD, PlayerUnitId);
    CaptureSide(s, g, s.ComputerUnitCount, ComputerUnitId);
    return g;
}

// The target keeps its old content until the rename, so a failure before that point costs only the
// new save. Every failure goes through the lambda, which removes the temporary file and throws
// DataFileError.
void WriteSavedGameFile(const std::filesystem::path& target, std::span<const std::uint8_t> bytes) {
    const std::filesystem::path temp = target.string() + ".tmp";
    auto fail = [&](const std::string& what) {
        // The reason is put together first, because removing the file may change errno.
        const std::string reason = what + ": " + std::strerror(errno);
        std::error_code ec;
        std::filesystem::remove(temp, ec);
        throw DataFileError(target.string(), reason);
    };
    // A leftover of an earlier save is replaced, never written through (it may be a link).
    std::error_code ec;
    // symlink_status looks at the link itself, not at what it points to. A directory of that name
    // is kept, and the exclusive open below then fails.
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(temp, ec)))
        std::filesystem::remove(temp, ec);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) fail("cannot be created");
    std::size_t done = 0;
    while (done < bytes.size()) {
        // write may take fewer bytes than asked, so each round goes on from what is done; a call
        // broken off by a signal is simply repeated.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ::close(fd);
            fail("cannot be written");
        }
        done += static_cast<std::size_t>(n);
    }
    // The data must be on disk before the rename; otherwise a power cut could leave the final name
    // on a file with missing content.
    if (::fsync(fd) != 0) {
        ::close(fd);
        fail("cannot be written");
    }
    // Some file systems report a failed write only at close, so this result counts too.
    if (::close(fd) != 0) fail("cannot be written");
    if (std::rename(temp.c_str(), target.c_str()) != 0) fail("cannot replace the old file");
    // The new file already stands under its final name here, so the error says it was written.
    if (!FlushFolder(target.parent_path())) fail("was written but its folder cannot be flushed to disk");
}

void SaveGame(Game& game) {
    const std::filesystem::path folder = SaveFolder(game);
    const std::optional<std::string> chosen =
        game.Screen().AskSaveFile(kSaveDialogTitle, folder.string(), ProposedSaveName(game.state));
    if (!chosen) return;
    const std::filesystem::path target = SaveFilePathFor(folder, *chosen);
    RemoveStaleTemporaries(target.parent_path());
    // The selected unit's move-area marks sit in MapGrid; a last-seen cell under them would keep
    // a mark for good, so the records are taken with the marks off.
    const UnitId selected = game.state.GMARKobj;
    // GMARKobj 0 means no unit is selected, so there are no marks to take off.
    if (selected != 0) HideMoveArea(game, selected);
    const SavedGame saved = CaptureSavedGame(game.state);
    // The marks return before the file is written, so the map looks the same whether or not the
    // write succeeds.
    if (selected != 0) ShowMoveArea(game, selected, true);
    try {
        // A failed write ends in a message box and the game goes on.
        WriteSavedGameFile(target, EncodeSavedGame(saved));
    } catch (const DataFileError& e) {
        game.Screen().ShowMessageBox(std::string(kSaveFailedMessage) + "\n" + e.what());
    }
}

// Returns true only when the state has been replaced. Cancelling and a refused file both give
// false, but only the refusal shows a message.
bool LoadGame(Game& game) {
    const std::optional<std::string> chosen =
        game.Screen().AskOpenFile(kLoadDialogTitle, SaveFolder(game).string());
    if (!chosen) return false;
    try {
        const std::string text = ReadFileContents(*chosen);
        // The span only points into text, which must therefore live until the call returns.
        LoadSavedGameBytes(game, *chosen,
                           std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
        return true;
    } catch (const DataFileError& e) {
        game.Screen().ShowMessageBox(std::string(kLoadFailedMessage) + "\n" + e.what());
        return false;
    }
}

void LoadSavedGameBytes(Game& game, const std::string& fileName, std::span<const std::uint8_t> bytes) {
    const SavedGame saved = DecodeSavedGame(fileName, bytes);

    ScenarioRecord scenario;
    try {
        scenario = ReadScenarioRecord(game, saved.Header.ScenarioSlot);
    } catch (const DataFileError& e) {
        Refuse(fileName, "its scenario " + std::to_string(saved.Header.ScenarioSlot) + " cannot be read", e);
    }

    // The copy starts from the running game, so fields that no step below sets keep their present
    // values. It is kept on the heap, not on the stack.
    auto next = std::make_unique<GameState>(game.state);
    GameState& s = *next;
    ApplyHeader(s, saved.Header);
    ApplyScenarioRecord(s, scenario);
    // The grid is cleared before the map is read into it, as in the set-up of a new mission.
    InitMapGrid(s);
    const std::string mapPath = game.data.Resolve(MapFilePath(saved.Header.MapNumber)).string();
    try {
        ReadMapText(s, mapPath, ReadFileContents(mapPath));
    } catch (const DataFileError& e) {
        Refuse(fileName, "its map " + std::to_string(saved.Header.MapNumber) + " cannot be read", e);
    } catch (const RangeCheckError& e) {
        Refuse(fileName, "its map " + std::to_string(saved.Header.MapNumber) + " cannot be read", e);
    }
    // Bounds come first because ApplyRecords indexes the grid with the file's coordinates. The
    // last check needs the filled grid to find units that share a cell.
    CheckAgainstMap(fileName, saved, s);
    ApplyRecords(s, saved);
    CheckLoadedState(fileName, saved, s);

    // The only write to the running game, made after the last check that can refuse the file; the
    // screen calls below then work from the new scenario.
    game.state = s;
    const int region = game.state.CurrentScenario.MapRegion;
    game.Screen().LoadJungleTileset(game.state.CurrentScenario.TileSet.str());
    game.Screen().LoadTextureImages(region);
    game.Screen().DrawMapLabels(region);
}

}  // namespace kestrane
