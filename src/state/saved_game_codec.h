// Saved-game file layout: 64-byte records laid out like the unit record, the one place that
// knows which record holds what and at which offset. Decoding checks the structure of the whole
// file (record count, counts, campaign step, ports, the order and ids of the unit records) and
// raises DataFileError naming the file; checks that need the loaded map are the loader's.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "state/game_state.h"
#include "state/unit_families.h"

namespace kestrane {

inline constexpr std::size_t SaveRecordSize = 64;

// Record numbers (1-based) of the fixed part.
namespace save_records {
inline constexpr int Header = 1, Mission = 2, LossFirst = 3, LossLast = 19, Campaign = 20,
                     CampaignEntryFirst = 21, CampaignEntryLast = 36, PortFirst = 37, PortLast = 49,
                     LastSeenFirst = 50, LastSeenLast = 79, TechFirst = 80, TechLast = 91, FirstUnit = 92;
inline constexpr int FixedCount = TechLast;
}  // namespace save_records

inline constexpr std::size_t SavedLossBytes = 204;  // LossList [0..101] of (class, side)
inline constexpr int SavedPortSlots = 26;           // 13 records of two; the last half is always empty
inline constexpr int SavedLastSeenEntries = 30;     // entries 0..29
inline constexpr int MaxSavedLossCount = 101;
inline constexpr int MaxSavedLastSeenCount = 29;
inline constexpr int MaxSavedGroupCount = 20;
inline constexpr int MaxSavedCampaignStep = 16;
inline constexpr int MaxSavedClassCode = 150;

struct SavedHeader {
    std::uint8_t GameType = 0;
    std::uint8_t Turn = 0;
    std::uint8_t GroupCount = 0;
    std::uint8_t ScenarioSlot = 0;
    std::uint8_t MoneyNegative = 0;
    std::uint8_t Difficulty = 0;
    std::uint16_t ScenarioId = 0;
    std::uint8_t PlayerNation = 0, ComputerNation = 0;
    std::uint16_t PlayerMoneyMagnitude = 0;
    std::uint16_t ComputerMoney = 0;
    std::uint16_t MapNumber = 0;
    std::uint8_t BrBROD = 0, ComputerUnitCount = 0;  // BrBROD: the highest player slot in use
    bool operator==(const SavedHeader&) const = default;
};

struct SavedPort {  // Owner 0: the half is empty
    std::uint8_t PortClass = 0, Owner = 0, InitialOwner = 0, PlayerHeld = 0;
    bool operator==(const SavedPort&) const = default;
};

struct SavedLastSeen {
    std::uint8_t x = 0, y = 0;
    std::uint16_t TileBase = 0;
    std::uint16_t CellCode = 0;  // only when x * y > 0
    bool operator==(const SavedLastSeen&) const = default;
};

// A unit record as it stands in the file; a rear half carries only its id, X, Y, Heading, VID,
// TIP, POZADINA, BMP and ISPOD.
struct SavedUnit {
    UnitRecord Record;
    bool RearHalf = false;
    bool operator==(const SavedUnit&) const = default;
};

using SavedTechTable =
    std::array<std::array<std::array<std::uint8_t, 5>, TechCategoryMax>, 2>;  // [side-1][cat-1][kind-1]
// Category 0 (transports) has no record of its own: its levels ride in bytes of the first
// technology record that the layout leaves spare, so files written without them read as "none".
using SavedTechCategory0 = std::array<std::array<std::uint8_t, 5>, 2>;  // [side-1][kind-1]

struct SavedGame {
    SavedHeader Header;
    std::uint8_t Delivered = 0;
    std::uint16_t MissionScore = 0, MissionScoreBase = 0;
    std::array<std::uint8_t, SavedLossBytes> LossBytes{};
    CampaignState Campaign;
    std::array<SavedPort, SavedPortSlots> Ports{};  // ports 1..26 at 0..25
    std::array<SavedLastSeen, SavedLastSeenEntries> LastSeen{};
    SavedTechTable Tech{};
    SavedTechCategory0 TechCategory0{};
    std::vector<SavedUnit> Units;  // player slots, then computer slots, rear halves after fronts
};

// Whether a class is a two-cell ship in the file's sense: its record is followed by the rear half.
constexpr bool SavedWithRearHalf(int classCode) {
    return TwoCellClasses.Has(classCode);
}

std::vector<std::uint8_t> EncodeSavedGame(const SavedGame& game);

// The whole file, checked; raises DataFileError(fileName, reason) for a file that breaks it.
SavedGame DecodeSavedGame(const std::string& fileName, std::span<const std::uint8_t> bytes);

}  // namespace kestrane
