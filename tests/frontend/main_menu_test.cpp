// The main menu through its buttons: what each one starts, the sounds, LOAD then Cancel, the
// browser pages, the exits, and the menu's look.
#include "frontend/main_menu.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>

#include "engine/mission_start.h"
#include "frontend/backdrop.h"
#include "frontend/difficulty_screen.h"
#include "frontend/exit_signals.h"
#include "frontend/game_selection.h"
#include "frontend/mission_briefing.h"
#include "frontend/mission_picture.h"
#include "platform/picture_files.h"
#include "program_fixture.h"
#include "state/resets.h"
#include "state/saved_game.h"
#include "state/saved_game_codec.h"
#include "state/scenario_file.h"
#include "support/scenario_setup.h"

namespace kestrane::testing_support {
namespace {

TEST(MainMenu, ShowsItsPicturesButtonsAndVersion) {
    ProgramRig rig;
    rig.StartMenu();
    Save(rig.Menu(), "menu.png");
    const QImage shot = rig.Menu().grab().toImage();
    const QImage back = platform::LoadPicture(rig.G().data.Resolve("\\BMP\\MENI0\\uvod1024.bmp").string());
    // The picture is drawn unscaled from the top left corner, so the same coordinates name the
    // same pixel in both.
    EXPECT_EQ(shot.pixelColor(600, 700), back.pixelColor(600, 700));
    EXPECT_EQ(shot.pixelColor(0, 300), QColor(Qt::black)) << "the screen frame";
    EXPECT_EQ(shot.pixelColor(1022, 300), QColor(Qt::black));
    auto* version = rig.Menu().findChild<QLabel*>();
    ASSERT_NE(version, nullptr);
    bool versionShown = false;
    // The menu may hold several labels and findChild gives just one of them, so the version text
    // is looked for in all.
    for (QLabel* l : rig.Menu().findChildren<QLabel*>())
        versionShown = versionShown || l->text() == "Ver 1.41";
    EXPECT_TRUE(versionShown);
    EXPECT_TRUE(rig.dialogs.messages.empty());
}

TEST(MainMenu, BrowserPagesAndTheirSounds) {
    ProgramRig rig;
    rig.StartMenu();
    const struct {
        QPoint button;
        const char* page;
        int clicks;
    } cases[] = {
        {MenuButton(2, 300), "help0/help.htm", 1},         // HELP
        {MenuButton(3, 442), "help0/games/index.htm", 0},  // GET MORE GAMES plays no click
    };
    for (const auto& c : cases) {
        // One rig serves both cases, so what the previous button started and played is forgotten
        // before the next click is counted.
        rig.runner.starts.clear();
        rig.sound.Played.clear();
        ClickAt(&rig.Menu(), c.button);
        ASSERT_EQ(rig.runner.starts.size(), 1u) << c.page;
        EXPECT_EQ(rig.runner.starts[0].program, "xdg-open");
        const std::string url = rig.runner.starts[0].args.at(0);
        EXPECT_EQ(url, "file://" + (DefaultDataRoot() / c.page).string());
        EXPECT_EQ(rig.Clicks(), c.clicks) << c.page;
    }
    // Comparing the address would not show that the page exists, so the file itself is looked up
    // in the data.
    EXPECT_TRUE(std::filesystem::is_regular_file(DefaultDataRoot() / "help0/games/index.htm"));
    EXPECT_TRUE(rig.dialogs.messages.empty());
}

// No browser to start, or no page to show: the player is told, as at the headquarters.
TEST(MainMenu, BrowserPagesThatCannotBeShownAreReported) {
    DataCopy data;
    std::filesystem::remove(data / "help0/games/index.htm");
    ProgramRig rig(data.root.string());
    rig.StartMenu();
    // From here no helper can be started. The first page exists and fails at the start; the second
    // is missing, and that is what gets reported, although the start would fail too.
    rig.runner.result = false;
    const struct {
        QPoint button;
        const char* page;
        const char* says;
    } cases[] = {
        {MenuButton(2, 300), "help0/help.htm", "could not be opened."},  // HELP
        {MenuButton(3, 442), "help0/games/index.htm", "is missing."},    // GET MORE GAMES
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        rig.dialogs.messages.clear();
        ClickAt(&rig.Menu(), c.button);
        ASSERT_EQ(rig.dialogs.messages.size(), 1u);
        EXPECT_EQ(rig.dialogs.messages[0], "The help page " + (data.root / c.page).string() + " " + c.says);
        EXPECT_TRUE(rig.Menu().IsActive());
    }
}

// The browser helper started, then failed: the same box as for one that could not start.
TEST(MainMenu, HelpWhoseBrowserFailsAfterStartingIsReported) {
    ProgramRig rig;
    rig.StartMenu();
    ClickAt(&rig.Menu(), MenuButton(2, 300));  // HELP
    ASSERT_EQ(rig.runner.failureReports.size(), 1u);
    EXPECT_TRUE(rig.dialogs.messages.empty()) << "nothing while the helper runs";
    ASSERT_TRUE(rig.runner.failureReports[0]);
    // Plays the part of the helper ending in failure: the menu gave the runner this callback when
    // it started the browser, and the box appears only when it is called.
    rig.runner.failureReports[0]();
    EXPECT_EQ(rig.dialogs.messages,
              std::vector<std::string>{"The help page " + (DefaultDataRoot() / "help0/help.htm").string() +
                                       " could not be opened."});
}

TEST(MainMenu, LoadThenCancelChangesNothingButTheCaptionAndTheClassTable) {
    ProgramRig rig;
    rig.StartMenu();
    GameState& s = rig.G().state;
    rig.Battle().SetViewSwitchCaption("TAC");
    // Marks that a cancelled load must leave alone, while the caption set above and the speed set
    // below must be replaced by the time the click returns.
    s.GameType = 2;
    s.ScenarioId = 77;
    s.PlayerMoney = 1234;
    s.UnitClassTable[10].Speed = 99;
    ClickAt(&rig.Menu(), MenuButton(2, 205));
    // openAnswer is left unset, which stands for Cancel.
    EXPECT_EQ(rig.dialogs.fileDialogs.size(), 1u) << "the load dialog was shown";
    EXPECT_EQ(rig.Battle().Graphics().viewSwitchCaption, "STR");
    EXPECT_NE(s.UnitClassTable[10].Speed, 99) << "the class table is built again";
    EXPECT_EQ(s.GameType, 2);
    EXPECT_EQ(s.ScenarioId, 77);
    EXPECT_EQ(s.PlayerMoney, 1234);
    EXPECT_EQ(s.LoadedGame, 0);
    EXPECT_FALSE(rig.S().briefing->IsShowing());
    EXPECT_TRUE(rig.Menu().IsActive());
    EXPECT_EQ(rig.Clicks(), 1);
}

TEST(MainMenu, ABrokenSavedGameIsNamedAndTheMenuStaysAsItWas) {
    ProgramRig rig;
    rig.StartMenu();
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "kestrane-broken.sav";
    // The unnamed stream is destroyed at the end of the statement, so the file is written and
    // closed before the menu reads it.
    std::ofstream(file, std::ios::binary) << "not a saved game";
    rig.dialogs.openAnswer = file.string();
    GameState& s = rig.G().state;
    s.ScenarioId = 77;
    ClickAt(&rig.Menu(), MenuButton(2, 205));
    ASSERT_EQ(rig.dialogs.messages.size(), 1u);
    EXPECT_NE(rig.dialogs.messages[0].find("kestrane-broken.sav"), std::string::npos)
        << rig.dialogs.messages[0];
    // The mark of 77 is still there: the file is turned down before anything from it reaches the
    // state.
    EXPECT_EQ(s.ScenarioId, 77);
    EXPECT_EQ(s.LoadedGame, 0);
    EXPECT_FALSE(rig.S().briefing->IsShowing());
    EXPECT_TRUE(rig.Menu().IsActive());
    std::filesystem::remove(file);
}

TEST(MainMenu, ALoadedGameGoesThroughItsBriefingIntoTheBattle) {
    ProgramRig rig;
    rig.StartMenu();
    TurnMessageReader reader(rig.S());
    Game& game = rig.G();
    TakeOverScenario(game, ReadScenarioRecord(game, FindScenarioByCode(game, 40)));
    SetUpMissionWithGroups(game);
    game.state.GVREME = 3;
    const std::uint16_t money = game.state.PlayerMoney = 777;
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "kestrane-menu-load.sav";
    WriteSavedGameFile(file, EncodeSavedGame(CaptureSavedGame(game.state)));
    // Wipes what was just saved, so the scenario 40, the money of 777 and the turn of 3 checked
    // below can only come from the file.
    ResetGameState(game.state);
    rig.dialogs.openAnswer = file.string();
    bool briefingModal = false;
    // The briefing opens modally within the LOAD click, so its answer is registered first; without
    // it the click would not return.
    WhenModal([&] {
        briefingModal = rig.S().briefing->IsModal();
        EXPECT_EQ(game.state.LoadedGame, 1);
        Click(rig.S().briefing->SBTok);
    });
    ClickAt(&rig.Menu(), MenuButton(2, 205));
    EXPECT_TRUE(briefingModal);
    EXPECT_FALSE(rig.S().missionPicture->IsShowing());
    EXPECT_TRUE(rig.Battle().IsShowing());
    EXPECT_EQ(game.state.ScenarioId, 40);
    // At least 3, not exactly 3: the battle is already on screen when the click returns and may
    // have moved on.
    EXPECT_GE(game.state.GVREME, 3) << "the loaded game goes on from its turn";
    EXPECT_EQ(game.state.PlayerMoney, money);
    EXPECT_EQ(game.state.GameOver, 0);
    EXPECT_FALSE(rig.G().globals.CurtainShown) << "no backdrop for a loaded game";
    EXPECT_TRUE(rig.dialogs.messages.empty()) << rig.dialogs.messages.front();
    std::filesystem::remove(file);
    // Leaving the program from the battle closes the battle screen with the menu.
    rig.program->ExitProgram();
    EXPECT_FALSE(rig.Battle().IsShowing());
    EXPECT_FALSE(rig.Menu().IsShowing());
}

TEST(MainMenu, NewGamesPutUpTheBackdropAndOpenTheDifficultyScreen) {
    const struct {
        QPoint button;
        std::uint8_t gameType;
        // Tells whether the click holds until the difficulty screen is closed. If so, the callback
        // below closes it; for the campaign the screen is still open after the click.
        bool modal;
    } cases[] = {
        {MenuButton(1, 155), 1, true},   // DEATH MATCH
        {MenuButton(2, 50), 2, true},    // NEW MISSION
        {MenuButton(2, 103), 3, false},  // NEW CAMPAIGN: the handler returns at once
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.gameType));
        ProgramRig rig;
        rig.StartMenu();
        GameState& s = rig.G().state;
        // Leftovers of an earlier game. Each button must clear them, except that NEW CAMPAIGN
        // leaves ScenarioSlot at 9 where the other two set it to 1.
        s.GameOver = 1;
        s.ScenarioSlot = 9;
        rig.S().difficulty->Tag = 1;
        rig.Battle().SetViewSwitchCaption("TAC");
        bool sawDifficultyModal = false;
        if (c.modal)
            WhenModal([&] {
                sawDifficultyModal = rig.S().difficulty->IsModal();
                EXPECT_TRUE(rig.S().curtain->IsShowing());
                rig.S().difficulty->Close();
            });
        ClickAt(&rig.Menu(), c.button);
        EXPECT_EQ(sawDifficultyModal, c.modal);
        // The backdrop outlasts the difficulty screen, which is closed by now in the modal cases;
        // it goes only when CloseCurtain is called below.
        EXPECT_EQ(rig.G().globals.CurtainShown, 1);
        EXPECT_TRUE(rig.S().curtain->IsShowing());
        EXPECT_EQ(s.GameType, c.gameType);
        EXPECT_EQ(s.GameOver, 0);
        EXPECT_EQ(s.ScenarioSlot, c.gameType == 3 ? 9 : 1);
        EXPECT_EQ(rig.S().difficulty->Tag, 0);
        EXPECT_FALSE(rig.S().selection->SBtNEXT->isEnabled());
        EXPECT_EQ(rig.Battle().Graphics().viewSwitchCaption, "STR");
        EXPECT_EQ(rig.Clicks(), 1);
        if (!c.modal) {
            EXPECT_TRUE(rig.S().difficulty->IsShowing());
            EXPECT_FALSE(rig.S().difficulty->IsModal());
        }
        if (c.gameType == 1) Save(*rig.S().curtain, "backdrop.png");
        rig.program->CloseCurtain();
        EXPECT_EQ(rig.G().globals.CurtainShown, 0);
        EXPECT_FALSE(rig.S().curtain->IsShowing());
    }
}

