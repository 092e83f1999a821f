// The 246-byte scenario record: every field at its offset, bytes read back unchanged, and the
// checks that stop a broken record before it reaches the game state.
#include "state/scenario_record.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

// Builds one record with nearly every field set to a recognisable value, then checks its encoding
// from three sides. The round trip shows that encoder and decoder agree, the offset test pins the
// layout to fixed positions, and the validation test damages single bytes of the same encoding.
// The three tests share these values, so changing one here means changing the expected bytes
// below, and the record must stay valid or the validation cases lose their sound starting point.
ScenarioRecord FullRecord() {
    ScenarioRecord r;
    // The two bytes differ, so a swapped byte order shows: the low byte 0x02 belongs at offset 0
    // and 0x01 at offset 1.
    r.Slot = 0x0102;
    r.Id = 513;
    r.Type = 2;
    r.Name = "ABCDEFGHIJKLMNOPQRSTUVWXY";  // all 25 places
    r.TileSet = "3";
    r.PlayerNation = 4;
    r.ComputerNation = 1;
    r.SpareText = "spare";
    r.Reserved55 = 55;
    // Sixteen different words, 1000 to 1015, make a skipped or repeated entry visible at either
    // end of the list.
    for (int i = 0; i < 16; ++i) r.CampaignMissions[i] = static_cast<std::uint16_t>(1000 + i);
    r.ListEnd = 0x0A0B;
    r.MapNumber = 520;
    r.MapRegion = 11;
    r.Reserved93 = 93;
    r.CheckWord1 = 0xBEEF;
    r.CheckWord2 = 0x1234;
    r.StartMoney = 2950;
    r.ArtilleryPer100 = 300;
    r.ArtilleryTypes = 3;
    r.Reserved103 = 103;
    r.Reserved104 = 104;
    r.PortAttackInterval = 100;
    r.Restriction = 4;
    r.PortGuard = 1;
    r.Objectives[0] = {1, 11, 13, 16, 5, 66, 1, 6, 2, 9, 24};
    r.Objectives[1] = {4, 6, 5, 4, 0, 3, 2, 7, 0, 0, 12};
    r.SpecialName1 = "PRINCE OF WALES";
    r.SpecialName2 = "REPULSE";
    r.SpecialClass1 = 166;
    r.SpecialClass2 = 156;
    r.DispersalClass1 = 140;
    r.DispersalClass2 = 210;
    for (int i = 0; i < 6; ++i)
        r.SpecialPlacements[i] = {static_cast<std::uint8_t>(40 + i), static_cast<std::uint8_t>(20 + i),
                                  static_cast<std::uint8_t>(1 + i)};
    r.SpecialHeading = 2;
    r.Reserved185 = 185;
    // The first byte of each triple runs from 0 to 19 across both sides, so each triple can be
    // told from the others and a swap of sides or rows changes the bytes.
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < 10; ++i)
            r.StartBonuses[side][i] = {static_cast<std::uint8_t>(side * 10 + i),
                                       static_cast<std::uint8_t>(i % 5 + 1),
                                       static_cast<std::uint8_t>(side + 1)};
    return r;
}

TEST(ScenarioRecordCodec, RecordAndBytesRoundTrip) {
    const ScenarioRecord r = FullRecord();
    const ScenarioRecordBytes bytes = EncodeScenarioRecord(r);
    // Agreement alone cannot prove the layout, since encoder and decoder could share the same
    // wrong offset. The fixed positions in the next test settle that.
    EXPECT_EQ(DecodeScenarioRecord(bytes), r);
    EXPECT_EQ(EncodeScenarioRecord(DecodeScenarioRecord(bytes)), bytes);
    EXPECT_FALSE(ValidateScenarioRecord(bytes).has_value());
}

