// Small drawing helpers shared by the picture generator: deterministic noise, the crisp
// transparent-white finish of map sprites, sheet assembly and file output.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>
#include <cstdint>

#include "picture_layout.h"

namespace kestrane::art {

// Integer hash noise: the same inputs give the same value on every run and machine.
std::uint32_t Hash(std::uint32_t a, std::uint32_t b = 0, std::uint32_t c = 0);
double Noise01(std::uint32_t a, std::uint32_t b = 0, std::uint32_t c = 0);
// Smooth value noise over a periodic lattice (period in lattice units) in 0..1.
double ValueNoise(double x, double y, int period, std::uint32_t seed);
// Fractal noise that tiles with the given period in pixels (a multiple of 8).
double TiledFbm(double x, double y, int periodPx, std::uint32_t seed, int octaves = 4);

// A fresh ARGB canvas, fully transparent.
QImage NewCanvas(int w, int h);
// Turns an antialiased ARGB drawing into a sprite over pure white: pixels at least half covered
// keep their own colour (never pure white), the rest become white.
QImage FlattenOnWhite(const QImage& argb);
// The same, over a given opaque background.
QImage FlattenOver(const QImage& argb, const QImage& background);
// Replaces pure white and the jungle key colour inside an opaque picture by near colours.
void AvoidKeyColours(QImage& img, bool keepWhite, bool keepGreen);

constexpr QRgb kWhite = 0xFFFFFFFFu;
constexpr QRgb kJungleGreen = 0xFF008000u;  // land texture shows through this colour
inline const QColor kSeparator{96, 96, 96};

// A sheet filled with white and its separator lines drawn.
QImage NewSheet(int w, int h, bool transparent);
void DrawGridLines(QImage& sheet, const GridSheet& g);
void Blit(QImage& dst, const QImage& src, int x, int y);

// Output.
void SaveBmp(const QImage& img, const QString& path);
void SaveJpg(const QImage& img, const QString& path);
void SavePicture(const QImage& img, const QString& path);  // by extension

QColor Mix(const QColor& a, const QColor& b, double t);
QColor Shade(const QColor& c, double f);  // f < 1 darker, > 1 lighter

}  // namespace kestrane::art
