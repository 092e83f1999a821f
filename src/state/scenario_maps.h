// The maps the scenario catalogue refers to: one entry per map number, saying what the map
// file "/BAZE/ZEM/F<n>_OST.TXT" must show so that every scenario using it can be played and
// won (size, region, geography, start areas, and the ports with owner, class and number).
// The data generator builds one map file per entry from this table; the catalogue tests check
// each scenario's objective against the ports listed here. Nothing in the game reads it.
//
// Conventions for the generator:
// - Owner 1 is the player's side, 2 the computer's, as in the map file's port values 1..4.
//   PortClass 1 is a major port (file value 1 or 2), 2 an ordinary one (value 3 or 4). Major
//   ports only stay major when the scenario's objective is of kind 1 or 2; the others read them
//   as ordinary, so one map serves both.
// - Ports are numbered in file order: list them in the order given here. A port's name comes
//   from the region's name list by its number; the coordinates in "Where" are the intended cell.
// - Regions 6, 11, 16 and 17 draw sea and island labels at fixed cells, so all maps of such a
//   region share one geography (and one size); keep the land where the labels say it is.
// - Width and height are mini-map sizes (24..36, 42..48, 54..66, 72..96).
// - Start areas are the 6x6 start blocks (start pseudo-zones 1..4); a block is needed for each
//   alliance bit listed (1 USA/Canada, 2 Germany/Italy, 3 Britain/Australia/New Zealand, 4 Japan).
// - Every side that has planes needs at least one own port with free land within 3 cells.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace kestrane {

// One port line of a map row. It is a plain aggregate filled by position, as in {4, C, Ord,
// "Delta: Liverpool (76,26)"}, so the order of the four fields is part of the table's format. A
// default-constructed entry has Number 0, and that zero is how the counting and lookup methods
// recognise the unfilled tail of the port array.
struct MapPortSpec {
    // In each row the numbers start at 1 and rise by one, so port N stands at Ports[N - 1].
    // Inserting a port in the middle means renumbering the ones after it, and EscortPort with
    // them: on map 181 a new port ahead of Kola Inlet would move that port from 2 to 3, and
    // EscortPort would have to follow. Renumbering also changes which name a port gets from the
    // region's name list.
    std::uint8_t Number = 0;     // port number in file order, 1..25; 0 = unused entry
    // Ownership is relative to who plays, not to a nation, so the same harbour changes value
    // between maps of one geography: Halifax is 2 on map 101, where the player leads the Axis, and
    // 1 on map 102, where the player is Allied.
    std::uint8_t Owner = 0;      // 1 player, 2 computer
    // The class is set per map rather than per place. Casablanca is ordinary on map 121 and major
    // on map 122, because the objectives of the scenarios using each map differ. Changing it
    // shifts a port from one CountPorts total to the other but leaves PortCount as it was.
    std::uint8_t PortClass = 0;  // 1 major, 2 ordinary
    // Free text with the cell written as (x,y), sometimes followed by a note such as "escort
    // target". The compiler checks neither the cell nor the note, so an edit here has to be
    // compared by hand with the map size and with EscortPort. The view owns no characters: the
    // table's string literals live for the whole program, but a view made from a temporary string
    // would dangle.
    std::string_view Where;      // place and intended cell
};

// Turns an alliance number 1..4 into its mask bit: 1 gives 1, 2 gives 2, 3 gives 4 and 4 gives 8.
// The argument counts from 1. Passing 0 would shift by -1, which is undefined and is rejected by
// the compiler in a constant expression; passing 9 would shift the bit out of the byte and give 0.
constexpr std::uint8_t AllianceBit(int alliance) {
    // The shift is done in unsigned int, wider than the result, so the cast makes the narrowing to
    // one byte explicit. It loses nothing for alliances up to 8.
    return static_cast<std::uint8_t>(1u << (alliance - 1));
}

// One map row, an aggregate whose table entries are written by position. Adding, removing or
// reordering a field therefore means editing all rows. Some mistakes do not show at compile time:
// Geography, PlayerStart and ComputerStart are neighbours of one type, as are the two alliance
// masks, so swapped values still build and merely describe another map.
struct ScenarioMapSpec {
    // The key FindScenarioMap searches by. It needs 16 bits because the numbers go up to 552. They
    // are distinct and nonzero, but the rows are grouped by region and not sorted by number: 123
    // is followed by 410 and then 141. A map number is also not a scenario ID: scenario 75 plays
    // on map 161, while map 75 serves other scenarios.
    std::uint16_t MapNumber = 0;
    // Width comes first, so {101, 96, 64, ...} is 96 cells across and 64 down. Coordinates in the
    // texts count from 1 up to and including these values, as in x88..96 on the 96-wide map 91.
    // Rows that say "same geography" carry the same size as the row they name, so a size change
    // has to be made in the whole group.
    std::uint8_t Width = 0, Height = 0;
    // Counts from 1, so region 1 uses texture row 0 and region 18 row 17; the default 0 has no
    // row. A region does not fix the size by itself: region 8 holds a 42 by 48 map and a 66 by 42
    // one. The number also decides which name list the port numbers index.
    std::uint8_t Region = 0;  // the scenario record's MapRegion 1..18; texture row = Region - 1
    // The first row of a geography spells out the land; later rows only point back to it, as maps
    // 176, 177 and 178 all point to 175. Editing the full text thus changes what the dependent
    // rows mean too, and their ports and start areas must still fit the altered coast.
    std::string_view Geography;
    // Prose with cell ranges, usually mirrored when a second map turns the sides round: map 175
    // starts the player in Tokio Bay and the computer in the south-east, map 176 the reverse. The
    // number of areas named does not give the number of alliances. Map 102 names one player area
    // for two alliances, and map 101 names two computer areas for one, so take the alliances from
    // the masks.
    std::string_view PlayerStart, ComputerStart;
    // A side can hold several alliances at once: USA | BRIT is 1 | 4 = 5, and AXIS | JAPAN is 2 |
    // 8 = 10. In the table the two masks of a row are both nonzero and share no bit, so each start
    // block belongs to exactly one side. Keep that when adding a row, since one alliance on both
    // sides would claim the same block twice.
    std::uint8_t PlayerAlliances = 0, ComputerAlliances = 0;  // AllianceBit masks
    // Fixed room for 12 ports, so that the whole row can be a compile-time constant. Maps 461 and
    // 462 fill all 12; one more port there needs a larger array, and until then the compiler
    // rejects the extra initialiser. Shorter rows leave the remaining entries with Number 0, so
    // size() is 12 for any map and PortCount() must be used for the real number.
    std::array<MapPortSpec, 12> Ports{};
    // A port number, not an array index; pass it to Port() to get the entry. Because Port(0) gives
    // nullptr, a map without an escort target needs no separate case. Map 161 holds 5, which leads
    // to Brisbane. In the rows that set it, the port is one of the player's own and its Where text
    // carries the "escort target" note, so the two have to be changed together.
    std::uint8_t EscortPort = 0;   // target port of the escort objectives on this map, 0 none
    // Cells the land must stay clear of because scenarios place ships there directly, apart from
    // the start areas. On map 530 the block x29..32, y17..21 fits between the atoll, which ends at
    // x22, and the reef at y8..10. The text may give ranges, as there, or single cells, as (18,2)
    // and (25,34) on map 520.
    std::string_view KeepOpenSea;  // cells that special placements use
    // IDs separated by single spaces. Before changing a port's owner or class, check the
    // objectives of each scenario listed here, since they all share the row: map 161 alone serves
    // eleven.
    std::string_view UsedBy;       // scenario IDs

