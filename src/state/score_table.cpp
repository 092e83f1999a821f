// Score tables and ranks.
#include "state/score_table.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "common/errors.h"
#include "state/byte_codec.h"
#include "state/campaign.h"
#include "state/file_contents.h"
#include "state/rounding.h"
#include "state/saved_game.h"

namespace kestrane {
namespace {

// Offsets of a score record.
constexpr std::size_t kPlayerName = 0, kNation = 16, kGameId = 18, kGameName = 20, kTableMode = 46,
                      kScore = 48, kMajor = 50, kVictories = 51, kMinor = 52, kRank = 53;
// Both limits are inclusive. DecodeRecord checks the mode in every row, but the nation only in
// rows whose mode is not 0.
constexpr std::uint8_t kLastMode = 3, kLastNation = 8;

// Copies through a string, so each char becomes an unsigned byte with the same bit pattern.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    const std::string bytes = ReadFileContents(path);
    return {bytes.begin(), bytes.end()};
}

// Bytes 17 and 47 lie between fields and are not written here; they keep the zeros that
// EncodeScoreTable fills its buffer with.
void EncodeRecord(const ScoreRecord& r, std::span<std::uint8_t> out) {
    ByteWriter w(out);
    w.Str(kPlayerName, r.PlayerName);
    w.U8(kNation, r.Nation);
    w.U16(kGameId, r.GameId);
    w.Str(kGameName, r.GameName);
    w.U8(kTableMode, r.TableMode);
    w.U16(kScore, r.Score);
    w.U8(kMajor, r.MajorVictories);
    w.U8(kVictories, r.Victories);
    w.U8(kMinor, r.MinorVictories);
    w.U8(kRank, r.RankNumber);
}

// The row number counts from 1 and serves only the error text. Every failure throws, so a
// half-decoded record is never returned.
ScoreRecord DecodeRecord(const std::string& fileName, int row, std::span<const std::uint8_t> in) {
    auto fail = [&](const std::string& what) {
        throw DataFileError(fileName, "row " + std::to_string(row) + ": " + what);
    };
    ByteReader r(in);
    // The first byte of a string field is its length. Both lengths are checked before Str reads
    // the text, since 15 characters plus the length byte already fill offsets 0 to 15, right up to
    // the nation.
    if (r.U8(kPlayerName) > 15) fail("the player's name is longer than 15 characters");
    if (r.U8(kGameName) > 25) fail("the game's name is longer than 25 characters");
    ScoreRecord rec;
    rec.PlayerName = r.Str<15>(kPlayerName);
    rec.Nation = r.U8(kNation);
    rec.GameId = r.U16(kGameId);
    rec.GameName = r.Str<25>(kGameName);
    rec.TableMode = r.U8(kTableMode);
    rec.Score = r.U16(kScore);
    rec.MajorVictories = r.U8(kMajor);
    rec.Victories = r.U8(kVictories);
    rec.MinorVictories = r.U8(kMinor);
    rec.RankNumber = r.U8(kRank);
    if (rec.TableMode > kLastMode) fail("table mode " + std::to_string(rec.TableMode) + " is not 0..3");
    // The upper limit holds for empty rows too; rank 0 is refused only in used rows.
    if (rec.RankNumber > LowestRank) fail("rank " + std::to_string(rec.RankNumber) + " is not 1..28");
    // An empty row has nation 0 and rank 0, so these checks must skip it, or a table written by
    // ClearScoreTable could not be loaded again.
    if (rec.TableMode != 0) {
        if (rec.Nation < 1 || rec.Nation > kLastNation)
            fail("nation " + std::to_string(rec.Nation) + " is not 1..8");
        if (rec.RankNumber < 1) fail("rank 0 is not 1..28");
    }
    return rec;
}

// The count cannot exceed 15, so narrowing it to a byte loses nothing.
std::uint8_t ResultCount(const GameState& s, std::uint8_t result) {
    int n = 0;
    for (int k = 1; k <= 15; ++k) n += s.Campaign.Missions[k].Result == result ? 1 : 0;
    return static_cast<std::uint8_t>(n);
}

ScoreRecord CurrentResult(GameState& s, std::string_view playerName) {
    ScoreRecord r;
    // The name is cut to the 15 characters its field can hold; an empty name is accepted.
    r.PlayerName = playerName.substr(0, 15);
    r.Nation = s.PlayerNation;
    r.TableMode = s.GameType;
    if (s.GameType == Campaign) {
        r.GameId = s.Campaign.CampaignId;
        r.GameName = s.Campaign.Name.view();
        r.Score = s.Campaign.CampaignScore;
        r.MajorVictories = ResultCount(s, ResultMajorVictory);
        r.Victories = ResultCount(s, ResultVictory);
        r.MinorVictories = ResultCount(s, ResultMinorVictory);
        r.RankNumber = CampaignRank(s);
    } else {
        r.GameId = s.CurrentScenario.Id;
        r.GameName = s.CurrentScenario.Name.view();
        r.Score = s.MissionScore;
        // A single mission has one result, so at most one of these three counters is 1.
        r.MajorVictories = s.GameResult == ResultMajorVictory ? 1 : 0;
        r.Victories = s.GameResult == ResultVictory ? 1 : 0;
        r.MinorVictories = s.GameResult == ResultMinorVictory ? 1 : 0;
        r.RankNumber = MissionRank(s);
    }
    return r;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

}  // namespace

std::string ScoreFileRelativePath(std::uint8_t mode) {
    return "\\BAZE\\SK" + std::to_string(mode) + ".OBJ";
}

std::filesystem::path ScoreFilePath(const Game& game, std::uint8_t mode) {
    return game.data.Resolve(ScoreFileRelativePath(mode));
}

// The buffer starts as zeros and row i begins at byte i * 54, so the last row starts at 756 and
// ends at 810, the file's size.
std::vector<std::uint8_t> EncodeScoreTable(const ScoreTable& table) {
    std::vector<std::uint8_t> bytes(ScoreFileSize, 0);
    for (int i = 0; i < ScoreTableRows; ++i)
        EncodeRecord(
            table[static_cast<std::size_t>(i)],
            std::span(bytes).subspan(static_cast<std::size_t>(i) * ScoreRecordSize, ScoreRecordSize));
    return bytes;
}

ScoreTable DecodeScoreTable(const std::string& fileName, std::span<const std::uint8_t> bytes) {
    // Checking the length first keeps every subspan below within the bytes.
    if (bytes.size() != ScoreFileSize)
        throw DataFileError(fileName, "a score table holds 15 records of 54 bytes (" +
                                          std::to_string(ScoreFileSize) + " bytes), not " +
                                          std::to_string(bytes.size()));
    ScoreTable table;
    for (int i = 0; i < ScoreTableRows; ++i)
        table[static_cast<std::size_t>(i)] = DecodeRecord(
            fileName, i + 1, bytes.subspan(static_cast<std::size_t>(i) * ScoreRecordSize, ScoreRecordSize));
    return table;
}

ScoreTable LoadScoreTable(const Game& game, std::uint8_t mode) {
    const std::filesystem::path path = ScoreFilePath(game, mode);
    return DecodeScoreTable(path.string(), ReadBytes(path));
}

void WriteScoreTable(const Game& game, std::uint8_t mode, const ScoreTable& table) {
    WriteSavedGameFile(ScoreFilePath(game, mode), EncodeScoreTable(table));
}

// The comparison is strict, so a tie ranks below the rows already there: with scores 900, 700,
// 700, 400, a new 700 takes row 4. A score of 0 never enters, while any higher score can take an
// empty row, whose score is 0.
std::uint8_t ScoreTablePosition(const ScoreTable& table, std::uint16_t score) {
    for (int i = 0; i < ScoreTableRows; ++i)
        if (table[static_cast<std::size_t>(i)].Score < score) return static_cast<std::uint8_t>(i + 1);
    return 0;
}

std::uint8_t ScoreTablePosition(const Game& game, std::uint16_t score) {
    return ScoreTablePosition(LoadScoreTable(game, game.state.GameType), score);
}

std::uint8_t InsertScore(Game& game, std::uint8_t mode, std::string_view playerName) {
    GameState& s = game.state;
    // This is the same choice by GameType that CurrentResult makes, so the row is picked by the
    // score that is then stored. The mode argument selects only the file.
    const std::uint16_t score = s.GameType == Campaign ? s.Campaign.CampaignScore : s.MissionScore;
    ScoreTable table = LoadScoreTable(game, mode);
    const std::uint8_t p = ScoreTablePosition(table, score);
    if (p == 0) return 0;
    // Makes room by shifting row p and those below it down one, losing row 15. The copy runs from
    // the end because the ranges overlap. For p = 13, rows 13 and 14 become 14 and 15; for p = 15
    // nothing moves.
    std::move_backward(table.begin() + (p - 1), table.end() - 1, table.end());
    table[static_cast<std::size_t>(p - 1)] = CurrentResult(s, playerName);
    WriteScoreTable(game, mode, table);
    return p;
}

void ClearScoreTable(const Game& game, std::uint8_t mode) {
    WriteScoreTable(game, mode, ScoreTable{});
}

// Thresholds rise with b, so the first one above the score decides. With a maximum of 1300 they
// are 100, 200 and so on to 1200: a score of 250 stops at b = 3 and gives rank 26, while 1200
// passes them all, leaving c at 13 and the rank at 16.
std::uint8_t MissionRank(GameState& s) {
    const long m = MissionMaxScore(s);
    int c = 13;
    for (int b = 1; b <= 12; ++b)
        if (s.MissionScore < RoundRatio(m * b, 13)) {
            c = b;
            break;
        }
    return static_cast<std::uint8_t>(29 - c);
}

std::uint8_t CampaignRank(const GameState& s) {
    long a = 0;
    for (int k = 1; k <= 16; ++k)
        if (s.Campaign.Missions[k].Result != 0) a += s.Campaign.Missions[k].MaxScore;
    // Without this exit every threshold would be 0 and even a score of 0 would fall through to
    // rank 1.
    if (a == 0) return LowestRank;
    // For a sum of 2800 the thresholds are 100 apart, so a score of 250 stops at i = 3 and gives
    // rank 26.
    for (int i = 1; i <= 27; ++i)
        if (s.Campaign.CampaignScore < RoundRatio(a * i, 28)) return static_cast<std::uint8_t>(29 - i);
    return 1;
}

std::string RankFileRelativePath(std::uint8_t nation) {
    return "\\BAZE\\RANK\\" + std::to_string(nation) + "RANK.TXT";
}

namespace {

// Calls take(number, name) for each line that begins with a number, until take returns true.
template <class Take>
void ForEachRankLine(std::string_view text, Take take) {
    while (!text.empty()) {
        // A last line without a newline makes find return npos, which min turns into the text's
        // length.
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        // The text advances before the line is parsed, so the continue below cannot loop forever.
        // The clamp matters on an unterminated last line, where end + 1 would pass the end.
        text.remove_prefix(std::min(end + 1, text.size()));
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // from_chars does not skip leading blanks, so spaces are passed over here; a tab makes the
        // line count as having no number.
        std::size_t at = 0;
        while (at < line.size() && line[at] == ' ') ++at;
        int number = 0;
        const auto [next, ec] = std::from_chars(line.data() + at, line.data() + line.size(), number);
        if (ec != std::errc()) continue;
        // In " 7 ABCD Captain" the number ends at index 2, so the name starts at index 8.
        const std::size_t nameAt = static_cast<std::size_t>(next - line.data()) + 6;
        // substr throws when its start lies past the end, so a line too short for a name hands
        // over an empty one instead.
        if (take(number, nameAt < line.size() ? Trim(line.substr(nameAt, 23)) : std::string_view())) return;
    }
}

}  // namespace

// The first matching line ends the search even if its name is empty; a later line with the same
// number is not consulted.
std::string RankNameFromText(std::string_view text, std::uint8_t rank) {
    std::string name;
    ForEachRankLine(text, [&](int number, std::string_view found) {
        if (number != rank) return false;
        name = found;
        return true;
    });
    return name;
}

bool HoldsAnyRankName(std::string_view text) {
    bool any = false;
    // The assignment is also the return value, so the scan stops at the first name found and any
    // keeps that true.
    ForEachRankLine(text, [&](int, std::string_view name) { return any = !name.empty(); });
    return any;
}

// The file is read again on each call. If it names other ranks but not this one, the result is an
// empty string, not an error.
std::string RankName(const Game& game, std::uint8_t nation, std::uint8_t rank) {
    const std::filesystem::path path = game.data.Resolve(RankFileRelativePath(nation));
    const std::string text = ReadFileContents(path);
    if (!HoldsAnyRankName(text)) throw DataFileError(path.string(), "holds no rank names");
    return RankNameFromText(text, rank);
}

}  // namespace kestrane
