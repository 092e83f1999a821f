// The score submission through its window: the body exactly as the form builds it, the
// prepared mail handed to the mail program as one argument per field, CLEAR, and no mail
// program.
#include "frontend/score_submission.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "end_game_fixture.h"
#include "frontend/score_mail.h"

namespace kestrane {
namespace {

using namespace testing_support;
using Args = std::vector<std::string>;

// Drives the score submission window as a player would and checks the mail command that reaches
// the recording runner, so no mail program is started. SubmissionScreen gathers the edits and
// check boxes by widget type, and the tests address them by index and the buttons by caption.
// ShowModal blocks until the form closes, so each window test arms its actions with WhenActive
// first and reads the recorded start afterwards. The last test leaves the window out and calls the
// functions that build the body and attachments.
struct SubmissionScreen {
    EndGameScreens f;
    // Bound to a member of `f`, so `f` has to stay declared before it: members are initialised in
    // order of declaration.
    TFSUBMIT& form = *f.submit;
    std::vector<platform::Edit*> edits;  // edNAME, edMAIL, ED1, ED2, ED3
    std::vector<platform::CheckBox*> boxes;
    SubmissionScreen() {
        // The indices used by the tests rest on the order of findChildren, which follows the
        // form's child list. A new edit among these would shift the numbers.
        for (platform::Edit* e : form.findChildren<platform::Edit*>()) edits.push_back(e);
        for (platform::CheckBox* b : form.findChildren<platform::CheckBox*>()) boxes.push_back(b);
    }
    platform::Button* ButtonNamed(const char* caption) {
        for (platform::Button* b : form.findChildren<platform::Button*>())
            if (b->Caption() == caption) return b;
        // Reports the caption that was not found; the null returned then goes to Click, so look at
        // this failure first.
        ADD_FAILURE() << caption;
        return nullptr;
    }
    // Clicks into the edit and types, as a player does.
    void TypeInto(int edit, const std::string& text) {
        Click(edits[static_cast<std::size_t>(edit)]);
        Type(form, text);
    }
};

TEST(ScoreSubmission, SendHandsTheMailToTheMailProgramAsTyped) {
    SubmissionScreen s;
    ASSERT_EQ(s.edits.size(), 5u);
    ASSERT_EQ(s.boxes.size(), 3u);
    // The score file paths are built from the game folder, so it is pointed at the test's data
    // before anything is sent.
    s.f.game.globals.GameDir = s.f.data.root.string();
    bool checked = false;
    WhenActive(&s.form, [&] {
        EXPECT_EQ(s.form.focusWidget(), s.edits[0]) << "the nickname has the focus";
        s.TypeInto(0, "Kay \"the Ace\" Jos");
        // The accented letter goes in as the text of a key event, as it has no plain key of its
        // own. The edit then holds it as the single byte E9, while the mail body carries it as
        // UTF-8.
        QTest::sendKeyEvent(QTest::Click, s.form.windowHandle(), Qt::Key_unknown, QString::fromUtf8("\u00e9"),
                            {});
        // In a mailto address the question mark and ampersand would begin further fields. Here
        // they belong to the body text and must not change the recipient.
        s.TypeInto(1, "kay@example.org?cc=x&y");
        s.TypeInto(2, "it's \"great\" & fun?");
        // These characters mean something to a shell. The body is one element of the argument
        // list, so they have to arrive exactly as typed.
        s.TypeInto(3, "$(id) `ls` ; rm -rf ~");
        Click(s.edits[4]);
        QGuiApplication::clipboard()->setText("two\nlines");
        QTest::keyClick(s.form.windowHandle(), Qt::Key_V, Qt::ControlModifier);
        Click(s.boxes[1]);  // DEATH-M off
        Save(s.form, "score_submission.png");
        Click(s.ButtonNamed("SEND (VIA E-MAIL)"));
        checked = true;
        Click(s.ButtonNamed("BACK"));
    });
    s.form.ShowModal();
    ASSERT_TRUE(checked);
    EXPECT_EQ(s.edits[4]->Text(), "two\nlines") << "pasted with its newline";
    EXPECT_EQ(s.f.runner.starts.back().program, "xdg-email");
    // Each ticked table adds its word and a space, and the comments begin with a space of their
    // own, hence the two spaces after CAMPAIGN. With box 1 off, DEATH-M is left out.
    const std::string body =
        "NICK NAME:Kay \"the Ace\" Jos\u00e9 EMAIL:kay@example.org?cc=x&y Score included:MISSION "
        "CAMPAIGN  c1:it's \"great\" & fun? c2:$(id) `ls` ; rm -rf ~ c3:two\nlines";
    // Other tests rely on this order: the body is argument 4 and the recipient the last one. All
    // three score files are attached although one box is off; the boxes change only the words in
    // the body.
    const Args expected{"--utf8",
                        "--subject",
                        "KTR Score Submission",
                        "--body",
                        body,
                        "--attach",
                        ScoreFilePath(s.f.game, 1).string(),
                        "--attach",
                        ScoreFilePath(s.f.game, 2).string(),
                        "--attach",
                        ScoreFilePath(s.f.game, 3).string(),
                        std::string("mailto:") + kDefaultScoreAddress};
    EXPECT_EQ(s.f.runner.starts.back().args, expected);
    EXPECT_TRUE(s.f.dialogs.messages.empty());
    EXPECT_EQ(s.edits[0]->Text(), "Kay \"the Ace\" Jos\xe9") << "the form keeps its contents";
}

TEST(ScoreSubmission, RecipientIsTheSetting) {
    // The settings of a test folder, not the user's.
    QTemporaryDir config;
    // Affects only QSettings objects created afterwards, so it has to precede the first one.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
    const char* key = "ScoreSubmission/Address";
    QSettings("Kestrane", "Kestrane").setValue(key, "hall@scores.example.net");
    SubmissionScreen s;
    // Removed before SEND is clicked, so the address can only come from what the form read when it
    // was built. The second screen below, built after the removal, gets the default.
    QSettings("Kestrane", "Kestrane").remove(key);
    WhenActive(&s.form, [&] {
        Click(s.ButtonNamed("SEND (VIA E-MAIL)"));
        s.form.Close();
    });
    s.form.ShowModal();
    EXPECT_EQ(s.f.runner.starts.back().args.back(), "mailto:hall@scores.example.net");
    EXPECT_EQ(SubmissionScreen().form.RecipientAddress, kDefaultScoreAddress)
        << "the default without a setting";
    // The path is shared by the whole process and the temporary folder is about to be deleted, so
    // later tests are given the usual location again.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

// The mail helper started, then failed: the same box as for one that could not start.
TEST(ScoreSubmission, MailProgramThatFailsAfterStartingIsReported) {
    SubmissionScreen s;
    WhenActive(&s.form, [&] {
        Click(s.ButtonNamed("SEND (VIA E-MAIL)"));
        Click(s.ButtonNamed("BACK"));
    });
    s.form.ShowModal();
    ASSERT_EQ(s.f.runner.failureReports.size(), 1u);
    EXPECT_TRUE(s.f.dialogs.messages.empty()) << "nothing while the helper runs";
    // Calling an empty std::function throws, so the report is checked before it is used.
    ASSERT_TRUE(s.f.runner.failureReports[0]);
    // Plays the helper's late failure by hand, after the window has already closed; the message
    // still has to appear.
    s.f.runner.failureReports[0]();
    EXPECT_EQ(s.f.dialogs.messages, std::vector<std::string>{"Error while trying to send email"});
}

TEST(ScoreSubmission, ClearEmptiesTheFieldsAndTicksTheBoxesAndNoMailProgramKeepsThem) {
    SubmissionScreen s;
    s.f.runner.result = false;
    WhenActive(&s.form, [&] {
        for (int e = 0; e < 5; ++e) s.TypeInto(e, "text" + std::to_string(e));
        // The boxes start ticked, so one click each turns all three off. The body then has no
        // table words and a single space before c1.
        for (platform::CheckBox* b : s.boxes) Click(b);
        Click(s.ButtonNamed("SEND (VIA E-MAIL)"));
        EXPECT_EQ(s.f.dialogs.messages, std::vector<std::string>{"Error while trying to send email"});
        for (int e = 0; e < 5; ++e)
            EXPECT_EQ(s.edits[static_cast<std::size_t>(e)]->Text(), "text" + std::to_string(e));
        EXPECT_NE(s.f.runner.starts.back().args[4].find(" Score included: c1:text2"), std::string::npos)
            << s.f.runner.starts.back().args[4];
        Click(s.ButtonNamed("CLEAR"));
        for (platform::Edit* e : s.edits) EXPECT_EQ(e->Text(), "");
        for (platform::CheckBox* b : s.boxes) EXPECT_TRUE(b->Checked());
        // The runner accepts the next start, so the second SEND records the cleared form, which is
        // what the last body check reads.
        s.f.runner.result = true;
        Click(s.ButtonNamed("SEND (VIA E-MAIL)"));
        Click(s.ButtonNamed("BACK"));
    });
    s.form.ShowModal();
    EXPECT_EQ(s.f.runner.starts.back().args[4],
              "NICK NAME: EMAIL: Score included:MISSION DEATH-M CAMPAIGN  c1: c2: c3:");
    EXPECT_FALSE(s.form.IsShowing());
}

// Each box names its own table: unticking one drops only its word from the mail.
TEST(ScoreSubmission, EachCheckBoxNamesItsOwnTable) {
    const char* const included[] = {"DEATH-M CAMPAIGN ", "MISSION CAMPAIGN ", "MISSION DEATH-M "};
    // A new screen each time, so that exactly one box is off: with box 0 unticked the body lists
    // DEATH-M and CAMPAIGN.
    for (std::size_t unticked = 0; unticked < 3; ++unticked) {
        SubmissionScreen s;
        ASSERT_EQ(s.boxes.size(), 3u);
        WhenActive(&s.form, [&] {
            Click(s.boxes[unticked]);
            Click(s.ButtonNamed("SEND (VIA E-MAIL)"));
            Click(s.ButtonNamed("BACK"));
        });
        s.form.ShowModal();
        // back() on an empty list is undefined, so a SEND that started nothing ends the test here.
        ASSERT_FALSE(s.f.runner.starts.empty());
        EXPECT_EQ(s.f.runner.starts.back().args[4],
                  std::string("NICK NAME: EMAIL: Score included:") + included[unticked] + " c1: c2: c3:")
            << "box " << unticked << " unticked";
    }
}

TEST(ScoreMail, BodyAndAttachmentsUpToTheFirstMissingName) {
    struct Case {
        SubmissionForm form;
        const char* body;
    };
    // The three flags stand for MISSION, DEATH-M and CAMPAIGN in that order: false, true, false
    // yields DEATH-M alone.
    const Case cases[] = {
        {{"", "", true, true, true, "", "", ""},
         "NICK NAME: EMAIL: Score included:MISSION DEATH-M CAMPAIGN  c1: c2: c3:"},
        {{"Ann", "a@b", false, false, false, "x", "y", "z"},
         "NICK NAME:Ann EMAIL:a@b Score included: c1:x c2:y c3:z"},
        {{"Ann", "", false, true, false, "", "", ""},
         "NICK NAME:Ann EMAIL: Score included:DEATH-M  c1: c2: c3:"},
    };
    for (const Case& c : cases) EXPECT_EQ(SubmissionBody(c.form), c.body);

    const MailFields fields = SubmissionFields({}, "to@x", "/d/SK1.OBJ", "/d/SK2.OBJ", "/d/SK3.OBJ");
    const platform::MailMessage all = MailFromFields(fields);
    EXPECT_EQ(all.To, "to@x");
    EXPECT_EQ(all.Subject, "KTR Score Submission");
    EXPECT_EQ(all.Attachments, (Args{"/d/SK1.OBJ", "/d/SK2.OBJ", "/d/SK3.OBJ"}));
    MailFields gap = fields;
    // Attachments are read by number until one is missing. Without attachment1 the list ends after
    // SK1.OBJ, although attachment2 is still present; without attachment0 it is empty.
    gap.erase("attachment1");
    EXPECT_EQ(MailFromFields(gap).Attachments, Args{"/d/SK1.OBJ"});
    gap.erase("attachment0");
    EXPECT_TRUE(MailFromFields(gap).Attachments.empty());
}

}  // namespace
}  // namespace kestrane
