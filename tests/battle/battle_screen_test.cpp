// The battle screen through its window: the battle set-up on the first activation only, the
// load's corner pieces, the view switch rule, Alt+F4, the quick-help pages, the developer
// controls, the file dialogs' titles, and a spoilt picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <fstream>

#include "battle/battle_screen_fixture.h"
#include "state/resets.h"
#include "state/unit_classes.h"

namespace kestrane {
namespace {

using namespace testing_support;

// Finds a label by its exact text, blanks included, among all the labels under the parent, however
// deeply nested. It returns null when no label matches, and the quick-help test uses that to prove
// a link absent.
platform::Label* LabelOn(QWidget* parent, const std::string& text) {
    for (auto* l : parent->findChildren<platform::Label*>())
        if (l->Text() == text) return l;
    return nullptr;
}

// The first activation does the set-up; the test then leaves two traces, a unit that has acted and
// a log line, and checks that both survive a second activation.
TEST(BattleScreen, OnlyTheFirstActivationSetsTheBattleUp) {
    BattleScreenFixture f;
    f.SetUpScenario(65);
    f.Show();
    GameState& s = f.state();
    ASSERT_EQ(s.GVREME, 1);
    EXPECT_EQ(s.GameMode, 1);
    EXPECT_EQ(s.BlinkSelected, 1);
    EXPECT_FALSE(f.form->Widgets().lbENDTURNPORUKA->isVisible());
    f.Shot("battle_start");
    // The id is kept before the click because the selection may move on to another unit once this
    // one has acted.
    const UnitId acted = s.GMARKobj;
    f.Click(f.form->Widgets().btSTAND);
    ASSERT_EQ(s.Units[acted].Done, 1);
    f.form->InsertLogLine(0, "kept");

    // Another screen opened from the battle and closed again re-activates it.
    platform::Form other(200, 100);
    // The close is queued before ShowModal, which does not return until the form is closed; the
    // timer fires inside the modal event loop.
    QTimer::singleShot(0, [&] { other.Close(); });
    other.ShowModal();
    // Unless the battle screen is active again here, the checks below would pass without a second
    // activation having happened.
    ASSERT_TRUE(f.form->IsActive());
    EXPECT_EQ(s.GVREME, 1);
    EXPECT_EQ(s.Units[acted].Done, 1);
    // The line was inserted at index 0, so this fails if the log was emptied or if anything was
    // written above it.
    EXPECT_EQ(f.form->Widgets().LBinfo->Lines().front(), "kept");
}

TEST(BattleScreen, ALoadedGameIsSetUpAndItsFirstPaintLaysTheCornerPiecesAgain) {
    BattleScreenFixture f;
    f.SetUpScenario(65);
    GameState& s = f.state();
    // Both fields must be set before Show, since the first activation and the first paint are what
    // read the game as a loaded one.
    s.GVREME = 4;
    s.RedrawAfterLoad = 1;
    // A two-cell ship standing diagonally, whose corner pieces the loaded map does not hold.
    f.CentreViewOn(40, 40);
    // OpenSea itself tests only the cell, so the predicate asks for a clear 5 by 5 block around
    // it. Corner pieces counted in that block later can then belong to this ship alone. Unlike
    // OpenSeaBlock, it accepts neighbours that lie outside the view.
    const Cell c = f.OpenSea([&](Cell d) {
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy)
                if (s.MapGrid(d.x + dx, d.y + dy) >= 100 || s.GpM(d.x + dx, d.y + dy) != 0) return false;
        return true;
    });
    // The slot is claimed as PlaceOwn does it, but without that helper's redraw of the map view,
    // so that the drawing is left to the first paint under test.
    const UnitId ship = PlayerUnitId(++s.BrBROD);
    PlaceTestUnit(f.game, ship, 60, c.x, c.y, 3);
    int cornersBefore = 0;
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy) cornersBefore += s.GpM(c.x + dx, c.y + dy) != 0;
    // With none before the paint, the two counted afterwards over the same 25 cells must have been
    // laid by showing and painting the screen.
    ASSERT_EQ(cornersBefore, 0);
    f.Show();
    // repaint() paints before it returns, so the flag and the corner pieces can be checked at
    // once.
    f.form->repaint();
    EXPECT_EQ(s.RedrawAfterLoad, 0);
    EXPECT_EQ(s.GameMode, 1);
    int corners = 0;
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy) corners += s.GpM(c.x + dx, c.y + dy) != 0;
    EXPECT_EQ(corners, 2);
    const std::vector<std::string> p = f.Problems();
    EXPECT_TRUE(p.empty()) << (p.empty() ? "" : p.front());
}

