// The session's X server, data root, stand-ins and game process.
#include "e2e/e2e_session.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>
#include <filesystem>

#include "e2e/window_messages.h"

namespace kestrane::e2e {

namespace {

using Clock = std::chrono::steady_clock;

// Records one start: a file holding the program's name and its arguments, each ended by NUL.
constexpr const char* kStandIn =
    "#!/bin/sh\n"
    "f=\"$KESTRANE_E2E_STARTS/$(date +%s%N)-$$\"\n"
    "printf '%s\\0' \"$(basename \"$0\")\" \"$@\" > \"$f.part\" && mv \"$f.part\" \"$f\"\n";

// What the root shows, where no window covers it, while the program is asked to paint again.
constexpr Rgb kUnpainted{13, 242, 201};

// The part of each path after `from` is put behind `to`: with from "/a/data", "/a/data/SAVE/x"
// becomes to + "/SAVE/x". Hidden entries are asked for explicitly, as the iterator would otherwise
// leave them out.
void CopyTree(const QString& from, const QString& to) {
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + path.mid(from.size());
        if (it.fileInfo().isDir())
            QDir().mkpath(target);
        else
            QFile::copy(path, target);
    }
}

}  // namespace

// The origin is half the difference to 1024 by 768: a 1280 by 1024 desktop gives (128, 128), an
// 800 by 600 one (-112, -84). Negative origins are kept, so the layout stays centred there too.
Session::Session(int width, int height) : originX_((width - 1024) / 2), originY_((height - 768) / 2) {
    const QString root = dir_.path();
    dataRoot_ = (root + "/data").toStdString();
    CopyTree(KESTRANE_DATA_ROOT, root + "/data");
    QDir().mkpath(root + "/bin");
    QDir().mkpath(root + "/starts");
    WriteStandIn(root + "/bin/xdg-open", "xdg-open");
    WriteStandIn(root + "/bin/xdg-email", "xdg-email");
    WriteStandIn(root + "/data/BIN/AUT/velmora.bat", "velmora.bat");

    // With -displayfd the server picks a free display number itself and writes it to standard
    // output, so sessions running side by side do not collide. -noreset keeps its state when the
    // last client disconnects, which happens between two tool runs while no game is up.
    xserver_.setProgram("Xvfb");
    xserver_.setArguments({"-displayfd", "1", "-screen", "0", QString("%1x%2x24").arg(width).arg(height),
                           "-nolisten", "tcp", "-noreset"});
    xserver_.start();
    // Up to 100 waits of 100 ms, about 10 seconds. An output of "99" makes the display ":99"; an
    // empty display_ means that nothing was read yet.
    for (int i = 0; i < 100 && display_.empty(); ++i) {
        xserver_.waitForReadyRead(100);
        const QString out = QString::fromUtf8(xserver_.readAllStandardOutput()).trimmed();
        if (!out.isEmpty()) display_ = ":" + out.toStdString();
    }
    if (display_.empty()) ADD_FAILURE() << "Xvfb did not start (is it installed? make test installs it)";
}

// The game goes first, while its display still exists, and then the server. dir_ is declared
// before both processes and so destroyed after them: the folder is removed once nothing runs in
// it.
Session::~Session() {
    if (game_.state() != QProcess::NotRunning) {
        game_.kill();
        game_.waitForFinished(5000);
    }
    xserver_.terminate();
    if (!xserver_.waitForFinished(5000)) xserver_.kill();
}

void Session::WriteStandIn(const QString& path, const QString&) {
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(kStandIn);
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                     QFileDevice::ReadGroup | QFileDevice::ExeGroup);
}

// Each record's file name begins with the start time in nanoseconds, so sorting by name gives the
// order of the starts. A ".part" file is a record still being written and is passed over until its
// rename.
std::vector<std::vector<std::string>> Session::StartedPrograms() const {
    QDir starts(dir_.path() + "/starts");
    QStringList names = starts.entryList(QDir::Files, QDir::Name);
    std::vector<std::vector<std::string>> result;
    for (const QString& name : names) {
        if (name.endsWith(".part")) continue;
        QFile f(starts.filePath(name));
        f.open(QIODevice::ReadOnly);
        std::vector<std::string> fields;
        for (const QByteArray& field : f.readAll().split('\0'))
            if (!field.isEmpty() || !fields.empty()) fields.push_back(field.toStdString());
        // Every field ends in NUL, so the split leaves one empty piece at the end:
        // "velmora.bat\0/w1024\0" gives "velmora.bat", "/w1024" and "". Only that piece is
        // dropped; an argument that was itself empty stays in the list.
        if (!fields.empty() && fields.back().empty()) fields.pop_back();
        result.push_back(fields);
    }
    return result;
}

