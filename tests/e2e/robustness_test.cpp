// The program under careless hands and on spoilt data: random input never ends it, hangs it or
// leaves it without a window; a broken picture and a broken saved game are reported and the
// program goes on.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QThread>
#include <algorithm>
#include <random>

#include "e2e/e2e_session.h"
#include "e2e/flow_steps.h"
#include "e2e/screens.h"

namespace kestrane::e2e {
namespace {

// Places a random click must not hit: the menu's EXIT GAME and the headquarters' EXIT TO
// WINDOWS end the program by design. Their whole buttons (170 and 187 by 33, the
// headquarters at the 800 by 600 screens' place) and a few pixels round them: a click on the
// headquarters' button beside its middle and a Return once ended a walk.
struct Area {
    int x1, y1, x2, y2;
    bool Holds(int x, int y) const { return x >= x1 - 3 && x <= x2 + 3 && y >= y1 - 3 && y <= y2 + 3; }
};
constexpr Area kExits[] = {{4, 488, 4 + 170, 488 + 33},
                           {kLeft + 574, kTop + 388, kLeft + 574 + 187, kTop + 388 + 33}};

// Keys a player may press anywhere; no modifier, so no Alt+F4.
constexpr const char* kKeys[] = {"Return", "Escape", "space", "Tab",   "Up",   "Down",      "Left",
                                 "Right",  "Home",   "End",   "Prior", "Next", "BackSpace", "F1",
                                 "a",      "s",      "x",     "y",     "n",    "1",         "5"};

// The fixed layout's buttons, so that the walk goes from screen to screen rather than staying
// on the first; a third of the clicks aim at one of them.
constexpr const int* kButtons[] = {
    at::MenuNewMission,   at::MenuNewCampaign,    at::MenuDeathMatch, at::MenuLoadGame,
    at::MenuHallOfFame,   at::DifficultyCadet,    at::DifficultyOk,   at::SelectionRow1,
    at::SelectionStart,   at::BriefingProduction, at::BriefingOk,     at::PurchaseFirstRow,
    at::PurchaseBuy,      at::PurchaseFinish,     at::BattleStand,    at::BattleHq,
    at::TurnMessageSave,  at::HqExitToMenu,       at::EndOk,          at::HallOfFameOk,
    at::HallOfFameSubmit, at::SubmitSend,         at::SubmitBack};

// One chain of random events for a single xdotool run.
QStringList RandomEvents(std::mt19937& random, int count) {
    std::uniform_int_distribution<int> kind(0, 99), px(0, 1023), py(0, 767);
    std::uniform_int_distribution<int> key(0, static_cast<int>(std::size(kKeys)) - 1);
    std::uniform_int_distribution<int> button(0, static_cast<int>(std::size(kButtons)) - 1), jitter(-3, 3);
    QStringList chain;
    for (int i = 0; i < count; ++i) {
        const int k = kind(random);
        int x = px(random), y = py(random);
        if (k >= 70) {
            const int* b = kButtons[button(random)];
            x = b[0] + jitter(random);
            y = b[1] + jitter(random);
        }
        while (
            std::any_of(std::begin(kExits), std::end(kExits), [&](const Area& a) { return a.Holds(x, y); })) {
            x = px(random);
            y = py(random);
        }
        if (k < 20) {
            chain << "key" << kKeys[key(random)];
        } else if (k < 28) {
            const int x2 = std::clamp(x + px(random) % 200 - 100, 0, 1023);
            const int y2 = std::clamp(y + py(random) % 200 - 100, 0, 767);
            if (std::any_of(std::begin(kExits), std::end(kExits),
                            [&](const Area& a) { return a.Holds(x2, y2); }))
                continue;
            chain << "mousemove" << QString::number(x) << QString::number(y) << "mousedown"
                  << "1"
                  << "mousemove" << QString::number(x2) << QString::number(y2) << "mouseup"
                  << "1";
        } else {
            // mousedown and mouseup: xdotool's click waits 100 ms after each.
            const QString button = k < 40 ? "3" : "1";
            chain << "mousemove" << QString::number(x) << QString::number(y) << "mousedown" << button
                  << "mouseup" << button;
        }
        chain << "sleep"
              << "0.02";
    }
    return chain;
}

constexpr std::pair<const char*, bool (*)(const QImage&)> kScreens[] = {
    {"menu", MenuShown},
    {"difficulty", DifficultyShown},
    {"selection", SelectionShown},
    {"campaign-selection", CampaignSelectionShown},
    {"briefing", BriefingShown},
    {"purchase", PurchaseShown},
    {"mission-picture", MissionPictureShown},
    {"battle", BattleShown},
    {"turn-message", TurnMessageShown},
    {"country-text", CountryTextShown},
    {"end-of-mission", EndOfMissionShown},
    {"aborted", AbortedShown},
    {"hall-of-fame", HallOfFameShown},
    {"submission", SubmissionShown},
};

// The walk's seed: the test's own, or KESTRANE_E2E_SEED's to replay or vary a walk.
std::uint32_t Seed(std::uint32_t own) {
    const QByteArray given = qgetenv("KESTRANE_E2E_SEED");
    return given.isEmpty() ? own : static_cast<std::uint32_t>(given.toULong());
}

// The walk's events and timing, batch by batch, in <build>/e2e/<name>.log: what a failure
// names, so that the walk can be replayed and its last steps looked at.
class WalkLog {
  public:
    WalkLog(const std::string& name, std::uint32_t seed)
        : path_(KESTRANE_BUILD_DIR "/e2e/" + name + ".log"), seed_(seed), start_(Clock::now()) {
        QDir().mkpath(KESTRANE_BUILD_DIR "/e2e");
        file_.setFileName(QString::fromStdString(path_));
        file_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
        Line("seed " + std::to_string(seed));
    }
    void Line(const std::string& text) {
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_).count();
        file_.write(QByteArray::fromStdString(std::to_string(ms) + " ms: " + text + "\n"));
        file_.flush();
    }
    // The screen shown, as far as the flows' probes tell, and the program's windows.
    void Screen(Session& session) {
        const QImage shown = session.Screenshot();
        std::string text = "screen";
        for (const auto& [name, probe] : kScreens)
            if (probe(shown)) text += std::string(" ") + name;
        for (const Session::Window& w : session.GameWindows())
            text += " [" + w.title + " " + std::to_string(w.width) + "x" + std::to_string(w.height) + "]";
        Line(text);
    }
    // For a failure message: how to replay the walk and where its log is.
    std::string Replay() const {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        return "replay: KESTRANE_E2E_SEED=" + std::to_string(seed_) +
               " ./e2e_tests --gtest_filter=" + test->test_suite_name() + "." + test->name() +
               "\nevents and timing: " + path_;
    }

