// The front end's screen-free rules: mission pictures and their caption and place, the font
// scale and the display mode kept for the exit, and the tutorial's paging.
#include <gtest/gtest.h>

#include <filesystem>

#include "frontend/display_mode.h"
#include "frontend/mission_picture_table.h"
#include "frontend/tutorial_steps.h"
#include "state/data_path.h"

namespace kestrane {
namespace {

// Several ids may share a picture, and ids without one of their own, such as 0 and 65535, get
// B100. The letter case of a code is part of the expected text.
TEST(MissionPictureName, SharedListedAndUnlistedIds) {
    const struct {
        std::uint16_t id;
        const char* code;
    } cases[] = {
        {40, "X46"},   {46, "X46"},   {340, "X46"},  {244, "X77"},  {77, "X77"},   {513, "B100"},
        {493, "B100"}, {0, "B100"},   {1, "B100"},   {218, "b101"}, {75, "u105"},  {375, "u105"},
        {42, "x42"},   {492, "G106"}, {425, "G106"}, {147, "G106"}, {400, "G105"}, {13, "U119"},
        {10, "U121"},  {200, "U121"}, {132, "X132"}, {232, "E101"}, {60, "E109"},  {360, "E109"},
        {35, "J108"},  {196, "J108"}, {320, "U117"}, {202, "U123"}, {236, "U124"}, {65535, "B100"},
    };
    for (const auto& c : cases) EXPECT_EQ(MissionPictureName(c.id), c.code) << c.id;
    EXPECT_EQ(MissionPicturePath(40), "\\BMP\\1\\X46.JPG");
}

TEST(MissionPictureName, EveryIdNamesAPictureOfTheDefaultData) {
    // A misspelt code in the table would point at no file.
    const DataRoot data(KESTRANE_DATA_ROOT);
    // Goes through the ids from 0 to 600 whether or not a scenario uses them, so both table
    // entries and the fallback must lead to a real file.
    for (int id = 0; id <= 600; ++id) {
        const auto path = data.Resolve(MissionPicturePath(static_cast<std::uint16_t>(id)));
        EXPECT_TRUE(std::filesystem::is_regular_file(path)) << id << " " << path;
    }
}

TEST(MissionPictureCaption, PrefixByGameTypeAndCutTo45) {
    EXPECT_EQ(MissionPictureCaption(1, "Narvik"), "DEATH-MATCH: Narvik");
    EXPECT_EQ(MissionPictureCaption(2, "Narvik"), "MISSION: Narvik");
    EXPECT_EQ(MissionPictureCaption(3, "Narvik"), "CAMPAIGN MISSION: Narvik");
    // A game type of 0 adds no prefix.
    EXPECT_EQ(MissionPictureCaption(0, "Narvik"), "Narvik");
    const std::string longName(40, 'N');
    const std::string caption = MissionPictureCaption(3, longName);
    EXPECT_EQ(caption.size(), 45u);
    // The prefix takes 18 of the 45 characters, which leaves 27 for the name; the other 13 of its
    // 40 letters are cut.
    EXPECT_EQ(caption, "CAMPAIGN MISSION: " + std::string(27, 'N'));
}

TEST(MissionPictureOrigin, CentredInTheAreaAboveTheHint) {
    // The left edge is (800 - width) / 2 and the top is (595 - height) / 2. A picture of 640 by
    // 480 gives 80 and 115 / 2 = 57. One wider than the area starts left of it: -225 / 2 is -112.
    EXPECT_EQ(MissionPictureOrigin(800, 600).left, 0);
    EXPECT_EQ(MissionPictureOrigin(800, 600).top, -2);  // -5 / 2 truncates towards zero
    EXPECT_EQ(MissionPictureOrigin(640, 480).left, 80);
    EXPECT_EQ(MissionPictureOrigin(640, 480).top, 57);
    EXPECT_EQ(MissionPictureOrigin(1025, 700).left, -112);
}

TEST(FontScale, ByPixelsPerInch) {
    const struct {
        int ppi;
        double scale;
    } cases[] = {{72, 1.0}, {96, 1.0}, {97, 96.0 / 97}, {100, 0.96}, {120, 0.8}, {121, 1.0}, {144, 1.0}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(FontScaleFor(c.ppi), c.scale) << c.ppi;
}

TEST(ScreenMode, ColoursAreTwoToTheBitsAndFitTheField) {
    // The fields are width, height, number of colours and bits per pixel; 16 bits give 65536
    // colours.
    EXPECT_EQ(ScreenModeOf(1280, 1024, 16), (std::array<std::int32_t, 4>{1280, 1024, 65536, 16}));
    EXPECT_EQ(ScreenModeOf(1024, 768, 24)[2], 16777216);
    EXPECT_EQ(ScreenModeOf(1280, 1024, 32)[2], 2147483647) << "2^32 does not fit; it must not wrap to 0";
    EXPECT_TRUE(IsGameDisplayMode(1024, 768));
    // Width and height must both match: here one of them is right and the other is wrong.
    EXPECT_FALSE(IsGameDisplayMode(1280, 768));
    EXPECT_FALSE(IsGameDisplayMode(1024, 1024));
}

TEST(DisplayModeTexts, AsThePlayerReadsThem) {
    EXPECT_EQ(ChangingResolutionText(), "CHANGING SCREEN RESOLUTION TO 1024x768....");
    // Leading spaces and line breaks are part of the expected text.
    EXPECT_EQ(AutomaticChangeFailedText(),
              " AUTOMATIC CHANGE FAILED!\nYOU MUST MANUALLY CHANGE\n    SCREEN RESOLUTION TO\n 1024x768\n"
              " AND START PROGRAM AGAIN");
}

TEST(TutorialSteps, NextAndBackThroughAllPages) {
    // {page, next, back} before the press -> after it, and whether the click sounds.
    const struct {
        bool next;
        TutorialPosition from, to;
        bool click;
    } cases[] = {
        {true, {0, true, false}, {1, true, true}, false},  {true, {1, true, true}, {2, true, true}, false},
        {true, {2, true, true}, {3, true, true}, false},   {true, {4, true, true}, {5, true, true}, false},
        {true, {5, true, true}, {6, false, true}, true},   {true, {6, true, true}, {6, true, true}, true},
        {false, {6, false, true}, {5, true, true}, false}, {false, {3, true, true}, {2, true, true}, false},
        {false, {2, true, true}, {1, true, true}, false},  {false, {1, true, true}, {0, true, false}, true},
        {false, {0, true, true}, {0, true, true}, true},
    };
    for (const auto& c : cases) {
        const TutorialStep step = c.next ? StepNext(c.from) : StepBack(c.from);
        EXPECT_EQ(step.to, c.to) << (c.next ? "NEXT from " : "BACK from ") << c.from.page;
        EXPECT_EQ(step.click, c.click) << (c.next ? "NEXT from " : "BACK from ") << c.from.page;
        // Expected from the page numbers alone: it is false for the two presses beyond an end,
        // even though these do sound the click.
        EXPECT_EQ(step.pageChanged, c.to.page != c.from.page);
    }
}

}  // namespace
}  // namespace kestrane
