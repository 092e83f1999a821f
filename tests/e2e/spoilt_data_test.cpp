// Spoilt data met on the way into a game: each is reported in a box that closes, the player is
// back at a menu that works, and the next game is played as if nothing had gone wrong.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <vector>

#include "e2e/derived_data.h"
#include "e2e/e2e_session.h"
#include "e2e/flow_steps.h"
#include "e2e/screens.h"

namespace kestrane::e2e {
namespace {

QByteArray ReadAll(const std::string& path) {
    QFile f(QString::fromStdString(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteAll(const std::string& path, const QByteArray& bytes) {
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Closes the box that is up with Return and waits until no box is left.
void CloseMessageBox(Session& s, const std::string& name) {
    ASSERT_TRUE(MessageBoxShown(s, 15s)) << "no message box: " << name << "\n" << s.GameLog();
    s.Screenshot(name);
    s.Key("Return");
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (MessageBoxShown(s, 0ms) && std::chrono::steady_clock::now() < end) QThread::msleep(150);
    ASSERT_FALSE(MessageBoxShown(s, 0ms)) << "the box did not close: " << name;
}

// A scenario file cut short, then the first campaign's first map missing: each time the
// player ends at the menu, and a death match afterwards is set up and reaches its battle.
TEST(SpoiltData, ARefusedScenarioFileAndAMissingMapLeadBackToTheMenuAndTheNextGamePlays) {
    Session session;
    const std::string scenarios = session.DataRoot() + "/BAZE/SCEN/SCENARIO0.FLS";
    const QByteArray good = ReadAll(scenarios);
    ASSERT_GT(good.size(), 1000);
    WriteAll(scenarios, good.left(good.size() / 2 + 7));
    session.StartGame();

    E2E_EXPECT_SCREEN(session, MenuShown, "spoilt-scenario-menu", 40s);
    ClickAt(session, at::MenuNewMission);
    E2E_EXPECT_SCREEN(session, DifficultyShown, "spoilt-scenario-difficulty", 15s);
    ClickAt(session, at::DifficultyOk);
    CloseMessageBox(session, "spoilt-scenario-message");
    E2E_EXPECT_SCREEN(session, MenuShown, "spoilt-scenario-back-at-menu", 10s);

    WriteAll(scenarios, good);
    ASSERT_TRUE(QFile::remove(QString::fromStdString(session.DataRoot() + "/BAZE/ZEM/F522_OST.TXT")));
    MenuToSelection(session, at::MenuNewCampaign, at::DifficultyCadet, CampaignSelectionShown);
    ChooseGameRow(session, 1);
    ClickAt(session, at::SelectionStart);
    E2E_EXPECT_SCREEN(session, CountryTextShown, "missing-map-country-text", 15s);
    ClickAt(session, at::CountryTextOk);
    CloseMessageBox(session, "missing-map-message");
    E2E_EXPECT_SCREEN(session, BriefingShown, "missing-map-briefing", 15s);
    ClickAt(session, at::BriefingOk);
    E2E_EXPECT_SCREEN(session, MenuShown, "missing-map-back-at-menu", 10s);

    NewGameToBriefing(session, at::MenuDeathMatch, 1);
    BriefingToBattle(session);
    session.Click(600, 300);  // the turn message
    E2E_EXPECT_SCREEN(
        session, [](const QImage& i) { return BattleShown(i) && !TurnMessageShown(i); },
        "after-spoilt-battle", 10s);
}

// The fleet list without the blocks of a scenario (a list cut short loses whole blocks).
void DropFleetBlocks(const std::string& root, std::uint16_t id) {
    const std::string path = root + "/BAZE/TAKT.TXT";
    QByteArray kept;
    const QList<QByteArray> lines = ReadAll(path).split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray head = lines[i].split(' ').value(0);
        if (head == QByteArray::number(id) || head == QByteArray::number(id + 1))
            ++i;  // and the block's numbers
        else
            kept += lines[i] + '\n';
    }
    WriteAll(path, kept);
}

void MakeFolder(const std::string& path) {
    QFile::remove(QString::fromStdString(path));
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(path)));
}

// Spoilt files that used to go by without a word: each is named in a box, and after its OK the
// player is on the screen that follows (or back at the menu), and from the menu EXIT GAME still
// ends the game.
struct QuietSpoil {
    const char* name;
    void (*spoil)(const std::string& root);
    void (*walk)(Session& s);  // up to where the file is read
    bool (*after)(const QImage& screen);
    const int* leave;  // the click from there back to the menu, if any
};

void PrintTo(const QuietSpoil& spoil, std::ostream* out) {
    *out << spoil.name;
}

void ToTheMenu(Session& s) {
    E2E_EXPECT_SCREEN(s, MenuShown, "menu", 40s);
}

const QuietSpoil kQuietSpoils[] = {
    {"fleet_list_without_the_blocks",
     [](const std::string& root) { DropFleetBlocks(root, kOneTurnDefenceId); },
     [](Session& s) {
         MenuToSelection(s, at::MenuNewMission, at::DifficultyCaptain);
         ChooseGameRow(s, kOneTurnDefenceMissionRow);
         ClickAt(s, at::SelectionStart);
     },
     BriefingShown, at::BriefingOk},
    {"empty_chart_file", [](const std::string& root) { WriteAll(root + "/BAZE/LEVEL.TXT", ""); },
     [](Session& s) {
         ToTheMenu(s);
         ClickAt(s, at::MenuNewMission);
     },
     DifficultyShown, nullptr},
    {"chart_file_a_folder", [](const std::string& root) { MakeFolder(root + "/BAZE/LEVEL.TXT"); },
     [](Session& s) {
         ToTheMenu(s);
         ClickAt(s, at::MenuNewMission);
     },
     DifficultyShown, nullptr},
    {"country_text_a_folder",
     [](const std::string& root) {
         for (const char* name : {"USA.TXT", "ger.TXT", "GB.TXT", "JAP.TXT"})
             MakeFolder(root + "/BAZE/TXT/" + name);
     },
     [](Session& s) {
         MenuToSelection(s, at::MenuNewCampaign, at::DifficultyCadet, CampaignSelectionShown);
         ChooseGameRow(s, 1);
         ClickAt(s, at::SelectionStart);
     },
     CountryTextShown, nullptr},
    {"saved_game_a_folder", [](const std::string& root) { MakeFolder(root + "/SAVE/spoilt.sav"); },
     [](Session& s) {
         ToTheMenu(s);
         ClickAt(s, at::MenuLoadGame);
         ASSERT_TRUE(WaitForWindow(s, "Tarn  load game", 15s));
         s.Type("spoilt.sav");
         s.Key("Return");
     },
     MenuShown, nullptr},
};

class QuietlySpoiltData : public ::testing::TestWithParam<QuietSpoil> {};

TEST_P(QuietlySpoiltData, IsNamedInABoxAndThePlayerGoesOn) {
    const QuietSpoil& c = GetParam();
    const std::string name = std::string("spoilt-") + c.name;
    Session session;
    c.spoil(session.DataRoot());
    session.StartGame();
    c.walk(session);
    CloseMessageBox(session, name + "-message");
    E2E_EXPECT_SCREEN(session, c.after, name + "-after", 15s);
    if (c.leave) session.Click(c.leave[0], c.leave[1]);
    if (c.after != MenuShown && !c.leave) return;  // the screen that follows has no way back
    E2E_EXPECT_SCREEN(session, MenuShown, name + "-menu", 15s);
    ClickAt(session, at::MenuExitGame);
    EXPECT_EQ(session.WaitForExit(15s), 0) << session.GameLog();
}

INSTANTIATE_TEST_SUITE_P(Files, QuietlySpoiltData, ::testing::ValuesIn(kQuietSpoils),
                         [](const ::testing::TestParamInfo<QuietSpoil>& info) {
                             return std::string(info.param.name);
                         });

// The message boxes up, the uppermost last.
std::vector<Session::Window> Boxes(Session& s) {
    std::vector<Session::Window> boxes;
    for (const Session::Window& w : s.GameWindows())
        if (IsMessageBox(w)) boxes.push_back(w);
    return boxes;
}

bool StillUp(Session& s, const std::string& id) {
    for (const Session::Window& w : Boxes(s))
        if (w.id == id) return true;
    return false;
}

// The splash's "LOADING..." on its black fill (the picture is the spoilt one).
bool LoadingShown(const QImage& screen) {
    for (int y = 642; y < 657; ++y)
        for (int x = 478; x < 578; ++x)
            if (!Near(PixelOf(screen, x, y), {0, 0, 0}, 60)) return true;
    return false;
}

// The menu's own picture missing and the splash's cut in half: the boxes that name them are
// raised while the splash waits to load, which waits for them (a load run under a box leaves it
// without answer until the load is over); each closes at once, the first by Return, the next by
// a click on its OK; then the splash loads, the menu's buttons work and EXIT GAME ends the
// program.
TEST(SpoiltData, SpoiltSplashAndMenuPicturesAreReportedInBoxesThatCloseAndTheMenuWorks) {
    Session session;
    ASSERT_TRUE(QFile::remove(QString::fromStdString(session.DataRoot() + "/BMP/MENI0/uvod1024.bmp")));
    const std::string splash = session.DataRoot() + "/BMP/MENI0/sareni1024.JPG";
    const QByteArray picture = ReadAll(splash);
    WriteAll(splash, picture.left(picture.size() / 2));
    session.StartGame();

    ASSERT_TRUE(MessageBoxShown(session, 15s)) << session.GameLog();
    QThread::msleep(1500);  // many ticks of the splash's loading timer
    int closed = 0;
    for (std::vector<Session::Window> boxes = Boxes(session); !boxes.empty() && closed < 4;
         boxes = Boxes(session)) {
        const Session::Window box = boxes.back();
        const QImage shown = session.Screenshot("spoilt-pictures-message-" + std::to_string(++closed));
        EXPECT_FALSE(LoadingShown(shown)) << "the splash loads under box " << closed;
        if (closed % 2 == 1)
            session.Key("Return");
        else
            session.Click(box.x + box.width - 52, box.y + box.height - 24);  // its OK
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (StillUp(session, box.id) && std::chrono::steady_clock::now() < end) QThread::msleep(100);
        ASSERT_FALSE(StillUp(session, box.id))
            << "box " << closed << (closed % 2 == 1 ? " took no Return" : " took no click on OK");
    }
    EXPECT_EQ(closed, 2) << "a box for each picture";
    ASSERT_FALSE(MessageBoxShown(session, 1s)) << "a box did not close\n" << session.GameLog();
    E2E_EXPECT_SCREEN(session, MenuShown, "spoilt-pictures-menu", 15s);
    ClickAt(session, at::MenuHallOfFame);
    E2E_EXPECT_SCREEN(session, HallOfFameShown, "spoilt-pictures-hall-of-fame", 15s);
    ClickAt(session, at::HallOfFameOk);
    ASSERT_TRUE(session.WaitFor([](const QImage& s) { return !HallOfFameShown(s); }, 10s));
    EXPECT_FALSE(MessageBoxShown(session, 500ms)) << "the box is not raised again";
    ClickAt(session, at::MenuExitGame);
    EXPECT_EQ(session.WaitForExit(15s), 0) << session.GameLog();
}

// The headquarters' picture missing: one box names it, however often the screen paints, and
// the rest of the screen works: EXIT TO MENU asks its question, Yes ends the mission, and the
// menu comes back.
TEST(SpoiltData, AMissingHeadquartersPictureIsReportedOnceAndTheMissionCanBeLeft) {
    Session session;
    ASSERT_TRUE(QFile::remove(QString::fromStdString(session.DataRoot() + "/BMP/MENI0/HQ.BMP")));
    session.StartGame();
    NewGameToBriefing(session, at::MenuDeathMatch, 1);
    BriefingToBattle(session);
    session.Click(600, 300);  // the turn message
    ASSERT_TRUE(session.WaitFor([](const QImage& i) { return BattleShown(i) && !TurnMessageShown(i); }, 10s));

    ClickAt(session, at::BattleHq);
    ASSERT_TRUE(MessageBoxShown(session, 15s)) << "no box for the missing picture\n" << session.GameLog();
    QThread::msleep(800);
    ASSERT_EQ(Boxes(session).size(), 1u) << "one box";
    CloseMessageBox(session, "missing-hq-picture-message");
    session.MoveMouse(at::HqExitToMenu[0], at::HqExitToMenu[1]);  // the buttons paint under the mouse
    EXPECT_FALSE(MessageBoxShown(session, 1500ms)) << "the box came back";
    session.Screenshot("missing-hq-picture-headquarters");

    ClickAt(session, at::HqExitToMenu);
    ASSERT_TRUE(MessageBoxShown(session, 10s)) << "no question";
    ASSERT_EQ(Boxes(session).size(), 1u);
    session.Screenshot("missing-hq-picture-question");
    session.Key("y");
    E2E_EXPECT_SCREEN(session, AbortedShown, "missing-hq-picture-aborted", 15s);
    EXPECT_FALSE(MessageBoxShown(session, 300ms));
    ClickAt(session, at::EndOk);
    E2E_EXPECT_SCREEN(session, MenuShown, "missing-hq-picture-menu", 15s);
    ClickAt(session, at::MenuExitGame);
    EXPECT_EQ(session.WaitForExit(15s), 0) << session.GameLog();
}

}  // namespace
}  // namespace kestrane::e2e
