// Unit families: the class-code ranges that decide how a unit moves, fights, is drawn and is
// saved. Every rule that asks "is this a two-cell ship, an aircraft, a battery ..." asks here.
#pragma once

namespace kestrane {

struct ClassRange {
    int lo, hi;
    constexpr bool Has(int classCode) const { return classCode >= lo && classCode <= hi; }
};

inline constexpr ClassRange TransportClasses{1, 9};
inline constexpr ClassRange SubmarineClasses{10, 19};
inline constexpr ClassRange OneCellShipClasses{1, 49};  // transports, submarines, escorts, cruisers
inline constexpr ClassRange GunShipClasses{20, 69};     // fire artillery
inline constexpr ClassRange TwoCellClasses{50, 79};     // a second record (id + 100) on the next cell
inline constexpr ClassRange CarrierClasses{70, 79};
inline constexpr ClassRange AirStrikeClasses{70, 89};  // carriers and aircraft strike from the air
inline constexpr ClassRange AircraftClasses{80, 89};
inline constexpr ClassRange AuxiliaryClasses{90, 99};
inline constexpr ClassRange BatteryClasses{100, 109};  // port batteries and radars
inline constexpr ClassRange FiringBatteryClasses{100, 106};
inline constexpr ClassRange RadarClasses{107, 109};

constexpr bool IsTwoCellClass(int classCode) {
    return TwoCellClasses.Has(classCode);
}
constexpr bool IsPlaneClass(int classCode) {
    return AircraftClasses.Has(classCode);
}
constexpr bool IsBatteryClass(int classCode) {
    return BatteryClasses.Has(classCode);
}

}  // namespace kestrane
