// The message dialog as a player meets it: shown modally over a default-data mission, closed
// by a click anywhere or by a key, the about box's web line, SAVE GAME writing the previous
// turn, a missing background or flag picture, and screenshots of the telling notices.
#include "ingame/message_dialog.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "battle/image_checks.h"
#include "battle/screenshots.h"
#include "platform/shell.h"
#include "state/saved_game_codec.h"
#include "support/default_mission.h"

namespace kestrane {
namespace {

using namespace testing_support;

// Plays a person at the message dialog: real mouse and key events go to its window, and the tests
// then check whether it closed, what it started, saved or reported, and how it paints. One battle
// is built for the whole suite and shared, while the dialog and the recorded process calls are new
// for each test. ShowModal queues the player's actions first and then blocks until the dialog
// closes. Tests that put another screen or data folder into the shared battle put the old one back
// afterwards.
struct RecordingRunner : platform::ProcessRunner {
    bool StartDetached(const std::string& program, const std::vector<std::string>& args,
                       platform::FailureReport) override {
        started.push_back(program);
        for (const std::string& a : args) started.push_back(a);
        return true;
    }
    std::vector<std::string> started;
};

// The battle's screen with a save dialog that answers with a chosen file.
class SavingView : public RecordingBattleView {
  public:
    using RecordingBattleView::RecordingBattleView;
    // Left empty, it plays a cancelled save dialog; a value is the path the player chose, without
    // the .sav extension.
    std::optional<std::string> answer;
    std::string title;
    std::optional<std::string> AskSaveFile(const std::string& t, const std::string&,
                                           const std::string&) override {
        title = t;
        return answer;
    }
};

class MessageDialogTest : public ::testing::Test {
  public:
    // The point is in window coordinates, so Qt finds the label or button under it. The window
    // handle exists once the dialog has been shown, so call this from inside a ShowModal player.
    void Click(QPoint at) { QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, {}, at); }
    void Key(Qt::Key key) { QTest::keyClick(dialog->windowHandle(), key); }

  protected:
    static void SetUpTestSuite() {
        battle = new DefaultBattle;
        battle->SetUpScenario(65);
    }
    static void TearDownTestSuite() { delete battle; }
    // The dialog is new for each test but the game state is not: game over, the turn and the
    // message list are put back here, the mission objectives are not. A test that shows code 1
    // therefore fills MissionObjectives[1] itself.
    void SetUp() override {
        screens.game = &battle->game;
        screens.services.dialogs = &battle->dialogs;
        screens.services.shell = &shell;
        battle->dialogs.messages.clear();
        s().GameOver = 0;
        s().GVREME = 8;
        dialog = std::make_unique<TF70_PORUKA>(screens);
    }
    static GameState& s() { return battle->game.state; }

