// The game's sound player: wave files decoded once, played by an audio thread of its own, so
// sounds are heard while the game thread busy-waits through its pauses and never blocks on
// audio. Plays through the sound server (PulseAudio's simple API, which PipeWire also serves).
// A new sound cuts off the one playing. No server, or a server that goes away, means silence;
// the thread tries again at the next sound, at most every two seconds.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/sound.h"
#include "platform/wave_file.h"

struct pa_simple;

namespace kestrane::platform {

class ThreadedSoundPlayer : public SoundPlayer {
  public:
    // `server` names the sound server; empty: the user's default one.
    explicit ThreadedSoundPlayer(std::string server = "");
    ~ThreadedSoundPlayer() override;
    ThreadedSoundPlayer(const ThreadedSoundPlayer&) = delete;
    ThreadedSoundPlayer& operator=(const ThreadedSoundPlayer&) = delete;

    // Decodes the files now; a missing or broken one stays silent.
    void Preload(const std::vector<std::string>& wavePaths) override;
    // Costs a look-up and a hand-over; a file that was not preloaded is decoded by the audio thread.
    void PlayAsync(const std::string& wavePath) override;
    void Stop() override;

    // How many sounds the audio thread has started; for tests and diagnostics.
    int SoundsStarted() const { return started_.load(); }

  private:
    using Sound = std::shared_ptr<const PcmSound>;
    struct Request {
        Sound sound;
        std::string path;  // set when the sound still has to be decoded
        unsigned generation = 0;
    };

    void Run();
    Sound Decode(const std::string& path);
    bool EnsureStream();
    void CloseStream();
    void PlayChunks(const Sound& sound, unsigned generation);

    std::string server_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::map<std::string, Sound> decoded_;  // guarded by mutex_
    std::unique_ptr<Request> pending_;      // guarded by mutex_
    bool quit_ = false;                     // guarded by mutex_
    std::atomic<unsigned> generation_{0};   // bumped by every play and stop: cuts what plays
    std::atomic<int> started_{0};
    pa_simple* stream_ = nullptr;  // audio thread only
    std::chrono::steady_clock::time_point nextConnect_{};
    std::thread thread_;
};

}  // namespace kestrane::platform
