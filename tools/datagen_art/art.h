// The picture and sound generator's parts: each writes its files under the data root.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace kestrane::art {

struct Output {
    QString root;  // the data root: BMP/... and EFF/... go below it
    QString bmp(const QString& tail) const { return root + "/BMP/" + tail; }
    QString eff(const QString& tail) const { return root + "/EFF/" + tail; }
};

void WriteUnitPictures(const Output& out);     // unit sheets, strips, corners, icons, side views, explosions
void WriteTerrainPictures(const Output& out);  // sea, symbols, land, shades, textures, tile sets, blanks
void WriteSmallPictures(const Output& out);    // flags, damage and technology marks, insignia, medals
void WriteScreenPictures(const Output& out);   // menus, backgrounds, mission pictures, portraits
void WriteSounds(const Output& out);           // EFF/*.WAV

// A national flag, nation 1..8.
QImage NationFlag(int nation, int w, int h);

// Previews for people: every picture list cut into its indexed cells, and a map stretch.
void WriteContactSheet(const Output& out, const QString& pngPath);
void WriteMapMockup(const Output& out, const QString& pngPath);
void WriteScreenSamples(const Output& out, const QString& pngPath);  // screen pictures with sample labels

}  // namespace kestrane::art
