#pragma once

#include "picture/Picture.h"

#include <optional>

class QPushButton;
class QWidget;

// Plain palettes rather than style sheets where they suffice: style sheets
// cost start-up time.
void fillBackground(QWidget *w, Colour background, std::optional<Colour> text = {});

// A colour button's face: the colour it stands for, with a thin dark border.
// Its name, for those who cannot see the face, is what it sets and the colour.
void showColour(QPushButton *b, Colour c, const QString &purpose = {});
