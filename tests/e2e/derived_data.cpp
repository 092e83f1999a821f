// Editing the data root's scenario file and fleet list with the game's codecs.
#include "e2e/derived_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/mission_start.h"
#include "state/null_screen.h"
#include "state/saved_game.h"
#include "state/saved_game_codec.h"
#include "state/scenario_file.h"
#include "state/scenario_record.h"
#include "support/scenario_setup.h"
#include "support/unit_placement.h"

namespace kestrane::e2e {
namespace {

// A file that cannot be opened gives an empty vector and no failure here, so the callers hand the
// decoders zero bytes.
std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Truncates before writing, so callers must pass the whole new contents. On failure the assertion
// records the error and leaves this function only; the caller runs on.
void WriteBytes(const std::string& path, const void* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    ASSERT_TRUE(out.good()) << "could not write " << path;
}

}  // namespace

// Hands `edit` a copy of the first record with this id, then encodes that record alone over its
// own bytes. The rest of the file is written back exactly as read. An unknown id fails the test
// and leaves the file untouched.
void EditScenario(const std::string& dataRoot, std::uint16_t id,
                  const std::function<void(ScenarioRecord&)>& edit) {
    const std::string path = dataRoot + "/BAZE/SCEN/SCENARIO0.FLS";
    std::vector<std::uint8_t> bytes = ReadBytes(path);
    const std::vector<ScenarioRecord> records = DecodeScenarioBytes(path, bytes);
    for (std::size_t k = 0; k < records.size(); ++k) {
        if (records[k].Id != id) continue;
        ScenarioRecord record = records[k];
        edit(record);
        const ScenarioRecordBytes encoded = EncodeScenarioRecord(record);
        // Records lie back to back from offset 0 in decoding order, so the third one (k = 2)
        // starts at 2 * ScenarioRecordSize.
        std::copy(encoded.begin(), encoded.end(),
                  bytes.begin() + static_cast<std::ptrdiff_t>(k * ScenarioRecordSize));
        WriteBytes(path, bytes.data(), bytes.size());
        return;
    }
    ADD_FAILURE() << "no scenario " << id << " in " << path;
}

// A block is a line starting with the key, followed by one line holding its groups; that second
// line is replaced as a whole.
void SetFleetBlock(const std::string& dataRoot, std::uint16_t key, const std::vector<FleetGroup>& groups) {
    const std::string path = dataRoot + "/BAZE/TAKT.TXT";
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    // Binary mode leaves any '\r' at the end of the line, which the replacement below relies on.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    in.close();

    std::ostringstream body;
    body << 0;
    // Writes exactly kFleetGroups groups: missing ones come from a default FleetGroup, surplus
    // ones are dropped. The group {63, 1, 0, 0} becomes "  63 1 0 0" after the leading 0.
    for (int g = 0; g < kFleetGroups; ++g) {
        const FleetGroup group =
            g < static_cast<int>(groups.size()) ? groups[static_cast<std::size_t>(g)] : FleetGroup{};
        body << "  " << int{group.ClassA} << ' ' << int{group.CountA} << ' ' << int{group.ClassB} << ' '
             << int{group.CountB};
    }
    bool found = false;
    // Stops one short of the last line, because a match writes to line i + 1. Lines that do not
    // begin with a number are passed over.
    for (std::size_t i = 0; i + 1 < lines.size() && !found; ++i) {
        std::istringstream head(lines[i]);
        int first = -1;
        if (head >> first && first == key) {
            // Keeps the line ending the replaced line had.
            lines[i + 1] = body.str() + (lines[i + 1].ends_with('\r') ? "\r" : "");
            found = true;
        }
    }
    ASSERT_TRUE(found) << "no fleet block " << key << " in " << path;
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    WriteBytes(path, text.data(), text.size());
}

// Changes both files under the data root, so it has to run before the game reads them.
void MakeOneTurnDefence(const std::string& dataRoot) {
    EditScenario(dataRoot, kOneTurnDefenceId, [](ScenarioRecord& r) {
        ASSERT_EQ(r.Objectives[0].Kind, DefendMajorPorts);
        r.Objectives[0].TurnLimit = 1;
    });
    constexpr std::uint8_t kBattleship = 63;
    SetFleetBlock(dataRoot, kOneTurnDefenceId, {{kBattleship, 1, 0, 0}});
    // An empty list still rewrites the block, with every group at its default.
    SetFleetBlock(dataRoot, kOneTurnDefenceId + 1, {});
}

// Builds the mission in this process, without the running game, and saves it for a test to load.
// If no place for the battery is found, the test fails, no file is written and the result stays
// default.
BatteryWait StageBatteryWait(const std::string& dataRoot) {
    constexpr std::uint16_t kScenario = 65;
    Game game(4242u);
    NullScreen screen;
    game.screen = &screen;
    PrepareMenuState(game, dataRoot);
    GameState& s = game.state;
    s.Difficulty = Captain;
    TakeOverScenario(game, ReadScenarioRecord(game, FindScenarioByCode(game, kScenario)));
    SetUpMissionWithGroups(game);
    BatteryWait w;
    const std::optional<BatteryBesideEnemy> b = PlaceBatteryBesideEnemy(game);
    EXPECT_TRUE(b.has_value()) << "no land for a battery and an aircraft beside an own port and the sea";
    if (!b) return w;
    // Set before the capture below, so that both values go into the save.
    s.PlayerMoney = 3000;
    s.GVREME = 1;
    const std::filesystem::path file = SaveFilePathFor(dataRoot + "/SAVE", "battery wait");
    std::filesystem::create_directories(file.parent_path());
    WriteSavedGameFile(file, EncodeSavedGame(CaptureSavedGame(s)));
    w.fileName = file.filename().string();
    // Read from the same state that was saved, so the view and cells returned match the file.
    w.viewX = s.ViewOriginX;
    w.viewY = s.ViewOriginY;
    w.enemyX = b->enemyX;
    w.enemyY = b->enemyY;
    w.freeLandX = b->freeLandX;
    w.freeLandY = b->freeLandY;
    return w;
}

// The mode is part of the file name: mode 2 reads SK2.OBJ.
ScoreTable ReadScoreFile(const std::string& dataRoot, int mode) {
    const std::string path = dataRoot + "/BAZE/SK" + std::to_string(mode) + ".OBJ";
    const std::vector<std::uint8_t> bytes = ReadBytes(path);
    return DecodeScoreTable(path, bytes);
}

}  // namespace kestrane::e2e
