// Picture readers. libjpeg reports errors through error_exit, which would end the program;
// ours jumps back to the decoder, which turns the message into DataFileError. Warnings
// (such as a file ending early, which libjpeg would pad with grey) are errors here too.
#include "platform/picture_files.h"

#include <jpeglib.h>

#include <algorithm>
#include <cctype>
#include <csetjmp>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "state/errors.h"

namespace kestrane::platform {

namespace {

constexpr unsigned kMaxSide = 16384;  // larger pictures are taken as broken files

struct JpegErrors {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void JumpOnError(j_common_ptr cinfo) {
    auto* errors = reinterpret_cast<JpegErrors*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, errors->message);
    std::longjmp(errors->jump, 1);
}

void JumpOnWarning(j_common_ptr cinfo, int level) {
    if (level < 0) JumpOnError(cinfo);  // trace messages (level >= 0) are ignored
}

struct JpegSession {
    jpeg_decompress_struct cinfo{};
    JpegErrors errors{};
    bool created = false;
    ~JpegSession() {
        if (created) jpeg_destroy_decompress(&cinfo);
    }
};

// Each step owns its setjmp; only C frames lie between it and the longjmp.
bool StartDecoding(JpegSession& s, const std::vector<unsigned char>& bytes) {
    s.cinfo.err = jpeg_std_error(&s.errors.base);
    s.errors.base.error_exit = JumpOnError;
    s.errors.base.emit_message = JumpOnWarning;
    if (setjmp(s.errors.jump)) return false;
    jpeg_create_decompress(&s.cinfo);
    s.created = true;
    jpeg_mem_src(&s.cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&s.cinfo, TRUE);
    s.cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&s.cinfo);
    return true;
}

bool ReadRows(JpegSession& s, unsigned char* base, qsizetype stride) {
    if (setjmp(s.errors.jump)) return false;
    while (s.cinfo.output_scanline < s.cinfo.output_height) {
        JSAMPROW row = base + stride * static_cast<qsizetype>(s.cinfo.output_scanline);
        jpeg_read_scanlines(&s.cinfo, &row, 1);
    }
    jpeg_finish_decompress(&s.cinfo);
    return true;
}

std::vector<unsigned char> ReadWholeFile(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) throw DataFileError(path, "file not found");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DataFileError(path, "cannot be opened");
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.empty()) throw DataFileError(path, "file is empty");
    return bytes;
}

bool HasJpegExtension(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".jpg" || ext == ".jpeg";
}

}  // namespace

QImage LoadJpegFile(const std::string& path) {
    std::vector<unsigned char> bytes = ReadWholeFile(path);
    JpegSession s;
    if (!StartDecoding(s, bytes))
        throw DataFileError(path, std::string("bad JPEG picture: ") + s.errors.message);
    if (s.cinfo.output_components != 3 || s.cinfo.output_width > kMaxSide || s.cinfo.output_height > kMaxSide)
        throw DataFileError(path, "unsupported JPEG picture");
    QImage image(static_cast<int>(s.cinfo.output_width), static_cast<int>(s.cinfo.output_height),
                 QImage::Format_RGB888);
    if (image.isNull()) throw DataFileError(path, "picture too large");
    if (!ReadRows(s, image.bits(), image.bytesPerLine()))
        throw DataFileError(path, std::string("bad JPEG picture: ") + s.errors.message);
    return image;
}

QImage LoadBmpFile(const std::string& path) {
    std::vector<unsigned char> bytes = ReadWholeFile(path);
    QImage image;
    if (!image.loadFromData(bytes.data(), static_cast<int>(bytes.size()), "BMP"))
        throw DataFileError(path, "not a readable BMP picture");
    return image;
}

QImage LoadPicture(const std::string& path) {
    return HasJpegExtension(path) ? LoadJpegFile(path) : LoadBmpFile(path);
}

}  // namespace kestrane::platform
