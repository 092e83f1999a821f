// The ways from the main menu into a battle, driven by clicks as a player does it: death match,
// mission and campaign through difficulty, selection (and the campaign's country text),
// briefing and mission picture; a loaded game through its briefing.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>

#include "engine/mission_start.h"
#include "frontend/backdrop.h"
#include "frontend/difficulty_screen.h"
#include "frontend/end_of_mission.h"
#include "frontend/game_selection.h"
#include "frontend/main_menu.h"
#include "frontend/mission_briefing.h"
#include "frontend/mission_picture.h"
#include "ingame/headquarters.h"
#include "ingame/message_dialog.h"
#include "ingame/unit_purchase.h"
#include "program_fixture.h"
#include "state/resets.h"
#include "state/saved_game.h"
#include "state/saved_game_codec.h"
#include "state/scenario_file.h"
#include "support/scenario_setup.h"
#include "support/unit_placement.h"

namespace kestrane::testing_support {
namespace {

int LivePlayerUnits(const GameState& s) {
    int n = 0;
    for (int slot = 1; slot <= SideSlotCount; ++slot) n += s.Units[PlayerUnitId(slot)].Alive != 0 ? 1 : 0;
    return n;
}

// Runs `step` once `ready` holds, from whatever loop is running then; not at all once `owner`
// is gone.
void When(std::function<bool()> ready, std::function<void()> step, QObject* owner = nullptr) {
    auto* timer = new QTimer(owner);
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

// From the menu through difficulty, selection (row 1) and START into the briefing of a death
// match, where `inBriefing` runs.
void DeathMatchToBriefing(ProgramRig& rig, std::function<void()> inBriefing) {
    Screens& s = rig.S();
    When([&s] { return s.difficulty->IsActive() && s.difficulty->SBtADM->isVisible(); },
         [&s, inBriefing = std::move(inBriefing)] {
             WhenUp(s.selection, [&s, inBriefing] {
                 ClickGridRow(*s.selection, 1);
                 WhenUp(s.briefing, inBriefing);
                 Click(s.selection->SBtNEXT);
             });
             Click(s.difficulty->Button1);
         });
    ClickAt(&rig.Menu(), MenuButton(1, 155));
}

// The first campaign from the menu, through its country text to the briefing's OK.
void CampaignToBriefingOk(ProgramRig& rig, bool* backdropInBriefing) {
    Screens& s = rig.S();
    ClickAt(&rig.Menu(), MenuButton(2, 103));
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.difficulty->SBtADM->isVisible(); }));
    WhenUp(s.selection, [&s] {
        ClickGridRow(*s.selection, 1);
        Click(s.selection->SBtNEXT);
    });
    Click(s.difficulty->Button1);
    ASSERT_TRUE(s.difficulty->IsShowing()) << "the country text";
    WhenUp(s.briefing, [&s, backdropInBriefing] {
        *backdropInBriefing = s.curtain->IsShowing();
        Click(s.briefing->SBTok);
    });
    Click(s.difficulty->Button1);
}

// The first campaign's first map is missing: after the box and OK the player is at the menu
// without the backdrop, and the next game, a death match or a loaded one, reaches its battle.
TEST(GameFlows, AMissionThatCannotBeSetUpLeadsBackToTheMenuAndTheNextGamePlays) {
    for (const bool loadNext : {false, true}) {
        SCOPED_TRACE(loadNext ? "then a loaded game" : "then a death match");
        DataCopy data;
        std::filesystem::remove(data / "BAZE/ZEM/F522_OST.TXT");
        ProgramRig rig(data.root.string());
        rig.StartMenu();
        Screens& s = rig.S();
        Game& game = rig.G();
        GameState& state = game.state;
        TurnMessageReader reader(s);
        const std::filesystem::path file = data / "after-failure.sav";
        TakeOverScenario(game, ReadScenarioRecord(game, FindScenarioByCode(game, 40)));
        SetUpMissionWithGroups(game);
        state.GVREME = 3;
        WriteSavedGameFile(file, EncodeSavedGame(CaptureSavedGame(state)));
        ResetGameState(state);
        ResetCampaignState(state);

        bool backdropInBriefing = false;
        CampaignToBriefingOk(rig, &backdropInBriefing);
        ASSERT_EQ(rig.dialogs.messages.size(), 1u);
        EXPECT_NE(rig.dialogs.messages[0].find("FATAL ERROR LOADING FILE"), std::string::npos);
        EXPECT_TRUE(backdropInBriefing);
        EXPECT_FALSE(s.briefing->IsShowing());
        EXPECT_FALSE(s.battle->IsShowing());
        EXPECT_FALSE(s.curtain->IsShowing()) << "the backdrop is taken down";
        EXPECT_EQ(rig.G().globals.CurtainShown, 0);
        EXPECT_TRUE(rig.Menu().IsActive());
        EXPECT_EQ(state.MissionInitialised, 0);
        rig.dialogs.messages.clear();

        if (loadNext) {
            rig.dialogs.openAnswer = file.string();
            WhenUp(s.briefing, [&s] { Click(s.briefing->SBTok); });
            ClickAt(&rig.Menu(), MenuButton(2, 205));
            EXPECT_EQ(state.ScenarioId, 40);
            EXPECT_GE(state.GVREME, 3);
        } else {
            bool setUp = false;
            std::vector<std::string> seen;
            DeathMatchToBriefing(rig, [&] {
                setUp = s.briefing->SBTproduct->isVisible() && LivePlayerUnits(state) > 0;
                ClickThroughBriefing(rig, seen);
            });
            EXPECT_TRUE(setUp) << "the death match is set up at its briefing";
            EXPECT_EQ(state.GameType, 1);
        }
        EXPECT_TRUE(s.battle->IsShowing());
        EXPECT_GT(LivePlayerUnits(state), 0);
        EXPECT_TRUE(rig.dialogs.messages.empty()) << rig.dialogs.messages.front();
        if (!loadNext) Save(*s.battle, "flow_after_failed_setup_battle.png");
    }
}

