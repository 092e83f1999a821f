// The audio thread under a real sound server that the test starts itself: a private PulseAudio
// with a null sink whose monitor is recorded. The game thread busy-waits as the game's pauses
// do, processing no events, and the sound must still be in the recording.
#include "platform/threaded_sound.h"

#include <gtest/gtest.h>
#include <pulse/error.h>
#include <pulse/simple.h>

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <cmath>
#include <fstream>
#include <mutex>
#include <optional>
#include <thread>

#include "common/errors.h"
#include "platform/wave_file.h"

namespace kestrane::platform {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::string_literals;

// Spins without sleeping or running an event loop, so nothing queued for the calling thread can
// help the sound along. The steady clock keeps the length right if the system time is changed.
void BusyWaitMs(int ms) {
    const auto end = Clock::now() + std::chrono::milliseconds(ms);
    while (Clock::now() < end) {
    }
}

// A 16-bit mono tone at the player's rate.
void WriteTone(const std::string& path, double hz, double seconds) {
    const int frames = static_cast<int>(seconds * kAudioRate);
    std::string data;
    for (int i = 0; i < frames; ++i) {
        // A sine with a peak of 12000 has a root mean square of about 12000 / 1.414 = 8485, far
        // above the 2000 that the tests take as heard.
        const auto v = static_cast<std::int16_t>(12000 * std::sin(2 * M_PI * hz * i / kAudioRate));
        // Wave samples are stored low byte first, whatever the byte order of the machine.
        data.push_back(static_cast<char>(v & 0xff));
        data.push_back(static_cast<char>((v >> 8) & 0xff));
    }
    // Gives the low n bytes of v, lowest first: le(16, 4) is 10 00 00 00 in hexadecimal.
    auto le = [](std::uint32_t v, int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
        return s;
    };
    std::ofstream out(path, std::ios::binary);
    // The RIFF size leaves out its own first 8 bytes, hence 36 header bytes plus the data. The
    // 16-byte format chunk says PCM (1), one channel, the rate, two bytes per frame and 16 bits.
    out << "RIFF" << le(36 + data.size(), 4) << "WAVE"
        << "fmt " << le(16, 4) << le(1, 2) << le(1, 2) << le(kAudioRate, 4) << le(kAudioRate * 2, 4)
        << le(2, 2) << le(16, 2) << "data" << le(data.size(), 4) << data;
}

// The root mean square of a window that holds the test tone (silence is 0, the tone about 8500).
constexpr double kLoud = 2000;

// A private sound server with one null sink, and a recorder of the sink's monitor.
class SoundServer {
  public:
    // Keeps the configuration, socket and log in the temporary directory and returns once the
    // socket exists. If it doesn't appear within about five seconds a test failure is recorded and
    // construction still completes.
    SoundServer() {
        const QString dir = tmp_.path();
        socket_ = dir + "/native";
        QFile config(dir + "/server.pa");
        config.open(QIODevice::WriteOnly);
        // With -n the server loads no default script, so these lines are its whole setup. The sink
        // name also fixes the name of the monitor that StartRecording opens, so the two must
        // change together.
        config.write(("load-module module-null-sink sink_name=kestrane_test\n"
                      "load-module module-native-protocol-unix auth-anonymous=1 socket=" +
                      socket_ + "\nset-default-sink kestrane_test\n")
                         .toUtf8());
        config.close();
        // The changes reach the child process only. They point it away from the user's own
        // configuration, runtime directory and session bus.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", dir);
        env.insert("XDG_RUNTIME_DIR", dir);
        env.insert("XDG_CONFIG_HOME", dir);
        env.insert("PULSE_RUNTIME_PATH", dir + "/runtime");
        env.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        server_.setProcessEnvironment(env);
        server_.setProgram("pulseaudio");
        // Without --daemonize=no the server would detach and Stop could not kill it through
        // server_; the idle time of -1 keeps it running while no client is connected.
        server_.setArguments({"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "-F",
                              dir + "/server.pa", "--log-target=stderr"});
        server_.setStandardErrorFile(dir + "/server.log");
        server_.start();
        WaitFor([&] { return QFile::exists(socket_); }, "the sound server's socket");
    }
    // The recording ends first because its threads talk to the server and must be joined before
    // their std::thread members are destroyed. Both calls do nothing if the test has already made
    // them.
    ~SoundServer() {
        StopRecording();
        Stop();
    }
    std::string Address() const { return ("unix:" + socket_).toStdString(); }

