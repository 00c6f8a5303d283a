/*
 * Qt Test cases for the icon editor, driven through a scripted interaction object so that no real
 * window or clipboard is used. Each test builds a fresh Fixture, sends presses, moves, releases,
 * keys and toolbar commands to the editor, then checks the 32×32 icon, the 256×256 zoomed view,
 * the overlays (marquee, floating selection, line preview, guides) and the single-level undo
 * picture. Tool numbers go by behaviour: 0 pen, 1 selection, 2 line, 3 flood fill, 4 and 5
 * rectangle outline and filled, 6 and 7 ellipse outline and filled. Toolbar commands 3, 4, 5 and 6
 * are undo, cut, copy and paste, each sent as a prelude call followed by the command.
 */
#include "iconmaker/IconColours.h"
#include "iconmaker/IconEditor.h"
#include "picture/FloodFill.h"
#include "support/ScriptedInteraction.h"

#include <QtTest>

using namespace iconbutton;

namespace {

// Colours are packed with red in the low byte. The paste test shows this, where an RGB red lands
// on cells that hold 0x0000FF.
constexpr Colour kRed = 0x0000FF, kBlue = 0xFF0000, kGreen = 0x00FF00;

// The middle of the block of icon cell (c, r) in the zoomed view.
QPointF at(int c, int r) { return QPointF(8 * c + 3, 8 * r + 3); }

// Editor plus the interaction it reports to. ui is declared before ed, so it is constructed first
// and is alive when the editor's constructor gets it.
struct Fixture {
    ScriptedInteraction ui;
    IconEditor ed{ui};

    // Reads the icon itself, not the zoomed view.
    Colour icon(int x, int y) const { return ed.icon.PixelAt(x, y); }
    // One press, a single move and a release, all at cell centres. A long drag therefore reaches
    // the editor as one jump rather than many small steps.
    void drag(int tool, int button, QPoint from, QPoint to)
    {
        ed.clickTool(tool);
        ed.pressView(button, at(from.x(), from.y()));
        ed.moveView(button, at(to.x(), to.y()));
        ed.releaseView(button, at(to.x(), to.y()));
    }
    // Cells holding the colour, as a set of points.
    QList<QPoint> cellsOf(Colour c) const
    {
        // Row-major order (y outer, x inner), matching box(), so whole lists can be compared with
        // QCOMPARE.
        QList<QPoint> out;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (icon(x, y) == c)
                    out << QPoint(x, y);
        return out;
    }
    // Follows the same sequence the tests use after writing the icon directly: refresh the zoomed
    // view, then redraw the grid lines.
    void fillIcon(Colour c) { ed.icon.FillBox(0, 0, 31, 31, c); ed.RefreshZoomView(); ed.DrawIconGrid(); }
    // Every view block shows its icon pixel and the grid is intact.
    void verifyViewMatchesIcon() const
    {
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) {
                // Each cell is an 8-pixel step: 7 pixels of block plus a grid line where x or y
                // mod 8 is 7. For example, x 15 is grid, while x 16 through 22 show icon column 2.
                const Colour want = (x % 8 == 7 || y % 8 == 7) ? IconEditor::kGridColour : icon(x / 8, y / 8);
                if (ed.zoomView.PixelAt(x, y) != want)
                    QFAIL(qPrintable(QStringLiteral("view pixel %1,%2").arg(x).arg(y)));
            }
    }
};

// Cells of the inclusive rectangle from (l, t) to (r, b), in the same row-major order as cellsOf.
// With outlineOnly set, only the border cells are listed, so a 4×5 box gives 14 cells instead of
// 20.
QList<QPoint> box(int l, int t, int r, int b, bool outlineOnly)
{
    QList<QPoint> out;
    for (int y = t; y <= b; ++y)
        for (int x = l; x <= r; ++x)
            if (!outlineOnly || x == l || x == r || y == t || y == b)
                out << QPoint(x, y);
    return out;
}

} // namespace

// Each private slot is one test. A slot ending in _data supplies the rows for the test of the same
// name.
class TestIconMaker : public QObject {
    Q_OBJECT
private slots:
    // ------------------------------------------------------------ tools

