// Campaign bookkeeping: the scenario ID of a campaign's k-th mission, the booking of a won
// campaign mission, and the highest score a mission could have earned.
#pragma once

#include <cstdint>

#include "state/game.h"

namespace kestrane {

inline constexpr int CampaignMissionSlots = 16;

// 550 + 8 per ordinary port that the computer owned at the start + 7 % of MissionScoreBase
// (rounded, an exact half to even), as a word. A death match (objective kind 5) has no score
// base: MissionScoreBase is set to 0 first.
std::uint16_t MissionMaxScore(GameState& state);

// Books the mission just won under CampaignStep: money carried on, score, result, maximum.
void RecordCampaignMission(GameState& state);

// The ID of mission k of campaign `campaignId` from the scenario file (the last campaign record
// with that ID wins); 0 when there is none or k is above 16, and then CampaignFinished := 1.
// A missing or broken scenario file raises DataFileError and changes nothing.
std::uint16_t CampaignMissionCode(Game& game, std::uint16_t campaignId, std::uint8_t k);

}  // namespace kestrane