    // Records the sink's monitor on a thread of the test's own, 10 ms at a time, while another
    // thread plays silence into the sink so that it runs, and its monitor delivers, in real time.
    void StartRecording() {
        const pa_sample_spec spec{PA_SAMPLE_S16LE, static_cast<std::uint32_t>(kAudioRate), 1};
        const auto any = static_cast<std::uint32_t>(-1);
        const auto chunk = static_cast<std::uint32_t>(kAudioRate / 50);
        pa_buffer_attr recordAttr{any, any, any, any, chunk};
        pa_buffer_attr playAttr{any, chunk * 2, any, any, any};
        int error = 0;
        recorder_ = pa_simple_new(Address().c_str(), "Kestrane test", PA_STREAM_RECORD,
                                  "kestrane_test.monitor", "Recording", &spec, nullptr, &recordAttr, &error);
        ASSERT_NE(recorder_, nullptr) << pa_strerror(error);
        keeper_ = pa_simple_new(Address().c_str(), "Kestrane test", PA_STREAM_PLAYBACK, nullptr, "Silence",
                                &spec, nullptr, &playAttr, &error);
        ASSERT_NE(keeper_, nullptr) << pa_strerror(error);
        recording_ = true;
        keepThread_ = std::thread([this] {
            const std::int16_t silence[kAudioRate / 100] = {};
            int err = 0;
            while (recording_ && pa_simple_write(keeper_, silence, sizeof silence, &err) >= 0) {
            }
        });
        recordThread_ = std::thread([this] {
            std::int16_t chunk[kAudioRate / 100];
            int err = 0;
            while (recording_ && pa_simple_read(recorder_, chunk, sizeof chunk, &err) >= 0) {
                const auto now = Clock::now();
                double sum = 0;
                for (std::int16_t v : chunk) sum += double(v) * v;
                std::lock_guard lock(samplesMutex_);
                samples_.insert(samples_.end(), std::begin(chunk), std::end(chunk));
                arrivals_.push_back({now, samples_.size()});
                if (firstLoud_.load() == 0 && std::sqrt(sum / std::size(chunk)) > kLoud)
                    firstLoud_ = now.time_since_epoch().count();
            }
        });
        // Silence first: the monitor starts delivering some time after the stream is made.
        for (int i = 0; i < 250 && Recorded() < kAudioRate * 3 / 10; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // The monitor hands the rendered sound over late, but in order and clocked by the sink:
    // sample i was rendered at ContentStart() + i / rate. No chunk can arrive before it was
    // rendered, so the earliest start that every arrival allows is the start.
    Clock::time_point ContentStart() {
        std::lock_guard lock(samplesMutex_);
        Clock::time_point start = Clock::time_point::max();
        for (const Arrival& a : arrivals_)
            start = std::min(
                start, a.when - std::chrono::microseconds(static_cast<long>(a.samples * 1e6 / kAudioRate)));
        return start;
    }
    // The sample rendered at `t`.
    std::size_t SampleAt(Clock::time_point t) {
        const auto since = std::chrono::duration<double>(t - ContentStart()).count();
        return since <= 0 ? 0 : static_cast<std::size_t>(since * kAudioRate);
    }
    // Waits (sleeping, at most five seconds) until what was rendered up to `t` has arrived.
    void WaitForContentUntil(Clock::time_point t) {
        for (int i = 0; i < 250; ++i) {
            if (Recorded() > 0 && Clock::now() >= t && Recorded() >= SampleAt(t)) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ADD_FAILURE() << "the recording did not catch up";
    }
    std::vector<std::int16_t> StopRecording() {
        if (!recordThread_.joinable()) return {};
        WaitForContentUntil(Clock::now() + std::chrono::milliseconds(200));
        recording_ = false;
        recordThread_.join();
        keepThread_.join();
        pa_simple_free(recorder_);
        pa_simple_free(keeper_);
        recorder_ = keeper_ = nullptr;
        return samples_;
    }
    // When the first loud chunk reached the recorder, if one has (read without a lock: the
    // test's thread spins on it).
    std::optional<Clock::time_point> FirstLoudArrival() const {
        const Clock::rep ticks = firstLoud_.load();
        if (ticks == 0) return std::nullopt;
        return Clock::time_point(Clock::duration(ticks));
    }
    std::size_t Recorded() {
        std::lock_guard lock(samplesMutex_);
        return samples_.size();
    }
    void Stop() {
        if (server_.state() == QProcess::NotRunning) return;
        server_.kill();
        server_.waitForFinished(5000);
    }
    QString Dir() const { return tmp_.path(); }
    std::string Log() const {
        QFile f(tmp_.path() + "/server.log");
        f.open(QIODevice::ReadOnly);
        return f.readAll().toStdString();
    }

  private:
    template <class F>
    void WaitFor(F ready, const char* what) {
        for (int i = 0; i < 100 && !ready(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (!ready()) ADD_FAILURE() << "no " << what << "; is pulseaudio installed (make test installs it)?";
    }
    QTemporaryDir tmp_;
    QString socket_;
    QProcess server_;
    pa_simple* recorder_ = nullptr;
    pa_simple* keeper_ = nullptr;
    std::thread keepThread_;
    struct Arrival {
        Clock::time_point when;
        std::size_t samples;  // recorded up to it
    };
    std::vector<Arrival> arrivals_;
    std::atomic<bool> recording_{false};
    std::thread recordThread_;
    std::mutex samplesMutex_;
    std::vector<std::int16_t> samples_;
    std::atomic<Clock::rep> firstLoud_{0};
};

// Root mean square of each 20 ms window.
std::vector<double> WindowEnergy(const std::vector<std::int16_t>& s) {
    // A remainder shorter than a window is dropped, so no window is measured on fewer samples than
    // the others.
    const std::size_t w = kAudioRate / 50;
    std::vector<double> e;
    for (std::size_t at = 0; at + w <= s.size(); at += w) {
        double sum = 0;
        for (std::size_t i = at; i < at + w; ++i) sum += double(s[i]) * s[i];
        e.push_back(std::sqrt(sum / w));
    }
    return e;
}

// Covers from up to but not including to, cut at the end of the vector. An empty range gives 0,
// which would pass a test for silence, so the callers check the length of the recording first.
double Max(const std::vector<double>& v, std::size_t from, std::size_t to) {
    double m = 0;
    for (std::size_t i = from; i < std::min(to, v.size()); ++i) m = std::max(m, v[i]);
    return m;
}

// Each test gets a fresh server and its own tone files, which are kept in the server's directory
// and vanish with it.
class ThreadedSound : public ::testing::Test {
  protected:
    void SetUp() override {
        hit_ = (server_.Dir() + "/hit.wav").toStdString();
        long_ = (server_.Dir() + "/long.wav").toStdString();
        WriteTone(hit_, 440, 0.4);
        WriteTone(long_, 440, 3.0);
        low_ = (server_.Dir() + "/low.wav").toStdString();
        WriteTone(low_, 220, 0.4);
    }
    SoundServer server_;
    std::string hit_, long_, low_;
};

std::string Describe(const std::vector<double>& energy) {
    std::string text;
    for (double e : energy) text += std::to_string(static_cast<int>(e)) + " ";
    return text;
}

// Must equal the window of WindowEnergy: a sample index divided by it is an index into the
// energies.
constexpr std::size_t kWindow = kAudioRate / 50;

TEST_F(ThreadedSound, AHitIsHeardWhileTheGameThreadBusyWaits) {
    ThreadedSoundPlayer player(server_.Address());
    player.Preload({hit_});
    server_.StartRecording();
    ASSERT_GE(server_.Recorded(), std::size_t{kAudioRate / 5}) << "no silence recorded before the sound";
    const auto asked = Clock::now();
    player.PlayAsync(hit_);
    // A bomber's hit pause, processing no events, here lasting until the hit reaches the
    // recording: the audio thread, the server and the recorder may wait for a core on a loaded
    // machine longer than the game's 500 ms. A sound that waits for the game thread never comes.
    const auto giveUp = asked + std::chrono::seconds(10);
    while (!server_.FirstLoudArrival() && Clock::now() < giveUp) {
    }
    const std::optional<Clock::time_point> heard = server_.FirstLoudArrival();
    const auto energy = WindowEnergy(server_.StopRecording());
    ASSERT_TRUE(heard) << "not heard during a pause of 10 s: " << Describe(energy);
    EXPECT_GT(*heard, asked) << "heard before it was asked for: " << Describe(energy);
}

TEST_F(ThreadedSound, ANewSoundCutsOffTheOnePlaying) {
    ThreadedSoundPlayer player(server_.Address());
    player.Preload({hit_, long_, low_});
    server_.StartRecording();
    const auto asked = Clock::now();
    player.PlayAsync(long_);  // three seconds
    BusyWaitMs(300);
    const auto cut = Clock::now();
    player.PlayAsync(low_);  // 0.4 s of another pitch; nothing may be left of the long one after it
    BusyWaitMs(1200);
    const auto energy = WindowEnergy(server_.StopRecording());
    const std::size_t start = server_.SampleAt(asked) / kWindow, cutAt = server_.SampleAt(cut) / kWindow;
    // The wait after the cut is 1200 ms, or 60 windows; 50 of them must be there for the silence
    // check below to mean something.
    ASSERT_GT(energy.size(), cutAt + 50) << "the recording is too short";
    EXPECT_GT(Max(energy, start, cutAt), 2000.0) << Describe(energy);
    // 25 windows are 0.5 s, room for the 0.4 s tone and some delay.
    EXPECT_GT(Max(energy, cutAt, cutAt + 25), 2000.0) << Describe(energy);
    // From 0.7 s after the cut the long sound would still play for two seconds.
    EXPECT_LT(Max(energy, cutAt + 35, energy.size()), 100.0) << Describe(energy);
    EXPECT_EQ(player.SoundsStarted(), 2);
}

TEST_F(ThreadedSound, WithTheServerGonePlayingIsSilentAndReturnsAtOnce) {
    ThreadedSoundPlayer player(server_.Address());
    player.Preload({hit_, long_});
    player.PlayAsync(long_);
    BusyWaitMs(200);
    server_.Stop();
    const auto start = Clock::now();
    // Alternates between the two sounds so that the requests are not all for the same file.
    for (int i = 0; i < 50; ++i) player.PlayAsync(i % 2 ? hit_ : long_);
    player.Stop();
    // A hang would take seconds; the calls only hand over.
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(1));
}

TEST(ThreadedSoundWithoutServer, NoServerMeansSilenceAndAQuickEnd) {
    QTemporaryDir dir;
    const std::string hit = (dir.path() + "/hit.wav").toStdString();
    WriteTone(hit, 440, 0.2);
    const auto start = Clock::now();
    {
        // The inner block ends the player before the time is checked, so the two seconds include
        // its shutdown.
        ThreadedSoundPlayer player("unix:" + (dir.path() + "/no-server").toStdString());
        player.Preload({hit, (dir.path() + "/missing.wav").toStdString()});
        player.PlayAsync(hit);
        player.PlayAsync((dir.path() + "/missing.wav").toStdString());
        BusyWaitMs(100);
        // Neither the unreachable server nor the missing file may throw into the test, and nothing
        // counts as started.
        EXPECT_EQ(player.SoundsStarted(), 0);
    }
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(2));
}

TEST(WaveFile, DecodesPcmAndRefusesWhatItCannotPlay) {
    QTemporaryDir dir;
    const std::string path = (dir.path() + "/tone.wav").toStdString();
    WriteTone(path, 440, 0.5);
    EXPECT_EQ(LoadWaveFile(path).samples.size(), static_cast<std::size_t>(kAudioRate / 2));

    struct Case {
        std::string bytes;
        const char* reason;
    };
    // The s suffix keeps the zero bytes; without it the strings would end at the first one. The
    // third row is a format chunk with code 3 where PCM has 1.
    const Case cases[] = {
        {"", "not a wave file"},
        {"RIFF\0\0\0\0WAVEdata\0\0\0\0"s, "no format chunk"},
        {"RIFF\0\0\0\0WAVEfmt \x10\0\0\0\x03\0\x01\0\x22\x56\0\0\0\0\0\0\x02\0\x10\0"s,
         "not uncompressed PCM"},
    };
    const std::string folder = dir.path().toStdString();
    EXPECT_THROW(LoadWaveFile(folder), kestrane::DataFileError) << "a folder in place of a sound";
    EXPECT_THROW(LoadWaveFile(folder + "/missing.wav"), kestrane::DataFileError);
    for (const Case& c : cases) {
        try {
            DecodeWave(c.bytes, "x.wav");
            ADD_FAILURE() << "accepted: " << c.reason;
        } catch (const kestrane::DataFileError& e) {
            // Comparing the reason shows that the intended check refused the bytes, not an earlier
            // one.
            EXPECT_EQ(e.reason(), c.reason);
        }
    }
}

TEST(WaveFile, SkipsThePadByteAfterAChunkOfOddSize) {
    const auto le = [](std::uint32_t v, int n) {
        std::string b;
        for (int i = 0; i < n; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF);
        return b;
    };
    const std::string samples = le(0x1000, 2) + le(0x2000, 2) + le(0x3000, 2) + le(0x4000, 2);
    // mono, kAudioRate, 16 bits: no resampling, the four samples come back as they are
    const std::string fmt =
        le(1, 2) + le(1, 2) + le(kAudioRate, 4) + le(kAudioRate * 2, 4) + le(2, 2) + le(16, 2);
    const std::string bytes = "RIFF"s + le(0, 4) + "WAVE" + "LIST" + le(3, 4) + "abc" + '\0' + "fmt " +
                              le(16, 4) + fmt + "data" + le(8, 4) + samples;
    const PcmSound sound = DecodeWave(bytes, "odd.wav");
    EXPECT_EQ(sound.samples, (std::vector<std::int16_t>{0x1000, 0x2000, 0x3000, 0x4000}));
}

}  // namespace
}  // namespace kestrane::platform