// A scenario file cut short: the box at the difficulty screen's OK, then the menu without the
// backdrop; with the file mended, a new mission opens its selection.
TEST(GameFlows, ARefusedScenarioFileLeadsBackToTheMenu) {
    DataCopy data;
    const std::filesystem::path scenarios = data / "BAZE/SCEN/SCENARIO0.FLS";
    const auto size = std::filesystem::file_size(scenarios);
    std::filesystem::resize_file(scenarios, size / 2 + 7);
    ProgramRig rig(data.root.string());
    rig.StartMenu();
    Screens& s = rig.S();
    When([&s] { return s.difficulty->IsActive() && s.difficulty->SBtADM->isVisible(); },
         [&s] { Click(s.difficulty->Button1); });
    ClickAt(&rig.Menu(), MenuButton(2, 50));
    ASSERT_EQ(rig.dialogs.messages.size(), 1u);
    EXPECT_NE(rig.dialogs.messages[0].find("SCENARIO0.FLS"), std::string::npos) << rig.dialogs.messages[0];
    EXPECT_FALSE(s.difficulty->IsShowing());
    EXPECT_FALSE(s.selection->IsShowing());
    EXPECT_FALSE(s.curtain->IsShowing()) << "the backdrop is taken down";
    EXPECT_TRUE(rig.Menu().IsActive());
    Save(rig.Menu(), "flow_after_refused_scenario_file.png");
}

// A purchase made from the briefing: when FINISH shows the briefing again it shows the points left.
TEST(GameFlows, TheBriefingShowsThePointsLeftAfterAPurchase) {
    ProgramRig rig;
    rig.StartMenu();
    Screens& s = rig.S();
    GameState& state = rig.G().state;
    std::string before;
    DeathMatchToBriefing(rig, [&] {
        before = s.briefing->lbPP->Text();
        Click(s.briefing->SBTproduct);
    });
    ASSERT_TRUE(s.purchase->IsShowing());
    const std::int32_t start = state.PlayerMoney;
    QKeyEvent home(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier);  // the first row
    auto& purchase = static_cast<TF6_KUPI&>(*s.purchase);
    QApplication::sendEvent(purchase.DG1, &home);
    Click(purchase.btKUPI);
    ASSERT_LT(state.PlayerMoney, start) << "a unit was bought";
    Click(purchase.BTfinish);
    ASSERT_TRUE(s.briefing->IsShowing());
    EXPECT_EQ(before, std::to_string(start) + " PP");
    EXPECT_EQ(s.briefing->lbPP->Text(), std::to_string(state.PlayerMoney) + " PP");
    Save(*s.briefing, "flow_briefing_after_purchase.png");
    s.briefing->Close();
}

