#pragma once

#include "picture/Picture.h"

#include <QString>

// How a colour is spoken to someone who cannot see it: a plain Japanese
// description followed by its red, green and blue values, for example
// "薄い赤 (255, 192, 192)". The numbers keep two close colours apart; the
// words say roughly what the colour is.
QString colourDescription(Colour c);
