// Rank names, difficulty chart, country texts, score tables and the display-mode script (see
// front_files.h). The help pages are in help_pages.cpp.
#include "front_files.h"

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

namespace kestrane::datagen {
namespace {

using Ranks = std::array<std::string_view, 28>;

// Highest first, in each navy's own usage (the Commonwealth navies share the Royal Navy's).
constexpr Ranks kUsRanks{"Fleet Admiral",
                         "Admiral",
                         "Vice Admiral",
                         "Rear Admiral",
                         "Commodore",
                         "Captain",
                         "Commander",
                         "Lieutenant Commander",
                         "Lieutenant",
                         "Lieutenant (jg)",
                         "Ensign",
                         "Chief Warrant Officer",
                         "Warrant Officer",
                         "Midshipman",
                         "Master Chief Petty Off.",
                         "Senior Chief Petty Off.",
                         "Chief Petty Officer",
                         "Petty Officer 1st Class",
                         "Petty Officer 2nd Class",
                         "Petty Officer 3rd Class",
                         "Seaman First Class",
                         "Seaman Second Class",
                         "Seaman Apprentice",
                         "Seaman Recruit",
                         "Fireman",
                         "Fireman Apprentice",
                         "Apprentice Seaman",
                         "Recruit"};
// The names are spelt without umlauts ("Kapitan", "Oberfahnrich"), so every letter is one byte.
// WriteRankNames limits a name by bytes, not letters: in UTF-8 an umlaut would use up two of the
// 23 places and could be cut in half. The position in the table is the rank's number in the file,
// from 1 for "Grossadmiral" to 28 for "Matrose".
constexpr Ranks kGermanRanks{"Grossadmiral",
                             "Generaladmiral",
                             "Admiral",
                             "Vizeadmiral",
                             "Konteradmiral",
                             "Kommodore",
                             "Kapitan zur See",
                             "Fregattenkapitan",
                             "Korvettenkapitan",
                             "Kapitanleutnant",
                             "Oberleutnant zur See",
                             "Leutnant zur See",
                             "Oberfahnrich z. See",
                             "Fahnrich zur See",
                             "Stabsoberbootsmann",
                             "Oberbootsmann",
                             "Stabsbootsmann",
                             "Bootsmann",
                             "Obermaat",
                             "Maat",
                             "Oberstabsgefreiter",
                             "Stabsgefreiter",
                             "Obergefreiter",
                             "Gefreiter",
                             "Matrosenobergefreiter",
                             "Matrosengefreiter",
                             "Obermatrose",
                             "Matrose"};
// RanksOf hands out this table for every number it has no case for, so an edit here changes four
// files at once, those of nations 3, 5, 6 and 7. A name that should differ for one of them needs a
// table and a case of its own.
constexpr Ranks kBritishRanks{"Admiral of the Fleet",
                              "Admiral",
                              "Vice-Admiral",
                              "Rear-Admiral",
                              "Commodore",
                              "Captain",
                              "Commander",
                              "Lieutenant-Commander",
                              "Lieutenant",
                              "Sub-Lieutenant",
                              "Acting Sub-Lieutenant",
                              "Commissioned Gunner",
                              "Warrant Officer",
                              "Midshipman",
                              "Cadet",
                              "Master-at-Arms",
                              "Chief Petty Officer",
                              "Petty Officer",
                              "Yeoman",
                              "Leading Seaman",
                              "Able Seaman",
                              "Ordinary Seaman",
                              "Stoker First Class",
                              "Stoker Second Class",
                              "Signalman",
                              "Telegraphist",
                              "Boy First Class",
                              "Boy Second Class"};
// This table reads row by row, five names to a row, so the sixth entry, "Kaigun Chusa", is rank
// number 6. Five full rows and a last one of three make up the 28. One name too many does not
// compile, but one too few does: the array then ends in an empty string_view, and the file gets a
// numbered line without a name.
constexpr Ranks kJapaneseRanks{
    "Gensui Kaigun Taisho", "Kaigun Taisho",   "Kaigun Chujo",     "Kaigun Shosho",    "Kaigun Daisa",
    "Kaigun Chusa",         "Kaigun Shosa",    "Kaigun Daii",      "Kaigun Chui",      "Kaigun Shoi",
    "Kaigun Shoi Kohosei",  "Kaigun Heisocho", "Kaigun Jotoheiso", "Kaigun Ittoheiso", "Kaigun Nitoheiso",
    "Kaigun Heicho",        "Kaigun Jotohei",  "Kaigun Ittohei",   "Kaigun Nitohei",   "Kaigun Santohei",
    "Kaigun Yontohei",      "Hikoheisocho",    "Jotohikoheiso",    "Ittohikoheiso",    "Nitohikoheiso",
    "Jotohikohei",          "Ittohikohei",     "Nitohikohei"};
// Some names are shortened to stay within the 23 characters that are written: "Comune di Prima
// Classe" has 22 and stands in full, while "Comune di Seconda Classe" would have 24 and so ends in
// "Cl.".
constexpr Ranks kItalianRanks{"Grande Ammiraglio",
                              "Ammiraglio d'Armata",
                              "Ammiraglio di Squadra",
                              "Ammiraglio di Divisione",
                              "Contrammiraglio",
                              "Capitano di Vascello",
                              "Capitano di Fregata",
                              "Capitano di Corvetta",
                              "Tenente di Vascello",
                              "Sottotenente di Vascello",
                              "Guardiamarina",
                              "Aspirante Guardiamarina",
                              "Allievo Ufficiale",
                              "Capo di Prima Classe",
                              "Capo di Seconda Classe",
                              "Capo di Terza Classe",
                              "Secondo Capo",
                              "Sergente",
                              "Sottocapo Scelto",
                              "Sottocapo di Prima Cl.",
                              "Sottocapo",
                              "Comune di Prima Classe",
                              "Comune di Seconda Cl.",
                              "Marinaio Scelto",
                              "Marinaio",
                              "Allievo Marinaio",
                              "Mozzo",
                              "Recluta"};

// The result refers to a table with static storage, so it stays valid for as long as the program
// runs and nothing is copied. An unknown number is no error here: 0 or 9 gives the British table,
// whereas PaletteOf in fleet_plan.cpp throws for a nation it has no entry for.
const Ranks& RanksOf(int nation) {
    // These are the numbers that WriteRankNames counts through and puts into the file names. A
    // ninth nation needs the bound of that loop raised and, unless the British names suit it, a
    // case here.
    switch (nation) {
        case 1:
            return kUsRanks;
        case 2:
            return kGermanRanks;
        case 4:
            return kJapaneseRanks;
        case 8:
            return kItalianRanks;
        default:
            return kBritishRanks;  // Great Britain, Canada, Australia, New Zealand
    }
}

}  // namespace

// Each nation's text is built in memory and handed over in one call, so that OutputTree has the
// complete bytes when it decides whether the file has changed. Nations that share a table still
// get a file each, with the same contents, so a file can be found by the nation's number alone.
void WriteRankNames(const OutputTree& out) {
    for (int nation = 1; nation <= 8; ++nation) {
        std::string text;
        // A line needs at most 33 bytes: two digits, six fixed characters, 23 of the name, the
        // line feed and the closing zero. With a buffer too small snprintf would not overrun it,
        // but it would drop the end of the line, line feed included, and two ranks would run
        // together.
        char line[64];
        const Ranks& r = RanksOf(nation);
        // The bound is the length of Ranks and has to change with it, as the index is not checked.
        // The number is i + 1, padded to two columns, so that " 1" and "28" are equally wide and
        // each name starts in the ninth column. The view is copied into a std::string because %s
        // looks for a closing zero, which a string_view does not promise; the temporary lives
        // until snprintf has returned.
        for (int i = 0; i < 28; ++i) {
            // number, six columns skipped, then the name in at most 23 characters
            std::snprintf(line, sizeof line, "%2d    - %.23s\n", i + 1,
                          std::string(r[static_cast<std::size_t>(i)]).c_str());
            text += line;
        }
        // The number comes directly before the fixed part, which gives "1RANK.TXT" to "8RANK.TXT".
        // Write creates the folder, so nothing has to prepare it first.
        out.Write("BAZE/RANK/" + std::to_string(nation) + "RANK.TXT", text);
    }
}

// Each level's column: the units the player can expect to command and face, and the insignia
// of the rank it leads to.
void WriteLevelChart(const OutputTree& out) {
    // The chart has neither a head line nor a count: the items below are its whole content, 13
    // lines for each of the three levels and 39 in all.
    std::string text;
    char line[64];
    // Two kinds of entry share these four numbers. With column 1 to 3, a is the slot, b the row
    // and c the unit: {1, 4, 1, 20} puts unit 20 into slot 4 of row 1. A column of 10, 20 or 30,
    // ten times the level, marks an insignia, and a and b are then no slot and row but larger
    // numbers such as 10 and 245.
    struct Item {
        // All four are plain ints and kItems fills them by position, so swapping two names here
        // would still compile and would swap two numbers in every line of the chart.
        int column, a, b, c;
    };
    // The level's portrait covers the column's left from x 23 to 102 and y 72 to 168 (slots 1 to
    // 3 of rows 1 and 2): those rows fill from slot 4, the two-cell ships stand below the
    // portrait in rows 3 and 4, the shore units beside them, the insignia at the foot.
    static constexpr Item kItems[] = {
        // Cadet: a light force, up to a cruiser.
        {1, 4, 1, 20},
        {1, 5, 1, 40},
        {1, 6, 1, 43},
        {1, 7, 1, 80},
        {1, 4, 2, 13},
        {1, 5, 2, 3},
        {1, 1, 3, 50},
        {1, 3, 3, 53},
        {1, 5, 3, 100},
        {1, 6, 3, 107},
        {10, 10, 245, 0},
        {10, 80, 245, 1},
        {10, 150, 200, 10},
        // Captain: battle groups with battleships and submarines.
        {2, 4, 1, 43},
        {2, 5, 1, 46},
        {2, 6, 1, 16},
        {2, 7, 1, 83},
        {2, 4, 2, 26},
        {2, 5, 2, 30},
        {2, 1, 3, 56},
        {2, 3, 3, 63},
        {2, 5, 3, 103},
        {2, 6, 3, 108},
        {20, 10, 245, 2},
        {20, 80, 245, 3},
        {20, 150, 245, 4},
        // Admiral: carrier task forces.
        {3, 4, 1, 48},
        {3, 5, 1, 18},
        {3, 6, 1, 23},
        {3, 7, 1, 86},
        {3, 4, 2, 93},
        {3, 5, 2, 6},
        {3, 1, 3, 66},
        {3, 3, 3, 73},
        {3, 5, 3, 106},
        {3, 6, 3, 109},
        {30, 10, 245, 5},
        {30, 80, 245, 6},
        {30, 150, 245, 7},
    };
    // The items go out in table order, each level's units before its insignia. Nothing checks the
    // places: two units given the same slot and row would both be written.
    for (const Item& i : kItems) {
        // The longest line, "10 150 200 10", takes 15 bytes with its line feed and closing zero,
        // so the buffer has ample room.
        std::snprintf(line, sizeof line, "%d %d %d %d\n", i.column, i.a, i.b, i.c);
        text += line;
    }
    out.Write("BAZE/LEVEL.TXT", text);
}

// Each text is one literal that the compiler joins from adjacent strings, so every source line has
// to bring its own "\n"; without it two lines would run together. A lone "\n" makes the blank line
// after the title and between paragraphs.
void WriteCountryTexts(const OutputTree& out) {
    // The literal becomes a string_view whose length runs to the first zero byte, so a text must
    // not contain one.
    out.Write("BAZE/TXT/USA.TXT",
              "THE UNITED STATES NAVY\n"
              "\n"
              "On 7 December 1941 Japanese carrier aircraft struck the Pacific Fleet at Pearl Harbor.\n"
              "The battleships were sunk or crippled at their moorings, but the carriers were at sea.\n"
              "\n"
              "In 1942 the carriers held the line: the Coral Sea turned back the move on Port Moresby,\n"
              "and at Midway four Japanese carriers were lost in one day. From August the Navy and the\n"
              "Marines fought for Guadalcanal through months of night actions in the Solomons.\n"
              "\n"
              "From 1943 new fast carriers, battleships and submarines carried the war across the\n"
              "central Pacific: the Gilberts, the Marshalls, the Marianas and the battle of the\n"
              "Philippine Sea. In October 1944 the battle for Leyte Gulf broke the Japanese fleet.\n"
              "Iwo Jima and Okinawa followed in 1945, under the attacks of the kamikaze.\n"
              "\n"
              "In the Atlantic, escorts and escort carriers helped to defeat the U-boats and brought\n"
              "the convoys through to Britain and to the landings in Africa, Italy and Normandy.\n");
    // The lower-case "ger" is part of the name: on a case-sensitive file system "GER.TXT" would be
    // a different file.
    out.Write("BAZE/TXT/ger.TXT",
              "THE KRIEGSMARINE\n"
              "\n"
              "The German navy went to war in September 1939 far smaller than the Royal Navy it faced.\n"
              "Its surface raiders struck early: the Graf Spee in the South Atlantic, Scharnhorst and\n"
              "Gneisenau in the North Atlantic. The invasion of Norway in 1940 was won at the cost of\n"
              "many of its cruisers and destroyers.\n"
              "\n"
              "In May 1941 the Bismarck sank the Hood and was herself hunted down and sunk. After that\n"
              "the heavy ships were kept in Norway, a threat to the Arctic convoys, until the Tirpitz\n"
              "was sunk by bombers in 1944.\n"
              "\n"
              "The main weapon was the U-boat. From the bases in France the wolf packs attacked the\n"
              "convoys in the Atlantic and sank millions of tons of shipping. In 1943 radar, escort\n"
              "groups, long-range aircraft and broken codes turned the battle, and the losses of the\n"
              "U-boats became too heavy to bear. The fleet fought on in the Baltic until May 1945.\n");
    // The Graf Spee, the Hood and the Bismarck also appear in the German text, and the Prince of
    // Wales and the Repulse in the Japanese one, so a corrected fact may have to be corrected
    // twice.
    out.Write("BAZE/TXT/GB.TXT",
              "THE ROYAL NAVY\n"
              "\n"
              "In 1939 the Royal Navy was the largest navy in the world, and Britain's life depended on\n"
              "it: food, fuel and arms came by sea. The Graf Spee was driven to scuttle at Montevideo,\n"
              "and in 1940 the Navy brought the army home from Dunkirk.\n"
              "\n"
              "In the Mediterranean the fleet struck the Italian battleships at Taranto with carrier\n"
              "aircraft and won at Cape Matapan, while Malta held out against siege. In 1941 the Hood\n"
              "was lost and the Bismarck sunk; off Malaya the Prince of Wales and the Repulse were sunk\n"
              "by Japanese aircraft.\n"
              "\n"
              "The longest battle was the Atlantic. Escort groups of destroyers, frigates and corvettes,\n"
              "with aircraft and escort carriers, fought the U-boats until the convoys were safe. The\n"
              "Navy led the landings in Normandy in 1944, and a British Pacific Fleet fought beside\n"
              "the Americans off Okinawa in 1945.\n");
    // Midway, Guadalcanal, the Philippine Sea and Leyte Gulf are told from the other side in the
    // American text; the four carriers lost at Midway must agree in both.
    out.Write("BAZE/TXT/JAP.TXT",
              "THE IMPERIAL JAPANESE NAVY\n"
              "\n"
              "In December 1941 the Imperial Navy opened the war with the carrier attack on Pearl Harbor\n"
              "and in a few months took Malaya, the Philippines and the Dutch East Indies. Its aircraft\n"
              "sank the Prince of Wales and the Repulse, and its cruisers won in the Java Sea.\n"
              "\n"
              "At Midway in June 1942 four of its fleet carriers were lost. The fight for Guadalcanal\n"
              "drew the Navy into months of night battles in the Solomons, where its torpedoes and\n"
              "destroyers were feared, but the losses of ships and trained pilots could not be replaced.\n"
              "\n"
              "In 1944 the carrier force was broken in the Philippine Sea, and at Leyte Gulf the\n"
              "battleships failed to stop the American landings. American submarines cut the supply\n"
              "lines to the home islands. In 1945 the Yamato was sunk on her last sortie to Okinawa.\n");
}

// The tables are fixed content like all other output here: if the generator runs again over a root
// where a table has since been filled, the bytes differ and the file goes back to zeros.
void WriteEmptyScoreTables(const OutputTree& out) {
    // This makes 810 zero bytes. The count comes first: with the arguments swapped the call would
    // still compile, but the count would be 0 and the string empty.
    const std::string empty(15 * 54, '\0');
    // The std::string carries its length along, so all 810 bytes reach the file; a bare literal of
    // zero bytes would arrive as an empty view. The mode only enters the name, "SK1.OBJ" to
    // "SK3.OBJ".
    for (int mode = 1; mode <= 3; ++mode) out.Write("BAZE/SK" + std::to_string(mode) + ".OBJ", empty);
}

// Started as "velmora.bat /w1024 /h768 /b32": switches the X display with xrandr when it offers
// that mode, changes nothing otherwise, and ends with 0 in both cases.
void WriteDisplayModeScript(const OutputTree& out) {
    // The script starts through its "#!" line, hence the executable bit. A width or height that is
    // empty or holds anything but digits ends it before xrandr is touched. With /w1024 /h768 the
    // awk part looks for "1024x768": it remembers the last output named on a " connected" line,
    // where the leading blank keeps "disconnected" from matching, and prints that output at the
    // first line whose first word is the mode. If several outputs offer the mode, only the first
    // is switched. The "\"" pairs are C++ escapes and reach the script as plain quotes.
    out.WriteExecutable(
        "BIN/AUT/velmora.bat",
        "#!/bin/sh\n"
        "# Display-mode helper of Kestrane: velmora.bat /w<width> /h<height> /b<bits>\n"
        "# Switches the X display to <width>x<height> when it offers that mode; otherwise it\n"
        "# leaves the display alone. The colour depth of an X screen cannot change while it\n"
        "# runs, so /b is accepted and not used. Always exits 0.\n"
        "width=\n"
        "height=\n"
        "for arg in \"$@\"; do\n"
        "    case \"$arg\" in\n"
        "        /w*) width=\"${arg#/w}\" ;;\n"
        "        /h*) height=\"${arg#/h}\" ;;\n"
        "        /b*) ;;\n"
        "    esac\n"
        "done\n"
        "case \"$width\" in ''|*[!0-9]*) exit 0 ;; esac\n"
        "case \"$height\" in ''|*[!0-9]*) exit 0 ;; esac\n"
        "command -v xrandr >/dev/null 2>&1 || exit 0\n"
        "mode=\"${width}x${height}\"\n"
        "output=$(xrandr --query 2>/dev/null | awk -v m=\"$mode\" '\n"
        "    / connected/ { out = $1 }\n"
        "    out != \"\" && $1 == m { print out; exit }')\n"
        "if [ -n \"$output\" ]; then\n"
        "    xrandr --output \"$output\" --mode \"$mode\" >/dev/null 2>&1 || true\n"
        "fi\n"
        "exit 0\n");
}

}  // namespace kestrane::datagen
