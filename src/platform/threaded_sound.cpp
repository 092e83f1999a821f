// Audio thread: waits for a request, decodes it if it must, and writes it to the server in
// short chunks, checking between chunks whether a newer request has cut it off.
#include "platform/threaded_sound.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <algorithm>

#include "common/errors.h"

namespace kestrane::platform {

namespace {
constexpr int kChunkFrames = kAudioRate / 100;  // 10 ms per write
constexpr auto kReconnectPause = std::chrono::seconds(2);
}  // namespace

ThreadedSoundPlayer::ThreadedSoundPlayer(std::string server) : server_(std::move(server)) {
    thread_ = std::thread([this] { Run(); });
}

ThreadedSoundPlayer::~ThreadedSoundPlayer() {
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
        ++generation_;
    }
    wake_.notify_one();
    thread_.join();
    CloseStream();
}

ThreadedSoundPlayer::Sound ThreadedSoundPlayer::Decode(const std::string& path) {
    try {
        return std::make_shared<const PcmSound>(LoadWaveFile(path));
    } catch (const DataFileError&) {
        return nullptr;  // a missing or unplayable file stays silent
    }
}

void ThreadedSoundPlayer::Preload(const std::vector<std::string>& wavePaths) {
    for (const std::string& path : wavePaths) {
        Sound sound = Decode(path);
        std::lock_guard lock(mutex_);
        decoded_[path] = std::move(sound);
    }
}

void ThreadedSoundPlayer::PlayAsync(const std::string& wavePath) {
    {
        std::lock_guard lock(mutex_);
        auto request = std::make_unique<Request>();
        if (auto it = decoded_.find(wavePath); it != decoded_.end()) {
            if (!it->second) return;  // known to be unplayable
            request->sound = it->second;
        } else {
            request->path = wavePath;
        }
        request->generation = ++generation_;
        pending_ = std::move(request);
    }
    wake_.notify_one();
}

void ThreadedSoundPlayer::Stop() {
    {
        std::lock_guard lock(mutex_);
        pending_.reset();
        ++generation_;
    }
    wake_.notify_one();
}

void ThreadedSoundPlayer::Run() {
    for (;;) {
        std::unique_ptr<Request> request;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return quit_ || pending_; });
            if (quit_) return;
            request = std::move(pending_);
        }
        Sound sound = request->sound;
        if (!sound) {
            sound = Decode(request->path);
            std::lock_guard lock(mutex_);
            decoded_[request->path] = sound;
        }
        if (sound) PlayChunks(sound, request->generation);
    }
}

bool ThreadedSoundPlayer::EnsureStream() {
    if (stream_) return true;
    const auto now = std::chrono::steady_clock::now();
    if (now < nextConnect_) return false;
    nextConnect_ = now + kReconnectPause;
    const pa_sample_spec spec{PA_SAMPLE_S16LE, static_cast<std::uint32_t>(kAudioRate), 1};
    // A short target buffer keeps a cut-off prompt: the server holds about 40 ms ahead.
    pa_buffer_attr attr;
    attr.maxlength = static_cast<std::uint32_t>(-1);
    attr.tlength = static_cast<std::uint32_t>(kAudioRate / 25 * 2);
    attr.prebuf = static_cast<std::uint32_t>(-1);
    attr.minreq = static_cast<std::uint32_t>(-1);
    attr.fragsize = static_cast<std::uint32_t>(-1);
    int error = 0;
    stream_ = pa_simple_new(server_.empty() ? nullptr : server_.c_str(), "Kestrane", PA_STREAM_PLAYBACK,
                            nullptr, "Sound effects", &spec, nullptr, &attr, &error);
    return stream_ != nullptr;
}

void ThreadedSoundPlayer::CloseStream() {
    if (stream_) pa_simple_free(stream_);
    stream_ = nullptr;
}

void ThreadedSoundPlayer::PlayChunks(const Sound& sound, unsigned mine) {
    if (generation_.load() != mine) return;
    if (!EnsureStream()) return;
    int error = 0;
    ++started_;
    const std::vector<std::int16_t>& s = sound->samples;
    for (std::size_t at = 0; at < s.size(); at += kChunkFrames) {
        if (generation_.load() != mine) return;  // the server holds at most ~40 ms of it
        const std::size_t frames = std::min<std::size_t>(kChunkFrames, s.size() - at);
        if (pa_simple_write(stream_, s.data() + at, frames * sizeof(std::int16_t), &error) < 0) {
            CloseStream();  // the server went away: silence until it is back
            return;
        }
    }
}

}  // namespace kestrane::platform