TEST(BattleScreen, ViewSwitchIsDisabledOnMapsWithASideOf18_24Or30) {
    // Each of the sides 18, 24 and 30 appears once, as a width or as a height, beside a side that
    // is allowed: 96 by 24 is refused for its height alone. The last two rows have no such side
    // and keep the switch.
    struct Case {
        int w, h;
        bool enabled;
    } cases[] = {{18, 40, false}, {96, 24, false}, {30, 40, false}, {40, 40, true}, {96, 96, true}};
    for (const Case& c : cases) {
        BattleScreenFixture f;
        f.SetUpScenario(65);
        // The size is overwritten after the scenario is loaded and before Show, so that the first
        // activation decides on these values.
        f.state().MapWidth = c.w;
        f.state().MapHeight = c.h;
        f.Show();
        EXPECT_EQ(f.form->Widgets().sbtSTR->isEnabled(), c.enabled) << c.w << "x" << c.h;
        // The caption is the same in all five cases: a disabled switch still names the strategic
        // view.
        EXPECT_EQ(f.form->Widgets().sbtSTR->Caption(), "STR");
    }
}

// A battle left in the strategic view (HQ, EXIT TO MENU): the next one, new or loaded, starts
// in the tactical view with STAND taking orders.
TEST(BattleScreen, EveryBattleStartsInTheTacticalViewWithStandEnabled) {
    // Both battles of a round use the same form object, so the caption and the disabled STAND
    // button of the first would carry over if the second activation did not put them back.
    for (bool loaded : {false, true}) {
        SCOPED_TRACE(loaded ? "a loaded game" : "a new mission");
        BattleScreenFixture f;
        f.SetUpScenario(65);
        f.Show();
        f.Click(f.form->Widgets().sbtSTR);
        ASSERT_EQ(f.form->Widgets().sbtSTR->Caption(), "TAC");
        ASSERT_FALSE(f.form->Widgets().btSTAND->isEnabled());
        f.form->Close();
        ResetGameState(f.state());  // as the end of the mission leaves it

        f.SetUpScenario(65);
        if (loaded) {
            f.state().GVREME = 4;
            f.state().RedrawAfterLoad = 1;
        }
        f.Show();
        EXPECT_EQ(f.form->Widgets().sbtSTR->Caption(), "STR");
        EXPECT_TRUE(f.form->Widgets().btSTAND->isEnabled());
        const UnitId sel = f.state().GMARKobj;
        // A selection of 0 would make the last check read a slot that is no unit.
        ASSERT_NE(sel, 0);
        // An enabled button is not enough; the click shows that the order reaches the selected
        // unit.
        f.Click(f.form->Widgets().btSTAND);
        EXPECT_EQ(f.state().Units[sel].Done, 1);
    }
}

