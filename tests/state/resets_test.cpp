// Game and campaign resets: what each empties and what each leaves alone.
#include "state/resets.h"

#include <gtest/gtest.h>

#include "support/test_game.h"

namespace kestrane {
namespace {

// A state in the middle of a mission, with something in every table the resets touch.
void FillMidMission(GameState& s) {
    // Each value differs from what a reset should leave, so a table the reset forgets shows up in
    // the checks. GameType is not set here; each test sets it afterwards, since the game reset
    // depends on it.
    s.MapGrid(100, 100) = 55500;
    s.MapFeatures(1, 1) = 905;
    s.GpM(50, 50) = 1234;
    UnitRecord& u = s.Units[60201];
    u.IME = "Bismarck";
    u.X = 4;
    u.Alive = 1;
    u.RecordId = 60201;
    s.Groups[3].GroupZone = 7;
    s.Groups[3].GroupSectorType = 'H';
    // The group lists unit 60201, the record filled above, so unit and group have to be emptied
    // together or the group would point at a blank unit.
    s.Groups[3].BRODOVI[1] = 60201;
    s.MapWidth = 40;
    s.MapHeight = 30;
    s.ViewOriginX = 9;
    s.GMARKobj = 60001;
    s.GroupSelection[0] = 2;
    s.GroupSelection[1] = 60001;
    s.BrBROD = 12;
    s.ComputerUnitCount = 30;
    s.MiniMapScale = 3;
    s.MiniMapOffsetX = 1;
    s.GVREME = 14;
    s.GameMode = 2;
    s.ZoneCount = 8;
    s.MapNumber = 40;
    s.TextureCellCount = 20;
    s.MissionInitialised = 1;
    s.MissionScore = 900;
    s.MissionObjectives[1].Kind = 3;
    // Entry 0 of the loss list holds the count in its ClassCode; the losses themselves start at
    // entry 1. LastSeenList and Ports keep their counts in the x of entry 0 in the same way.
    s.LossList[0].ClassCode = 1;
    s.LossList[1] = {40, 2};
    s.LastSeenList[0].x = 1;
    s.Ports[0].x = 2;
    s.Ports[2] = {5, 5, 2, 2, 7, 1, 0};
    // Left alone by the game reset.
    s.Zones[5].Size = 6;
    s.TechBonusTable[1][2][3] = 4;
    s.Campaign.CampaignStep = 3;
    s.PlayerMoney = 700;
    s.ComputerMoney = 5;
    // Chosen to differ from Captain, so the campaign test can tell a restored difficulty from an
    // untouched one.
    s.Difficulty = Admiral;
    s.GameOver = 1;
    s.GameResult = ResultVictory;
    s.LoadedGame = 1;
    s.FogOfWar = 1;
    // The exception in this block: the game reset keeps the nation in a campaign but sets it to 0
    // in a single mission.
    s.PlayerNation = Japan;
    s.UnitClassTable[2].Code = "TL";
}

TEST(ResetGameState, EmptiesTheMission) {
    TestGame t;
    GameState& s = t.state();
    FillMidMission(s);
    // Outside a campaign the player's nation is cleared too, which is why PlayerNation is among
    // the zeroes below.
    s.GameType = Mission;
    ResetGameState(s);
    EXPECT_EQ(s.MapGrid(100, 100), 0);
    EXPECT_EQ(s.MapFeatures(1, 1), 0);
    EXPECT_EQ(s.GpM(50, 50), 0);
    EXPECT_EQ(s.Units[60201], UnitRecord{});
    EXPECT_TRUE(s.Units[60201].IME.empty());
    // Groups are not simply zeroed: each gets its own index back as GroupNo and a blank as sector
    // type, for the whole range 1 to MaxGroups.
    for (int g = 1; g <= MaxGroups; ++g) {
        EXPECT_EQ(s.Groups[g].GroupNo, g);
        EXPECT_EQ(s.Groups[g].GroupSectorType, ' ');
    }
    EXPECT_EQ(s.Groups[3].GroupZone, 0);
    EXPECT_EQ(s.Groups[3].BRODOVI[1], 0);
    // The map size goes back to 96 by 96 and not to 0.
    EXPECT_EQ(s.MapWidth, 96);
    EXPECT_EQ(s.MapHeight, 96);
    EXPECT_EQ(s.ViewOriginX, 0);
    // The fields have different integer types, so they are widened to long to share one loop.
    for (long v : {long(s.GMARKobj), long(s.GroupSelection[0]), long(s.GroupSelection[1]), long(s.BrBROD),
                   long(s.ComputerUnitCount), long(s.MiniMapScale), long(s.MiniMapOffsetX), long(s.GVREME),
                   long(s.GameMode), long(s.ZoneCount), long(s.MapNumber), long(s.TextureCellCount),
                   long(s.MissionInitialised), long(s.MissionScore), long(s.PlayerNation)})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(s.MissionObjectives[1], MissionObjectiveRecord{});
    EXPECT_EQ(s.LossList[0].ClassCode, 0);
    EXPECT_EQ(s.LossList[1].ClassCode, 0);
    EXPECT_EQ(s.LastSeenList[0].x, 0);
    // PortCount reads entry 0, so a zero count alone would not show that the records behind it
    // were emptied; the next check looks at port 2 itself.
    EXPECT_EQ(s.PortCount(), 0);
    EXPECT_EQ(s.Ports[2], PortRecord{});

    // What belongs to the campaign, the next set-up or the program stays.
    EXPECT_EQ(s.Zones[5].Size, 6);
    EXPECT_EQ(s.TechBonusTable[1][2][3], 4);
    EXPECT_EQ(s.Campaign.CampaignStep, 3);
    EXPECT_EQ(s.PlayerMoney, 700);
    EXPECT_EQ(s.ComputerMoney, 5);
    EXPECT_EQ(s.Difficulty, Admiral);
    EXPECT_EQ(s.GameType, Mission);
    EXPECT_EQ(s.GameOver, 1);
    EXPECT_EQ(s.GameResult, ResultVictory);
    EXPECT_EQ(s.LoadedGame, 1);
    EXPECT_EQ(s.FogOfWar, 1);
    EXPECT_EQ(s.UnitClassTable[2].Code, "TL");
}

// Same filled state as above with only the game type changed, so the kept nation must come from
// the campaign branch. The score is checked to show that the rest of the reset still ran.
TEST(ResetGameState, CampaignKeepsThePlayersNation) {
    TestGame t;
    GameState& s = t.state();
    FillMidMission(s);
    s.GameType = Campaign;
    ResetGameState(s);
    EXPECT_EQ(s.PlayerNation, Japan);
    EXPECT_EQ(s.MissionScore, 0);
}

TEST(ResetCampaignState, EmptiesTheCampaignAndRestoresCaptain) {
    TestGame t;
    GameState& s = t.state();
    FillMidMission(s);
    s.GameType = Campaign;
    s.Campaign.CampaignSlot = 4;
    s.Campaign.CampaignId = 201;
    s.Campaign.Name = "PACIFIC";
    s.Campaign.CarriedMoney = 300;
    s.Campaign.CampaignScore = 1200;
    s.Campaign.Spare = 9;
    // An entry far down the mission table, so a reset that empties just the first ones is caught.
    s.Campaign.Missions[16] = {3, 400, 500};
    s.Campaign.CampaignFinished = 1;
    ResetCampaignState(s);
    // Difficulty is put back to Captain rather than zeroed; it stood at Admiral before the call.
    EXPECT_EQ(s.Difficulty, Captain);
    EXPECT_EQ(s.PlayerMoney, 0);
    EXPECT_EQ(s.MissionScore, 0);
    EXPECT_EQ(s.ComputerMoney, 0);
    EXPECT_EQ(s.GameResult, 0);
    EXPECT_EQ(s.PlayerNation, 0);
    const CampaignState& c = s.Campaign;
    EXPECT_EQ(c.CampaignSlot, 0);
    EXPECT_EQ(c.CampaignId, 0);
    EXPECT_TRUE(c.Name.empty());
    EXPECT_EQ(c.CarriedMoney, 0);
    EXPECT_EQ(c.CampaignScore, 0);
    EXPECT_EQ(c.CampaignStep, 0);
    EXPECT_EQ(c.Spare, 0);
    EXPECT_EQ(c.Missions[16], CampaignMissionEntry{});
    EXPECT_EQ(c.CampaignFinished, 0);
    // The mission's own tables are the game reset's business.
    EXPECT_EQ(s.MapGrid(100, 100), 55500);
    EXPECT_EQ(s.GameType, Campaign);
}

}  // namespace
}  // namespace kestrane
