// Objective sentences, restriction lines and the small names of the briefing.
#include "state/briefing_texts.h"

#include <gtest/gtest.h>

#include "state/objective_text.h"
#include "state/restriction_texts.h"
#include "state/unit_classes.h"
#include "support/test_game.h"

namespace kestrane {
namespace {

// Holds a game whose unit classes and map region are set up, as the sentences take class and port
// names from the state.
class BriefingTexts : public ::testing::Test {
  protected:
    TestGame t;
    void SetUp() override {
        // Fills the class table from which the expected texts read their names, so it must run
        // before any comparison.
        BuildUnitClassTable(t.state());
        t.state().CurrentScenario.MapRegion = 11;  // a region with named ports
    }
    // Entry 1 is the player's objective and entry 2 the computer's; the second argument of
    // ObjectiveText picks the same entry.
    MissionObjectiveRecord& Player() { return t.state().MissionObjectives[1]; }
};

TEST_F(BriefingTexts, ObjectiveSentenceOfEveryKind) {
    GameState& s = t.state();
    const std::string destroyer = s.UnitClassTable[40].Name.str();
    const std::string transporter = s.UnitClassTable[2].Name.str();
    // An empty name would let the sentences match even if the class name were left out of them.
    ASSERT_FALSE(destroyer.empty());
    const std::string port = "Pearl Harbor";
    struct Case {
        MissionObjectiveRecord o;
        std::string text;
    };
    // Fields not named in a row keep their defaults. For kind 3 a Count of 4 adds an "s" and a
    // Count of 1 doesn't; kinds 0, 7 and 255 give no sentence.
    const Case cases[] = {
        {{.Kind = 0}, ""},
        {{.Kind = 1, .TurnLimit = 9}, "Conquer all enemy major ports"},
        {{.Kind = 2, .TurnLimit = 12}, "Defend your major ports for 12 turns"},
        {{.Kind = 3, .Class = 40, .Count = 4}, "Eliminate 4 enemy " + destroyer + "s"},
        {{.Kind = 3, .Class = 40, .Count = 1}, "Eliminate 1 enemy " + destroyer},
        // The plural follows Count although Threshold2 is the number shown.
        {{.Kind = 4, .Threshold2 = 3, .Class = 2, .Count = 1, .Port = 1, .TurnLimit = 20},
         "Escort your 3 " + transporter + " to the Port " + port + " in 20 turns"},
        {{.Kind = 4, .Threshold2 = 1, .Class = 2, .Count = 5, .Port = 1, .TurnLimit = 7},
         "Escort your 1 " + transporter + "s to the Port " + port + " in 7 turns"},
        {{.Kind = 5}, "Destroy all enemy units."},
        {{.Kind = 6, .TurnLimit = 15}, "Destroy as many as possible enemy transporters in 15 turns"},
        {{.Kind = 7, .TurnLimit = 15}, ""},
        {{.Kind = 255}, ""},
    };
    for (const Case& c : cases) {
        // Replaces the whole record, so nothing of the previous row can leak into this one.
        Player() = c.o;
        EXPECT_EQ(ObjectiveText(s, 1), c.text) << "kind " << int(c.o.Kind);
    }
}

TEST_F(BriefingTexts, ObjectiveOfTheComputerSideAndAPortWithoutName) {
    GameState& s = t.state();
    s.MissionObjectives[2] = {.Kind = 5};
    EXPECT_EQ(ObjectiveText(s, 2), "Destroy all enemy units.");
    // The sentence is still built around the missing name, which leaves two spaces between "Port"
    // and "in".
    s.CurrentScenario.MapRegion = 0;  // no named ports: the port name is empty
    Player() = {.Kind = 4, .Threshold2 = 2, .Class = 2, .Count = 2, .Port = 1, .TurnLimit = 5};
    EXPECT_EQ(ObjectiveText(s, 1),
              "Escort your 2 " + s.UnitClassTable[2].Name.str() + "s to the Port  in 5 turns");
}

TEST_F(BriefingTexts, RestrictionLinesAndTheFreeHuntWarning) {
    GameState& s = t.state();
    struct Case {
        std::uint8_t code;
        const char* line1;
        const char* line2;
    };
    // Code 0 has a text of its own, "None", while the codes past 4 give two empty lines.
    const Case cases[] = {
        {0, "None", ""},
        {1, "Our factories are under attack:", "No purchases in this mission."},
        {2, "Storm ocean:", "Submarines can not operate."},
        {3, "No airfields on islands:", "Planes can not operate."},
        {4, "Bad weather:", "Carriers and planes can not operate"},
        {5, "", ""},
        {200, "", ""},
    };
    // An ordinary name, so the lines depend on the code alone.
    s.CurrentScenario.Name = "CORAL SEA";
    for (const Case& c : cases) {
        const auto lines = RestrictionTexts(s, c.code);
        EXPECT_EQ(lines.Line1, c.line1) << int(c.code);
        EXPECT_EQ(lines.Line2, c.line2) << int(c.code);
    }
    // With this name the warning replaces the restriction for each code in the table, even for 0
    // and for the unknown 200; the first line stays empty.
    s.CurrentScenario.Name = "FREE HUNT GB";
    for (const Case& c : cases) {
        const auto lines = RestrictionTexts(s, c.code);
        EXPECT_EQ(lines.Line1, "") << int(c.code);
        EXPECT_EQ(lines.Line2, "MAJOR VICTORY DISABLED IN FREE HUNT MISSIONS") << int(c.code);
    }
}

TEST(BriefingNames, ThresholdUnitsAndLevels) {
    // Indexed by objective kind: 2 counts friendly ports, 4 escorted ships, and 1, 3 and 5 turns.
    // Kinds 0, 6 and 7 have no unit. The leading space lets the unit follow a number directly.
    const char* units[] = {"", " TURNS", " FRIENDLY PORTS", " TURNS", " ESCORTED SHIPS", " TURNS", "", ""};
    for (int kind = 0; kind < 8; ++kind) EXPECT_EQ(ThresholdUnit(kind), units[kind]) << kind;
    // Levels 1 to 3 have names; the values on either side, 0 and 4, give an empty one.
    const char* levels[] = {"", "CADET", "CAPTAIN", "ADMIRAL", ""};
    for (int d = 0; d < 5; ++d) EXPECT_EQ(DifficultyName(d), levels[d]) << d;
}

}  // namespace
}  // namespace kestrane
