// Unit names (see name_lists.h). Warships take the nation's own ship names, a name used up by an
// earlier section coming back with " II"; submarines, small craft, transports, air units and shore
// batteries take the designations that nation gave them.
#include "name_lists.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <set>
#include <string_view>
#include <vector>

namespace kestrane::datagen {
namespace {

using Names = std::vector<std::string_view>;

// Builds the unit-name text of each nation from fixed tables and writes one file per nation.
// WriteNameLists calls FormatNameList for nations 1 to 8, which walks kSections in order, asks
// NamesFor for 20 names per section and lays them out as fixed-width lines. The section's kind
// decides whether a name is drawn from the ship list, built from a place or numbered from a base.
// Names are held to 15 characters so that they fit a 16-column field, and a set shared by all
// sections of one nation keeps them distinct. The tables carry rules the code relies on without
// checking, above all 20 places per nation.
struct NationNames {
    // Goes into the file name as it stands, so "USA" gives F30_NUSA.TXT.
    const char* code;
    // The list may have any length except zero: NamesFor wraps around it with a modulo, so an
    // empty list would divide by zero. Inserting or removing an entry shifts the names of the
    // sections that follow.
    Names warships;      // real ship names of the navy, heaviest kinds first
    // Needs at least 20 entries, because transports, batteries and radars index it with 0..19 and
    // auxiliaries with 19 down to 0, without a bounds check.
    Names places;        // harbours and coasts, for transports and batteries
    const char* subFmt;  // submarine designation with its number
    // First number of the first submarine section. The three sections take 20 numbers each, so a
    // base of 170 covers 170 to 229.
    int subBase;
    // Must hold exactly one %d, as must the submarine and air formats, because the number is
    // handed to snprintf as an int.
    const char* boatFmt;  // patrol and torpedo boats
    // Two boat sections share this base, so 101 covers 101 to 140.
    int boatBase;
    const char* airFmt;  // air units
    // Three air sections share this base, so 201 covers 201 to 260. The finished name is not
    // trimmed on this path, so format and number together have to stay within 15 characters;
    // "No.60 Sqn RNZAF" uses all of them.
    int airBase;
    const char* transportFmt;  // "%s" takes a place
    // Takes a place through %s like the transport format. The place may come first or last, and
    // that decides what is lost when the name is cut: "%s Battery" loses the end of the word,
    // "Battery %s" the end of the place.
    const char* batteryFmt;
};

// The position in the array is the nation number less one: USA is 1, GER 2, BRI 3, JAP 4, CAN 5,
// AUS 6, NEZ 7 and ITA 8. Reordering the entries therefore changes what FormatNameList returns for
// a number. The table is built on the first call and shared afterwards, so references into it stay
// valid.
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
         "No.%d Sqn RNZAF",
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

// Selects the naming rule in NamesFor. A new value needs its own case there, since a kind without
// one adds no names and FormatNameList still reads 20 of them.
enum class Kind { Warship, Sub, Boat, Air, Transport, Battery, Radar, Auxiliary };

// The code is both printed in the list and used by NamesFor to find the section again, so it has
// to be unique within kSections. The title only appears in the heading line.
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

// Cuts at 15 rather than 16, which leaves at least one blank between neighbouring fields. The cut
// can end on a blank, as it does not strip; FormatNameList does that later.
std::string Trim15(std::string s) {
    return s.size() > 15 ? s.substr(0, 15) : s;
}

// The second and third section of a kind number their names, so that no two sections share one.
std::string Numbered(const std::string& name, int sectionIndex, const char* mark) {
    // The first section of a kind keeps the plain name, merely cut to length.
    if (sectionIndex == 0) return Trim15(name);
    // The second section gets the bare mark and later ones add their number: "SS Norfolk" becomes
    // "SS Norfolk II" for index 1 and "SS Norfolk II3" for index 2.
    const std::string suffix =
        std::string(" ") + mark + (sectionIndex > 1 ? std::to_string(sectionIndex + 1) : "");
    // The name is shortened before the suffix goes on, so that the mark survives the limit.
    // "Battery Norfolk" is already 15 long; with " H" it keeps 13 characters and becomes "Battery
    // Norfo H".
    std::string base = name.substr(0, 15 - suffix.size());
    while (!base.empty() && base.back() == ' ') base.pop_back();
    // Blanks left by the cut are gone by now, so exactly one separates base and mark: "Saint John
    // Park" cut to 11 characters ends in a blank, and the result is "Saint John II3".
    return base + suffix;
}

// For formats with a single %d. snprintf cuts at 63 characters plus the terminator, far above the
// 15 that a name may use.
std::string Format(const char* fmt, int n) {
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, n);
    return buf;
}
// For formats with a single %s. The argument type picks the overload, so a place format must never
// be passed with a number.
std::string Format(const char* fmt, std::string_view s) {
    char buf[64];
    // A string_view need not end in a null character, which %s requires, so it is copied into a
    // std::string first. That temporary lives until the call has finished.
    std::snprintf(buf, sizeof buf, fmt, std::string(s).c_str());
    return buf;
}

// Returns exactly 20 names, one per pass of the main loop, in the order they are printed. The
// names are not yet checked against other sections; FormatNameList does that.
std::vector<std::string> NamesFor(const NationNames& n, const Section& s) {
    std::vector<std::string> out;
    // Rank of the section in kWarshipOrder, used only by the warship case. A warship code absent
    // from that array would keep 0 and draw the same names as section 63, so a new warship section
    // has to be entered there too.
    int order = 0;
    for (std::size_t i = 0; i < kWarshipOrder.size(); ++i)
        if (kWarshipOrder[i] == s.code) order = static_cast<int>(i);
    // Counts the sections of the same kind that stand earlier in kSections. For the submarines,
    // codes 10, 13 and 16 give 0, 1 and 2. Moving a section within the table therefore changes its
    // numbers or suffixes.
    int sectionIndex = 0;  // which of the non-warship sections of its kind this is
    for (const Section& other : kSections) {
        if (other.code == s.code) break;
        if (other.kind == s.kind) ++sectionIndex;
    }
    // Used in rotation by the auxiliary case. The trailing blank belongs to the prefix, because
    // the place is appended directly.
    static constexpr const char* kAuxPrefix[] = {"Aux ", "Tender ", "Oiler "};
    // The 20 here must agree with the strides of 20 below and with the 4 lines of 5 names in
    // FormatNameList.
    for (int k = 0; k < 20; ++k) {
        const auto& places = n.places;
        switch (s.kind) {
            case Kind::Warship: {
                // Treats all warship sections as one running sequence, each taking the next 20
                // positions. With 13 sections the positions run from 0 to 259, more than the ship
                // lists hold, hence the wrap and the suffix that follow.
                const std::size_t at = static_cast<std::size_t>(order * 20 + k);
                const std::size_t size = n.warships.size();
                // The remainder picks the ship and the quotient below tells how often the list has
                // been used up. The USA list has 85 names, so section 70 (rank 4) at k = 5 is
                // position 85: remainder 0 and quotient 1, giving "Iowa II".
                std::string name(n.warships[at % size]);
                static constexpr const char* kRound[] = {"", " II", " III", " IV", " V", " VI"};
                // The quotient is capped at 5 to stay inside kRound. The Australian list with its
                // 67 names reaches 259 / 67 = 3, that is " IV"; a list of 51 names or fewer would
                // touch the cap.
                const std::string suffix = kRound[std::min<std::size_t>(at / size, 5)];
                // Makes room for the suffix first, since the trim below would otherwise cut it
                // off: "Massachusetts" keeps 12 characters and becomes "Massachusett II".
                if (!suffix.empty()) name = name.substr(0, 15 - suffix.size()) + suffix;
                // Matters for first-round names, which have not been shortened yet: "Samuel
                // B.Roberts" has 16 characters and loses the last.
                out.push_back(Trim15(name));
                break;
            }
            case Kind::Sub:
                // Each section of the kind starts 20 numbers after the one before, so the ranges
                // meet without overlapping: SS-170 to SS-189, then SS-190 to SS-209, then SS-210
                // to SS-229.
                out.push_back(Format(n.subFmt, n.subBase + sectionIndex * 20 + k));
                break;
            case Kind::Boat:
                // With base 101 the patrol boats get 101 to 120 and the torpedo boats 121 to 140.
                out.push_back(Format(n.boatFmt, n.boatBase + sectionIndex * 20 + k));
                break;
            case Kind::Air:
                out.push_back(Format(n.airFmt, n.airBase + sectionIndex * 20 + k));
                break;
            case Kind::Transport: {
                // The three transport sections use the same 20 places in the same order, so only
                // the suffix from Numbered tells them apart. The format is applied before the
                // shortening, so the limit counts its fixed words too.
                out.push_back(Numbered(Format(n.transportFmt, places[static_cast<std::size_t>(k)]),
                                       sectionIndex, "II"));
                break;
            }
            case Kind::Battery:
                // Same scheme as the transports, but with "H" as the mark for the heavy section.
                out.push_back(
                    Numbered(Format(n.batteryFmt, places[static_cast<std::size_t>(k)]), sectionIndex, "H"));
                break;
            case Kind::Radar:
                // There is one radar section, so no section mark is needed. The prefix takes 6 of
                // the 15 characters: "Radar Wilhelmshaven" is cut to "Radar Wilhelmsh".
                out.push_back(Trim15("Radar " + std::string(places[static_cast<std::size_t>(k)])));
                break;
            case Kind::Auxiliary:
                // Walks the places backwards while the prefixes rotate, so the USA list starts
                // "Aux Midway", "Tender Honolulu", "Oiler Astoria". The left operand becomes part
                // of a std::string because the place is converted first.
                out.push_back(
                    Trim15(kAuxPrefix[k % 3] + std::string(places[static_cast<std::size_t>(19 - k)])));
                break;
        }
    }
    return out;
}

}  // namespace

