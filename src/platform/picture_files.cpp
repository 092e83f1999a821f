// Picture readers. libjpeg reports errors through error_exit, which would end the program;
// ours jumps back to the decoder, which turns the message into DataFileError. Warnings
// (such as a file ending early, which libjpeg would pad with grey) are errors here too.
#include "platform/picture_files.h"

#include <jpeglib.h>

#include <QFile>
#include <algorithm>
#include <cctype>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <list>
#include <unordered_map>
#include <vector>

#include "common/errors.h"

namespace kestrane::platform {

namespace {

constexpr unsigned kMaxSide = 16384;  // larger pictures are taken as broken files

std::uint32_t LittleEndian(const std::vector<unsigned char>& b, std::size_t at, int width) {
    std::uint32_t v = 0;
    for (int i = width - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<std::size_t>(i)];
    return v;
}

// Qt's reader fills a truncated BMP with black and calls it a success, so an uncompressed
// picture must hold all its rows. Compressed and unusual headers are left to Qt.
// `b` holds the file's first bytes (at least its headers), `fileSize` the whole file's length.
constexpr std::size_t kInfoHeaderEnd = 14 + 40;
bool UncompressedBmpIsComplete(const std::vector<unsigned char>& b, std::uint64_t fileSize) {
    if (b.size() < kInfoHeaderEnd || b[0] != 'B' || b[1] != 'M') return true;
    const std::uint32_t infoSize = LittleEndian(b, 14, 4);
    const std::uint32_t compression = LittleEndian(b, 30, 4);
    if (infoSize < 40 || (compression != 0 && compression != 3)) return true;
    const std::uint64_t offset = LittleEndian(b, 10, 4);
    const std::int32_t width = static_cast<std::int32_t>(LittleEndian(b, 18, 4));
    const std::int32_t height = static_cast<std::int32_t>(LittleEndian(b, 22, 4));
    const std::uint32_t bitsPerPixel = LittleEndian(b, 28, 2);
    const std::uint64_t rowBytes =
        ((static_cast<std::uint64_t>(width < 0 ? -std::int64_t{width} : width) * bitsPerPixel + 31) / 32) * 4;
    const std::uint64_t rows = static_cast<std::uint64_t>(height < 0 ? -std::int64_t{height} : height);
    return fileSize >= offset + rowBytes * rows;
}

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

// The file's first `limit` bytes (all of it by default); `size` receives the file's length.
std::vector<unsigned char> ReadFileStart(const std::string& path, std::uint64_t& size,
                                         std::uint64_t limit = ~std::uint64_t{0}) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) throw DataFileError(path, "file not found");
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) throw DataFileError(path, "cannot be opened");
    const std::streamoff length = in.tellg();
    if (length <= 0) throw DataFileError(path, "file is empty");
    size = static_cast<std::uint64_t>(length);
    std::vector<unsigned char> bytes(static_cast<std::size_t>(std::min(size, limit)));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        throw DataFileError(path, "cannot be read");
    return bytes;
}

std::vector<unsigned char> ReadWholeFile(const std::string& path) {
    std::uint64_t size = 0;
    return ReadFileStart(path, size);
}

bool HasJpegExtension(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".jpg" || ext == ".jpeg";
}

// Pictures kept for the screens, the most recently used first. The budget holds one full-size
// (1024 x 768, 32-bit) background besides the small pictures: a screen paints from its own, and
// memory is what the game is short of.
class PictureCache {
  public:
    QImage Get(const std::string& path) {
        std::error_code ec;
        const auto time = std::filesystem::last_write_time(path, ec);
        const auto size = ec ? 0 : std::filesystem::file_size(path, ec);
        auto found = entries_.find(path);
        if (found != entries_.end()) {
            Entry& e = *found->second;
            if (!ec && e.time == time && e.size == size) {
                order_.splice(order_.begin(), order_, found->second);
                return e.image;
            }
            Drop(found);  // changed or gone: read afresh, and a spoilt file is reported again
        }
        QImage image = LoadPicture(path);
        if (!image.hasAlphaChannel() && image.format() != QImage::Format_RGB32)
            image = image.convertToFormat(QImage::Format_RGB32);
        if (ec) return image;  // a file whose time cannot be read is not kept
        order_.push_front(Entry{path, time, size, image});
        entries_[path] = order_.begin();
        bytes_ += image.sizeInBytes();
        Trim();
        return image;
    }

    std::int64_t SetBudget(std::int64_t bytes) {
        const std::int64_t old = budget_;
        budget_ = bytes;
        Trim();
        return old;
    }

    void Clear() {
        entries_.clear();
        order_.clear();
        bytes_ = 0;
    }

  private:
    // The newest picture stays even when it alone is over the budget: it is about to be drawn.
    void Trim() {
        while (bytes_ > budget_ && order_.size() > 1) Drop(entries_.find(order_.back().path));
    }

    struct Entry {
        std::string path;
        std::filesystem::file_time_type time;
        std::uintmax_t size = 0;
        QImage image;
    };
    using Order = std::list<Entry>;

    void Drop(std::unordered_map<std::string, Order::iterator>::iterator at) {
        bytes_ -= at->second->image.sizeInBytes();
        order_.erase(at->second);
        entries_.erase(at);
    }

    Order order_;
    std::unordered_map<std::string, Order::iterator> entries_;
    qsizetype bytes_ = 0;
    std::int64_t budget_ = 4 * 1024 * 1024;
};

PictureCache& Cache() {
    static PictureCache cache;
    return cache;
}

}  // namespace

QImage DecodeJpeg(const std::string& path, const std::vector<unsigned char>& bytes) {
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

QImage DecodeBmp(const std::string& path, const std::vector<unsigned char>& bytes) {
    if (!UncompressedBmpIsComplete(bytes, bytes.size()))
        throw DataFileError(path, "BMP picture data ends early");
    QImage image;
    if (!image.loadFromData(bytes.data(), static_cast<int>(bytes.size()), "BMP"))
        throw DataFileError(path, "not a readable BMP picture");
    return image;
}

QImage LoadJpegFile(const std::string& path) {
    return DecodeJpeg(path, ReadWholeFile(path));
}

// Read by Qt from the file itself, so that a large sheet is never held twice (file and picture).
QImage LoadBmpFile(const std::string& path) {
    std::uint64_t size = 0;
    const std::vector<unsigned char> header = ReadFileStart(path, size, kInfoHeaderEnd);
    if (!UncompressedBmpIsComplete(header, size)) throw DataFileError(path, "BMP picture data ends early");
    QImage image;
    if (!image.load(QFile::decodeName(path.c_str()), "BMP"))
        throw DataFileError(path, "not a readable BMP picture");
    return image;
}

QImage LoadPicture(const std::string& path) {
    return HasJpegExtension(path) ? LoadJpegFile(path) : LoadBmpFile(path);
}

QImage CachedPicture(const std::string& path) {
    return Cache().Get(path);
}

void ForgetCachedPictures() {
    Cache().Clear();
}

std::int64_t SetCachedPictureBudget(std::int64_t bytes) {
    return Cache().SetBudget(bytes);
}

}  // namespace kestrane::platform
