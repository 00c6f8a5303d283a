/*
 * Tests the raster shape functions by drawing onto white RGB32 images and checking the resulting
 * pixels. Small shapes are compared, pixel for pixel, with text pictures made by picture(). Each
 * one is also redrawn shifted half off its image, to show that clipping changes nothing inside the
 * image. Larger ellipses are checked by their properties instead: ink bounds equal to the box,
 * mirror symmetry, 8-connectivity, a fill that matches the outline, and wide pens that sit on the
 * ideal curve.
 */
#include "picture/Shapes.h"

#include <QtTest>
#include <functional>
#include <numbers>

namespace {

// Colours carry full alpha because RGB32 pixels always read back as 0xFF-alpha values, so these
// constants compare equal to pixel() and scanline reads.
constexpr QRgb kPaper = 0xFFFFFFFF;
constexpr QRgb kInk = 0xFF000000;
// A fill colour distinct from ink, so picture() can show the interior as 'o'.
constexpr QRgb kInside = 0xFF00FF00;

QImage paper(int w, int h)
{
    // Format_RGB32 gives 32 bits per pixel, which picture() relies on when it reads a scanline as
    // a QRgb array.
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(kPaper);
    return img;
}

// The image as rows of text: '#' ink, 'o' interior, '.' paper.
QStringList picture(const QImage &img)
{
    QStringList rows;
    for (int y = 0; y < img.height(); ++y) {
        QString row;
        // Valid only for the 32-bit format that paper() creates.
        const auto *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            row += line[x] == kInk ? QChar('#') : line[x] == kInside ? QChar('o') : QChar('.');
        rows << row;
    }
    return rows;
}

QRect inkBounds(const QImage &img)
{
    // Starts as a null rect, and OR with a null rect yields the other operand, so the first ink
    // pixel sets the bounds; an image without ink returns a null rect.
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == kInk)
                r |= QRect(x, y, 1, 1);
    return r;
}

int inkCount(const QImage &img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += img.pixel(x, y) == kInk;
    return n;
}

// True when every ink pixel can be reached from every other through
// neighbouring ink pixels, diagonals included.
bool connected8(const QImage &img)
{
    QList<QPoint> stack;
    QSet<quint64> seen;
    // Packs x into the high 32 bits and y into the low 32 bits, so each point gets its own set
    // key.
    const auto key = [](QPoint p) { return (quint64(quint32(p.x())) << 32) | quint32(p.y()); };
    // Scans row by row and stops at the first ink pixel, which seeds the flood fill.
    for (int y = 0; y < img.height() && stack.isEmpty(); ++y)
        for (int x = 0; x < img.width() && stack.isEmpty(); ++x)
            if (img.pixel(x, y) == kInk)
                stack << QPoint(x, y);
    // An image with no ink counts as connected.
    if (stack.isEmpty())
        return true;
    seen.insert(key(stack.first()));
    while (!stack.isEmpty()) {
        const QPoint p = stack.takeLast();
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint q = p + QPoint(dx, dy);
                if (img.rect().contains(q) && img.pixel(q) == kInk && !seen.contains(key(q))) {
                    seen.insert(key(q));
                    stack << q;
                }
            }
    }
    // Connected exactly when the flood reached as many pixels as there are ink pixels in total.
    return int(seen.size()) == inkCount(img);
}

using Draw = std::function<void(QImage &, QPoint)>; // draws with its origin moved to the point

} // namespace

