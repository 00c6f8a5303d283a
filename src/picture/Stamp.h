#pragma once

#include <QImage>
#include <QPoint>
#include <QRgb>

// Stamping a small picture onto a larger one with one colour left out, and
// the one-byte-per-pixel masks such stamps are built from. Everything is
// clipped to the target; pictures are RGB32, masks Grayscale8 (0 = empty).
namespace stamp {

// Every pixel of src that is not exactly key goes to dst at at + (x, y).
void exceptKey(QImage &dst, QPoint at, const QImage &src, QRgb key);

// The same with src turned a quarter clockwise first: dst at at + (u, v)
// takes src's pixel (v, src.height() - 1 - u), so src's left column ends up
// as the top row.
void exceptKeyTurnedClockwise(QImage &dst, QPoint at, const QImage &src, QRgb key);

// A mask's set pixels, in one colour, onto dst at at + (x, y).
void paintMask(QImage &dst, QPoint at, const QImage &mask, QRgb colour);

// The mask grown by one pixel in each of the eight directions: a pixel is
// set when it or any pixel touching it (also diagonally) is set.
QImage grownByOne(const QImage &mask);

} // namespace stamp
