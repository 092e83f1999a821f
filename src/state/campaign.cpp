// Campaign bookkeeping over CampaignState and the scenario file's campaign records.
#include "state/campaign.h"

#include "state/scenario_file.h"

namespace kestrane {
namespace {

// Round(7 * base / 100) in whole numbers, so that halves are exact.
std::uint32_t SevenPercentRounded(std::uint32_t base) {
    const std::uint32_t scaled = 7u * base;
    std::uint32_t q = scaled / 100u;
    const std::uint32_t r = scaled % 100u;
    // Base 50 gives 350, so q = 3 with r = 50 and the odd 3 goes up to 4; base 150 gives 1050, and
    // the even 10 stays.
    if (r > 50u || (r == 50u && q % 2u == 1u)) ++q;
    return q;
}

}  // namespace

std::uint16_t MissionMaxScore(GameState& s) {
    std::uint32_t ordinaryComputerPorts = 0;
    for (int p = 1; p <= s.PortCount(); ++p)
        if (s.Ports[p].PortClass == 2 && s.Ports[p].InitialOwner == OwnerComputer) ++ordinaryComputerPorts;
    // Has to come before the sum below, which reads the base. The zero stays in the state after
    // the call.
    if (s.MissionObjectives[1].Kind == DestroyAll) s.MissionScoreBase = 0;
    return static_cast<std::uint16_t>(550u + 8u * ordinaryComputerPorts +
                                      SevenPercentRounded(s.MissionScoreBase));
}

void RecordCampaignMission(GameState& s) {
    CampaignState& c = s.Campaign;
    // A debt is carried on as 0, because the field is an unsigned word.
    c.CarriedMoney = s.PlayerMoney < 0 ? 0 : static_cast<std::uint16_t>(s.PlayerMoney);
    c.CampaignScore = static_cast<std::uint16_t>(c.CampaignScore + s.MissionScore);
    CampaignMissionEntry& entry = c.Missions[c.CampaignStep];
    entry.Result = s.GameResult;
    entry.Score = s.MissionScore;
    // This call can also set MissionScoreBase to 0.
    entry.MaxScore = MissionMaxScore(s);
}

std::uint16_t CampaignMissionCode(Game& game, std::uint16_t campaignId, std::uint8_t k) {
    std::uint16_t result = 0;
    for (const ScenarioRecord& r : ReadScenarioFile(game)) {
        if (r.Type != Campaign || r.Id != campaignId) continue;
        // There is no break, so a later record with the same ID replaces the result, even with 0.
        // k counts from 1, the array from 0.
        result = (k >= 1 && k <= CampaignMissionSlots) ? r.CampaignMissions[k - 1] : 0;
    }
    if (result == 0) game.state.Campaign.CampaignFinished = 1;
    return result;
}

}  // namespace kestrane