    void penClickPaintsPixelAndBlock()
    {
        // The default tool is the pen and the default left colour is black, since a plain press
        // and release draws one black cell.
        Fixture f;
        f.ed.pressView(Left, at(3, 4));
        f.ed.releaseView(Left, at(3, 4));
        QCOMPARE(f.cellsOf(kBlack), QList<QPoint>{QPoint(3, 4)});
        // Scans cell (3,4)'s block, x 24 to 30 and y 32 to 38, plus the ring around it. The grid
        // lines are at x 23 and 31 and y 31 and 39, and the neighbouring blocks stay white.
        for (int y = 31; y <= 39; ++y)
            for (int x = 23; x <= 31; ++x) {
                const bool block = x >= 24 && x <= 30 && y >= 32 && y <= 38;
                const Colour want = block ? kBlack : (x == 31 || x == 23 || y == 31 || y == 39) ? IconEditor::kGridColour : kWhite;
                QCOMPARE(f.ed.zoomView.PixelAt(x, y), want);
            }
        // The undo picture is the icon as it was before the stroke, so the painted cell reads
        // white there.
        QVERIFY(f.ed.undoPicture.has_value());
        QCOMPARE(fromRgb(f.ed.undoPicture->pixel(3, 4)), kWhite);
    }

    void penColourFollowsTheButtonsHeld_data()
    {
        QTest::addColumn<int>("pressed");
        QTest::addColumn<int>("held");
        QTest::addColumn<Colour>("colour");
        QTest::newRow("left") << Left << Left << kRed;
        QTest::newRow("right") << Right << Right << kBlue;
        // Pressed with the right button but then moved with both held: the moved-to cell uses the
        // left colour. The colour is chosen again on each move, with left taking precedence.
        QTest::newRow("both") << Right << (Left | Right) << kRed;
        // The middle button paints with the left colour.
        QTest::newRow("middle") << Middle << Middle << kRed;
    }
    void penColourFollowsTheButtonsHeld()
    {
        QFETCH(int, pressed);
        QFETCH(int, held);
        QFETCH(Colour, colour);
        Fixture f;
        f.ed.leftColour = kRed;
        f.ed.rightColour = kBlue;
        f.ed.pressView(pressed, at(1, 1));
        f.ed.moveView(held, at(2, 1));
        f.ed.releaseView(pressed, at(2, 1));
        QCOMPARE(f.icon(2, 1), colour);
        QCOMPARE(f.icon(1, 1), pressed == Right ? kBlue : kRed);
    }