    // Counts the filled entries by their nonzero Number, for example 6 on map 540. The result
    // equals CountPorts summed over both owners and both classes, provided each filled entry uses
    // only the values 1 and 2.
    constexpr int PortCount() const {
        int n = 0;
        // The comparison is a bool that adds 0 or 1. The loop visits all 12 entries and does not
        // stop at the first unused one, so a gap in the list would not cut the count short.
        for (const auto& p : Ports) n += p.Number != 0;
        return n;
    }
    // Counts the ports matching one owner and one class. On map 75 the computer has 2 major ports,
    // Cherbourg and Calais, and 3 ordinary ones. For a scenario whose objective reads major ports
    // as ordinary, add both classes, here 2 + 3 = 5. Both parameters are bytes using the values 1
    // and 2, so swapped arguments compile: on map 175 (2, 1) gives 0 while (1, 2) gives 4.
    constexpr int CountPorts(std::uint8_t owner, std::uint8_t portClass) const {
        int n = 0;
        // The whole && chain is evaluated before +=, so an entry adds at most 1. The Number test
        // keeps unused entries out even for the arguments (0, 0): their owner and class are both
        // 0, and without the test map 101 would report its 4 empty entries as ports.
        for (const auto& p : Ports) n += p.Number != 0 && p.Owner == owner && p.PortClass == portClass;
        return n;
    }
    // Looks a port up by its number and returns a pointer into this object's own array. For a row
    // of the table that pointer stays valid for the whole program; taken from a local copy or a
    // temporary ScenarioMapSpec it dies with that object. If a number were entered twice, the
    // first entry would win.
    constexpr const MapPortSpec* Port(std::uint8_t number) const {
        // Unused entries also hold Number 0, so the test for a nonzero argument is what makes 0
        // mean "no port". Without it, Port(0) on map 101 would match the ninth entry, which is
        // blank, and a map without an escort target would seem to have one.
        for (const auto& p : Ports)
            if (p.Number == number && number != 0) return &p;
        // Reached for 0 and for a number the map does not list, such as 9 on map 101 with its 8
        // ports. Callers have to test the result before using it.
        return nullptr;
    }
};

namespace map_spec {
// These short names keep the port lists readable. They sit in their own namespace, and the table's
// lambda pulls them in with a using directive of its own, so single letters do not spill into
// kestrane for all who include the header.
inline constexpr std::uint8_t P = 1, C = 2;      // owner
// The same type and the same values as the owner constants, so the compiler cannot tell the two
// columns apart. {1, Ord, P, ...} would build and mean owner 2, class 1: a major port of the
// computer instead of an ordinary one of the player.
inline constexpr std::uint8_t Maj = 1, Ord = 2;  // class
// The values are 1, 2, 4 and 8. Combining them with | yields an int, which the braces of a row
// accept for a byte field only because the operands are constants and the result fits.
inline constexpr std::uint8_t USA = AllianceBit(1), AXIS = AllianceBit(2), BRIT = AllianceBit(3),
                              JAPAN = AllianceBit(4);
}  // namespace map_spec

