// The program from the main menu into the battle screen, by mouse clicks only: a death match, a
// mission and a campaign with its country text, each with a level and a row of its own, arriving
// with the right scenario, difficulty, money and forces.
#include <gtest/gtest.h>

#include "battle/message_dialog.h"
#include "frontend/difficulty_screen.h"
#include "frontend/game_selection.h"
#include "frontend/mission_briefing.h"
#include "frontend/mission_picture.h"
#include "program_fixture.h"
#include "state/scenario_file.h"

namespace kestrane::testing_support {
namespace {

// Clicks away the mission picture and the turn's message dialog whenever one is up.
class PopUpClicker {
  public:
    // Polls every 20 ms instead of waiting for one event, because the pop-ups appear inside nested
    // event loops started by the test's own clicks. The timer keeps firing in those loops.
    explicit PopUpClicker(Screens& screens) : screens_(screens) {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            for (platform::Form* f : {static_cast<platform::Form*>(screens_.missionPicture),
                                      static_cast<platform::Form*>(screens_.message)}) {
                // Only a form that is both showing and active is clicked, so a pop-up lying under
                // another window is left for a later tick.
                if (f && f->IsShowing() && f->IsActive()) {
                    if (f == screens_.missionPicture) ++picturesClicked;
                    // The click goes to the native window, in the middle and 40 pixels above the
                    // bottom edge.
                    QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {},
                                      QPoint(f->width() / 2, f->height() - 40));
                }
            }
        });
        timer_.start();
    }
    int picturesClicked = 0;

  private:
    Screens& screens_;
    // The connected lambda uses this object; as a member, the timer is destroyed with it and
    // cannot fire afterwards.
    QTimer timer_;
};

TEST(WaysIntoBattle, DeathMatchMissionAndCampaignFromTheMenu) {
    struct Case {
        QPoint menuButton;
        std::uint8_t type;
        // A pointer to member, so that a row can name its level button before the screen of that
        // iteration exists.
        platform::Button* TF130_TEKST::*level;
        std::uint8_t difficulty;
    };
    const Case cases[] = {
        {MenuButton(1, 155), 1, &TF130_TEKST::SBtADM, Admiral},  // DEATH MATCH
        {MenuButton(2, 50), 2, &TF130_TEKST::SBtCAD, Cadet},     // NEW MISSION
        {MenuButton(2, 103), 3, &TF130_TEKST::SBtCAP, Captain},  // NEW CAMPAIGN
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        ProgramRig rig;
        rig.StartMenu();
        Screens& S = rig.S();
        // A reference to the live state: the checks at the end read what the clicks have made of
        // it.
        const GameState& s = rig.G().state;
        std::vector<ScenarioRecord> records;
        for (const ScenarioRecord& r : ReadScenarioFile(rig.G()))
            if (r.Type == c.type) records.push_back(r);
        // Guards records[1], which must match row 2 clicked in the grid.
        ASSERT_GE(records.size(), 2u);
        const ScenarioRecord chosen = records[1];  // the second row
        // Must be running before the first click, since the clicks below may not return until the
        // pop-ups are dismissed.
        PopUpClicker popUps(S);
        bool briefed = false;

        // Types 1 and 2 go from the selection straight to the briefing. A campaign passes through
        // the difficulty screen again, this time showing text, and reaches the briefing from
        // there.
        auto inSelection = [&] {
            ClickGridRow(*S.selection, 2);
            if (c.type != 3) {
                // The briefing's handler is registered before the click that opens it, because
                // that click waits until the briefing closes.
                WhenModal([&] {
                    briefed = S.briefing->IsShowing();
                    Click(S.briefing->SBTok);
                });
                Click(S.selection->SBtNEXT);
                return;
            }
            Click(S.selection->SBtNEXT);  // the country text, without waiting
            EXPECT_TRUE(S.difficulty->IsShowing());
            EXPECT_FALSE(S.difficulty->Memo->Lines().empty());
            WhenModal([&] {
                briefed = S.briefing->IsShowing();
                Click(S.briefing->SBTok);
            });
            Click(S.difficulty->Button1);
        };
        auto inDifficulty = [&] {
            // A failed assertion leaves only this lambda; the test itself goes on to the checks
            // after it.
            ASSERT_TRUE(QTest::qWaitForWindowExposed(S.difficulty));
            S.difficulty->repaint();
            Click(S.difficulty->*c.level);
            // The selection opens during the Button1 click below, so its handler has to be ready
            // first.
            WhenModal(inSelection);
            Click(S.difficulty->Button1);
        };
        // The order depends on whether the menu click waits. For a campaign it returns with the
        // screen open, so the steps run afterwards; for the other types they must be registered
        // before the click.
        if (c.type == 3) {
            ClickAt(&rig.Menu(), c.menuButton);  // the campaign's difficulty screen does not wait
            inDifficulty();
        } else {
            WhenModal(inDifficulty);
            ClickAt(&rig.Menu(), c.menuButton);
        }

        EXPECT_TRUE(briefed);
        EXPECT_EQ(popUps.picturesClicked, 1) << "the mission picture before the battle";
        EXPECT_TRUE(rig.Battle().IsShowing());
        EXPECT_FALSE(S.briefing->IsShowing());
        EXPECT_FALSE(S.selection->IsShowing());
        EXPECT_FALSE(S.difficulty->IsShowing());
        EXPECT_EQ(s.Difficulty, c.difficulty);
        EXPECT_EQ(s.GameType, c.type);
        // A campaign row carries its own id, while the scenario played is its first mission. For
        // the other types the chosen record is the mission itself.
        const std::uint16_t missionId = c.type == 3 ? chosen.CampaignMissions[0] : chosen.Id;
        EXPECT_EQ(s.ScenarioId, missionId);
        EXPECT_EQ(s.CurrentScenario.Id, missionId);
        if (c.type == 3) {
            EXPECT_EQ(s.Campaign.CampaignId, chosen.Id);
        }
        // The mission is read afresh by its code, so the money is compared with the file and not
        // with the running state.
        const ScenarioRecord mission = ReadScenarioRecord(rig.G(), FindScenarioByCode(rig.G(), missionId));
        EXPECT_EQ(s.PlayerMoney, mission.StartMoney) << "nothing was bought and nothing carried";
        EXPECT_EQ(s.MissionInitialised, 1);
        EXPECT_GE(s.GVREME, 1) << "the battle has started its first turn";
        // One unit from each side must have been given a position.
        EXPECT_NE(s.Unit(FirstUnitId).X, 0);
        EXPECT_NE(s.Unit(ComputerIdBase + 1).X, 0);
        if (c.type == 2) Save(rig.Battle(), "battle_after_briefing.png");
        EXPECT_TRUE(rig.dialogs.messages.empty()) << rig.dialogs.messages.front();
    }
}

}  // namespace
}  // namespace kestrane::testing_support