TEST(BattleScreen, AltF4EndsTheProgramOnlyWithAltAlone) {
    struct Case {
        const char* name;
        Qt::KeyboardModifiers held;
        bool exits;
    } cases[] = {{"alt", Qt::AltModifier, true},
                 {"alt ctrl", Qt::AltModifier | Qt::ControlModifier, false},
                 {"alt shift", Qt::AltModifier | Qt::ShiftModifier, false},
                 {"none", Qt::NoModifier, false},
                 {"ctrl", Qt::ControlModifier, false}};
    for (const Case& c : cases) {
        BattleScreenFixture f;
        f.SetUpScenario(65);
        f.Show();
        // A press without a release. Each check below compares an outcome with the expected flag,
        // so the same four lines serve the row that exits and the rows that do not.
        QTest::keyPress(f.window(), Qt::Key_F4, c.held);
        EXPECT_EQ(f.state().GameOver == 1, c.exits) << c.name;
        EXPECT_EQ(!f.form->IsShowing(), c.exits) << c.name;
        EXPECT_EQ(f.frontEnd.calls == std::vector<std::string>{"ExitProgram"}, c.exits) << c.name;
        EXPECT_EQ(f.dialogs.messages == std::vector<std::string>{"GAME OVER. NEXT TIME USE EXIT BUTTON"},
                  c.exits)
            << c.name;
    }
    // Any key pressed while F4 is held with Alt counts.
    BattleScreenFixture f;
    f.SetUpScenario(65);
    f.Show();
    // F4 goes down without Alt and is never released, so it still counts as held when A arrives
    // with Alt. A keyClick here would release it and the second press would find nothing held.
    QTest::keyPress(f.window(), Qt::Key_F4, Qt::NoModifier);
    EXPECT_EQ(f.state().GameOver, 0);
    QTest::keyPress(f.window(), Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(f.state().GameOver, 1);
    EXPECT_FALSE(f.form->IsShowing());
}

TEST(BattleScreen, QuickHelpTurnsItsPagesAndAlwaysReopensOnPageOne) {
    BattleScreenFixture f;
    f.SetUpScenario(65);
    f.Show();
    const auto& pages = f.form->Widgets().helpPages;
    // Packs the visible pages into one number, a digit for each page: 0 for none, 2 for page 2
    // alone, 13 if pages 1 and 3 were both showing. One comparison thus also proves that no other
    // page is visible.
    auto visible = [&] {
        int shown = 0;
        for (int i = 0; i < 4; ++i)
            if (pages[i]->isVisible()) shown = shown * 10 + i + 1;
        return shown;
    };
    ASSERT_EQ(visible(), 1);
    for (int page = 1; page <= 4; ++page) {
        EXPECT_EQ(visible(), page);
        f.Shot("quick_help_" + std::to_string(page));
        if (page < 4) f.Click(LabelOn(pages[page - 1], " >> "));
    }
    // The ends of the chain: the last page has no way forward and the first no way back.
    EXPECT_EQ(LabelOn(pages[3], " >> "), nullptr);
    EXPECT_EQ(LabelOn(pages[0], " << "), nullptr);
    for (int page = 4; page > 1; --page) f.Click(LabelOn(pages[page - 1], " << "));
    EXPECT_EQ(visible(), 1);
    for (int page = 1; page <= 4; ++page) {
        // Each page in turn is shown directly and closed by its own link, so reopening on page 1
        // is checked from every starting page, for example 3, then 0, then 1.
        f.form->ShowQuickHelpPage(page);
        f.Click(LabelOn(pages[page - 1], " close "));
        EXPECT_EQ(visible(), 0);
        f.Click(f.form->Widgets().lbAktivirajQhelp);
        EXPECT_EQ(visible(), 1);
    }
}

// Only a page's heading shares its row with the " << ", " >> " and " close " labels; every other
// line starts below them, and all of a page's text stays inside the page.
TEST(BattleScreen, QuickHelpLinesKeepClearOfThePageLinks) {
    BattleScreenFixture f;
    f.SetUpScenario(65);
    f.Show();
    for (platform::Panel* page : f.form->Widgets().helpPages) {
        std::vector<QRect> links;
        std::vector<platform::Label*> lines;
        for (auto* label : page->findChildren<platform::Label*>()) {
            const std::string text = label->Text();
            if (text == " << " || text == " >> " || text == " close ")
                links.push_back(label->geometry());
            else
                lines.push_back(label);
        }
        // Without links the overlap loop below would have nothing to compare and the test would
        // pass emptily.
        ASSERT_FALSE(links.empty());
        // The heading is recognised by position, not by text: the smallest top edge among the
        // labels that are not links. Any label with that same top counts as part of the heading
        // row.
        const int headingTop =
            std::min_element(lines.begin(), lines.end(),
                             [](auto* a, auto* b) { return a->geometry().top() < b->geometry().top(); })[0]
                ->geometry()
                .top();
        for (platform::Label* line : lines) {
            // Checked before the heading is skipped, so the heading too must fit inside the page.
            EXPECT_TRUE(page->rect().contains(line->geometry())) << line->Text();
            if (line->geometry().top() == headingTop) continue;
            for (const QRect& link : links) EXPECT_FALSE(line->geometry().intersects(link)) << line->Text();
        }
    }
}

TEST(BattleScreen, DeveloperControlsOnlyInADeveloperBuild) {
    for (int finale : {0, 1}) {
        BattleScreenFixture f;
        // The flag is set after the form has been built but before it is shown, so the controls
        // have to follow its value at the time of showing.
        f.game.globals.GFINALE = static_cast<std::uint8_t>(finale);
        f.SetUpScenario(65);
        f.Show();
        const auto& w = f.form->Widgets();
        EXPECT_EQ(w.BtPARE->isVisible(), finale == 0);
        EXPECT_EQ(w.BTinfo->isVisible(), finale == 0);
        EXPECT_EQ(w.LbSKOR->isVisible(), finale == 0);
        if (finale != 0) continue;
        const int money = f.state().PlayerMoney;
        f.Click(w.BtPARE);
        f.Click(w.BtPARE);
        // Each click adds 100 points, so two clicks give 200.
        EXPECT_EQ(f.state().PlayerMoney, money + 200);
        EXPECT_EQ(w.LBpare->Text(), "PP:" + std::to_string(money + 200));
        f.form->repaint();
        // The click writes the label without a blank after the colon and the paint writes it with
        // one, so the changed text shows that the paint has rewritten it.
        EXPECT_EQ(w.LBpare->Text(), "PP: " + std::to_string(money + 200));
    }
}

TEST(BattleScreen, FileDialogsCarryTheirTitles) {
    BattleScreenFixture f;
    // The recording dialogs choose no file, which comes back as an empty optional. The battle need
    // not be set up or shown for this.
    EXPECT_FALSE(f.form->AskSaveFile("Tarn  Save game", "/tmp/SAVE", "Coral Sea T2").has_value());
    EXPECT_FALSE(f.form->AskOpenFile("Tarn  load game", "/tmp/SAVE").has_value());
    EXPECT_EQ(f.dialogs.fileDialogs,
              (std::vector<std::string>{"save Tarn  Save game | /tmp/SAVE Coral Sea T2",
                                        "open Tarn  load game | /tmp/SAVE"}));
    EXPECT_EQ(f.dialogs.filters, (std::vector<std::string>{"Saved games (*.sav)", "Saved games (*.sav)"}));
}

TEST(BattleScreen, EndOfTheMissionClosesTheScreenBeforeTheEndScreen) {
    BattleScreenFixture f;
    f.SetUpScenario(65);
    f.Show();
    bool closedFirst = false;
    // Samples the battle screen at the very moment of the call; a check after the call returns
    // could not tell which came first. The base method still records the call for the last check.
    struct Probe : RecordingFrontEnd {
        TForm1* battle = nullptr;
        bool* closed = nullptr;
        void ShowEndOfMission() override {
            *closed = !battle->IsShowing() && !battle->isVisible();
            RecordingFrontEnd::ShowEndOfMission();
        }
    } probe;
    probe.battle = f.form.get();
    probe.closed = &closedFirst;
    f.screens.frontEnd = &probe;
    f.form->ShowEndOfMission();
    EXPECT_TRUE(closedFirst);
    EXPECT_EQ(probe.calls, std::vector<std::string>{"ShowEndOfMission"});
}

// A data root whose right-column background is spoilt (cut to a few bytes) or missing;
// everything else is the default data.
std::filesystem::path SpoiltDataRoot(const std::filesystem::path& dir, bool missing) {
    namespace fs = std::filesystem;
    const fs::path from = DefaultDataRoot();
    // All but the path down to the one picture is linked to the default data. BMP becomes a real
    // directory here, so that its MENI can be replaced.
    for (const auto& entry : fs::directory_iterator(from))
        if (entry.path().filename() != "BMP")
            fs::create_directory_symlink(entry.path(), dir / entry.path().filename());
    fs::create_directories(dir / "BMP");
    for (const auto& entry : fs::directory_iterator(from / "BMP"))
        if (entry.path().filename() != "MENI")
            fs::create_symlink(entry.path(), dir / "BMP" / entry.path().filename());
    // A real copy, because writing to the picture through a link would truncate the default data
    // itself. Without the recursive option only the files directly in MENI are copied.
    fs::copy(from / "BMP" / "MENI", dir / "BMP" / "MENI");
    const fs::path picture = dir / "BMP" / "MENI" / "backmain1024.BMP";
    if (missing)
        fs::remove(picture);
    else
        std::ofstream(picture, std::ios::binary | std::ios::trunc) << "BM broken";
    return dir;
}

// The picture is reported and left out; the rest of the paint (the mini-map, the points) is
// drawn, and the game goes on.
TEST(BattleScreen, APictureThatCannotBeDrawnIsReportedAndLeftOut) {
    for (bool missing : {true, false}) {
        SCOPED_TRACE(missing ? "missing" : "spoilt");
        // Declared before the fixture so that it is destroyed after it; the data root exists for
        // as long as the game that was started from it.
        QTemporaryDir dir;
        BattleScreenFixture f(SpoiltDataRoot(dir.path().toStdString(), missing));
        f.SetUpScenario(65);
        // A known sum, set before the first paint, so that the label checked below proves the
        // paint went on past the failed picture.
        f.state().PlayerMoney = 600;
        f.Show();
        for (int paint = 0; paint < 3; ++paint) {
            f.form->repaint();
            QTest::qWait(20);  // the box comes once the paint is over
        }
        ASSERT_EQ(f.dialogs.messages.size(), 1u) << "once, not at every paint";
        EXPECT_NE(f.dialogs.messages.front().find("backmain1024.BMP"), std::string::npos)
            << f.dialogs.messages.front();
        EXPECT_EQ(f.form->Widgets().LBpare->Text(), "PP: 600");
        const QImage mini = f.form->MiniMap().Image();
        // Every fourth pixel in both directions is sampled, so a 40 by 40 image would give 100
        // samples. More than 20 must be brighter than grey level 40, which a blank dark image
        // cannot reach.
        int lit = 0;
        for (int y = 0; y < mini.height(); y += 4)
            for (int x = 0; x < mini.width(); x += 4) lit += qGray(mini.pixel(x, y)) > 40 ? 1 : 0;
        EXPECT_GT(lit, 20) << "the mini-map is drawn";
        const UnitId sel = f.state().GMARKobj;
        f.Click(f.form->Widgets().btSTAND);
        EXPECT_EQ(f.state().Units[sel].Done, 1);
        f.Shot(missing ? "missing_background" : "spoilt_background");
    }
}

}  // namespace
}  // namespace kestrane