  private:
    using Clock = std::chrono::steady_clock;
    std::string path_;
    std::uint32_t seed_;
    Clock::time_point start_;
    QFile file_;
};

// Runs `batches` chains of `perBatch` events, checking after each that the program runs and
// shows a window, and at the end that it still paints.
void RandomWalk(Session& session, std::uint32_t seed, const std::string& walk, int batches, int perBatch) {
    // A seed of one's own keeps its files apart, so that several walks can run at once.
    const std::string name =
        qEnvironmentVariableIsSet("KESTRANE_E2E_SEED") ? walk + "-" + std::to_string(seed) : walk;
    std::mt19937 random(seed);
    WalkLog log(name, seed);
    for (int b = 0; b < batches; ++b) {
        const QStringList events = RandomEvents(random, perBatch);
        log.Line("batch " + std::to_string(b) + ": " + events.join(' ').toStdString());
        session.Xdotool(events);
        log.Line("batch " + std::to_string(b) + " sent");
        ASSERT_TRUE(session.GameRunning()) << name << ": the program ended in batch " << b << " (exit code "
                                           << session.WaitForExit(0ms) << ")\n"
                                           << log.Replay() << "\n"
                                           << session.GameLog();
        log.Screen(session);
        ASSERT_FALSE(session.GameWindows().empty()) << name << ": no window after batch " << b << "\n"
                                                    << log.Replay() << "\n"
                                                    << session.Diagnosis();
        if (b % 3 == 2) session.Screenshot(name + "-" + std::to_string(b));
    }
    session.Screenshot(name + "-end");
    const bool answers = session.Answers(20s, name + "-answers");
    log.Line(session.AnswerReport());
    if (answers) return;
    const std::string diagnosis = session.Diagnosis();
    log.Line(diagnosis);
    ADD_FAILURE() << name << ": the program no longer paints (" << session.AnswerReport() << ")\n"
                  << log.Replay() << "\n"
                  << diagnosis;
}

// From the menu the walk goes over whatever screens it reaches; from the battle screen it
// stays where most of a game is played (1200 and 1000 events).
TEST(Robustness, RandomClicksAndKeysFromTheMenuNeverEndHangOrHideTheProgram) {
    Session session;
    session.StartGame();
    E2E_EXPECT_SCREEN(session, MenuShown, "robust-menu", 40s);
    RandomWalk(session, Seed(20261226), "robust-from-menu", 24, 50);
}

TEST(Robustness, RandomClicksAndKeysInTheBattleNeverEndHangOrHideTheProgram) {
    Session session;
    session.StartGame();
    NewGameToBriefing(session, at::MenuNewMission, 1);
    BriefingToBattle(session);
    RandomWalk(session, Seed(19411207), "robust-from-battle", 20, 50);
}

// The hall of fame and the score submission, with their text fields and the mail program.
TEST(Robustness, RandomClicksAndKeysInTheHallOfFameNeverEndHangOrHideTheProgram) {
    Session session;
    session.StartGame();
    E2E_EXPECT_SCREEN(session, MenuShown, "robust-hall-menu", 40s);
    ClickAt(session, at::MenuHallOfFame);
    E2E_EXPECT_SCREEN(session, HallOfFameShown, "robust-hall-of-fame", 10s);
    RandomWalk(session, Seed(19450902), "robust-from-hall", 12, 50);
}

void Spoil(const std::string& path, int size) {
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    std::mt19937 random(7);
    QByteArray bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random() & 0xff);
    f.write(bytes);
}

