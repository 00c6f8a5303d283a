/*
 * Paints the icon maker's toolbar and tool-button pictures with QPainter rather than loading them
 * from files. render makes a square image, fills it and hands an antialiased painter to one
 * drawing function. toolbarPicture picks a 48-pixel glyph on a transparent background by toolbar
 * index; toolPicture picks a 32-pixel glyph on white, framed in grey, by tool index. Toolbar
 * glyphs use light ink and accent colours, tool glyphs thin dark strokes. Where shapes overlap,
 * punch must run before the upper shape is drawn.
 */
#include "iconmaker/IconMakerArtwork.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>

namespace iconart {
namespace {

// The main window's toolbar palette and stroke, so both toolbars read as one family.
const QColor kInk(0xF4, 0xF4, 0xF4);
const QColor kBlue(0x4F, 0xA8, 0xFF);
const QColor kGreen(0x4C, 0xCB, 0x74);
const QColor kAmber(0xFF, 0xBE, 0x3B);
const QColor kRed(0xF2, 0x55, 0x4B);
const QColor kDark(0x30, 0x30, 0x30);
// Default line width of the toolbar glyphs, in pixels of the 48-pixel canvas.
constexpr qreal kStroke = 3.0;

using Painting = std::function<void(QPainter &)>;

QImage render(int size, const QColor &background, const Painting &paint)
{
    // An alpha channel is needed so that a transparent background and punch's cleared gaps stay
    // see-through.
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(background);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p);
    return img;
}

QPen pen(const QColor &c = kInk, qreal w = kStroke)
{
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Clears a gap around a shape lying over another, so both stay legible.
void punch(QPainter &p, const QPainterPath &shape, qreal gap)
{
    p.save();
    // Clear mode erases to transparent whatever lies under the shape and under a stroke of width 2
    // * gap, half of which falls outside it, so a band gap pixels wide is opened around the shape;
    // drawing the shape afterwards leaves that band empty.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.setPen(QPen(Qt::black, 2 * gap, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::black);
    p.drawPath(shape);
    p.restore();
}

QPainterPath rounded(QRectF r, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

void page(QPainter &p, QRectF r, const QColor &fill)
{
    // The page's outline is punched first, so it cuts a gap into whatever lies beneath before it
    // is filled.
    const QPainterPath path = rounded(r, 2);
    punch(p, path, 1.5);
    p.setPen(pen(kInk, 2.5));
    p.setBrush(fill);
    p.drawPath(path);
    p.setPen(pen(kInk, 2));
    // Two text lines, 7 and 12 pixels below the top; the second stops 2 pixels shorter on the
    // right.
    p.drawLine(QPointF(r.left() + 4, r.top() + 7), QPointF(r.right() - 4, r.top() + 7));
    p.drawLine(QPointF(r.left() + 4, r.top() + 12), QPointF(r.right() - 6, r.top() + 12));
}

void drawNew(QPainter &p)
{
    QPainterPath sheet;
    // A sheet with its top-right corner cut off; the polyline from (25, 6) down to (25, 15) and
    // across to (34, 15) draws the fold.
    sheet.moveTo(9, 6);
    sheet.lineTo(25, 6);
    sheet.lineTo(34, 15);
    sheet.lineTo(34, 40);
    sheet.lineTo(9, 40);
    sheet.closeSubpath();
    p.setPen(pen());
    p.setBrush(Qt::NoBrush);
    p.drawPath(sheet);
    p.drawPolyline(QPolygonF({QPointF(25, 6), QPointF(25, 15), QPointF(34, 15)}));
    QPainterPath dot;
    dot.addEllipse(QPointF(34, 34), 9.5, 9.5);
    // The green plus badge lies over the sheet's bottom-right corner, so a 2.5-pixel gap is
    // cleared around it before it is filled.
    punch(p, dot, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawPath(dot);
    p.setPen(pen(kInk, 2.6));
    p.drawLine(QPointF(29.5, 34), QPointF(38.5, 34));
    p.drawLine(QPointF(34, 29.5), QPointF(34, 38.5));
}

void drawOpen(QPainter &p)
{
    p.setPen(pen());
    p.setBrush(Qt::NoBrush);
    // The folder's back stops at (37, 19), just above the front panel's top edge at y = 20.
    p.drawPolyline(QPolygonF({QPointF(6, 40), QPointF(6, 8), QPointF(16, 8), QPointF(20, 12), QPointF(37, 12),
                              QPointF(37, 19)}));
    QPainterPath front;
    front.moveTo(13, 20);
    front.lineTo(44, 20);
    front.lineTo(38, 41);
    front.lineTo(6, 41);
    front.closeSubpath();
    punch(p, front, 1.5);
    p.setPen(QPen(kAmber, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kAmber);
    p.drawPath(front);
}

void drawSave(QPainter &p)
{
    QPainterPath body;
    body.moveTo(7, 7);
    body.lineTo(33, 7);
    body.lineTo(41, 15);
    body.lineTo(41, 41);
    body.lineTo(7, 41);
    body.closeSubpath();
    p.setPen(pen());
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
    // The shutter sits on the body's top edge; the blue label below it gets two lines drawn over
    // it in light ink.
    p.drawRoundedRect(QRectF(15, 7, 15, 9), 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawRoundedRect(QRectF(13, 24, 22, 14), 2, 2);
    p.setPen(pen(kInk, 2));
    p.drawLine(QPointF(17, 29), QPointF(31, 29));
    p.drawLine(QPointF(17, 33.5), QPointF(27, 33.5));
}

void drawUndo(QPainter &p)
{
    QPainterPath arc;
    // The stroke runs right from the arrowhead, turns back through a cubic curve and returns left
    // along y = 39; the head's tip at (5, 17) points left along the stroke's first part.
    arc.moveTo(15, 17);
    arc.lineTo(29, 17);
    arc.cubicTo(43, 17, 43, 39, 29, 39);
    arc.lineTo(15, 39);
    p.setPen(pen(kAmber, 4.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    QPainterPath head;
    head.moveTo(5, 17);
    head.lineTo(16, 9.3);
    head.lineTo(16, 24.7);
    head.closeSubpath();
    p.setPen(QPen(kAmber, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kAmber);
    p.drawPath(head);
}

void drawCut(QPainter &p)
{
    p.setPen(pen());
    // The blades cross where both lines reach x = 24, y = 20.4, six tenths of the way along each,
    // which is where the pivot dot is drawn.
    p.drawLine(QPointF(15, 6), QPointF(30, 30));
    p.drawLine(QPointF(33, 6), QPointF(18, 30));
    p.setPen(pen(kRed, 3.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(15, 36), 6, 6);
    p.drawEllipse(QPointF(33, 36), 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(24, 20), 2, 2);
}

void drawCopy(QPainter &p)
{
    p.setPen(pen());
    p.setBrush(Qt::NoBrush);
    p.drawPath(rounded(QRectF(7, 6, 22, 27), 2));
    // The front page is offset 12 right and 9 down from the back one, and page punches a gap into
    // the back page's stroke where they overlap.
    page(p, QRectF(19, 15, 22, 27), kBlue);
}

void drawPaste(QPainter &p)
{
    p.setPen(pen());
    p.setBrush(Qt::NoBrush);
    p.drawPath(rounded(QRectF(7, 9, 28, 33), 3));
    const QPainterPath clip = rounded(QRectF(14, 5, 14, 8), 2);
    // The clip is punched and then filled amber, so it breaks the board's top edge.
    punch(p, clip, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(kAmber);
    p.drawPath(clip);
    page(p, QRectF(21, 20, 20, 24), kBlue);
}

// Tool glyphs: thin dark strokes on the button's white face.
QPen toolPen(qreal w = 2) { return QPen(kDark, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

QBrush hatch() { return QBrush(QColor(0x40, 0x80, 0xC0), Qt::BDiagPattern); }

void toolPencil(QPainter &p)
{
    QPainterPath body;
    body.moveTo(22, 5);
    body.lineTo(27, 10);
    body.lineTo(11, 26);
    body.lineTo(5, 27);
    body.lineTo(6, 21);
    body.closeSubpath();
    p.setPen(toolPen());
    p.setBrush(QColor(0xFF, 0xBE, 0x3B));
    p.drawPath(body);
    p.drawLine(QPointF(8, 20), QPointF(12, 24));
}

void toolSelection(QPainter &p)
{
    QPen dotted = toolPen(1.5);
    dotted.setStyle(Qt::DotLine);
    dotted.setCapStyle(Qt::FlatCap);
    p.setPen(dotted);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(6.5, 8.5, 19, 15));
}

void toolLine(QPainter &p)
{
    p.setPen(toolPen(2.5));
    p.drawLine(QPointF(6, 26), QPointF(26, 6));
}

void toolBucket(QPainter &p)
{
    QPainterPath can;
    can.moveTo(6, 14);
    can.lineTo(16, 4);
    can.lineTo(26, 14);
    can.lineTo(16, 24);
    can.closeSubpath();
    p.setPen(toolPen());
    p.setBrush(Qt::white);
    p.drawPath(can);
    QPainterPath paint;
    paint.moveTo(26, 14);
    paint.cubicTo(30, 20, 30, 24, 27, 26);
    paint.cubicTo(24, 24, 24, 20, 26, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4F, 0xA8, 0xFF));
    p.drawPath(paint);
    // Drawn with the blue brush and no pen: a one-pixel band across the can at the height of its
    // left and right corners.
    p.drawRect(QRectF(8, 14, 16, 1));
}

void toolShape(QPainter &p, bool oval, bool filled)
{
    p.setPen(toolPen());
    // The filled shape tools draw the same outline as the unfilled ones, with a blue diagonal
    // hatch inside.
    p.setBrush(filled ? hatch() : QBrush(Qt::NoBrush));
    const QRectF r(6, 7, 20, 18);
    if (oval)
        p.drawEllipse(r);
    else
        p.drawRect(r);
}

} // namespace

QImage toolbarPicture(int index)
{
    Painting paint;
    switch (index) {
    case 11: paint = drawNew; break;
    case 10: paint = drawOpen; break;
    case 9: paint = drawSave; break;
    case 3: paint = drawUndo; break;
    case 4: paint = drawCut; break;
    case 5: paint = drawCopy; break;
    case 6: paint = drawPaste; break;
    // Indexes follow the toolbar numbering used by IconMaker::toolbar; any other index gives a
    // null image.
    default: return {};
    }
    return render(48, Qt::transparent, paint);
}

QImage toolPicture(int tool)
{
    Painting paint;
    switch (tool) {
    case 0: paint = toolPencil; break;
    case 1: paint = toolSelection; break;
    case 2: paint = toolLine; break;
    case 3: paint = toolBucket; break;
    case 4: paint = [](QPainter &p) { toolShape(p, false, false); }; break;
    case 5: paint = [](QPainter &p) { toolShape(p, false, true); }; break;
    case 6: paint = [](QPainter &p) { toolShape(p, true, false); }; break;
    case 7: paint = [](QPainter &p) { toolShape(p, true, true); }; break;
    default: return {};
    }
    // paint is captured by reference, which holds because render calls it before returning.
    return render(32, Qt::white, [&](QPainter &p) {
        paint(p);
        // Antialiasing is turned off so the one-pixel frame lands exactly on the outermost pixels,
        // 0 and 31, instead of being blurred across two.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QColor(0xA0, 0xA0, 0xA0));
        p.setBrush(Qt::NoBrush);
        p.drawRect(0, 0, 31, 31);
    });
}

} // namespace iconart
