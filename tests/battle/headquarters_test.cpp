// The headquarters as a player meets it over a default-data mission: the roster in two columns,
// the sound switch, the buttons to the other screens, the help page, the two exits with their
// confirmations, and a missing background picture.
#include "ingame/headquarters.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "battle/image_checks.h"
#include "battle/in_game_screens_fixture.h"
#include "drawing/palette.h"
#include "state/unit_creation.h"

namespace kestrane {
namespace {

using namespace testing_support;

// Stops at the first match. QRect's right() and bottom() are the last pixels inside the area,
// hence the <= in both loops: QRect(182, 77, 12, 3) covers columns 182 to 193 and rows 77 to 79.
// The mask drops the alpha byte, which PixelAt's values do not have.
bool HasColour(const QImage& image, QRect area, QColor colour) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (PixelAt(image, x, y) == (colour.rgb() & 0x00FFFFFFu)) return true;
    return false;
}

TEST(Headquarters, RosterOf25UnitsFillsTheLeftColumnThenTheRight) {
    InGameFixture f;
    f.AddLiveUnits(43, 25);
    // Exactly 25 live units, in slots 1..25.
    GameState& s = f.state();
    int live = 0;
    for (int slot = 1; slot <= 89; ++slot) {
        UnitRecord& u = s.Units[PlayerUnitId(slot)];
        // The mission may bring live units of its own. Only live ones advance the count, since &&
        // skips the increment for the rest, and from the 26th on they are struck out.
        if (u.Alive != 0 && ++live > 25) u.Alive = 0;
    }
    ASSERT_EQ(f.LivePlayerUnits(), 25);
    QImage shot;
    // The picture is taken while the screen is open and checked after it has closed.
    InGameFixture::RunModal(*f.hq, [&] { shot = InGameFixture::Grab(*f.hq); });
    SaveScreenshot(shot, "hq_roster_25.png");
    // The second set of titles and the rule between the columns; rows down to the 21st on the left.
    EXPECT_TRUE(HasColour(shot, QRect(479, 56, 25, 12), platform::ToQColor(kRed)));
    EXPECT_EQ(PixelAt(shot, 305, 300), 0u);
    // Rows are 25 pixels high from y = 72, and the fire mark stands 172 pixels into its column.
    // The left column starts at x = 10 and holds 21 rows, the last mark being at 72 + 500 + 5 =
    // 577.
    EXPECT_TRUE(HasColour(shot, QRect(10 + 172, 72 + 20 * 25 + 5, 12, 3),
                          platform::ToQColor(kRed)));  // 21st row's fire
    // The right column starts at x = 310 and holds the remaining 25 - 21 = 4 units, in rows 0 to
    // 3; row 4, checked next, must be empty.
    EXPECT_TRUE(HasColour(shot, QRect(310 + 172, 72 + 3 * 25 + 5, 12, 3),
                          platform::ToQColor(kRed)));  // 25th unit on the right
    EXPECT_FALSE(HasColour(shot, QRect(310 + 172, 72 + 4 * 25 + 5, 12, 3), platform::ToQColor(kRed)));
}

TEST(Headquarters, SoundSwitchSilencesEverySoundUntilTickedAgain) {
    InGameFixture f;
    // A reference to the live record, so sounds played later show up in it.
    auto& played = f.battle.sound.Played;
    InGameFixture::RunModal(*f.hq, [&] {
        InGameFixture::Click(*f.hq, f.hq->cbSound);
        EXPECT_FALSE(f.hq->cbSound->Checked());
        // Cleared after the click on the switch, so that only sounds played while it is off are
        // counted.
        played.clear();
        InGameFixture::Click(*f.hq, f.hq->btORDER);  // a button's sound
        f.battle.form->PlaySoundEffect(1);           // and the battle's own
        f.battle.form->PlaySoundEffect(253);
        EXPECT_TRUE(played.empty());
        InGameFixture::Click(*f.hq, f.hq->cbSound);
        InGameFixture::Click(*f.hq, f.hq->btORDER);
        EXPECT_FALSE(played.empty());
    });
}

TEST(Headquarters, ButtonsOpenTheirScreens) {
    InGameFixture f;
    GameState& s = f.state();
    // Starts at a value the purchase screen is not expected to have, so a screen that never opens
    // cannot pass for tag 100.
    int tag = -1;
    InGameFixture::RunModal(*f.hq, [&] {
        InGameFixture::Click(*f.hq, f.hq->BTobj);
        InGameFixture::Click(*f.hq, f.hq->sbtTUTOR);
        InGameFixture::Settle();
        EXPECT_EQ(f.frontEnd.calls, (std::vector<std::string>{"ShowObjective", "ShowTutorial"}));
    });
    InGameFixture::RunModal(*f.hq, [&] {
        InGameFixture::Click(*f.hq, f.hq->btRETURN);
        EXPECT_FALSE(f.hq->IsShowing());
    });
    for (const auto& [button, mode] : {std::pair{f.hq->btLOSSES, 2}, std::pair{f.hq->btORDER, 1}}) {
        // Lambdas cannot capture structured bindings before C++20, so both are copied under their
        // own names.
        InGameFixture::RunModal(*f.hq, [&, button = button, mode = mode] {
            InGameFixture::Click(*f.hq, button);
            EXPECT_EQ(s.FleetViewMode, mode);
            EXPECT_TRUE(f.fleet->IsShowing());
            f.fleet->Close();
        });
    }
    // The screens shown modally over the headquarters, each from a fresh opening of it.
    bool techShown = false;
    InGameFixture::RunModal(*f.hq, [&] {
        // Has to be set up before the click: the screen opens modally, and the steps given here
        // are what close it again.
        InGameFixture::WhenShown(*f.tech, [&] {
            techShown = true;
            InGameFixture::Click(*f.tech, f.tech->btKraj);
        });
        InGameFixture::Click(*f.hq, f.hq->sbtTECH);
        InGameFixture::Settle();
    });
    EXPECT_TRUE(techShown);
    EXPECT_FALSE(f.tech->IsShowing());
    EXPECT_TRUE(f.battle.form->IsShowing());
    // UNIT PRODUCTION opens the purchase screen as the headquarters' (tag 100); FINISH closes it.
    InGameFixture::RunModal(*f.hq, [&] {
        InGameFixture::WhenShown(*f.purchase, [&] {
            // Read while the screen is showing, because the tag tells it who opened it.
            tag = f.purchase->Tag;
            InGameFixture::Click(*f.purchase, f.purchase->BTfinish);
        });
        InGameFixture::Click(*f.hq, f.hq->btBUY);
        InGameFixture::Settle();
    });
    EXPECT_EQ(tag, 100);
    EXPECT_FALSE(f.purchase->IsShowing());
    EXPECT_TRUE(f.battle.form->IsShowing());
}

TEST(Headquarters, TechnologyButtonOnlyInEditionsWithTechnology) {
    for (int edition : {0, 1}) {
        InGameFixture f;
        f.game().globals.Edition = static_cast<std::uint8_t>(edition);
        // The edition must be set before the screen is built, so a second headquarters is made
        // here instead of using the fixture's. isHidden is asked because in Qt a button of a
        // window not yet shown never counts as visible.
        TF95_HQ hq(f.battle.screens);
        EXPECT_EQ(!hq.sbtTECH->isHidden(), f.game().globals.EditionTechnology[edition] != 0) << edition;
    }
}

TEST(Headquarters, ExitsAskFirstAndNoLeavesEverythingAsItWas) {
    // Leaving to the menu ends the mission as aborted and shows its end page; leaving to Windows
    // ends the program and keeps the result at 0. Answered with no, both must change nothing.
    const struct {
        const char* name;
        bool exitToWindows, answer;
        std::vector<std::string> frontEnd;
        int gameOver, result;
        bool battleShown;
    } cases[] = {
        {"menu, no", false, false, {}, 0, 0, true},
        {"menu, yes", false, true, {"ShowEndOfMission"}, 1, ResultAborted, false},
        {"windows, no", true, false, {}, 0, 0, true},
        {"windows, yes", true, true, {"ExitProgram"}, 1, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InGameFixture f;
        // The answer is given beforehand, as the question is asked and answered within the click.
        f.dialogs.answer = c.answer;
        const int turn = f.state().GVREME;
        bool stillOpen = false;
        InGameFixture::RunModal(*f.hq, [&] {
            InGameFixture::Click(*f.hq, c.exitToWindows ? f.hq->btWIN : f.hq->btEND);
            // Noted right after the click, while RunModal is still running.
            stillOpen = f.hq->IsShowing();
        });
        ASSERT_EQ(f.dialogs.questions.size(), 1u);
        EXPECT_EQ(f.dialogs.questions[0], c.exitToWindows ? "Are you sure you want to quit the game?"
                                                          : "Are you sure you want to quit the mission?");
        EXPECT_EQ(stillOpen, !c.answer);
        EXPECT_EQ(f.frontEnd.calls, c.frontEnd);
        EXPECT_EQ(f.state().GameOver, c.gameOver);
        EXPECT_EQ(f.state().GameResult, c.result);
        EXPECT_EQ(f.battle.form->IsShowing(), c.battleShown);
        if (!c.answer) {
            EXPECT_EQ(f.state().GVREME, turn);
        }
    }
}

TEST(Headquarters, HelpOpensThePageInTheBrowserAndSaysSoWhenItIsMissing) {
    InGameFixture f;
    InGameFixture::RunModal(*f.hq, [&] { InGameFixture::Click(*f.hq, f.hq->btHELP); });
    ASSERT_EQ(f.runner.starts.size(), 1u);
    ASSERT_EQ(f.runner.starts[0].args.size(), 1u);
    EXPECT_EQ(f.runner.starts[0].program, "xdg-open");
    EXPECT_EQ(f.runner.starts[0].args[0].rfind("file://", 0), 0u);
    EXPECT_NE(f.runner.starts[0].args[0].find("/help0/help.htm"), std::string::npos);

    f.game().globals.Edition = 2;  // no help pages for it
    f.runner.starts.clear();
    InGameFixture::RunModal(*f.hq, [&] { InGameFixture::Click(*f.hq, f.hq->btHELP); });
    EXPECT_TRUE(f.runner.starts.empty());
    // Only messages naming the help page are counted, since this edition also lacks the background
    // picture and that is reported as well.
    EXPECT_EQ(std::count_if(f.dialogs.messages.begin(), f.dialogs.messages.end(),
                            [](const std::string& m) { return m.find("help.htm") != std::string::npos; }),
              1);
}

// However often the screen paints, the missing background is reported once a visit, and the
// rest of the screen is drawn and works: the roster, EXIT TO MENU's question, RETURN TO GAME.
TEST(Headquarters, MissingBackgroundIsReportedOnceAVisitAndTheScreenStillWorks) {
    InGameFixture f;
    f.game().globals.Edition = 2;
    // Counts over the whole run, not per visit: the messages pile up, so the second visit brings
    // the total to 2.
    const auto reports = [&] {
        return std::count_if(f.dialogs.messages.begin(), f.dialogs.messages.end(),
                             [](const std::string& m) { return m.find("HQ.BMP") != std::string::npos; });
    };
    QImage shot;
    bool closed = false;
    InGameFixture::RunModal(*f.hq, [&] {
        // Three forced repaints and the grab all need the missing picture, yet together they may
        // give one report.
        for (int paint = 0; paint < 3; ++paint) {
            f.hq->repaint();
            InGameFixture::Settle();
        }
        shot = InGameFixture::Grab(*f.hq);
        InGameFixture::Settle();
        InGameFixture::Click(*f.hq, f.hq->btEND);  // answered No
        EXPECT_TRUE(f.hq->IsShowing());
        InGameFixture::Click(*f.hq, f.hq->btRETURN);
        closed = !f.hq->IsShowing();
    });
    InGameFixture::Settle();
    SaveScreenshot(shot, "hq_missing_background.png");
    EXPECT_EQ(reports(), 1) << "reported once, not at every paint";
    EXPECT_EQ(f.dialogs.questions, std::vector<std::string>{"Are you sure you want to quit the mission?"});
    EXPECT_TRUE(closed);
    // The first roster row: its fire mark is at y = 72 + 5, drawn even though there is no
    // background behind it.
    EXPECT_TRUE(HasColour(shot, QRect(10 + 172, 72 + 5, 12, 3), platform::ToQColor(kRed))) << "the roster";

    InGameFixture::RunModal(*f.hq, [&] { InGameFixture::Grab(*f.hq); });
    InGameFixture::Settle();
    EXPECT_EQ(reports(), 2) << "once more at the next visit";
}

TEST(Headquarters, EscortMissionCountsDeliveredShips) {
    InGameFixture f;
    // Turning objective 1 into an escort brings up the line about delivered ships.
    f.state().MissionObjectives[1].Kind = EscortToPort;
    f.state().MissionObjectives[1].Delivered = 0;
    QImage shot;
    InGameFixture::RunModal(*f.hq, [&] { shot = InGameFixture::Grab(*f.hq); });
    SaveScreenshot(shot, "hq_escort.png");
    // Looks for black lettering in the strip where that line stands; the wording and the number
    // are not read.
    EXPECT_TRUE(HasColour(shot, QRect(179, 25, 300, 16), Qt::black));
}

}  // namespace
}  // namespace kestrane
