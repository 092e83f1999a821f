// The mission briefing through its widgets on the default data: the set-up of a new mission,
// the labels, a campaign's money and medals, the information and loaded-game modes, and the
// ways out to the battle, the purchase and back to the menu.
#include "frontend/mission_briefing.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "front_end_fixture.h"
#include "ingame/unit_purchase.h"
#include "state/briefing_texts.h"
#include "state/objective_text.h"
#include "state/resets.h"
#include "state/restriction_texts.h"
#include "state/scenario_file.h"

namespace kestrane::testing_support {
namespace {

// Drives the briefing form by clicking its widgets and compares its labels and the game state with
// records read from the scenario file. A case usually picks a record with FirstOfType and hands
// PlayThroughSelection a callback that makes its checks while the briefing is up. Other cases fill
// the game state by hand and show the briefing directly, as for a loaded game. Callbacks are armed
// before the click that opens the next modal screen, so they nest in the order the screens appear.
// Scenario types are 1 for a death match, 2 for a mission and 3 for a campaign.
ScenarioRecord FirstOfType(const Game& game, std::uint8_t type, const char* nameContains = "") {
    for (const ScenarioRecord& r : ReadScenarioFile(game))
        if (r.Type == type && r.Name.str().find(nameContains) != std::string::npos) return r;
    // ADD_FAILURE is used because a fatal assertion needs a function returning void. The caller
    // therefore goes on with a default record, and the failures that follow stem from this one.
    ADD_FAILURE() << "no scenario of type " << int(type);
    return {};
}

// Picks the row of scenario `id` on the selection screen opened from the difficulty screen,
// then START GAME; `inBriefing` runs while the briefing is shown.
void PlayThroughSelection(FrontEnd& f, std::uint8_t type, std::uint16_t id,
                          std::function<void()> inBriefing) {
    f.state.GameType = type;
    // The difficulty form also serves as the country text of a campaign, and its Tag is 1 then.
    // Setting 0 before showing makes it open as the level choice, also when one front end is used
    // for several scenarios in a row.
    f.difficulty->Tag = 0;
    f.difficulty->ShowModeless();
    // Armed before Button1 is clicked, because the selection runs modally inside that click and
    // the code after it has to wait.
    WhenModal([&] {
        const auto& rows = f.selection->Rows();
        const auto row =
            std::find_if(rows.begin(), rows.end(), [&](const GameListRow& r) { return r.id == id; });
        // Guards the arithmetic on `row` below. A failure returns from this lambda only, so
        // `inBriefing` never runs; callers notice through a flag or counter set in their callback.
        ASSERT_NE(row, rows.end());
        // Rows() counts from 0 and the grid from 1: a scenario at offset 2 is clicked as row 3.
        ClickGridRow(*f.selection, static_cast<int>(row - rows.begin()) + 1);
        // For a campaign this runs while the country text is up, not the briefing, so such callers
        // arm a further WhenModal themselves.
        WhenModal(inBriefing);
        Click(f.selection->SBtNEXT);
    });
    Click(f.difficulty->Button1);
}

TEST(MissionBriefing, AMissionIsSetUpAtTheFirstActivationAndOkLeadsToTheBattle) {
    FrontEnd f;
    const ScenarioRecord r = FirstOfType(f.game, 2);
    // Both flags start false and are set from callbacks. Without the check of `shown` at the end,
    // a briefing that never opened would skip every expectation inside and still pass.
    bool shown = false, pictureShown = false;
    PlayThroughSelection(f, 2, r.Id, [&] {
        shown = true;
        TF08_UVOD& b = *f.briefing;
        const GameState& s = f.state;
        EXPECT_EQ(s.MissionInitialised, 1);
        // An X of 0 marks a unit that is not on the map, so a nonzero X for the first unit shows
        // that the forces were made.
        EXPECT_NE(s.Unit(FirstUnitId).X, 0) << "the forces are on the map";
        EXPECT_FALSE(b.LbIMEkamp->isVisible()) << "a stand-alone mission shows no campaign name";
        EXPECT_EQ(b.LbIMEsc->Text(), r.Name.str());
        EXPECT_EQ(b.lbCILJ1->Text(), ObjectiveText(s, 1));
        EXPECT_EQ(b.lbPP->Text(), std::to_string(r.StartMoney) + " PP");
        EXPECT_EQ(b.lbLEV->Text(), "CAPTAIN");
        EXPECT_EQ(b.LBvreme->Text(), "1. TURN");
        EXPECT_FALSE(b.lbKSC->isVisible());
        EXPECT_TRUE(b.SBTproduct->isVisible());
        Save(b, "briefing_mission.png");
        // Has to come before OK, since the picture appears as a result of that click. It reports
        // through `pictureShown`, which must outlive the callback and is therefore declared
        // outside it.
        f.ClickPictureAway(pictureShown);
        Click(b.SBTok);
    });
    EXPECT_TRUE(shown);
    EXPECT_TRUE(pictureShown) << "OK shows the mission picture first";
    EXPECT_FALSE(f.picture->IsShowing());
    EXPECT_FALSE(f.briefing->IsShowing());
    EXPECT_TRUE(f.battle.form->IsShowing()) << "OK shows the battle screen";
    // The streamed part is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(f.Messages().empty()) << f.Messages().front();
}

// Japan's victory thresholds are yellow: the picture behind them is dark where the others' is light.
TEST(MissionBriefing, JapansYellowThresholdsStandOnDarkGround) {
    FrontEnd f;
    std::optional<ScenarioRecord> japanese;
    for (const ScenarioRecord& r : ReadScenarioFile(f.game))
        if (r.Type == 2 && r.PlayerNation == 4 && !japanese) japanese = r;
    // Stops the test before `japanese` is dereferenced if the file has no mission with player
    // nation 4.
    ASSERT_TRUE(japanese.has_value());
    bool shown = false, pictureShown = false;
    PlayThroughSelection(f, 2, japanese->Id, [&] {
        shown = true;
        TF08_UVOD& b = *f.briefing;
        EXPECT_EQ(b.lbT1->palette().color(QPalette::WindowText), QColor(255, 255, 0));
        const QImage shot = b.grab().toImage();
        Save(b, "briefing_japan.png");
        for (platform::Label* l : {b.lbT1, b.lbT2, b.lbT3}) {
            // The probe lies 2 pixels inside the label's right edge at half its height, to meet
            // the ground and not the text. Widget coordinates are used as image coordinates, which
            // holds at a device pixel ratio of 1.
            const QColor ground = shot.pixelColor(l->geometry().right() - 2, l->geometry().center().y());
            // Lightness runs from 0 to 255 and is the mean of the largest and smallest colour
            // component: (60, 80, 100) gives 80 and passes, (200, 200, 180) gives 190 and fails.
            EXPECT_LT(ground.lightness(), 90) << l->Text();
        }
        f.ClickPictureAway(pictureShown);
        Click(b.SBTok);
    });
    EXPECT_TRUE(shown);
}

TEST(MissionBriefing, ObjectiveLabelsFollowTheComputersObjective) {
    FrontEnd f;
    const ScenarioRecord r = FirstOfType(f.game, 2);
    PlayThroughSelection(f, 2, r.Id, [&] {
        TF08_UVOD& b = *f.briefing;
        struct Case {
            std::uint8_t computerKind;
            const char* first;
            const char* second;
        };
        f.state.GVREME = 3;  // information mode fills the labels at every activation
        for (const Case& c : {Case{0, "OBJECTIVE: ", ""}, Case{5, "OBJECTIVE 1: ", "OBJECTIVE 2: "}}) {
            // Entry 2 is the computer's objective. With kind 0 there is none, so the first label
            // carries no number and the second stays empty; kind 5 makes the labels count 1 and 2.
            f.state.MissionObjectives[2].Kind = c.computerKind;
            // The labels are filled on activation, so the form is closed and shown again for the
            // changed objective to reach them.
            b.Close();
            b.ShowModeless();
            EXPECT_EQ(b.LBtextOBJ1->Text(), c.first);
            EXPECT_EQ(b.LBtextOBJ2->Text(), c.second);
            EXPECT_EQ(b.lbCILJ2->Text(), c.computerKind ? "Destroy all enemy units." : "");
        }
        EXPECT_EQ(b.LBvreme->Text(), "3. TURN");
        // Information mode: OK only closes.
        Click(b.SBTok);
        EXPECT_FALSE(b.IsShowing());
    });
    EXPECT_FALSE(f.battle.form->IsShowing());
}

TEST(MissionBriefing, SecondActivationBeforeTheFirstTurnShowsThePointsLeftAndSetsNothingUpAgain) {
    FrontEnd f;
    const ScenarioRecord r = FirstOfType(f.game, 1);
    PlayThroughSelection(f, 1, r.Id, [&] {
        TF08_UVOD& b = *f.briefing;
        GameState& s = f.state;
        // A copy, not a reference: the expectation below needs the position from before the unit
        // is moved.
        const UnitRecord first = s.Unit(FirstUnitId);
        const std::string name = b.LbIMEsc->Text();
        s.PlayerMoney -= 250;  // as a purchase would spend points
        // The new name is a probe. If the second activation filled all the labels again, LbIMEsc
        // would read RENAMED.
        s.CurrentScenario.Name = "RENAMED";
        // Moves the unit one field: from X 12 to 13, say. A second set-up would put it back at 12
        // and fail the check below.
        s.Unit(FirstUnitId).X = static_cast<std::uint8_t>(first.X + 1);
        b.Close();
        b.ShowModeless();
        EXPECT_EQ(b.lbPP->Text(), std::to_string(s.PlayerMoney) + " PP") << "the points left";
        EXPECT_EQ(b.LbIMEsc->Text(), name) << "the other labels keep their texts";
        EXPECT_EQ(s.Unit(FirstUnitId).X, first.X + 1) << "the forces are not made again";
        EXPECT_EQ(b.LbIMEkamp->Text(), "DEATH MATCH");
        b.Close();
    });
}

TEST(MissionBriefing, FreeHuntShowsItsWarningInPlaceOfTheRestriction) {
    FrontEnd f;
    const ScenarioRecord r = FirstOfType(f.game, 1, "FREE HUNT");
    PlayThroughSelection(f, 1, r.Id, [&] {
        EXPECT_EQ(f.briefing->lbREST1->Text(), "");
        EXPECT_EQ(f.briefing->lbREST2->Text(), "MAJOR VICTORY DISABLED IN FREE HUNT MISSIONS");
        f.briefing->Close();
    });
}

TEST(MissionBriefing, ACampaignMissionGetsItsMapAndTheCarriedMoney) {
    FrontEnd f;
    const ScenarioRecord campaign = FirstOfType(f.game, 3);
    GameState& s = f.state;
    s.GameType = 3;
    s.Difficulty = Admiral;
    // A campaign lists its missions by scenario code. The form is given only this code and has to
    // find the slot, map, nations and money by itself.
    s.ScenarioId = campaign.CampaignMissions[0];
    // The campaign name is kept to its first 15 characters, the same cut that the briefing shows
    // after a campaign is picked on the selection screen.
    s.Campaign.Name = campaign.Name.str().substr(0, 15);
    s.Campaign.CarriedMoney = 320;
    s.Campaign.CampaignScore = 1234;
    // The results run 1, 2, 3, 0 and repeat, so mission 1 holds 1 and mission 4 holds 0.
    for (int k = 1; k <= 15; ++k) s.Campaign.Missions[k].Result = static_cast<std::uint8_t>(k % 4);
    const ScenarioRecord mission = ReadScenarioRecord(f.game, FindScenarioByCode(f.game, s.ScenarioId));
    f.briefing->ShowModeless();
    TF08_UVOD& b = *f.briefing;
    EXPECT_EQ(s.ScenarioSlot, mission.Slot);
    EXPECT_EQ(s.MapNumber, mission.MapNumber);
    EXPECT_EQ(s.PlayerNation, mission.PlayerNation);
    EXPECT_EQ(s.ComputerNation, mission.ComputerNation);
    // Carried money is added to the mission's own: a StartMoney of 500 would give 820, and the
    // label has to show the same sum.
    EXPECT_EQ(s.PlayerMoney, mission.StartMoney + 320);
    EXPECT_GT(s.PortCount(), 0);
    EXPECT_NE(s.Unit(FirstUnitId).X, 0);
    EXPECT_EQ(b.LbIMEkamp->Text(), s.Campaign.Name.str());
    EXPECT_TRUE(b.lbKSC->isVisible());
    EXPECT_EQ(b.lbKSC->Text(), "Current Campaign Score: 1234");
    EXPECT_EQ(b.lbLEV->Text(), "ADMIRAL");
    EXPECT_EQ(b.lbPP->Text(), std::to_string(mission.StartMoney + 320) + " PP");
    const QImage shot = b.grab().toImage();
    shot.save(KESTRANE_DATA_ROOT "/../briefing_campaign.png");
    // A medal stands where a won mission is; an unplayed one leaves the place as it was.
    const QImage plain = [&] {
        // The form stays open while the results are cleared. grab() paints it anew, so the medals
        // follow the current results without another activation.
        for (int k = 1; k <= 15; ++k) s.Campaign.Missions[k].Result = 0;
        return b.grab().toImage();
    }();
    // The medal places are 22 by 31 pixels and 24 apart, starting at x 37. Mission k is at 37 + 24
    // * (k - 1), which puts mission 4 at 109. Comparing only these patches keeps the rest of the
    // picture out of the result.
    EXPECT_NE(shot.copy(37, 160, 22, 31), plain.copy(37, 160, 22, 31)) << "mission 1 won";
    EXPECT_EQ(shot.copy(37 + 24 * 3, 160, 22, 31), plain.copy(37 + 24 * 3, 160, 22, 31)) << "mission 4 lost";
    EXPECT_TRUE(f.Messages().empty()) << f.Messages().front();
}

TEST(MissionBriefing, ALoadedGameSetsNothingUpAndOkResumesTheBattle) {
    FrontEnd f;
    f.battle.SetUpScenario(FirstOfType(f.game, 2).Id);
    GameState& s = f.state;
    s.GVREME = 4;
    s.LoadedGame = 1;
    // SetUpScenario has already made the forces. The flag is cleared so that a set-up by the
    // briefing would show as a 1, as it does for a new mission.
    s.MissionInitialised = 0;
    const int money = s.PlayerMoney;
    f.briefing->ShowModeless();
    EXPECT_FALSE(f.briefing->SBTproduct->isVisible());
    EXPECT_EQ(s.MissionInitialised, 0) << "a loaded game is not set up again";
    EXPECT_EQ(f.briefing->LBvreme->Text(), "4. TURN");
    EXPECT_EQ(f.briefing->lbPP->Text(), std::to_string(money) + " PP");
    // Starts at true, so the false expected below must have been written by ClickPictureAway and
    // cannot be left over from here.
    bool pictureShown = true;
    f.ClickPictureAway(pictureShown);
    Click(f.briefing->SBTok);
    QCoreApplication::processEvents();
    EXPECT_FALSE(pictureShown) << "a game saved after its first turn goes straight to the battle";
    EXPECT_EQ(s.LoadedGame, 0);
    EXPECT_FALSE(f.briefing->IsShowing());
    EXPECT_TRUE(f.battle.form->IsShowing());
}

TEST(MissionBriefing, ALoadedGameSavedDuringItsFirstTurnShowsTheMissionPicture) {
    FrontEnd f;
    f.battle.SetUpScenario(FirstOfType(f.game, 1).Id);
    GameState& s = f.state;
    // Turn 0 is what brings the picture: the loaded game above, at turn 4, goes to the battle
    // without it.
    s.GVREME = 0;
    s.LoadedGame = 1;
    s.MissionInitialised = 0;
    f.briefing->ShowModeless();
    bool pictureShown = false;
    f.ClickPictureAway(pictureShown);
    Click(f.briefing->SBTok);
    EXPECT_TRUE(pictureShown);
    EXPECT_EQ(s.MissionInitialised, 0);
    EXPECT_EQ(s.LoadedGame, 0);
    EXPECT_TRUE(f.battle.form->IsShowing());
}

TEST(MissionBriefing, ProductionClosesTheBriefingAndOpensThePurchase) {
    FrontEnd f;
    TF6_KUPI purchase(f.screens);
    // Without a purchase screen registered here, SBTproduct merely closes the briefing, which
    // other tests use as a way out that starts no battle.
    f.screens.purchase = &purchase;
    const ScenarioRecord r = FirstOfType(f.game, 2);
    PlayThroughSelection(f, 2, r.Id, [&] {
        Click(f.briefing->SBTproduct);
        EXPECT_FALSE(f.briefing->IsShowing());
    });
    EXPECT_TRUE(purchase.IsShowing());
    purchase.Close();
    // `purchase` is destroyed before `f`, which was declared first, so the pointer is cleared to
    // keep the screens from holding a dead form.
    f.screens.purchase = nullptr;
}

TEST(MissionBriefing, BrokenScenarioFileIsNamedAndOkGoesBackWithoutTheBattle) {
    FrontEnd f;
    DataCopy data;
    // Read before the data root is switched, while the scenario file is still whole.
    const ScenarioRecord campaign = FirstOfType(f.game, 3);
    f.game.data = DataRoot(data.root);
    // One byte appended to the copy is enough to make the file unreadable as scenarios. The
    // temporary stream closes at the end of this statement, so the byte is on disk before the
    // briefing reads the file.
    std::ofstream(data / "BAZE/SCEN/SCENARIO0.FLS", std::ios::binary | std::ios::app) << "x";
    GameState& s = f.state;
    s.GameType = 3;
    s.ScenarioId = campaign.CampaignMissions[0];
    f.briefing->ShowModeless();
    ASSERT_EQ(f.Messages().size(), 1u);
    EXPECT_NE(f.Messages()[0].find("SCENARIO0.FLS"), std::string::npos) << f.Messages()[0];
    EXPECT_FALSE(f.briefing->SBTproduct->isVisible());
    EXPECT_EQ(s.Unit(FirstUnitId).X, 0) << "no forces of a mission that could not be read";
    // The set-up is not tried again at the next activation (after the box, say).
    f.briefing->ShowModeless();
    EXPECT_EQ(f.Messages().size(), 1u);
    Click(f.briefing->SBTok);
    EXPECT_FALSE(f.briefing->IsShowing());
    EXPECT_FALSE(f.battle.form->IsShowing());
    EXPECT_EQ(s.MissionInitialised, 0) << "the next game is set up afresh";
}

}  // namespace
}  // namespace kestrane::testing_support

