// End to end: every death match and mission of the catalogue sets up from the generated data
// root without a data complaint, with both fleets on the map and the computer's groups formed.
#include <gtest/gtest.h>

#include "engine/mission_start.h"
#include "state/data_path.h"
#include "state/resets.h"
#include "state/scenario_catalogue.h"
#include "state/unit_classes.h"
#include "support/test_game.h"

namespace kestrane {
namespace {

// Sets up each catalogue record of type 1 or 2 in a game of its own and checks the resulting
// state, so nothing carries over from one scenario to the next. The record's fields are copied
// into the state by hand before SetUpMissionWithGroups runs, and the counts it leaves bound the
// loops over slots and groups.
TEST(GeneratedWorld, EveryScenarioSetsUpWithBothFleetsOnTheMap) {
    const ScenarioCatalogue catalogue = FillScenarioCatalogue(0, true);
    int scenarios = 0;
    for (const ScenarioRecord& record : ScenarioFileRecords(catalogue)) {
        if (record.Type != 1 && record.Type != 2) continue;
        SCOPED_TRACE(record.Id);
        ++scenarios;
        TestGame t;
        t.game.data = DataRoot(KESTRANE_DATA_ROOT);
        GameState& s = t.state();
        BuildUnitClassTable(s);
        ResetGameState(s);
        // Written after ResetGameState, so the reset cannot overwrite the scenario's values.
        s.GameType = record.Type;
        s.CurrentScenario = record;
        s.MissionObjectives[1] = record.Objectives[0];
        s.MissionObjectives[2] = record.Objectives[1];
        s.MapNumber = record.MapNumber;
        s.PlayerNation = record.PlayerNation;
        s.ComputerNation = record.ComputerNation;
        s.ScenarioId = record.Id;
        ASSERT_NO_THROW(SetUpMissionWithGroups(t.game));
        EXPECT_TRUE(t.screen.messageBoxes.empty())
            << (t.screen.messageBoxes.empty() ? "" : t.screen.messageBoxes[0]);
        EXPECT_GT(s.BrBROD, 0);
        EXPECT_GT(s.ComputerUnitCount, 0);
        EXPECT_GT(s.GroupCount, 0);
        // Slots count from 1, and an X of 0 marks a unit that was not put on the map.
        for (int slot = 1; slot <= s.BrBROD; ++slot)
            EXPECT_NE(s.Units[PlayerUnitId(slot)].X, 0) << "player slot " << slot;
        for (int slot = 1; slot <= s.ComputerUnitCount; ++slot)
            EXPECT_NE(s.Units[ComputerUnitId(slot)].X, 0) << "computer slot " << slot;
        for (int g = 1; g <= s.GroupCount; ++g)
            if (s.Groups[g].GroupSize > 0) {
                EXPECT_NE(s.Groups[g].GroupZone, 0) << "group " << g;
            }
    }
    // The exact count keeps the test from passing on a catalogue that lost records or came back
    // empty.
    EXPECT_EQ(scenarios, 116);
}

}  // namespace
}  // namespace kestrane