class TestShapes : public QObject {
    Q_OBJECT
private slots:
    // Each row's Draw takes an origin offset, so smallShapes can draw the same shape at several
    // shifts.
    void smallShapes_data()
    {
        QTest::addColumn<Draw>("draw");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QStringList>("expected");
        // Captures the endpoints and width by value, then moves both endpoints by the origin at
        // draw time.
        const auto line = [](QPoint a, QPoint b, int w) {
            return Draw([=](QImage &img, QPoint o) { raster::drawLine(img, a + o, b + o, w, kInk); });
        };
        const auto ellipse = [](QRect box, int w) {
            return Draw([=](QImage &img, QPoint o) { raster::drawEllipse(img, box.translated(o), w, kInk); });
        };
        QTest::newRow("thin line includes both ends") << line({1, 1}, {5, 3}, 1) << QSize(7, 5)
            << QStringList{".......", ".#.....", "..##...", "....##.", "......."};
        QTest::newRow("one point") << line({2, 1}, {2, 1}, 1) << QSize(4, 3)
            << QStringList{"....", "..#.", "...."};
        // A width-3 pen adds one pixel on every side: x 2..6 at y 2 becomes columns 1..7 and rows
        // 1..3.
        QTest::newRow("width 3 horizontal: a 3-pixel round pen is square") << line({2, 2}, {6, 2}, 3) << QSize(9, 5)
            << QStringList{".........", ".#######.", ".#######.", ".#######.", "........."};
        QTest::newRow("width 5 point: a round dot") << line({3, 3}, {3, 3}, 5) << QSize(7, 7)
            << QStringList{".......", "..###..", ".#####.", ".#####.", ".#####.", "..###..", "......."};
        // An even pen extends one pixel up and left but none down and right: y 2 becomes rows
        // 1..2, and x 1..4 becomes columns 0..4.
        QTest::newRow("width 2 sits up and left of the centre line") << line({1, 2}, {4, 2}, 2) << QSize(6, 4)
            << QStringList{"......", "#####.", "#####.", "......"};
        QTest::newRow("width 4 vertical: round ends, up and left of the centre") << line({3, 2}, {3, 4}, 4) << QSize(7, 8)
            << QStringList{"..##...", ".####..", ".####..", ".####..", ".####..", "..##...", ".......", "......."};
        QTest::newRow("ellipse 1x1") << ellipse({1, 1, 1, 1}, 1) << QSize(3, 3)
            << QStringList{"...", ".#.", "..."};
        QTest::newRow("ellipse 1 wide: a line") << ellipse({1, 0, 1, 4}, 1) << QSize(3, 4)
            << QStringList{".#.", ".#.", ".#.", ".#."};
        QTest::newRow("ellipse 1 high: a line") << ellipse({0, 1, 4, 1}, 1) << QSize(4, 3)
            << QStringList{"....", "####", "...."};
        QTest::newRow("ellipse 4x4") << ellipse({0, 0, 4, 4}, 1) << QSize(4, 4)
            << QStringList{".##.", "#..#", "#..#", ".##."};
        QTest::newRow("ellipse 5x5") << ellipse({0, 0, 5, 5}, 1) << QSize(5, 5)
            << QStringList{".###.", "#...#", "#...#", "#...#", ".###."};
        QTest::newRow("ellipse 8x2 still reaches its sides") << ellipse({0, 0, 8, 2}, 1) << QSize(8, 2)
            << QStringList{"########", "########"};
        QTest::newRow("ellipse 2x7 keeps its top and bottom") << ellipse({0, 0, 2, 7}, 1) << QSize(2, 7)
            << QStringList{"##", "##", "##", "##", "##", "##", "##"};
        QTest::newRow("filled ellipse 7x5") << Draw([](QImage &img, QPoint o) {
            raster::fillEllipse(img, QRect(0, 0, 7, 5).translated(o), 1, kInk, kInside);
        }) << QSize(7, 5) << QStringList{".#####.", "#ooooo#", "#ooooo#", "#ooooo#", ".#####."};
        QTest::newRow("filled rectangle") << Draw([](QImage &img, QPoint o) {
            // The expected picture spans columns 1..4 and rows 0..3, so boxOf takes both corner
            // points inclusively, in either order.
            raster::fillRectangle(img, raster::boxOf({4, 3}, {1, 0}).translated(o), 1, kInk, kInside);
        }) << QSize(6, 5) << QStringList{".####.", ".#oo#.", ".#oo#.", ".####.", "......"};
        QTest::newRow("rectangle width 3: square corners") << Draw([](QImage &img, QPoint o) {
            raster::drawRectangle(img, raster::boxOf({2, 2}, {7, 6}).translated(o), 3, kInk);
        }) << QSize(10, 9) << QStringList{"..........", ".########.", ".########.", ".########.",
                                          ".###..###.", ".########.", ".########.", ".########.", ".........."};
    }
    void smallShapes()
    {
        QFETCH(Draw, draw);
        QFETCH(QSize, size);
        QFETCH(QStringList, expected);
        QImage img = paper(size.width(), size.height());
        draw(img, QPoint());
        QCOMPARE(picture(img), expected);
        // Clipping: drawn half off a smaller image, the part inside is the same.
        for (const QPoint shift : {QPoint(-3, -2), QPoint(2, 3)}) {
            QImage part = paper(size.width(), size.height());
            draw(part, shift);
            // A margin of 5 plus a shift of at most 3 keeps the whole shape inside this larger
            // image, so copying at (5,5) shows the unclipped version of the small image's window.
            QImage whole = paper(size.width() + 10, size.height() + 10);
            draw(whole, QPoint(5, 5) + shift);
            QCOMPARE(picture(part), picture(whole.copy(5, 5, size.width(), size.height())));
        }
    }

