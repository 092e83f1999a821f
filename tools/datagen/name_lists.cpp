// Unit names (see name_lists.h). Warships take the nation's own ship names, a name used up by an
// earlier section coming back with " II"; submarines, small craft, transports, air units and shore
// batteries take the designations that nation gave them.
#include "name_lists.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <set>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace kestrane::datagen {
namespace {

using Names = std::vector<std::string_view>;

// Everything that differs between navies when names are made; NamesFor turns it into text. The
// views and pointers refer to string literals, so they stay valid for the whole run, and a text
// built at run time must not be put here. The submarine, boat and air formats go to snprintf with
// an int and need exactly one %d; the transport and battery formats go with a string and need one
// %s. A wrong conversion is undefined behaviour, not an error message.
struct NationNames {
    const char* code;
    // The order matters: the sections cut this list into runs of 20 following kWarshipOrder, so
    // adding or removing a ship shifts the names of all the warships after it.
    Names warships;      // real ship names of the navy, heaviest kinds first
    Names places;        // harbours and coasts, for transports and batteries
    const char* subFmt;  // submarine designation with its number
    // The number of the first unit in the first section of the kind; each later section of that
    // kind starts 20 higher. With 170 the three submarine sections run 170 to 189, 190 to 209 and
    // 210 to 229. The boat and air bases work the same way.
    int subBase;
    const char* boatFmt;  // patrol and torpedo boats
    int boatBase;
    const char* airFmt;  // air units
    int airBase;
    const char* transportFmt;  // "%s" takes a place
    const char* batteryFmt;
};

// The table is built on the first call and shared by reference afterwards. A nation's number is
// its position here plus one, so reordering the entries changes which names a nation number gets,
// while the code in each entry decides the name of its output file.
const std::array<NationNames, 8>& Nations() {
    static const std::array<NationNames, 8> n{{
        {"USA",
         {"Iowa",           "Missouri",      "Wisconsin",
          "New Jersey",     "South Dakota",  "Alabama",
          "Indiana",        "Massachusetts", "Washington",
          "North Carolina", "Colorado",      "Maryland",
          "West Virginia",  "Tennessee",     "California",
          "Pennsylvania",   "Arizona",       "Nevada",
          "Oklahoma",       "Texas",         "Enterprise",
          "Yorktown",       "Hornet",        "Lexington",
          "Saratoga",       "Wasp",          "Essex",
          "Intrepid",       "Franklin",      "Bunker Hill",
          "Ticonderoga",    "Randolph",      "Princeton",
          "Belleau Wood",   "Cowpens",       "Monterey",
          "Langley",        "Cabot",         "Independence",
          "Bataan",         "Indianapolis",  "Portland",
          "Houston",        "Chicago",       "Astoria",
          "Quincy",         "Vincennes",     "Wichita",
          "Baltimore",      "Boston",        "Canberra",
          "Pittsburgh",     "Helena",        "Atlanta",
          "Juneau",         "San Diego",     "Cleveland",
          "Columbia",       "Denver",        "Montpelier",
          "Santa Fe",       "Birmingham",    "Mobile",
          "Fletcher",       "Johnston",      "Hoel",
          "Heermann",       "Laffey",        "O'Bannon",
          "Kidd",           "The Sullivans", "Benson",
          "Gleaves",        "Mahan",         "Porter",
          "Sims",           "Buck",          "Samuel B.Roberts",
          "England",        "Buckley",       "Evarts",
          "Edsall",         "Cannon",        "Dennis",
          "Raymond"},
         {"Norfolk",  "Boston",   "Baltimore", "Charleston", "Mobile",   "Galveston", "San Diego",
          "Seattle",  "Tacoma",   "Oakland",   "Portland",   "Savannah", "Pensacola", "Newport",
          "Brooklyn", "Key West", "Bremerton", "Astoria",    "Honolulu", "Midway"},
         "SS-%d",
         170,
         "PT-%d",
         101,
         "VF-%d",
         1,
         "SS %s",
         "Battery %s"},
        {"GER",
         {"Bismarck",
          "Tirpitz",
          "Scharnhorst",
          "Gneisenau",
          "Schlesien",
          "Schleswig-Hol.",
          "Admiral Scheer",
          "Admiral Graf Sp.",
          "Deutschland",
          "Lutzow",
          "Admiral Hipper",
          "Blucher",
          "Prinz Eugen",
          "Seydlitz",
          "Emden",
          "Konigsberg",
          "Karlsruhe",
          "Koln",
          "Leipzig",
          "Nurnberg",
          "Graf Zeppelin",
          "Peter Strasser",
          "Elbe",
          "Weser",
          "Europa",
          "Potsdam",
          "Hansa",
          "Seeadler",
          "Jade",
          "Z1 Leberecht M.",
          "Z2 Georg Thiele",
          "Z3 Max Schultz",
          "Z4 Richard Beitz",
          "Z5 Paul Jacobi",
          "Z6 Theodor Riedel",
          "Z7 Hermann Schoe",
          "Z8 Bruno Heinem.",
          "Z9 Wolfgang Zen.",
          "Z10 Hans Lody",
          "Z11 Bernd v.Arn.",
          "Z12 Erich Giese",
          "Z13 Erich Koell.",
          "Z14 Friedr. Ihn",
          "Z15 Erich Stein.",
          "Z16 Friedr. Eck.",
          "Z17 Diether v.R.",
          "Z18 Hans Ludem.",
          "Z19 Hermann Kun.",
          "Z20 Karl Galster",
          "Z21 Wilh. Heidk.",
          "Z22 Anton Schmitt",
          "Z23",
          "Z24",
          "Z25",
          "Z26",
          "Z27",
          "Z28",
          "Z29",
          "Z30",
          "Mowe",
          "Greif",
          "Falke",
          "Kondor",
          "Albatros",
          "Iltis",
          "Jaguar",
          "Leopard",
          "Luchs",
          "Tiger",
          "Wolf",
          "F1",
          "F2",
          "F3",
          "F4",
          "F5",
          "F6",
          "F7",
          "F8"},
         {"Kiel",       "Wilhelmshaven", "Hamburg", "Bremen",       "Emden",
          "Cuxhaven",   "Lubeck",        "Rostock", "Stettin",      "Danzig",
          "Swinemunde", "Brest",         "Lorient", "St-Nazaire",   "La Rochelle",
          "Bergen",     "Trondheim",     "Narvik",  "Kristiansand", "Heligoland"},
         "U-%d",
         30,
         "S-%d",
         18,
         "KG %d",
         26,
         "Stadt %s",
         "MAA %s"},
        {"BRI",
         {"King George V", "Prince of Wales",
          "Duke of York",  "Anson",
          "Howe",          "Nelson",
          "Rodney",        "Warspite",
          "Valiant",       "Queen Elizabeth",
          "Barham",        "Malaya",
          "Royal Oak",     "Royal Sovereign",
          "Revenge",       "Ramillies",
          "Resolution",    "Hood",
          "Renown",        "Repulse",
          "Ark Royal",     "Illustrious",
          "Formidable",    "Victorious",
          "Indomitable",   "Implacable",
          "Indefatigable", "Eagle",
          "Hermes",        "Furious",
          "Courageous",    "Glorious",
          "Argus",         "Unicorn",
          "Colossus",      "Audacity",
          "Biter",         "Avenger",
          "Archer",        "Dasher",
          "Norfolk",       "Dorsetshire",
          "Cornwall",      "Devonshire",
          "Suffolk",       "Berwick",
          "Kent",          "Sussex",
          "London",        "Exeter",
          "York",          "Belfast",
          "Edinburgh",     "Sheffield",
          "Glasgow",       "Manchester",
          "Birmingham",    "Liverpool",
          "Newcastle",     "Southampton",
          "Ajax",          "Achilles",
          "Orion",         "Neptune",
          "Leander",       "Penelope",
          "Aurora",        "Galatea",
          "Arethusa",      "Dido",
          "Cossack",       "Maori",
          "Zulu",          "Sikh",
          "Tartar",        "Ashanti",
          "Bedouin",       "Eskimo",
          "Kelly",         "Kipling",
          "Jervis",        "Javelin",
          "Onslow",        "Obdurate",
          "Hardy",         "Havock",
          "Hotspur",       "Glowworm"},
         {"Portsmouth", "Plymouth", "Chatham",     "Rosyth",    "Scapa Flow", "Liverpool", "Londonderry",
          "Greenock",   "Harwich",  "Dover",       "Falmouth",  "Gibraltar",  "Malta",     "Alexandria",
          "Aden",       "Colombo",  "Trincomalee", "Singapore", "Freetown",   "Halifax"},
         "P%d",
         31,
         "MTB %d",
         102,
         "%d Sqn",
         201,
         "SS %s",
         "%s Battery"},
        {"JAP",
         {"Yamato",    "Musashi",    "Nagato",    "Mutsu",     "Ise",       "Hyuga",    "Fuso",
          "Yamashiro", "Kongo",      "Hiei",      "Kirishima", "Haruna",    "Shinano",  "Akagi",
          "Kaga",      "Soryu",      "Hiryu",     "Shokaku",   "Zuikaku",   "Taiho",    "Unryu",
          "Amagi",     "Katsuragi",  "Junyo",     "Hiyo",      "Ryujo",     "Zuiho",    "Shoho",
          "Chitose",   "Chiyoda",    "Ryuho",     "Hosho",     "Taiyo",     "Chuyo",    "Unyo",
          "Kaiyo",     "Shinyo",     "Myoko",     "Nachi",     "Haguro",    "Ashigara", "Takao",
          "Atago",     "Maya",       "Chokai",    "Mogami",    "Mikuma",    "Suzuya",   "Kumano",
          "Tone",      "Chikuma",    "Aoba",      "Kinugasa",  "Furutaka",  "Kako",     "Agano",
          "Noshiro",   "Yahagi",     "Oyodo",     "Sendai",    "Jintsu",    "Naka",     "Nagara",
          "Isuzu",     "Natori",     "Yura",      "Kinu",      "Abukuma",   "Tama",     "Kuma",
          "Fubuki",    "Shirayuki",  "Hatsuyuki", "Ayanami",   "Shikinami", "Akatsuki", "Hibiki",
          "Ikazuchi",  "Inazuma",    "Kagero",    "Shiranui",  "Kuroshio",  "Oyashio",  "Hatsukaze",
          "Yukikaze",  "Amatsukaze", "Yugumo",    "Makigumo",  "Akizuki",   "Teruzuki", "Shimakaze",
          "Shimushu",  "Etorofu",    "Matsuwa",   "Sado",      "Oki",       "Mutsure"},
         {"Yokosuka",  "Kure",     "Sasebo",    "Maizuru",  "Tokyo",   "Osaka",     "Kobe",
          "Nagasaki",  "Truk",     "Rabaul",    "Saipan",   "Palau",   "Kwajalein", "Manila",
          "Hong Kong", "Shanghai", "Kagoshima", "Hakodate", "Ominato", "Tateyama"},
         "I-%d",
         15,
         "PB-%d",
         101,
         "%d Kokutai",
         201,
         "%s Maru",
         "%s Battery"},
        {"CAN",
         {"Canada",
          "Ontario",
          "Quebec",
          "Manitoba",
          "Alberta",
          "Saskatchewan",
          "British Columbia",
          "Nova Scotia",
          "New Brunswick",
          "Acadia",
          "Uganda",
          "Magnificent",
          "Warrior",
          "Nabob",
          "Puncher",
          "Bonaventure",
          "Haida",
          "Athabaskan",
          "Iroquois",
          "Huron",
          "Micmac",
          "Nootka",
          "Cayuga",
          "Algonquin",
          "Sioux",
          "Assiniboine",
          "Saguenay",
          "Skeena",
          "Ottawa",
          "Fraser",
          "St. Laurent",
          "Restigouche",
          "Gatineau",
          "Kootenay",
          "Chaudiere",
          "Qu'Appelle",
          "Saskatoon",
          "St. Croix",
          "St. Clair",
          "Columbia",
          "Niagara",
          "Annapolis",
          "Hamilton",
          "St. Francis",
          "Sackville",
          "Kamloops",
          "Chambly",
          "Orillia",
          "Moose Jaw",
          "Arvida",
          "Baddeck",
          "Dauphin",
          "Drumheller",
          "Galt",
          "Louisburg",
          "Oakville",
          "Regina",
          "Ville de Q.",
          "Snowberry",
          "Trillium",
          "Swansea",
          "Waskesiu",
          "Prince Rupert",
          "Matane",
          "New Glasgow",
          "Cape Breton",
          "Charlottetown",
          "Dunver",
          "Eastview",
          "Grou",
          "Joliette",
          "Kokanee",
          "Levis",
          "Montreal",
          "Nene",
          "Outremont",
          "Port Colborne",
          "Ribble",
          "Stormont",
          "Teme"},
         {"Halifax",    "Sydney",    "St. John's", "Esquimalt",     "Vancouver", "Quebec",    "Montreal",
          "Saint John", "Shelburne", "Gaspe",      "Prince Rupert", "Pictou",    "Lunenburg", "Botwood",
          "Goose Bay",  "Churchill", "Victoria",   "Nanaimo",       "Yarmouth",  "Louisbourg"},
         "CC-%d",
         1,
         "ML %d",
         50,
         "%d Sqn RCAF",
         401,
         "%s Park",
         "%s Battery"},
        {"AUS",
         {"Australia",  "Canberra",   "Sydney",     "Perth",      "Hobart",     "Adelaide",     "Brisbane",
          "Melbourne",  "Shropshire", "Hawkesbury", "Albatross",  "Vengeance",  "Warramunga",   "Arunta",
          "Vampire",    "Vendetta",   "Voyager",    "Waterhen",   "Stuart",     "Napier",       "Nizam",
          "Nestor",     "Norman",     "Quiberon",   "Quickmatch", "Quality",    "Queenborough", "Nepal",
          "Parramatta", "Yarra",      "Swan",       "Warrego",    "Bathurst",   "Ballarat",     "Bendigo",
          "Cessnock",   "Geelong",    "Goulburn",   "Ipswich",    "Launceston", "Lismore",      "Toowoomba",
          "Wollongong", "Armidale",   "Deloraine",  "Katoomba",   "Lithgow",    "Mildura",      "Warrnambool",
          "Gascoyne",   "Barcoo",     "Burdekin",   "Diamantina", "Lachlan",    "Macquarie",    "Barwon",
          "Culgoa",     "Murchison",  "Shoalhaven", "Condamine",  "Manoora",    "Kanimbla",     "Westralia",
          "Moresby",    "Doomba",     "Kybra",      "Bingera"},
         {"Sydney",        "Brisbane", "Darwin",    "Fremantle",    "Townsville", "Cairns", "Melbourne",
          "Adelaide",      "Hobart",   "Newcastle", "Port Moresby", "Milne Bay",  "Albany", "Geraldton",
          "Thursday Isl.", "Broome",   "Exmouth",   "Gladstone",    "Mackay",     "Rabaul"},
         "AE%d",
         1,
         "ML %d",
         801,
         "No.%d Sqn RAAF",
         1,
         "%s Star",
         "%s Fort"},
        {"NEZ",
         {"Achilles",    "Leander",  "Gambia",      "Bellona",     "Black Prince", "Royalist",  "Endeavour",
          "New Zealand", "Auckland", "Wellington",  "Canterbury",  "Otago",        "Taranaki",  "Southland",
          "Westland",    "Nelson",   "Marlborough", "Hawke's Bay", "Waikato",      "Northland", "Kiwi",
          "Moa",         "Tui",      "Matai",       "Arabis",      "Arbutus",      "Monowai",   "Hinau",
          "Manuka",      "Rimu",     "Kahu",        "Kapuni",      "Kaniere",      "Hautapu",   "Inverell",
          "Stawell",     "Pukaki",   "Rotoiti",     "Hawea",       "Tutira",       "Taupo",     "Wakatipu",
          "Manawanui",   "Tawhai",   "Kauri",       "Totara",      "Awatere",      "Maimai",    "Gale",
          "Breeze",      "Aroha",    "Waipu",       "Wairangi",    "Aotearoa",     "Takapu",    "Tamure",
          "Ngahere",     "Mako",     "Kuaka",       "Toroa",       "Takahe",       "Pukeko",    "Kea",
          "Weka",        "Kaka",     "Ruru",        "Huia",        "Kereru",       "Tieke",     "Titi"},
         {"Auckland", "Wellington", "Lyttelton",    "Dunedin",      "Napier",   "Nelson", "Bluff",
          "Timaru",   "Gisborne",   "New Plymouth", "Whangarei",    "Tauranga", "Suva",   "Nukualofa",
          "Apia",     "Rarotonga",  "Norfolk Isl.", "Chatham Isl.", "Oamaru",   "Picton"},
         "NZ S%d",
         1,
         "ML %d",
         400,
         "%d Sqn RNZAF",
         1,
         "%s Star",
         "%s Fort"},
        {"ITA",
         {"Littorio",
          "Vittorio Veneto",
          "Roma",
          "Impero",
          "Giulio Cesare",
          "Conte di Cavour",
          "Andrea Doria",
          "Caio Duilio",
          "Aquila",
          "Sparviero",
          "Zara",
          "Pola",
          "Fiume",
          "Gorizia",
          "Trento",
          "Trieste",
          "Bolzano",
          "Duca degli Abr.",
          "Garibaldi",
          "Eugenio di Sav.",
          "Montecuccoli",
          "Muzio Attendolo",
          "Duca d'Aosta",
          "Raimondo Mont.",
          "Luigi Cadorna",
          "Armando Diaz",
          "Bande Nere",
          "Colleoni",
          "Alberto di Giuss.",
          "Alberico da B.",
          "Attilio Regolo",
          "Scipione Afr.",
          "Pompeo Magno",
          "Ascari",
          "Aviere",
          "Artigliere",
          "Camicia Nera",
          "Corazziere",
          "Carabiniere",
          "Granatiere",
          "Bersagliere",
          "Fuciliere",
          "Lanciere",
          "Alpino",
          "Geniere",
          "Legionario",
          "Mitragliere",
          "Velite",
          "Maestrale",
          "Grecale",
          "Libeccio",
          "Scirocco",
          "Folgore",
          "Fulmine",
          "Lampo",
          "Baleno",
          "Dardo",
          "Freccia",
          "Saetta",
          "Strale",
          "Navigatori",
          "Da Recco",
          "Pigafetta",
          "Zeno",
          "Vivaldi",
          "Malocello",
          "Pessagno",
          "Usodimare",
          "Tarigo",
          "Gabbiano",
          "Cormorano",
          "Pellicano",
          "Ape",
          "Cicogna",
          "Antilope",
          "Gazzella",
          "Orsa",
          "Orione",
          "Pegaso",
          "Procione"},
         {"Taranto", "Naples",  "La Spezia", "Genoa",   "Livorno", "Venice", "Brindisi",
          "Messina", "Palermo", "Cagliari",  "Augusta", "Bari",    "Ancona", "Pola",
          "Trieste", "Tripoli", "Benghazi",  "Tobruk",  "Rhodes",  "Leros"},
         "Sm %d",
         101,
         "MAS %d",
         501,
         "%d Stormo",
         1,
         "Citta di %s",
         "Batteria %s"},
    }};
    return n;
}

// The kind picks the naming rule in the switch of NamesFor. That switch has no default: a kind
// added here without a case there would give an empty list, and FormatNameList would then read
// past its end when it takes 20 names.
enum class Kind { Warship, Sub, Boat, Air, Transport, Battery, Radar, Auxiliary };

// One block of the name list. The code is printed in front of the title and of each of the four
// name lines, and it also identifies the section in kWarshipOrder and in the count of sections of
// the same kind, so it must be unique.
struct Section {
    int code;
    Kind kind;
    const char* title;
};

// Every section the class aliases lead to, in the order of the class codes.
constexpr std::array<Section, 28> kSections{{
    {2, Kind::Transport, "Light Transporter"},
    {3, Kind::Transport, "Transporter"},
    {6, Kind::Transport, "Heavy Transporter"},
    {10, Kind::Sub, "Light Submarine"},
    {13, Kind::Sub, "Submarine"},
    {16, Kind::Sub, "Heavy and Fleet Submarine"},
    {20, Kind::Warship, "Corvette (and Fleet Air.Carrier)"},
    {23, Kind::Boat, "Patrol Boat"},
    {26, Kind::Boat, "Torpedo Boat"},
    {30, Kind::Warship, "Frigate"},
    {40, Kind::Warship, "Light Destroyer"},
    {43, Kind::Warship, "Destroyer"},
    {46, Kind::Warship, "Heavy and Fleet Destroyer"},
    {50, Kind::Warship, "Light, Escort, AntiSub Cruiser"},
    {53, Kind::Warship, "Cruiser"},
    {56, Kind::Warship, "Heavy and Fleet Cruiser"},
    {63, Kind::Warship, "Battleship, BattleCruiser"},
    {66, Kind::Warship, "Heavy and Fleet Battleship"},
    {70, Kind::Warship, "Light, Escort, AntiSub Carrier"},
    {73, Kind::Warship, "Air. Carrier, Fast Carrier"},
    {76, Kind::Warship, "Heavy Air.Carrier"},
    {80, Kind::Air, "Fighter"},
    {83, Kind::Air, "Naval aircraft"},
    {86, Kind::Air, "Bombers"},
    {93, Kind::Auxiliary, "Auxiliary ships"},
    {100, Kind::Battery, "Port Artillery"},
    {103, Kind::Battery, "Heavy Port Artillery"},
    {109, Kind::Radar, "Radar"},
}};

// The warship sections take the ship names in this order (capital ships first).
constexpr std::array<int, 13> kWarshipOrder{63, 66, 73, 76, 70, 56, 53, 50, 46, 43, 40, 30, 20};

// A unit keeps 15 characters of its name, and the group list and the headquarters write it in
// Arial of 12 pixels with under 97 pixels before the unit's picture. These are that font's
// advances for the printable characters; a name is kept only whole and within both limits.
constexpr std::array<std::uint8_t, 95> kArial12Advance{
    3,  3, 4, 7, 7, 11, 8, 2, 4, 4, 5, 7, 3, 4,  3, 3, 7, 7, 7, 7, 7, 7, 7, 7,  7, 7, 3, 3, 7, 7, 7, 7,
    12, 8, 8, 9, 9, 8,  7, 9, 9, 3, 6, 8, 7, 10, 9, 9, 8, 9, 9, 8, 7, 9, 8, 11, 8, 8, 7, 3, 3, 3, 6, 7,
    4,  7, 7, 6, 7, 7,  3, 7, 7, 3, 3, 6, 3, 10, 7, 7, 7, 7, 4, 6, 3, 7, 6, 9,  6, 6, 6, 4, 3, 4, 7};
constexpr int kNameRoom = 94;  // a little under the 97 pixels, for kerning and rounding
constexpr std::size_t kNameLength = 15;

// Both limits count, because a short name can still be too wide. "Radar Melbourne" has 15
// characters but measures 34 + 3 + 59 = 96 pixels, over the 94 allowed, while "Rdr Melbourne"
// measures 82 and passes. An empty name is refused, so a blank form is never chosen.
bool Fits(std::string_view name) {
    if (name.empty() || name.size() > kNameLength) return false;
    int width = 0;
    for (char c : name) {
        // A plain char may be signed; without the cast a byte above 127 could become a negative
        // number. Characters outside 32 to 126 have no entry in the table and are counted at 12
        // pixels, as wide as its widest entry, so the estimate errs towards refusing the name.
        const auto u = static_cast<unsigned char>(c);
        width += u >= 32 && u < 127 ? kArial12Advance[u - 32] : 12;
    }
    return width <= kNameRoom;
}

// The first of the forms that fits whole, if any.
// Forms another section already gave are passed over.
std::optional<std::string> FirstFitting(std::initializer_list<std::string> forms,
                                        const std::set<std::string>* taken = nullptr) {
    // The order of the forms is the order of preference, so callers put the fullest one first.
    // Without a set of taken names only the size is tested, which is what the numbered units and
    // the letter step of FormatNameList use.
    for (const std::string& f : forms)
        if (Fits(f) && (taken == nullptr || taken->count(f) == 0)) return f;
    // No form is cut to make it fit. The caller decides what a miss means: PlaceNames leaves the
    // place out, while Checked stops the run.
    return std::nullopt;
}

// For names that have no substitute: a number or a lettered name that cannot be written whole ends
// the generation with an exception instead of leaving a gap in a section that must hold 20 names.
std::string Checked(std::optional<std::string> name, const std::string& what) {
    if (!name) throw std::runtime_error("no unit name fits: " + what);
    return *name;
}

// The second and third section of a kind number their names, so that no two sections share one.
std::string Mark(int sectionIndex, const char* mark) {
    // The leading space belongs to the mark because callers append it directly to the name. With
    // "II" the three transport sections get "", " II" and " II3", so Norfolk gives "SS Norfolk",
    // "SS Norfolk II" and "SS Norfolk II3".
    if (sectionIndex == 0) return "";
    return std::string(" ") + mark + (sectionIndex > 1 ? std::to_string(sectionIndex + 1) : "");
}

// Names made from the nation's places, in place order, each in the first of its forms that fits
// whole; a place with no such form is left out and the section goes round the others again.
template <typename Forms>
std::vector<std::string> PlaceNames(const NationNames& n, Forms forms) {
    // The result can be shorter than the list of places, since a place is skipped when all its
    // forms are too long or already taken. Callers therefore wrap round with the size of this
    // vector, not with the number of places.
    std::vector<std::string> names;
    for (std::size_t i = 0; i < n.places.size(); ++i)
        if (auto name = forms(std::string(n.places[i]), i)) names.push_back(*name);
    // Callers use the size as the divisor of a remainder, so an empty list has to stop here and
    // must not be returned.
    if (names.empty()) throw std::runtime_error(std::string("no place name fits for ") + n.code);
    return names;
}

// The warships' names in the order the sections take them: every ship name, then every one again
// with " II" and so on, leaving out those that would not fit whole.
std::vector<std::string> WarshipNames(const NationNames& n) {
    // There are 13 warship sections of 20 names, so up to 260 entries are asked for, far more than
    // a navy's list holds. The rounds stretch the list to that length; with fewer of them NamesFor
    // would wrap round sooner and give repeated names, which then need a letter.
    static constexpr const char* kRound[] = {"", " II", " III", " IV", " V", " VI"};
    std::vector<std::string> names;
    // The round is the outer loop so that each ship appears once before any comes back with a
    // numeral. The suffix counts towards the limits: "Massachusetts" fits with 13 characters, but
    // "Massachusetts II" has 16 and is skipped, which moves the names behind it one place forward.
    for (const char* round : kRound)
        for (std::string_view ship : n.warships)
            if (Fits(std::string(ship) + round)) names.push_back(std::string(ship) + round);
    return names;
}

// The two overloads are told apart by the argument, an int for the %d formats and text for the %s
// ones. The result is cut at 63 characters, well beyond the 15 that Fits accepts, so a cut text is
// still refused there.
std::string Format(const char* fmt, int n) {
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, n);
    return buf;
}
// A string_view need not end in a zero byte, which %s relies on, so the text is copied into a
// string first. That temporary lives until the snprintf call has returned.
std::string Format(const char* fmt, std::string_view s) {
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, std::string(s).c_str());
    return buf;
}

