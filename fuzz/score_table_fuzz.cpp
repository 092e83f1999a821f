// Fuzz target: the score-table reader over bytes in memory; a table it accepts must encode and
// decode to itself and answer the position of any score. The same bytes as a rank-name text.
#include <cstdint>
#include <span>
#include <string_view>

#include "common/errors.h"
#include "state/score_table.h"

using namespace kestrane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (std::uint8_t rank : {std::uint8_t{1}, std::uint8_t{16}, LowestRank})
        (void)RankNameFromText(text, rank);
    try {
        const ScoreTable table = DecodeScoreTable("SK1.OBJ", std::span(data, size));
        if (!(DecodeScoreTable("SK1.OBJ", EncodeScoreTable(table)) == table)) __builtin_trap();
        for (std::uint16_t score : {std::uint16_t{0}, std::uint16_t{1}, std::uint16_t{65535}})
            if (ScoreTablePosition(table, score) > ScoreTableRows) __builtin_trap();
    } catch (const DataFileError&) {
    }
    return 0;
}
