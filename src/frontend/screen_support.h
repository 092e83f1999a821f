// What the front-end screens share: the click sound, the game pictures of the battle view, a
// picture of the data root, and the boundary that turns a failed handler or paint into a
// message box naming the file, abandoning only that handler or paint.
#pragma once

#include <QImage>
#include <exception>
#include <functional>
#include <string>

#include "battle/game_pictures.h"
#include "battle/screens.h"

namespace kestrane {

inline constexpr int kClickSound = 253;

void PlayClick(Screens& screens);

// The pictures of the battle view attached to the game, or nothing without one.
GamePictures* ScreenPictures(Screens& screens);

// A picture of the data root by its game path; DataFileError naming the file when it is bad.
QImage LoadDataPicture(const Game& game, const std::string& relativePath);

// The player's text of a failure.
std::string FailureText(const std::exception& e);

// Runs `action`; a failure is shown in a message box at once and gives false.
bool RunGuarded(Screens& screens, const std::function<void()>& action);

// For paint handlers: a failure is shown after the paint has ended (a box inside a paint would
// paint again), and the same failure only once until Reset.
class PaintGuard {
  public:
    explicit PaintGuard(Screens& screens) : screens_(screens) {}
    void Run(const std::function<void()>& paint);
    void Reset() { lastShown_.clear(); }

  private:
    Screens& screens_;
    std::string lastShown_;
};

}  // namespace kestrane
