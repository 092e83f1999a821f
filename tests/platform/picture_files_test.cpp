// Picture files: JPEG through libjpeg and BMP, with clear errors for bad files, and the cache
// the screens paint from.
#include "platform/picture_files.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "common/errors.h"
#include "platform/canvas.h"

namespace kestrane::platform {
namespace {

// Four solid quadrants, easy to check after lossy compression.
QImage Quadrants(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    // The index is 2 for the lower half plus 1 for the right half: red, blue above, green, near
    // white below. In a 64x48 picture (50, 10) has index 1, blue.
    const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(0, 160, 0), qRgb(250, 250, 250)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, colours[(y >= h / 2) * 2 + (x >= w / 2)]);
    return img;
}

// Allows 12 steps of difference in each channel for JPEG loss; alpha is not compared.
bool Near(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) <= 12 && std::abs(qGreen(a) - qGreen(b)) <= 12 &&
           std::abs(qBlue(a) - qBlue(b)) <= 12;
}

class PictureFiles : public ::testing::Test {
  protected:
    std::string Path(const char* name) const { return dir.filePath(name).toStdString(); }
    // The file object closes, and so flushes, when this function returns, before a loader opens
    // the path. The check is an EXPECT because gtest's ASSERT macros cannot be used in a function
    // that returns a value.
    std::string WriteBytes(const char* name, const QByteArray& bytes) const {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return Path(name);
    }
    std::string WriteJpeg(const char* name, const QImage& img) const {
        EXPECT_TRUE(img.save(dir.filePath(name), "JPG", 95));
        return Path(name);
    }
    static QByteArray Bytes(const std::string& path) {
        QFile f(QString::fromStdString(path));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    // gtest builds a new fixture for each test, so each has a directory of its own, removed with
    // it.
    QTemporaryDir dir;
};

// Passes only if the loader throws DataFileError with exactly the given path and a reason
// containing the given text. An exception of another type is not caught here and fails the test
// through gtest.
template <typename F>
void ExpectFileError(F load, const std::string& path, const char* reasonPart) {
    try {
        load(path);
        ADD_FAILURE() << "no error for " << path;
    } catch (const DataFileError& e) {
        EXPECT_EQ(e.file(), path);
        EXPECT_NE(e.reason().find(reasonPart), std::string::npos) << e.reason();
    }
}

TEST_F(PictureFiles, JpegDecodesToRgb888WithItsSizeAndColours) {
    QImage source = Quadrants(64, 48);
    std::string path = WriteJpeg("sareni.jpg", source);
    QImage img = LoadJpegFile(path);
    // The size must be right before the pixels are read at fixed points.
    ASSERT_EQ(img.size(), QSize(64, 48));
    EXPECT_EQ(img.format(), QImage::Format_RGB888);
    // One point in each quadrant, kept away from the borders at x = 32 and y = 24, where
    // compression mixes the colours.
    for (QPoint p : {QPoint(10, 10), QPoint(50, 10), QPoint(10, 40), QPoint(50, 40)})
        EXPECT_TRUE(Near(img.pixel(p), source.pixel(p))) << p.x() << "," << p.y();
}

TEST_F(PictureFiles, GreyscaleJpegComesOutAsRgb) {
    QImage grey = Quadrants(16, 16).convertToFormat(QImage::Format_Grayscale8);
    QImage img = LoadJpegFile(WriteJpeg("grey.jpg", grey));
    EXPECT_EQ(img.format(), QImage::Format_RGB888);
    // The source pixel has equal channels, so the check also shows that the grey value was spread
    // over all three.
    EXPECT_TRUE(Near(img.pixel(2, 2), grey.pixel(2, 2)));
}

// Busy pixels, so that most of the file is picture data and a cut lands inside the scan.
QImage Busy(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (x ^ y) * 5 % 256));
    return img;
}

TEST_F(PictureFiles, BadJpegFilesRaiseDataFileErrorNamingTheFile) {
    QByteArray whole = Bytes(WriteJpeg("whole.jpg", Busy(128, 128)));
    // Makes sure that 40 bytes are only the start of the headers and that three quarters of the
    // file reach into the picture data.
    ASSERT_GT(whole.size(), 4000);
    // libjpeg itself would only warn here and fill the rest of the picture with grey.
    ExpectFileError(LoadJpegFile, WriteBytes("cut.jpg", whole.left(whole.size() * 3 / 4)), "JPEG");
    ExpectFileError(LoadJpegFile, WriteBytes("header.jpg", whole.left(40)), "JPEG");
    ExpectFileError(LoadJpegFile, WriteBytes("text.jpg", "this is not a picture\n"), "JPEG");
    ExpectFileError(LoadJpegFile, WriteBytes("empty.jpg", QByteArray()), "empty");
    // No file is written under this name; the loader must report that differently from an empty
    // file.
    ExpectFileError(LoadJpegFile, Path("missing.jpg"), "not found");
}

