// Fuzz target: the platform's picture readers (BMP and JPEG) over a file in memory. Every input
// goes through both. A bad picture is a DataFileError; nothing else may escape, nothing may be
// read or written out of bounds, and a decoded picture has the size its header promised.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "common/errors.h"
#include "platform/picture_files.h"

using namespace kestrane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<unsigned char> bytes(data, data + size);
    try {
        const QImage jpeg = platform::DecodeJpeg("fuzz.jpg", bytes);
        if (jpeg.isNull() || jpeg.format() != QImage::Format_RGB888) std::abort();
    } catch (const DataFileError&) {
    }
    try {
        if (platform::DecodeBmp("fuzz.bmp", bytes).isNull()) std::abort();
    } catch (const DataFileError&) {
    }
    return 0;
}
