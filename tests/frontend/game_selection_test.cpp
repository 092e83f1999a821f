// The game selection screen through its widgets on the default data: the list per game type,
// taking a row over, the map preview, the information panel, START GAME and BACK TO MENU.
#include "frontend/game_selection.h"

#include <gtest/gtest.h>

#include <fstream>

#include "front_end_fixture.h"
#include "frontend/front_end_rules.h"
#include "platform/picture_files.h"
#include "screens/screen_common.h"
#include "state/objective_text.h"
#include "state/scenario_file.h"
#include "state/tile_codes.h"

namespace kestrane::testing_support {
namespace {

// Reads the scenario file afresh and keeps the records in file order. The tests rely on that
// order: the grid lists the same scenarios in the same sequence, counted from 1, so grid row n
// stands for records[n - 1].
std::vector<ScenarioRecord> RecordsOfType(const Game& game, std::uint8_t type) {
    std::vector<ScenarioRecord> out;
    for (const ScenarioRecord& r : ReadScenarioFile(game))
        if (r.Type == type) out.push_back(r);
    return out;
}

// Opens the selection from the difficulty screen's OK and runs `inside` while it is shown.
void OpenSelection(FrontEnd& f, std::uint8_t gameType, std::function<void()> inside) {
    f.state.GameType = gameType;
    f.difficulty->Tag = 0;
    f.difficulty->ShowModeless();
    bool ran = false;
    // The callback has to be registered before OK is clicked: the selection opens modally inside
    // that click, which returns only once the selection is closed again.
    WhenModal([&] {
        ran = true;
        inside();
        // Closes the selection unless the body already did, as the mission row test does with its
        // own BACK. A failed ASSERT in the body leaves only the body's lambda, so this still runs
        // and the modal screen still ends.
        if (f.selection->IsShowing()) Click(f.selection->SBtBACK);
    });
    Click(f.difficulty->Button1);
    // Without this, a selection that never opened would skip the expectations in the body, and the
    // test could pass unnoticed.
    EXPECT_TRUE(ran);
    EXPECT_FALSE(f.selection->IsShowing());
    EXPECT_FALSE(f.difficulty->IsShowing());
}

TEST(GameSelection, ListsEveryScenarioOfTheTypeAndStartWaitsForAPick) {
    struct Case {
        std::uint8_t type;
        const char* title;
    };
    for (const Case& c :
         {Case{1, "SELECT DEATH MATCH:"}, Case{2, "SELECT MISSION:"}, Case{3, "SELECT CAMPAIGN:"}}) {
        FrontEnd f;
        const auto records = RecordsOfType(f.game, c.type);
        ASSERT_FALSE(records.empty()) << int(c.type);
        OpenSelection(f, c.type, [&] {
            TF04_SIDE& sel = *f.selection;
            EXPECT_FALSE(sel.SBtNEXT->isEnabled()) << int(c.type);
            EXPECT_EQ(sel.LBselectgame->Text(), c.title);
            ASSERT_EQ(sel.dg1->count(), static_cast<int>(records.size()));
            for (std::size_t k = 0; k < records.size(); ++k) {
                EXPECT_EQ(sel.Rows()[k].id, records[k].Id);
                // Only the first 19 characters of the name are looked for, anywhere in the item's
                // text, so a longer name may be cut in the list and other text may stand around
                // it.
                EXPECT_NE(sel.dg1->item(static_cast<int>(k))
                              ->text()
                              .indexOf(platform::FromLatin1(records[k].Name.str().substr(0, 19))),
                          -1);
            }
            ClickGridRow(sel, static_cast<int>(records.size()));
            EXPECT_TRUE(sel.SBtNEXT->isEnabled());
            EXPECT_EQ(sel.SelectedGameRow(), static_cast<int>(records.size()));
        });
        // The streamed front() is evaluated only when the expectation fails, that is when there is
        // a message, so an empty list is not read.
        EXPECT_TRUE(f.Messages().empty()) << f.Messages().front();
    }
}

TEST(GameSelection, ClickingTheFirstRowAtOpeningPicksIt) {
    FrontEnd f;
    const auto records = RecordsOfType(f.game, 1);
    OpenSelection(f, 1, [&] {
        EXPECT_FALSE(f.selection->SBtNEXT->isEnabled());
        ClickGridRow(*f.selection, 1);
        EXPECT_TRUE(f.selection->SBtNEXT->isEnabled());
        EXPECT_EQ(f.state.ScenarioId, records[0].Id);
        EXPECT_EQ(f.state.CurrentScenario.Id, records[0].Id);
        // The keys move through the grid and take each row over.
        f.selection->dg1->setFocus();
        // The key goes to the window, which passes it to the widget with the focus; that is why
        // the grid is given the focus first. From row 1, Down leads to row 2, which is records[1].
        QTest::keyClick(f.selection->windowHandle(), Qt::Key_Down);
        EXPECT_EQ(f.selection->SelectedGameRow(), 2);
        EXPECT_EQ(f.state.CurrentScenario.Id, records[1].Id);
    });
}

TEST(GameSelection, AMissionRowIsTakenOverWithItsMapAndScenario) {
    FrontEnd f;
    const auto records = RecordsOfType(f.game, 2);
    OpenSelection(f, 2, [&] {
        TF04_SIDE& sel = *f.selection;
        ClickGridRow(sel, 3);
        const ScenarioRecord& r = records[2];
        const GameState& s = f.state;
        EXPECT_EQ(s.ScenarioId, r.Id);
        EXPECT_EQ(s.ScenarioSlot, r.Slot);
        EXPECT_EQ(s.MapNumber, r.MapNumber);
        EXPECT_EQ(s.PlayerNation, r.PlayerNation);
        EXPECT_EQ(s.ComputerNation, r.ComputerNation);
        EXPECT_EQ(s.PlayerMoney, r.StartMoney);
        EXPECT_EQ(s.CurrentScenario.Id, r.Id);
        EXPECT_GT(s.PortCount(), 0);
        Save(sel, "selection_mission.png");
        // Back to the menu from another row takes row 1 over first.
        Click(sel.SBtBACK);
        // BACK has closed the selection here, so OpenSelection finds it gone and does not click
        // again. The state now holds records[0] although row 3 was the last one clicked.
        EXPECT_EQ(sel.SelectedGameRow(), 1);
        EXPECT_EQ(f.state.ScenarioId, records[0].Id);
    });
}

TEST(GameSelection, PreviewCellSizeAndOffsetByMapWidth) {
    struct Case {
        // previous is the cell size handed in from the map before. Widths without a size of their
        // own get it back unchanged: 40 gives 3 after 3 and 5 after 5, and 64 after 0 gives 0.
        int width, previous, size, offset;
    };
    // The offset centres the map in 300 pixels: width 96 at 3 takes 288, which leaves 12 and so 6
    // on each side. Odd or negative remainders are cut towards zero: 17 at 3 leaves 249 and gives
    // 124, 97 at 5 leaves -185 and gives -92.
    const Case cases[] = {
        {96, 5, 3, 6},   {66, 0, 3, 51},  {18, 3, 5, 105}, {36, 3, 5, 60}, {42, 3, 5, 45},
        {48, 3, 5, 30},  {54, 3, 5, 15},  {60, 3, 5, 0},   {40, 3, 3, 90}, {40, 5, 5, 50},
        {64, 0, 0, 150}, {97, 5, 5, -92}, {17, 3, 3, 124},
    };
    for (const Case& c : cases) {
        const int size = PreviewCellSize(c.width, c.previous);
        EXPECT_EQ(size, c.size) << c.width;
        EXPECT_EQ(PreviewOffset(c.width, size), c.offset) << c.width;
    }
}

TEST(GameSelection, ThePreviewIsDrawnAtItsScaleAndOffset) {
    FrontEnd f;
    const auto records = RecordsOfType(f.game, 2);
    std::set<int> scalesSeen;
    OpenSelection(f, 2, [&] {
        TF04_SIDE& sel = *f.selection;
        for (int row = 1; row <= static_cast<int>(records.size()); ++row) {
            ClickGridRow(sel, row);
            ASSERT_EQ(f.state.ScenarioId, records[row - 1].Id) << row;
            const int size = sel.PreviewCellSize();
            if (scalesSeen.contains(size)) continue;
            scalesSeen.insert(size);
            // ox is worked out here by itself instead of through PreviewOffset. A map 66 wide at 3
            // gives 51: its first pixel is at 497 and its last at 694, so 496 and 695 must be
            // black.
            const int w = f.state.MapWidth, ox = (300 - w * size) / 2;
            EXPECT_EQ(size, w >= 66 ? 3 : 5) << w;
            const QImage shot = sel.GetCanvas().Image();
            // The middle line of the preview, which starts at 19 and is 300 high. The map is
            // centred, so this line crosses it whatever its height.
            const int y = 19 + 150;
            EXPECT_EQ(shot.pixelColor(446 + ox - 1, y), QColor(Qt::black)) << w;
            EXPECT_NE(shot.pixelColor(446 + ox, y), QColor(Qt::black)) << w;
            EXPECT_NE(shot.pixelColor(446 + ox + w * size - 1, y), QColor(Qt::black)) << w;
            EXPECT_EQ(shot.pixelColor(446 + ox + w * size, y), QColor(Qt::black)) << w;
            Save(sel, size == 3 ? "selection_preview_3.png" : "selection_preview_5.png");
        }
    });
    EXPECT_EQ(scalesSeen, (std::set<int>{3, 5}));
}

// The information panel against its own background: the "Time:" value is the objective's turn
// limit for the kinds that have one (2, 4, 6), its second threshold otherwise; and a record
// without starting technologies leaves the technology block's place bare.
TEST(GameSelection, InformationPanelShowsTheTurnLimitAndTechnologiesOnlyWhereTheRecordHasThem) {
    FrontEnd f;
    const auto records = RecordsOfType(f.game, 2);
    const QImage background = platform::LoadPicture(DataFile(f.game, "\\BMP\\MENI0\\tirp.JPG"))
                                  .convertToFormat(QImage::Format_RGB32);
    const QRect kTimeValue{117, 327, 150, 20}, kTechnologies{25, 378, 280, 60};
    // Draws the value itself on a copy of the background. The comparison allows no differing
    // pixel, so font, size, colour and position must be those the panel uses, and the brush must
    // be clear to leave the background visible between the letters.
    auto expectedTime = [&](const std::string& text) {
        platform::Bitmap b;
        b.Assign(background);
        platform::FontSpec font = platform::FontSpec::Points("Arial", ScaledFontSize(f.game, 11), true);
        font.Color = QColor(0, 0, 128);
        b.GetCanvas().SetBrushStyle(platform::BrushStyle::Clear);
        b.GetCanvas().SetFont(font);
        b.GetCanvas().TextOut(117, 327, text);
        return b.Image().convertToFormat(QImage::Format_RGB32);
    };
    auto differing = [](const QImage& a, const QImage& b, QRect r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
        return n;
    };
    std::set<std::string> seen;
    OpenSelection(f, 2, [&] {
        TF04_SIDE& sel = *f.selection;
        for (int row = 1; row <= static_cast<int>(records.size()); ++row) {
            const ScenarioRecord& r = records[static_cast<std::size_t>(row - 1)];
            ClickGridRow(sel, row);
            const MissionObjectiveRecord& o = f.state.MissionObjectives[1];
            if (o.TurnLimit == o.Threshold2) continue;  // the case cannot tell them apart
            const bool limited = o.Kind == 2 || o.Kind == 4 || o.Kind == 6;
            const bool technologies = std::any_of(r.StartBonuses[0].begin(), r.StartBonuses[0].end(),
                                                  [](const ScenarioBonus& b) { return b.Category != 0; });
            const std::string kind =
                std::string(limited ? "limit" : "threshold") + (technologies ? "+tech" : "");
            if (!seen.insert(kind).second) continue;
            SCOPED_TRACE(testing::Message() << "row " << row << " " << kind);
            const QImage shown = sel.GetCanvas().Image().convertToFormat(QImage::Format_RGB32);
            // With a TurnLimit of 30 and a Threshold2 of 12, an objective of kind 4 must read 30
            // TURNS and one of kind 3 must read 12 TURNS.
            const int turns = limited ? o.TurnLimit : o.Threshold2;
            EXPECT_EQ(differing(shown, expectedTime(std::to_string(turns) + " TURNS"), kTimeValue), 0);
            // Compares two truths, so it fails both when technologies are missing from the panel
            // and when something is drawn for a record without them.
            EXPECT_EQ(differing(shown, background, kTechnologies) == 0, !technologies);
        }
    });
    // Rows are skipped above, so these make sure that both sorts of time value and the bare
    // technology place were really compared.
    EXPECT_TRUE(seen.contains("limit") || seen.contains("limit+tech"));
    EXPECT_TRUE(seen.contains("threshold") || seen.contains("threshold+tech"));
    EXPECT_TRUE(seen.contains("limit") || seen.contains("threshold")) << "a record without technologies";
}

// Every objective of the death matches and missions stands whole on the information panel: no
// ink of it in the last pixels before the panel's edge, where a long one was cut.
TEST(GameSelection, EveryObjectiveFitsTheInformationPanel) {
    FrontEnd f;
    const QImage background = platform::LoadPicture(DataFile(f.game, "\\BMP\\MENI0\\tirp.JPG"))
                                  .convertToFormat(QImage::Format_RGB32);
    // The strip covers x 433 to 440 and y 288 to 305: the last eight columns of a panel that
    // starts at 1 and is 440 wide.
    const QRect kBeforeTheEdge{1 + 24 + 408, 175 + 113, 8, 18};
    int rows = 0;
    for (std::uint8_t type : {1, 2}) {
        const auto records = RecordsOfType(f.game, type);
        OpenSelection(f, type, [&] {
            TF04_SIDE& sel = *f.selection;
            for (int row = 1; row <= static_cast<int>(records.size()); ++row) {
                ClickGridRow(sel, row);
                const QImage shown = sel.GetCanvas().Image().convertToFormat(QImage::Format_RGB32);
                int ink = 0;
                for (int y = kBeforeTheEdge.top(); y <= kBeforeTheEdge.bottom(); ++y)
                    for (int x = kBeforeTheEdge.left(); x <= kBeforeTheEdge.right(); ++x)
                        ink += shown.pixel(x, y) != background.pixel(x, y);
                EXPECT_EQ(ink, 0) << "type " << int(type) << " row " << row << ": "
                                  << ObjectiveText(f.state, 1);
                if (type == 2 && row == 52) shown.save(KESTRANE_DATA_ROOT "/../selection_long_objective.png");
                ++rows;
            }
        });
    }
    EXPECT_GT(rows, 60);
}

// Ports in the preview: a yellow outline filled navy for kinds 1 and 3, red for 2 and 4.
TEST(GameSelection, ThePreviewColoursEachPortBySide) {
    FrontEnd f;
    std::set<int> kindsSeen;
    OpenSelection(f, 2, [&] {
        TF04_SIDE& sel = *f.selection;
        ClickGridRow(sel, 1);
        const GameState& s = f.state;
        const int size = sel.PreviewCellSize();
        const int ox = PreviewOffset(s.MapWidth, size), oy = PreviewOffset(s.MapHeight, size);
        const QImage shot = sel.GetCanvas().Image();
        for (int y = 1; y <= s.MapHeight; ++y)
            for (int x = 1; x <= s.MapWidth; ++x) {
                if (s.MapGrid(x, y) == 0) continue;
                const int kind = DecodeTerrainCell(s, x, y).PortKind;
                if (kind < 1 || kind > 4) continue;
                kindsSeen.insert(kind);
                // Map cells count from 1, so the first cell starts at the offset itself. In a map
                // 60 wide at size 5 the offset is 0, and column 3 starts at 446 + 10 = 456.
                const int left = 446 + ox + (x - 1) * size, top = 19 + oy + (y - 1) * size;
                SCOPED_TRACE(testing::Message() << "port kind " << kind << " at " << x << "," << y);
                EXPECT_EQ(shot.pixelColor(left, top), QColor(255, 255, 0));
                EXPECT_EQ(shot.pixelColor(left + size / 2, top + size / 2),
                          kind % 2 == 1 ? QColor(0, 0, 128) : QColor(255, 0, 0));
            }
    });
    EXPECT_TRUE(kindsSeen.contains(1) || kindsSeen.contains(3)) << "an own port";
    EXPECT_TRUE(kindsSeen.contains(2) || kindsSeen.contains(4)) << "an enemy port";
}

TEST(GameSelection, ACampaignRowRecordsTheCampaignWithoutPreview) {
    FrontEnd f;
    const auto records = RecordsOfType(f.game, 3);
    OpenSelection(f, 3, [&] {
        TF04_SIDE& sel = *f.selection;
        const QImage before = sel.grab().toImage();
        const int row = static_cast<int>(records.size());
        ClickGridRow(sel, row);
        const ScenarioRecord& r = records[row - 1];
        const GameState& s = f.state;
        // The scenario to play is the first mission of the campaign, while the campaign record's
        // own Id is kept in CampaignId.
        EXPECT_EQ(s.ScenarioId, r.CampaignMissions[0]);
        EXPECT_EQ(s.PlayerNation, r.PlayerNation);
        EXPECT_EQ(s.Campaign.Name.str(), r.Name.str().substr(0, 15));
        EXPECT_EQ(s.Campaign.CampaignStep, 1);
        // Only the low byte of the slot is kept: a slot of 300 would be recorded as 44.
        EXPECT_EQ(s.Campaign.CampaignSlot, r.Slot & 0xFF);
        EXPECT_EQ(s.Campaign.CampaignId, r.Id);
        EXPECT_TRUE(sel.SBtNEXT->isEnabled());
        // The preview and panel areas keep what was there.
        const QImage after = sel.GetCanvas().Image();
        EXPECT_EQ(after.copy(446, 19, 300, 300), before.copy(446, 19, 300, 300));
        EXPECT_EQ(after.copy(1, 175, 440, 380), before.copy(1, 175, 440, 380));
        Save(sel, "selection_campaign.png");
    });
}

TEST(GameSelection, MissingScenarioFileKeepsTheSelectionClosed) {
    FrontEnd f;
    DataCopy data;
    // The data root is pointed at a private copy before a file is removed, so the shared data
    // stays whole for other tests.
    f.game.data = DataRoot(data.root);
    std::filesystem::remove(data / "BAZE/SCEN/SCENARIO0.FLS");
    // OpenSelection cannot serve here, since it expects the selection to open. The click on OK has
    // to return by itself, with no modal screen to answer.
    f.state.GameType = 2;
    f.difficulty->Tag = 0;
    f.difficulty->ShowModeless();
    Click(f.difficulty->Button1);
    EXPECT_FALSE(f.selection->IsShowing());
    ASSERT_EQ(f.Messages().size(), 1u);
    EXPECT_NE(f.Messages()[0].find("SCENARIO0.FLS"), std::string::npos) << f.Messages()[0];
}

TEST(GameSelection, MissingMapIsNamedAndStartStaysDisabled) {
    FrontEnd f;
    DataCopy data;
    f.game.data = DataRoot(data.root);
    const auto records = RecordsOfType(f.game, 2);
    const std::string map = "F" + std::to_string(records[1].MapNumber) + "_OST.TXT";
    std::filesystem::remove(data.root / "BAZE" / "ZEM" / map);
    OpenSelection(f, 2, [&] {
        ClickGridRow(*f.selection, 2);
        // The row is clicked but START GAME stays off: a scenario whose map cannot be read does
        // not count as picked.
        EXPECT_FALSE(f.selection->SBtNEXT->isEnabled());
        ASSERT_EQ(f.Messages().size(), 1u);
        EXPECT_NE(f.Messages()[0].find(map), std::string::npos) << f.Messages()[0];
        EXPECT_NE(f.Messages()[0].find("FATAL ERROR LOADING FILE"), std::string::npos);
    });
}

// The screen and its information panel ask for the backdrop in two spellings: the resolver
// takes either, and a missing file is one box however it is spelt.
TEST(GameSelection, AMissingBackdropIsOneBoxForTheScreenAndItsPanel) {
    FrontEnd f;
    DataCopy data;
    f.game.data = DataRoot(data.root);
    std::filesystem::remove(data.root / "BMP" / "MENI0" / "tirp.JPG");
    OpenSelection(f, 2, [&] {
        // Lets the pending paints run, so that the screen has asked for the missing picture before
        // the row click makes the panel ask too.
        QTest::qWait(50);
        ClickGridRow(*f.selection, 2);
        // A further paint asks for the picture again; the count below must still be one.
        f.selection->repaint();
        QTest::qWait(50);
        ASSERT_EQ(f.Messages().size(), 1u);
        EXPECT_NE(f.Messages()[0].find("tirp"), std::string::npos) << f.Messages()[0];
    });
}

}  // namespace
}  // namespace kestrane::testing_support