namespace kestrane::testing_support {
namespace {

TEST(MissionBriefing, ACampaignGoesFromTheSelectionThroughItsCountryTextToTheBriefing) {
    FrontEnd f;
    const ScenarioRecord campaign = FirstOfType(f.game, 3);
    GameState& s = f.state;
    s.GameType = 3;
    f.difficulty->Tag = 0;
    f.difficulty->ShowModeless();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.difficulty.get()));  // its paint shows the level buttons
    Click(f.difficulty->SBtCAD);
    ASSERT_EQ(s.Difficulty, Cadet);
    bool briefed = false;
    WhenModal([&] {
        // Relies on the grid listing campaigns in file order, so that row 1 is the campaign
        // FirstOfType returned.
        ClickGridRow(*f.selection, 1);
        Click(f.selection->SBtNEXT);
        // START GAME shows the country text without waiting.
        ASSERT_TRUE(f.difficulty->IsShowing());
        EXPECT_EQ(f.difficulty->Tag, 1);
        EXPECT_FALSE(f.difficulty->Memo->Lines().empty());
        // Armed before Button1 is clicked again. The same button that opened the selection now
        // leads to the briefing, because the form is showing the country text.
        WhenModal([&] {
            briefed = true;
            EXPECT_EQ(s.Difficulty, Cadet) << "the country text keeps the level";
            EXPECT_EQ(s.CurrentScenario.Id, campaign.CampaignMissions[0]);
            EXPECT_EQ(f.briefing->LbIMEkamp->Text(), campaign.Name.str().substr(0, 15));
            EXPECT_EQ(f.briefing->lbLEV->Text(), "CADET");
            bool pictureShown = false;
            f.ClickPictureAway(pictureShown);
            Click(f.briefing->SBTok);
            EXPECT_TRUE(pictureShown);
        });
        Click(f.difficulty->Button1);
    });
    Click(f.difficulty->Button1);
    EXPECT_TRUE(briefed);
    EXPECT_FALSE(f.difficulty->IsShowing());
    EXPECT_TRUE(f.battle.form->IsShowing());
}

}  // namespace
}  // namespace kestrane::testing_support

