// Pictograms of the facilities a guide map points to, shared by the
// landmark signs of sheet A and the stamps of sheet B.
#pragma once

#include "Canvas.h"

namespace sheetgen {

namespace picto {
// Each draws in one colour about the centre of a 32 x 32 cell, within 22 x 22.
void cup(Canvas &c, QRgb k);
void bowl(Canvas &c, QRgb k);
void burger(Canvas &c, QRgb k);
void forkKnife(Canvas &c, QRgb k);
void bread(Canvas &c, QRgb k);
void book(Canvas &c, QRgb k);
void cart(Canvas &c, QRgb k);
void shirt(Canvas &c, QRgb k);
void flower(Canvas &c, QRgb k);
void washer(Canvas &c, QRgb k);
void pencil(Canvas &c, QRgb k);
void bed(Canvas &c, QRgb k);
void carSide(Canvas &c, QRgb k);
void bike(Canvas &c, QRgb k);
void bus(Canvas &c, QRgb k);
void pump(Canvas &c, QRgb k);
void swimmer(Canvas &c, QRgb k);
void golf(Canvas &c, QRgb k);
void runner(Canvas &c, QRgb k);
void ball(Canvas &c, QRgb k);
void mail(Canvas &c, QRgb k);
void yen(Canvas &c, QRgb k);
void pill(Canvas &c, QRgb k);
void tooth(Canvas &c, QRgb k);
void plusCross(Canvas &c, QRgb k);
void pram(Canvas &c, QRgb k);
void wheelchair(Canvas &c, QRgb k);
void camera(Canvas &c, QRgb k);
void note(Canvas &c, QRgb k);
void film(Canvas &c, QRgb k);
void hanger(Canvas &c, QRgb k);
void tv(Canvas &c, QRgb k);
void scissors(Canvas &c, QRgb k);
void key(Canvas &c, QRgb k);
void house(Canvas &c, QRgb k);
void bath(Canvas &c, QRgb k);
void dog(Canvas &c, QRgb k);
void person(Canvas &c, QRgb k);
void family(Canvas &c, QRgb k);
void parkTree(Canvas &c, QRgb k);
void train(Canvas &c, QRgb k);
void plane(Canvas &c, QRgb k);
void phone(Canvas &c, QRgb k);
void ring(Canvas &c, QRgb k);
void clock(Canvas &c, QRgb k);
void glasses(Canvas &c, QRgb k);
void beer(Canvas &c, QRgb k);
void cake(Canvas &c, QRgb k);
void fish(Canvas &c, QRgb k);
void gavel(Canvas &c, QRgb k);
void star(Canvas &c, QRgb k);
} // namespace picto

using Picto = void (*)(Canvas &, QRgb);
// A coloured rim, white inside, the pictogram in the rim's colour (or `ink`).
void roundSign(Canvas &c, QRgb rim, Picto p, QRgb ink = 0);
// The pictogram in white on a coloured square board.
void squareSign(Canvas &c, QRgb board, Picto p);

} // namespace sheetgen
