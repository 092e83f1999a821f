// Sound effects (U1_ZVUK): the one routine every sound of the game goes through, its table of
// event codes and wave files under "\EFF\", the pauses that let two kinds of hits be heard, and
// the sound switch of the headquarters screen's "Sound Effects" box.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/sound.h"
#include "state/game.h"

namespace kestrane {

struct SoundEffects {
    platform::SoundPlayer* player = nullptr;
    bool SoundOn = true;  // cbSound, ticked at start
    // The pause of the hits; the game's pause unless a test replaces it.
    std::function<void(int)> delayMs;
    // Each file's path under the data root, resolved once (resolving reads the folder).
    std::map<std::string_view, std::string> paths;
};

// The wave file of an event code, empty for a code without one.
std::string_view SoundFileFor(int code);

// Starts the event's sound without waiting for it, then takes the hit pauses (GFINALE 1 only).
void PlaySoundEffect(const Game& game, SoundEffects& sounds, int code);

// Hands every sound file of the game to the player to decode now, with the game pictures.
void PreloadSoundEffects(const Game& game, SoundEffects& sounds);

// The "Sound Effects" switch: off silences every sound, the one playing included.
void SetSoundOn(SoundEffects& sounds, bool on);

}  // namespace kestrane
