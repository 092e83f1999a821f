// Writes the saved-game and scenario-file seeds of fuzz/corpus from the fuzz world (the text
// seeds are kept as they are). Run by hand when the layouts change: make_seeds <corpus dir>.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "common/errors.h"
#include "fuzz_world.h"
#include "state/null_screen.h"
#include "state/saved_game.h"
#include "state/score_table.h"

using namespace kestrane;
namespace fs = std::filesystem;

namespace {
// Encodes states and tables built in memory, copies the fuzz world's own files, and stores both as
// corpus seeds. One GameState is captured, altered and captured again, so the order of the edits
// and writes decides what each save holds. At the end the saved games are read back and loaded
// against the same data root, and the exit code tells whether they passed.
void Write(const fs::path& p, const std::vector<std::uint8_t>& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
std::vector<std::uint8_t> ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    // Stream buffer iterators keep whitespace bytes, which formatted reading would skip. A file
    // that cannot be opened gives an empty vector.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_seeds <corpus dir>\n";
        return 2;
    }
    const fs::path corpus = argv[1];
    GameState s = FuzzMenuState();
    BuildFuzzSeedGame(s);
    Write(corpus / "saved_game" / "mission_turn3.sav", EncodeSavedGame(CaptureSavedGame(s)));
    // The first save is already written, so the same state can be cut down to one player unit and
    // turned into a campaign.
    s.BrBROD = 1;
    s.ComputerUnitCount = 0;
    s.GameType = 3;
    s.Campaign.CampaignStep = 1;
    Write(corpus / "saved_game" / "campaign_one_unit.sav", EncodeSavedGame(CaptureSavedGame(s)));
    Write(corpus / "scenario_file" / "two_missions.fls",
          ReadAll(FuzzDataRoot() / "BAZE" / "SCEN" / "SCENARIO0.FLS"));
    ScoreTable scores;
    // Written before the loop below fills any row, so this seed holds the table as constructed.
    Write(corpus / "score_table" / "empty.obj", EncodeScoreTable(scores));
    for (std::size_t i = 0; i < 3; ++i) {
        ScoreRecord& r = scores[i];
        r.PlayerName = "Player " + std::to_string(i + 1);
        r.Nation = static_cast<std::uint8_t>(2 + i);
        r.GameId = static_cast<std::uint16_t>(100 + i);
        r.GameName = "North Atlantic";
        r.TableMode = 3;
        // Scores fall with the row: 3000, 2500, 2000.
        r.Score = static_cast<std::uint16_t>(3000 - 500 * i);
        r.MajorVictories = 2;
        r.MinorVictories = 1;
        r.RankNumber = static_cast<std::uint8_t>(5 + i);
    }
    Write(corpus / "score_table" / "three_rows.obj", EncodeScoreTable(scores));
    for (const char* map : {"F1_OST.TXT", "F2_OST.TXT"}) {
        const std::vector<std::uint8_t> text = ReadAll(FuzzDataRoot() / "BAZE" / "ZEM" / map);
        Write(corpus / "map_file" / map, text);
    }
    // The saved seeds must load, or the fuzzer never gets past the checks.
    int rc = 0;
    // Goes through whatever the directory holds, including saves left there by earlier runs.
    for (const auto& entry : fs::directory_iterator(corpus / "saved_game")) {
        NullScreen screen;
        Game game;
        game.data = DataRoot(FuzzDataRoot());
        game.screen = &screen;
        // Each file starts from a new game in the menu state, so one load cannot affect the next.
        game.state = FuzzMenuState();
        try {
            LoadSavedGameBytes(game, entry.path().string(), ReadAll(entry.path()));
        } catch (const DataFileError& e) {
            std::cerr << e.what() << "\n";
            // The loop goes on after a failure, so every save rejected with a DataFileError is
            // printed before the program returns 1.
            rc = 1;
        }
    }
    return rc;
}
