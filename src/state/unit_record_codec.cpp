// Unit record codec: the offsets of the saved-game layout, in one place.
#include "state/unit_record_codec.h"

#include "state/byte_codec.h"

namespace kestrane {
namespace {

// Offsets of the reserved bytes, in the order they are kept in UnitRecord::Reserved.
constexpr std::array<std::size_t, 8> kReservedOffsets = {26, 27, 29, 41, 46, 47, 51, 63};

}  // namespace

// Fields go to absolute offsets, so the order of the lines is free but the numbers are not: they
// must agree with DecodeUnitRecord and with kReservedOffsets. Y3 takes two bytes at 30 while X3
// takes one at 28.
void EncodeUnitRecord(const UnitRecord& u, std::span<std::uint8_t, UnitRecordSize> out) {
    ByteWriter w(out);
    w.U16(0, u.RecordId);
    w.U8(2, u.X);
    w.U8(3, u.Y);
    w.U8(4, u.Heading);
    w.U8(5, u.HullKind);
    // Sixteen bytes, 6 to 21, belong to the name before STANJE at 22; the decoder reads it back as
    // at most 15 characters.
    w.Str(6, u.IME);
    w.U8(22, u.STANJE);
    w.U8(23, u.X2);
    w.U8(24, u.Y2);
    w.U8(25, u.VID);
    w.U8(28, u.X3);
    w.U16(30, u.Y3);
    w.U8(32, u.ZONA);
    w.U8(33, u.SEKTOR);
    w.U8(34, u.SINA);
    w.U8(35, u.GRUPA);
    w.U8(36, u.Speed);
    w.U8(37, u.RangeClass);
    w.U8(38, u.oklop);
    w.U8(39, u.PALJBA);
    w.U8(40, u.TIP);
    w.U16(42, u.POZADINA);
    w.U16(44, u.BMP);
    w.U8(48, u.Selected);
    w.U8(49, u.Done);
    w.U8(50, u.AlertCount);
    w.U16(52, u.ISPOD);
    w.U8(54, u.Alive);
    w.U8(55, u.HitCode);
    w.U8(56, u.PortHitFlag);
    // Five bytes, 57 to 61, are free for this array; a sixth entry would land on ExtraValue at 62.
    for (std::size_t i = 0; i < u.AppliedBonus.size(); ++i) w.U8(57 + i, u.AppliedBonus[i]);
    w.U8(62, u.ExtraValue);
    // Carries the reserved bytes through a load and a save; entry 2, for instance, goes to byte
    // 29.
    for (std::size_t i = 0; i < kReservedOffsets.size(); ++i) w.U8(kReservedOffsets[i], u.Reserved[i]);
}

// Mirrors EncodeUnitRecord offset by offset, so a change to one needs the same change in the
// other. Values are taken as stored, without range checks.
UnitRecord DecodeUnitRecord(std::span<const std::uint8_t, UnitRecordSize> in) {
    ByteReader r(in);
    UnitRecord u;
    u.RecordId = r.U16(0);
    u.X = r.U8(2);
    u.Y = r.U8(3);
    u.Heading = r.U8(4);
    u.HullKind = r.U8(5);
    u.IME = r.Str<15>(6);
    u.STANJE = r.U8(22);
    u.X2 = r.U8(23);
    u.Y2 = r.U8(24);
    u.VID = r.U8(25);
    u.X3 = r.U8(28);
    u.Y3 = r.U16(30);
    u.ZONA = r.U8(32);
    u.SEKTOR = r.U8(33);
    u.SINA = r.U8(34);
    u.GRUPA = r.U8(35);
    u.Speed = r.U8(36);
    u.RangeClass = r.U8(37);
    u.oklop = r.U8(38);
    u.PALJBA = r.U8(39);
    u.TIP = r.U8(40);
    u.POZADINA = r.U16(42);
    u.BMP = r.U16(44);
    u.Selected = r.U8(48);
    u.Done = r.U8(49);
    u.AlertCount = r.U8(50);
    u.ISPOD = r.U16(52);
    u.Alive = r.U8(54);
    u.HitCode = r.U8(55);
    u.PortHitFlag = r.U8(56);
    for (std::size_t i = 0; i < u.AppliedBonus.size(); ++i) u.AppliedBonus[i] = r.U8(57 + i);
    u.ExtraValue = r.U8(62);
    for (std::size_t i = 0; i < kReservedOffsets.size(); ++i) u.Reserved[i] = r.U8(kReservedOffsets[i]);
    return u;
}

}  // namespace kestrane
