// The 64-byte unit record reads back byte for byte.
#include "state/unit_record_codec.h"

#include <gtest/gtest.h>

#include <array>

namespace kestrane {
namespace {

// Checks the record layout in both directions: arbitrary bytes survive decoding and encoding,
// named fields land at fixed offsets, and a bad name length is limited. Words are stored low byte
// first. The name is a length byte at 6 followed by up to 15 characters from 7.
TEST(UnitRecordCodec, EveryByteRoundTrips) {
    std::array<std::uint8_t, UnitRecordSize> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 1);
    // The pattern would put 6 * 7 + 1 = 43 here, which decoding would cut to 15, and the bytes
    // would no longer match.
    bytes[6] = 15;  // name length within the capacity
    UnitRecord unit = DecodeUnitRecord(bytes);
    std::array<std::uint8_t, UnitRecordSize> again{};
    EncodeUnitRecord(unit, again);
    EXPECT_EQ(again, bytes);
}

TEST(UnitRecordCodec, FieldsSitAtTheirFixedPositions) {
    UnitRecord u;
    u.RecordId = 60005;
    u.X = 12;
    u.Y = 34;
    u.IME = "Bismarck";
    u.X3 = 0xAB;
    u.Y3 = 0x1234;
    u.TIP = 63;
    u.POZADINA = 3900;
    u.Alive = 1;
    std::array<std::uint8_t, UnitRecordSize> b{};
    EncodeUnitRecord(u, b);
    EXPECT_EQ(b[0] | (b[1] << 8), 60005);
    EXPECT_EQ(b[2], 12);
    EXPECT_EQ(b[3], 34);
    EXPECT_EQ(b[6], 8);
    EXPECT_EQ(b[7], 'B');
    EXPECT_EQ(b[28], 0xAB);  // X3 is a byte ...
    EXPECT_EQ(b[29], 0);
    EXPECT_EQ(b[30] | (b[31] << 8), 0x1234);  // ... while Y3 is a word
    EXPECT_EQ(b[40], 63);
    EXPECT_EQ(b[42] | (b[43] << 8), 3900);
    EXPECT_EQ(b[54], 1);
    EXPECT_EQ(DecodeUnitRecord(b), u);
}

TEST(UnitRecordCodec, AnOverlongNameLengthIsCutToTheCapacity) {
    std::array<std::uint8_t, UnitRecordSize> b{};
    b[6] = 200;
    for (int i = 7; i < 22; ++i) b[i] = 'A';
    EXPECT_EQ(DecodeUnitRecord(b).IME.size(), 15u);
}

}  // namespace
}  // namespace kestrane
