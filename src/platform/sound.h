// Sound: asynchronous play of a wave file; a new sound cuts off the one still playing.
// A missing or unplayable file, or a machine without an audio device, stays silent.
#pragma once

#include <string>
#include <vector>

namespace kestrane::platform {

class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;
    // Prepares the files so that playing them later costs nothing; optional.
    virtual void Preload(const std::vector<std::string>& wavePaths) { (void)wavePaths; }
    virtual void PlayAsync(const std::string& wavePath) = 0;
    virtual void Stop() = 0;
};

// Plays nothing; remembers what it was asked to play.
class SilentSoundPlayer : public SoundPlayer {
  public:
    void Preload(const std::vector<std::string>& wavePaths) override {
        Preloaded.insert(Preloaded.end(), wavePaths.begin(), wavePaths.end());
    }
    void PlayAsync(const std::string& wavePath) override { Played.push_back(wavePath); }
    void Stop() override { ++Stops; }
    std::vector<std::string> Preloaded;
    std::vector<std::string> Played;
    int Stops = 0;
};

}  // namespace kestrane::platform
