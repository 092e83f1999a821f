// Scripted player for headless tests and benchmarks: plays the player's phase of a set-up
// mission through the same entry points as the battle screen (a right click's move order,
// STAND, REPAIR, a left click, and the right click that names a fire target inside the
// fire-target wait, answered through FakeScreen::onProcessMessages). Test code only.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "state/game.h"
#include "support/fake_screen.h"
#include "support/unit_placement.h"

namespace kestrane {

class ScriptedPlayer {
  public:
    // Installs the fire-target answer on the screen.
    ScriptedPlayer(Game& game, FakeScreen& screen, std::uint32_t seed = 1);

    // The battle screen's orders for the selected unit (GMARKobj). Each returns whether the
    // order was taken (the conditions of the screen's handlers hold).
    bool RightClick(int x, int y);
    bool Stand();
    bool Repair();
    // A left click on an own unit (front or rear half) selects it.
    bool LeftClickUnit(UnitId id);
    // A left click and release on a cell without an own unit: selects the next unit to act.
    void LeftClickWater();

    // Cells of the selected unit's move area that a right click accepts.
    std::vector<std::pair<int, int>> MoveAreaCells() const;

    // Plays orders until the turn counter moves on or the game is over. afterEach runs after
    // every order. Returns the number of orders given.
    int PlayPhase(const std::function<void()>& afterEach = {});

    int shotsFired = 0;
    int moves = 0, stands = 0, repairs = 0;

  private:
    void AnswerFireTarget();
    Game& game_;
    FakeScreen& screen_;
    std::mt19937 rng_;
};

// A mission built in memory: a width-by-width sea map with islands and ports, the class
// tables, `playerShips` player units (a mix of ships, two-cell ships, aircraft and one port
// battery) and `computerShips` computer ships. GMARKobj 0, turn 0; StartPlayerTurn starts it.
struct PracticeMission {
    int width = 96;
    int playerUnits = 12;
    int computerUnits = 12;
    bool islands = true;
};
void BuildPracticeMission(Game& game, const PracticeMission& mission);

// What is wrong with the state: a live unit not where MapGrid says, a rear half not beside its
// front, a MapGrid unit word whose unit is dead or elsewhere, a list past its bound, a
// move-area mark away from the selected unit. Empty when consistent.
std::vector<std::string> ConsistencyProblems(const GameState& state);

}  // namespace kestrane
