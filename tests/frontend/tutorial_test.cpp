// The tutorial through its buttons: the pages, the enabled buttons, the click sounds, CLOSE.
#include "frontend/tutorial.h"

#include <gtest/gtest.h>

#include "program_fixture.h"

namespace kestrane::testing_support {
namespace {

// Finds a button by its exact caption and returns null when there is none, so a renamed button
// shows up in the caller.
QPushButton* ButtonOf(TFTUTOR& tutorial, const char* caption) {
    for (QPushButton* b : tutorial.findChildren<QPushButton*>())
        if (b->text() == caption) return b;
    return nullptr;
}

// The steps go from page 0 up to 6 and back to 0. A page change sounds only on reaching either
// end, pages 6 and 0, which are also the pages where one of the two buttons is disabled.
TEST(Tutorial, NextAndBackThroughTheSevenPagesWithTheirSounds) {
    ProgramRig rig;
    TFTUTOR& tutorial = *rig.S().tutorial;
    QPushButton* next = ButtonOf(tutorial, "NEXT");
    QPushButton* back = ButtonOf(tutorial, "BACK");
    QPushButton* close = ButtonOf(tutorial, "CLOSE");
    // The pointers are dereferenced from here on, so the test stops if a caption was not found.
    ASSERT_TRUE(next && back && close);
    // The button pressed, then the page, NEXT and BACK enabled, and whether the click sounded.
    const struct {
        QPushButton* press;
        int page;
        bool nextOn, backOn, click;
    } steps[] = {
        {next, 1, true, true, false}, {next, 2, true, true, false}, {next, 3, true, true, false},
        {next, 4, true, true, false}, {next, 5, true, true, false}, {next, 6, false, true, true},
        {back, 5, true, true, false}, {back, 4, true, true, false}, {back, 3, true, true, false},
        {back, 2, true, true, false}, {back, 1, true, true, false}, {back, 0, true, false, true},
    };
    // Proves that the block below was run; otherwise its checks could be skipped without a
    // failure.
    bool ran = false;
    // Registered before ShowFromFirstPage, which does not return until CLOSE is pressed inside
    // this block.
    WhenModal([&] {
        EXPECT_EQ(tutorial.ActivePage(), 0);
        EXPECT_TRUE(next->isEnabled());
        EXPECT_FALSE(back->isEnabled()) << "the first page shows BACK disabled";
        Save(tutorial, "tutorial_page0.png");
        // The tabs are 107 pixels wide, so x = 1 + 642 + 50 = 693 lands in the tab with index 6.
        // If the click were accepted, the page would change from 0 to 6.
        ClickAt(&tutorial, QPoint(1 + 6 * 107 + 50, 41 + 10));  // the "victory" tab
        EXPECT_EQ(tutorial.findChild<QTabBar*>()->currentIndex(), 0) << "only the buttons change the page";
        EXPECT_EQ(tutorial.ActivePage(), 0);
        for (const auto& step : steps) {
            // The counter keeps growing through the test, so each step compares it with its value
            // just before the press.
            const int before = rig.Clicks();
            ClickWidget(*step.press);
            SCOPED_TRACE("to page " + std::to_string(step.page));
            EXPECT_EQ(tutorial.ActivePage(), step.page);
            EXPECT_EQ(next->isEnabled(), step.nextOn);
            EXPECT_EQ(back->isEnabled(), step.backOn);
            EXPECT_EQ(rig.Clicks() - before, step.click ? 1 : 0);
            if (step.press == next)
                Save(tutorial, ("tutorial_page" + std::to_string(step.page) + ".png").c_str());
        }
        // Two presses lead from page 0 to page 2, so that CLOSE is pressed away from the first
        // page and the return to page 0 can be seen afterwards.
        ClickWidget(*next);
        ClickWidget(*next);
        const int before = rig.Clicks();
        ClickWidget(*close);
        EXPECT_EQ(rig.Clicks() - before, 1);
        ran = true;
    });
    tutorial.ShowFromFirstPage();
    EXPECT_TRUE(ran);
    EXPECT_FALSE(tutorial.IsShowing());
    EXPECT_EQ(tutorial.ActivePage(), 0) << "CLOSE leaves the first page selected";
    EXPECT_TRUE(next->isEnabled());
    // BACK is enabled here although page 0 is selected; it is showing the tutorial that disables
    // it.
    EXPECT_TRUE(back->isEnabled());
    EXPECT_TRUE(rig.dialogs.messages.empty());
}

TEST(Tutorial, AMissingPagePictureIsReportedAndThePageStays) {
    // The picture is removed from a private copy of the data. The copy is declared before the rig,
    // so it also outlives it.
    DataCopy data;
    std::filesystem::remove(data / "BMP/MENI0/GOTOVaus.JPG");
    ProgramRig rig(data.root.string());
    TFTUTOR& tutorial = *rig.S().tutorial;
    WhenModal([&] {
        for (int i = 0; i < 3; ++i) ClickWidget(*ButtonOf(tutorial, "NEXT"));
        EXPECT_EQ(tutorial.ActivePage(), 3);
        ClickWidget(*ButtonOf(tutorial, "NEXT"));
        EXPECT_EQ(tutorial.ActivePage(), 4);
        ClickWidget(*ButtonOf(tutorial, "CLOSE"));
    });
    tutorial.ShowFromFirstPage();
    // Exactly one report is expected for the whole walk, and the size must be right before
    // messages[0] is read.
    ASSERT_EQ(rig.dialogs.messages.size(), 1u);
    EXPECT_NE(rig.dialogs.messages[0].find("GOTOVaus"), std::string::npos) << rig.dialogs.messages[0];
}

}  // namespace
}  // namespace kestrane::testing_support