TEST(ScenarioRecordCodec, FieldsSitAtTheirOffsets) {
    const ScenarioRecordBytes b = EncodeScenarioRecord(FullRecord());
    // Joins two bytes with the low one first: 0x02 and 0x01 give 0x02 | 0x100 = 0x0102. The bytes
    // are promoted to int before the shift, so nothing is lost.
    auto word = [&b](std::size_t at) { return b[at] | (b[at + 1] << 8); };
    EXPECT_EQ(word(0), 0x0102);
    EXPECT_EQ(word(2), 513);
    EXPECT_EQ(b[4], 2);
    // A string is a length byte followed by a fixed number of places. The name has its length at 5
    // and its 25 places at 6 to 30, so the next length byte is at 31.
    EXPECT_EQ(b[5], 25);
    EXPECT_EQ(b[6], 'A');
    EXPECT_EQ(b[30], 'Y');
    EXPECT_EQ(b[31], 1);
    EXPECT_EQ(b[32], '3');
    EXPECT_EQ(b[33], 0);  // unused places of a string are 0
    EXPECT_EQ(b[42], 4);
    EXPECT_EQ(b[43], 1);
    EXPECT_EQ(b[44], 5);
    EXPECT_EQ(b[45], 's');
    EXPECT_EQ(b[55], 55);
    EXPECT_EQ(word(56), 1000);
    // Entry 15 of the list starts at 56 + 2 * 15 = 86, and the list ends just before offset 88.
    EXPECT_EQ(word(86), 1015);
    EXPECT_EQ(word(88), 0x0A0B);
    EXPECT_EQ(word(90), 520);
    EXPECT_EQ(b[92], 11);
    EXPECT_EQ(b[93], 93);
    EXPECT_EQ(word(94), 0xBEEF);
    EXPECT_EQ(word(96), 0x1234);
    EXPECT_EQ(word(98), 2950);
    EXPECT_EQ(word(100), 300);
    EXPECT_EQ(b[102], 3);
    EXPECT_EQ(b[103], 103);
    EXPECT_EQ(b[104], 104);
    EXPECT_EQ(b[105], 100);
    EXPECT_EQ(b[106], 4);
    EXPECT_EQ(b[107], 1);
    // Objective bytes in their order: kind, thresholds, spare, class, count, port, delivered, spare, turns.
    const std::array<std::uint8_t, 22> objectives = {1, 11, 13, 16, 5, 66, 1, 6, 2, 9, 24,
                                                     4, 6,  5,  4,  0, 3,  2, 7, 0, 0, 12};
    // Two objectives of 11 bytes each fill offsets 108 to 129, directly before the length byte of
    // the first special name.
    EXPECT_TRUE(std::equal(objectives.begin(), objectives.end(), b.begin() + 108));
    EXPECT_EQ(b[130], 15);
    EXPECT_EQ(b[131], 'P');
    EXPECT_EQ(b[146], 7);
    EXPECT_EQ(b[147], 'R');
    EXPECT_EQ(b[162], 166);
    EXPECT_EQ(b[163], 156);
    EXPECT_EQ(b[164], 140);
    EXPECT_EQ(b[165], 210);
    EXPECT_EQ(b[166], 40);
    EXPECT_EQ(b[167], 20);
    EXPECT_EQ(b[168], 1);
    // The sixth placement starts at 166 + 5 * 3 = 181, so its three bytes end at 183, just before
    // the heading.
    EXPECT_EQ(b[181], 45);
    EXPECT_EQ(b[183], 6);
    EXPECT_EQ(b[184], 2);
    EXPECT_EQ(b[185], 185);
    EXPECT_EQ(b[186], 0);  // player bonus 1: category 0, kind 1, level 1
    EXPECT_EQ(b[187], 1);
    EXPECT_EQ(b[188], 1);
    EXPECT_EQ(b[216], 10);  // computer bonus 1 starts after ten player triples
    EXPECT_EQ(b[218], 2);
    // Triple 20 starts at 186 + 19 * 3 = 243, and its last byte, 245, is also the last of the
    // record.
    EXPECT_EQ(b[243], 19);  // last triple
    EXPECT_EQ(b[245], 2);
}

TEST(ScenarioRecordCodec, ValidationNamesWhatIsBroken) {
    const ScenarioRecordBytes good = EncodeScenarioRecord(FullRecord());
    struct Case {
        std::size_t at;
        std::uint8_t value;
        const char* expected;
    };
    // The two tile set characters replace byte 32, the single used place of the text "3", so they
    // count as part of the suffix and not as leftover padding.
    const Case cases[] = {
        {5, 26, "name"},                  // name length above 25
        {31, 11, "tile set"},             // tile set length above 10
        {130, 16, "first special name"},  // special name above 15
        {4, 0, "scenario type"},
        {4, 4, "scenario type"},
        {92, 19, "map region"},
        {32, '.', "tile set"},  // the suffix goes into a file name
        {32, '/', "tile set"},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh copy, so the message can only concern the one byte changed
        // here.
        ScenarioRecordBytes bad = good;
        bad[c.at] = c.value;
        auto fault = ValidateScenarioRecord(bad);
        // This has to stop the test when there is no fault, because the next line dereferences the
        // optional.
        ASSERT_TRUE(fault.has_value()) << "byte " << c.at;
        EXPECT_NE(fault->find(c.expected), std::string::npos) << *fault;
    }
}

}  // namespace
}  // namespace kestrane
