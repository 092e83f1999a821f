// Wave files decoded to 16-bit mono samples at one rate, so the audio thread only copies.
// Reads uncompressed PCM (8 or 16 bits, any channel count); anything else is DataFileError.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kestrane::platform {

inline constexpr int kAudioRate = 22050;

struct PcmSound {
    std::vector<std::int16_t> samples;  // mono, kAudioRate per second
};

// `name` names the file in errors.
PcmSound DecodeWave(std::string_view bytes, const std::string& name);
PcmSound LoadWaveFile(const std::string& path);

}  // namespace kestrane::platform
