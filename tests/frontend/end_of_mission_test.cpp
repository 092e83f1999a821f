// The end-of-mission screen after real missions and in the campaign's cases, driven through its
// window: result texts, rank and scores, medal and loss tables, the name entry, the hall of fame,
// the way back to the menu or on to the next campaign mission.
#include "frontend/end_of_mission.h"

#include <gtest/gtest.h>

#include <fstream>

#include "end_game_fixture.h"
#include "engine/mission_rules.h"
#include "frontend/loss_tables.h"
#include "frontend/result_pictures.h"
#include "state/campaign.h"
#include "state/scenario_file.h"
#include "support/game_harness.h"

namespace kestrane {
namespace {

using namespace testing_support;

// Clicks here land on the form itself and not on one of its buttons.
const QPoint kEmptySpot{100, 220};
// The medal's place on the screen. Its corner is also where the backdrop test draws the expected
// medal.
const QRect kMedal{362, 190, 70, 100};
// Covers x 2 to 99 and y 311 to 569, just left of x 101, where the pictures of a table laid out at
// 1 begin.
const QRect kLostCounts{2, 311, 98, 259};

ScenarioRecord PlayableById(std::uint16_t id) {
    for (const ScenarioRecord& r : PlayableScenarios(DefaultDataRoot().string()))
        if (r.Id == id) return r;
    // An unknown id fails the test but still returns an empty record, so the caller goes on with
    // it.
    ADD_FAILURE() << "no scenario " << id;
    return {};
}

// The state of a harness game played to its end (or, abort, stopped after set-up as EXIT TO MENU).
void PlayInto(EndGameScreens& f, std::uint16_t id, bool abort, int expectedResult) {
    // The seed is fixed for each scenario, so the game repeats and the result expected of it stays
    // the same.
    GameHarness h(DefaultDataRoot().string(), 20240u + id);
    h.SetUp(PlayableById(id));
    if (abort) {
        // No turn is played here: the result is set by hand and EndGame closes the game from
        // there.
        h.state().GameOver = 1;
        h.state().GameResult = ResultAborted;
        EndGame(h.game());
    } else {
        const GameRun run = h.Play();
        // A failed ASSERT leaves this helper but not the test that called it, so the caller has to
        // look for a fatal failure itself.
        ASSERT_TRUE(run.ended);
    }
    ASSERT_EQ(h.state().GameResult, expectedResult);
    // The harness and its game end with this function, so the final state is copied into the
    // fixture's game, which the screens read.
    f.state = h.state();
}

// The screen as it stands.
QImage Painted(TF85_KRAJ& end) {
    return end.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(EndOfMission, RealMissionsShowTheirResultPage) {
    struct Case {
        const char* what;
        std::uint16_t scenario;
        bool abort;
        int result;
        const char* text;
        const char* background;
        // rank covers the score label as well, since the two appear together.
        bool rank, medal, tables;
        const char* screenshot;
    };
    const Case cases[] = {
        {"major victory", 20, false, ResultMajorVictory, "MAJOR VICTORY", "\\BMP\\MENI0\\POBusa.jpg", true,
         true, true, nullptr},
        {"defeat", 65, false, ResultDefeat, "DEFEAT", "\\BMP\\MENI0\\PORAZ.jpg", true, false, true,
         "end_of_mission_defeat.png"},
        {"abort", 32, true, ResultAborted, "MISSION ABORTED", "\\BMP\\MENI0\\GOTOVUSA.JPG", false, false,
         false, "end_of_mission_abort.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EndGameScreens f;
        PlayInto(f, c.scenario, c.abort, c.result);
        // Stops here when the mission did not end as the table says; the page checks below would
        // mean nothing.
        if (::testing::Test::HasFatalFailure()) return;
        // Read before the screen runs, because leaving it resets the game state.
        const std::uint16_t score = f.state.MissionScore;
        bool checked = false;
        // ShowModal blocks until the form closes, so the step is queued first and runs inside the
        // modal loop. It has to end by leaving the screen, or ShowModal would not return.
        WhenActive(f.end.get(), [&] {
            TF85_KRAJ& end = *f.end;
            const QImage shown = Painted(end);
            const QImage background = f.Picture(c.background);
            EXPECT_EQ(end.lbTEXT->Text(), c.text);
            EXPECT_EQ(!end.lbRANK->isHidden(), c.rank);
            EXPECT_EQ(!end.lbmisSCORE->isHidden(), c.rank);
            EXPECT_TRUE(end.LBcamSCORE->isHidden());
            if (c.rank) {
                // rfind with position 0 tests for the prefix. "RANK: " has six characters, so a
                // longer text means that a name follows.
                EXPECT_EQ(end.lbRANK->Text().rfind("RANK: ", 0), 0u) << end.lbRANK->Text();
                EXPECT_GT(end.lbRANK->Text().size(), 6u) << "a rank name";
                EXPECT_EQ(end.lbmisSCORE->Text(), "SCORE: " + std::to_string(score));
            }
            // The medal is detected as a difference from the plain backdrop, so this holds for
            // pages with and without one.
            EXPECT_EQ(DifferingPixels(shown, background, kMedal) > 0, c.medal);
            // A single black pixel low in the counts area tells whether the loss tables were
            // drawn.
            EXPECT_EQ(shown.pixel(80, 565) == qRgb(0, 0, 0), c.tables);
            if (!c.tables) {
                EXPECT_EQ(DifferingPixels(shown, background, kLostCounts), 0);
            }
            if (c.screenshot) Save(end, c.screenshot);
            if (c.result == ResultMajorVictory) {
                // Yellow on the dark plaque of the United States' victory.
                EXPECT_EQ(end.lbRANK->palette().color(QPalette::WindowText), QColor(255, 255, 0));
                ClickAt(&end, kEmptySpot);  // the empty table takes any score: the name entry
                ASSERT_FALSE(end.edIME->isHidden());
                ASSERT_TRUE(end.SBtOK->isHidden());
                Type(end, "Ensign Pulaski");
                Save(end, "end_of_mission_victory_name.png");
                // Queued before Enter, because Enter opens the hall of fame and this step has to
                // close it from the loop that runs then.
                WhenActive(f.hall.get(), [&] {
                    EXPECT_EQ(platform::Form::ActiveForm(), f.hall.get());
                    EXPECT_EQ(f.hall->ScoreTableMode, Mission);
                    Click(f.hall->findChild<platform::Button*>());  // the first button is OK
                });
                PressEnter(end);
                // Once the name is entered the page stays up with a second OK button in place of
                // the result text, and that button leaves it.
                EXPECT_FALSE(end.SBttOK2->isHidden());
                EXPECT_TRUE(end.lbTEXT->isHidden());
                Click(end.SBttOK2);
            } else {
                ClickAt(&end, kEmptySpot);  // straight on
            }
            // Set last, so a step that an ASSERT cut short does not count as checked.
            checked = true;
        });
        f.end->ShowModal();
        EXPECT_TRUE(checked);
        EXPECT_FALSE(f.end->IsShowing());
        EXPECT_EQ(f.state.ScenarioId, 0) << "the game state is reset";
        EXPECT_EQ(f.state.PlayerNation, 0);
        // The table starts empty, so a new entry stands in the first row; a TableMode of 0 marks a
        // row that is unused.
        const ScoreRecord first = LoadScoreTable(f.game, Mission)[0];
        if (c.result == ResultMajorVictory) {
            EXPECT_EQ(first.PlayerName, "Ensign Pulaski");
            EXPECT_EQ(first.Score, score);
            EXPECT_EQ(first.MajorVictories, 1);
            EXPECT_EQ(first.GameId, c.scenario);
        } else {
            EXPECT_EQ(first.TableMode, 0) << "nothing entered";
        }
        // front() is evaluated only when the check fails, and then the list has an entry.
        EXPECT_TRUE(f.dialogs.messages.empty()) << f.dialogs.messages.front();
    }
}

// A won mission set straight into the state: a quick end screen for the cases below.
void WonMission(EndGameScreens& f, std::uint16_t score) {
    // Call this before changing single fields: it sets the nation and the result itself, so a
    // value written earlier would be lost.
    GameState& s = f.state;
    s.GameType = Mission;
    s.GameResult = ResultVictory;
    s.PlayerNation = 3;
    s.MissionScore = score;
    s.MissionObjectives[1].Kind = DestroyAll;
    s.CurrentScenario.Id = 178;
    s.CurrentScenario.Name = "ALERT";
}

// Every nation and result: the backdrop (the own victory pictures of nations 1 to 4, the common
// one of 5 to 8), the medal of the result and side, and the colour of the rank and score.
TEST(EndOfMission, BackdropMedalAndTextColourFollowTheNationAndTheResult) {
    EndGameScreens f;
    ScoreTable full;
    // With 5000 in each row, the score of 10 used below does not enter, so one click closes the
    // page without a name entry.
    for (ScoreRecord& r : full) r = {"Best", 1, 1, "X", Mission, 5000, 1, 0, 0, 16};
    WriteScoreTable(f.game, Mission, full);  // no entry: a click goes straight on
    platform::PictureList medals(kMedalWidth, kMedalHeight, true);
    LoadMedals(f.game, medals);
    const char* const victories[] = {"POBusa.jpg", "POBnem.jpg", "POBeng.jpg", "POBjap.jpg"};
    // Starts at x 480, right of the medal, which ends at x 431, so this area compares the backdrop
    // alone.
    const QRect kFreeSpot{480, 190, 200, 100};
    for (std::uint8_t nation = 1; nation <= 8; ++nation)
        for (std::uint8_t result : {ResultDefeat, ResultMinorVictory, ResultVictory, ResultMajorVictory}) {
            SCOPED_TRACE(testing::Message() << "nation " << int(nation) << " result " << int(result));
            // Set again on each turn, because leaving the screen resets the state.
            WonMission(f, 10);
            f.state.PlayerNation = nation;
            f.state.GameResult = result;
            const bool victory = result != ResultDefeat;
            // A defeat has one picture for each nation. Among the victories nation 2 gets
            // POBnem.jpg from MENI0, while nation 6 gets victory.jpg from MENI.
            const std::string background = !victory ? "\\BMP\\MENI0\\PORAZ.jpg"
                                           : nation <= 4
                                               ? std::string("\\BMP\\MENI0\\") + victories[nation - 1]
                                               : "\\BMP\\MENI\\victory.jpg";
            const bool axis = nation == 2 || nation == 4 || nation == 8;
            // Counts down from the major victory, with the axis medals three places further on: a
            // major victory gives 0 for nation 1 and 3 for nation 4. For a defeat the number is
            // not used.
            const int medal = ResultMajorVictory - result + (axis ? 3 : 0);
            const QColor text =
                victory && (nation == 1 || nation == 4) ? QColor(255, 255, 0) : QColor(0, 0, 128);
            WhenActive(f.end.get(), [&] {
                TF85_KRAJ& end = *f.end;
                const QImage shown = Painted(end);
                platform::Bitmap expected;
                // The expected picture is built from the same files, backdrop first and medal on
                // top, and then compared with the painted form pixel by pixel.
                expected.Assign(f.Picture(background));
                if (victory) medals.Draw(expected.GetCanvas(), kMedal.x(), kMedal.y(), medal);
                const QImage want = expected.Image().convertToFormat(QImage::Format_RGB32);
                EXPECT_EQ(DifferingPixels(shown, want, kFreeSpot), 0) << background;
                EXPECT_EQ(DifferingPixels(shown, want, kMedal), 0) << "medal " << medal;
                EXPECT_EQ(end.lbRANK->palette().color(QPalette::WindowText), text);
                EXPECT_EQ(end.lbmisSCORE->palette().color(QPalette::WindowText), text);
                ClickAt(&end, kEmptySpot);
            });
            f.end->ShowModal();
            EXPECT_FALSE(f.end->IsShowing());
        }
    EXPECT_TRUE(f.dialogs.messages.empty()) << f.dialogs.messages.front();
}

TEST(EndOfMission, NameEntryTakesFifteenCharactersAndRefusesSixteen) {
    EndGameScreens f;
    WonMission(f, 400);
    WhenActive(f.end.get(), [&] {
        TF85_KRAJ& end = *f.end;
        Click(end.SBtOK);
        ASSERT_FALSE(end.edIME->isHidden());
        // Sixteen characters fit into the field; the limit is applied when Enter is pressed, which
        // brings the message and leaves the entry open.
        Type(end, "Sixteen chars ok");
        PressEnter(end);
        EXPECT_EQ(f.dialogs.messages, std::vector<std::string>{"Maximum 15 characters"});
        EXPECT_FALSE(end.edIME->isHidden()) << "the entry stays open";
        // Selects the refused name so that the next one replaces it instead of being appended.
        end.edIME->selectAll();
        Type(end, "Fifteen chars!!");
        // Waits for the hall of fame before Enter opens it, so that it gets closed and the step
        // can go on.
        WhenActive(f.hall.get(), [&] { f.hall->Close(); });
        PressEnter(end);
        EXPECT_TRUE(end.edIME->isHidden());
        ClickAt(&end, kEmptySpot);  // after the entry a click leaves
    });
    f.end->ShowModal();
    EXPECT_EQ(LoadScoreTable(f.game, Mission)[0].PlayerName, "Fifteen chars!!");
}

// The score file keeps one byte per character: a character it cannot hold is not taken by the
// field, and a name left empty (or blank) is not entered.
TEST(EndOfMission, NameEntryTakesOnlyWhatTheScoreFileHoldsAndNoEmptyName) {
    EndGameScreens f;
    WonMission(f, 400);
    int hallShown = 0;
    // A repeating timer rather than WhenActive: it counts each opening, and it would also close a
    // hall of fame brought up by a blank name that was wrongly accepted.
    QTimer hallReader;  // the player leaves the hall of fame whenever it opens
    hallReader.setInterval(20);
    QObject::connect(&hallReader, &QTimer::timeout, [&] {
        if (!f.hall->IsActive()) return;
        ++hallShown;
        f.hall->Close();
    });
    hallReader.start();
    WhenActive(f.end.get(), [&] {
        TF85_KRAJ& end = *f.end;
        Click(end.SBtOK);
        ASSERT_FALSE(end.edIME->isHidden());
        for (const char* blank : {"", "   "}) {
            Type(end, blank);
            PressEnter(end);
            EXPECT_FALSE(end.edIME->isHidden()) << "an empty name was entered: \"" << blank << "\"";
            // Closing the form ends the modal loop, so after a failure the test finishes instead
            // of waiting for input.
            if (end.edIME->isHidden()) return end.Close();
            // Selects what was typed, so the spaces do not stay in front of the next name.
            end.edIME->selectAll();
        }
        // These characters are sent as key text, since Type passes one plain char per key. The
        // first character of each of the first two words is not taken, while the last one of the
        // name is.
        for (const QChar ch : QString::fromUtf8("\xC4\xB2sbrand \xC5\x81ukasz S\xC3\xB8"))
            QTest::sendKeyEvent(QTest::Click, end.windowHandle(), Qt::Key_unknown, QString(ch), {});
        EXPECT_EQ(end.edIME->text(), QString::fromUtf8("sbrand ukasz S\xC3\xB8"));
        PressEnter(end);
        EXPECT_TRUE(end.edIME->isHidden()) << "the name was not entered";
        if (!end.edIME->isHidden()) return end.Close();
        ClickAt(&end, kEmptySpot);
    });
    f.end->ShowModal();
    // One opening, for the accepted name; the two blank attempts did not reach the hall of fame.
    EXPECT_EQ(hallShown, 1);
    EXPECT_TRUE(f.dialogs.messages.empty()) << f.dialogs.messages.front();
    // The last character takes two bytes in the UTF-8 literal above and a single byte, F8, in the
    // score file.
    EXPECT_EQ(LoadScoreTable(f.game, Mission)[0].PlayerName, "sbrand ukasz S\xF8");
}

TEST(EndOfMission, VictoryThatDoesNotEnterTheTableGoesStraightOn) {
    EndGameScreens f;
    ScoreTable full;
    for (ScoreRecord& r : full) r = {"Best", 1, 1, "X", Mission, 5000, 1, 0, 0, 16};
    WriteScoreTable(f.game, Mission, full);
    WonMission(f, 5000);  // equal to row 15: does not enter
    WhenActive(f.end.get(), [&] { ClickAt(f.end.get(), kEmptySpot); });
    f.end->ShowModal();
    EXPECT_FALSE(f.end->IsShowing());
    // The name entry stayed hidden, so the player was not asked for a name that would not be kept.
    EXPECT_TRUE(f.end->edIME->isHidden());
    // The whole table is compared, so a changed or shifted row fails as well as an added one.
    EXPECT_EQ(LoadScoreTable(f.game, Mission), full);
}

TEST(EndOfMission, UnreadableTableIsNamedAndThePlayerGoesOn) {
    EndGameScreens f;
    // Cut to 100 bytes, the file still exists but cannot be read as a table. The size is checked
    // again at the end, since writing a new table would change it.
    std::filesystem::resize_file(ScoreFilePath(f.game, Mission), 100);
    WonMission(f, 400);
    WhenActive(f.end.get(), [&] { ClickAt(f.end.get(), kEmptySpot); });
    f.end->ShowModal();
    ASSERT_EQ(f.dialogs.messages.size(), 1u);
    EXPECT_NE(f.dialogs.messages[0].find("SK2.OBJ"), std::string::npos) << f.dialogs.messages[0];
    EXPECT_EQ(std::filesystem::file_size(ScoreFilePath(f.game, Mission)), 100u) << "never overwritten";
}

// A rank file that names no rank is reported as a missing one is, and the screen goes on.
TEST(EndOfMission, ARankFileThatNamesNoRankIsNamedAndThePlayerGoesOn) {
    EndGameScreens f;
    // WonMission sets nation 3, whose rank file this is. The stream is a temporary, so the file is
    // written and closed before the screen reads it.
    std::ofstream(f.data / "BAZE/RANK/3RANK.TXT", std::ios::trunc) << "\n";
    WonMission(f, 5);
    // Has to follow WonMission, which sets a victory.
    f.state.GameResult = ResultDefeat;  // the rank shows, no name is asked
    WhenActive(f.end.get(), [&] { ClickAt(f.end.get(), kEmptySpot); });
    f.end->ShowModal();
    EXPECT_FALSE(f.end->IsShowing());
    ASSERT_EQ(f.dialogs.messages.size(), 1u);
    EXPECT_NE(f.dialogs.messages[0].find("3RANK.TXT: holds no rank names"), std::string::npos)
        << f.dialogs.messages[0];
}

// Campaign 211 (USN SUNDRA): mission 1 is scenario 42, 14 missions in all.
void CampaignAt(EndGameScreens& f, std::uint8_t step, std::uint8_t result, std::uint8_t finished) {
    GameState& s = f.state;
    s.GameType = Campaign;
    s.PlayerNation = 1;
    s.GameResult = result;
    s.MissionScore = 300;
    s.Campaign.CampaignId = 211;
    s.Campaign.Name = "USN SUNDRA";
    s.Campaign.CampaignStep = step;
    s.Campaign.CampaignFinished = finished;
    // Gives 300 points for each mission up to the current one: 300 at step 1 and 4200 at step 14.
    s.Campaign.CampaignScore = static_cast<std::uint16_t>(300 * step);
    // Fills the missions from 1 to the current step. If the result passed in is 0, the earlier
    // missions get 2, and the next line puts the 0 back on the current one.
    for (int k = 1; k <= step; ++k) s.Campaign.Missions[k] = {result ? result : std::uint8_t{2}, 300, 700};
    if (result == 0) s.Campaign.Missions[step].Result = 0;
}

TEST(EndOfMission, CampaignVictoryAnnouncesTheNextMissionAndOpensItsBriefing) {
    EndGameScreens f;
    CampaignAt(f, 1, ResultVictory, 0);
    // The next mission is looked up in the campaign data, from code to scenario record to name, so
    // the test does not fix the name itself.
    const std::uint16_t next = CampaignMissionCode(f.game, 211, 2);
    const std::string nextName = ReadScenarioRecord(f.game, FindScenarioByCode(f.game, next)).Name.str();
    // Collects what appears in the order it appears: the labels of the message, then the briefing.
    std::vector<std::string> seen;
    WhenActive(f.end.get(), [&] {
        TF85_KRAJ& end = *f.end;
        EXPECT_EQ(end.lbRANK->Text(), "");
        EXPECT_EQ(end.lbmisSCORE->Text(), "MISSION SCORE: 300");
        EXPECT_EQ(end.LBcamSCORE->Text(), "CURRENT CAMPAIGN SCORE: 300");
        EXPECT_FALSE(end.LBcamSCORE->isHidden());
        // Each screen's step is queued before the click that opens that screen, message first and
        // briefing inside it, because every click may run the next screen's loop.
        WhenActive(f.message.get(), [&] {
            EXPECT_EQ(platform::Form::ActiveForm(), f.message.get());
            EXPECT_EQ(f.state.MessageCode, 55);
            // Hidden labels are skipped, so only text the player can see counts as announced.
            for (QLabel* l : f.message->findChildren<QLabel*>())
                if (!l->isHidden()) seen.push_back(platform::ToLatin1(l->text()));
            WhenActive(f.briefing.get(), [&] {
                seen.push_back("briefing " + std::to_string(f.state.ScenarioId));
                f.briefing->Close();
            });
            ClickAt(f.message.get(), {5, 5});
        });
        ClickAt(&end, kEmptySpot);  // no score entry: the campaign goes on
        EXPECT_TRUE(end.edIME->isHidden());
    });
    f.end->ShowModal();
    EXPECT_NE(std::find(seen.begin(), seen.end(), "YOUR NEXT MISSION:"), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), nextName), seen.end()) << nextName;
    // Being the last entry proves that the briefing came after the message and with the next
    // mission's scenario already set.
    EXPECT_EQ(seen.back(), "briefing " + std::to_string(next));
    EXPECT_EQ(f.state.Campaign.CampaignStep, 2);
    EXPECT_EQ(f.state.Campaign.CampaignScore, 300) << "carried on";
    EXPECT_EQ(f.state.GameType, Campaign);
}

TEST(EndOfMission, LastCampaignMissionShowsTheFinalRankAndEntersTheCampaignTable) {
    EndGameScreens f;
    CampaignAt(f, 14, ResultMajorVictory, 1);
    // The rank is worked out before the screen runs, because the campaign is cleared when it
    // closes.
    const std::uint8_t rank = CampaignRank(f.state);
    const std::string rankName = RankName(f.game, 1, rank);
    WhenActive(f.end.get(), [&] {
        TF85_KRAJ& end = *f.end;
        EXPECT_EQ(end.lbRANK->Text(), "FINAL RANK: " + rankName);
        // 14 missions at 300 points each make 4200, and the same total is expected in the score
        // table.
        EXPECT_EQ(end.LBcamSCORE->Text(), "CURRENT CAMPAIGN SCORE: 4200");
        ClickAt(&end, kEmptySpot);
        ASSERT_FALSE(end.edIME->isHidden());
        Type(end, "Halsey");
        WhenActive(f.hall.get(), [&] {
            EXPECT_EQ(f.hall->ScoreTableMode, Campaign);
            f.hall->Close();
        });
        PressEnter(end);
        ClickAt(&end, kEmptySpot);
    });
    f.end->ShowModal();
    // With no mission left, the announcement of a next one must not come up.
    EXPECT_FALSE(f.message->IsShowing());
    const ScoreRecord r = LoadScoreTable(f.game, Campaign)[0];
    EXPECT_EQ(r.PlayerName, "Halsey");
    EXPECT_EQ(r.GameName, "USN SUNDRA");
    EXPECT_EQ(r.Score, 4200);
    // CampaignAt gave all 14 missions the major victory result, so the entry counts 14 of them.
    EXPECT_EQ(r.MajorVictories, 14);
    EXPECT_EQ(r.RankNumber, rank);
    EXPECT_EQ(f.state.Campaign.CampaignId, 0) << "the campaign is over";
    EXPECT_EQ(f.state.ScenarioId, 0);
}

TEST(EndOfMission, CampaignDefeatGoesStraightOnAndEndsTheCampaign) {
    EndGameScreens f;
    // Mission 3 of 14 is lost and the campaign is marked as finished, so neither a next mission
    // nor a name entry follows.
    CampaignAt(f, 3, ResultDefeat, 1);
    WhenActive(f.end.get(), [&] { ClickAt(f.end.get(), kEmptySpot); });
    f.end->ShowModal();
    EXPECT_FALSE(f.message->IsShowing());
    // The game type falls back to a single mission, and the campaign's id and score are cleared.
    EXPECT_EQ(f.state.GameType, Mission);
    EXPECT_EQ(f.state.Campaign.CampaignId, 0);
    EXPECT_EQ(f.state.Campaign.CampaignScore, 0);
    // The campaign stood at 900 points, yet the first row of its table stays unused.
    EXPECT_EQ(LoadScoreTable(f.game, Campaign)[0].TableMode, 0);
}

TEST(LossTables, CellsCountTheirClassesAndPicturesGoToTheirCategoryRows) {
    GameState s;
    const std::pair<std::uint8_t, std::uint8_t> losses[] = {
        {63, 1}, {13, 1}, {13, 1}, {10, 1}, {96, 1}, {6, 1}, {93, 1}, {90, 1}, {40, 1}, {63, 2}, {43, 2},
    };
    for (auto [cls, side] : losses) {
        // Entry 0 holds the number of losses in its ClassCode and the losses follow from 1, so the
        // raised count is also the index of the new entry.
        const int n = ++s.LossList[0].ClassCode;
        s.LossList[n] = {cls, side};
    }
    // The second argument picks the side whose losses are listed, the third the table's left edge;
    // pictures begin 100 pixels to the right of it.
    const LossTableLayout lost = LayOutLossTable(s, 1, 1);
    EXPECT_EQ(LossCellText(3, 2, lost), "BB:1");
    EXPECT_EQ(LossCellText(9, 3, lost), "SU:2");
    EXPECT_EQ(LossCellText(9, 4, lost), "SL:1");
    EXPECT_EQ(LossCellText(12, 1, lost), "TH:2");
    EXPECT_EQ(LossCellText(12, 2, lost), "TR:1");
    EXPECT_EQ(LossCellText(12, 3, lost), "TL:1");
    EXPECT_EQ(LossCellText(7, 2, lost), "DE:0") << "the enemy's destroyer is in the other table";
    EXPECT_EQ(LossCellText(2, 4, lost), "");
    // Pictures come in the order of the loss list. Each row fills from the left in steps of 21
    // pixels, and rows are 22 apart: row 3 is at y 354, row 7 at 354 + 4 * 22 = 442. A rear part
    // sits 21 below its front.
    const std::vector<LossPicture> expected = {
        {63, false, 101, 354}, {63, true, 101, 375},  // the battleship's rear reaches into row 4
        {13, false, 101, 486}, {13, false, 122, 486}, {10, false, 143, 486}, {96, false, 101, 552},
        {6, false, 122, 552},  {93, false, 143, 552}, {90, false, 164, 552}, {40, false, 101, 442},
    };
    EXPECT_EQ(lost.Pictures, expected);
    // The same list gives the other side's table, laid out from 400, so its first picture stands
    // at x 500.
    const LossTableLayout destroyed = LayOutLossTable(s, 2, 400);
    EXPECT_EQ(LossCellText(3, 2, destroyed), "BB:1");
    EXPECT_EQ(LossCellText(7, 2, destroyed), "DE:1");
    EXPECT_EQ(destroyed.Pictures.front(), (LossPicture{63, false, 500, 354}));
}

TEST(LossTables, FrigatesAndCorvettesShareTheEscortRow) {
    GameState s;
    // Three classes that share row 8, at y 464. Their pictures keep the order of loss, 30, 20, 29,
    // and one of the three adds to neither of the two cells read below.
    for (std::uint8_t cls : {30, 20, 29}) {
        const int n = ++s.LossList[0].ClassCode;
        s.LossList[n] = {cls, 1};
    }
    const LossTableLayout lost = LayOutLossTable(s, 1, 1);
    EXPECT_EQ(LossCellText(8, 1, lost), "FR:1");
    EXPECT_EQ(LossCellText(8, 2, lost), "CO:1");
    const std::vector<LossPicture> expected = {
        {30, false, 101, 464}, {20, false, 122, 464}, {29, false, 143, 464}};
    EXPECT_EQ(lost.Pictures, expected);
}

}  // namespace
}  // namespace kestrane
