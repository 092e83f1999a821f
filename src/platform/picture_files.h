// Pictures from files by name: Windows BMPs and JPEGs (the JPEGs through libjpeg itself).
// A missing, truncated or foreign file raises DataFileError naming the file; nothing exits.
#pragma once

#include <QImage>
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

}  // namespace kestrane::platform