// A loaded game whose port battery waits for its target at the turn start. Inside the wait the
// player buys a fighter and places it; "Unit deployment is complete" must not switch HQ back on
// while the battery still waits (the headquarters lead out of the mission, and the battery's
// action would then go on over a mission already ended). After the shots HQ is on, EXIT TO MENU
// ends the mission once, and the menu is back without a word.
TEST(GameFlows, APurchaseInsideTheFireTargetWaitKeepsHqShutUntilTheShotAndTheMissionEndsOnce) {
    QTemporaryDir folder;
    ProgramRig rig;
    rig.StartMenu();
    Screens& s = rig.S();
    Game& game = rig.G();
    GameState& state = game.state;
    TForm1& battle = rig.Battle();
    const TForm1::Controls& w = battle.Widgets();
    TurnMessageReader reader(s);  // the turn message, the deployment prompt and its end

    const std::filesystem::path file = folder.filePath("battery-wait.sav").toStdString();
    state.Difficulty = Captain;
    TakeOverScenario(game, ReadScenarioRecord(game, FindScenarioByCode(game, 65)));
    SetUpMissionWithGroups(game);
    const std::optional<BatteryBesideEnemy> scene = PlaceBatteryBesideEnemy(game);
    ASSERT_TRUE(scene.has_value());
    state.PlayerMoney = 3000;
    state.GVREME = 1;
    WriteSavedGameFile(file, EncodeSavedGame(CaptureSavedGame(state)));
    ResetGameState(state);
    ResetCampaignState(state);
    rig.dialogs.openAnswer = file.string();
    rig.dialogs.answer = true;  // EXIT TO MENU's question

    auto cellPoint = [&](int x, int y) {
        return QPoint(1 + (x - state.ViewOriginX - 1) * CellSize + 21,
                      1 + (y - state.ViewOriginY - 1) * CellSize + 21);
    };
    // Every end screen is counted and left by its OK; the headquarters, whenever they open, end
    // the mission.
    int endScreens = 0;
    auto* end = static_cast<TF85_KRAJ*>(s.endOfMission);
    QObject endScreenWatch;  // takes the last watch, for an end screen that must not come, with it
    std::function<void()> leaveEndScreen = [&] {
        When([&] { return end->IsModal() && end->IsActive() && !end->SBtOK->isHidden(); },
             [&] {
                 ++endScreens;
                 Click(end->SBtOK);
                 leaveEndScreen();
             },
             &endScreenWatch);
    };
    leaveEndScreen();
    WhenUp(s.hq, [&] { Click(static_cast<TF95_HQ*>(s.hq)->btEND); });

    bool hqDuringWait = true, hqAfterDeployment = true, waitingAfterDeployment = false, placed = false;
    UnitId fighter = 0;
    When([&] { return state.GameMode == 2 && battle.IsActive(); },
         [&] {
             hqDuringWait = w.btHQ->isEnabled();
             WhenUp(s.purchase, [&] {
                 auto& purchase = static_cast<TF6_KUPI&>(*s.purchase);
                 QKeyEvent home(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier);
                 QApplication::sendEvent(purchase.DG1, &home);
                 for (int row = 1; row < 27; ++row) {  // the fighters
                     QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
                     QApplication::sendEvent(purchase.DG1, &down);
                 }
                 Click(purchase.btKUPI);
                 Click(purchase.BTfinish);
             });
             Click(w.sbtKupi);
             // The prompt comes from the deployment timer; closed, it uncovers the list.
             ASSERT_TRUE(QTest::qWaitFor([&] {
                 return state.AirDeploymentMode != 0 && battle.IsActive() && !s.message->IsShowing() &&
                        state.UnitsToDeploy == 1;
             }));
             battle.repaint();
             ClickAt(&battle, w.PBAVION->mapTo(&battle, QPoint(60, 10)));
             fighter = state.DeployingUnit;
             ClickAt(&battle, cellPoint(scene->freeLandX, scene->freeLandY));
             ASSERT_TRUE(
                 QTest::qWaitFor([&] { return state.AirDeploymentMode == 0 && !s.message->IsShowing(); }));
             hqAfterDeployment = w.btHQ->isEnabled();
             waitingAfterDeployment = state.GameMode == 2;
             Click(w.btHQ);  // shut: nothing opens
             placed = true;
         });
    // Once the fighter stands, the battery fires at the destroyer until the wait ends.
    QTimer fire;
    QObject::connect(&fire, &QTimer::timeout, [&] {
        if (placed && state.GameMode == 2 && battle.IsActive())
            QTest::mouseClick(battle.windowHandle(), Qt::RightButton, {},
                              cellPoint(scene->enemyX, scene->enemyY));
    });
    fire.start(5);
    WhenUp(s.briefing, [&s] { Click(s.briefing->SBTok); });
    ClickAt(&rig.Menu(), MenuButton(2, 205));  // LOAD GAME: the turn start with its wait
    fire.stop();

    EXPECT_FALSE(hqDuringWait);
    ASSERT_NE(fighter, 0);
    EXPECT_EQ(state.Units[fighter].X, scene->freeLandX);
    EXPECT_TRUE(waitingAfterDeployment);
    EXPECT_FALSE(hqAfterDeployment) << "the deployment's end opened a way out of the wait";
    EXPECT_EQ(endScreens, 0);
    ASSERT_TRUE(battle.IsShowing());
    EXPECT_TRUE(state.Units[scene->enemy].oklop < state.UnitClassTable[30].Armor ||
                state.Units[scene->enemy].Alive == 0);
    EXPECT_NE(state.GameMode, 2);
    EXPECT_TRUE(w.btHQ->isEnabled()) << "the wait is over";

    Click(w.btHQ);  // EXIT TO MENU, Yes
    ASSERT_TRUE(QTest::qWaitFor([&] { return !battle.IsShowing() && !end->IsShowing(); }));
    EXPECT_EQ(endScreens, 1);
    EXPECT_TRUE(rig.Menu().IsActive());
    EXPECT_TRUE(rig.dialogs.messages.empty()) << rig.dialogs.messages.front();
}

}  // namespace
}  // namespace kestrane::testing_support
