// Game and campaign resets.
#include "state/resets.h"

namespace kestrane {

// Works field by field on the caller's state, so a field not named here keeps its value, among
// them money, difficulty and the campaign record. A new per-mission field has to be added here or
// it leaks into the next mission.
void ResetGameState(GameState& state) {
    state.MapGrid.Fill(0);
    state.MapFeatures.Fill(0);
    state.GpM.Fill(0);
    state.MapLayer4.Fill(0);
    state.Units.Fill(UnitRecord{});
    // A plain Fill would not do, since each group carries its own index in GroupNo and a blank,
    // not a zero, as sector type. Slot 0 is left alone.
    for (int g = 1; g <= MaxGroups; ++g) {
        GroupRecord group;
        group.GroupNo = static_cast<std::uint8_t>(g);
        group.GroupSectorType = ' ';
        state.Groups[g] = group;
    }
    state.MapWidth = 96;
    state.MapHeight = 96;
    state.ViewOriginX = 0;
    state.ViewOriginY = 0;

    state.GMARKobj = 0;
    state.RubberBandActive = 0;
    state.GroupSelection.Fill(0);
    state.BrBROD = 0;
    state.ComputerUnitCount = 0;
    state.GroupCount = 0;
    state.MiniMapScale = 0;
    state.MiniMapOffsetX = 0;
    state.MiniMapOffsetY = 0;
    state.BrAVION = 0;
    state.UnitsToDeploy = 0;
    state.AirDeploymentMode = 0;
    state.DeployingUnit = 0;
    state.GVREME = 0;
    state.ComputerNation = 0;
    state.GameMode = 0;
    state.GroupMode = 0;
    state.HoveredEnemy = 0;
    state.ZoneCount = 0;
    state.MapNumber = 0;
    state.ScenarioSlot = 0;
    state.ScenarioId = 0;
    state.TextureCellCount = 0;
    state.RedrawAfterLoad = 0;
    state.MissionInitialised = 0;
    state.MissionScoreBase = 0;
    state.MessageCode = 0;
    state.ShowRangeCircle = 0;
    state.MissionScore = 0;

    // A campaign carries the player's nation into its next mission.
    if (state.GameType != Campaign) state.PlayerNation = 0;

    state.MissionObjectives.Fill(MissionObjectiveRecord{});
    state.LossList.Fill(LossEntry{});
    state.LastSeenList.Fill(LastSeenEntry{});
    state.Ports.Fill(PortRecord{});
}

// Clears the nation whatever the game type, unlike ResetGameState, which keeps it for a campaign.
// GameType itself is not changed by either reset.
void ResetCampaignState(GameState& state) {
    state.Difficulty = Captain;
    state.PlayerMoney = 0;
    state.MissionScore = 0;
    state.ComputerMoney = 0;
    state.GameResult = 0;
    state.PlayerNation = 0;
    state.Campaign = CampaignState{};
}

}  // namespace kestrane
