// Where the fixed layout puts what the flows click, and how each screen is recognised on a
// 1024 by 768 desktop: a few pixels of its pictures that no other screen shows there.
#pragma once

#include <QImage>
#include <initializer_list>

#include "e2e/e2e_session.h"

namespace kestrane::e2e {

struct Probe {
    int x, y;
    Rgb colour;
};

inline bool Shows(const QImage& screen, std::initializer_list<Probe> probes) {
    for (const Probe& p : probes)
        if (!Near(PixelOf(screen, p.x, p.y), p.colour, 12)) return false;
    return true;
}

// An 800 by 600 screen centred on the desktop starts at (112, 84).
constexpr int kLeft = 112, kTop = 84;

inline bool MenuShown(const QImage& s) {
    return Shows(s, {{100, 740, {192, 196, 202}}, {5, 300, {192, 196, 202}}});
}
inline bool DifficultyShown(const QImage& s) {
    return Shows(s, {{150, 300, {241, 237, 225}}, {200, 500, {213, 210, 193}}});
}
inline bool SelectionShown(const QImage& s) {
    return Shows(s, {{300, 200, {0, 0, 0}}, {300, 500, {225, 222, 205}}});
}
// The campaign list: the black list box over the sea, no map panel below it.
inline bool CampaignSelectionShown(const QImage& s) {
    return Shows(s, {{300, 200, {0, 0, 0}}, {380, 240, {0, 0, 0}}}) && !SelectionShown(s);
}
// The briefing: the face of its OK button left of the caption, and the paper.
inline bool BriefingShown(const QImage& s) {
    return Shows(s, {{805, 646, {250, 250, 250}}, {300, 150, {213, 210, 201}}});
}
inline bool PurchaseShown(const QImage& s) {
    return Shows(s, {{700, 132, {0, 0, 128}}, {600, 600, {194, 195, 197}}});
}
inline bool MissionPictureShown(const QImage& s) {
    return Shows(s, {{130, 300, {0, 0, 0}}, {300, 660, {0, 0, 0}}});
}
// The battle screen: the black line at x = 963 and the column right of it.
inline bool BattleShown(const QImage& s) {
    return Shows(s, {{963, 100, {0, 0, 0}}, {963, 300, {0, 0, 0}}, {1015, 300, {73, 78, 88}}});
}
// The turn message over the battle screen.
inline bool TurnMessageShown(const QImage& s) {
    return BattleShown(s) && Shows(s, {{600, 300, {226, 220, 198}}});
}

// The country text of a new campaign: the difficulty screen's form, plain silver.
inline bool CountryTextShown(const QImage& s) {
    return Shows(s, {{150, 300, {192, 192, 192}}, {300, 500, {192, 192, 192}}, {850, 600, {192, 192, 192}}});
}
// The end of a won mission: the result box over the sky and the two black loss tables.
inline bool VictoryEndShown(const QImage& s) {
    return Shows(s, {{330, 200, {44, 68, 102}}, {150, 460, {0, 0, 0}}, {560, 460, {0, 0, 0}}});
}
// A message of the message dialog over the end of the mission (the next campaign mission).
inline bool MessageOverEndShown(const QImage& s) {
    return Shows(s, {{330, 200, {44, 68, 102}},
                     {150, 460, {0, 0, 0}},
                     {600, 300, {226, 220, 198}},
                     {560, 460, {229, 223, 201}}});
}

// The name field over the end of the mission.
inline bool NameEntryShown(const QImage& s) {
    return VictoryEndShown(s) && Shows(s, {{500, 445, {0, 0, 128}}});
}
// The hall of fame: its grey heading row and first row under the paper of the title.
inline bool HallOfFameShown(const QImage& s) {
    return Shows(s, {{500, 157, {192, 192, 192}},
                     {700, 157, {192, 192, 192}},
                     {700, 192, {192, 192, 192}},
                     {300, 110, {216, 214, 203}}});
}
// The score submission: the silver boxes, the light steel right column and the yellow notice.
inline bool SubmissionShown(const QImage& s) {
    return Shows(s, {{130, 300, {192, 192, 192}}, {790, 400, {191, 195, 200}}, {500, 660, {255, 255, 0}}});
}

// Whether the screen holds a pixel of the colour inside the rectangle (text in a field, say).
inline bool InkIn(const QImage& s, int x1, int y1, int x2, int y2, Rgb colour, int tolerance = 40) {
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (Near(PixelOf(s, x, y), colour, tolerance)) return true;
    return false;
}

// Pixels of a colour along a row.
inline int CountAlongRow(const QImage& s, int y, int x1, int x2, Rgb colour) {
    int n = 0;
    for (int x = x1; x < x2; ++x) n += Near(PixelOf(s, x, y), colour, 12) ? 1 : 0;
    return n;
}

// The end of a mission: the result in red on the paper at the top, no briefing buttons.
inline bool EndOfMissionShown(const QImage& s) {
    return Shows(s, {{300, 250, {213, 210, 201}}}) && !Shows(s, {{805, 646, {250, 250, 250}}});
}
// "MISSION ABORTED", red and wide across the result line.
inline bool AbortedShown(const QImage& s) {
    return EndOfMissionShown(s) && CountAlongRow(s, 155, 385, 645, {255, 0, 0}) > 60;
}

// Buttons, as screen positions.
namespace at {
constexpr int MenuNewMission[] = {86, 66};
constexpr int MenuNewCampaign[] = {86, 119};
constexpr int MenuDeathMatch[] = {86, 171};
constexpr int MenuLoadGame[] = {86, 221};
constexpr int MenuHallOfFame[] = {86, 365};
constexpr int MenuExitGame[] = {89, 504};
constexpr int DifficultyCadet[] = {kLeft + 145, kTop + 369};
constexpr int DifficultyCaptain[] = {kLeft + 400, kTop + 369};
constexpr int DifficultyOk[] = {kLeft + 400, kTop + 571};
constexpr int SelectionRow1[] = {kLeft + 120, kTop + 26};
constexpr int SelectionStart[] = {kLeft + 698, kTop + 576};
constexpr int BriefingProduction[] = {kLeft + 732, kTop + 516};
constexpr int BriefingOk[] = {kLeft + 732, kTop + 562};
constexpr int PurchaseFirstRow[] = {kLeft + 190, kTop + 76};
constexpr int PurchaseBuy[] = {kLeft + 306, kTop + 423};
constexpr int PurchaseFinish[] = {kLeft + 713, kTop + 575};
constexpr int BattleStand[] = {781, 478};
constexpr int BattleHq[] = {937, 478};
constexpr int TurnMessageSave[] = {379, 492};
constexpr int HqUnitProduction[] = {kLeft + 666, kTop + 38};
constexpr int HqExitToMenu[] = {kLeft + 668, kTop + 356};
constexpr int HqExitToWindows[] = {kLeft + 668, kTop + 403};
constexpr int HqReturnToGame[] = {kLeft + 666, kTop + 452};
constexpr int EndOk[] = {878, 96};
constexpr int CountryTextOk[] = {kLeft + 400, kTop + 571};
constexpr int EndNameField[] = {kLeft + 396, kTop + 356};
constexpr int HallOfFameOk[] = {kLeft + 744, kTop + 16};
constexpr int HallOfFameSubmit[] = {kLeft + 581, kTop + 16};
constexpr int HallOfFameClearTable[] = {kLeft + 212, kTop + 16};
constexpr int SubmitNickName[] = {kLeft + 120, kTop + 52};
constexpr int SubmitMail[] = {kLeft + 120, kTop + 109};
constexpr int SubmitComment1[] = {kLeft + 120, kTop + 296};
constexpr int SubmitSend[] = {kLeft + 120, kTop + 420};
constexpr int SubmitBack[] = {kLeft + 732, kTop + 535};
constexpr int ScrollNorth[] = {840, 610};
constexpr int ScrollSouth[] = {840, 740};
}  // namespace at

}  // namespace kestrane::e2e
