// Texts of the message dialog by MessageCode.
#include "ingame/message_texts.h"

#include "state/briefing_texts.h"
#include "state/objective_text.h"
#include "state/port_names.h"

namespace kestrane {
namespace {

// Turns a message code into a Notice, a plain value of texts, colours and switches for the dialog
// to show. ComposeNotice tests the code against its bands, sets the colours and hands the Notice
// by reference to one Show helper, which fills the lines from a table or from the game state.
// NoticeBackground and NoticeFlagNation test the same bands on their own, so moving a band means
// changing them too. A code outside the bands leaves the lines empty.
struct InformationRow {
    int code;
    std::array<const char*, 5> lines;  // title, LB2, LB3, LB4, lb5
};

// Searched by code, so the order of the rows is free. Code 53 has no row because ShowInformation
// builds its lines, and the empty last line of 55 is filled there with the caption.
constexpr InformationRow kInformation[] = {
    {51, {"INFORMATION", "Unit deployment is complete.", "Continue the mission", "", ""}},
    {52,
     {"INFORMATION", "Deploy Air/Artillery/Radar units:", "1. Left click to select unit",
      "2. Left click to deploy on map", ""}},
    {54,
     {"INFORMATION", "Unit must be placed on", "clear land in radius of 3 squares",
      "around friendly controlled port", ""}},
    {55, {"INFORMATION", "", "YOUR NEXT MISSION:", "", ""}},
    {57, {"INFORMATION", "", "OUT OF RESOURCES", "", ""}},
};

struct WarningRow {
    int code;
    std::array<const char*, 3> lines;  // LB2, LB3, LB4
};

// The first text of a row lands in LB2, since the title is the same for these codes. The second
// text of 251 is exactly 50 characters long, the most that WarningBufferLength lets through.
constexpr WarningRow kWarnings[] = {
    {250,
     {"There is not any free land area", "near your ports to deploy planes.",
      "Planes can be placed 3 fields around port"}},
    {251, {"Factories under heavy attack", "You can`t purchase any ship/plane in this mission.", ""}},
    {252, {"Storm ocean", "You can`t have subs in this mission.", ""}},
    {253, {"Bad airfields on islands.", "You can`t have planes in this mission.", ""}},
    {254, {"Bad weather.", "You can`t have planes or carriers", "in this mission"}},
    {255, {"You dont control any port", "to deploy planes around", ""}},
};

std::string Cut(const std::string& text, int length) {
    return text.substr(0, static_cast<std::size_t>(length));
}

// Both ends are included; last may be at most 4, the final index of Lines.
void SetColours(Notice& n, NoticeColour colour, int first, int last) {
    for (int i = first; i <= last; ++i) n.Lines[static_cast<std::size_t>(i)].Colour = colour;
}

void ShowInformation(const Game& game, Notice& n, int code, const std::string& caption) {
    n.Lines[0].Text = "INFORMATION";
    for (const InformationRow& row : kInformation)
        if (row.code == code)
            for (std::size_t i = 0; i < row.lines.size(); ++i) n.Lines[i].Text = row.lines[i];
    if (code == 53) {
        n.Lines[0].Text = AboutTitle(game.globals);
        n.Lines[1].Text = MakerWebAddress;
        n.Lines[2].Text = "Check for new updates and missions";
        n.Lines[4].Text = MakerNotice;
        n.WebLink = true;
    }
    // Comes after the table copy, which would otherwise blank the caption with the row's empty
    // lb5.
    if (code == 55) n.Lines[4].Text = caption;
    for (NoticeLine& line : n.Lines) line.Text = Cut(line.Text, NoticeBufferLength);
}

void ShowWarning(Notice& n, int code) {
    n.Lines[0].Text = "WARNING";
    for (const WarningRow& row : kWarnings)
        if (row.code == code)
            for (std::size_t i = 0; i < row.lines.size(); ++i)
                n.Lines[i + 1].Text = Cut(row.lines[i], WarningBufferLength);
}

// Ports beyond the map's 25 (the bands reach 30) have no record and show no name.
std::string PortLine(const GameState& state, int port) {
    return port >= 1 && port <= MaxPorts ? PortDisplayName(state, port) : std::string();
}

void ShowPortChange(const GameState& state, Notice& n, int code) {
    n.Lines[0].Text = std::to_string(state.GVREME) + ". TURN";
    // The code carries the port number: 107 is port 7 liberated (107 - 100) and 137 is port 7
    // conquered (137 - 130). Code 128 gives port 28, so its third line stays empty.
    const bool liberated = code <= 130;
    n.Lines[1].Text = liberated ? "You have liberated" : "Enemy has conquered";
    n.Lines[2].Text = PortLine(state, code - (liberated ? 100 : 130));
}

void ShowTurnBriefing(const GameState& state, Notice& n) {
    n.ShowObjective = true;
    // The sentence is always the current mission's, never one left from an earlier notice.
    n.Objective = ObjectiveLine{ObjectiveText(state, 1)};
    // Once the game is over the notice keeps just the objective, with no title, turn counts or
    // save offer.
    if (state.GameOver) return;
    n.ShowSave = true;
    n.Lines[0].Text = "TURN " + std::to_string(state.GVREME);
    const MissionObjectiveRecord& o = state.MissionObjectives[1];
    const int turn = state.GVREME;
    ObjectiveLine objective{ObjectiveText(state, 1)};
    switch (o.Kind) {
        // For these kinds the thresholds are turn limits, so each grade of victory shows the turns
        // left for it.
        case ConquerMajorPorts:
        case EliminateClass:
        case DestroyAll:
            n.Lines[2].Text = "MAJOR VICTORY: " + RemainingTurnsText(o.Threshold1, turn);
            n.Lines[3].Text = "VICTORY: " + RemainingTurnsText(o.Threshold2, turn);
            n.Lines[4].Text = "MINOR VICTORY: " + RemainingTurnsText(o.Threshold3, turn);
            break;
        case DefendMajorPorts:
        case EscortToPort: {
            // Here the thresholds count ports or ships, and the turns left come from TurnLimit
            // instead.
            const std::string what = o.Kind == DefendMajorPorts ? " friendly Major Ports" : " escorted ships";
            objective.Bold = false;
            // An escort sentence of 60 characters or more drops from 10 to 9 points.
            if (o.Kind == EscortToPort && objective.Text.size() > 59) objective.Points = 9;
            n.SecondLineBold = false;
            n.Lines[1].Text = "Time left: " + RemainingTurnsText(o.TurnLimit, turn);
            n.Lines[2].Text = "Major victory: " + std::to_string(o.Threshold1) + what;
            n.Lines[3].Text = "Victory: " + std::to_string(o.Threshold2) + what;
            n.Lines[4].Text = "Minor victory: " + std::to_string(o.Threshold3) + what;
            break;
        }
        default:
            break;
    }
    n.Objective = objective;
}

}  // namespace

// With limit 10, turn 8 gives 10 - 8 + 1 = "3 TURNS", turn 10 gives "LAST TURN" and turn 11 gives
// a dash.
std::string RemainingTurnsText(int limit, int turn) {
    if (limit > turn) return std::to_string(limit - turn + 1) + " TURNS";
    if (limit == turn) return "LAST TURN";
    return "-";
}

std::string AboutTitle(const FrontEndGlobals& globals) {
    // An edition number past the table falls back to 0; name, version and build number then share
    // that one index.
    const std::size_t e = globals.Edition < EditionNames.size() ? globals.Edition : 0;
    return Cut(std::string(EditionNames[e]) + " " + globals.VersionStrings[e] + ".0." +
                   std::to_string(EditionBuildNumbers[e]),
               NoticeBufferLength);
}

Notice ComposeNotice(const Game& game, int code, const std::string& caption) {
    Notice n;
    if (code == 53) n.Lines[1].Colour = NoticeColour::Red;
    if (code == 1) {
        ShowTurnBriefing(game.state, n);
    } else if (code == 51 || code == 52 || code == 54) {
        // These codes are tested ahead of the 53 to 100 band, where 54 would otherwise land and
        // lose its yellow.
        SetColours(n, NoticeColour::Yellow, 0, 3);
        ShowInformation(game, n, code, caption);
    } else if (code >= 53 && code <= 100) {
        ShowInformation(game, n, code, caption);
    } else if (code >= 101 && code <= 160) {
        n.Lines[0].Colour = NoticeColour::Black;
        SetColours(n, code <= 130 ? NoticeColour::Navy : NoticeColour::Red, 1, 2);
        ShowPortChange(game.state, n, code);
    } else if (code >= 250 && code <= 255) {
        ShowWarning(n, code);
    }
    return n;
}

std::string NoticeBackground(int code) {
    if (code == 51 || code == 52 || code == 54) return "\\BMP\\MENI\\AVIO.JPG";
    if (code >= 101 && code <= 130) return "\\BMP\\MENI\\LUKAPC.JPG";
    if (code >= 131 && code <= 160) return "\\BMP\\MENI\\LUKA.JPG";
    return "\\BMP\\MENI\\PORUKA.JPG";
}

std::uint8_t NoticeFlagNation(const GameState& state, int code) {
    if (code >= 131 && code <= 160) return state.ComputerNation;
    return state.PlayerNation == 0 ? 1 : state.PlayerNation;
}

}  // namespace kestrane