TEST(Robustness, ASpoiltPictureAndASpoiltSavedGameAreReportedAndTheProgramGoesOn) {
    Session session;
    Spoil(session.DataRoot() + "/BMP/1/CADET.JPG", 3000);
    Spoil(session.DataRoot() + "/BROKEN.sav", 5000);
    session.StartGame();

    E2E_EXPECT_SCREEN(session, MenuShown, "spoilt-menu", 40s);
    EXPECT_FALSE(MessageBoxShown(session, 300ms)) << "the menu uses neither spoilt file";
    ClickAt(session, at::MenuNewMission);
    ASSERT_TRUE(MessageBoxShown(session, 15s)) << "no message for the spoilt portrait";
    session.Screenshot("spoilt-picture-message");
    session.Key("Return");
    E2E_EXPECT_SCREEN(session, DifficultyShown, "spoilt-picture-difficulty", 10s);
    ClickAt(session, at::DifficultyCaptain);
    ClickAt(session, at::DifficultyOk);
    E2E_EXPECT_SCREEN(session, SelectionShown, "spoilt-picture-selection", 15s);
    session.Click(kLeft + 504, kTop + 576);  // BACK TO MENU
    E2E_EXPECT_SCREEN(session, MenuShown, "spoilt-menu-again", 15s);

    ClickAt(session, at::MenuLoadGame);
    ASSERT_TRUE(WaitForWindow(session, "Tarn  load game", 15s));
    session.Type(session.DataRoot() + "/BROKEN.sav");
    session.Key("Return");
    std::string title;
    ASSERT_TRUE(MessageBoxShown(session, 15s, &title)) << "no message for the spoilt saved game";
    session.Screenshot("spoilt-save-message");
    session.Key("Return");
    E2E_EXPECT_SCREEN(session, MenuShown, "spoilt-save-menu", 10s);
    EXPECT_FALSE(MessageBoxShown(session, 500ms));

    // The program goes on: the menu still opens the hall of fame.
    ClickAt(session, at::MenuHallOfFame);
    E2E_EXPECT_SCREEN(session, HallOfFameShown, "spoilt-then-hall-of-fame", 10s);
    EXPECT_TRUE(session.GameRunning());
}

}  // namespace
}  // namespace kestrane::e2e