    void pointerPositionAndGuides_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("column");
        // The expected columns show how x is mapped. Halves round to even (7.5 to 8, 6.5 to 6),
        // then the division by 8 truncates toward zero: -7 gives 0 but -8 gives -1, and 300 gives
        // 37 even though it is outside the icon.
        QTest::newRow("-8") << -8.0 << "-1";
        QTest::newRow("-7") << -7.0 << "0";
        QTest::newRow("7") << 7.0 << "0";
        QTest::newRow("7.5 rounds to 8") << 7.5 << "1";
        QTest::newRow("6.5 rounds to 6") << 6.5 << "0";
        QTest::newRow("256") << 256.0 << "32";
        QTest::newRow("300") << 300.0 << "37";
    }
    void pointerPositionAndGuides()
    {
        QFETCH(double, x);
        QFETCH(QString, column);
        Fixture f;
        // Before the pointer has been over the view, the column text is a dash.
        QCOMPARE(f.ed.positionText[0], QStringLiteral("-"));
        f.ed.pressView(Left, at(0, 2));
        f.ed.moveView(Left, QPointF(x, 20));
        QCOMPARE(f.ed.positionText[0], column);
        QCOMPARE(f.ed.positionText[1], QStringLiteral("2"));
        // The column guide is 9 pixels wide, from 8c − 1, so it covers the grid lines on both
        // sides of the block. Its height of 258, starting at −1, runs past both edges of the
        // 256-pixel view. The row guide for row 2 (y 20 / 8) starts at 15.
        QCOMPARE(f.ed.columnGuide, QRect(8 * column.toInt() - 1, -1, 9, 258));
        QCOMPARE(f.ed.rowGuide, QRect(-1, 15, 258, 9));
        f.ed.releaseView(Left, QPointF(x, 20));
        // The stroke runs along row 2 from the press to the pointer, inside the icon.
        QList<QPoint> want{QPoint(0, 2)};
        // Columns beyond 31 are clipped, and a negative column adds nothing, leaving only the
        // pressed cell.
        for (int c = 1; c <= std::min(column.toInt(), 31); ++c)
            want << QPoint(c, 2);
        QCOMPARE(f.cellsOf(kBlack), want);
    }

    void penOutsideAndBackResumes()
    {
        Fixture f;
        f.ed.pressView(Left, at(0, 5));
        // A move outside the icon paints nothing, yet the stroke continues once the pointer
        // returns.
        f.ed.moveView(Left, QPointF(-20, 43));
        f.ed.moveView(Left, at(1, 5));
        f.ed.releaseView(Left, at(1, 5));
        QCOMPARE(f.cellsOf(kBlack), (QList<QPoint>{QPoint(0, 5), QPoint(1, 5)}));
    }

    // One move far from the press: the stroke is the line tool's line
    // between the two cells, in the icon and in the view's blocks.
    void penStrokeJoinsDistantCells_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::newRow("along a row") << QPoint(2, 1) << QPoint(20, 1);
        QTest::newRow("steep") << QPoint(5, 2) << QPoint(9, 30);
        QTest::newRow("shallow, leftwards") << QPoint(30, 20) << QPoint(1, 13);
        QTest::newRow("corner to corner") << QPoint(31, 0) << QPoint(0, 31);
    }
    void penStrokeJoinsDistantCells()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        // Two fixtures, one per tool, given the same single jump so the pen's stroke can be
        // compared with the line tool's result.
        Fixture line;
        line.drag(2, Left, from, to);
        Fixture pen;
        pen.drag(0, Left, from, to);
        QCOMPARE(pen.cellsOf(kBlack), line.cellsOf(kBlack));
        // No gap: one cell for every step along the longer axis.
        QCOMPARE(pen.cellsOf(kBlack).size(), 1 + std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y())));
        pen.verifyViewMatchesIcon();
        // One undo picture for the whole stroke.
        pen.ed.UndoIcon();
        QVERIFY(pen.cellsOf(kBlack).isEmpty());
    }

    // Leaving the icon and coming back elsewhere draws what the pointer
    // passed over inside, not a chord across the icon.
    void penLeavingTheIconDrawsNoChord()
    {
        Fixture f;
        f.ed.pressView(Left, at(0, 5));
        // The pointer leaves at row 5, travels outside down to row 20, then comes in at cell
        // (2,20). Only the cells that segment crosses inside the icon, (0,20) through (2,20), are
        // painted.
        f.ed.moveView(Left, QPointF(-30, 43));
        f.ed.moveView(Left, QPointF(-30, 8 * 20 + 3));
        f.ed.moveView(Left, at(2, 20));
        f.ed.releaseView(Left, at(2, 20));
        QCOMPARE(f.cellsOf(kBlack), (QList<QPoint>{QPoint(0, 5), QPoint(0, 20), QPoint(1, 20), QPoint(2, 20)}));
    }

    void lineDrawsBothEnds_data()
    {
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QPointF>("releasedAt");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<QPoint>("end");
        QTest::newRow("diagonal") << QPoint(31, 31) << at(31, 31) << 32 << QPoint(31, 31);
        // The release point (400, −30) is outside the icon, yet the line ends at (5,0) with 6
        // cells. It is not clamped toward (31,0), which would give 32.
        QTest::newRow("released outside") << QPoint(5, 0) << QPointF(400, -30) << 6 << QPoint(5, 0);
    }
    void lineDrawsBothEnds()
    {
        QFETCH(QPoint, to);
        QFETCH(QPointF, releasedAt);
        QFETCH(int, pixels);
        QFETCH(QPoint, end);
        Fixture f;
        f.ed.clickTool(2);
        f.ed.pressView(Left, at(0, 0));
        f.ed.moveView(Left, at(to.x(), to.y()));
        QVERIFY(f.ed.linePreview.shown);
        // The preview is in view pixels, from the centre of the pressed block to the centre of the
        // pointer's block.
        QCOMPARE(f.ed.linePreview.line, QLine(3, 3, 8 * to.x() + 3, 8 * to.y() + 3));
        f.ed.moveView(Left, releasedAt);
        f.ed.releaseView(Left, releasedAt);
        QVERIFY(!f.ed.linePreview.shown);
        const QList<QPoint> black = f.cellsOf(kBlack);
        QCOMPARE(black.size(), pixels);
        QVERIFY(black.contains(QPoint(0, 0)) && black.contains(end));
        f.verifyViewMatchesIcon();
    }

    void rectangleToolsOutlineAndFill_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<int>("button");
        QTest::addColumn<Colour>("outline");
        QTest::addColumn<Colour>("inside");
        QTest::newRow("outline") << 4 << Left << kRed << kWhite;
        QTest::newRow("outline, right") << 4 << Right << kBlue << kWhite;
        // For the filled tools, the pressed button's colour is the outline and the other button's
        // colour fills the inside.
        QTest::newRow("filled") << 5 << Left << kRed << kBlue;
        QTest::newRow("filled, right") << 5 << Right << kBlue << kRed;
    }
    void rectangleToolsOutlineAndFill()
    {
        QFETCH(int, tool);
        QFETCH(int, button);
        QFETCH(Colour, outline);
        QFETCH(Colour, inside);
        Fixture f;
        f.ed.leftColour = kRed;
        f.ed.rightColour = kBlue;
        f.ed.clickTool(tool);
        f.ed.pressView(button, at(5, 5));
        f.ed.moveView(button, at(2, 9));
        QVERIFY(f.ed.marquee.shown);
        QCOMPARE(f.ed.marquee.rect, QRect(13, 37, 37, 45)); // 8 min - 3, 8 |d| + 13
        // Marked cells are normalised regardless of drag direction: the press at (5,5) and the
        // pointer at (2,9) give columns 2 to 5 and rows 5 to 9.
        QCOMPARE(f.ed.markedCells(), QRect(QPoint(2, 5), QPoint(5, 9)));
        f.ed.releaseView(button, at(2, 9));
        QVERIFY(!f.ed.marquee.shown);
        QCOMPARE(f.cellsOf(outline), box(2, 5, 5, 9, true));
        if (inside != kWhite)
            QCOMPARE(f.cellsOf(inside), box(3, 6, 4, 8, false));
        // The 4×5 box takes 20 of the 1024 cells when filled, or only its 14 border cells when
        // just outlined.
        QCOMPARE(f.cellsOf(kWhite).size(), 1024 - (inside == kWhite ? 14 : 20));
        f.verifyViewMatchesIcon();
    }

    void shapeStartedOnTheFarBorderDrawsNothing()
    {
        Fixture f;
        // A rectangle is drawn first so the icon is not blank and the comparison below can show
        // any change.
        f.drag(4, Left, QPoint(1, 1), QPoint(3, 3));
        const QImage before = f.ed.icon.Image().copy();
        f.ed.leftColour = kRed;
        f.ed.pressView(Left, QPointF(256, 256)); // the border: cell (32, 32)
        f.ed.releaseView(Left, QPointF(256, 256));
        QCOMPARE(f.ed.icon.Image(), before);
    }

    void ellipseToolsOutlineAndFill_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<int>("button");
        QTest::addColumn<Colour>("outline");
        QTest::addColumn<Colour>("inside");
        QTest::newRow("ellipse") << 6 << Left << kRed << kWhite;
        QTest::newRow("filled ellipse") << 7 << Left << kRed << kBlue;
        QTest::newRow("filled ellipse, right") << 7 << Right << kBlue << kRed;
    }
    void ellipseToolsOutlineAndFill()
    {
        QFETCH(int, tool);
        QFETCH(int, button);
        QFETCH(Colour, outline);
        QFETCH(Colour, inside);
        Fixture f;
        f.ed.leftColour = kRed;
        f.ed.rightColour = kBlue;
        // Dragged from top-right to bottom-left, yet the recorded shape box is normalised to (4,3)
        // through (20,14).
        f.drag(tool, button, QPoint(20, 3), QPoint(4, 14));
        QVERIFY(f.ed.shapeBox.oval);
        QCOMPARE(f.ed.shapeBox.box, QRect(QPoint(4, 3), QPoint(20, 14)));
        const QList<QPoint> edge = f.cellsOf(outline);
        // The ellipse touches each side of its box at the midpoint: column (4+20)/2 = 12 and row 8
        // (from 17/2 rounded down).
        QVERIFY(edge.contains(QPoint(4, 8)) && edge.contains(QPoint(20, 8)) && edge.contains(QPoint(12, 3))
                && edge.contains(QPoint(12, 14)));
        for (const QPoint &p : edge)
            QVERIFY(QRect(QPoint(4, 3), QPoint(20, 14)).contains(p));
        QCOMPARE(f.icon(12, 8), inside);
        // The box's corner lies outside the ellipse and stays white.
        QCOMPARE(f.icon(4, 3), kWhite);
        f.verifyViewMatchesIcon();
    }

    void floodFillStaysInsideTheOutline()
    {
        Fixture f;
        f.drag(4, Left, QPoint(2, 2), QPoint(10, 8));
        f.ed.leftColour = kRed;
        f.ed.clickTool(3);
        f.ed.pressView(Left, at(5, 5));
        f.ed.moveView(Left, at(20, 20)); // dragging afterwards does nothing
        f.ed.releaseView(Left, at(20, 20));
        // The black outline from (2,2) to (10,8) bounds the fill, so the red cells are exactly its
        // interior, (3,3) through (9,7).
        QCOMPARE(f.cellsOf(kRed), box(3, 3, 9, 7, false));
        QCOMPARE(f.cellsOf(kBlack), box(2, 2, 10, 8, true));
        // Four neighbours only: a diagonal gap does not let the fill out.
        QImage img(4, 4, QImage::Format_RGB32);
        img.fill(Qt::white);
        img.setPixel(1, 0, qRgb(0, 0, 0));
        img.setPixel(0, 1, qRgb(0, 0, 0));
        // floodFill returns the number of pixels recoloured. The corner is shut in by the two
        // black pixels, so only it changes (1).
        QCOMPARE(raster::floodFill(img, QPoint(0, 0), qRgb(255, 0, 0)), 1);
        // 16 pixels minus the 2 black ones and the red corner leaves 13 reachable pixels.
        QCOMPARE(raster::floodFill(img, QPoint(3, 3), qRgb(0, 255, 0)), 13);
        // A start point outside the image fills nothing and returns 0.
        QCOMPARE(raster::floodFill(img, QPoint(4, 0), qRgb(0, 255, 0)), 0);
    }

    void pressInsideMarqueeNeverDraws_data()
    {
        QTest::addColumn<int>("tool");
        for (int t = 0; t < 8; ++t)
            QTest::addRow("tool %d", t) << t;
    }
    void pressInsideMarqueeNeverDraws()
    {
        QFETCH(int, tool);
        Fixture f;
        f.drag(1, Left, QPoint(4, 4), QPoint(6, 5));
        QVERIFY(f.ed.marquee.shown);
        f.ed.CurrentTool = tool; // as if the marquee stayed across a tool change
        // The lifted cells are cleared with the right colour. Setting it to white keeps the icon
        // free of black, so any black cell must have come from a tool drawing.
        f.ed.rightColour = kWhite;
        // Pressing inside the marquee lifts the marked cells into a floating selection whatever
        // tool is current.
        f.ed.pressView(Left, at(5, 4));
        f.ed.releaseView(Left, at(5, 4));
        QVERIFY(f.ed.floating.shown);
        QVERIFY(f.cellsOf(kBlack).isEmpty());
        // Outside: only hides; the next press draws.
        Fixture g;
        g.drag(1, Left, QPoint(4, 4), QPoint(6, 5));
        g.ed.CurrentTool = tool;
        g.ed.pressView(Left, at(20, 20));
        g.ed.releaseView(Left, at(20, 20));
        QVERIFY(!g.ed.marquee.shown);
        QVERIFY(g.cellsOf(kBlack).isEmpty());
    }

    // ------------------------------------------------------------ colours

    void paletteSetsTheColours_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<Colour>("left");
        QTest::addColumn<Colour>("right");
        // Defaults are a black left colour and a white right colour. Each row checks that only the
        // pressed button's colour changes, and the middle button changes neither.
        QTest::newRow("left, top-left swatch") << Left << QPoint(0, 0) << kWhite << kWhite;
        QTest::newRow("right, row 2 column 1") << Right << QPoint(37, 30) << kBlack << Colour(0x0000FF);
        QTest::newRow("middle") << Middle << QPoint(37, 30) << kBlack << kWhite;
        QTest::newRow("left, bottom-right") << Left << QPoint(198, 70) << Colour(0x400040) << kWhite;
    }
    void paletteSetsTheColours()
    {
        QFETCH(int, button);
        QFETCH(QPoint, pos);
        QFETCH(Colour, left);
        QFETCH(Colour, right);
        Fixture f;
        f.ed.pressPalette(button, pos);
        QCOMPARE(f.ed.leftColour, left);
        QCOMPARE(f.ed.rightColour, right);
    }

    void quantise_data()
    {
        QTest::addColumn<QColor>("in");
        QTest::addColumn<QColor>("out");
        QTest::newRow("200,100,60") << QColor(200, 100, 60) << QColor(255, 0, 0);
        QTest::newRow("150,150,150") << QColor(150, 150, 150) << QColor(128, 128, 128);
        QTest::newRow("150,200,50") << QColor(150, 200, 50) << QColor(255, 255, 0);
        QTest::newRow("100,100,100") << QColor(100, 100, 100) << QColor(0, 0, 0);
        QTest::newRow("200,200,200") << QColor(200, 200, 200) << QColor(255, 255, 255);
        QTest::newRow("192,192,192") << QColor(192, 192, 192) << QColor(192, 192, 192);
        // The icon background colour passes through unchanged, as do the 16 standard colours added
        // by the loop below.
        QTest::newRow("background") << QColor(58, 110, 165) << QColor(58, 110, 165);
        for (int i = 0; i < 16; ++i) {
            const QColor c = toQColor(iconcolours::standard(i));
            QTest::addRow("standard %d", i) << c << c;
        }
    }
    void quantise()
    {
        QFETCH(QColor, in);
        QFETCH(QColor, out);
        QImage img(1, 1, QImage::Format_RGB32);
        img.setPixel(0, 0, in.rgb());
        iconcolours::QuantiseTo16(img);
        QCOMPARE(QColor(img.pixel(0, 0)), out);
        // Every result is either one of the standard colours or the icon background colour.
        QVERIFY(iconcolours::standardIndex(fromRgb(out.rgb())) >= 0 || fromRgb(out.rgb()) == iconcolours::IconBackgroundColour);
    }

    // ------------------------------------------------------------ selection

    void liftDragEscAndUndo()
    {
        Fixture f;
        f.ed.icon.FillBox(4, 4, 6, 5, kRed);
        f.ed.RefreshZoomView();
        f.ed.DrawIconGrid();
        const QImage before = f.ed.icon.Image().copy();
        f.ed.rightColour = kGreen;
        // Selects the red 3×2 block exactly, so the press below lifts all of it.
        f.drag(1, Left, QPoint(4, 4), QPoint(6, 5));
        f.ed.pressView(Left, at(5, 5));
        QVERIFY(f.ed.floating.shown);
        // Floating bounds: left and top are 8×4 − 3 = 29, the width is 8×3 + 6 = 30 for three
        // columns, and the height is 8×2 + 6 = 22 for two rows.
        QCOMPARE(f.ed.floating.outer, QRect(29, 29, 30, 22));
        // Lifting clears the source cells with the right colour, green here.
        QCOMPARE(f.cellsOf(kGreen), box(4, 4, 6, 5, false)); // lifted off the icon
        f.ed.moveView(Left, at(5, 5) + QPointF(4, 0));      // half a cell: stays
        QCOMPARE(f.ed.floating.outer.left(), 29);
        // Moves snap to whole cells: 4 pixels leave the selection in place, while a full cell
        // moves it 8 pixels to 37.
        f.ed.moveView(Left, at(6, 5));
        f.ed.releaseView(Left, at(6, 5));
        QCOMPARE(f.ed.floating.outer.left(), 37);
        // Escape drops the selection onto the icon. Column 4, uncovered by the one-cell shift,
        // keeps the green from the lift.
        f.ed.key(Qt::Key_Escape, false);
        QVERIFY(!f.ed.floating.shown && !f.ed.marquee.shown);
        QCOMPARE(f.cellsOf(kRed), box(5, 4, 7, 5, false));
        QCOMPARE(f.cellsOf(kGreen), (QList<QPoint>{QPoint(4, 4), QPoint(4, 5)}));
        f.verifyViewMatchesIcon();
        // Undo restores the icon from before the lift, not just before the drop.
        f.ed.toolbarPrelude(3);
        f.ed.toolbarCommand(3);
        QCOMPARE(f.ed.icon.Image(), before);
        // One level: the second undo does nothing.
        f.ed.icon.PutPixel(0, 0, kBlue);
        f.ed.toolbarCommand(3);
        QCOMPARE(f.icon(0, 0), kBlue);
    }

    void dropAtNegativeColumn()
    {
        Fixture f;
        for (int x = 0; x < 4; ++x)
            f.ed.icon.PutPixel(x, 0, iconcolours::standard(x + 9));
        f.ed.RefreshZoomView();
        f.ed.DrawIconGrid();
        f.drag(1, Left, QPoint(0, 0), QPoint(3, 0));
        // The four pixels use standard colours 9 to 12, so each cell's colour shows where it lands
        // after the shift.
        f.ed.pressView(Left, at(0, 0));
        f.ed.moveView(Left, at(0, 0) - QPointF(16, 0));
        f.ed.releaseView(Left, at(0, 0) - QPointF(16, 0));
        // Dragging 16 pixels moves the selection two cells left, so its left edge is 8 × −2 − 3 =
        // −19.
        QCOMPARE(f.ed.floating.outer.left(), 8 * -2 - 3);
        f.ed.key(Qt::Key_C, true); // drops and marks the dropped cells
        // The marked rectangle keeps the negative column −2 and its full width of 4, even though
        // half of it lies off the icon.
        QCOMPARE(f.ed.markedCells(), QRect(-2, 0, 4, 1));
        // Cells −2 and −1 fall outside and are lost. Icon columns 0 and 1 get the third and fourth
        // colours, and column 2, cleared by the lift, stays white.
        QCOMPARE(f.icon(0, 0), iconcolours::standard(11));
        QCOMPARE(f.icon(1, 0), iconcolours::standard(12));
        QCOMPARE(f.icon(2, 0), kWhite);
        // The clipboard gets the full 4×1 block, including the cells that landed off the icon.
        QCOMPARE(f.ui.clipboard.size(), QSize(4, 1));
    }

    void pasteFloatsAtCellOneOne()
    {
        Fixture f;
        QImage pasted(3, 2, QImage::Format_RGB32);
        pasted.fill(qRgb(200, 100, 60)); // lands as standard red
        pasted.setPixel(2, 1, qRgb(0, 0, 255));
        f.ui.setClipboardImage(pasted);
        // The marquee chosen before pasting does not place the paste: it floats at cell (1,1) and
        // the marquee is hidden.
        f.drag(1, Left, QPoint(10, 10), QPoint(12, 12));
        f.ed.key(Qt::Key_V, false);
        QVERIFY(f.ed.floating.shown);
        QVERIFY(!f.ed.marquee.shown);
        // Left and top are 8×1 − 3 = 5, and the size is 30×22 for 3×2 cells, as for a lifted
        // selection.
        QCOMPARE(f.ed.floating.outer, QRect(5, 5, 30, 22));
        // Enlarged blocks with their grid, where the view's blocks are.
        const Picture &img = f.ed.floating.image;
        // Blocks in the floating image start at 8k + 2 and are 7 pixels wide, with a grid line at
        // 8k + 9. Pixel (1,1) is white margin. Before the drop it still holds the pasted colour,
        // not the standard red it becomes when dropped.
        QCOMPARE(img.PixelAt(2, 2), Colour(0x3C64C8));
        QCOMPARE(img.PixelAt(9, 2), IconEditor::kGridColour);
        QCOMPARE(img.PixelAt(18 + 4, 10 + 4), kBlue);
        QCOMPARE(img.PixelAt(1, 1), kWhite);
        // Pasting alone records no undo; the drop does.
        QVERIFY(!f.ed.undoPicture.has_value());
        f.ed.key(Qt::Key_Escape, false);
        // In row order, the first five cells of the 3×2 block are red and the sixth, (3,2), is the
        // blue pixel.
        QCOMPARE(f.cellsOf(0x0000FF), box(1, 1, 3, 2, false).mid(0, 5));
        QCOMPARE(f.icon(3, 2), kBlue);
        // Every drop brings the icon to the standard colours.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                QVERIFY(iconcolours::standardIndex(f.icon(x, y)) >= 0);
        QVERIFY(f.ed.undoPicture.has_value()); // the icon before the paste
        QCOMPARE(fromRgb(f.ed.undoPicture->pixel(1, 1)), kWhite);
    }

    void pasteTooLargeIsRefused()
    {
        Fixture f;
        // A 2048×2048 clipboard image is refused: nothing floats and exactly one warning is shown,
        // with the title and text checked word for word.
        f.ui.setClipboardImage(QImage(2048, 2048, QImage::Format_RGB32));
        f.ed.toolbarPrelude(6);
        f.ed.toolbarCommand(6);
        QVERIFY(!f.ed.floating.shown);
        QCOMPARE(f.ui.messages.size(), size_t(1));
        QCOMPARE(f.ui.messages[0].text, QStringLiteral("Error480 画像エラーです。貼り付ける画像が大きすぎるなどが原因です"));
        QCOMPARE(f.ui.messages[0].icon, Interaction::Icon::Warning);
        QCOMPARE(f.ui.messages[0].title, QStringLiteral("アイコン作成 - Rimbo"));
    }

    void copyPutsTheMarkedCellsOnTheClipboard_data()
    {
        QTest::addColumn<int>("how"); // 0 Ctrl+C, 1 toolbar copy, 2 toolbar cut, 3 Ctrl+X, 4 C alone
        QTest::addColumn<bool>("copied");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("Ctrl+C") << 0 << true << false;
        QTest::newRow("toolbar copy") << 1 << true << false;
        QTest::newRow("toolbar cut") << 2 << true << true;
        QTest::newRow("Ctrl+X") << 3 << false << true;
        QTest::newRow("C alone") << 4 << false << false;
    }
    void copyPutsTheMarkedCellsOnTheClipboard()
    {
        QFETCH(int, how);
        QFETCH(bool, copied);
        QFETCH(bool, cleared);
        Fixture f;
        f.ed.icon.PutPixel(1, 2, kRed);
        f.ed.RefreshZoomView();
        // The cleared cells are counted by this green, and the 2×3 marked block gives 6 cells.
        f.ed.rightColour = kGreen;
        f.drag(1, Left, QPoint(0, 0), QPoint(1, 2));
        switch (how) {
        case 0: f.ed.key(Qt::Key_C, true); break;
        case 1: f.ed.toolbarPrelude(5); f.ed.toolbarCommand(5); break;
        case 2: f.ed.toolbarPrelude(4); f.ed.toolbarCommand(4); break;
        case 3: f.ed.key(Qt::Key_X, true); break;
        case 4: f.ed.key(Qt::Key_C, false); break;
        }
        QCOMPARE(f.ui.clipboardWrites, copied ? 1 : 0);
        if (copied) {
            QCOMPARE(f.ui.clipboard.size(), QSize(2, 3));
            QCOMPARE(f.ui.clipboard.pixel(1, 2), toRgb(kRed));
        }
        QCOMPARE(f.cellsOf(kGreen).size(), cleared ? 6 : 0);
        QCOMPARE(f.ed.marquee.shown, !cleared);
        // Clearing hides the marquee and records an undo, while copying alone does neither.
        QCOMPARE(f.ed.undoPicture.has_value(), cleared);
    }

    void cutWithAFloatingSelectionDropsMarksCopiesAndClears()
    {
        Fixture f;
        f.ed.icon.FillBox(0, 0, 1, 0, kRed);
        f.ed.RefreshZoomView();
        f.ed.DrawIconGrid();
        f.drag(1, Left, QPoint(0, 0), QPoint(1, 0));
        // The red pair is lifted and moved down three rows. The right colour is still white at the
        // lift, so the source cells become white.
        f.ed.pressView(Left, at(0, 0));
        f.ed.moveView(Left, at(0, 3));
        f.ed.releaseView(Left, at(0, 3));
        f.ed.rightColour = kBlue;
        // Cut with a floating selection drops it, copies the 2×1 block, and then clears the
        // dropped cells with the new right colour, blue.
        f.ed.toolbarPrelude(4);
        f.ed.toolbarCommand(4);
        QCOMPARE(f.ui.clipboard.size(), QSize(2, 1));
        QCOMPARE(f.ui.clipboard.pixel(0, 0), toRgb(kRed));
        QCOMPARE(f.cellsOf(kBlue), (QList<QPoint>{QPoint(0, 3), QPoint(1, 3)}));
        QCOMPARE(f.icon(0, 0), kWhite);
    }

    void keysThatDropOrDiscard_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("ctrl");
        QTest::addColumn<bool>("dropped");
        QTest::addColumn<bool>("marqueeAfter");
        QTest::newRow("A") << int(Qt::Key_A) << false << true << false;
        QTest::newRow("Ctrl+A") << int(Qt::Key_A) << true << true << true;
        QTest::newRow("Delete") << int(Qt::Key_Delete) << false << false << false;
        QTest::newRow("B does nothing") << int(Qt::Key_B) << false << false << true;
    }
    void keysThatDropOrDiscard()
    {
        QFETCH(int, key);
        QFETCH(bool, ctrl);
        QFETCH(bool, dropped);
        QFETCH(bool, marqueeAfter);
        Fixture f;
        f.ed.icon.PutPixel(2, 2, kRed);
        f.ed.RefreshZoomView();
        f.ed.rightColour = kGreen;
        // A one-cell selection of the red cell at (2,2), lifted and moved one cell right before
        // the key is sent.
        f.drag(1, Left, QPoint(2, 2), QPoint(2, 2));
        f.ed.pressView(Left, at(2, 2));
        f.ed.moveView(Left, at(3, 2));
        f.ed.releaseView(Left, at(3, 2));
        f.ed.key(key, ctrl);
        // Only a key with no effect leaves the selection floating. Delete discards it, so (3,2)
        // stays white.
        QCOMPARE(f.ed.floating.shown, !dropped && key == Qt::Key_B);
        QCOMPARE(f.icon(3, 2), dropped ? kRed : kWhite);
        QCOMPARE(f.icon(2, 2), kGreen); // lifted cells stay cleared
        QCOMPARE(f.ed.marquee.shown, marqueeAfter);
        // Ctrl+A drops, then marks the whole 32×32 icon and shows the marquee again.
        if (ctrl)
            QCOMPARE(f.ed.markedCells(), QRect(0, 0, 32, 32));
    }

    void viewDamageOfAPenStrokeIsItsBlocks()
    {
        Fixture f;
        // A button value of 0 is a hover. The earlier takeViewDamage calls set aside the hover and
        // the press, so the rectangle checked below comes from the move onto the same cell alone.
        f.ed.moveView(0, at(3, 3));
        f.ed.takeViewDamage();
        f.ed.pressView(Left, at(3, 3));
        f.ed.takeViewDamage();
        f.ed.moveView(Left, at(3, 3));
        const QRect d = f.ed.takeViewDamage();
        // It must cover block (3,3), view pixels 24 to 30, yet stay near it: no more than 10
        // pixels on a side.
        QVERIFY(d.contains(QRect(24, 24, 7, 7)));
        QVERIFY(d.width() <= 10 && d.height() <= 10);
    }
};

#include "test_iconmaker.moc"
// Returns a new test object allocated with new, which the caller owns and must delete.
QObject *makeTestIconMaker() { return new TestIconMaker; }
