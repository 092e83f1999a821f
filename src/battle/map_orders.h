// What the battle screen's mouse orders, scrolling, view switch, group move and air deployment
// decide, apart from drawing: pixel-to-cell rules, view origin arithmetic, the formation of a
// group move, who a selection rectangle takes, who waits for placement. No toolkit here; the
// screen calls these and draws what they decide.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/game_state.h"
#include "state/ids.h"
#include "state/unit_creation.h"

namespace kestrane {

struct ViewOrigin {
    int x = 0, y = 0;
    bool operator==(const ViewOrigin&) const = default;
};

// The 1-based view cell of a pixel coordinate: the smallest whole number not below p / size;
// pixels below 1 count as 1.
int PixelToViewCell(int pixel, int cellSize);
// Cell size of the mouse readout: 42 tactical; strategic 21, or 30 on a map with a side of 24.
int ReadoutCellSize(const GameState& state, bool strategic);
// Zoom of the strategic view: 2.0, or 1.4 on a map with a side of 24.
double StrategicFactor(const GameState& state);

// The view switch is off on maps 18, 24 or 30 cells wide or high.
bool ViewSwitchEnabled(int mapWidth, int mapHeight);
ViewOrigin StrategicOriginFrom(const GameState& state, ViewOrigin tactical);
ViewOrigin TacticalOriginFrom(const GameState& state, ViewOrigin strategic);
// The origin that centres the window on a mini-map click at pixel (px, py).
ViewOrigin MiniMapJumpOrigin(const GameState& state, int px, int py, bool strategic);

enum ScrollDirection : std::uint8_t {
    ScrollNone = 0,
    ScrollWest = 1,
    ScrollEast = 2,
    ScrollNorth = 3,
    ScrollSouth = 4
};
// Whether the tactical window can move one cell that way.
bool CanScroll(const GameState& state, int direction);
// The (a, b) of a scroll step: (-1, 0) west, (18, 0) east, (0, -1) north, (0, 18) south.
struct StripOffset {
    int a = 0, b = 0;
};
StripOffset ScrollStep(int direction);
// The 0-based view column (or row) of the exposed strip: |a| - (|a| + 17) div 18.
int ScrollStripIndex(int a);

// The front ids a selection rectangle over the cells (x1, y1)..(x2, y2) takes, in row order:
// the player's slots 1..99 that have not acted, aircraft excepted, at most 49.
std::vector<UnitId> UnitsInRectangle(const GameState& state, int x1, int y1, int x2, int y2);

// The group nearest to (tx, ty) first (squared distance as a 16-bit number; equal keys keep
// their order), in GroupSelection itself.
void SortGroupByDistance(GameState& state, int tx, int ty);
// Each member's X2, Y2: the goal plus its offset from the group's centre, an axis dropped where
// it would leave the map.
void SetFormationDestinations(GameState& state, int tx, int ty);

// REPAIR's gain: the repair kind of the place, at most what the class's armour still lacks.
int RepairAmount(const GameState& state, UnitId unit, int repairKind);

// The classes the deployment list takes: aircraft, port batteries and radars. Whether a unit waits
// for placement is state's WaitsForPlacement (state/unit_creation.h), which the loader shares.
bool IsAirDeployable(const GameState& state, int classCode);
// Rows of the deployment list (a waiting unit's Y2). When no waiting unit has a row, every one
// gets its running number in slot order; otherwise the rows stay, a placed unit's row stays
// empty, and units bought meanwhile get the rows after the last one, so every waiting unit has a
// row. Marks each listed unit with HullKind 1.
void GiveDeploymentRows(GameState& state);
// The waiting unit on row `row` of the list, or 0 (an empty row, or none).
UnitId DeploymentRowUnit(const GameState& state, int row);
// The list's last row that holds a waiting unit.
int DeploymentRowCount(const GameState& state);

// The part of the list on PBAVION: ten rows above the "SELECTED" line; a longer list shows nine
// of them and gives the tenth row's place to the strip that pages it up and down.
inline constexpr int DeploymentRowsClear = 10;
struct DeploymentWindow {
    int first = 0;  // list rows above the window
    int shown = DeploymentRowsClear;
    bool scrolls = false;
    bool operator==(const DeploymentWindow&) const = default;
};
// The window for a wanted first row: pages start at every `shown`-th row from the top, and the
// last page is the one that holds the list's last row.
DeploymentWindow DeploymentListWindow(const GameState& state, int first);
// The window one page up (direction < 0) or down.
DeploymentWindow PageDeploymentList(const GameState& state, const DeploymentWindow& window, int direction);
// The window to show once a unit is placed: the same one while it still shows a waiting unit,
// else the nearest page that does, those above first.
DeploymentWindow DeploymentWindowAfterPlacement(const GameState& state, const DeploymentWindow& window);
// The list row under the window's row `windowRow` (from 1), or 0 when the window shows none there.
int DeploymentListRow(const DeploymentWindow& window, int windowRow);
// The pager's count, "11-18/20": the waiting units in the window by their place among all the
// waiting ones (placed units leave their rows empty), out of every unit still waiting.
std::string DeploymentPagerText(const GameState& state, const DeploymentWindow& window);

// The player unit shown in the cell value (front id for a rear half), or 0.
UnitId PlayerUnitInCell(std::uint16_t value);
// The computer unit shown in the cell value (front id for a rear half), or 0.
UnitId ComputerUnitInCell(std::uint16_t value);

}  // namespace kestrane
