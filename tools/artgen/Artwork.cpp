/*
 * Paints the program's toolbar buttons, palette tabs, icon-maker tools and window icon with
 * QPainter, so no picture file is loaded. Each public function looks its index up in a
 * function-local static map or array of painting functions. It passes the match to render, which
 * paints it on a square image scaled from a fixed logical size; an index without an entry yields a
 * null QImage. The glyph helpers share one pen, a small colour set and punch, which clears a gap
 * around a shape before that shape is filled. The icon-maker toolbar reuses several main toolbar
 * drawings, and the window icon is painted in a 64-unit square at each pixel size it offers.
 */
#include "Artwork.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <map>
#include <numbers>

namespace artwork {
namespace {

// One palette and one stroke weight for every toolbar glyph, so the buttons
// read as one family on the dark band.
const QColor kInk(0xF4, 0xF4, 0xF4);
const QColor kBlue(0x4F, 0xA8, 0xFF);
const QColor kGreen(0x4C, 0xCB, 0x74);
const QColor kAmber(0xFF, 0xBE, 0x3B);
const QColor kRed(0xF2, 0x55, 0x4B);
constexpr qreal kStroke = 3.0;
// Both the pixel edge and the logical edge of toolbar and tab pictures, so render scales them by
// exactly 1.
constexpr int kSize = 48;

using Painting = std::function<void(QPainter &)>;
// Buttons by index; an index without a button has no entry.
using Pictures = std::map<int, Painting>;

// Returns a pointer into the map, or nullptr for an index without a button; callers pass the
// function-local static maps, which live until exit, so the pointer stays valid.
const Painting *find(const Pictures &pictures, int index)
{
    const auto it = pictures.find(index);
    return it == pictures.end() ? nullptr : &it->second;
}

// Pictures are drawn in a fixed logical square and scaled, which keeps every
// size of the window icon the same drawing.
QImage render(int size, qreal logical, const Painting &paint, const QColor &background = Qt::transparent)
{
    // Premultiplied ARGB keeps the transparent fill transparent, and lets punch's Clear
    // composition erase alpha.
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(background);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Maps the logical square onto the image; the 16-pixel window icon, for example, scales by 16
    // / 64 = 0.25.
    p.scale(size / logical, size / logical);
    paint(p);
    return img;
}

QPen pen(const QColor &c = kInk, qreal w = kStroke)
{
    // Round caps and joins keep stroke ends soft at every weight; every glyph stroke goes through
    // this or toolPen.
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void outline(QPainter &p, const QPainterPath &path, const QColor &fill = Qt::transparent)
{
    p.setPen(pen());
    // The transparent default means "outline only"; any other colour also fills the path.
    p.setBrush(fill == Qt::transparent ? QBrush(Qt::NoBrush) : QBrush(fill));
    p.drawPath(path);
}

// Overlapping parts get a clear gap instead of a drawn border, so the glyph
// still separates cleanly whatever colour the button has under it.
void punch(QPainter &p, const QPainterPath &shape, qreal gap)
{
    // save and restore keep the Clear mode and the black pen and brush from leaking into the glyph
    // drawn next.
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    // The stroke reaches gap units past the shape's edge on each side, so the cleared area is the
    // shape grown by gap. It must run before the shape is filled, since it erases whatever was
    // already there.
    p.setPen(QPen(Qt::black, 2 * gap, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::black);
    p.drawPath(shape);
    p.restore();
}

QPainterPath roundedRect(qreal x, qreal y, qreal w, qreal h, qreal r)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(x, y, w, h), r, r);
    return path;
}

QPainterPath circle(QPointF c, qreal r)
{
    QPainterPath path;
    path.addEllipse(c, r, r);
    return path;
}

void arrowHead(QPainter &p, QPointF tip, QPointF dir, qreal len, const QColor &c)
{
    // Normalises dir, so only its direction counts; callers always pass a non-zero vector. v is
    // the perpendicular that spreads the base.
    const qreal n = std::hypot(dir.x(), dir.y());
    const QPointF u(dir.x() / n, dir.y() / n);
    const QPointF v(-u.y(), u.x());
    QPainterPath head;
    head.moveTo(tip);
    // The base sits len behind the tip and is 1.4 × len wide: tip (5, 17), dir (-1, 0) and len 11
    // give base corners (16, 9.3) and (16, 24.7).
    head.lineTo(tip - u * len + v * len * 0.7);
    head.lineTo(tip - u * len - v * len * 0.7);
    head.closeSubpath();
    p.setPen(QPen(c, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(c);
    p.drawPath(head);
}

// Sheet with a folded corner: shared by "new" so the page shape matches the
// pages in copy and paste.
QPainterPath page(qreal x, qreal y, qreal w, qreal h, qreal fold)
{
    QPainterPath path;
    // Every corner is rounded with radius 2 except the top right one, which is cut diagonally fold
    // units in each direction.
    path.moveTo(x + 2, y);
    path.lineTo(x + w - fold, y);
    path.lineTo(x + w, y + fold);
    path.lineTo(x + w, y + h - 2);
    path.quadTo(x + w, y + h, x + w - 2, y + h);
    path.lineTo(x + 2, y + h);
    path.quadTo(x, y + h, x, y + h - 2);
    path.lineTo(x, y + 2);
    path.quadTo(x, y, x + 2, y);
    path.closeSubpath();
    return path;
}

void drawNew(QPainter &p)
{
    // Logical units in the 48-unit square; the crease drawn below retraces the fold's two inner
    // edges.
    const qreal x = 9, y = 6, w = 25, h = 34, fold = 9;
    outline(p, page(x, y, w, h, fold));
    QPainterPath crease;
    crease.moveTo(x + w - fold, y);
    crease.lineTo(x + w - fold, y + fold);
    crease.lineTo(x + w, y + fold);
    p.setBrush(Qt::NoBrush);
    p.drawPath(crease);

    const QPointF c(34, 34);
    // Clears a 2.5-unit ring around the badge, so the page outline stops short of the green disc
    // instead of running into it.
    punch(p, circle(c, 9.5), 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawEllipse(c, 9.5, 9.5);
    p.setPen(pen(kInk, 2.6));
    p.drawLine(QPointF(c.x() - 4.5, c.y()), QPointF(c.x() + 4.5, c.y()));
    p.drawLine(QPointF(c.x(), c.y() - 4.5), QPointF(c.x(), c.y() + 4.5));
}

void drawOpen(QPainter &p)
{
    // An open path: the back of the folder is only stroked, and its short first segment meets the
    // front flap's top edge.
    QPainterPath back;
    back.moveTo(10, 20);
    back.lineTo(6, 20);
    back.lineTo(6, 40);
    back.moveTo(6, 20);
    back.lineTo(6, 10);
    back.quadTo(6, 8, 8, 8);
    back.lineTo(16, 8);
    back.lineTo(20, 12);
    back.lineTo(35, 12);
    back.quadTo(37, 12, 37, 14);
    back.lineTo(37, 19);
    outline(p, back);

    QPainterPath front;
    front.moveTo(13, 20);
    front.lineTo(43, 20);
    front.quadTo(45, 20, 44.4, 22);
    front.lineTo(39, 39);
    front.quadTo(38.5, 41, 36.5, 41);
    front.lineTo(6, 41);
    front.lineTo(11.5, 22);
    front.quadTo(12, 20, 13, 20);
    front.closeSubpath();
    // The flap is punched and then filled amber, so it sits in front of the back with a clear
    // seam.
    punch(p, front, 1.5);
    p.setPen(QPen(kAmber, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kAmber);
    p.drawPath(front);
}

void drawSave(QPainter &p)
{
    QPainterPath body;
    body.moveTo(10, 7);
    body.lineTo(33, 7);
    body.lineTo(41, 15);
    body.lineTo(41, 39);
    body.quadTo(41, 41, 39, 41);
    body.lineTo(9, 41);
    body.quadTo(7, 41, 7, 39);
    body.lineTo(7, 10);
    body.quadTo(7, 7, 10, 7);
    body.closeSubpath();
    outline(p, body);

    // shutter with its window
    p.setPen(pen());
    p.setBrush(Qt::NoBrush);
    // The shutter opens from the top edge of the body; the small ink rectangle below is its
    // window.
    p.drawRoundedRect(QRectF(15, 7, 15, 9), 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawRect(QRectF(24, 9.5, 3, 4));
    // label
    p.setBrush(kBlue);
    p.drawRoundedRect(QRectF(13, 24, 22, 14), 2, 2);
    p.setPen(pen(kInk, 2));
    p.drawLine(QPointF(17, 29), QPointF(31, 29));
    p.drawLine(QPointF(17, 33.5), QPointF(27, 33.5));
}

void drawPreview(QPainter &p)
{
    const QPointF c(21, 21);
    const qreal r = 13;
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawEllipse(c, r, r);
    // glint on the glass
    p.setPen(pen(kInk, 2.4));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree: the glint starts at 100° and sweeps 70° across the
    // upper left of the lens.
    p.drawArc(QRectF(c.x() - 8, c.y() - 8, 16, 16), 100 * 16, 70 * 16);
    p.setPen(pen());
    p.drawEllipse(c, r, r);
    p.setPen(pen(kInk, 6));
    // A 6-unit stroke for the handle, twice the normal weight, starting just outside the 13-unit
    // rim.
    p.drawLine(QPointF(31.5, 31.5), QPointF(40, 40));
}

void drawPrint(QPainter &p)
{
    // paper going in at the top
    p.setPen(pen());
    p.setBrush(Qt::NoBrush);
    // Left open at the bottom, where the paper enters the body.
    p.drawPolyline(QPolygonF({QPointF(14, 17), QPointF(14, 7), QPointF(34, 7), QPointF(34, 17)}));
    // body
    QPainterPath body;
    // The body path starts and ends at x 14 and 34, the printed sheet's sides, leaving its bottom
    // edge unstroked where the sheet comes out.
    body.moveTo(14, 35);
    body.lineTo(9, 35);
    body.quadTo(6, 35, 6, 32);
    body.lineTo(6, 20);
    body.quadTo(6, 17, 9, 17);
    body.lineTo(39, 17);
    body.quadTo(42, 17, 42, 20);
    body.lineTo(42, 32);
    body.quadTo(42, 35, 39, 35);
    body.lineTo(34, 35);
    outline(p, body);
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawEllipse(QPointF(36, 23), 2.2, 2.2);
    // printed sheet coming out
    QPainterPath sheet = roundedRect(14, 28, 20, 14, 1.5);
    punch(p, sheet, 1);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawPath(sheet);
    p.setPen(pen(kInk, 2));
    p.drawLine(QPointF(18, 33), QPointF(30, 33));
    p.drawLine(QPointF(18, 37.5), QPointF(26, 37.5));
}

// A filled blue page with three ink lines, the last 5 units shorter; punch leaves a 2.5-unit gap
// around it over the back page or board.
void bluePage(QPainter &p, const QRectF &r)
{
    QPainterPath shape = roundedRect(r.x(), r.y(), r.width(), r.height(), 2);
    punch(p, shape, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawPath(shape);
    p.setPen(pen(kInk, 2));
    const qreal l = r.x() + 4, rr = r.right() - 4;
    p.drawLine(QPointF(l, r.y() + 6), QPointF(rr, r.y() + 6));
    p.drawLine(QPointF(l, r.y() + 11), QPointF(rr, r.y() + 11));
    p.drawLine(QPointF(l, r.y() + 16), QPointF(rr - 5, r.y() + 16));
}

// The icon maker's copy and paste lay an outlined page with two lines on the
// same sheet and board: a smaller window, fewer lines.
void outlinedPage(QPainter &p, const QRectF &r)
{
    // Unlike bluePage, this one is stroked with a 2.5 ink outline as well as filled, over a
    // narrower 1.5 gap.
    const QPainterPath shape = roundedRect(r.x(), r.y(), r.width(), r.height(), 2);
    punch(p, shape, 1.5);
    p.setPen(pen(kInk, 2.5));
    p.setBrush(kBlue);
    p.drawPath(shape);
    p.setPen(pen(kInk, 2));
    p.drawLine(QPointF(r.left() + 4, r.top() + 7), QPointF(r.right() - 4, r.top() + 7));
    p.drawLine(QPointF(r.left() + 4, r.top() + 12), QPointF(r.right() - 6, r.top() + 12));
}

using PageStyle = void (*)(QPainter &, const QRectF &);

// The page style is drawn last, so its punch cuts the gap out of the back sheet's outline.
void copyWith(QPainter &p, PageStyle page)
{
    outline(p, roundedRect(7, 6, 22, 27, 2));
    page(p, QRectF(19, 15, 22, 27));
}

void pasteWith(QPainter &p, PageStyle page)
{
    outline(p, roundedRect(7, 9, 28, 33, 3));
    // The clip straddles the top of the board; punching it clears the board's outline under it
    // before the amber fill.
    QPainterPath clip = roundedRect(14, 5, 14, 8, 2);
    punch(p, clip, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(kAmber);
    p.drawPath(clip);
    page(p, QRectF(21, 20, 20, 24));
}

void drawCopy(QPainter &p) { copyWith(p, bluePage); }
void drawPaste(QPainter &p) { pasteWith(p, bluePage); }

void drawCut(QPainter &p)
{
    p.setPen(pen());
    // The two blades cross at the pivot dot drawn at (24, 20).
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

void drawUndo(QPainter &p)
{
    QPainterPath arc;
    arc.moveTo(15, 17);
    arc.lineTo(29, 17);
    // The path runs right, loops down on the cubic and returns left to x 15; the arrowhead's base
    // at x 16 overlaps its start, so no gap shows.
    arc.cubicTo(43, 17, 43, 39, 29, 39);
    arc.lineTo(15, 39);
    p.setPen(pen(kAmber, 4.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    arrowHead(p, QPointF(5, 17), QPointF(-1, 0), 11, kAmber);
}

void drawResize(QPainter &p)
{
    const QRectF g(6, 6, 27, 27);
    p.setPen(pen(kInk, 1.6));
    for (int i = 1; i < 3; ++i) {
        // Grid lines at thirds: i 1 gives 15 and i 2 gives 24. The square sits at equal x and y,
        // so one offset serves the vertical and the horizontal line.
        const qreal o = g.x() + g.width() * i / 3;
        p.drawLine(QPointF(o, g.top()), QPointF(o, g.bottom()));
        p.drawLine(QPointF(g.left(), o), QPointF(g.right(), o));
    }
    p.setPen(pen());
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(g, 2, 2);

    // arrowHead leaves its own thin pen set, so the shaft pen is reset before each of the three
    // arrows.
    p.setPen(pen(kGreen, 3.5));
    p.drawLine(QPointF(37, 19.5), QPointF(39, 19.5));
    // A head of length 7.5 ending at x 45 starts at 37.5, over the short shaft, so shaft and head
    // read as one arrow.
    arrowHead(p, QPointF(45, 19.5), QPointF(1, 0), 7.5, kGreen);
    p.setPen(pen(kGreen, 3.5));
    p.drawLine(QPointF(19.5, 37), QPointF(19.5, 39));
    arrowHead(p, QPointF(19.5, 45), QPointF(0, 1), 7.5, kGreen);
    p.setPen(pen(kGreen, 3.5));
    p.drawLine(QPointF(37, 37), QPointF(39, 39));
    arrowHead(p, QPointF(44, 44), QPointF(1, 1), 7.5, kGreen);
}

void drawHome(QPainter &p)
{
    QPainterPath house;
    house.moveTo(5, 23);
    house.lineTo(24, 6);
    house.lineTo(43, 23);
    house.moveTo(10, 19);
    house.lineTo(10, 41);
    house.lineTo(38, 41);
    house.lineTo(38, 19);
    house.moveTo(19, 41);
    house.lineTo(19, 30);
    house.lineTo(26, 30);
    house.lineTo(26, 41);
    outline(p, house);

    const QPointF c(34, 34);
    const qreal r = 10;
    punch(p, circle(c, r), 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawEllipse(c, r, r);
    p.setPen(pen(kInk, 1.6));
    p.setBrush(Qt::NoBrush);
    // A narrow ellipse and two lines, all inset 0.8, draw the globe's meridian and axes inside its
    // rim.
    p.drawEllipse(c, r * 0.42, r - 0.8);
    p.drawLine(QPointF(c.x() - r + 0.8, c.y()), QPointF(c.x() + r - 0.8, c.y()));
    p.drawLine(QPointF(c.x(), c.y() - r + 0.8), QPointF(c.x(), c.y() + r - 0.8));
}

void drawManual(QPainter &p)
{
    // page block under the cover
    QPainterPath pages;
    // Only the bottom and left of the page block show; the cover drawn next hides the rest.
    pages.moveTo(12, 36);
    pages.lineTo(12, 39);
    pages.quadTo(12, 42, 15, 42);
    pages.lineTo(39, 42);
    outline(p, pages);

    QPainterPath cover = roundedRect(10, 5, 29, 33, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawPath(cover);
    p.setPen(pen(kInk, 2));
    // The spine line runs the cover's height, 1.5 units inside each end.
    p.drawLine(QPointF(15, 6.5), QPointF(15, 36.5));

    // question mark, drawn rather than typed so it looks the same everywhere
    QPainterPath q;
    // Two cubics form the hook; the dot below is a separate filled circle.
    q.moveTo(21.5, 16);
    q.cubicTo(21.5, 9.5, 32.5, 9.5, 32.5, 16);
    q.cubicTo(32.5, 20.5, 27, 20.5, 27, 25.5);
    p.setPen(pen(kInk, 3.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(q);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(27, 31.5), 2.1, 2.1);
}

// ---- icon maker tools -----------------------------------------------------

// Tool glyphs: thin dark strokes on the button's white face.
const QColor kDark(0x30, 0x30, 0x30);

// The tool counterpart of pen: dark ink, with a default width of 2 for the 32-unit face.
QPen toolPen(qreal w = 2)
{
    return QPen(kDark, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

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
    p.setBrush(kAmber);
    p.drawPath(body);
    p.drawLine(QPointF(8, 20), QPointF(12, 24));
}

void toolSelection(QPainter &p)
{
    QPen dotted = toolPen(1.5);
    dotted.setStyle(Qt::DotLine);
    // A flat cap keeps each dot of the marquee square instead of stretching it into a dash.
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
    p.setBrush(kBlue);
    p.drawPath(paint);
    // A 1-unit blue line across the can marks the level of the paint.
    p.drawRect(QRectF(8, 14, 16, 1));
}

void toolShape(QPainter &p, bool oval, bool filled)
{
    p.setPen(toolPen());
    // Filled shapes get a blue diagonal hatch rather than a solid fill, while keeping the same
    // dark outline.
    p.setBrush(filled ? QBrush(QColor(0x40, 0x80, 0xC0), Qt::BDiagPattern) : QBrush(Qt::NoBrush));
    const QRectF r(6, 7, 20, 18);
    if (oval)
        p.drawEllipse(r);
    else
        p.drawRect(r);
}

// ---- palette tabs ---------------------------------------------------------

const QColor kTabEdge(0x3E, 0x8E, 0x55);
const QColor kTabText(0x24, 0x4E, 0x30);
const QColor kRoad(0x6B, 0x6F, 0x75);

void drawTabBody(QPainter &p)
{
    QPainterPath body;
    // The path is open at the bottom (y 48), so the tab's lower edge is not stroked and runs on
    // into whatever lies below it.
    body.moveTo(2.5, 48);
    body.lineTo(2.5, 9);
    body.quadTo(2.5, 2.5, 9, 2.5);
    body.lineTo(39, 2.5);
    body.quadTo(45.5, 2.5, 45.5, 9);
    body.lineTo(45.5, 48);
    QLinearGradient fill(0, 2, 0, 48);
    fill.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    fill.setColorAt(1, QColor(0xEE, 0xF7, 0xEE));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(body);
    // A flat cap makes the open ends stop at the image's bottom edge instead of rounding past it.
    p.setPen(QPen(kTabEdge, 1.5, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
}

void drawTabLabel(QPainter &p, const QString &text)
{
    QFont f(QStringLiteral("IPAPGothic"));
    // The second family is used when the first is not installed.
    f.setFamilies({QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic")});
    // Labels longer than two characters, such as the fourth tab's, get 9 pixels instead of 11 to
    // fit the 42-unit width.
    f.setPixelSize(text.size() > 2 ? 9 : 11);
    f.setStyleStrategy(QFont::PreferAntialias);
    p.setFont(f);
    p.setPen(kTabText);
    p.drawText(QRectF(3, 33, 42, 13), Qt::AlignCenter, text);
}

void tabRoads(QPainter &p)
{
    // Two crossing grey roads; the white dashes below keep clear of the crossing.
    p.setPen(QPen(kRoad, 8, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(10, 19), QPointF(38, 19));
    p.drawLine(QPointF(24, 7), QPointF(24, 31));
    QPen dash(Qt::white, 1.5, Qt::SolidLine, Qt::FlatCap);
    p.setPen(dash);
    for (qreal x : {11.0, 16.0, 30.0, 35.0})
        p.drawLine(QPointF(x, 19), QPointF(x + 2.5, 19));
    for (qreal y : {8.0, 25.0, 29.0})
        p.drawLine(QPointF(24, y), QPointF(24, y + 2));
}

void tabSymbols(QPainter &p)
{
    // shrine gate, the map symbol everyone recognises
    const QColor red(0xD2, 0x3B, 0x2C);
    // Each part of the gate has its own stroke weight: 3 for the curved top beam, 2.2 for the
    // lower beam and 2.6 for the posts.
    p.setPen(QPen(red, 3, Qt::SolidLine, Qt::FlatCap));
    QPainterPath top;
    top.moveTo(11, 9);
    top.quadTo(24, 12, 37, 9);
    p.setBrush(Qt::NoBrush);
    p.drawPath(top);
    p.setPen(QPen(red, 2.2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(14, 15.5), QPointF(34, 15.5));
    p.setPen(QPen(red, 2.6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(17.5, 10.5), QPointF(16, 31));
    p.drawLine(QPointF(30.5, 10.5), QPointF(32, 31));
}

void tabUser(QPainter &p)
{
    const QColor blue(0x2F, 0x7F, 0xD8);
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    p.drawEllipse(QPointF(21, 12.5), 5, 5);
    QPainterPath body;
    body.moveTo(11, 31);
    body.cubicTo(11, 19, 31, 19, 31, 31);
    body.closeSubpath();
    p.drawPath(body);
    // a star: the icons the user made
    QPolygonF star;
    const QPointF c(33, 13);
    for (int k = 0; k < 10; ++k) {
        // Ten vertices 36° apart, starting at the top (-π/2), alternating between outer radius 6.2
        // and inner radius 2.6.
        const qreal a = -std::numbers::pi / 2 + k * std::numbers::pi / 5;
        const qreal r = (k % 2) ? 2.6 : 6.2;
        star << c + QPointF(std::cos(a) * r, std::sin(a) * r);
    }
    // A white outline separates the star from the figure it overlaps.
    p.setPen(QPen(Qt::white, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xF2, 0xA9, 0x1A));
    p.drawPolygon(star);
}

void tabStamps(QPainter &p)
{
    const QColor wood(0xB8, 0x6A, 0x2E);
    const QColor ink(0xD2, 0x3B, 0x2C);
    p.setPen(Qt::NoPen);
    p.setBrush(wood);
    // Handle knob, neck and block in wood colour; the red bar below is the inked face, and the
    // line its print.
    p.drawEllipse(QPointF(24, 9.5), 5, 4.5);
    p.drawRect(QRectF(21.5, 12, 5, 8));
    p.drawRoundedRect(QRectF(13, 19, 22, 6), 2, 2);
    p.setBrush(ink);
    p.drawRect(QRectF(14.5, 25, 19, 2.5));
    p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(13, 30.5), QPointF(35, 30.5));
}

// ---- window icon ---------------------------------------------------------

// outlineWidth is in the 64-unit drawing; small sizes pass a wider one so the
// edge still covers a whole pixel.
void drawWindowIcon(QPainter &p, qreal outlineWidth)
{
    // three panels of a folded sheet: the fold lines give the zigzag edge
    const QPointF top[] = {{5, 15}, {22, 19}, {40, 15}, {59, 19}};
    // Each bottom point lies 40 units below its top point, so the fold lines at x 22 and 40 are
    // straight verticals.
    const QPointF bottom[] = {{5, 55}, {22, 59}, {40, 55}, {59, 59}};
    QPainterPath sheet;
    sheet.moveTo(top[0]);
    // Along the top from left to right, then back along the bottom, closing the four-point zigzag
    // outline.
    for (int i = 1; i < 4; ++i)
        sheet.lineTo(top[i]);
    for (int i = 3; i >= 0; --i)
        sheet.lineTo(bottom[i]);
    sheet.closeSubpath();

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE4, 0xF3, 0xD8));
    p.drawPath(sheet);

    p.save();
    // The clip keeps water, roads and shading inside the sheet; restore removes it before the
    // outline, which must not be clipped.
    p.setClipPath(sheet);
    // a river-blue corner and the road that the map explains
    p.setBrush(QColor(0x9F, 0xD3, 0xF2));
    QPainterPath water;
    water.moveTo(5, 44);
    water.cubicTo(14, 42, 18, 52, 26, 60);
    water.lineTo(5, 60);
    water.closeSubpath();
    p.drawPath(water);
    QPainterPath road;
    road.moveTo(2, 34);
    road.cubicTo(20, 32, 30, 44, 62, 40);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x7A, 0x7E, 0x84), 8, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(road);
    // The same road path again with a thin white dashed pen draws its centre line over the grey.
    p.setPen(QPen(Qt::white, 1.6, Qt::DashLine, Qt::FlatCap));
    p.drawPath(road);
    QPainterPath side;
    side.moveTo(30, 38);
    side.lineTo(30, 10);
    p.setPen(QPen(QColor(0x7A, 0x7E, 0x84), 5, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(side);
    // shading on the panels that face away
    QPainterPath shade;
    // Shades only the middle panel, between the two fold lines.
    shade.moveTo(top[1]);
    shade.lineTo(top[2]);
    shade.lineTo(bottom[2]);
    shade.lineTo(bottom[1]);
    shade.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawPath(shade);
    p.restore();

    // Drawn after restore, so the outline is stroked at full width rather than cut in half by the
    // clip.
    p.setPen(QPen(QColor(0x3B, 0x55, 0x3F), outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(sheet);
    p.setPen(QPen(QColor(0x3B, 0x55, 0x3F, 120), 1.2));
    p.drawLine(top[1], bottom[1]);
    p.drawLine(top[2], bottom[2]);

    // the pin: where "us" is
    const QPointF tip(44, 38);
    const QPointF c(44, 17);
    const qreal r = 12;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    // A translucent shadow ellipse half a unit below the tip, drawn before the pin so the pin
    // covers part of it.
    p.drawEllipse(tip + QPointF(0, 0.5), 5, 2);
    QPainterPath pin;
    pin.moveTo(tip);
    // From the tip the path curves up to the head's left side, then the arc sweeps -180° from
    // 180°, over the top to the right side, before curving back down to the tip.
    pin.cubicTo(c + QPointF(-4, 12), c + QPointF(-r, 6), c + QPointF(-r, 0));
    pin.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 180, -180);
    pin.cubicTo(c + QPointF(r, 6), c + QPointF(4, 12), tip);
    pin.closeSubpath();
    p.setPen(QPen(QColor(0x8E, 0x1C, 0x14), outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xE5, 0x39, 0x2D));
    p.drawPath(pin);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(c, 4.8, 4.8);
}

} // namespace

QImage toolbarPicture(int index)
{
    // Built once on first call; indexes 2, 6, 12 and any outside 0–13 have no entry and give a
    // null image.
    static const Pictures pictures{
        {0, drawManual}, {1, drawHome}, {3, drawCopy}, {4, drawPaste}, {5, drawPrint}, {7, drawUndo},
        {8, drawPreview}, {9, drawSave}, {10, drawOpen}, {11, drawNew}, {13, drawResize},
    };
    const Painting *paint = find(pictures, index);
    // The logical size equals the pixel size, so toolbar glyphs are drawn unscaled in 48-unit
    // coordinates.
    return paint ? render(kSize, kSize, *paint) : QImage();
}

QImage iconMakerToolbarPicture(int index)
{
    // Undo, save, open and new use the same drawing functions as the main toolbar's 7, 9, 10 and
    // 11, so the same command shows the same picture; copy and paste swap in the outlined page.
    static const Pictures pictures{
        {3, drawUndo},
        {4, drawCut},
        {5, [](QPainter &p) { copyWith(p, outlinedPage); }},
        {6, [](QPainter &p) { pasteWith(p, outlinedPage); }},
        {9, drawSave},
        {10, drawOpen},
        {11, drawNew},
    };
    const Painting *paint = find(pictures, index);
    return paint ? render(kSize, kSize, *paint) : QImage();
}

QImage iconToolPicture(int tool)
{
    static const Pictures pictures{
        {0, toolPencil},
        {1, toolSelection},
        {2, toolLine},
        {3, toolBucket},
        {4, [](QPainter &p) { toolShape(p, false, false); }},
        {5, [](QPainter &p) { toolShape(p, false, true); }},
        {6, [](QPainter &p) { toolShape(p, true, false); }},
        {7, [](QPainter &p) { toolShape(p, true, true); }},
    };
    const Painting *paint = find(pictures, tool);
    if (!paint)
        return {};
    // Tools are 32 pixels on a white face rather than on transparency.
    return render(
        32, 32,
        [&](QPainter &p) {
            (*paint)(p);
            // the button's grey edge, sharp at this size
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setPen(QColor(0xA0, 0xA0, 0xA0));
            p.setBrush(Qt::NoBrush);
            p.drawRect(0, 0, 31, 31);
        },
        Qt::white);
}

QImage tabPicture(int i)
{
    struct Tab {
        Painting glyph;
        const char *label;
    };
    // The array position is the tab index: 0 to 3.
    static const Tab tabs[] = {
        {tabRoads, "道路"},
        {tabSymbols, "記号"},
        {tabUser, "登録"},
        {tabStamps, "スタンプ"},
    };
    // Any index outside the array, including a negative one, gives a null image.
    if (i < 0 || i >= int(std::size(tabs)))
        return {};
    const Tab &tab = tabs[i];
    // Capturing by reference is enough: render runs the painting before this function returns.
    return render(kSize, kSize, [&](QPainter &p) {
        drawTabBody(p);
        tab.glyph(p);
        drawTabLabel(p, QString::fromUtf8(tab.label));
    });
}

namespace {

QImage renderWindowIcon(int size)
{
    // Keeps the outline at least one pixel wide: at 16 pixels it is 64 / 16 = 4 units, one pixel;
    // from 32 pixels up it stays 2 units, 1, 1.5 and 2 pixels at 32, 48 and 64.
    const qreal outlineWidth = std::max(2.0, 64.0 / size);
    // Captures by value; every size draws the same 64-unit picture.
    return render(size, 64, [=](QPainter &p) { drawWindowIcon(p, outlineWidth); });
}

} // namespace

QImage windowIcon()
{
    return renderWindowIcon(64);
}

QIcon windowIconSet()
{
    QIcon icon;
    // Each size is rendered on its own, so the icon holds an exact drawing at 16, 32, 48 and 64
    // pixels rather than scaling one.
    for (int size : {16, 32, 48, 64})
        icon.addPixmap(QPixmap::fromImage(renderWindowIcon(size)));
    return icon;
}

QImage windowIconAt(int size)
{
    // Renders one size on request, with the outline width chosen for that size.
    return renderWindowIcon(size);
}

} // namespace artwork
