#pragma once

#include "picture/Picture.h"

#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

// Map labels: a short text drawn bold into a buffer of its own, with an
// optional one-pixel edge and background box, then stamped into a cell with
// everything of the key colour left out.
namespace label {

// The buffer's fill; pixels of exactly this colour never reach the map.
constexpr Colour kKeyColour = 0x99FFFF;

// Sizes are points on a 96 dpi screen, whole pixels as such screens give
// them (10 pt is 13 px).
int pixelSizeForPoints(int points);
// The label face, hinted and aliased so that every pixel drawn is exactly
// the colour asked for, and bold: the face's own bold where it has one,
// otherwise (font not bold) one pixel more per character, which the
// renderer fills by doubling each stroke to the right.
QFont labelFont(const QString &face, int points);

// The faces offered: every family that writes Japanese, sorted, with the two
// classic gothic names in place of the families that stand in for them.
QStringList labelFaces();

// Whether a character is set on its side in the line that vertical writing
// builds (full-width characters), rather than in the line's direction (the
// long-vowel mark, dashes, brackets, half-width letters and digits).
bool setSideways(char32_t c);

struct Style {
    QString face;
    int points = 10;
    bool vertical = false;
    bool edge = true;
    bool background = false;
    Colour text = kWhite;
    Colour edgeColour = kBlack;
    Colour backgroundColour = kWhite;
    bool roadNumber = false; // the plate's number sits one pixel further left
};

// W x H: the text's advance width and the font's line height. For vertical
// writing, of the line with the full-width characters on their side.
QSize measure(const QString &text, const QFont &font, bool vertical);

// The label buffer, (W + 2) x (H + 2), RGB32. Vertical text lies in it as
// one line turned a quarter counter-clockwise; the vertical stamp stands it up.
QImage RenderLabel(const QString &text, const Style &style);

// Alignment in the cell: 0 left (top), 1 centre (middle), 2 right (bottom).
// The cell's top-left pixel is (left, top) in the target.
// Where the stamp puts the buffer for the cell at (left, top): the label may
// reach past its cell.
QRect LabelArea(int left, int top, const QImage &buffer, int alignment, bool vertical);
void StampLabelHorizontal(QImage &target, int left, int top, const QImage &buffer, int alignment);
void StampLabelVertical(QImage &target, int left, int top, const QImage &buffer, int alignment);

} // namespace label
