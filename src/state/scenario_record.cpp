// Scenario record codec: every byte of the 246-byte layout, written and read field by field.
#include "state/scenario_record.h"

#include <cctype>

#include "state/byte_codec.h"

namespace kestrane {
namespace off = scenario_offsets;

namespace {

// Bytes per placement (Class, x, y) and per bonus (Category, Kind, Level). The bonus block is the
// last in the record: 186 + 2 sides * 10 bonuses * 3 bytes = 246, exactly ScenarioRecordSize, so
// raising either bonus constant would write past the end.
constexpr std::size_t kPlacementSize = 3, kBonusSize = 3, kBonusesPerSide = 10;

}  // namespace

void EncodeMissionObjective(const MissionObjectiveRecord& o,
                            std::span<std::uint8_t, MissionObjectiveSize> out) {
    // The order of this list is the file order, and DecodeMissionObjective relies on the same
    // indices. A twelfth value would not compile, but a forgotten one would: the array would
    // simply end in a zero byte.
    const std::array<std::uint8_t, MissionObjectiveSize> bytes = {
        o.Kind,  o.Threshold1, o.Threshold2, o.Threshold3, o.Spare1,   o.Class,
        o.Count, o.Port,       o.Delivered,  o.Spare2,     o.TurnLimit};
    std::copy(bytes.begin(), bytes.end(), out.begin());
}

// Mirror of EncodeMissionObjective: index n here must be the n-th value of the list there. No
// value is checked, so any 11 bytes give a record.
MissionObjectiveRecord DecodeMissionObjective(std::span<const std::uint8_t, MissionObjectiveSize> in) {
    MissionObjectiveRecord o;
    o.Kind = in[0];
    o.Threshold1 = in[1];
    o.Threshold2 = in[2];
    o.Threshold3 = in[3];
    o.Spare1 = in[4];
    o.Class = in[5];
    o.Count = in[6];
    o.Port = in[7];
    o.Delivered = in[8];
    o.Spare2 = in[9];
    o.TurnLimit = in[10];
    return o;
}

ScenarioRecordBytes EncodeScenarioRecord(const ScenarioRecord& r) {
    // Zeroed first, so a byte that no write below touches goes out as 0 rather than as leftover
    // memory. Every field has a fixed offset, so the order of the writes does not matter.
    ScenarioRecordBytes bytes{};
    ByteWriter w(bytes);
    w.U16(off::Slot, r.Slot);
    w.U16(off::Id, r.Id);
    w.U8(off::Type, r.Type);
    w.Str(off::Name, r.Name);
    w.Str(off::TileSet, r.TileSet);
    w.U8(off::PlayerNation, r.PlayerNation);
    w.U8(off::ComputerNation, r.ComputerNation);
    w.Str(off::SpareText, r.SpareText);
    // Reserved and spare fields are carried through like the others, so that decoding a record and
    // encoding it again keeps their values.
    w.U8(off::Reserved55, r.Reserved55);
    // Two bytes per entry from offset 56. ListEnd at 88 leaves room for (88 - 56) / 2 = 16
    // entries; a longer array would run into it.
    for (std::size_t i = 0; i < r.CampaignMissions.size(); ++i)
        w.U16(off::CampaignMissions + 2 * i, r.CampaignMissions[i]);
    w.U16(off::ListEnd, r.ListEnd);
    w.U16(off::MapNumber, r.MapNumber);
    w.U8(off::MapRegion, r.MapRegion);
    w.U8(off::Reserved93, r.Reserved93);
    // The check words are stored as they stand in the record, not computed here. A caller that
    // changes the slot, the map number or the first objective's thresholds must set them again
    // with ScenarioCheckWord1 and ScenarioCheckWord2 for them to match.
    w.U16(off::CheckWord1, r.CheckWord1);
    w.U16(off::CheckWord2, r.CheckWord2);
    w.U16(off::StartMoney, r.StartMoney);
    w.U16(off::ArtilleryPer100, r.ArtilleryPer100);
    w.U8(off::ArtilleryTypes, r.ArtilleryTypes);
    w.U8(off::Reserved103, r.Reserved103);
    w.U8(off::Reserved104, r.Reserved104);
    w.U8(off::PortAttackInterval, r.PortAttackInterval);
    w.U8(off::Restriction, r.Restriction);
    w.U8(off::PortGuard, r.PortGuard);
    // Each objective gets its own 11-byte window: the first at 108, the second at 119, ending just
    // before SpecialName1 at 130. The count given to a fixed-size span must equal its extent,
    // hence MissionObjectiveSize twice.
    for (std::size_t i = 0; i < 2; ++i)
        EncodeMissionObjective(r.Objectives[i], std::span<std::uint8_t, MissionObjectiveSize>(
                                                    bytes.data() + off::Objectives + i * MissionObjectiveSize,
                                                    MissionObjectiveSize));
    w.Str(off::SpecialName1, r.SpecialName1);
    w.Str(off::SpecialName2, r.SpecialName2);
    w.U8(off::SpecialClass1, r.SpecialClass1);
    w.U8(off::SpecialClass2, r.SpecialClass2);
    w.U8(off::DispersalClass1, r.DispersalClass1);
    w.U8(off::DispersalClass2, r.DispersalClass2);
    for (std::size_t i = 0; i < r.SpecialPlacements.size(); ++i) {
        // Entry 2, for example, starts at 166 + 2 * 3 = 172. SpecialHeading at 184 leaves room for
        // six entries.
        const std::size_t at = off::SpecialPlacements + i * kPlacementSize;
        w.U8(at, r.SpecialPlacements[i].Class);
        w.U8(at + 1, r.SpecialPlacements[i].x);
        w.U8(at + 2, r.SpecialPlacements[i].y);
    }
    w.U8(off::SpecialHeading, r.SpecialHeading);
    w.U8(off::Reserved185, r.Reserved185);
    for (std::size_t side = 0; side < 2; ++side)
        for (std::size_t i = 0; i < kBonusesPerSide; ++i) {
            // The sides follow each other, ten bonuses each: bonus 3 of side 1 is number 13 and
            // sits at 186 + 13 * 3 = 225.
            const std::size_t at = off::StartBonuses + (side * kBonusesPerSide + i) * kBonusSize;
            const ScenarioBonus& b = r.StartBonuses[side][i];
            w.U8(at, b.Category);
            w.U8(at + 1, b.Kind);
            w.U8(at + 2, b.Level);
        }
    return bytes;
}

// Reads each field from the offset EncodeScenarioRecord writes it to. Nothing is judged here, so
// run ValidateScenarioRecord on the same bytes first if they come from a file.
ScenarioRecord DecodeScenarioRecord(std::span<const std::uint8_t, ScenarioRecordSize> bytes) {
    ByteReader rd(bytes);
    ScenarioRecord r;
    r.Slot = rd.U16(off::Slot);
    r.Id = rd.U16(off::Id);
    r.Type = rd.U8(off::Type);
    // The number in Str<> is the text capacity without the length byte: 5 + 1 + 25 = 31, where
    // TileSet begins. It must agree with the capacity listed in ValidateScenarioRecord.
    r.Name = rd.Str<25>(off::Name);
    r.TileSet = rd.Str<10>(off::TileSet);
    r.PlayerNation = rd.U8(off::PlayerNation);
    r.ComputerNation = rd.U8(off::ComputerNation);
    r.SpareText = rd.Str<10>(off::SpareText);
    r.Reserved55 = rd.U8(off::Reserved55);
    for (std::size_t i = 0; i < r.CampaignMissions.size(); ++i)
        r.CampaignMissions[i] = rd.U16(off::CampaignMissions + 2 * i);
    r.ListEnd = rd.U16(off::ListEnd);
    r.MapNumber = rd.U16(off::MapNumber);
    r.MapRegion = rd.U8(off::MapRegion);
    r.Reserved93 = rd.U8(off::Reserved93);
    r.CheckWord1 = rd.U16(off::CheckWord1);
    r.CheckWord2 = rd.U16(off::CheckWord2);
    r.StartMoney = rd.U16(off::StartMoney);
    r.ArtilleryPer100 = rd.U16(off::ArtilleryPer100);
    r.ArtilleryTypes = rd.U8(off::ArtilleryTypes);
    r.Reserved103 = rd.U8(off::Reserved103);
    r.Reserved104 = rd.U8(off::Reserved104);
    r.PortAttackInterval = rd.U8(off::PortAttackInterval);
    r.Restriction = rd.U8(off::Restriction);
    r.PortGuard = rd.U8(off::PortGuard);
    for (std::size_t i = 0; i < 2; ++i)
        r.Objectives[i] = DecodeMissionObjective(std::span<const std::uint8_t, MissionObjectiveSize>(
            bytes.data() + off::Objectives + i * MissionObjectiveSize, MissionObjectiveSize));
    r.SpecialName1 = rd.Str<15>(off::SpecialName1);
    r.SpecialName2 = rd.Str<15>(off::SpecialName2);
    r.SpecialClass1 = rd.U8(off::SpecialClass1);
    r.SpecialClass2 = rd.U8(off::SpecialClass2);
    r.DispersalClass1 = rd.U8(off::DispersalClass1);
    r.DispersalClass2 = rd.U8(off::DispersalClass2);
    for (std::size_t i = 0; i < r.SpecialPlacements.size(); ++i) {
        const std::size_t at = off::SpecialPlacements + i * kPlacementSize;
        // The braces fill the members by position, so this depends on Class, x and y being
        // declared in file order.
        r.SpecialPlacements[i] = {rd.U8(at), rd.U8(at + 1), rd.U8(at + 2)};
    }
    r.SpecialHeading = rd.U8(off::SpecialHeading);
    r.Reserved185 = rd.U8(off::Reserved185);
    for (std::size_t side = 0; side < 2; ++side)
        for (std::size_t i = 0; i < kBonusesPerSide; ++i) {
            // Same formula as in the encoder; the two must change together or the bonuses land on
            // the wrong side.
            const std::size_t at = off::StartBonuses + (side * kBonusesPerSide + i) * kBonusSize;
            r.StartBonuses[side][i] = {rd.U8(at), rd.U8(at + 1), rd.U8(at + 2)};
        }
    return r;
}

// Works on the raw bytes because an overlong length byte can only be seen before the strings are
// decoded. It stops at the first problem and returns that one message.
std::optional<std::string> ValidateScenarioRecord(std::span<const std::uint8_t, ScenarioRecordSize> bytes) {
    struct StringField {
        std::size_t at, capacity;
        const char* name;
    };
    constexpr std::array<StringField, 5> kStrings = {{{off::Name, 25, "name"},
                                                      {off::TileSet, 10, "tile set"},
                                                      {off::SpareText, 10, "spare text"},
                                                      {off::SpecialName1, 15, "first special name"},
                                                      {off::SpecialName2, 15, "second special name"}}};
    // The byte at a string's offset is its length and the text follows. A length equal to the
    // capacity passes: 25 is accepted for the name, 26 is not.
    for (const auto& s : kStrings)
        if (bytes[s.at] > s.capacity) return std::string("the ") + s.name + " is longer than its field";
    const std::uint8_t type = bytes[off::Type];
    if (type < DeathMatch || type > Campaign) return "unknown scenario type " + std::to_string(type);
    if (bytes[off::MapRegion] > 18)
        return "map region " + std::to_string(bytes[off::MapRegion]) + " is not 0..18";
    // The length was checked above to be at most 10, so this loop stays inside the tile set field.
    // An empty tile set passes, as there is no character to test.
    for (std::size_t i = 0; i < bytes[off::TileSet]; ++i)
        if (!std::isalnum(bytes[off::TileSet + 1 + i])) return "the tile set is not a plain suffix";
    return std::nullopt;
}

// Map 3 in slot 2 gives 7 * 3 + 13 * 2 = 47. Larger sums keep only their low 16 bits: map 10000 in
// slot 0 gives 70000 - 65536 = 4464.
std::uint16_t ScenarioCheckWord1(const ScenarioRecord& r) {
    return static_cast<std::uint16_t>(7u * r.MapNumber + 13u * r.Slot);
}

// Only the first objective counts. Thresholds 10, 20 and 30 give 30 + 100 + 330 = 460; with
// byte-sized thresholds the sum is at most 19 * 255 = 4845, so it does not wrap.
std::uint16_t ScenarioCheckWord2(const ScenarioRecord& r) {
    const MissionObjectiveRecord& o = r.Objectives[0];
    return static_cast<std::uint16_t>(3u * o.Threshold1 + 5u * o.Threshold2 + 11u * o.Threshold3);
}

}  // namespace kestrane
