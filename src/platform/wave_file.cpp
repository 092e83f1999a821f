// RIFF/WAVE reader: finds the "fmt " and "data" chunks, checks them, mixes down and resamples.
#include "platform/wave_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "common/errors.h"

namespace kestrane::platform {

namespace {

// Turns a wave file into mono samples at kAudioRate. LoadWaveFile reads the bytes and DecodeWave
// walks their chunks, then sends the data through MonoFrames and Resample. These divide by the
// Format fields without checking them, so ReadFormat must have accepted the format first.
struct Format {
    int channels = 0;
    int rate = 0;
    int bits = 0;
};

// Little-endian: starting from the last byte, 0x22 0x56 becomes 0x5622, or 22050. The caller
// ensures the bytes are there.
std::uint32_t Le(std::string_view b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(b[at + i]);
    return v;
}

int SampleAt(std::string_view data, std::size_t frame, int channel, const Format& f) {
    const int width = f.bits / 8;
    const std::size_t at = (frame * f.channels + channel) * width;
    // 8-bit samples are unsigned around 128, so 0, 128 and 255 become -32768, 0 and 32512.
    if (width == 1) return (static_cast<int>(static_cast<std::uint8_t>(data[at])) - 128) * 256;
    return static_cast<std::int16_t>(Le(data, at, 2));
}

std::vector<std::int16_t> MonoFrames(std::string_view data, const Format& f) {
    // Division drops an incomplete last frame: 10 bytes of 16-bit stereo give 2 frames.
    const std::size_t frames = data.size() / (static_cast<std::size_t>(f.channels) * (f.bits / 8));
    std::vector<std::int16_t> mono(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        int sum = 0;
        for (int c = 0; c < f.channels; ++c) sum += SampleAt(data, i, c, f);
        // The average of 16-bit values always fits 16 bits again, which the sum may not.
        mono[i] = static_cast<std::int16_t>(sum / f.channels);
    }
    return mono;
}

std::vector<std::int16_t> Resample(const std::vector<std::int16_t>& in, int fromRate) {
    if (fromRate == kAudioRate || in.empty()) return in;
    const std::size_t outCount = in.size() * static_cast<std::size_t>(kAudioRate) / fromRate;
    std::vector<std::int16_t> out(outCount);
    for (std::size_t i = 0; i < outCount; ++i) {
        // Linear interpolation: from 11025 per second, output 3 lies at position 1.5, halfway
        // between inputs 1 and 2.
        const double pos = static_cast<double>(i) * fromRate / kAudioRate;
        const std::size_t j = static_cast<std::size_t>(pos);
        const double frac = pos - static_cast<double>(j);
        const int a = in[std::min(j, in.size() - 1)];
        // Past the end the last sample is repeated.
        const int b = in[std::min(j + 1, in.size() - 1)];
        out[i] = static_cast<std::int16_t>(a + (b - a) * frac);
    }
    return out;
}

Format ReadFormat(std::string_view chunk, const std::string& name) {
    if (chunk.size() < 16) throw DataFileError(name, "format chunk too short");
    if (Le(chunk, 0, 2) != 1) throw DataFileError(name, "not uncompressed PCM");
    Format f{static_cast<int>(Le(chunk, 2, 2)), static_cast<int>(Le(chunk, 4, 4)),
             static_cast<int>(Le(chunk, 14, 2))};
    if (f.channels < 1 || f.channels > 8) throw DataFileError(name, "unsupported channel count");
    // A rate too large for int turns negative in the cast and fails here too.
    if (f.rate < 1000 || f.rate > 192000) throw DataFileError(name, "unsupported sample rate");
    if (f.bits != 8 && f.bits != 16) throw DataFileError(name, "unsupported sample size");
    return f;
}

}  // namespace

PcmSound DecodeWave(std::string_view bytes, const std::string& name) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        throw DataFileError(name, "not a wave file");
    std::optional<Format> format;
    std::optional<std::string_view> data;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string_view id = bytes.substr(at, 4);
        const std::size_t size = Le(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        // The declared size may exceed what is left; the loop condition keeps this subtraction
        // from wrapping.
        const std::size_t available = std::min(size, bytes.size() - body);
        if (id == "fmt ") format = ReadFormat(bytes.substr(body, available), name);
        if (id == "data") data = bytes.substr(body, available);  // a cut-off data chunk plays what it holds
        if (size > bytes.size() - body) break;
        // Chunks are padded to even length: one of size 5 with its body at 20 is followed by the
        // next at 26.
        at = body + size + (size & 1);
    }
    if (!format) throw DataFileError(name, "no format chunk");
    if (!data) throw DataFileError(name, "no data chunk");
    // Converting after the walk lets the two chunks come in either order; of duplicates, the last
    // counts.
    return PcmSound{Resample(MonoFrames(*data, *format), format->rate)};
}

PcmSound LoadWaveFile(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) throw DataFileError(path, "missing or not a file");
    std::string bytes;
    try {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (in.bad()) throw DataFileError(path, "cannot be read");
    } catch (const std::ios_base::failure&) {
        throw DataFileError(path, "cannot be read");
    }
    return DecodeWave(bytes, path);
}

}  // namespace kestrane::platform
