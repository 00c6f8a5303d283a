#pragma once

#include "picture/Picture.h"

#include <optional>

class QPushButton;
class QWidget;

// Plain palettes rather than style sheets where they suffice: style sheets
// cost start-up time.
void fillBackground(QWidget *w, Colour background, std::optional<Colour> text = {});

// A colour button's face: the colour it stands for, with a thin dark border.
void showColour(QPushButton *b, Colour c);