// The nation must lie in 1..8, because it is turned into an array index without a check. Each call
// starts with an empty set of used names, so the same name may occur in the lists of two nations.
std::string FormatNameList(int nation) {
    const NationNames& n = Nations()[static_cast<std::size_t>(nation - 1)];
    // Lives across all sections, not just one, so a name in a later section is also compared with
    // those of every earlier one. In a clash the section that stands first in kSections keeps the
    // plain name.
    std::set<std::string> used;
    // A name cut short can meet another; the later one gets a letter so every unit stays distinct.
    auto unique = [&used](std::string name) {
        while (!name.empty() && name.back() == ' ') name.pop_back();
        // The insert is both test and registration: it fails when the name is taken, and the loop
        // then builds another and tries again. It must stay the first operand, so that the last
        // name built, with 'Z', is registered too. After 26 letters the loop ends and returns the
        // name it has.
        for (char letter = 'A'; !used.insert(name).second && letter <= 'Z'; ++letter) {
            // 13 characters plus a blank and a letter make 15 again. A second "Radar Wilhelmsh"
            // would become "Radar Wilhelm A", and a third "Radar Wilhelm B", because the cut drops
            // the earlier letter. A short name keeps it and grows instead: "X A" would turn into
            // "X A B".
            std::string base = name.substr(0, 13);
            while (!base.empty() && base.back() == ' ') base.pop_back();
            name = base + " " + letter;
        }
        return name;
    };
    std::string text;
    // Reused for the heading and the line prefixes; it has to hold the longest title plus the
    // code, a blank, the line break and the terminator.
    char head[80];
    for (const Section& s : kSections) {
        // The code is right-aligned in four columns, so 2 and 109 both end in the fourth.
        std::snprintf(head, sizeof head, "%4d %s\n", s.code, s.title);
        text += head;
        auto names = NamesFor(n, s);
        // Replaces the names in place and in printing order, before any layout, so the letters go
        // to the later of two equal names.
        for (auto& name : names) name = unique(name);
        for (int line = 0; line < 4; ++line) {
            // No blank follows the code here, unlike in the heading, so the first name starts
            // directly in the fifth column.
            std::snprintf(head, sizeof head, "%4d", s.code);
            text += head;
            for (int k = 0; k < 5; ++k) {
                // A copy, so that the padding does not change the name. The index runs from 0 to
                // 19 over the four lines and relies on NamesFor returning 20 entries.
                std::string field = names[static_cast<std::size_t>(line * 5 + k)];
                // Pads to a fixed width, so name k starts at column 4 + 16 * k, counted from 0.
                // The call would also cut a longer name without notice, which is why the
                // 15-character limit matters further up.
                field.resize(16, ' ');
                text += field;
            }
            while (!text.empty() && text.back() == ' ') text.pop_back();
            // The padding of the fifth name has been stripped by now, so lines end at their last
            // visible character and differ in length.
            text += "\n";
        }
    }
    // 28 sections of one heading and four name lines each make 140 lines, each ended by a line
    // break.
    return text;
}

// Writes the eight lists one after the other through the given tree. The paths are relative, and
// the loop bound has to match the size of the array behind Nations().
void WriteNameLists(const OutputTree& out) {
    for (int nation = 1; nation <= 8; ++nation)
        out.Write(
            std::string("BAZE/IME/F30_N") + Nations()[static_cast<std::size_t>(nation - 1)].code + ".TXT",
            FormatNameList(nation));
}

}  // namespace kestrane::datagen
