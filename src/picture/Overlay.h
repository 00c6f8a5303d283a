#pragma once

#include "picture/Picture.h"

#include <QLine>
#include <QRect>

// A rectangle or line drawn above a picture by its view and never part of the
// picture's image, so it never reaches a copy, a file, a print or the clipboard.
struct Overlay {
    enum class Kind { Rectangle, Line };
    enum class Mode { Copy, MaskPen, Invert };
    enum class Style { Solid, Dotted };

    Kind kind = Kind::Rectangle;
    QRect rect;      // rectangles: left, top, width, height
    QLine line;      // lines: both end points, inclusive
    Colour borderColor = kBlack;
    int borderWidth = 1;
    Style borderStyle = Style::Solid;
    bool filled = false;
    Colour fillColor = kWhite;
    Mode mode = Mode::Copy; // applies to the fill and the border
    bool visible = true;

    // The area the overlay may touch, for partial repaints.
    QRect bounds() const
    {
        if (kind == Kind::Line)
            return QRect(line.p1(), line.p2()).normalized().adjusted(-borderWidth, -borderWidth, borderWidth, borderWidth);
        return rect.adjusted(-1, -1, 1, 1);
    }
};