namespace kestrane::testing_support {
namespace {

// Every death match, mission and campaign of the file can be picked and set up for play.
TEST(MissionBriefing, EveryScenarioAndCampaignOfTheFileIsSetUp) {
    FrontEnd f;
    GameState& s = f.state;
    // `expected` counts the records and `briefed` the callbacks that got as far as a briefing. A
    // screen that never opened, or an ASSERT that left a callback early, makes the two differ.
    int briefed = 0, expected = 0;
    for (std::uint8_t type : {1, 2, 3}) {
        for (const ScenarioRecord& r : ReadScenarioFile(f.game)) {
            if (r.Type != type) continue;
            ++expected;
            ResetGameState(s);  // as the menu does before a new game
            ResetCampaignState(s);
            PlayThroughSelection(f, type, r.Id, [&] {
                if (type == 3) {
                    // START GAME of a campaign leads to its country text first.
                    ASSERT_TRUE(f.difficulty->IsShowing()) << r.Name.str();
                    WhenModal([&] {
                        ++briefed;
                        EXPECT_EQ(s.CurrentScenario.Id, r.CampaignMissions[0]) << r.Name.str();
                        EXPECT_NE(s.Unit(FirstUnitId).X, 0) << r.Name.str();
                        Click(f.briefing->SBTproduct);  // no purchase screen here: the briefing closes
                    });
                    Click(f.difficulty->Button1);
                    return;
                }
                ++briefed;
                EXPECT_EQ(s.CurrentScenario.Id, r.Id) << r.Name.str();
                EXPECT_EQ(s.MissionInitialised, 1) << r.Name.str();
                EXPECT_NE(s.Unit(FirstUnitId).X, 0) << r.Name.str();
                // The computer's units are numbered from ComputerIdBase, so this checks that the
                // other side has forces on the map too.
                EXPECT_NE(s.Unit(ComputerIdBase + 1).X, 0) << r.Name.str();
                Click(f.briefing->SBTproduct);
            });
            EXPECT_FALSE(f.briefing->IsShowing()) << r.Name.str();
        }
    }
    EXPECT_EQ(briefed, expected);
    EXPECT_TRUE(f.Messages().empty()) << f.Messages().front();
}

}  // namespace
}  // namespace kestrane::testing_support