void Session::StartGame() {
    StartGameFrom(KESTRANE_BUILD_DIR "/kestrane", dataRoot_);
}

void Session::StartGameFrom(const std::string& program, const std::string& folder) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", QString::fromStdString(display_));
    env.remove("QT_QPA_PLATFORM");
    env.remove("WAYLAND_DISPLAY");
    env.insert("PATH", dir_.path() + "/bin:" + env.value("PATH"));
    env.insert("KESTRANE_E2E_STARTS", dir_.path() + "/starts");
    env.insert("XDG_RUNTIME_DIR", dir_.path());
    env.insert("XDG_CONFIG_HOME", dir_.path() + "/config");  // the settings of this run only
    env.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    env.insert("PULSE_SERVER", "unix:" + dir_.path() + "/no-sound-server");  // silent, and no autospawn
    game_.setProcessEnvironment(env);
    game_.setWorkingDirectory(QString::fromStdString(folder));
    // An unset variable splits into an empty list, so the program itself becomes the first word
    // and is started directly. With "time -v" the program is time and its arguments are "-v" and
    // the game's path.
    QStringList command = QProcess::splitCommand(qEnvironmentVariable("KESTRANE_E2E_WRAP"));
    command.append(QString::fromStdString(program));
    game_.setProgram(command.takeFirst());
    game_.setArguments(command);
    game_.setStandardOutputFile(dir_.path() + "/game.log");
    game_.setStandardErrorFile(dir_.path() + "/game.log", QIODevice::Append);
    game_.start();
    // A failed ASSERT leaves only this function: the calling test is marked as failed but goes on
    // to its next step.
    ASSERT_TRUE(game_.waitForStarted(10000)) << "the game did not start";
}

// No event loop runs here, so state() alone could still say running after the end; the wait of 0
// ms makes QProcess look for it.
bool Session::GameRunning() {
    return game_.state() != QProcess::NotRunning && !game_.waitForFinished(0);
}

int Session::WaitForExit(std::chrono::milliseconds timeout) {
    // Once it has ended, waiting says false: what ended it is told all the same.
    if (game_.state() != QProcess::NotRunning && !game_.waitForFinished(static_cast<int>(timeout.count())))
        return -1;
    // -2 stands for a crash or a kill, apart from the -1 of a timeout.
    return game_.exitStatus() == QProcess::NormalExit ? game_.exitCode() : -2;
}

std::string Session::GameLog() const {
    QFile f(dir_.path() + "/game.log");
    f.open(QIODevice::ReadOnly);
    return f.readAll().toStdString();
}

// Blocks until the tool ends, so the steps of a test reach the X server in the order written.
// Taking longer than 30 seconds fails the test without stopping it; the tool's exit code is not
// looked at, and only its standard output is handed back.
void Session::Run(const QString& program, const QStringList& args, QByteArray* out) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", QString::fromStdString(display_));
    p.setProcessEnvironment(env);
    p.start(program, args);
    if (!p.waitForFinished(30000)) ADD_FAILURE() << program.toStdString() << " did not finish";
    if (out) *out = p.readAllStandardOutput();
}

// Events in one chain keep the delays given between them, which separate runs would stretch by the
// start of a process each.
void Session::Xdotool(const QStringList& args) {
    Run("xdotool", args);
}

bool Session::RequestClose(const Window& window) {
    return SendCloseRequest(display_, std::stoul(window.id));
}

// Asks for the visible windows of the game's process, then for the title and the shape of each.
// Positions are the X server's own, not the layout's: a window at the layout's corner on a 1280 by
// 1024 desktop has x and y 128.
std::vector<Session::Window> Session::GameWindows() {
    std::vector<Window> windows;
    if (game_.state() == QProcess::NotRunning) return windows;
    QByteArray ids;
    Run("xdotool", {"search", "--onlyvisible", "--pid", QString::number(game_.processId())}, &ids);
    for (const QByteArray& id : ids.split('\n')) {
        if (id.trimmed().isEmpty()) continue;
        Window w;
        w.id = id.trimmed().toStdString();
        QByteArray title, shape;
        Run("xdotool", {"getwindowname", QString::fromStdString(w.id)}, &title);
        Run("xdotool", {"getwindowgeometry", "--shell", QString::fromStdString(w.id)}, &shape);
        w.title = title.trimmed().toStdString();
        // The --shell form prints lines such as WIDTH=1024; lines without exactly one "=" are
        // passed over, and keys not named below are ignored.
        for (const QByteArray& line : shape.split('\n')) {
            const QList<QByteArray> kv = line.split('=');
            if (kv.size() != 2) continue;
            const int v = kv[1].toInt();
            if (kv[0] == "X") w.x = v;
            if (kv[0] == "Y") w.y = v;
            if (kv[0] == "WIDTH") w.width = v;
            if (kv[0] == "HEIGHT") w.height = v;
        }
        windows.push_back(w);
    }
    return windows;
}

