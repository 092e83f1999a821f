// Pictures from files by name: Windows BMPs and JPEGs (the JPEGs through libjpeg itself).
// A missing, truncated or foreign file raises DataFileError naming the file; nothing exits.
#pragma once

#include <QImage>
#include <cstdint>
#include <string>
#include <vector>

namespace kestrane::platform {

// A JPEG decoded to 24-bit RGB (Format_RGB888).
QImage LoadJpegFile(const std::string& path);
QImage LoadBmpFile(const std::string& path);
// The same readers over a file's bytes in memory; `name` is the file the errors name.
QImage DecodeJpeg(const std::string& name, const std::vector<unsigned char>& bytes);
QImage DecodeBmp(const std::string& name, const std::vector<unsigned char>& bytes);
// By the file's extension: ".jpg" and ".jpeg" (any case) are JPEGs, everything else a BMP.
QImage LoadPicture(const std::string& path);

// The picture a screen paints from: decoded once and kept while the file keeps its size and
// modification time, in 32-bit form so that drawing it is a plain copy. A file that cannot be
// read raises DataFileError at every call, as LoadPicture does; nothing of it is kept. The
// pictures used least recently are let go beyond one full screen's worth.
QImage CachedPicture(const std::string& path);
// Lets every kept picture go.
void ForgetCachedPictures();
// The bytes the kept pictures may take together (4 MB unless changed, as tests do); returns the
// budget it replaces. Pictures beyond it are let go at once, the least recently used first.
std::int64_t SetCachedPictureBudget(std::int64_t bytes);

}  // namespace kestrane::platform
