// Every message code's title and lines, colours, objective line and save offer, the remaining
// turns of the briefing, the about box's title, backgrounds and flags.
#include "ingame/message_texts.h"

#include <gtest/gtest.h>

#include "state/unit_classes.h"

namespace kestrane {
namespace {

using Lines = std::array<std::string, 5>;

// Checks notices as plain data, with no window: ComposeNotice turns a message code, the game state
// and a mission caption into texts, colours and flags, and the tests compare these with tables of
// expected values. The fixture gives each test a new small game, which the test may then change
// freely. TextsOf strips a notice down to its five texts so that one comparison covers them
// together. The helpers for remaining turns, the about title, backgrounds and flags are also
// called directly.
Lines TextsOf(const Notice& n) {
    Lines lines;
    for (std::size_t i = 0; i < 5; ++i) lines[i] = n.Lines[i].Text;
    return lines;
}

class MessageTextsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        BuildUnitClassTable(game.state);
        GameState& s = game.state;
        s.GVREME = 7;
        s.PlayerNation = GreatBritain;
        s.ComputerNation = ThirdReich;
        s.CurrentScenario.MapRegion = 1;
        s.TextureCellCount = 0;  // ports shown by their cells
        s.Ports[0].x = 3;
        // The port behind codes 103 and 133: both carry port number 3, on top of 100 for a port
        // liberated and 130 for one conquered by the enemy, and its cell gives the text "Major
        // Port 40-12". Code 160 is likewise 130 + 30 and finds no port to name.
        s.Ports[3] = PortRecord{.x = 40, .y = 12, .PortClass = 1};
        game.globals.Edition = 1;
        game.globals.VersionStrings = {"2", "3", "4"};
    }
    Game game;
};

