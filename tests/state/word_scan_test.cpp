// The column packings of the move area and the path search: the portable forms and, where the
// compiler has SSE2, the SSE2 forms the program runs, each held to the plain rule over random
// columns whose cells sit at and beside the bounds.
#include "state/word_scan.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

namespace kestrane {
namespace {

TEST(ColumnPacking, EveryFormPacksTheCellsBelowTheLimit) {
    std::mt19937 random(2027);
    for (int round = 0; round < 4000; ++round) {
        const unsigned limit = round % 3 == 0   ? 37000u
                               : round % 3 == 1 ? 60000u
                                                : 1u + static_cast<unsigned>(random() % 0xfffeu);
        const auto any = static_cast<unsigned>(random() & 0xffffu);
        const std::array<unsigned, 6> near = {limit - 1, limit, limit + 1, 0, 0xffff, any};
        std::array<std::uint16_t, 21> column{};
        for (std::uint16_t& c : column) c = static_cast<std::uint16_t>(near[random() % near.size()]);
        const int n = 1 + static_cast<int>(random() % column.size());
        std::uint32_t expected = 0;
        for (int i = 0; i < n; ++i) expected |= (column[static_cast<std::size_t>(i)] < limit ? 1u : 0u) << i;
        ASSERT_EQ(PackBelowPortable(column.data(), n, limit), expected) << "round " << round;
#if defined(__SSE2__)
        ASSERT_EQ(PackBelowSse2(column.data(), n, limit), expected) << "round " << round;
#endif
    }
}

TEST(ColumnPacking, EveryFormPacksTheBytesThatAreOne) {
    std::mt19937 random(1942);
    const std::array<std::uint8_t, 6> kinds = {0, 1, 2, 0x81, 0xff, 0x7f};
    for (int round = 0; round < 4000; ++round) {
        std::array<std::uint8_t, 21> column{};
        for (std::uint8_t& c : column)
            c = round % 4 == 3 ? static_cast<std::uint8_t>(random()) : kinds[random() % kinds.size()];
        std::uint32_t expected = 0;
        for (std::size_t i = 0; i < column.size(); ++i) expected |= (column[i] == 1 ? 1u : 0u) << i;
        ASSERT_EQ(PackOnesPortable(column.data()), expected) << "round " << round;
#if defined(__SSE2__)
        ASSERT_EQ(PackOnesSse2(column.data()), expected) << "round " << round;
#endif
    }
}

}  // namespace
}  // namespace kestrane