    // Shows the dialog modally for `code` and runs `player` on it once it is up.
    void ShowModal(int code, std::function<void()> player) {
        s().MessageCode = static_cast<std::uint8_t>(code);
        // The zero timer is queued before the modal call blocks, so it fires inside the dialog's
        // event loop. Called directly, the player would act before there is anything to click.
        QTimer::singleShot(0, [this, player] {
            player();
            // A player that fails to close the dialog would leave ShowModal blocked for good, so
            // it is closed here and the fact kept for the test.
            if (dialog->IsShowing()) {
                stillShown = true;
                dialog->Close();
            }
        });
        dialog->ShowModal();
    }
    RecordingRunner runner;
    platform::ShellServices shell{runner};
    Screens screens;
    std::unique_ptr<TF70_PORUKA> dialog;
    bool stillShown = false;
    static DefaultBattle* battle;
};
DefaultBattle* MessageDialogTest::battle = nullptr;

TEST_F(MessageDialogTest, AnyClickOrKeyClosesIt) {
    const struct {
        const char* what;
        std::function<void(MessageDialogTest&)> act;
    } cases[] = {
        {"click on the form",
         [](MessageDialogTest& t) {
             t.Click({300, 200});
         }},
        {"click on the title",
         [](MessageDialogTest& t) {
             t.Click({170, 8});
         }},
        {"click on the second line",
         [](MessageDialogTest& t) {
             t.Click({170, 92});
         }},
        {"click on the fourth line",
         [](MessageDialogTest& t) {
             t.Click({170, 137});
         }},
        {"click on the flag",
         [](MessageDialogTest& t) {
             t.Click({170, 30});
         }},
        {"a letter", [](MessageDialogTest& t) { t.Key(Qt::Key_A); }},
        {"Escape", [](MessageDialogTest& t) { t.Key(Qt::Key_Escape); }},
    };
    for (const auto& c : cases) {
        stillShown = false;
        ShowModal(51, [&] { c.act(*this); });
        EXPECT_FALSE(stillShown) << c.what;
        EXPECT_FALSE(dialog->isVisible()) << c.what;
    }
}

TEST_F(MessageDialogTest, TheObjectiveCaptionDoesNotClose) {
    s().MissionObjectives[1] = {.Kind = DestroyAll, .Threshold1 = 20, .Threshold2 = 25, .Threshold3 = 30};
    // Here the helper's forced close is the expected outcome: the click leaves the dialog open, so
    // it is still up when the player returns.
    ShowModal(1, [&] { Click({150, 56}); });
    EXPECT_TRUE(stillShown);
}

TEST_F(MessageDialogTest, AboutBoxWebLineOpensTheBrowserAndStaysOpen) {
    bool shownAfterLink = false;
    ShowModal(53, [&] {
        Click({170, 92});
        // Read between the click and the key: once ShowModal returns the dialog is closed either
        // way, and the effect of the link alone would be lost.
        shownAfterLink = dialog->IsShowing();
        Key(Qt::Key_Space);
    });
    EXPECT_TRUE(shownAfterLink);
    EXPECT_FALSE(stillShown) << "a key closes it";
    EXPECT_EQ(runner.started, (std::vector<std::string>{"xdg-open", MakerWebAddress}));

    // On any other notice the same line closes it and opens nothing.
    runner.started.clear();
    ShowModal(57, [&] { Click({170, 92}); });
    EXPECT_FALSE(stillShown);
    EXPECT_TRUE(runner.started.empty());
}

TEST_F(MessageDialogTest, SaveGameWritesThePreviousTurnAndCloses) {
    QTemporaryDir folder;
    SavingView view{battle->game, battle->form, battle->sound, battle->dialogs};
    const std::string file = folder.filePath("turn").toStdString();
    view.answer = file;
    // Sends the save question to the view with the prepared answer. That view is local to this
    // test, so the shared battle gets its own back before the ASSERT below, which returns at once
    // on failure.
    battle->game.screen = &view;
    s().MissionObjectives[1] = {.Kind = DestroyAll, .Threshold1 = 20, .Threshold2 = 25, .Threshold3 = 30};
    s().GVREME = 8;
    bool saveShown = false;
    ShowModal(1, [&] {
        saveShown =
            dialog->findChild<platform::Button*>() && dialog->findChild<platform::Button*>()->isVisible();
        Click({40, 229});
    });
    battle->game.screen = &battle->view;
    EXPECT_TRUE(saveShown);
    EXPECT_FALSE(stillShown);
    EXPECT_EQ(view.title, "Tarn  Save game");
    // With turn 8 in play the file's header must hold 7, yet the live turn still reads 8
    // afterwards; a save that left the state one turn back would fail here.
    EXPECT_EQ(s().GVREME, 8);
    std::ifstream in(file + ".sav", std::ios::binary);
    ASSERT_TRUE(in) << "written to " << file << ".sav";
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(DecodeSavedGame(file, bytes).Header.Turn, 7);

    // A cancelled save dialog still closes the notice and leaves the turn as it was.
    view.answer.reset();
    battle->game.screen = &view;
    ShowModal(1, [&] { Click({40, 229}); });
    battle->game.screen = &battle->view;
    EXPECT_FALSE(stillShown);
    EXPECT_EQ(s().GVREME, 8);
}

TEST_F(MessageDialogTest, OtherNoticesOfferNoSave) {
    bool saveShown = true;
    ShowModal(103, [&] { saveShown = dialog->findChild<platform::Button*>()->isVisible(); });
    EXPECT_FALSE(saveShown);
}

TEST_F(MessageDialogTest, MissingBackgroundOrFlagIsReportedByNameAndTheNoticeStillCloses) {
    const DataRoot kept = battle->game.data;
    QTemporaryDir spoilt;
    const std::filesystem::path root = spoilt.path().toStdString();
    std::filesystem::create_directories(root / "BMP" / "MENI");
    // With this background in place, the first complaint for code 57 is about the flag picture.
    // AVIO.JPG is left out, so code 52 already fails on its background.
    std::filesystem::copy_file(kept.Resolve("\\BMP\\MENI\\PORUKA.JPG"), root / "BMP" / "MENI" / "PORUKA.JPG");
    battle->game.data = DataRoot(root);
    const struct {
        int code;
        const char* file;
    } cases[] = {{57, "ZASTAVE.BMP"}, {52, "AVIO.JPG"}};
    for (const auto& c : cases) {
        battle->dialogs.messages.clear();
        stillShown = false;
        ShowModal(c.code, [&] {
            dialog->grab();  // a paint
            Click({300, 200});
        });
        EXPECT_FALSE(stillShown) << c.file;
        ASSERT_FALSE(battle->dialogs.messages.empty()) << c.file;
        EXPECT_NE(battle->dialogs.messages[0].find(c.file), std::string::npos) << battle->dialogs.messages[0];
    }
    battle->game.data = kept;
}

TEST_F(MessageDialogTest, NextMissionCaptionIsUsedByTheNextShow) {
    dialog->CaptionOverride = "Battle of the Denmark Strait and a long name";
    std::string shown;
    ShowModal(55, [&] {
        for (auto* label : dialog->findChildren<platform::Label*>())
            if (label->geometry().top() == 152) shown = label->Text();
    });
    // The caption has 44 characters and is cut after 40, which drops "name" but keeps the space
    // before it.
    EXPECT_EQ(shown, std::string("Battle of the Denmark Strait and a long name").substr(0, 40));
    EXPECT_TRUE(dialog->CaptionOverride.empty()) << "used once";
}

TEST_F(MessageDialogTest, Screenshots) {
    s().MissionObjectives[1] = {
        .Kind = ConquerMajorPorts, .Threshold1 = 10, .Threshold2 = 12, .Threshold3 = 15};
    s().GVREME = 12;
    dialog->CaptionOverride = "Convoy PQ 17";
    for (int code : {1, 52, 53, 55, 133, 251}) {
        s().MessageCode = static_cast<std::uint8_t>(code);
        // A show empties the override, so the caption set before the loop cannot be counted on by
        // the time code 55 comes, fourth in the list.
        if (code == 55) dialog->CaptionOverride = "Convoy PQ 17";
        dialog->ShowModeless();
        const QImage shot = dialog->grab().toImage();
        dialog->Close();
        EXPECT_EQ(shot.size(), QSize(346, 240));
        EXPECT_TRUE(SaveScreenshot(shot, "message_" + std::to_string(code) + ".png"));
    }
    // A missing picture is reported as a message, so an empty list means the pictures for these
    // codes were found.
    EXPECT_TRUE(battle->dialogs.messages.empty());
}

}  // namespace
}  // namespace kestrane
