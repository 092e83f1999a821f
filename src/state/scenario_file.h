// The scenario file "/BAZE/SCEN/SCENARIO<edition>.FLS": headerless 246-byte records, record k
// being slot k. LoadScenario puts one record into the game state (CurrentScenario and the
// objectives, adjusted to the difficulty); FindScenarioByCode finds a slot by scenario ID.
// Every reader checks the whole file before it hands anything out: a missing file, a length
// that is not a whole number of records, a slot outside the file or a broken record raises
// DataFileError naming the file, and the game state is left as it was.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "state/game.h"
#include "state/scenario_record.h"

namespace kestrane {

// "\BAZE\SCEN\SCENARIO<edition>.FLS", relative to the data root.
std::string ScenarioFileRelativePath(std::uint8_t edition);
std::filesystem::path ScenarioFilePath(const Game& game);

// Every record of a scenario file's bytes, each checked; a length that is not a whole number of
// records, a broken record or no record at all raises DataFileError naming fileName.
std::vector<ScenarioRecord> DecodeScenarioBytes(const std::string& fileName,
                                                std::span<const std::uint8_t> bytes);

// Every record of the running edition's file, in slot order.
std::vector<ScenarioRecord> ReadScenarioFile(const Game& game);
// Record number `slot` (1-based) of the file.
ScenarioRecord ReadScenarioRecord(const Game& game, std::uint16_t slot);

// The player's objective made easier (Cadet) or harder (Admiral). Values stay bytes; the
// harder side never takes a value that was at least 1 below 1, the easier side never wraps.
void AdjustObjectiveForDifficulty(MissionObjectiveRecord& objective, std::uint8_t difficulty);

// Reads record `slot` into CurrentScenario and MissionObjectives, then loads the scenario's
// land tile set on the screen. The map file is not loaded here: the callers do that.
void LoadScenario(Game& game, std::uint16_t slot);
// The state part of LoadScenario: the record into CurrentScenario and the objectives, the
// player's adjusted to the state's Difficulty.
void ApplyScenarioRecord(GameState& state, const ScenarioRecord& record);

// The Slot of the first record with that ID, 0 when none has it.
std::uint16_t FindScenarioByCode(const Game& game, std::uint16_t id);

}  // namespace kestrane
