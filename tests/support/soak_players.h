// Two test players for measuring how the default missions play, and a whole game played by one
// of them at a chosen difficulty: set up as the selection and the briefing do it (scenario,
// forces, the computer's port batteries, the starting technologies, in a campaign its first
// mission), then turns played until the mission ends or its turn limit passes. Test code only.
//
// The passive player buys nothing and gives every unit STAND; when the game makes a unit fire
// (the fire-target wait after a scan with contacts), it fires, as a player must. The greedy
// player spends its points at the briefing, moves each unit toward the nearest known enemy or
// its objective, fires at every contact it can reach and repairs a badly hit unit where it can.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/game_state.h"

namespace kestrane {

enum class SoakStyle { Passive, Greedy };

const char* SoakStyleName(SoakStyle style);
const char* DifficultyName(std::uint8_t difficulty);
// "capture", "hold", "sink", "escort", "destroy" by objective kind.
const char* ObjectiveKindName(int kind);
// Whether the objective asks the player to act: capture, sink, escort. Holding the own ports
// and a death match can be won by a player who waits, where the computer attacks and fails.
bool ObjectiveAsksToAct(int kind);

struct SoakGame {
    std::uint16_t scenarioId = 0;
    std::string name;
    std::uint16_t campaignId = 0;  // the campaign whose first mission this is, else 0
    int kind = 0;
    std::uint8_t difficulty = 0;
    SoakStyle style = SoakStyle::Passive;
    std::uint32_t seed = 0;

    bool ended = false;
    int result = -1;  // GameResult when ended
    int turns = 0;
    int turnLimit = 0;
    int firstContact = 0;  // the turn either side first saw the other; 0 never
    int playerLosses = 0, computerLosses = 0;
    std::vector<std::string> problems;

    bool Won() const { return ended && result >= 1 && result <= 3; }
    // First contact within the first third of the turn limit.
    bool EarlyContact() const { return firstContact > 0 && firstContact * 3 <= turnLimit; }
};

// One whole game on the data root. campaignId names a campaign record whose first mission is
// `record`; 0 plays the record as picked from the selection list.
SoakGame PlaySoakGame(const std::string& dataRoot, const ScenarioRecord& record, std::uint8_t difficulty,
                      SoakStyle style, std::uint32_t seed, std::uint16_t campaignId = 0);

}  // namespace kestrane
