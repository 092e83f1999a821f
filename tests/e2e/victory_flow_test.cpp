// A mission won as a player wins it, its name in the hall of fame and in the score file, and the
// score handed to the mail program.
#include <gtest/gtest.h>

#include <QThread>
#include <algorithm>

#include "e2e/derived_data.h"
#include "e2e/e2e_session.h"
#include "e2e/flow_steps.h"
#include "e2e/screens.h"

namespace kestrane::e2e {
namespace {

// Drives one session of the real program by clicks and keys, and checks the result on the screen
// and in the score file. Each stage builds on the one before: the data is altered before the
// program starts, the win leads to the name entry, the entered name is what the clear question
// keeps or deletes, and the submission starts from the same hall of fame. The mail call is read
// back from the session's list of started programs.
TEST(VictoryFlow, AWonMissionEntersTheHallOfFameTheScoreFileAndTheMail) {
    Session session;
    MakeOneTurnDefence(session.DataRoot());
    // Slot 0 is checked before the game runs, so that a name found later comes from this win.
    ASSERT_EQ(ReadScoreFile(session.DataRoot(), Mission)[0].TableMode, 0)
        << "the default mission table is empty";
    session.StartGame();

    MenuToSelection(session, at::MenuNewMission, at::DifficultyCaptain);
    ChooseGameRow(session, kOneTurnDefenceMissionRow);
    session.Screenshot("victory-selection");
    ClickAt(session, at::SelectionStart);
    E2E_EXPECT_SCREEN(session, BriefingShown, "victory-briefing", 20s);
    BriefingToBattle(session);
    session.Click(600, 300);  // the turn message goes
    // Both conditions are needed: the next click must reach the battle, not a turn message still
    // lying over it.
    ASSERT_TRUE(session.WaitFor([](const QImage& s) { return BattleShown(s) && !TurnMessageShown(s); }, 10s));

    ClickAt(session, at::BattleStand);  // the only ship stands: the only turn ends with the ports held
    E2E_EXPECT_SCREEN(session, VictoryEndShown, "victory-end", 40s);
    ClickAt(session, at::EndOk);
    E2E_EXPECT_SCREEN(session, NameEntryShown, "victory-name-entry", 10s);
    session.Type("Vanya Kord");
    session.Key("Return");
    E2E_EXPECT_SCREEN(session, HallOfFameShown, "victory-hall-of-fame", 10s);
    // Row 1 holds a name in navy now, row 2 none.
    const QImage hall = session.Screenshot();
    EXPECT_TRUE(InkIn(hall, 128, 186, 200, 200, {0, 0, 128}));
    EXPECT_FALSE(InkIn(hall, 128, 220, 200, 234, {0, 0, 128}));

    const ScoreTable after = ReadScoreFile(session.DataRoot(), Mission);
    const auto entered = std::find_if(
        after.begin(), after.end(), [](const ScoreRecord& r) { return r.PlayerName.str() == "Vanya Kord"; });
    ASSERT_NE(entered, after.end()) << "the name is not in the mission score file";
    EXPECT_EQ(entered->GameName.str(), "PEARL HARBOR");
    EXPECT_EQ(entered->TableMode, Mission);
    EXPECT_EQ(entered->MajorVictories, 1);
    EXPECT_GT(entered->Score, 0);

    // CLEAR TABLE's question: Return keeps the table, Y clears it.
    for (const char* answer : {"Return", "y"}) {
        SCOPED_TRACE(answer);
        // Return has to come first: once y has cleared the table there is no name left to keep.
        ClickAt(session, at::HallOfFameClearTable);
        ASSERT_TRUE(MessageBoxShown(session, 10s)) << session.GameLog();
        session.Screenshot(std::string("victory-clear-table-") + answer);
        session.Key(answer);
        // The box is looked for through the session, not in the image passed in, and with a 0ms
        // limit, so that the outer 10s wait does the waiting.
        ASSERT_TRUE(session.WaitFor([&](const QImage&) { return !MessageBoxShown(session, 0ms); }, 10s));
        session.WaitForStillScreen(300ms, 5s);
        EXPECT_EQ(ReadScoreFile(session.DataRoot(), Mission)[0].PlayerName.str(),
                  answer == std::string("y") ? "" : "Vanya Kord");
    }

    ClickAt(session, at::HallOfFameSubmit);
    E2E_EXPECT_SCREEN(session, SubmissionShown, "victory-submission", 10s);
    ClickAt(session, at::SubmitNickName);
    session.Type("kord");
    ClickAt(session, at::SubmitMail);
    session.Type("kord@example.org");
    ClickAt(session, at::SubmitComment1);
    session.Type("one turn");
    session.Screenshot("victory-submission-filled");
    ClickAt(session, at::SubmitSend);
    // Polls up to 50 times at 100 ms, about 5 s, and stops at the first recorded program; running
    // out shows up in the size check below.
    for (int i = 0; i < 50 && session.StartedPrograms().empty(); ++i) QThread::msleep(100);

    const std::string baze = session.DataRoot() + "/BAZE/";
    // The two body literals join into one argument. Only the first comment was typed, so c2 and c3
    // stay bare, and the three files are expected although the mission table was cleared above.
    const std::vector<std::string> expected{
        "xdg-email",
        "--utf8",
        "--subject",
        "KTR Score Submission",
        "--body",
        "NICK NAME:kord EMAIL:kord@example.org Score included:MISSION DEATH-M "
        "CAMPAIGN  c1:one turn c2: c3:",
        "--attach",
        baze + "SK1.OBJ",
        "--attach",
        baze + "SK2.OBJ",
        "--attach",
        baze + "SK3.OBJ",
        "mailto:scores@ktr-scores.example"};
    const auto started = session.StartedPrograms();
    ASSERT_EQ(started.size(), 1u) << session.GameLog();
    EXPECT_EQ(started[0], expected);
    EXPECT_TRUE(session.GameRunning());
}

}  // namespace
}  // namespace kestrane::e2e