// Gives the 20 names of one section in print order. The set holds the names of the sections
// already finished and is only read here; the caller records the new names afterwards. Place-based
// kinds avoid the taken names by choosing another form, while warships and numbered units ignore
// the set and leave any clash to the caller.
std::vector<std::string> NamesFor(const NationNames& n, const Section& s,
                                  const std::set<std::string>& taken) {
    std::vector<std::string> out;
    int order = 0;
    // The position in kWarshipOrder, not the one in kSections, decides which ships a section gets.
    // Code 73 stands third, so its order is 2 and it takes entries 40 to 59. For codes that are
    // not warships the order stays 0 and is not used.
    for (std::size_t i = 0; i < kWarshipOrder.size(); ++i)
        if (kWarshipOrder[i] == s.code) order = static_cast<int>(i);
    int sectionIndex = 0;  // which of the non-warship sections of its kind this is
    // Counts the sections of the same kind that stand before this one, so the numbers and marks
    // depend on the order of kSections. For code 86 the fighters (80) and naval aircraft (83) come
    // first, which gives index 2 and air numbers starting 40 above the base.
    for (const Section& other : kSections) {
        if (other.code == s.code) break;
        if (other.kind == s.kind) ++sectionIndex;
    }
    static constexpr const char* kAuxPrefix[] = {"Aux ", "Tender ", "Oiler "};
    const std::vector<std::string> warships = WarshipNames(n);
    // The 20 is tied to the four lines of five names in FormatNameList and to the steps of 20 in
    // the ship positions and unit numbers below. Changing one without the others would make
    // sections overlap or leave lines short.
    for (int k = 0; k < 20; ++k) {
        switch (s.kind) {
            case Kind::Warship: {
                const std::vector<std::string>& ships = warships;
                // The remainder matters only when the stretched ship list is shorter than the
                // position asked for; the section then starts again from the heaviest ships, and
                // the repeated names get a letter from the caller.
                out.push_back(ships[static_cast<std::size_t>(order * 20 + k) % ships.size()]);
                break;
            }
            case Kind::Sub:
                // There is a single form here, so a designation that is too long throws. The
                // sections of a kind cannot clash with each other because their number ranges do
                // not overlap.
                out.push_back(
                    Checked(FirstFitting({Format(n.subFmt, n.subBase + sectionIndex * 20 + k)}), n.subFmt));
                break;
            case Kind::Boat:
                out.push_back(Checked(FirstFitting({Format(n.boatFmt, n.boatBase + sectionIndex * 20 + k)}),
                                      n.boatFmt));
                break;
            case Kind::Air:
                // Width is tight for some formats. The last Australian bomber unit is 1 + 2 * 20 +
                // 19 = 60, and "No.60 Sqn RAAF" measures 93 of the 94 pixels; a base that led to
                // three digits would add 7 pixels and make this throw.
                out.push_back(
                    Checked(FirstFitting({Format(n.airFmt, n.airBase + sectionIndex * 20 + k)}), n.airFmt));
                break;
            case Kind::Transport:
            case Kind::Battery: {
                const bool transport = s.kind == Kind::Transport;
                // Transports and batteries differ only in their format and mark. The second
                // battery section is marked " H", the second transport section " II".
                const std::string mark = Mark(sectionIndex, transport ? "II" : "H");
                // The set of taken names does not change while this function runs, so each pass
                // builds the same list and k simply walks along it. When "SS Charleston II" turns
                // out at 16 characters, the second form "Charleston II" is used instead.
                const auto names = PlaceNames(n, [&](const std::string& place, std::size_t) {
                    return FirstFitting(
                        {Format(transport ? n.transportFmt : n.batteryFmt, place) + mark, place + mark},
                        &taken);
                });
                // With fewer than 20 usable places the walk begins again at the first one, and the
                // section holds the same name twice until the caller adds letters.
                out.push_back(names[static_cast<std::size_t>(k) % names.size()]);
                break;
            }
            case Kind::Radar: {
                const auto names = PlaceNames(n, [&](const std::string& place, std::size_t) {
                    // The bare place is the last resort. It can equal a ship's name or a battery
                    // that lost its prefix, which is why the taken names are passed in.
                    return FirstFitting({"Radar " + place, "Rdr " + place, place}, &taken);
                });
                out.push_back(names[static_cast<std::size_t>(k) % names.size()]);
                break;
            }
            case Kind::Auxiliary: {
                // The places from the last, each with the prefix its position gives.
                std::vector<std::string> names;
                // The prefix follows the position in the reversed list, not the number of names
                // kept, so a place that is left out does not shift the prefixes of the others. For
                // the USA the list begins "Aux Midway", "Tender Honolulu", "Oiler Astoria".
                for (std::size_t i = 0; i < n.places.size(); ++i) {
                    const std::string place(n.places[n.places.size() - 1 - i]);
                    if (auto name = FirstFitting({kAuxPrefix[i % 3] + place, place}, &taken))
                        names.push_back(*name);
                }
                out.push_back(names[static_cast<std::size_t>(k) % names.size()]);
                break;
            }
        }
    }
    return out;
}

}  // namespace