// clang-format off
inline constexpr auto ScenarioMapTable = [] {
    using namespace map_spec;
    // The 35 must match the number of rows. One row too many fails to compile, but one too few is
    // silent: the array would end in a blank row with MapNumber 0, and FindScenarioMap(0) would
    // return it instead of nullptr. The doubled braces are needed because std::array wraps a
    // built-in array, the outer pair being for the one and the inner for the other; the port lists
    // inside each row do the same.
    return std::array<ScenarioMapSpec, 35>{{
    // ---- Region 1: North Atlantic --------------------------------------------------------
    {101, 96, 64, 1,
     "North Atlantic: Canada and Newfoundland down the west edge (x1..12, y4..40), Greenland top-left "
     "(x14..30, y1..6), Iceland (x44..54, y4..10), British Isles (x70..86, y14..34), France and Spain "
     "in the south-east (x78..96, y40..64); open ocean in the centre",
     "off the Bay of Biscay (x76..84, y44..52)", "near Newfoundland (x12..20, y26..34) and west of Ireland",
     AXIS, BRIT,
     {{{1, C, Ord, "Alfa: Halifax (9,36)"}, {2, C, Ord, "Bravo: St John's (13,25)"}, {3, C, Ord, "Charlie: Reykjavik (46,8)"},
       {4, C, Ord, "Delta: Liverpool (76,26)"}, {5, C, Ord, "Echo: Londonderry (71,21)"}, {6, P, Ord, "Baker: Brest (80,42)"},
       {7, P, Ord, "Fox: Lorient (82,45)"}, {8, P, Ord, "Golf: St-Nazaire (84,48)"}}},
     0, "", "112 165 184 202 230 246 254 400 405"},
    {102, 96, 64, 1,
     "North Atlantic, same geography as map 101 (convoy lanes from Halifax to Liverpool)",
     "off Halifax (x12..18, y34..40): convoys must cross the ocean", "mid-ocean (x40..46, y30..36) and off Biscay",
     USA | BRIT, AXIS,
     {{{1, P, Ord, "Alfa: Halifax (9,36)"}, {2, P, Ord, "Bravo: St John's (13,25)"}, {3, P, Ord, "Charlie: Reykjavik (46,8)"},
       {4, P, Ord, "Delta: Liverpool (76,26), escort target"}, {5, P, Ord, "Echo: Londonderry (71,21)"},
       {6, C, Ord, "Baker: Brest (80,42)"}, {7, C, Ord, "Fox: Lorient (82,45)"}, {8, C, Ord, "Golf: St-Nazaire (84,48)"}}},
     4, "", "60 160 162 174 176 182"},
    // ---- Region 2: Central Atlantic ------------------------------------------------------
    {121, 72, 54, 2,
     "Central Atlantic: US east coast along the west edge (x1..6, y1..30), Bermuda (x14,y22), the Azores "
     "in the centre-north (x32..42, y12..20), Madeira and the Canaries off Morocco and West Africa in the "
     "east (x58..72, y16..54)",
     "off Norfolk (x8..14, y12..18)", "east of the Azores (x46..52, y20..26)",
     USA, AXIS,
     {{{1, P, Ord, "Fox: Norfolk (4,15)"}, {2, P, Ord, "Golf: Bermuda (14,22)"}, {3, P, Ord, "Hotel: Ponta Delgada, Azores (38,17), escort target"},
       {4, P, Ord, "India: Horta, Azores (33,14)"}, {5, C, Ord, "Juliet: Las Palmas (62,34)"}, {6, C, Ord, "Jig: Casablanca (68,22)"},
       {7, C, Ord, "Lima: Dakar (66,52)"}, {8, C, Ord, "King: Funchal, Madeira (58,26)"}}},
     3, "", "380 390"},
    {122, 72, 54, 2,
     "Central Atlantic, same geography as map 121; Casablanca and Dakar are the enemy's strongholds",
     "around the Azores (x30..36, y20..26)", "off Morocco (x56..62, y28..34)",
     BRIT, AXIS,
     {{{1, P, Ord, "Fox: Norfolk (4,15)"}, {2, P, Ord, "Golf: Bermuda (14,22)"}, {3, P, Ord, "Hotel: Ponta Delgada (38,17)"},
       {4, P, Ord, "India: Horta (33,14)"}, {5, C, Ord, "Juliet: Las Palmas (62,34)"}, {6, C, Maj, "Jig: Casablanca (68,22)"},
       {7, C, Maj, "Lima: Dakar (66,52)"}, {8, C, Ord, "King: Funchal (58,26)"}}},
     0, "", "10"},
    {123, 72, 54, 2,
     "Central Atlantic, same geography as map 121; the Allies hold the Azores",
     "off the Canaries (x54..60, y30..36)", "west of the Azores (x22..28, y14..20)",
     AXIS, USA | BRIT,
     {{{1, C, Ord, "Fox: Norfolk (4,15)"}, {2, C, Ord, "Golf: Bermuda (14,22)"}, {3, C, Maj, "Hotel: Ponta Delgada (38,17)"},
       {4, C, Maj, "India: Horta (33,14)"}, {5, P, Ord, "Juliet: Las Palmas (62,34)"}, {6, P, Ord, "Jig: Casablanca (68,22)"},
       {7, P, Ord, "Lima: Dakar (66,52)"}, {8, P, Ord, "King: Funchal (58,26)"}}},
     0, "", "248 425"},
    // ---- Region 3: Caribbean and the Guiana coast ------------------------------------------
    {410, 60, 48, 3,
     "Caribbean: the Lesser Antilles arc in the north-west (x8..20, y2..26), Trinidad (x14..18, y28..32), the "
     "Guiana coast of South America along the south (x20..60, y38..48), Devil's Island off it (x42,y35)",
     "north-west among the Antilles (x22..28, y6..12)", "off French Guiana (x46..52, y26..32)",
     USA | BRIT, AXIS,
     {{{1, C, Maj, "Lima: Devil's Island (42,35)"}, {2, C, Maj, "King: Cayenne (46,39)"}, {3, C, Ord, "Nan: Paramaribo (34,39)"},
       {4, C, Ord, "Mike: Georgetown (24,40)"}, {5, P, Ord, "Oscar: Port of Spain, Trinidad (15,30)"}, {6, P, Ord, "Papa: Antigua (16,4)"},
       {7, P, Ord, "Queen: Barbados (22,22)"}, {8, P, Ord, "Romeo: Martinique (14,12)"}}},
     0, "", "140 238"},
    // ---- Region 4: North Sea --------------------------------------------------------------
    {141, 54, 54, 4,
     "North Sea: Britain down the west edge (x1..14), Norway in the north-east (x36..54, y1..22), the "
     "Skagerrak (y22..34) between Norway and Denmark, Denmark and Germany in the south-east (x34..54, y36..54), "
     "the Netherlands along the south (x20..34, y46..54)",
     "Heligoland Bight (x38..44, y40..46)", "off the Firth of Forth (x16..22, y10..16)",
     AXIS, BRIT,
     {{{1, C, Ord, "Queen: Scapa Flow (10,3)"}, {2, C, Ord, "Romeo: Rosyth (12,14)"}, {3, C, Ord, "Roger: Harwich (13,44)"},
       {4, P, Ord, "Sierra: Wilhelmshaven (42,48)"}, {5, P, Ord, "Sugar: Kiel (50,44)"}, {6, P, Ord, "Tango: Heligoland (38,44)"},
       {7, P, Ord, "Victor: Frederikshavn (44,28)"}, {8, C, Ord, "Whiskey: Kristiansand (40,21)"}}},
     0, "", "120 150 220"},
    {142, 54, 54, 4,
     "North Sea, same geography as map 141; Britain's naval bases face German-held Norway",
     "off the Firth of Forth (x16..22, y10..16)", "off southern Norway (x32..38, y14..20)",
     BRIT, AXIS,
     {{{1, P, Maj, "Queen: Scapa Flow (10,3)"}, {2, P, Maj, "Romeo: Rosyth (12,14)"}, {3, P, Maj, "Roger: Harwich (13,44)"},
       {4, C, Ord, "Sierra: Wilhelmshaven (42,48)"}, {5, C, Ord, "Sugar: Kiel (50,44)"}, {6, C, Ord, "Tango: Heligoland (38,44)"},
       {7, C, Ord, "Victor: Frederikshavn (44,28)"}, {8, C, Ord, "Whiskey: Bergen (38,6)"}}},
     0, "", "178 228 244"},
    // ---- Region 5: Aegean -----------------------------------------------------------------
    {151, 42, 42, 5,
     "Aegean: Greece along the west (x1..12), Turkey along the east (x32..42), Crete across the south "
     "(x8..26, y36..40), the Cyclades in the centre with Mykonos (x20,y20), the Dodecanese off Turkey",
     "north of Crete (x12..18, y28..34)", "among the Dodecanese (x26..32, y18..24)",
     BRIT, AXIS,
     {{{1, P, Ord, "Victor: Souda Bay, Crete (12,36)"}, {2, P, Ord, "Whiskey: Castellorizo (40,38)"}, {3, C, Ord, "Yankee: Piraeus (8,16)"},
       {4, C, Maj, "Zulu: Mykonos (20,20)"}, {5, C, Maj, "Uncle: Leros (30,18)"}, {6, C, Ord, "Zebra: Kos (32,24)"},
       {7, C, Ord, "Alfa: Rhodes (36,32)"}, {8, C, Ord, "Bravo: Salonika (10,2)"}}},
     0, "", "186"},
    // ---- Region 6: Italy (labelled region: one geography) ----------------------------------
    {461, 54, 48, 6,
     "Central Mediterranean as the region's labels place it: Italy from the north-west (x10..22, y2..8) to the "
     "toe (x28..32, y30..34), Sicily (x18..28, y33..38), Sardinia (x5..10, y24..32), Corsica (x6..9, y15..21), "
     "the Yugoslav coast in the north-east (x40..54, y1..10), Tunisia in the south-west corner (x1..12, y40..48), "
     "Malta (x24,y42), Greece on the east edge (x50..54, y20..34)",
     "south of Sicily between Malta and Tunisia (x14..20, y41..46)", "Tyrrhenian Sea (x16..22, y22..28) and off Taranto",
     USA | BRIT, AXIS,
     {{{1, C, Ord, "Livorno (13,9)"}, {2, C, Ord, "Venice (24,4)"}, {3, C, Ord, "Vieste (34,14)"}, {4, C, Maj, "Salerno (26,22)"},
       {5, C, Ord, "Arbatax, Sardinia (10,28)"}, {6, C, Maj, "Messina (29,33)"}, {7, C, Ord, "Catanzaro (33,29)"},
       {8, C, Ord, "Tricase (40,23)"}, {9, C, Ord, "Ajaccio, Corsica (6,18)"}, {10, C, Maj, "Anzio (19,18)"},
       {11, P, Ord, "Malta (24,42)"}, {12, P, Ord, "Bizerte (8,41)"}}},
     0, "", "65 77 97 190 320 492"},
    {462, 54, 48, 6,
     "Central Mediterranean, same geography as map 461; Italy holds its ports, the British hold Malta and Greece's coast",
     "Gulf of Taranto (x34..40, y26..32)", "east of Malta (x28..34, y40..46)",
     AXIS, BRIT,
     {{{1, P, Ord, "Livorno (13,9)"}, {2, P, Ord, "Venice (24,4)"}, {3, P, Ord, "Vieste (34,14)"}, {4, P, Maj, "Salerno (26,22)"},
       {5, P, Ord, "Arbatax, Sardinia (10,28)"}, {6, P, Maj, "Messina (29,33)"}, {7, P, Ord, "Catanzaro (33,29)"},
       {8, P, Maj, "Tricase (40,23)"}, {9, P, Ord, "Ajaccio, Corsica (6,18)"}, {10, P, Ord, "Anzio (19,18)"},
       {11, C, Ord, "Malta (24,42)"}, {12, C, Ord, "Navarino, Greece (52,30)"}}},
     0, "", "155 170 250"},
    // ---- Region 7: English Channel ---------------------------------------------------------
    {75, 60, 36, 7,
     "English Channel: the south coast of England along the north (y1..12), France along the south (y24..36) "
     "with the Cotentin peninsula (x18..24, y18..30), the Strait of Dover at the east end (x52..60, y10..22)",
     "off the Isle of Wight (x24..30, y13..18)", "off the Seine bay (x32..38, y20..25)",
     USA | BRIT, AXIS,
     {{{1, P, Maj, "Weymouth (14,10)"}, {2, P, Maj, "Newport, Isle of Wight (27,11)"}, {3, P, Maj, "Brighton (40,10)"},
       {4, C, Maj, "Cherbourg (21,19)"}, {5, C, Ord, "Dieppe (44,24)"}, {6, C, Maj, "Calais (56,21)"},
       {7, C, Ord, "Le Havre (36,26)"}, {8, C, Ord, "St-Malo (10,30)"}}},
     0, "", "218 232 370 504"},
    {76, 60, 36, 7,
     "English Channel, same geography as map 75; the French coast is German-held",
     "at the west end off Brittany (x1..6, y18..24): the dash runs east", "off the Isle of Wight (x24..30, y13..18)",
     AXIS, USA | BRIT,
     {{{1, C, Ord, "Weymouth (14,10)"}, {2, C, Ord, "Newport, Isle of Wight (27,11)"}, {3, C, Ord, "Brighton (40,10)"},
       {4, P, Ord, "Cherbourg (21,19)"}, {5, P, Ord, "Dieppe (44,24)"}, {6, P, Ord, "Calais (56,21), escort target"},
       {7, P, Ord, "Le Havre (36,26)"}, {8, P, Ord, "St-Malo (10,30)"}}},
     6, "", "25 188 500 506"},
    // ---- Region 8: Malaya and the Java Sea ---------------------------------------------------
    {361, 42, 48, 8,
     "Malaya: Thailand in the north-west (x1..14, y1..10), the Malay peninsula running south to Singapore "
     "(x6..20, y10..44), Sumatra in the south-west corner (x1..10, y34..48), Indochina in the top-right corner "
     "(x34..42, y1..8), the South China Sea open east of the peninsula",
     "north, in the Gulf of Siam (x20..26, y1..6)", "off the east coast of Malaya (x22..28, y24..30)",
     JAPAN, BRIT,
     {{{1, C, Maj, "Singapore (19,43)"}, {2, C, Maj, "Kuala Lumpur, Port Swettenham (8,30)"}, {3, C, Ord, "Kuantan (18,28), no name"},
       {4, C, Ord, "Baharu, Kota Bharu (14,12)"}, {5, P, Ord, "Singora (8,6)"}, {6, P, Ord, "Cam Ranh (38,5)"}}},
     0, "x20..25, y1..3 (four ships placed there, heading 2)", "83 95 196 252"},
    {362, 66, 42, 8,
     "Java Sea: Sumatra in the west (x1..16, y1..30), Java along the south (x14..60, y30..40), Borneo in the "
     "north-east (x34..66, y1..16), Singapore in the top-left corner (x12,y2), the Sunda Strait between Sumatra "
     "and Java (x14..18, y28..34); only port 1 should carry a name (at most 3 texture lines)",
     "off Surabaya (x50..56, y24..30)", "off Borneo (x32..38, y18..24) and north of Sumatra",
     BRIT, JAPAN,
     {{{1, C, Ord, "Singapore (12,2)"}, {2, C, Ord, "Palembang, Sumatra (12,20)"}, {3, C, Ord, "Banjarmasin, Borneo (44,17)"},
       {4, C, Ord, "Balikpapan, Borneo (60,10)"}, {5, P, Ord, "Batavia, Java (22,31)"}, {6, P, Ord, "Surabaya, Java (54,31)"},
       {7, P, Ord, "Merak, Sunda Strait (16,31)"}}},
     0, "", "17 180"},
    // ---- Region 9: the whole Pacific ------------------------------------------------------
    {91, 96, 72, 9,
     "Pacific Ocean: Japan at the top-left (x1..12, y4..20), the Philippines (x4..14, y28..40), the Marianas "
     "(x22, y26), the Solomons and New Guinea (x10..34, y48..58), Australia in the bottom-left (x1..24, y58..72), "
     "the Gilberts (x46,y42), Midway (x58,y14), Hawaii (x68..72, y20..24), Samoa (x62,y54), the US west coast "
     "on the right edge (x88..96, y4..30)",
     "west of Hawaii (x60..66, y22..28)", "east of the Marianas (x26..32, y24..30)",
     USA, JAPAN,
     {{{1, C, Ord, "Tokio (8,14)"}, {2, C, Ord, "Philipines, Manila (8,32)"}, {3, P, Ord, "Brisbane (20,64)"}, {4, C, Ord, "Saipan (22,26)"},
       {5, C, Ord, "Guadalcanal (30,54)"}, {6, C, Ord, "Tarawa (46,42)"}, {7, P, Ord, "Midway (58,14)"}, {8, P, Ord, "Hawai, Pearl Harbor (70,22)"},
       {9, P, Ord, "Samoa (62,54)"}, {10, P, Ord, "Los Angeles (90,26)"}}},
     0, "", "48 117 127 204 236"},
    {92, 96, 72, 9,
     "Pacific Ocean, same geography as map 91; the Axis holds the western Pacific",
     "east of the Marianas (x26..32, y24..30)", "west of Hawaii (x60..66, y22..28)",
     AXIS | JAPAN, USA,
     {{{1, P, Ord, "Tokio (8,14)"}, {2, P, Ord, "Philipines, Manila (8,32)"}, {3, C, Ord, "Brisbane (20,64)"}, {4, P, Ord, "Saipan (22,26)"},
       {5, P, Ord, "Guadalcanal (30,54)"}, {6, P, Ord, "Tarawa (46,42)"}, {7, C, Ord, "Midway (58,14)"}, {8, C, Ord, "Hawai, Pearl Harbor (70,22)"},
       {9, C, Ord, "Samoa (62,54)"}, {10, C, Ord, "Los Angeles (90,26)"}}},
     0, "", "147 152 198 234"},
    // ---- Region 10: Leyte and the southern Philippines --------------------------------------
    {511, 48, 48, 10,
     "Leyte: Leyte island in the centre (x20..28, y10..26), Samar to its north-east (x26..40, y2..12), Panay, "
     "Negros and Cebu in the west (x1..16, y10..30), Mindanao across the south (x14..48, y32..48), Leyte Gulf "
     "east of Leyte (x28..40, y14..26), the Surigao Strait between Leyte and Mindanao (x24..30, y26..32), "
     "the Philippine Sea along the east edge",
     "Philippine Sea in the north-east (x40..46, y2..8)", "Sibuyan Sea in the north-west (x8..14, y2..8)",
     USA, JAPAN,
     {{{1, C, Maj, "Guimaras (8,18)"}, {2, C, Maj, "Leyte, Tacloban (27,14)"}, {3, C, Ord, "Princesa (3,40)"},
       {4, C, Ord, "Zamboanga (12,44)"}, {5, C, Ord, "Butuan (30,35)"}, {6, P, Ord, "Mindanao, Surigao (40,38), escort target"},
       {7, P, Ord, "Homonhon (46,10)"}}},
     6, "", "13 27 32 110 498 508"},
    {512, 48, 48, 10,
     "Leyte, same geography as map 511; Japan holds the islands",
     "Sibuyan Sea in the north-west (x8..14, y2..8)", "Philippine Sea in the north-east (x40..46, y2..8)",
     JAPAN, USA,
     {{{1, P, Ord, "Guimaras (8,18)"}, {2, P, Ord, "Leyte, Tacloban (27,14)"}, {3, P, Ord, "Princesa (3,40)"},
       {4, P, Ord, "Zamboanga (12,44)"}, {5, P, Ord, "Butuan (30,35)"}, {6, C, Ord, "Mindanao, Surigao (40,38)"},
       {7, C, Ord, "Homonhon (46,10)"}}},
     0, "", "224"},
    // ---- Region 11: Hawaii (labelled region: one geography) ----------------------------------
    {520, 48, 36, 11,
     "Hawaiian Islands as the region's labels place them: Niihau and Kauai in the west (x3..10, y6..12), Oahu "
     "(x14..20, y9..15) with Mamala Bay, Molokai, Lanai and Maui (x22..32, y12..20), the island of Hawaii in the "
     "south-east (x30..40, y20..30), Howland (x12,y25) and Johnston (x19,y29) atolls; open Pacific north and south",
     "north of Oahu (x14..20, y1..6)", "south of Oahu (x18..24, y16..22)",
     JAPAN, USA,
     {{{1, C, Maj, "Pearl Harbor (17,14)"}, {2, C, Maj, "Honolulu (19,14)"}, {3, C, Ord, "Wailuku, Maui (29,16)"},
       {4, C, Ord, "Hilo (38,23)"}, {5, C, Ord, "Mauna (34,28)"}, {6, C, Ord, "Kauai (8,7)"}, {7, C, Ord, "Lanai (24,17)"},
       {8, P, Ord, "Jarvis (6,33)"}}},
     0, "(18,2) and (25,34): two submarines placed there", "37 502"},
    {522, 48, 36, 11,
     "Hawaiian Islands, same geography as map 520; the US Pacific Fleet holds the islands",
     "south of Oahu (x18..24, y16..22)", "north of Oahu (x14..20, y1..6)",
     USA, JAPAN,
     {{{1, P, Maj, "Pearl Harbor (17,14)"}, {2, P, Maj, "Honolulu (19,14)"}, {3, P, Ord, "Wailuku, Maui (29,16)"},
       {4, P, Maj, "Hilo (38,23)"}, {5, P, Ord, "Mauna (34,28)"}, {6, P, Ord, "Kauai (8,7)"}, {7, P, Ord, "Lanai (24,17)"},
       {8, C, Ord, "Jarvis (6,33)"}}},
     0, "", "42 206"},
    // ---- Region 12: Midway ------------------------------------------------------------------
    {530, 36, 36, 12,
     "Midway: the atoll in the centre (x14..22, y14..22) with Sand Island, Eastern Isle and the Spit; Kure "
     "Atoll in the west (x3..5, y16..18), Pearl and Hermes Reef in the east (x30..32, y8..10); open sea elsewhere",
     "east of the atoll (x26..32, y22..28)", "north-west (x4..10, y2..8)",
     USA, JAPAN,
     {{{1, P, Maj, "Spit (17,21)"}, {2, P, Maj, "Sand Island (15,18)"}, {3, P, Maj, "Eastern Isle (20,18)"},
       {4, C, Ord, "Kure (4,17)"}, {5, C, Ord, "north-west reef (6,4)"}}},
     0, "x29..32, y17..21 (two carriers placed there, heading 4)", "40 46 132"},
    // ---- Region 13: central and south Pacific ----------------------------------------------
    {131, 72, 72, 13,
     "Central and south Pacific: Japan in the top-left corner (x1..8, y1..10), the Philippines on the left "
     "(x1..8, y18..28), Saipan (x18,y18), Truk (x30,y26), Wake (x50,y12), Tarawa in the Gilberts (x52,y38), the "
     "Solomons with Guadalcanal (x24..32, y50..54), Tuvalu (x58,y50), Australia in the bottom-left (x1..20, y58..72), "
     "New Zealand in the bottom-right (x52..64, y64..72)",
     "off Tuvalu (x56..62, y52..58)", "around Truk (x32..38, y22..28)",
     USA | BRIT, AXIS | JAPAN,
     {{{1, C, Ord, "Tokio (5,6)"}, {2, C, Ord, "Philipines (5,22)"}, {3, P, Ord, "Brisbane (18,64)"}, {4, C, Ord, "Saipan (18,18)"},
       {5, P, Ord, "Guadalcanal (28,52)"}, {6, C, Maj, "Tarawa (52,38)"}, {7, C, Maj, "Wake (50,12)"}, {8, P, Ord, "Tuvalu (58,50)"},
       {9, C, Ord, "Truk (30,26)"}, {10, P, Ord, "Auckland (58,68)"}}},
     0, "", "50 67 122 340"},
    {132, 72, 72, 13,
     "Central and south Pacific, same geography as map 131; Japan holds Truk and Saipan",
     "around Truk (x32..38, y22..28)", "off Tuvalu (x56..62, y52..58)",
     AXIS | JAPAN, USA,
     {{{1, P, Ord, "Tokio (5,6)"}, {2, P, Ord, "Philipines (5,22)"}, {3, C, Ord, "Brisbane (18,64)"}, {4, P, Maj, "Saipan (18,18)"},
       {5, C, Maj, "Guadalcanal (28,52)"}, {6, P, Ord, "Tarawa (52,38)"}, {7, C, Maj, "Wake (50,12)"}, {8, C, Ord, "Tuvalu (58,50)"},
       {9, P, Maj, "Truk (30,26)"}, {10, C, Ord, "Auckland (58,68)"}}},
     0, "", "22 107 226"},
    // ---- Region 14: Iwo Jima ----------------------------------------------------------------
    {540, 24, 24, 14,
     "Iwo Jima: the island fills the centre (x6..18, y6..18), Mount Suribachi at its south-west tip; "
     "a sea margin of five cells all round",
     "south-east corner (x17..22, y19..24)", "north of the island (x8..13, y1..5)",
     USA, JAPAN,
     {{{1, C, Ord, "Kama Rock (6,6)"}, {2, C, Maj, "Kitano (14,5)"}, {3, C, Ord, "Tachiva (18,10)"},
       {4, C, Maj, "Mingami (17,17)"}, {5, C, Ord, "Tobishi (7,16)"}, {6, P, Ord, "beachhead dock (3,22)"}}},
     0, "", "56 496"},
    // ---- Region 15: eastern Pacific -----------------------------------------------------------
    {551, 72, 48, 15,
     "Eastern Pacific: the US and Mexican coast along the east edge (x60..72, y1..48), Hawaii in the centre-left "
     "(x20..28, y18..24), Midway in the top-left (x4,y10), Samoa in the bottom-left (x6,y44)",
     "off Los Angeles (x54..60, y18..24)", "north-west (x6..12, y2..8)",
     USA, JAPAN,
     {{{1, P, Ord, "Midway (4,10)"}, {2, P, Maj, "Hawai, Pearl Harbor (24,21), escort target"}, {3, P, Maj, "San Francisc (62,12)"},
       {4, P, Maj, "Los Angeles (64,20)"}, {5, P, Ord, "Guadalajara, Manzanillo (66,36)"}, {6, P, Ord, "Samoa (6,44)"},
       {7, C, Ord, "Kwajalein (2,2)"}, {8, C, Ord, "Jaluit (2,30)"}}},
     2, "", "30 62 135 216"},
    {552, 72, 48, 15,
     "Eastern Pacific, same geography as map 551; Japan has taken Hawaii's outer bases",
     "north-east of Hawaii (x30..36, y12..18)", "off San Francisco (x52..58, y10..16)",
     JAPAN, USA,
     {{{1, C, Ord, "Midway (4,10)"}, {2, C, Ord, "Hawai, Pearl Harbor (24,21)"}, {3, C, Maj, "San Francisc (62,12)"},
       {4, C, Maj, "Los Angeles (64,20)"}, {5, C, Ord, "Guadalajara, Manzanillo (66,36)"}, {6, C, Ord, "Samoa (6,44)"},
       {7, P, Ord, "Kwajalein (2,2)"}, {8, P, Ord, "Jaluit (2,30)"}, {9, P, Ord, "French Frigate Shoals (30,16)"}}},
     0, "", "58"},
    // ---- Region 16: Coral Sea and the Solomons (labelled region: one geography) -------------
    {161, 42, 36, 16,
     "South-west Pacific as the region's labels place it: New Britain and Papua New Guinea in the top-left "
     "(x1..16, y2..10), the Solomons chain (x15..30, y6..12), Australia in the bottom-left (x1..22, y14..36) with "
     "Cape York at its top, New Zealand in the bottom-right (x26..40, y24..36), the Coral Sea open in the centre",
     "east of New Caledonia (x30..36, y14..20)", "north of the Solomons (x18..24, y1..5)",
     USA | BRIT, JAPAN,
     {{{1, P, Maj, "Moresby (8,10)"}, {2, C, Maj, "Rabaul (11,3)"}, {3, C, Maj, "Guadalcanal (22,12)"}, {4, P, Ord, "Cape York (6,15)"},
       {5, P, Maj, "Brisbane (20,28), escort target"}, {6, P, Maj, "Sydney (18,34)"}, {7, P, Ord, "Auckland (33,27)"},
       {8, C, Ord, "Buka (17,5)"}, {9, C, Ord, "Tuvalu (28,2)"}}},
     5, "", "44 52 72 75 115 137 158 200 222 240 494"},
    {162, 42, 36, 16,
     "South-west Pacific, same geography as map 161; Japan holds Rabaul and Guadalcanal",
     "off Rabaul (x12..18, y1..4)", "Coral Sea (x22..28, y18..24)",
     JAPAN, USA | BRIT,
     {{{1, C, Maj, "Moresby (8,10)"}, {2, P, Maj, "Rabaul (11,3)"}, {3, P, Maj, "Guadalcanal (22,12), escort target"}, {4, C, Ord, "Cape York (6,15)"},
       {5, C, Maj, "Brisbane (20,28)"}, {6, C, Maj, "Sydney (18,34)"}, {7, C, Ord, "Auckland (33,27)"},
       {8, P, Ord, "Buka (17,5)"}, {9, P, Ord, "Tuvalu (28,2)"}}},
     3, "", "87 172 214"},
    // ---- Region 17: Japan (labelled region: one geography) -----------------------------------
    {175, 48, 42, 17,
     "Japan as the region's labels place it: Russia along the top (x1..20, y1..3), Hokkaido (x22..30, y1..6), "
     "Honshu running from the north-east to the south-west (x12..32, y6..22), Shikoku (x14..18, y18..21), Kyushu "
     "(x8..14, y20..26), Korea on the left (x1..6, y14..24), the Ryukyu chain south-west (x4..10, y26..36) with "
     "Okinawa (x6,y32); the open Pacific east and south",
     "Tokio Bay (x22..28, y18..23)", "south-east (x36..42, y32..38)",
     JAPAN, USA,
     {{{1, P, Ord, "Sapporo (25,3)"}, {2, P, Ord, "Hokkaido, Hakodate (23,6)"}, {3, P, Maj, "Sendai (28,11)"}, {4, P, Ord, "Akita (24,9)"},
       {5, P, Maj, "Fukuoka (10,21)"}, {6, P, Maj, "Tokio (23,17)"}, {7, P, Ord, "Okinawa (6,32)"},
       {8, C, Ord, "Iwo Jima (40,38)"}, {9, C, Ord, "Saipan (46,41)"}}},
     0, "", "35 54 242"},
    {176, 48, 42, 17,
     "Japan, same geography as map 175; the US fleet holds Okinawa and the islands to the south-east",
     "south-east (x36..42, y32..38)", "Tokio Bay (x22..28, y18..23)",
     USA, JAPAN,
     {{{1, C, Ord, "Sapporo (25,3)"}, {2, C, Ord, "Hokkaido, Hakodate (23,6)"}, {3, C, Maj, "Sendai (28,11)"}, {4, C, Ord, "Akita (24,9)"},
       {5, C, Maj, "Fukuoka (10,21)"}, {6, C, Maj, "Tokio (23,17)"}, {7, P, Ord, "Okinawa (6,32)"},
       {8, P, Ord, "Iwo Jima (40,38)"}, {9, P, Ord, "Saipan (46,41)"}}},
     0, "", "92 142 208 210"},
    {177, 48, 42, 17,
     "Japan, same geography as map 175; Okinawa and Amami are Japan's outer strongholds",
     "south-east (x36..42, y32..38)", "between Kyushu and Amami (x8..14, y26..31)",
     USA, JAPAN,
     {{{1, C, Ord, "Sapporo (25,3)"}, {2, C, Ord, "Hokkaido, Hakodate (23,6)"}, {3, C, Ord, "Sendai (28,11)"}, {4, C, Ord, "Akita (24,9)"},
       {5, C, Ord, "Fukuoka (10,21)"}, {6, C, Ord, "Tokio (23,17)"}, {7, C, Maj, "Okinawa (6,32)"},
       {8, P, Ord, "Iwo Jima (40,38)"}, {9, P, Ord, "Saipan (46,41)"}, {10, C, Maj, "Amami (8,28)"}}},
     0, "", "102"},
    {178, 48, 42, 17,
     "Japan, same geography as map 175; the US holds Okinawa, Amami and Miyako against the home islands",
     "around Okinawa (x10..16, y30..35)", "off Kyushu (x12..18, y22..27)",
     USA, JAPAN,
     {{{1, C, Ord, "Sapporo (25,3)"}, {2, C, Ord, "Hokkaido, Hakodate (23,6)"}, {3, C, Ord, "Sendai (28,11)"}, {4, C, Ord, "Akita (24,9)"},
       {5, C, Ord, "Fukuoka (10,21)"}, {6, C, Ord, "Tokio (23,17)"}, {7, P, Maj, "Okinawa (6,32)"},
       {8, P, Ord, "Iwo Jima (40,38)"}, {9, P, Ord, "Saipan (46,41)"}, {10, P, Maj, "Amami (8,28)"}, {11, P, Maj, "Miyako (4,35)"}}},
     0, "", "20"},
    // ---- Region 18: Norway --------------------------------------------------------------------
    {181, 48, 60, 18,
     "Norwegian Sea: the coast of Norway along the east (x30..48, y1..60) with its fjords, the North Cape in the "
     "top-right, Shetland and Orkney in the bottom-left (x1..8, y50..60), the open sea towards Iceland in the north-west",
     "north-west towards Iceland (x2..8, y4..10)", "off Trondheim (x28..34, y34..40)",
     BRIT, AXIS,
     {{{1, C, Maj, "Mathopen (34,50)"}, {2, P, Ord, "Bones: Kola Inlet (47,2), escort target"}, {3, C, Maj, "Bergen (32,56)"},
       {4, C, Ord, "Trondheim (36,40)"}, {5, C, Ord, "Narvik (42,18)"}, {6, C, Ord, "Altafjord (44,6)"},
       {7, P, Ord, "Scapa Flow (4,57)"}, {8, C, Ord, "Bodo (40,28)"}, {9, P, Ord, "Seydisfjord (2,10)"}}},
     2, "", "167 375 385"},
    {182, 48, 60, 18,
     "Norwegian Sea, same geography as map 181; Norway's ports are still Allied",
     "Skagerrak approach at the bottom edge (x36..42, y54..60)", "off Bergen (x24..30, y50..56) and north-west",
     AXIS, BRIT,
     {{{1, C, Maj, "Mathopen (34,50)"}, {2, C, Ord, "Bones, Bodo (40,28)"}, {3, C, Maj, "Bergen (32,56)"}, {4, C, Maj, "Trondheim (36,40)"},
       {5, C, Maj, "Narvik (42,18)"}, {6, C, Ord, "Altafjord (44,6)"}, {7, C, Ord, "Scapa Flow (4,57)"},
       {8, C, Ord, "Kola Inlet (47,2)"}, {9, P, Ord, "Skagen (44,59)"}, {10, P, Ord, "Kristiansand (38,58)"}}},
     0, "", "315"},
    }};
}();
// clang-format on

// The entry of a map number, or nullptr.
constexpr const ScenarioMapSpec* FindScenarioMap(std::uint16_t mapNumber) {
    // A linear search, since the rows are not in number order; stopping early or halving the range
    // would miss entries. The loop variable has to stay a reference, because the address returned
    // must be that of the table row and not of a copy that ends with the loop. That row lives as
    // long as the program, so callers may keep the pointer.
    for (const auto& m : ScenarioMapTable)
        if (m.MapNumber == mapNumber) return &m;
    // Covers numbers between existing ones as well: there are maps 520 and 522 but no 521. Test
    // the result before reading ports from it. As the function is constexpr, a lookup can also be
    // checked at compile time, for instance that map 161 exists and has EscortPort 5.
    return nullptr;
}

}  // namespace kestrane