TEST(MainMenu, EveryWayOutEndsTheLoopWithoutTouchingAnUnchangedDesktop) {
    enum class Way { ExitButton, WindowManager, Terminate, Interrupt };
    for (Way way : {Way::ExitButton, Way::WindowManager, Way::Terminate, Way::Interrupt}) {
        SCOPED_TRACE(static_cast<int>(way));
        ProgramRig rig;
        rig.StartMenu();
        // Must exist before a signal is raised: by default SIGTERM and SIGINT end the process, and
        // the test run with it.
        ExitSignals exitSignals([&] { rig.program->ExitProgram(); });
        switch (way) {
            case Way::ExitButton:
                ClickAt(&rig.Menu(), MenuButton(4, 488));
                EXPECT_EQ(rig.Clicks(), 1);
                break;
            case Way::WindowManager:  // a close request, answered after it
                rig.Menu().windowHandle()->close();
                ASSERT_TRUE(QTest::qWaitFor([&] { return rig.loopEnds == 1; }, 2000));
                break;
            case Way::Terminate:
            case Way::Interrupt:
                std::raise(way == Way::Terminate ? SIGTERM : SIGINT);
                // The exit runs from the event loop rather than within raise, so qWaitFor keeps
                // that loop going, for two seconds at most.
                ASSERT_TRUE(QTest::qWaitFor([&] { return rig.loopEnds == 1; }, 2000));
                break;
        }
        EXPECT_EQ(rig.loopEnds, 1);
        EXPECT_FALSE(rig.Menu().IsShowing());
        // Nothing was switched at the start, so no helper may be started to put a display mode
        // back.
        EXPECT_TRUE(rig.runner.starts.empty());
    }
}

