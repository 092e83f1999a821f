// The hall of fame through its window: entries with flags, medals and rank names, the table
// buttons, CLEAR TABLE, a table that cannot be read, the background by nation.
#include "frontend/hall_of_fame.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <cstdlib>
#include <fstream>
#include <set>

#include "end_game_fixture.h"
#include "frontend/result_pictures.h"

namespace kestrane {
namespace {

using namespace testing_support;

// The tests write score tables into the game's data, open the hall modally and judge it by the
// pixels it paints. The checks are queued with WhenActive before ShowModal, which returns only
// when the hall is closed, so each callback has to close it at its end. Table rows count from 1 in
// the picture and from 0 in the ScoreTable, and this constant is the distance in pixels from one
// row to the next. The helpers turn a row number into rectangles and compare those with each other
// or with the plain bar colour.
constexpr int kPitch = 34;
// The colour of an empty bar. qRgb sets full alpha, as pixel() does for the RGB32 images from
// Shown, so the values can be compared directly.
const QRgb kSilver = qRgb(192, 192, 192);

// The name comes from the nation, so entries of different nations differ in it too. Campaign
// stands in each entry, whichever table a test writes it to.
ScoreRecord Entry(std::uint8_t nation, std::uint16_t score, std::uint8_t major, std::uint8_t victories,
                  std::uint8_t minor, std::uint8_t rank = 20) {
    return {"Player " + std::to_string(nation),
            nation,
            211,
            "USN SUNDRA",
            Campaign,
            score,
            major,
            victories,
            minor,
            rank};
}

QImage Shown(TF88_SKOR& hall) {
    // Each call paints the hall anew, which the background test relies on to get a fresh draw. The
    // fixed format makes pixel values comparable between images.
    return hall.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The part of medal n (1, 2, ...) of row k that lies on the row's bar.
QRect MedalRect(int k, int n) {
    // Medals are 24 pixels apart: medal 1 of row 1 starts at (284, 101), medal 2 at (308, 101).
    return QRect(260 + 24 * n, 67 + kPitch * k, 22, 14);
}

bool SameRegion(const QImage& img, QRect a, QRect b) {
    // The size is taken from a alone; b gives only its corner, so callers pass rectangles of equal
    // size.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (img.pixel(a.x() + x, a.y() + y) != img.pixel(b.x() + x, b.y() + y)) return false;
    return true;
}

bool AllSilver(const QImage& img, QRect r) {
    // bottom() and right() of a QRect are the last pixels inside it, hence <= in both loops.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (img.pixel(x, y) != kSilver) return false;
    return true;
}

// Columns of dark pixels in the rank column of row k: the width of the drawn rank name.
int RankTextWidth(const QImage& img, int k) {
    // The columns are scanned from left to right, so the first dark one fixes left and the last
    // one remains in right. Dark columns 690 to 739 give 50, gaps between letters included; no
    // dark pixel gives 0.
    int left = -1, right = -1;
    for (int x = 680; x < 797; ++x)
        for (int y = 66 + kPitch * k; y < 66 + kPitch * k + 17; ++y)
            if (qGray(img.pixel(x, y)) < 60) {
                if (left < 0) left = x;
                right = x;
            }
    return left < 0 ? 0 : right - left + 1;
}

int AdvanceAt(int points, const char* text) {
    // The advance includes the space around the letters and the drawn width does not, so callers
    // compare the two with a few pixels of tolerance.
    return QFontMetrics(platform::FontSpec::Points("TIMES NEW ROMAN", points, true).ToQFont())
        .horizontalAdvance(text);
}

TEST(HallOfFame, EntriesShowMedalsInLineAndTheAxisMedalsForGermanyJapanAndItaly) {
    EndGameScreens f;
    ScoreTable t;
    // Row 1..8: nations 1..8, two major victories and a minor one each.
    for (std::uint8_t n = 1; n <= 8; ++n)
        t[n - 1u] = Entry(n, static_cast<std::uint16_t>(5000 - 100 * n), 2, 0, 1);
    // The ninth row has no victories of any kind and serves as the case without medals. The scores
    // fall from 4900 to 4200 and then 100, so the entries are already in order of score.
    t[8] = Entry(3, 100, 0, 0, 0);
    WriteScoreTable(f.game, Campaign, t);
    f.state.PlayerNation = 3;
    f.hall->ScoreTableMode = Campaign;
    WhenActive(f.hall.get(), [&] {
        const QImage img = Shown(*f.hall);
        Save(*f.hall, "hall_of_fame_campaign.png");
        // Two major victories and a minor one make three medals, so places 1 to 3 are filled and
        // place 4 must be bare bar.
        for (int n = 1; n <= 3; ++n) EXPECT_FALSE(AllSilver(img, MedalRect(1, n))) << "medal " << n;
        EXPECT_TRUE(AllSilver(img, MedalRect(1, 4)));
        EXPECT_TRUE(SameRegion(img, MedalRect(1, 1), MedalRect(1, 2))) << "two major victories first";
        EXPECT_FALSE(SameRegion(img, MedalRect(1, 1), MedalRect(1, 3))) << "then the minor one";
        // Row 1 is the reference: another row must show the same first medal exactly when its
        // nation is on the same side as nation 1.
        for (int k = 2; k <= 8; ++k)
            EXPECT_EQ(SameRegion(img, MedalRect(1, 1), MedalRect(k, 1)), IsAxisNation(1) == IsAxisNation(k))
                << "nation " << k;
        // The loop would also pass if all nations were put on one side and drawn alike; this
        // demands a real difference between rows 1 and 2.
        EXPECT_FALSE(SameRegion(img, MedalRect(1, 1), MedalRect(2, 1)));
        EXPECT_TRUE(AllSilver(img, MedalRect(9, 1))) << "no victories, no medals";
        EXPECT_FALSE(AllSilver(img, QRect(121, 66 + kPitch, 24, 15))) << "the flag";
        EXPECT_EQ(f.hall->findChildren<platform::Label*>()[1]->Text(), "CAMPAIGN");
        Click(f.hall->findChild<platform::Button*>());  // OK
    });
    f.hall->ShowModal();
    // The mode was set to Campaign before opening, so the value here shows that closing puts it
    // back.
    EXPECT_EQ(f.hall->ScoreTableMode, DeathMatch) << "the menu opens the death-match table";
}

TEST(HallOfFame, RankNamesOfSixteenCharactersAreDrawnOneSizeSmaller) {
    EndGameScreens f;
    // Replaces the rank names of nation 3, the nation of both entries, with names of 15 and 16
    // letters. The temporary stream closes at the end of the statement, so the file is complete
    // before the hall reads it.
    std::ofstream(f.data / "BAZE/RANK/3RANK.TXT") << "20    - IIIIIIIIIIIIIII\n21    - IIIIIIIIIIIIIIII\n";
    ScoreTable t;
    t[0] = Entry(3, 900, 0, 1, 0, 20);
    t[1] = Entry(3, 800, 0, 1, 0, 21);
    WriteScoreTable(f.game, Mission, t);
    f.hall->ScoreTableMode = Mission;
    WhenActive(f.hall.get(), [&] {
        const QImage img = Shown(*f.hall);
        const int fifteen = RankTextWidth(img, 1), sixteen = RankTextWidth(img, 2);
        // Fifteen letters still fit at 10 points; the sixteenth brings the size down to 9.
        EXPECT_NEAR(fifteen, AdvanceAt(10, "IIIIIIIIIIIIIII"), 3);
        EXPECT_NEAR(sixteen, AdvanceAt(9, "IIIIIIIIIIIIIIII"), 3);
        // Rules out that the tolerance of 3 would accept the larger size as well.
        EXPECT_GT(std::abs(sixteen - AdvanceAt(10, "IIIIIIIIIIIIIIII")), 5);
        f.hall->Close();
    });
    f.hall->ShowModal();
}

TEST(HallOfFame, TableButtonsSwitchAndClearTableEmptiesTheTableShown) {
    EndGameScreens f;
    ScoreTable t;
    t[0] = Entry(1, 900, 1, 0, 0);
    WriteScoreTable(f.game, DeathMatch, t);
    // The same entry goes into both tables, so clearing one can be told from clearing both.
    WriteScoreTable(f.game, Mission, t);
    auto button = [&](const char* caption) {
        for (platform::Button* b : f.hall->findChildren<platform::Button*>())
            if (b->Caption() == caption) return b;
        ADD_FAILURE() << caption;
        // The cast gives both returns the same type, which the lambda's deduced return type needs.
        return static_cast<platform::Button*>(nullptr);
    };
    WhenActive(f.hall.get(), [&] {
        const QRect flag(121, 66 + kPitch, 24, 15);
        EXPECT_FALSE(AllSilver(Shown(*f.hall), flag));
        Click(button("MISSION"));
        EXPECT_EQ(f.hall->ScoreTableMode, Mission);
        // The first answer is No, so the table must survive; the second click answers Yes.
        f.dialogs.answer = false;
        Click(button("CLEAR TABLE"));
        EXPECT_EQ(LoadScoreTable(f.game, Mission), t) << "No keeps the table";
        f.dialogs.answer = true;
        Click(button("CLEAR TABLE"));
        EXPECT_EQ(LoadScoreTable(f.game, Mission), ScoreTable{});
        EXPECT_EQ(LoadScoreTable(f.game, DeathMatch), t) << "only the table shown";
        const QImage cleared = Shown(*f.hall);
        EXPECT_TRUE(AllSilver(cleared, flag)) << "only the row numbers are left";
        EXPECT_TRUE(AllSilver(cleared, QRect(17, 68 + kPitch, 100, 14)));
        Click(button("CAMPAIGN"));
        EXPECT_EQ(f.hall->findChildren<platform::Label*>()[1]->Text(), "CAMPAIGN");
        f.hall->Close();
    });
    f.hall->ShowModal();
    // Both clicks on CLEAR TABLE asked, the refused one too, and both named the table on display.
    EXPECT_EQ(f.dialogs.questions,
              (std::vector<std::string>{"Are you sure you want to delete Mission Score Table?",
                                        "Are you sure you want to delete Mission Score Table?"}));
    EXPECT_TRUE(f.dialogs.messages.empty());
}

TEST(HallOfFame, UnreadableTableIsNamedOnceAndShownEmptyUntilCleared) {
    EndGameScreens f;
    // Five bytes in place of a table make the file unreadable.
    std::ofstream(ScoreFilePath(f.game, DeathMatch), std::ios::binary | std::ios::trunc) << "short";
    WhenActive(f.hall.get(), [&] {
        // Two paints in a row meet the bad file twice, yet only one message may result.
        f.hall->repaint();
        f.hall->repaint();
        QTest::qWait(20);  // the paint reports after it has ended
        EXPECT_TRUE(AllSilver(Shown(*f.hall), QRect(17, 68 + kPitch, 100, 14)));
        for (platform::Button* b : f.hall->findChildren<platform::Button*>())
            if (b->Caption() == "CLEAR TABLE") Click(b);
        f.hall->Close();
    });
    f.hall->ShowModal();
    ASSERT_EQ(f.dialogs.messages.size(), 1u);
    EXPECT_NE(f.dialogs.messages[0].find("SK1.OBJ"), std::string::npos) << f.dialogs.messages[0];
    // Reading works again and gives an empty table, so the clearing has replaced the damaged file.
    EXPECT_EQ(LoadScoreTable(f.game, DeathMatch), ScoreTable{}) << "CLEAR TABLE writes a sound one";
}

TEST(HallOfFame, BackgroundIsThePlayersNationOrARandomOneFromTheMenu) {
    EndGameScreens f;
    ClearScoreTable(f.game, DeathMatch);
    std::vector<QImage> backdrops;
    for (std::uint8_t n = 1; n <= 8; ++n) backdrops.push_back(f.Picture(NationBackdropPath(0, n)));
    // Spots between the bars, clear of the emblem, texts and buttons.
    const QPoint spots[] = {{200, 90}, {500, 124}, {700, 158}, {400, 294}};
    // Returns the number of the first nation whose picture matches at all four spots, or 0 if none
    // does. The spots lie at y 90 plus multiples of the row distance, in the gap above a bar.
    auto nationShown = [&](const QImage& img) {
        for (std::size_t n = 0; n < backdrops.size(); ++n) {
            bool all = true;
            for (QPoint p : spots)
                all = all && img.pixel(p) == backdrops[n].convertToFormat(QImage::Format_RGB32).pixel(p);
            if (all) return static_cast<int>(n + 1);
        }
        return 0;
    };
    std::set<int> seen;
    int afterMission = 0;
    WhenActive(f.hall.get(), [&] {
        // Twelve paints, since a single draw proves nothing. Were the four pictures equally
        // likely, twelve equal ones would come up about once in four million runs.
        for (int i = 0; i < 12; ++i) seen.insert(nationShown(Shown(*f.hall)));
        // Set while the hall is open: the next paint must already follow the player's nation.
        f.state.PlayerNation = 6;
        afterMission = nationShown(Shown(*f.hall));
        f.hall->Close();
    });
    f.hall->ShowModal();
    EXPECT_FALSE(seen.count(0)) << "every paint shows one nation's picture";
    for (int n : seen) EXPECT_LE(n, 4);
    EXPECT_GT(seen.size(), 1u) << "drawn anew at every paint";
    EXPECT_TRUE(afterMission == 6 || afterMission == 7)
        << afterMission;  // Australia and New Zealand share one
}

TEST(HallOfFame, SubmitOpensTheSubmissionForm) {
    EndGameScreens f;
    bool opened = false;
    WhenActive(f.hall.get(), [&] {
        // Queued before SUBMIT is clicked, so that it is waiting when the form comes up; its BACK
        // click leads back to the hall, which is closed last.
        WhenActive(f.submit.get(), [&] {
            opened = true;
            for (platform::Button* b : f.submit->findChildren<platform::Button*>())
                if (b->Caption() == "BACK") Click(b);
        });
        for (platform::Button* b : f.hall->findChildren<platform::Button*>())
            if (b->Caption() == "SUBMIT YOUR SCORE TO THE WEB") Click(b);
        f.hall->Close();
    });
    f.hall->ShowModal();
    EXPECT_TRUE(opened);
}

}  // namespace
}  // namespace kestrane
