// Reading the scenario file for the game: whole-file checks first, then the copy into the state.
#include "state/scenario_file.h"

#include <algorithm>

#include "common/errors.h"
#include "state/file_contents.h"
#include "state/screen_services.h"

namespace kestrane {
namespace {

// All records, each checked; the bytes of record k start at (k - 1) * 246.
std::vector<ScenarioRecord> DecodeScenarioFile(const std::filesystem::path& path) {
    // The whole file is held in memory, and this local string owns the bytes. The span on the next
    // line only borrows them, so the string has to stay in scope until decoding has returned.
    const std::string bytes = ReadFileContents(path);
    return DecodeScenarioBytes(path.string(),
                               std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

// The sum is formed as an int, so it can pass 255 before it is capped: 254 + 2 gives 256 and is
// stored as 255. Added in a byte, it would wrap to 0.
std::uint8_t AddClamped(std::uint8_t v, int d) {
    return static_cast<std::uint8_t>(std::min(255, v + d));
}
// A value of 1 or more stays at least 1: a threshold or turn limit of 0 would mean "never".
std::uint8_t SubtractKeepingOne(std::uint8_t v, int d) {
    // The floor is applied before the cast because the difference can be negative: 1 - 2 is -1,
    // which would become 255 as a byte. So 5 less 2 gives 3, 2 less 2 gives 1, and 0 stays 0.
    return v == 0 ? v : static_cast<std::uint8_t>(std::max(1, v - d));
}

}  // namespace

std::vector<ScenarioRecord> DecodeScenarioBytes(const std::string& fileName,
                                                std::span<const std::uint8_t> bytes) {
    // An empty file needs its own test, since 0 % 246 is 0 and would pass the length check below.
    if (bytes.empty()) throw DataFileError(fileName, "the scenario file holds no record");
    if (bytes.size() % ScenarioRecordSize != 0)
        throw DataFileError(fileName, "its length of " + std::to_string(bytes.size()) +
                                          " bytes is not a whole number of 246-byte records");
    std::vector<ScenarioRecord> records;
    records.reserve(bytes.size() / ScenarioRecordSize);
    for (std::size_t at = 0; at < bytes.size(); at += ScenarioRecordSize) {
        // The fixed-size span does not check its length, so it relies on the remainder test above:
        // every step of 246 then leaves a full record to view.
        std::span<const std::uint8_t, ScenarioRecordSize> raw(bytes.data() + at, ScenarioRecordSize);
        // The first faulty record ends the read, and the records decoded so far are dropped with
        // the vector. The message counts from 1: a fault at offset 246 is reported as record 2.
        if (auto fault = ValidateScenarioRecord(raw))
            throw DataFileError(fileName,
                                "record " + std::to_string(at / ScenarioRecordSize + 1) + ": " + *fault);
        records.push_back(DecodeScenarioRecord(raw));
    }
    return records;
}

std::string ScenarioFileRelativePath(std::uint8_t edition) {
    return "\\BAZE\\SCEN\\SCENARIO" + std::to_string(edition) + ".FLS";
}

std::filesystem::path ScenarioFilePath(const Game& game) {
    return game.data.Resolve(ScenarioFileRelativePath(game.globals.Edition));
}

std::vector<ScenarioRecord> ReadScenarioFile(const Game& game) {
    return DecodeScenarioFile(ScenarioFilePath(game));
}

ScenarioRecord ReadScenarioRecord(const Game& game, std::uint16_t slot) {
    const std::filesystem::path path = ScenarioFilePath(game);
    std::vector<ScenarioRecord> records = DecodeScenarioFile(path);
    // Slot 0 must be refused before the subtraction below, which would otherwise index in front of
    // the vector. With 3 records, slots 1 to 3 pass and 4 raises the error.
    if (slot < 1 || slot > records.size())
        throw DataFileError(path.string(), "slot " + std::to_string(slot) + " is outside its " +
                                               std::to_string(records.size()) + " records");
    return records[slot - 1];
}

void AdjustObjectiveForDifficulty(MissionObjectiveRecord& o, std::uint8_t difficulty) {
    // The two groups share no kind, and an objective whose kind is in neither keeps its values at
    // every difficulty.
    const bool byTurn = o.Kind == ConquerMajorPorts || o.Kind == DestroyAll;
    const bool byLimit = o.Kind == DefendMajorPorts || o.Kind == EliminateClass || o.Kind == EscortToPort;
    if (difficulty == Cadet) {
        if (byTurn) {
            o.Threshold1 = AddClamped(o.Threshold1, 2);
            o.Threshold2 = AddClamped(o.Threshold2, 2);
            o.Threshold3 = AddClamped(o.Threshold3, 2);
        } else if (byLimit) {
            o.TurnLimit = AddClamped(o.TurnLimit, 3);
        }
    } else if (difficulty == Admiral) {
        // Thresholds of 10, 20 and 30 become 9, 18 and 28 here, against 12, 22 and 32 for Cadet.
        // Any other difficulty leaves the objective as read.
        if (byTurn) {
            o.Threshold1 = SubtractKeepingOne(o.Threshold1, 1);
            o.Threshold2 = SubtractKeepingOne(o.Threshold2, 2);
            o.Threshold3 = SubtractKeepingOne(o.Threshold3, 2);
        } else if (byLimit) {
            o.TurnLimit = SubtractKeepingOne(o.TurnLimit, 2);
        }
    }
}

void LoadScenario(Game& game, std::uint16_t slot) {
    // The record is read and checked before the state is touched, so a DataFileError leaves the
    // old scenario in place. The tile set has to follow, because its name is taken from the
    // CurrentScenario just filled.
    ApplyScenarioRecord(game.state, ReadScenarioRecord(game, slot));
    game.Screen().LoadJungleTileset(game.state.CurrentScenario.TileSet.str());
}

void ApplyScenarioRecord(GameState& s, const ScenarioRecord& r) {
    ScenarioRecord& c = s.CurrentScenario;
    // Slot, Type, the campaign list, the objectives and the reserved bytes are not kept here.
    c.Id = r.Id;
    c.Name = r.Name;
    c.SpareText = r.SpareText;
    c.TileSet = r.TileSet;
    c.MapNumber = r.MapNumber;
    c.MapRegion = r.MapRegion;
    c.PlayerNation = r.PlayerNation;
    c.ComputerNation = r.ComputerNation;
    c.CheckWord1 = r.CheckWord1;
    c.CheckWord2 = r.CheckWord2;
    c.StartMoney = r.StartMoney;
    c.ArtilleryPer100 = r.ArtilleryPer100;
    c.ArtilleryTypes = r.ArtilleryTypes;
    c.PortAttackInterval = r.PortAttackInterval;
    c.Restriction = r.Restriction;
    c.PortGuard = r.PortGuard;
    c.SpecialName1 = r.SpecialName1;
    c.SpecialName2 = r.SpecialName2;
    c.SpecialClass1 = r.SpecialClass1;
    c.SpecialClass2 = r.SpecialClass2;
    c.DispersalClass1 = r.DispersalClass1;
    c.DispersalClass2 = r.DispersalClass2;
    c.SpecialPlacements = r.SpecialPlacements;
    c.SpecialHeading = r.SpecialHeading;
    c.StartBonuses = r.StartBonuses;

    // The record counts objectives from 0, the state from 1. Both are copied afresh from the
    // record, so applying it again starts from unadjusted values and the difficulty change does
    // not add up.
    s.MissionObjectives[1] = r.Objectives[0];
    s.MissionObjectives[2] = r.Objectives[1];
    // Difficulty must already be set in the state when this runs; changing it later does not alter
    // the objective. Only entry 1 is adjusted.
    AdjustObjectiveForDifficulty(s.MissionObjectives[1], s.Difficulty);
}

std::uint16_t FindScenarioByCode(const Game& game, std::uint16_t id) {
    // Each call reads and checks the entire file again, so a broken record raises an error even
    // when the wanted ID stands before it.
    for (const ScenarioRecord& r : ReadScenarioFile(game))
        if (r.Id == id) return r.Slot;
    // 0 cannot be mistaken for a real slot, as ReadScenarioRecord refuses it. Callers have to test
    // for it before loading.
    return 0;
}

}  // namespace kestrane
