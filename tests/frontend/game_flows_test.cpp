// The ways from the main menu into a battle, driven by clicks as a player does it: death match,
// mission and campaign through difficulty, selection (and the campaign's country text),
// briefing and mission picture; a loaded game through its briefing.
#include <gtest/gtest.h>

#include "frontend/backdrop.h"
#include "frontend/difficulty_screen.h"
#include "frontend/game_selection.h"
#include "frontend/main_menu.h"
#include "frontend/mission_briefing.h"
#include "frontend/mission_picture.h"
#include "ingame/message_dialog.h"
#include "program_fixture.h"

namespace kestrane::testing_support {
namespace {

int LivePlayerUnits(const GameState& s) {
    int n = 0;
    for (int slot = 1; slot <= SideSlotCount; ++slot) n += s.Units[PlayerUnitId(slot)].Alive != 0 ? 1 : 0;
    return n;
}

// Runs `step` once `ready` holds, from whatever loop is running then.
void When(std::function<bool()> ready, std::function<void()> step) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, ready = std::move(ready), step = std::move(step)] {
        if (!ready()) return;
        timer->stop();
        timer->deleteLater();
        step();
    });
    timer->start();
}

// Runs `step` once `form` is up and active.
void WhenUp(const platform::Form* form, std::function<void()> step) {
    When([form] { return form->IsShowing() && form->IsActive(); }, std::move(step));
}

// The mission picture is clicked away as soon as it is up; then the battle screen is shown.
void ClickThroughBriefing(ProgramRig& rig, std::vector<std::string>& seen) {
    WhenUp(rig.S().missionPicture, [&rig, &seen] {
        seen.push_back(rig.S().missionPicture->IsModal() ? "picture" : "no picture");
        ClickAt(rig.S().missionPicture, QPoint(400, 300));
    });
    seen.push_back(rig.S().briefing->IsModal() ? "briefing" : "no briefing");
    Click(rig.S().briefing->SBTok);
}

TEST(GameFlows, FromTheMenuIntoTheBattleForEachKindOfGame) {
    const struct {
        QPoint button;
        std::uint8_t gameType;
        std::vector<std::string> screens;  // what came up, in order
    } cases[] = {
        {MenuButton(1, 155), 1, {"difficulty", "selection", "briefing", "picture"}},
        {MenuButton(2, 50), 2, {"difficulty", "selection", "briefing", "picture"}},
        {MenuButton(2, 103), 3, {"difficulty", "selection", "country text", "briefing", "picture"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.gameType));
        ProgramRig rig;
        rig.StartMenu();
        Screens& s = rig.S();
        GameState& state = rig.G().state;
        TurnMessageReader reader(s);
        std::vector<std::string> seen;
        std::uint16_t pickedId = 0, pickedMoney = 0;
        auto choose = [&] {
            seen.push_back("difficulty");
            Click(s.difficulty->SBtADM);
            WhenUp(s.selection, [&] {
                seen.push_back(s.selection->IsModal() ? "selection" : "no selection");
                ClickGridRow(*s.selection, 1);
                pickedId = s.selection->Rows().at(0).id;
                pickedMoney = s.selection->Rows().at(0).startMoney;
                if (c.gameType == 3) {
                    Click(s.selection->SBtNEXT);  // the country text comes up without waiting
                    return;
                }
                WhenUp(s.briefing, [&] { ClickThroughBriefing(rig, seen); });
                Click(s.selection->SBtNEXT);
            });
            Click(s.difficulty->Button1);
        };
        if (c.gameType == 3) {
            ClickAt(&rig.Menu(), c.button);  // returns at once: the difficulty screen does not wait
            ASSERT_TRUE(QTest::qWaitFor([&] { return s.difficulty->SBtADM->isVisible(); }));
            choose();
            ASSERT_TRUE(s.difficulty->IsShowing()) << "the country text";
            EXPECT_EQ(s.difficulty->Tag, 1);
            seen.push_back("country text");
            WhenUp(s.briefing, [&] { ClickThroughBriefing(rig, seen); });
            Click(s.difficulty->Button1);
        } else {
            When([&] { return s.difficulty->IsActive() && s.difficulty->SBtADM->isVisible(); }, choose);
            ClickAt(&rig.Menu(), c.button);
        }
        EXPECT_EQ(seen, c.screens);
        EXPECT_TRUE(s.battle->IsShowing());
        EXPECT_TRUE(s.curtain->IsShowing());
        EXPECT_FALSE(s.difficulty->IsShowing());
        EXPECT_FALSE(s.selection->IsShowing());
        EXPECT_FALSE(s.briefing->IsShowing());
        EXPECT_EQ(state.GameType, c.gameType);
        EXPECT_EQ(state.Difficulty, Admiral);
        if (c.gameType != 3) {
            EXPECT_EQ(state.ScenarioId, pickedId);
            EXPECT_GE(state.PlayerMoney, pickedMoney);
        }
        EXPECT_GT(LivePlayerUnits(state), 0);
        EXPECT_TRUE(rig.dialogs.messages.empty()) << rig.dialogs.messages.front();
        if (c.gameType == 1) Save(*s.battle, "flow_death_match_battle.png");
    }
}

}  // namespace
}  // namespace kestrane::testing_support