TEST(MainMenu, ASignalAfterADisplaySwitchPutsTheStartUpModeBack) {
    ProgramRig rig;
    // Has to be set before the menu starts, as that is when the display mode is switched. The
    // 1920, 1080 and 24 given here come back as the arguments of the restoring call.
    rig.desktop = {96, 1920, 1080, 24};
    rig.StartMenu();
    ASSERT_EQ(rig.G().globals.DisplayModeChanged, 1);
    ExitSignals exitSignals([&] { rig.program->ExitProgram(); });
    std::raise(SIGTERM);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.loopEnds == 1; }, 2000));
    // starts[0] is the switch made at the start, starts[1] the way back.
    ASSERT_EQ(rig.runner.starts.size(), 2u);
    EXPECT_EQ(rig.runner.starts[1].args, (std::vector<std::string>{"/w1920", "/h1080", "/b24"}));
    // A second exit finds the mode already restored and must not start the helper a third time.
    rig.program->ExitProgram();
    EXPECT_EQ(rig.runner.starts.size(), 2u) << "restored once";
}

TEST(MainMenu, AMissingMenuPictureIsReportedOnceAndTheMenuGoesOn) {
    DataCopy data;
    std::filesystem::remove(data / "BMP/MENI0/uvod1024.bmp");
    ProgramRig rig(data.root.string());
    rig.StartMenu();
    // Each grab paints the menu and needs the picture again, yet one box is allowed in all; the
    // short wait lets a late message arrive before the count.
    rig.Menu().grab();
    rig.Menu().grab();
    QTest::qWait(20);
    ASSERT_EQ(rig.dialogs.messages.size(), 1u);
    EXPECT_NE(rig.dialogs.messages[0].find("uvod1024.bmp"), std::string::npos) << rig.dialogs.messages[0];
    ClickAt(&rig.Menu(), MenuButton(2, 300));
    EXPECT_EQ(rig.runner.starts.size(), 1u) << "the buttons still work";
}

}  // namespace
}  // namespace kestrane::testing_support