// The nation must be 1 to 8; it is turned into an index without a check. The sections are made
// strictly in the order of kSections, because each one has to see the names given before it: the
// earlier section keeps the plain name and the later one has to change.
std::string FormatNameList(int nation) {
    const NationNames& n = Nations()[static_cast<std::size_t>(nation - 1)];
    // Kept across all sections of one nation and started afresh on each call, so different nations
    // may use the same name.
    std::set<std::string> used;
    // Two sections can offer the same name; the later one gets a letter so every unit stays
    // distinct, dropping whole words from its end when the letter would not fit.
    auto unique = [&used](std::string name) {
        // The insert both tests the name and records it, so a changed name is entered in the set
        // on the next turn of the loop. Canada's "Prince Rupert Park" is too long and transport
        // section 2 falls back to "Prince Rupert"; when the warship of that name comes later, the
        // insert fails and it becomes "Prince Rupert A".
        for (char letter = 'A'; !used.insert(name).second && letter <= 'Z'; ++letter) {
            std::string base = name;
            // Taking off a last word of one character keeps letters from piling up: after "Prince
            // Rupert A" comes "Prince Rupert B", not "Prince Rupert A B". The " H" mark of the
            // second battery section has the same length and is replaced in the same way.
            if (std::size_t mark = base.rfind(' '); mark != std::string::npos && base.size() - mark == 2)
                base.resize(mark);  // the letter an earlier round gave
            // Without its prefix ("Aux Heligoland" to "Heligoland B") before a shorter end.
            const std::size_t first = base.find(' ');
            std::string rest = first == std::string::npos ? base : base.substr(first + 1);
            // Words are dropped only while there is a space left to cut at. A single word that is
            // still too long ends the loop, and Checked then throws if the full base does not fit
            // either.
            while (!Fits(rest + " " + letter) && rest.find(' ') != std::string::npos)
                rest.resize(rest.rfind(' '));
            name = Checked(FirstFitting({base + " " + letter, rest + " " + letter}), name);
        }
        return name;
    };
    std::string text;
    char head[80];
    for (const Section& s : kSections) {
        std::snprintf(head, sizeof head, "%4d %s\n", s.code, s.title);
        text += head;
        // The whole section is named before any of its names is recorded, so repeats inside the
        // section are not seen by NamesFor. The loop that follows enters them one by one, and the
        // second copy gets its letter there.
        auto names = NamesFor(n, s, used);
        for (auto& name : names) name = unique(name);
        for (int line = 0; line < 4; ++line) {
            std::snprintf(head, sizeof head, "%4d", s.code);
            text += head;
            for (int k = 0; k < 5; ++k) {
                std::string field = names[static_cast<std::size_t>(line * 5 + k)];
                // Pads to a fixed column of 16. Names have at most 15 characters, so nothing is
                // cut and at least one blank separates neighbours; a longer limit in Fits would
                // need a wider column here. The blanks after the last name of the line are then
                // removed.
                field.resize(16, ' ');
                text += field;
            }
            while (!text.empty() && text.back() == ' ') text.pop_back();
            text += "\n";
        }
    }
    return text;
}

