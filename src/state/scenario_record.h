// The scenario record's byte layout (246 bytes, little-endian): the one place that knows where
// each field of ScenarioRecord sits in the scenario file. Reading cuts nothing silently: a
// record whose strings claim more than their capacity is reported by ValidateScenarioRecord.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "state/game_state.h"

namespace kestrane {

inline constexpr std::size_t ScenarioRecordSize = 246;
inline constexpr std::size_t MissionObjectiveSize = 11;
using ScenarioRecordBytes = std::array<std::uint8_t, ScenarioRecordSize>;

// Offsets of the fields in the record.
namespace scenario_offsets {
inline constexpr std::size_t Slot = 0, Id = 2, Type = 4, Name = 5, TileSet = 31, PlayerNation = 42,
                             ComputerNation = 43, SpareText = 44, Reserved55 = 55, CampaignMissions = 56,
                             ListEnd = 88, MapNumber = 90, MapRegion = 92, Reserved93 = 93, CheckWord1 = 94,
                             CheckWord2 = 96, StartMoney = 98, ArtilleryPer100 = 100, ArtilleryTypes = 102,
                             Reserved103 = 103, Reserved104 = 104, PortAttackInterval = 105,
                             Restriction = 106, PortGuard = 107, Objectives = 108, SpecialName1 = 130,
                             SpecialName2 = 146, SpecialClass1 = 162, SpecialClass2 = 163,
                             DispersalClass1 = 164, DispersalClass2 = 165, SpecialPlacements = 166,
                             SpecialHeading = 184, Reserved185 = 185, StartBonuses = 186;
}  // namespace scenario_offsets

ScenarioRecordBytes EncodeScenarioRecord(const ScenarioRecord& record);
ScenarioRecord DecodeScenarioRecord(std::span<const std::uint8_t, ScenarioRecordSize> bytes);

// The 11 bytes of an objective record, in their file order.
void EncodeMissionObjective(const MissionObjectiveRecord& objective,
                            std::span<std::uint8_t, MissionObjectiveSize> out);
MissionObjectiveRecord DecodeMissionObjective(std::span<const std::uint8_t, MissionObjectiveSize> in);

// What is wrong with the raw record, or nothing when it is sound: string length bytes within
// their capacities, a known scenario type, a map region 0..18, and a tile-set suffix of letters
// and digits only (it becomes part of a picture's file name).
std::optional<std::string> ValidateScenarioRecord(std::span<const std::uint8_t, ScenarioRecordSize> bytes);

// The two check words the catalogue writer stores; nothing reads them back.
std::uint16_t ScenarioCheckWord1(const ScenarioRecord& record);
std::uint16_t ScenarioCheckWord2(const ScenarioRecord& record);

}  // namespace kestrane