    void thinEllipseFitsItsBox_data()
    {
        QTest::addColumn<QSize>("box");
        for (const QSize s : {QSize(2, 2), QSize(3, 3), QSize(6, 3), QSize(3, 10), QSize(9, 9), QSize(16, 16),
                              QSize(31, 32), QSize(32, 5), QSize(2, 30), QSize(129, 65)})
            QTest::newRow(qPrintable(QString("%1x%2").arg(s.width()).arg(s.height()))) << s;
    }
    void thinEllipseFitsItsBox()
    {
        QFETCH(QSize, box);
        // A 2-pixel paper margin on every side makes any ink outside the box visible.
        QImage img = paper(box.width() + 4, box.height() + 4);
        const QRect r(QPoint(2, 2), box);
        raster::drawEllipse(img, r, 1, kInk);
        QCOMPARE(inkBounds(img), r); // touches all four sides, never leaves the box
        // The box sits centred in the image, so a correct ellipse is unchanged by horizontal and
        // vertical flips.
        QCOMPARE(img, img.mirrored(true, false));
        QCOMPARE(img, img.mirrored(false, true));
        QVERIFY(connected8(img));
        // The filled ellipse has the same outline, and its interior lies
        // between outline pixels on each row.
        QImage filled = paper(img.width(), img.height());
        raster::fillEllipse(filled, r, 1, kInk, kInside);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                // The filled ellipse must ink exactly the outline pixels, with no more and no
                // fewer.
                QCOMPARE(filled.pixel(x, y) == kInk, img.pixel(x, y) == kInk);
                if (filled.pixel(x, y) == kInside)
                    QVERIFY(filled.pixel(x - 1, y) != kPaper && filled.pixel(x + 1, y) != kPaper);
            }
    }

    void wideEllipseIsCentredOnTheCurve_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("3") << 3;
        QTest::newRow("5") << 5;
        QTest::newRow("16") << 16;
    }
    void wideEllipseIsCentredOnTheCurve()
    {
        QFETCH(int, width);
        // Radii 64 and 32 through the centres of the box's outer pixels.
        QImage img = paper(200, 120);
        // Outer pixel centres run from x 30 to 158 and from y 30 to 94, giving radii 64 and 32
        // around the centre (94,62).
        raster::drawEllipse(img, QRect(QPoint(30, 30), QPoint(158, 94)), width, kInk);
        // a counts pen pixels outside the curve and b those inside: width 3 gives a=1, b=1, and
        // width 16 gives a=8, b=7.
        const int a = width / 2, b = width - a - 1;
        // On the axes the band runs exactly across the curve.
        const QRect bounds(QPoint(30 - a, 30 - a), QPoint(158 + b, 94 + b));
        QCOMPARE(inkBounds(img), bounds);
        // With an even pen the axis pixel to check moves one left (93) or one up (61), following
        // the half-pixel shift.
        for (const auto &[x, y] : {std::pair{94 - (width % 2 == 0), 30 - a}, std::pair{94 - (width % 2 == 0), 30 + b},
                                   std::pair{30 - a, 62 - (width % 2 == 0)}, std::pair{158 + b, 62 - (width % 2 == 0)}})
            QCOMPARE(img.pixel(x, y), kInk);
        // The first pixel just inside the band, below the top edge, must be paper.
        QCOMPARE(img.pixel(94, 30 + b + 1), kPaper);
        QCOMPARE(img.pixel(94, 62), kPaper); // hollow
        // Symmetric about the curve's middle lines, which an even pen moves
        // half a pixel up and left.
        const int e = width % 2 == 0 ? 1 : 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) == kInk) {
                    QCOMPARE(img.pixel(188 - e - x, y), kInk);
                    QCOMPARE(img.pixel(x, 124 - e - y), kInk);
                }
        // A pixel at distance about 45 degrees round: the pen keeps its width there too.
        const double t = std::numbers::pi / 4;
        // At 45 degrees: 94+64·0.7071 ≈ 139.25 rounds to 139, and 62-32·0.7071 ≈ 39.37 rounds to
        // 39.
        const int px = int(std::lround(94 + 64 * std::cos(t))), py = int(std::lround(62 - 32 * std::sin(t)));
        QCOMPARE(img.pixel(px, py), kInk);
    }
};

QTEST_GUILESS_MAIN(TestShapes)
#include "test_shapes.moc"
