// The help pages "help0/help.htm" with their chapters, and the local page that GET MORE GAMES
// opens, "help0/games/index.htm".
#include <string>
#include <string_view>

#include "front_files.h"

namespace kestrane::datagen {
namespace {

// Writes the game's help as static HTML: a contents page, one page per chapter and a separate page
// about more games. WriteHelpPages walks the chapter table once and uses each entry twice, for a
// link in the contents and for the chapter's own file, so the two stay in step. Page wraps every
// body in the same head and style before the text goes to the OutputTree. The contents page is
// written after the loop, since its list of links is complete only then.
struct Chapter {
    // The file name is both the link target and the output name under help0. The views point at
    // string literals, which live as long as the program; text built at run time would need an
    // owner elsewhere. Nothing is escaped on output, so body holds ready HTML, and a title with an
    // ampersand or an angle bracket must already carry the entity.
    std::string_view file, title, body;
};

// The order here is the order of the links in the contents. A new entry gets its page and its link
// without any other change, but its file name must differ from the others, or two chapters would
// go to the same path. Neighbouring literals join without a separator, so a line that breaks
// inside a sentence needs its own trailing space.
constexpr Chapter kChapters[] = {
    {"objectives.htm", "Objectives",
     "<p>Every mission has one objective, shown in the briefing and on the OBJECTIVE button of the "
     "headquarters. "
     "The three limits beside it decide the grade: reach the first for a major victory, the second for a "
     "victory, "
     "the third for a minor victory; miss them all and the mission is lost.</p>"
     "<ul><li><b>Conquer all enemy major ports</b>: move warships onto every enemy major port. The limits "
     "are turns.</li>"
     "<li><b>Defend your ports</b>: at the end of the last turn, hold as many of your major ports as the "
     "limits ask.</li>"
     "<li><b>Destroy specific enemy ships</b>: sink the given number of ships of one class before the turn "
     "limit.</li>"
     "<li><b>Secure a convoy</b>: bring the named ships into the named friendly port; each ship that arrives "
     "counts.</li>"
     "<li><b>Eliminate all enemy units</b> (death match): sink every enemy ship, plane and battery.</li></ul>"
     "<p>The difficulty changes the limits: Cadet gives you more time, Admiral less.</p>"},
    {"turn.htm", "The turn",
     "<p>A turn has two phases. In your phase every unit may act once: it moves, looks around with its radar "
     "and "
     "fires at what it sees while it has fire points. When all your units have acted, the enemy moves, hunts "
     "the "
     "ships it has found, attacks your ports and fires. Then the next turn begins.</p>"
     "<p>Left-click a unit to select it; its move area is marked. Right-click a marked cell to move there. "
     "The STAND button lets a unit act without moving.</p>"},
    {"movement.htm", "Movement",
     "<p>A unit moves as many cells as its speed. Ships cannot cross land, reefs, ice or the lines of buoys "
     "that close a strait. Large ships (cruisers, battleships, carriers) take two cells. "
     "Planes start from land near your own ports and return there.</p>"},
    {"radar.htm", "Radar and sonar",
     "<p>After it moves, a unit scans the cells around it; the size of the area depends on its radar range. "
     "Enemy ships found are shown; ships that slip away leave a last-seen marker. Submarines are only found "
     "by "
     "units with sonar (destroyers, frigates, corvettes, anti-submarine cruisers and carriers, "
     "anti-submarine "
     "planes and radars). Planes are found by carriers, fighters, bombers and anti-aircraft batteries.</p>"},
    {"fire.htm", "Fire",
     "<p>When a moved unit sees an enemy in range and still has fire points, the game waits for your target: "
     "right-click a visible enemy. Every hit takes one armour point; a unit without armour is sunk. "
     "Transports and auxiliaries carry no guns. Your port batteries and radars turn and scan by themselves "
     "at the start of each turn, and the batteries fire at the targets you pick.</p>"},
    {"purchase.htm", "Purchase",
     "<p>Production points buy new units in the purchase screen, from the briefing or the headquarters. "
     "New ships appear in your start area. Planes and port batteries are placed by hand on free land near "
     "one "
     "of your ports. Some missions forbid purchases, submarines, planes or carriers; the briefing says "
     "so.</p>"
     "<p>You earn points by sinking enemy units, taking ports and bringing convoys in.</p>"},
    {"technology.htm", "Technology",
     "<p>The technology centre sells improvements of armour, fire, speed or radar range for a whole class of "
     "units "
     "(destroyers, cruisers, carriers and so on). They last until the end of the mission. Some missions "
     "start with "
     "technologies already in place; some forbid buying them.</p>"},
    {"repair.htm", "Repair",
     "<p>A damaged ship in one of your ports can be repaired with the REPAIR button instead of moving: it "
     "regains "
     "armour, up to the armour of its class, and the repair costs production points.</p>"},
    {"ports.htm", "Ports",
     "<p>A warship that ends its move on an enemy port takes it. Submarines, transports, auxiliaries and "
     "planes "
     "cannot take ports. The first capture of each port earns production points. Major ports matter for the "
     "port "
     "objectives; the enemy defends them and tries to take yours back. Your ports are drawn in blue, the "
     "enemy's "
     "in red.</p>"},
    {"saving.htm", "Saving and loading",
     "<p>At the start of each turn the turn message offers to save the game. Saved games go to the SAVE "
     "folder "
     "unless you choose another place. LOAD GAME on the main menu brings a saved game back at the start of "
     "its "
     "turn.</p>"},
};

// The body goes in as it stands, so it must bring its own heading; the title fills only the title
// element of the head.
std::string Page(std::string_view title, const std::string& body) {
    std::string p = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>";
    p += title;
    p += "</title>\n<style>body{font-family:Arial,sans-serif;max-width:46em;margin:2em auto;line-height:1.4}"
         "h1{color:#000080}a{color:#000080}</style>\n</head>\n<body>\n";
    p += body;
    p += "\n</body>\n</html>\n";
    return p;
}

}  // namespace

void WriteHelpPages(const OutputTree& out) {
    // The list opened at the end of this text stays open through the loop, which adds one item per
    // chapter, and is closed after it.
    std::string index =
        "<h1>Kestrane: how to play</h1>\n<p>You command a navy of the Second World War against the "
        "computer, turn by turn, on a map of sea, islands and ports.</p>\n<ul>\n";
    for (const Chapter& c : kChapters) {
        // The link carries no folder because the contents and the chapters lie side by side in
        // help0. The copies to std::string let + join the views with the literals.
        index += "<li><a href=\"" + std::string(c.file) + "\">" + std::string(c.title) + "</a></li>\n";
        const std::string body = "<h1>" + std::string(c.title) + "</h1>\n" + std::string(c.body) +
                                 "\n<p><a href=\"help.htm\">Back to the contents</a></p>";
        out.Write("help0/" + std::string(c.file), Page(c.title, body));
    }
    index += "</ul>\n";
    out.Write("help0/help.htm", Page("Kestrane help", index));
    // This page lies one folder deeper than help.htm, so its link back climbs with "../", while
    // the chapters reach help.htm directly.
    out.Write("help0/games/index.htm",
              Page("More games",
                   "<h1>More games</h1>\n<p>This copy of Kestrane comes with no list of other games "
                   "and does not connect to the internet. There is nothing to download here.</p>\n"
                   "<p><a href=\"../help.htm\">Back to the help pages</a></p>"));
}

}  // namespace kestrane::datagen