TEST_F(PictureFiles, BmpLoadsExactlyAndBadBmpRaises) {
    QImage source = Quadrants(10, 6);
    ASSERT_TRUE(source.convertToFormat(QImage::Format_RGB888).save(dir.filePath("MR_POZ.BMP"), "BMP"));
    QImage img = LoadBmpFile(Path("MR_POZ.BMP"));
    ASSERT_EQ(img.size(), QSize(10, 6));
    // BMP is lossless, so the pixel must match exactly. The lower right corner is near white and
    // the upper right one blue, so a picture read upside down would fail.
    EXPECT_EQ(img.pixel(9, 5), source.pixel(9, 5));
    // The text starts with the BMP signature "BM", so the loader cannot rely on those two bytes
    // alone.
    ExpectFileError(LoadBmpFile, WriteBytes("bad.bmp", "BM not really"), "BMP");
    ExpectFileError(LoadBmpFile, Path("none.bmp"), "not found");
    QByteArray whole = Bytes(Path("MR_POZ.BMP"));
    // A row of ten 24-bit pixels takes 32 bytes with its padding, so removing 20 bytes cuts into
    // the last stored row while the headers stay whole.
    ExpectFileError(LoadBmpFile, WriteBytes("cut.bmp", whole.left(whole.size() - 20)), "ends early");
}

TEST_F(PictureFiles, LoadPictureChoosesTheReaderByExtension) {
    std::string jpeg = WriteJpeg("AVIO.JPG", Quadrants(8, 8));
    EXPECT_EQ(LoadPicture(jpeg).format(), QImage::Format_RGB888);
    // A JPEG under a BMP name is read as a BMP, and so it is refused.
    std::string misnamed = WriteBytes("AVIO.BMP", Bytes(jpeg));
    ExpectFileError(LoadPicture, misnamed, "BMP");
    Bitmap b;
    b.LoadFromFile(jpeg);
    EXPECT_EQ(b.Width(), 8);
    // The bitmap holds its picture as RGB32, whereas LoadPicture returned RGB888 for the same
    // file.
    EXPECT_EQ(b.Image().format(), QImage::Format_RGB32);
}

// The screens paint from the cache at every paint: one decoding while the file stays as it is,
// a new one when its size or time changes, and a spoilt file reported at every call.
TEST_F(PictureFiles, CachedPicturesAreDecodedOnceAndReadAgainWhenTheFileChanges) {
    ForgetCachedPictures();
    const std::string jpeg = WriteJpeg("sareni1024.JPG", Quadrants(16, 12));
    const QImage first = CachedPicture(jpeg);
    EXPECT_EQ(first.format(), QImage::Format_RGB32);
    EXPECT_EQ(first, LoadJpegFile(jpeg).convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(CachedPicture(jpeg).cacheKey(), first.cacheKey()) << "decoded again";

    const std::string bmp = Path("ZNAK.BMP");
    ASSERT_TRUE(Quadrants(10, 6).save(QString::fromStdString(bmp), "BMP"));
    const qint64 kept = CachedPicture(bmp).cacheKey();
    // The same size, other pixels, a later time: read again.
    QImage other(10, 6, QImage::Format_RGB32);
    other.fill(qRgb(1, 2, 3));
    ASSERT_TRUE(other.save(QString::fromStdString(bmp), "BMP"));
    std::filesystem::last_write_time(bmp, std::filesystem::last_write_time(bmp) + std::chrono::seconds(2));
    EXPECT_NE(CachedPicture(bmp).cacheKey(), kept);
    EXPECT_EQ(CachedPicture(bmp).pixel(0, 0), qRgb(1, 2, 3));

    const QByteArray whole = Bytes(bmp);
    WriteBytes("ZNAK.BMP", whole.left(whole.size() - 20));
    for (int call = 0; call < 2; ++call) ExpectFileError(CachedPicture, bmp, "ends early");
    std::filesystem::remove(bmp);
    ExpectFileError(CachedPicture, bmp, "not found");
    EXPECT_EQ(CachedPicture(jpeg).cacheKey(), first.cacheKey());
}

// Pictures beyond the budget are let go, the one used least recently first: with room for
// three, a fourth drops the one not drawn for longest, not the one read first.
TEST_F(PictureFiles, TheCacheKeepsItsBudgetByDroppingTheLeastRecentlyUsed) {
    ForgetCachedPictures();
    const QImage square = Quadrants(16, 16);  // 1 KB in its 32-bit form
    const std::int64_t old = SetCachedPictureBudget(3 * square.sizeInBytes());
    std::map<std::string, qint64> key;
    for (const char* name : {"A.BMP", "B.BMP", "C.BMP", "D.BMP"}) {
        ASSERT_TRUE(square.save(dir.filePath(name), "BMP"));
        if (std::string(name) == "D.BMP") CachedPicture(Path("A.BMP"));  // A drawn again
        key[name] = CachedPicture(Path(name)).cacheKey();
    }
    EXPECT_EQ(CachedPicture(Path("A.BMP")).cacheKey(), key["A.BMP"]) << "the first read, used since, kept";
    EXPECT_EQ(CachedPicture(Path("C.BMP")).cacheKey(), key["C.BMP"]);
    EXPECT_EQ(CachedPicture(Path("D.BMP")).cacheKey(), key["D.BMP"]);
    EXPECT_NE(CachedPicture(Path("B.BMP")).cacheKey(), key["B.BMP"]) << "the least recently used let go";
    // B back in lets A go, now the least recently used.
    EXPECT_EQ(CachedPicture(Path("D.BMP")).cacheKey(), key["D.BMP"]);
    EXPECT_NE(CachedPicture(Path("A.BMP")).cacheKey(), key["A.BMP"]);
    SetCachedPictureBudget(old);
    ForgetCachedPictures();
}

}  // namespace
}  // namespace kestrane::platform