bool Session::Answers(std::chrono::milliseconds timeout, const std::string& name) {
    answerReport_.clear();
    const std::vector<Window> windows = GameWindows();
    if (windows.empty()) {
        answerReport_ = "no window";
        return false;
    }
    // Taken before the root changes colour, so that the saved picture shows the screen as the
    // player had it.
    const QImage before = Screenshot();
    // Uncovered, the root shows a colour that the game never paints, and a window mapped again
    // keeps showing it until its program paints it: a hung program leaves it there. Whatever
    // the program paints then counts, since it may have gone on to another screen meanwhile.
    Run("xsetroot", {"-solid", QString::asprintf("#%02x%02x%02x", kUnpainted.r, kUnpainted.g, kUnpainted.b)});
    const auto start = Clock::now();
    // All windows are unmapped before the first is mapped again; otherwise one still standing
    // could cover the root, and old pixels would count as painted.
    for (const Window& w : windows) Run("xdotool", {"windowunmap", "--sync", QString::fromStdString(w.id)});
    for (const Window& w : windows) Run("xdotool", {"windowmap", "--sync", QString::fromStdString(w.id)});
    int unpainted = 0, sampled = 0;
    QImage last;
    const bool answered = WaitFor(
        [&](const QImage& now) {
            // The picture and both counts start afresh at each poll, so the report and the saved
            // picture tell of the last one.
            last = now;
            unpainted = 0;
            sampled = 0;
            for (const Window& w : windows)
                for (int y = w.y - originY_; y < w.y - originY_ + w.height; y += 8)
                    for (int x = w.x - originX_; x < w.x - originX_ + w.width; x += 8) {
                        // Window positions were shifted into the layout above; parts outside the
                        // screenshot cannot be judged and are not counted.
                        if (x < 0 || y < 0 || x >= now.width() || y >= now.height()) continue;
                        ++sampled;
                        if (Near(PixelOf(now, x, y), kUnpainted, 0)) ++unpainted;
                    }
            // Less than 2 percent may still show the root's colour. A 1024 by 768 window gives 128
            // * 96 = 12288 samples, so 245 unpainted pass and 246 do not. With no samples at all 0
            // < 0 is false, and the windows count as not painted.
            return unpainted * 50 < sampled;
        },
        timeout);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    Run("xsetroot", {"-def"});
    answerReport_ = (answered ? "painted after " : "not painted after ") + std::to_string(ms) + " ms, " +
                    std::to_string(unpainted) + " of " + std::to_string(sampled) +
                    " sampled pixels of its windows unpainted";
    if (!answered && !name.empty()) {
        QDir().mkpath(KESTRANE_BUILD_DIR "/e2e");
        const QString stem = QString(KESTRANE_BUILD_DIR "/e2e/") + QString::fromStdString(name);
        before.save(stem + "-before.png");
        last.save(stem + "-after.png");
    }
    return answered;
}

