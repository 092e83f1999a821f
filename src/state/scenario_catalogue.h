// The scenario catalogue (U_BAZA): the 122 scenarios of the three editions as built-in data,
// each edition's slot for every scenario, and the developer writer that turns the catalogue
// into the running edition's scenario file and its listing "spisak.txt". The released game
// (GFINALE 1) writes nothing and only reads the scenario file.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "state/bounded.h"
#include "state/data_path.h"
#include "state/game.h"
#include "state/game_state.h"

namespace kestrane {

inline constexpr int CatalogueRowCount = 122;
inline constexpr std::uint16_t CatalogueSlots = 140;
inline constexpr std::uint16_t AbsentSlot = 140;  // collects the rows an edition lacks
inline constexpr std::uint16_t MaxWrittenSlot = 139;
inline constexpr int EditionCount = 3;

// One scenario of the catalogue. Fields not given are 0 or empty (SpecialHeading 6); the
// computer's objective, the spare text, the reserved bytes and PortGuard are 0 in every row.
struct CatalogueRow {
    std::uint16_t Id = 0;
    std::uint8_t Type = 0;
    std::string_view Name = {};
    std::string_view TileSet = {};
    std::uint8_t PlayerNation = 0, ComputerNation = 0;
    std::uint16_t MapNumber = 0;
    std::uint8_t MapRegion = 0;
    std::uint16_t StartMoney = 0;
    std::uint16_t ArtilleryPer100 = 0;
    std::uint8_t ArtilleryTypes = 0;
    std::uint8_t PortAttackInterval = 0;
    std::uint8_t Restriction = 0;
    MissionObjectiveRecord Objective{};
    std::uint8_t DispersalClass1 = 0, DispersalClass2 = 0;
    std::string_view SpecialName1 = {};
    std::uint8_t SpecialClass1 = 0;
    std::string_view SpecialName2 = {};
    std::uint8_t SpecialClass2 = 0;
    std::array<ScenarioPlacement, 6> Placements{};
    std::uint8_t SpecialHeading = 6;
    // Starting technologies, only in editions with the technology centre.
    std::array<ScenarioBonus, 10> PlayerTech{}, ComputerTech{};
    std::array<std::uint16_t, 16> CampaignMissions{};
};

// Slots of one scenario in editions 0, 1 and 2; 0 = the edition lacks it.
struct EditionSlots {
    std::uint16_t Id = 0;
    std::array<std::uint8_t, EditionCount> Slot{};
};

const std::array<CatalogueRow, CatalogueRowCount>& ScenarioCatalogueRows();
const std::array<EditionSlots, CatalogueRowCount>& ScenarioEditionSlotTable();

// The slot of scenario `id` in that edition; 140 when the edition lacks it or the ID is unknown.
std::uint16_t ScenarioSlotForEdition(std::uint8_t edition, std::uint16_t id);

// Records 1..140 of one edition.
struct ScenarioCatalogue {
    BoundedArray<ScenarioRecord, 1, CatalogueSlots> Records;
};

// Receives the writer's developer messages.
using DeveloperNotice = std::function<void(const std::string&)>;

// Builds the catalogue of an edition. With a notice, the campaign lists are checked against the
// edition and every listed entry it lacks is reported.
ScenarioCatalogue FillScenarioCatalogue(std::uint8_t edition, bool hasTechnologyCentre,
                                        const DeveloperNotice& notice = {});

// The records the scenario file holds: 1, 2, ... up to the first with Slot 0, at most 139.
std::vector<ScenarioRecord> ScenarioFileRecords(const ScenarioCatalogue& catalogue);
// One line of "spisak.txt" (without the line end).
std::string ScenarioListingLine(const ScenarioRecord& record);

// Writes "\BAZE\SCEN\SCENARIO<edition>.FLS" and "\BAZE\SCEN\spisak.txt" under root; returns the
// number of records written. The folder must exist. A file that cannot be written raises
// DataFileError; each file is written beside itself first and then renamed over the old one.
std::size_t WriteScenarioFilesTo(const DataRoot& root, std::uint8_t edition, bool hasTechnologyCentre,
                                 const DeveloperNotice& notice);

// The game's writer: only while GFINALE is 0, with its messages in message boxes.
void WriteScenarioFiles(Game& game);
// The entry the start-up calls once.
void WriteScenarioDatabase(Game& game);

}  // namespace kestrane
