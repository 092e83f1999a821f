// An end-to-end session: a private X server, a copy of the default data root, recording
// stand-ins for the browser, the mail program and the display-mode helper, and the real game
// program started in that root and driven only by X input events (xdotool). What a test
// judges is what a player or the system can observe: screenshots, files, started programs and
// the exit code.
#pragma once

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace kestrane::e2e {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

class Session {
  public:
    // Starts Xvfb at the given desktop size and copies the data root; the game is not started yet.
    Session(int width = 1024, int height = 768);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The test's own copy of the data root (the game writes saves and score tables there).
    const std::string& DataRoot() const { return dataRoot_; }
    // What the stand-ins recorded, in the order started: the program's name, then its arguments.
    std::vector<std::vector<std::string>> StartedPrograms() const;

    // Starts the game. When KESTRANE_E2E_WRAP holds a command (e.g. "/usr/bin/time -v -o
    // /tmp/game.time"), the game is started under it, its words as a shell splits them and the
    // game's path last; for measuring, not for the suite's own runs. The wrapper must wait for
    // the game and pass its exit code on.
    void StartGame();
    // Starts that program (a copy of the game elsewhere) in that folder instead.
    void StartGameFrom(const std::string& program, const std::string& folder);
    bool GameRunning();
    // Waits for the program to end; its exit code, or -1 when it did not end in time.
    int WaitForExit(std::chrono::milliseconds timeout);

    // Positions are the game's fixed 1024 by 768 layout: on a larger desktop the game's screens
    // stand centred, so input and screenshots are taken relative to that centred area.
    // Real input through the X server.
    void Click(int x, int y, int button = 1);
    void Drag(int x1, int y1, int x2, int y2);
    void MoveMouse(int x, int y);
    void Key(const std::string& keys);  // xdotool key names, e.g. "Return", "alt+F4"
    void Type(const std::string& text);

    // A screenshot of the layout's area; also saved as <build>/e2e/<name>.png when named.
    QImage Screenshot(const std::string& name = "");
    Rgb PixelAt(int x, int y);
    // Polls the screen until `ready` holds; false on timeout.
    bool WaitFor(const std::function<bool(const QImage&)>& ready, std::chrono::milliseconds timeout);
    // Waits until the screen stops changing for `quiet` (no repaint under way).
    void WaitForStillScreen(std::chrono::milliseconds quiet, std::chrono::milliseconds timeout);

    // The game's mapped windows, topmost last.
    struct Window {
        std::string id, title;
        int x = 0, y = 0, width = 0, height = 0;
    };
    std::vector<Window> GameWindows();
    // Whether the program still paints: its windows are unmapped and mapped again, and within
    // the timeout it has painted them (a hung program leaves them empty). What it paints may be
    // another screen than before: a turn that ended goes on by itself. When it does not and
    // `name` is given, the screens before and at the end are saved as <name>-before and
    // <name>-after. AnswerReport() tells how long it took, or how much stayed unpainted.
    bool Answers(std::chrono::milliseconds timeout, const std::string& name = "");
    const std::string& AnswerReport() const { return answerReport_; }
    // What the program is doing, for a failure message: its process and thread states, its
    // windows, and the stacks of its threads (gdb attached for a moment).
    std::string Diagnosis();
    // One xdotool run with the given command chain (many events in one go).
    void Xdotool(const QStringList& args);
    // A close request as a desktop sends it on Alt+F4 or the title bar's close: a
    // WM_DELETE_WINDOW client message to the window; false when it could not be sent.
    bool RequestClose(const Window& window);

    std::string Display() const { return display_; }
    std::string GameLog() const;

  private:
    void Run(const QString& program, const QStringList& args, QByteArray* out = nullptr);
    void WriteStandIn(const QString& path, const QString& name);

    QTemporaryDir dir_;
    int originX_ = 0, originY_ = 0;  // where the centred 1024 by 768 layout starts
    std::string dataRoot_;
    std::string display_;
    std::string answerReport_;
    QProcess xserver_;
    QProcess game_;
};

// True when the pixel is within `tolerance` of the colour on every channel.
bool Near(const Rgb& pixel, const Rgb& want, int tolerance = 24);
Rgb PixelOf(const QImage& image, int x, int y);

}  // namespace kestrane::e2e