TEST_F(MessageTextsTest, InformationPortAndWarningCodesShowTheirLines) {
    struct Case {
        int code;
        Lines lines;
    } cases[] = {
        {51, {"INFORMATION", "Unit deployment is complete.", "Continue the mission", "", ""}},
        {52,
         {"INFORMATION", "Deploy Air/Artillery/Radar units:", "1. Left click to select unit",
          "2. Left click to deploy on map", ""}},
        {53, {"Velmora Tarn 3.0.9", MakerWebAddress, "Check for new updates and missions", "", MakerNotice}},
        {54,
         {"INFORMATION", "Unit must be placed on", "clear land in radius of 3 squares",
          "around friendly controlled port", ""}},
        {55, {"INFORMATION", "", "YOUR NEXT MISSION:", "", "Convoy to Murmansk"}},
        {57, {"INFORMATION", "", "OUT OF RESOURCES", "", ""}},
        {56, {"INFORMATION", "", "", "", ""}},
        {103, {"7. TURN", "You have liberated", "Major Port 40-12", "", ""}},
        {133, {"7. TURN", "Enemy has conquered", "Major Port 40-12", "", ""}},
        {160, {"7. TURN", "Enemy has conquered", "", "", ""}},  // port 30: beyond any map's ports
        {250,
         {"WARNING", "There is not any free land area", "near your ports to deploy planes.",
          "Planes can be placed 3 fields around port", ""}},
        {251,
         {"WARNING", "Factories under heavy attack", "You can`t purchase any ship/plane in this mission.", "",
          ""}},
        {252, {"WARNING", "Storm ocean", "You can`t have subs in this mission.", "", ""}},
        {253, {"WARNING", "Bad airfields on islands.", "You can`t have planes in this mission.", "", ""}},
        {254, {"WARNING", "Bad weather.", "You can`t have planes or carriers", "in this mission", ""}},
        {255, {"WARNING", "You dont control any port", "to deploy planes around", "", ""}},
        {20, {"", "", "", "", ""}},
        {200, {"", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        // The caption goes in with every code here, but the expected lines show it for code 55
        // alone, so a notice that let it through elsewhere would fail. Codes with no notice, 20
        // and 200 here, give five empty lines rather than an error.
        const Notice n = ComposeNotice(game, c.code, "Convoy to Murmansk");
        EXPECT_EQ(TextsOf(n), c.lines) << "code " << c.code;
        EXPECT_FALSE(n.ShowObjective) << c.code;
        EXPECT_FALSE(n.ShowSave) << c.code;
        EXPECT_EQ(n.WebLink, c.code == 53) << c.code;
    }
}

TEST_F(MessageTextsTest, ColoursFollowTheKindOfNotice) {
    using C = NoticeColour;
    struct Case {
        int code;
        // Four colours for five lines: the last line's is not compared. A line with no text still
        // has a colour, as the second and fourth of code 57 do.
        std::array<C, 4> colours;  // LB1..LB4
    } cases[] = {
        {51, {C::Yellow, C::Yellow, C::Yellow, C::Yellow}},
        {52, {C::Yellow, C::Yellow, C::Yellow, C::Yellow}},
        {53, {C::Navy, C::Red, C::Navy, C::Navy}},
        {57, {C::Navy, C::Navy, C::Navy, C::Navy}},
        {103, {C::Black, C::Navy, C::Navy, C::Navy}},
        {133, {C::Black, C::Red, C::Red, C::Navy}},
        {251, {C::Navy, C::Navy, C::Navy, C::Navy}},
    };
    for (const Case& c : cases) {
        const Notice n = ComposeNotice(game, c.code, "");
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(n.Lines[i].Colour, c.colours[i]) << c.code << " line " << i;
    }
}

TEST_F(MessageTextsTest, InformationLinesAreCutTo40AndWarningsTo50) {
    // 45 characters against a limit of 40, so a missing cut shows as five extra letters.
    const std::string caption(45, 'x');
    EXPECT_EQ(ComposeNotice(game, 55, caption).Lines[4].Text, std::string(40, 'x'));
    game.globals.VersionStrings[1] = std::string(40, '9');
    EXPECT_EQ(AboutTitle(game.globals).size(), 40u);
    // This line is exactly 50 characters long, so one more letter in the text would already be
    // cut.
    EXPECT_EQ(ComposeNotice(game, 251, "").Lines[2].Text.size(), 50u) << "the longest warning fits";
}

TEST_F(MessageTextsTest, RemainingTurnsCountTheCurrentTurn) {
    // The first argument is the limit and the second the current turn, which counts as still to
    // play: limit - turn + 1. For 15 and 12 that is 4, for 12 and 12 it is 1, worded as the last
    // turn, and for 10 and 12 it is below 1, shown as a dash.
    EXPECT_EQ(RemainingTurnsText(10, 12), "-");
    EXPECT_EQ(RemainingTurnsText(12, 12), "LAST TURN");
    EXPECT_EQ(RemainingTurnsText(15, 12), "4 TURNS");
    EXPECT_EQ(RemainingTurnsText(20, 19), "2 TURNS");
}

TEST_F(MessageTextsTest, TurnBriefingByObjectiveKind) {
    GameState& s = game.state;
    // Turn 12 lies past, on and before the first objective's limits of 10, 12 and 15. For the next
    // two objectives it leaves 13 - 12 + 1 = 2 and 30 - 12 + 1 = 19 turns.
    s.GVREME = 12;
    struct Case {
        // The thresholds change meaning with the kind: turn numbers for conquering ports, ports
        // held for defending, ships brought in for escorting. In the escort sentence the 3 agrees
        // with Threshold2, not with Count, and that longest text is set at 9 points instead of 10.
        MissionObjectiveRecord objective;
        Lines lines;
        ObjectiveLine sentence;
        bool secondLineBold;
    } cases[] = {
        {{.Kind = ConquerMajorPorts, .Threshold1 = 10, .Threshold2 = 12, .Threshold3 = 15},
         {"TURN 12", "", "MAJOR VICTORY: -", "VICTORY: LAST TURN", "MINOR VICTORY: 4 TURNS"},
         {"Conquer all enemy major ports", 10, true, true},
         true},
        {{.Kind = DefendMajorPorts, .Threshold1 = 3, .Threshold2 = 2, .Threshold3 = 1, .TurnLimit = 13},
         {"TURN 12", "Time left: 2 TURNS", "Major victory: 3 friendly Major Ports",
          "Victory: 2 friendly Major Ports", "Minor victory: 1 friendly Major Ports"},
         {"Defend your major ports for 13 turns", 10, false, true},
         false},
        {{.Kind = EscortToPort,
          .Threshold1 = 4,
          .Threshold2 = 3,
          .Threshold3 = 2,
          .Class = 6,
          .Count = 4,
          .Port = 2,
          .TurnLimit = 30},
         {"TURN 12", "Time left: 19 TURNS", "Major victory: 4 escorted ships", "Victory: 3 escorted ships",
          "Minor victory: 2 escorted ships"},
         {"Escort your 3 Heavy Transporters to the Port Bravo in 30 turns", 9, false, true},
         false},
        {{.Kind = DestroyTransports, .TurnLimit = 20},
         {"TURN 12", "", "", "", ""},
         {"Destroy as many as possible enemy transporters in 20 turns", 10, true, true},
         true},
    };
    for (const Case& c : cases) {
        s.MissionObjectives[1] = c.objective;
        const Notice n = ComposeNotice(game, 1, "");
        EXPECT_EQ(TextsOf(n), c.lines) << int(c.objective.Kind);
        ASSERT_TRUE(n.Objective);
        EXPECT_EQ(n.Objective->Text, c.sentence.Text);
        EXPECT_EQ(n.Objective->Points, c.sentence.Points) << n.Objective->Text.size();
        EXPECT_EQ(n.Objective->Bold, c.sentence.Bold);
        EXPECT_EQ(n.Objective->Underline, c.sentence.Underline);
        EXPECT_EQ(n.SecondLineBold, c.secondLineBold);
        EXPECT_TRUE(n.ShowObjective);
        EXPECT_TRUE(n.ShowSave);
    }
}

TEST_F(MessageTextsTest, BriefingAfterTheGameIsOverShowsOnlyTheObjective) {
    game.state.GameOver = 1;
    game.state.MissionObjectives[1] = {.Kind = DestroyAll, .Threshold1 = 9};
    const Notice n = ComposeNotice(game, 1, "");
    EXPECT_EQ(TextsOf(n), (Lines{"", "", "", "", ""}));
    EXPECT_TRUE(n.ShowObjective);
    ASSERT_TRUE(n.Objective);
    EXPECT_EQ(n.Objective->Text, "Destroy all enemy units.");
    // The same code offers a save while the game runs, so it is GameOver that withdraws it here.
    EXPECT_FALSE(n.ShowSave);
}

TEST_F(MessageTextsTest, BackgroundsAndFlags) {
    struct Case {
        int code;
        const char* background;
        // The flag follows the side the notice is about: code 133, a port lost to the enemy, takes
        // the computer's nation, the others listed here the player's.
        std::uint8_t flag;
    } cases[] = {
        {1, "\\BMP\\MENI\\PORUKA.JPG", GreatBritain},  {51, "\\BMP\\MENI\\AVIO.JPG", GreatBritain},
        {52, "\\BMP\\MENI\\AVIO.JPG", GreatBritain},   {54, "\\BMP\\MENI\\AVIO.JPG", GreatBritain},
        {53, "\\BMP\\MENI\\PORUKA.JPG", GreatBritain}, {103, "\\BMP\\MENI\\LUKAPC.JPG", GreatBritain},
        {133, "\\BMP\\MENI\\LUKA.JPG", ThirdReich},    {251, "\\BMP\\MENI\\PORUKA.JPG", GreatBritain},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NoticeBackground(c.code), c.background) << c.code;
        EXPECT_EQ(NoticeFlagNation(game.state, c.code), c.flag) << c.code;
    }
    game.state.PlayerNation = 0;
    EXPECT_EQ(NoticeFlagNation(game.state, 53), UnitedStates) << "the about box before any game";
}

}  // namespace
}  // namespace kestrane
