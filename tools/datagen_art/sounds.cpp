// Sound effects: short synthesized mono WAV files (engines, sonar, gunfire by calibre, torpedo,
// bombs, artillery, sinking, click). Noise comes from a fixed hash, so every run writes the same bytes.
#include <QDir>
#include <QFile>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <vector>

#include "art.h"
#include "art_tools.h"

namespace kestrane::art {
namespace {

// Synthesizes each effect in a buffer of doubles and writes it as 16-bit mono PCM. WriteSounds
// holds one recipe per effect: Engine, Horn and Shot add into the buffer, so layers may overlap.
// Envelope multiplies what is already there, so it has to follow the layers it shapes. WriteWav
// scales the result to a fixed peak, so the levels in a recipe count only against each other, not
// between files.
constexpr int kRate = 22050;
constexpr double kTau = 6.283185307179586;

// The length is fixed here and a fraction of a sample is dropped: 0.03 s gives 661 samples.
struct Synth {
    std::vector<double> s;
    explicit Synth(double seconds) : s(static_cast<size_t>(seconds * kRate), 0.0) {}
    double t(size_t i) const { return double(i) / kRate; }
};

// The value depends only on seed and i, so layers mixed together need different seeds or they
// carry identical noise.
double WhiteNoise(std::uint32_t seed, size_t i) {
    return Noise01(seed, static_cast<std::uint32_t>(i)) * 2 - 1;
}

// One-pole low-pass over a signal, cutoff in Hz.
void LowPass(std::vector<double>& x, double hz) {
    // Turns the cutoff into a blend per sample: 300 Hz gives about 0.082, 8000 Hz about 0.90. It
    // stays between 0 and 1 for a positive cutoff, so the filter cannot overshoot.
    const double a = 1 - std::exp(-kTau * hz / kRate);
    double y = 0;
    for (double& v : x) v = y += a * (v - y);
}

// A gun shot: a sharp noise crack and a low boom, both decaying; bigger calibre, lower and longer.
void Shot(Synth& out, double at, double size, std::uint32_t seed) {
    // The start must lie inside the buffer, because the unsigned subtraction below would wrap. The
    // shot rings until the buffer ends and is cut there.
    const size_t start = static_cast<size_t>(at * kRate);
    std::vector<double> crack(out.s.size() - start), boom(out.s.size() - start);
    for (size_t i = 0; i < crack.size(); ++i) {
        const double t = double(i) / kRate;
        // The crack falls to 1/e in size / 30 s and the boom in size / 4.5 s: about 17 and 111 ms
        // at size 0.5, 67 and 444 ms at size 2.
        crack[i] = WhiteNoise(seed, i) * std::exp(-t * 30 / size);
        boom[i] = (WhiteNoise(seed + 1, i) * 0.6 + std::sin(kTau * (55 / size + 20) * t) * 0.6) *
                  std::exp(-t * 4.5 / size);
    }
    // Filtering the two parts in their own buffers leaves sounds already in the output untouched.
    LowPass(crack, 4000 / size);
    LowPass(boom, 260 / size);
    for (size_t i = 0; i < crack.size(); ++i) out.s[start + i] += 0.7 * crack[i] + 1.3 * boom[i];
}

void Engine(Synth& out, double baseHz, double throbHz, double noise, std::uint32_t seed) {
    std::vector<double> n(out.s.size());
    for (size_t i = 0; i < n.size(); ++i) n[i] = WhiteNoise(seed, i);
    LowPass(n, 300);
    double phase = 0;
    for (size_t i = 0; i < out.s.size(); ++i) {
        const double t = out.t(i);
        // The pitch wavers by 2 percent, so phase is summed step by step; multiplying a changing
        // frequency by t would bend the pitch further as t grows.
        phase += kTau * baseHz * (1 + 0.02 * std::sin(kTau * 0.7 * t)) / kRate;
        const double saw = std::fmod(phase / kTau, 1.0) * 2 - 1;
        const double throb = 0.6 + 0.4 * std::sin(kTau * throbHz * t);
        out.s[i] += (0.35 * saw + 0.25 * std::sin(phase * 2) + noise * n[i]) * throb;
    }
}

void Horn(Synth& out, double hz, double from, double to) {
    for (size_t i = 0; i < out.s.size(); ++i) {
        const double t = out.t(i);
        if (t < from || t > to) continue;
        // Fades in over 1/12 s and out over 1/8 s, reaching zero at both ends so that the horn
        // does not click.
        const double env = std::min({1.0, (t - from) * 12, (to - t) * 8});
        double v = 0;
        for (int k = 1; k <= 5; ++k) v += std::sin(kTau * hz * k * t) / k;
        out.s[i] += 0.35 * env * v;
    }
}

void Envelope(Synth& out, double attack, double release) {
    // This is the time just past the last sample, so the fade ends one step above zero. Attack and
    // release must be greater than zero, since both are divisors.
    const double len = out.t(out.s.size());
    for (size_t i = 0; i < out.s.size(); ++i) {
        const double t = out.t(i);
        out.s[i] *= std::min({1.0, t / attack, (len - t) / release});
    }
}

void WriteWav(const Synth& syn, const QString& path) {
    // The tiny floor keeps the gain finite for a silent buffer.
    double peak = 1e-9;
    for (double v : syn.s) peak = std::max(peak, std::abs(v));
    const double gain = 0.85 / peak;
    QByteArray data;
    data.reserve(static_cast<int>(syn.s.size() * 2));
    for (double v : syn.s) {
        // The loudest sample lands at 0.85 * 32000 = 27200, well inside 16 bits; the bytes follow
        // low first, as WAV requires.
        const auto q = static_cast<std::int16_t>(std::lround(std::clamp(v * gain, -1.0, 1.0) * 32000));
        data.append(static_cast<char>(q & 0xFF));
        data.append(static_cast<char>((q >> 8) & 0xFF));
    }
    auto le32 = [](QByteArray& b, std::uint32_t v) {
        for (int k = 0; k < 4; ++k) b.append(static_cast<char>((v >> (8 * k)) & 0xFF));
    };
    auto le16 = [](QByteArray& b, std::uint16_t v) {
        b.append(static_cast<char>(v & 0xFF));
        b.append(static_cast<char>(v >> 8));
    };
    QByteArray wav("RIFF");
    // The RIFF size leaves out its own 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the
    // data header make 36.
    le32(wav, 36 + static_cast<std::uint32_t>(data.size()));
    wav.append("WAVEfmt ");
    le32(wav, 16);
    le16(wav, 1);  // PCM
    le16(wav, 1);  // mono
    le32(wav, kRate);
    // Bytes per second, then bytes per sample frame and bits per sample; all three must change
    // together with the sample format.
    le32(wav, kRate * 2);
    le16(wav, 2);
    le16(wav, 16);
    wav.append("data");
    le32(wav, static_cast<std::uint32_t>(data.size()));
    wav.append(data);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(wav) != wav.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

}  // namespace

void WriteSounds(const Output& out) {
    auto save = [&](const char* name, Synth s) { WriteWav(s, out.eff(name)); };
    {  // escorts and destroyers: quick diesel and a short whistle
        Synth s(1.0);
        Engine(s, 70, 9, 0.5, 1);
        Horn(s, 330, 0.05, 0.35);
        Envelope(s, 0.05, 0.3);
        save("SIR10.WAV", s);
    }
    {  // submarine: sonar ping with an echo
        Synth s(1.6);
        for (size_t i = 0; i < s.s.size(); ++i) {
            const double t = s.t(i);
            const double ping = std::sin(kTau * 1480 * t) * std::exp(-t * 5);
            const double echo =
                t > 0.7 ? 0.35 * std::sin(kTau * 1480 * (t - 0.7)) * std::exp(-(t - 0.7) * 7) : 0;
            // The first 2.5 ms ramp up to avoid a click; the echo needs no ramp because its sine
            // starts at zero.
            s.s[i] = (ping + echo) * std::min(1.0, t * 400);
        }
        save("SIR_SON.WAV", s);
    }
    {  // cruiser: steam turbine and a middle horn
        Synth s(1.3);
        Engine(s, 52, 5, 0.6, 2);
        Horn(s, 220, 0.1, 0.8);
        Envelope(s, 0.08, 0.4);
        save("SIR20.WAV", s);
    }
    {  // battleship or carrier: a deep horn over heavy machinery
        Synth s(1.7);
        Engine(s, 38, 3, 0.7, 3);
        Horn(s, 110, 0.1, 1.2);
        Envelope(s, 0.1, 0.45);
        save("SIR30.WAV", s);
    }
    {  // aircraft: radial engine drone passing by
        Synth s(1.4);
        Engine(s, 95, 23, 0.4, 4);
        // Half a sine swells to full level at 0.7 s and back to silence; the divisor must equal
        // the buffer length.
        for (size_t i = 0; i < s.s.size(); ++i) s.s[i] *= std::sin(M_PI * s.t(i) / 1.4);
        save("SIR_AV.WAV", s);
    }
    {  // light guns: two quick cracks
        Synth s(0.7);
        Shot(s, 0.0, 0.5, 10);
        Shot(s, 0.18, 0.5, 11);
        save("BUM_FRCO.WAV", s);
    }
    {  // torpedo: run in the water, then a muffled hit
        Synth s(1.5);
        // The run fades in over 0.25 s and stops at 0.7 s, where the hit starts. It is filtered
        // apart so that the hit keeps its own tone.
        std::vector<double> run(s.s.size());
        for (size_t i = 0; i < run.size(); ++i)
            run[i] = WhiteNoise(20, i) * std::min(1.0, s.t(i) * 4) * (s.t(i) < 0.7 ? 0.5 : 0);
        LowPass(run, 900);
        for (size_t i = 0; i < run.size(); ++i) s.s[i] += run[i];
        Shot(s, 0.7, 2.2, 21);
        save("BUM_SUB.WAV", s);
    }
    {  // destroyer guns
        Synth s(0.9);
        Shot(s, 0.0, 0.8, 30);
        Shot(s, 0.25, 0.8, 31);
        save("BUM_DE.WAV", s);
    }
    {  // cruiser guns
        Synth s(1.2);
        Shot(s, 0.0, 1.2, 40);
        Shot(s, 0.12, 1.1, 41);
        save("BUM_CR.WAV", s);
    }
    {  // battleship main battery: one heavy salvo
        Synth s(1.8);
        Shot(s, 0.0, 2.0, 50);
        Shot(s, 0.06, 1.9, 51);
        save("BUM_BB.WAV", s);
    }
    {  // bombs: falling whistle, then the blast
        Synth s(1.8);
        double phase = 0;
        for (size_t i = 0; i < s.s.size(); ++i) {
            const double t = s.t(i);
            if (t > 0.8) break;
            // The whistle slides from 1800 Hz to 760 Hz at 0.8 s, the moment the blast starts.
            phase += kTau * (1800 - 1300 * t) / kRate;
            s.s[i] += 0.25 * std::sin(phase) * std::min(1.0, t * 10);
        }
        Shot(s, 0.8, 1.8, 60);
        save("BUM_AV.WAV", s);
    }
    {  // shore artillery: a distant double boom
        Synth s(1.2);
        Shot(s, 0.0, 1.4, 70);
        Shot(s, 0.4, 1.2, 71);
        save("BUM_ART.WAV", s);
    }
    {  // sinking: rumble, bubbles and a groaning hull
        Synth s(1.9);
        std::vector<double> rumble(s.s.size());
        for (size_t i = 0; i < rumble.size(); ++i) rumble[i] = WhiteNoise(80, i);
        LowPass(rumble, 120);
        for (size_t i = 0; i < s.s.size(); ++i) {
            const double t = s.t(i);
            // Because t also multiplies the falling term, the groan's real pitch is 60 - 30t: 60
            // Hz at the start, 3 Hz at 1.9 s.
            double v = 2.5 * rumble[i] + 0.3 * std::sin(kTau * (60 - 15 * t) * t) * std::sin(M_PI * t / 1.9);
            // Time is cut into 14 slots a second, and bt runs from 0 to 1 within each. A slot
            // sounds only if its hash is divisible by 3, with a rising pitch that has nearly died
            // away by the slot's end.
            const int bubble = static_cast<int>(t * 14);
            const double bt = t * 14 - bubble;
            if (Hash(81, bubble) % 3 == 0)
                v += 0.3 * std::sin(kTau * (300 + 400 * bt + Hash(82, bubble) % 200) * t) * std::exp(-bt * 6);
            s.s[i] = v;
        }
        Envelope(s, 0.05, 0.6);
        save("POTOP.WAV", s);
    }
    {  // click
        Synth s(0.03);
        for (size_t i = 0; i < s.s.size(); ++i)
            s.s[i] = (WhiteNoise(90, i) * 0.5 + std::sin(kTau * 2400 * s.t(i))) * std::exp(-s.t(i) * 300);
        save("1CLICK.wav", s);
    }
}

}  // namespace kestrane::art
