// The three score tables (death match, mission, campaign): the score files "/BAZE/SK<mode>.OBJ"
// of exactly 15 records of 54 bytes with their codec, the position a score would take, the
// insertion of a result, the clearing of a table, the mission and campaign ranks and the
// rank names of "\BAZE\RANK\<nation>RANK.TXT". A table file is checked whole before anything
// is taken from it, and written to a temporary file beside it that is renamed over it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "state/game.h"
#include "state/pstring.h"

namespace kestrane {

inline constexpr int ScoreTableRows = 15;
inline constexpr std::size_t ScoreRecordSize = 54;
inline constexpr std::size_t ScoreFileSize = ScoreTableRows * ScoreRecordSize;
inline constexpr std::uint8_t LowestRank = 28;

struct ScoreRecord {
    PString<15> PlayerName;
    std::uint8_t Nation = 0;
    std::uint16_t GameId = 0;
    PString<25> GameName;
    std::uint8_t TableMode = 0;  // 0: an empty row
    std::uint16_t Score = 0;
    std::uint8_t MajorVictories = 0, Victories = 0, MinorVictories = 0;
    std::uint8_t RankNumber = 0;
    bool operator==(const ScoreRecord&) const = default;
};

// Rows 1..15 at indices 0..14, the best first.
using ScoreTable = std::array<ScoreRecord, ScoreTableRows>;

// "\BAZE\SK<mode>.OBJ", relative to the data root, and the file it resolves to.
std::string ScoreFileRelativePath(std::uint8_t mode);
std::filesystem::path ScoreFilePath(const Game& game, std::uint8_t mode);

std::vector<std::uint8_t> EncodeScoreTable(const ScoreTable& table);
// The table of a file's bytes. A length other than 15 records, a string longer than its field,
// a table mode above 3, or in a used row a nation outside 1..8 or a rank outside 1..28 raises
// DataFileError naming fileName.
ScoreTable DecodeScoreTable(const std::string& fileName, std::span<const std::uint8_t> bytes);

// The table of a mode (1..3); a missing or broken file raises DataFileError naming it.
ScoreTable LoadScoreTable(const Game& game, std::uint8_t mode);
// Writes all 15 rows (temporary file, then renamed over the old one); DataFileError on failure.
void WriteScoreTable(const Game& game, std::uint8_t mode, const ScoreTable& table);

// The row 1..15 that a score would take: the first row with a lower score; 0 when none has one.
std::uint8_t ScoreTablePosition(const ScoreTable& table, std::uint16_t score);
// The same on the table of the current GameType, read from its file.
std::uint8_t ScoreTablePosition(const Game& game, std::uint16_t score);

// Enters the result just played (the mission's, or in a campaign the campaign's) under the
// name into the table of `mode` and rewrites the file; the row it took, 0 when the score does
// not enter (the file is then not written). A table that cannot be read raises DataFileError
// and is left as it is.
std::uint8_t InsertScore(Game& game, std::uint8_t mode, std::string_view playerName);

// Writes the table of `mode` anew with 15 empty rows.
void ClearScoreTable(const Game& game, std::uint8_t mode);

// 28 for a mission score below Round(M / 13), down to 16 from Round(12 M / 13) on, M being
// the mission's maximum score.
std::uint8_t MissionRank(GameState& state);
// 28 down to 2 as the campaign score passes Round(i A / 28) for i = 1..27, A being the sum of
// the maximum scores of the missions played; 1 at or above the last threshold. A campaign
// without a mission won (A = 0) keeps 28.
std::uint8_t CampaignRank(const GameState& state);

// "\BAZE\RANK\<nation>RANK.TXT" and the name of a rank in such a text: the first line whose
// number is the rank, the 6 characters after the number skipped, the next 23 trimmed; empty
// when no line has the rank.
std::string RankFileRelativePath(std::uint8_t nation);
std::string RankNameFromText(std::string_view text, std::uint8_t rank);
// Whether any line of such a text gives a rank a name.
bool HoldsAnyRankName(std::string_view text);
// The rank's name for the nation from its file; a missing file, and one that names no rank at
// all (empty, for instance), raise DataFileError naming it.
std::string RankName(const Game& game, std::uint8_t nation, std::uint8_t rank);

}  // namespace kestrane