// Collects the separate words that a nation's names are built from. The formats are split as they
// stand, so entries such as "PT-%d" and "%s" are in the set, while finished numbers, the "II"
// marks and the added letters are not.
std::set<std::string> NameWords(int nation) {
    const NationNames& n = Nations()[static_cast<std::size_t>(nation - 1)];
    // These prefixes are written out in NamesFor and do not occur in the nation table, so a prefix
    // changed there has to be changed here too.
    std::set<std::string> words{"Aux", "Tender", "Oiler", "Radar", "Rdr"};
    auto add = [&words](std::string_view text) {
        std::size_t at = 0;
        while (at < text.size()) {
            // For the last word find returns npos, and the minimum turns that into the end of the
            // text; the next start then lies past the end and stops the loop. Two spaces in a row
            // would give an empty piece, which the test below skips.
            const std::size_t end = std::min(text.find(' ', at), text.size());
            if (end > at) words.insert(std::string(text.substr(at, end - at)));
            at = end + 1;
        }
    };
    for (std::string_view w : n.warships) add(w);
    for (std::string_view p : n.places) add(p);
    // The formats are added because they carry words of their own, such as "Battery", "Sqn" or
    // "Stadt", that are in neither the ship list nor the place list.
    for (const char* fmt : {n.subFmt, n.boatFmt, n.airFmt, n.transportFmt, n.batteryFmt}) add(fmt);
    return words;
}

void WriteNameLists(const OutputTree& out) {
    // Nations count from 1 here as in FormatNameList, and the bound has to match the size of the
    // table. Each nation's text is built completely before it is handed to the output tree, so a
    // name that does not fit throws before that nation's file is written, though files of earlier
    // nations have already been passed on.
    for (int nation = 1; nation <= 8; ++nation)
        out.Write(
            std::string("BAZE/IME/F30_N") + Nations()[static_cast<std::size_t>(nation - 1)].code + ".TXT",
            FormatNameList(nation));
}

}  // namespace kestrane::datagen
