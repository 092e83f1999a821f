// The splash of the menu's first activation: font scale, desktop check and the display-mode
// helper, loading under the progress bar, and the restore at exit.
#include "frontend/splash_screen.h"

#include <gtest/gtest.h>

#include "frontend/backdrop.h"
#include "frontend/difficulty_screen.h"
#include "frontend/end_of_mission.h"
#include "frontend/game_selection.h"
#include "frontend/hall_of_fame.h"
#include "frontend/main_menu.h"
#include "frontend/mission_briefing.h"
#include "frontend/mission_picture.h"
#include "frontend/score_submission.h"
#include "ingame/fleet_overview.h"
#include "ingame/headquarters.h"
#include "ingame/technology_centre.h"
#include "ingame/unit_purchase.h"
#include "program_fixture.h"

namespace kestrane::testing_support {
namespace {

using Args = std::vector<std::string>;

// Starts the program through a ProgramRig and checks what the menu's first activation leaves in
// the globals, the windows and the rig's records of waits, message boxes and helper starts. Each
// test sets the desktop, the runner's result or its hooks before StartMenu, because the splash
// sequence has run by the time that call returns. A 1024x768 desktop goes straight to loading,
// while another size first starts the helper and then either loads or ends the program. A switch
// that was made is undone at the exit with a second helper start, so the tests read the helper
// starts as a pair.
TEST(SplashScreen, DesktopDecidesTheHelperAndItsArgumentsAndTheRestoreAtExit) {
    const struct {
        int ppi, width, height, bits;
        // The expected scale is 96 / ppi for the first three rows: 96 / 100 = 0.96 and 96 / 120 =
        // 0.8. The 144 ppi row expects 1.0 and not 96 / 144 = 0.67.
        double fontScale;
        Args helperArgs;  // empty: no helper started
        Args restoreArgs;
        // The waits in milliseconds, in the order they were asked for. The 2500 wait occurs with
        // or without a switch; 1000 and 4000 are added when the helper runs.
        std::vector<int> delays;
    } cases[] = {
        {96, 1024, 768, 24, 1.0, {}, {}, {2500}},
        {100, 1024, 768, 16, 0.96, {}, {}, {2500}},
        {120, 1024, 768, 32, 0.8, {}, {}, {2500}},
        {144,
         1280,
         1024,
         32,
         1.0,
         {"/w1024", "/h768", "/b32"},
         {"/w1280", "/h1024", "/b32"},
         {1000, 4000, 2500}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + "x" + std::to_string(c.bits));
        ProgramRig rig;
        // The colour depth plays no part in the decision, as the 16, 24 and 32 bit rows at
        // 1024x768 start no helper. It is passed on unchanged, so the mode switch asks for the
        // depth the desktop already has.
        rig.desktop = {c.ppi, c.width, c.height, c.bits};
        rig.StartMenu();
        const FrontEndGlobals& g = rig.G().globals;
        EXPECT_EQ(g.SplashShown, 1);
        EXPECT_EQ(g.GameDataLoaded, 1);
        EXPECT_DOUBLE_EQ(g.FontScale, c.fontScale);
        EXPECT_EQ(rig.delays, c.delays);
        EXPECT_FALSE(rig.Splash().IsShowing());
        EXPECT_TRUE(rig.Menu().IsShowing());
        EXPECT_TRUE(rig.dialogs.messages.empty());
        // An empty helperArgs is the table's mark for "no switch", and the expectations below that
        // differ between the two kinds of row hang on this flag.
        const bool switched = !c.helperArgs.empty();
        EXPECT_EQ(g.DisplayModeChanged, switched ? 1 : 0);
        // An ASSERT and not an EXPECT, because starts[0] is read below and must exist.
        ASSERT_EQ(rig.runner.starts.size(), switched ? 1u : 0u);
        // The path is written with backslashes and a leading separator, and Resolve turns it into
        // the path that the runner is expected to receive.
        const std::string helper = rig.G().data.Resolve("\\BIN\\AUT\\velmora.bat").string();
        if (switched) {
            EXPECT_EQ(rig.runner.starts[0].program, helper);
            EXPECT_EQ(rig.runner.starts[0].args, c.helperArgs);
        }
        // The desktop kept its size here, as when the helper cannot switch: the scroll panels show.
        EXPECT_EQ(g.ScreenNot1024x768, switched ? 1 : 0);
        const TForm1::Controls& battle = rig.Battle().Widgets();
        for (const platform::Panel* scroll : {battle.pnGore, battle.pnLevo, battle.pnDesni, battle.pnDole})
            EXPECT_EQ(!scroll->isHidden(), switched);
        if (switched) {
            EXPECT_TRUE(battle.helpPages[0]->isHidden()) << "the quick help makes room";
        }

        // The restore belongs to the exit, so the starts are counted again after this call: 1
        // becomes 2 after a switch, and 0 stays 0 otherwise.
        rig.program->ExitProgram();
        EXPECT_EQ(rig.loopEnds, 1);
        EXPECT_FALSE(rig.Menu().IsShowing());
        ASSERT_EQ(rig.runner.starts.size(), switched ? 2u : 0u) << "an unchanged desktop is never touched";
        if (switched) {
            EXPECT_EQ(rig.runner.starts[1].program, helper);
            EXPECT_EQ(rig.runner.starts[1].args, c.restoreArgs);
        }
    }
}

// A desktop the helper could not switch (no such mode, a desktop that takes no switch) and that
// is smaller than the game's screens: a box names both sizes, then the program ends with the
// desktop put back.
TEST(SplashScreen, ADesktopStillSmallerAfterTheSwitchIsNamedAndTheProgramEnds) {
    // One dimension short of 1024x768 is enough to end the program: 800x600 lacks both, while
    // 1024x600 and 1280x720 lack height alone.
    const struct {
        int width, height, bits;
        Args helperArgs, restoreArgs;
        const char* message;
    } cases[] = {
        {800,
         600,
         16,
         {"/w1024", "/h768", "/b16"},
         {"/w800", "/h600", "/b16"},
         "THE DESKTOP IS 800x600.\nTHE GAME NEEDS A DESKTOP OF AT LEAST 1024x768."},
        {1024,
         600,
         24,
         {"/w1024", "/h768", "/b24"},
         {"/w1024", "/h600", "/b24"},
         "THE DESKTOP IS 1024x600.\nTHE GAME NEEDS A DESKTOP OF AT LEAST 1024x768."},
        {1280,
         720,
         24,
         {"/w1024", "/h768", "/b24"},
         {"/w1280", "/h720", "/b24"},
         "THE DESKTOP IS 1280x720.\nTHE GAME NEEDS A DESKTOP OF AT LEAST 1024x768."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        ProgramRig rig;
        rig.desktop = {96, c.width, c.height, c.bits};
        rig.StartMenu();
        // Comparing the whole list also proves that no second box follows the one that names the
        // sizes.
        EXPECT_EQ(rig.dialogs.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(rig.loopEnds, 1);
        EXPECT_FALSE(rig.Menu().IsShowing());
        EXPECT_FALSE(rig.Splash().IsShowing());
        // Both starts have happened by the time StartMenu returns, since here the program ends
        // itself and the test makes no ExitProgram call.
        ASSERT_EQ(rig.runner.starts.size(), 2u) << "switched, then put back";
        EXPECT_EQ(rig.runner.starts[0].args, c.helperArgs);
        EXPECT_EQ(rig.runner.starts[1].args, c.restoreArgs);
    }
}

TEST(SplashScreen, ProgressBarEndsAt18AndThePicturesAreLoadedOnce) {
    ProgramRig rig;
    rig.StartMenu();
    // The bar must reach its maximum exactly. A loading step added or removed without adjusting
    // the maximum would leave the two numbers apart.
    EXPECT_EQ(rig.Splash().Progress().Position(), 18);
    EXPECT_EQ(rig.Splash().Progress().maximum(), 18);
    EXPECT_GT(rig.Battle().Pictures().JungleImages.Count(), 0);
    Save(rig.Splash(), "splash.png");
}

TEST(SplashScreen, ShownOnlyAtTheMenusFirstActivation) {
    ProgramRig rig;
    int splashActivations = 0;
    // The original handler is kept and called from the counting one. Without that call the splash
    // would be counted but its own activation work would not run.
    auto activate = rig.Splash().OnActivate;
    rig.Splash().OnActivate = [&] {
        ++splashActivations;
        activate();
    };
    rig.StartMenu();
    EXPECT_EQ(splashActivations, 1);
    // The about box over the menu and closed again: the menu is activated once more.
    WhenModal([&] { platform::Form::ActiveForm()->Close(); });
    // The closing action is registered before the click, so that it is in place when the about box
    // becomes the active form.
    ClickAt(&rig.Menu(), MenuButton(3, 396));
    EXPECT_EQ(rig.G().state.MessageCode, 53);
    EXPECT_TRUE(rig.Menu().IsActive());
    EXPECT_EQ(splashActivations, 1);
    // A single 2500 wait shows that the second activation did not repeat the splash sequence.
    EXPECT_EQ(rig.delays, (std::vector<int>{2500}));
}

TEST(SplashScreen, HelperThatCannotStartEndsTheProgramWithoutLoading) {
    ProgramRig rig;
    rig.desktop = {96, 1280, 1024, 24};
    // The runner now reports that the helper did not start, which is a different case from a
    // helper that starts and leaves the desktop as it was.
    rig.runner.result = false;
    rig.StartMenu();
    EXPECT_EQ(rig.dialogs.messages,
              (std::vector<std::string>{
                  "Couldnt execute the application",
                  " AUTOMATIC CHANGE FAILED!\nYOU MUST MANUALLY CHANGE\n    SCREEN RESOLUTION "
                  "TO\n 1024x768\n AND START PROGRAM AGAIN"}));
    EXPECT_EQ(rig.loopEnds, 1);
    EXPECT_FALSE(rig.Menu().IsShowing());
    EXPECT_FALSE(rig.Splash().IsShowing());
    EXPECT_EQ(rig.G().globals.GameDataLoaded, 0);
    EXPECT_EQ(rig.G().globals.DisplayModeChanged, 0);
    // The one recorded start is the failed attempt. DisplayModeChanged stayed 0, so the exit has
    // no mode to put back.
    EXPECT_EQ(rig.runner.starts.size(), 1u) << "nothing to restore at the exit";
    // The program ends after the first wait, so the 4000 and 2500 waits of a successful switch
    // must be missing.
    EXPECT_EQ(rig.delays, (std::vector<int>{1000}));
}

// On a larger desktop the notice of the switch stands legibly on the shown splash during the
// first wait (the waits process no events, so nothing drawn later would show).
TEST(SplashScreen, TheNoticeOfTheSwitchIsReadableBeforeTheWait) {
    ProgramRig rig;
    rig.desktop = {96, 1280, 1024, 24};
    // Stays -1 if the 1000 wait never comes, which a failure message can then tell apart from 0, a
    // wait with no bright pixel.
    int notice = -1;
    bool shown = false;
    // The replacement must still record each wait, and it returns at once, so the picture is
    // examined at the moment the real wait would begin.
    rig.Splash().Delay = [&](int ms) {
        rig.delays.push_back(ms);
        // The later waits leave here, so they cannot overwrite what was measured during the first.
        if (ms != 1000) return;
        // isVisible is tested first because a widget that was never shown may have no window
        // handle to ask.
        shown = rig.Splash().isVisible() && rig.Splash().windowHandle()->isExposed();
        const QImage& image = rig.Splash().GetCanvas().Image();
        notice = 0;
        for (int y = 26; y < 42; ++y)
            for (int x = 10; x < 330; ++x) notice += qGray(image.pixel(x, y)) > 128 ? 1 : 0;
        image.copy(0, 0, 400, 50).save(QString(KESTRANE_DATA_ROOT "/../splash_switch_notice.png"));
    };
    rig.StartMenu();
    EXPECT_TRUE(shown);
    // The area scanned is 320 x 16 = 5120 pixels, so just under 3 percent of them must be brighter
    // than mid grey. A blank black fill would count 0.
    EXPECT_GT(notice, 150) << "bright pixels of the text on the black fill";
}

TEST(SplashScreen, FixedSizeScreensAreCentredOnTheDesktop) {
    ProgramRig rig;
    rig.StartMenu();
    const Screens& s = rig.S();
    const struct {
        const platform::Form* form;
        int width, height;
    } cases[] = {
        {s.menu, 1024, 768},      {s.splash, 1024, 768},      {s.curtain, 1024, 768},
        {s.battle, 1024, 768},    {s.selection, 800, 600},    {s.hq, 800, 600},
        {s.tech, 800, 600},       {s.briefing, 800, 600},     {s.purchase, 800, 600},
        {s.fleet, 800, 600},      {s.endOfMission, 800, 600}, {s.hallOfFame, 800, 600},
        {s.difficulty, 800, 600}, {s.submit, 800, 600},       {s.missionPicture, 800, 600},
    };
    const QPoint centre = QGuiApplication::primaryScreen()->geometry().center();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form->metaObject()->className() + std::to_string(c.width));
        EXPECT_EQ(c.form->size(), QSize(c.width, c.height));
        // QRect::center works in whole pixels, so an even size has no exact middle: a width of
        // 1024 from x = 0 gives 511. The limit of 1 is on the x and y differences added together.
        EXPECT_LE((c.form->geometry().center() - centre).manhattanLength(), 1);
    }
}

}  // namespace
}  // namespace kestrane::testing_support
