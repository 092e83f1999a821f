// Sound: asynchronous play of a wave file; a new sound cuts off the one still playing.
// A missing or unplayable file, or a machine without an audio device, stays silent.
#pragma once

#include <QString>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QSoundEffect;

namespace kestrane::platform {

class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;
    virtual void PlayAsync(const std::string& wavePath) = 0;
    virtual void Stop() = 0;
};

// Plays through Qt Multimedia; each file is loaded once and kept.
class QtSoundPlayer : public SoundPlayer {
  public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;
    void PlayAsync(const std::string& wavePath) override;
    void Stop() override;

  private:
    std::map<std::string, std::unique_ptr<QSoundEffect>> effects_;
    QSoundEffect* current_ = nullptr;
};

// Plays nothing; remembers what it was asked to play.
class SilentSoundPlayer : public SoundPlayer {
  public:
    void PlayAsync(const std::string& wavePath) override { Played.push_back(wavePath); }
    void Stop() override { ++Stops; }
    std::vector<std::string> Played;
    int Stops = 0;
};

}  // namespace kestrane::platform