// Meant to be called while the program still hangs, as its states and stacks are read live. A
// /proc file that cannot be opened shows as "?", and without gdb the rest is still returned.
std::string Session::Diagnosis() {
    std::string out;
    if (!GameRunning())
        return "the program is not running (exit code " + std::to_string(game_.exitCode()) + ")";
    const QString pid = QString::number(game_.processId());
    auto read = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed().toStdString() : std::string("?");
    };
    out += "process " + pid.toStdString() + ", waiting in " + read("/proc/" + pid + "/wchan") + "\n";
    for (const QString& task : QDir("/proc/" + pid + "/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        out +=
            "  thread " + task.toStdString() + ": " + read("/proc/" + pid + "/task/" + task + "/stat") + "\n";
    for (const Window& w : GameWindows())
        out += "  window " + w.id + " \"" + w.title + "\" " + std::to_string(w.width) + "x" +
               std::to_string(w.height) + "+" + std::to_string(w.x) + "+" + std::to_string(w.y) + "\n";
    if (QStandardPaths::findExecutable("gdb").isEmpty()) return out + "(no gdb for the stacks)\n";
    QByteArray stacks;
    Run("gdb", {"-p", pid, "-batch", "-nx", "-ex", "set pagination off", "-ex", "thread apply all bt 40"},
        &stacks);
    return out + stacks.toStdString();
}

void Session::MoveMouse(int x, int y) {
    x += originX_;
    y += originY_;
    Run("xdotool", {"mousemove", QString::number(x), QString::number(y)});
}

// The pause of 50 ms gives the program time to take the movement before the button goes down.
void Session::Click(int x, int y, int button) {
    x += originX_;
    y += originY_;
    Run("xdotool", {"mousemove", QString::number(x), QString::number(y), "sleep", "0.05", "click",
                    QString::number(button)});
}

// The stop half way makes the program see movement with the button held on the way, not just a
// jump to the end: from (100, 100) to (300, 200) it passes (200, 150).
void Session::Drag(int x1, int y1, int x2, int y2) {
    x1 += originX_;
    x2 += originX_;
    y1 += originY_;
    y2 += originY_;
    Run("xdotool", {"mousemove",
                    QString::number(x1),
                    QString::number(y1),
                    "sleep",
                    "0.05",
                    "mousedown",
                    "1",
                    "sleep",
                    "0.05",
                    "mousemove",
                    QString::number((x1 + x2) / 2),
                    QString::number((y1 + y2) / 2),
                    "sleep",
                    "0.05",
                    "mousemove",
                    QString::number(x2),
                    QString::number(y2),
                    "sleep",
                    "0.05",
                    "mouseup",
                    "1"});
}

// The string is passed as one argument, hence one key or one chord such as "alt+y"; a series of
// keys takes one call each.
void Session::Key(const std::string& keys) {
    Run("xdotool", {"key", "--delay", "40", QString::fromStdString(keys)});
}

void Session::Type(const std::string& text) {
    Run("xdotool", {"type", "--delay", "40", QString::fromStdString(text)});
}

// The whole root is captured and the layout cut out of it. The result is 1024 by 768 on a smaller
// desktop too, since QImage::copy fills what lies outside the source with zero pixels. "png24:"
// keeps full colour even where a picture has few colours.
QImage Session::Screenshot(const std::string& name) {
    const QString file = dir_.path() + "/screen.png";
    Run("import", {"-display", QString::fromStdString(display_), "-window", "root", "png24:" + file});
    QImage image = QImage(file).copy(originX_, originY_, 1024, 768);
    if (!name.empty()) {
        QDir().mkpath(KESTRANE_BUILD_DIR "/e2e");
        image.save(QString(KESTRANE_BUILD_DIR "/e2e/") + QString::fromStdString(name) + ".png");
    }
    return image;
}

Rgb PixelOf(const QImage& image, int x, int y) {
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return {-1, -1, -1};
    const QRgb p = image.pixel(x, y);
    return {qRed(p), qGreen(p), qBlue(p)};
}

// Takes a new screenshot at each call; to compare several pixels of one moment, take one
// Screenshot and use PixelOf.
Rgb Session::PixelAt(int x, int y) {
    return PixelOf(Screenshot(), x, y);
}

// The screen is judged at least once, even with a timeout of 0. The time is checked only between
// polls, so a slow screenshot or `ready` can carry the wait past its end.
bool Session::WaitFor(const std::function<bool(const QImage&)>& ready, std::chrono::milliseconds timeout) {
    const auto end = Clock::now() + timeout;
    do {
        if (ready(Screenshot())) return true;
        QThread::msleep(150);
    } while (Clock::now() < end);
    return false;
}

// Every change starts the quiet time again. Running into the timeout is not reported, so on a
// screen that keeps moving this is just a wait of that length, and the caller has to check what is
// shown.
void Session::WaitForStillScreen(std::chrono::milliseconds quiet, std::chrono::milliseconds timeout) {
    const auto end = Clock::now() + timeout;
    QImage last = Screenshot();
    auto stillSince = Clock::now();
    while (Clock::now() < end) {
        QThread::msleep(100);
        QImage now = Screenshot();
        if (now != last) {
            last = now;
            stillSince = Clock::now();
        } else if (Clock::now() - stillSince >= quiet) {
            return;
        }
    }
}

// The limit itself still counts: with a tolerance of 24, a channel of 216 matches 192 and 217 does
// not. One channel too far off is enough for false.
bool Near(const Rgb& pixel, const Rgb& want, int tolerance) {
    return std::abs(pixel.r - want.r) <= tolerance && std::abs(pixel.g - want.g) <= tolerance &&
           std::abs(pixel.b - want.b) <= tolerance;
}

}  // namespace kestrane::e2e
