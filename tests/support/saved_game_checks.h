// Comparing a loaded game with the one that was saved: the one check every save-and-load test
// runs. Header-only, for test binaries (it reports through GoogleTest).
#pragma once

#include <gtest/gtest.h>

#include "state/game_state.h"
#include "state/saved_game.h"
#include "state/saved_game_codec.h"

namespace kestrane {

// Whether the file holds unit id: a slot within its side's count, a rear half only of a
// two-cell ship.
inline bool SavedInFile(const GameState& s, UnitId id) {
    const bool rear = IsRearHalfId(id);
    const UnitId front = rear ? FrontHalfOf(id) : id;
    const int slot = IsComputerId(front) ? front - ComputerIdBase : front - PlayerIdBase;
    return slot <= (IsComputerId(front) ? s.ComputerUnitCount : s.BrBROD) &&
           (!rear || SavedWithRearHalf(s.Units[front].TIP));
}

// Everything the file carries comes back: the mission and its objectives, money and scores, the
// ports, losses, last-seen entries and technologies, the unit records (fronts byte for byte but
// for their own id and the marker-free background; rear halves the fields the file holds, off the
// map when their front is dead; records outside the file empty) and the whole map. The turn is
// the caller's to check: a save at the start of a turn holds the previous one.
inline void ExpectLoadedAsSaved(const GameState& a, const GameState& b) {
    EXPECT_EQ(b.GameType, a.GameType);
    EXPECT_EQ(b.ScenarioSlot, a.ScenarioSlot);
    EXPECT_EQ(b.ScenarioId, a.ScenarioId);
    EXPECT_EQ(b.MapNumber, a.MapNumber);
    EXPECT_EQ(b.Difficulty, a.Difficulty);
    EXPECT_EQ(b.PlayerNation, a.PlayerNation);
    EXPECT_EQ(b.ComputerNation, a.ComputerNation);
    EXPECT_EQ(b.PlayerMoney, a.PlayerMoney);
    EXPECT_EQ(b.MissionScore, a.MissionScore);
    EXPECT_EQ(b.MissionScoreBase, a.MissionScoreBase);
    EXPECT_EQ(b.BrBROD, a.BrBROD);
    EXPECT_EQ(b.ComputerUnitCount, a.ComputerUnitCount);
    EXPECT_EQ(b.MissionObjectives, a.MissionObjectives);
    EXPECT_EQ(b.CurrentScenario.Name, a.CurrentScenario.Name);
    EXPECT_EQ(b.MapWidth, a.MapWidth);
    EXPECT_EQ(b.MapHeight, a.MapHeight);
    EXPECT_EQ(b.Ports, a.Ports);
    EXPECT_EQ(b.Campaign.Name, a.Campaign.Name);
    EXPECT_EQ(b.Campaign.CampaignStep, a.Campaign.CampaignStep);
    EXPECT_EQ(b.Campaign.Missions, a.Campaign.Missions);
    for (long e = 0; e <= 101; ++e)
        EXPECT_TRUE(b.LossList[e].ClassCode == a.LossList[e].ClassCode &&
                    b.LossList[e].Side == a.LossList[e].Side)
            << "loss " << e;
    for (long e = 0; e <= 29; ++e)
        EXPECT_TRUE(b.LastSeenList[e].x == a.LastSeenList[e].x &&
                    b.LastSeenList[e].y == a.LastSeenList[e].y &&
                    b.LastSeenList[e].TileBase == a.LastSeenList[e].TileBase)
            << "last seen " << e;
    for (int side = 1; side <= 2; ++side)
        for (int cat = 0; cat <= 12; ++cat)
            EXPECT_EQ(b.TechBonusTable[side][cat], a.TechBonusTable[side][cat]) << side << "," << cat;
    for (UnitId id = FirstUnitId; id <= LastUnitId; ++id) {
        const UnitRecord& ra = a.Units[id];
        const UnitRecord& rb = b.Units[id];
        if (!SavedInFile(a, id)) {
            EXPECT_EQ(rb, UnitRecord{}) << "unit " << id << " is not in the file";
            continue;
        }
        if (!IsRearHalfId(id)) {
            UnitRecord expected = ra;
            expected.RecordId = id;
            if (const auto bg = SaveBackgroundCode(a, id); bg != kNoMarkerBackground) expected.POZADINA = bg;
            EXPECT_EQ(rb, expected) << "unit " << id;
            continue;
        }
        const bool frontAlive = a.Units[FrontHalfOf(id)].Alive != 0;
        // A rear half on a last-seen cell is saved with that cell's marked background, as a front is.
        const std::uint16_t bg = SaveBackgroundCode(a, id);
        const std::uint16_t background = bg != kNoMarkerBackground ? bg : ra.POZADINA;
        EXPECT_TRUE(rb.X == (frontAlive ? ra.X : 0) && rb.Y == (frontAlive ? ra.Y : 0) &&
                    rb.Heading == ra.Heading && rb.VID == ra.VID && rb.TIP == ra.TIP &&
                    rb.POZADINA == background && rb.BMP == ra.BMP && rb.ISPOD == ra.ISPOD)
            << "rear half " << id << ": background " << rb.POZADINA << ", saved from " << ra.POZADINA;
    }
    for (int x = 1; x <= a.MapWidth; ++x)
        for (int y = 1; y <= a.MapHeight; ++y) ASSERT_EQ(b.MapGrid(x, y), a.MapGrid(x, y)) << x << "," << y;
    EXPECT_EQ(b.MapFeatures, a.MapFeatures);
}

}  // namespace kestrane
