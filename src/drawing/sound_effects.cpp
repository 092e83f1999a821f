// Sound effects: event code to wave file, asynchronous play, the pauses after two kinds of hits.
#include "drawing/sound_effects.h"

#include <algorithm>
#include <string>
#include <vector>

#include "drawing/cell_drawing.h"

namespace kestrane {

namespace {

// Turns an event code into a wave file through a table of ranges, starts it on the player without
// waiting, and then holds the game for a moment after certain hits. Playing and preloading share
// one path lookup, cached in SoundEffects, so the player gets the same path text from both.
struct SoundRange {
    int lo, hi;
    std::string_view file;
};

// Both ends are included and no ranges overlap. Codes in the gaps, such as 100 or 131 to 139, have
// no file.
constexpr SoundRange kSounds[] = {
    {2, 9, "SIR10.WAV"},        {10, 19, "SIR_SON.WAV"},    {20, 49, "SIR10.WAV"},
    {50, 59, "SIR20.WAV"},      {60, 79, "SIR30.WAV"},      {80, 89, "SIR_AV.WAV"},
    {90, 99, "SIR10.WAV"},      {102, 109, "BUM_FRCO.WAV"}, {110, 119, "BUM_SUB.WAV"},
    {120, 130, "BUM_FRCO.WAV"}, {140, 149, "BUM_DE.WAV"},   {150, 159, "BUM_CR.WAV"},
    {160, 169, "BUM_BB.WAV"},   {170, 189, "BUM_AV.WAV"},   {190, 199, "BUM_FRCO.WAV"},
    {200, 209, "BUM_ART.WAV"},  {250, 250, "POTOP.WAV"},    {253, 254, "1CLICK.wav"},
};

struct HitPause {
    int lo, hi, ms;
};
constexpr HitPause kPauses[] = {{170, 189, 500}, {110, 119, 220}};

constexpr int kHqOpened = 251, kHqClosed = 252;

bool Plays(int code) {
    return (code >= 2 && code <= 250) || code == 253 || code == 254;
}

// The cache key is a view of the table's literal, which outlives the map; a view of a temporary
// string would dangle.
const std::string& PathOf(const Game& game, SoundEffects& sounds, std::string_view file) {
    auto it = sounds.paths.find(file);
    if (it == sounds.paths.end())
        it = sounds.paths.emplace(file, game.data.Resolve("\\EFF\\" + std::string(file)).string()).first;
    return it->second;
}

}  // namespace

std::string_view SoundFileFor(int code) {
    for (const SoundRange& r : kSounds)
        if (code >= r.lo && code <= r.hi) return r.file;
    return {};
}

void PlaySoundEffect(const Game& game, SoundEffects& sounds, int code) {
    // These two codes skip the delay calls as well as the sound.
    if (code == kHqOpened || code == kHqClosed) return;
    const std::string_view file = SoundFileFor(code);
    // A code without a file stays silent rather than playing the system's default sound.
    if (sounds.SoundOn && Plays(code) && !file.empty() && sounds.player != nullptr)
        sounds.player->PlayAsync(PathOf(game, sounds, file));
    const auto delay = sounds.delayMs ? sounds.delayMs : std::function<void(int)>(DelayMs);
    // Runs even when the sound is off or the code has no file. The hit pauses below don't depend
    // on the switch either: code 175 waits 500 ms.
    delay(0);
    if (game.globals.GFINALE != 1) return;
    for (const HitPause& p : kPauses)
        if (code >= p.lo && code <= p.hi) delay(p.ms);
}

void PreloadSoundEffects(const Game& game, SoundEffects& sounds) {
    if (sounds.player == nullptr) return;
    std::vector<std::string> files;
    for (const SoundRange& r : kSounds) {
        const std::string& path = PathOf(game, sounds, r.file);
        // Several ranges share a file, SIR10.WAV for one, so each path is listed once.
        if (std::find(files.begin(), files.end(), path) == files.end()) files.push_back(path);
    }
    sounds.player->Preload(files);
}

void SetSoundOn(SoundEffects& sounds, bool on) {
    sounds.SoundOn = on;
    if (!on && sounds.player != nullptr) sounds.player->Stop();
}

}  // namespace kestrane