namespace kestrane::testing_support {
namespace {

TEST(MissionBriefing, MissingPicturesAreNamedAndTheWayBackStaysOpen) {
    struct Case {
        const char* file;
        std::uint8_t type;
    };
    // Each picture is paired with a scenario type whose way through the screens needs it.
    for (const Case& c : {Case{"BMP/MENI0/tirp.JPG", 2}, Case{"BMP/MENI0/GOTOVnos.jpg", 3},
                          Case{"BMP/MENI0/ZNAK.BMP", 1}, Case{"BMP/MR_MED.BMP", 3}}) {
        FrontEnd f;
        DataCopy data;
        // The record comes from the complete data; only then is the root switched to the copy and
        // the picture deleted, before any screen is shown.
        const ScenarioRecord r = FirstOfType(f.game, c.type);
        f.game.data = DataRoot(data.root);
        std::filesystem::remove(data / c.file);
        // A nonzero result gives the briefing a medal to draw, without which the medal picture
        // would not be needed.
        f.state.Campaign.Missions[1].Result = 3;
        const std::string name = std::filesystem::path(c.file).filename().string();
        auto named = [&] {
            // Lets pending events run first, so that a message still queued is counted. The search
            // is for the bare file name, such as tirp.JPG, whatever path the message gives.
            QCoreApplication::processEvents();
            return std::any_of(f.Messages().begin(), f.Messages().end(),
                               [&](const std::string& m) { return m.find(name) != std::string::npos; });
        };
        PlayThroughSelection(f, c.type, r.Id, [&] {
            if (c.type == 3) {  // the country text, then the briefing with its medals
                WhenModal([&] {
                    // Forces a paint, so a picture that is loaded only when drawn is asked for
                    // before the form closes.
                    f.briefing->grab();
                    Click(f.briefing->SBTproduct);
                });
                Click(f.difficulty->Button1);
                return;
            }
            f.briefing->grab();
            Click(f.briefing->SBTproduct);
        });
        EXPECT_TRUE(named()) << name;
        EXPECT_FALSE(f.briefing->IsShowing()) << name;
        EXPECT_FALSE(f.selection->IsShowing()) << name;
    }
}

}  // namespace
}  // namespace kestrane::testing_support
