/*
 * Tests the road stroke of the map editor. A drag over cells followed by the range menu's road
 * entry must give the same map pixels as placing the expected pieces one by one through the cell
 * commands. Town wraps EditorFixture with a white 8 x 6 cell map. Its place() looks each piece up
 * on the sheets with find(), selects it and puts it into its cell, while stroke() drives the drag
 * and the menu. Separate tests check that PieceTable recognises every piece from its 32 x 32
 * pixels, and what happens when no sheets are installed.
 */
#include "edit/CellCommands.h"
#include "edit/RoadCommands.h"
#include "palette/PieceTable.h"
#include "support/EditorFixture.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QTest>

using namespace catalog;

namespace {

// A piece as a user finds it on the sheets: what it is and how it is turned.
struct Piece {
    Shape shape = Shape::Straight;
    Kind kind = Kind::Street;
    int rot = 0;
    // Set only for pieces that join two kinds, as the bridge, level crossing and Tee2 rows of the
    // data use it; None otherwise.
    Kind other = Kind::None;
};

// A piece at a cell given in cell coordinates; place() multiplies them by 32 to reach pixels.
struct Placed {
    QPoint cell;
    Piece piece;
};
using Layout_ = QList<Placed>;

// The first plain position of the sheets that holds the piece.
const Cell *find(const Piece &p)
{
    // Mirrored and decorated positions are skipped so each Piece maps to one plain position.
    for (const Cell &c : Layout::get().cells())
        if (c.shape == p.shape && c.kind == p.kind && c.rot == p.rot && c.other == p.other && !c.mirror &&
            c.deco == Plain)
            return &c;
    // place() and strokes() turn this into a test failure.
    return nullptr;
}

// The first drawing of a page: a selection that is not a road.
const Cell *firstArt(int page)
{
    // Only single-cell selections that are not pieces count, so drawings spanning several cells
    // are passed over.
    for (const Cell &c : Layout::get().cells())
        if (c.page == page && !c.isPiece() && c.spanW * c.spanH == 1)
            return &c;
    return nullptr;
}

// The data uses ew for runs along a row (same y) and ns for runs down a column (same x).
const Piece ew(Kind k) { return {Shape::Straight, k, 0}; }
const Piece ns(Kind k) { return {Shape::Straight, k, 1}; }

// A row of cells from `from` to `to` (one of x, y the same), all holding `p`.
Layout_ run(QPoint from, QPoint to, Piece p)
{
    Layout_ out;
    // The step is the sign of each difference: from (5, 2) to (1, 2) gives step (-1, 0) and the
    // cells 5, 4, 3, 2, 1 of row 2.
    const QPoint step(to.x() > from.x() ? 1 : to.x() < from.x() ? -1 : 0,
                      to.y() > from.y() ? 1 : to.y() < from.y() ? -1 : 0);
    // The end test comes after the append, so the end cell is included and from == to yields
    // exactly one cell.
    for (QPoint c = from;; c += step) {
        out.append({c, p});
        if (c == to)
            break;
    }
    return out;
}

// The editor over a white 8 x 6 cell map and the real sheets.
struct Town : EditorFixture {
    Town()
    {
        resizeMap(8, 6);
        // Both maps start white, so cells that neither side paints compare equal pixel for pixel.
        ed->canvas.mapPicture.mutableImage().fill(0xFFFFFFFF);
    }
    void showPage(int page)
    {
        // At most four calls to ShowSheetPage step through the pages until the wanted one is
        // shown; the QCOMPARE below records a failure if it never is.
        for (int i = 0; i < 4 && ed->palette.SheetPage != page; ++i)
            ed->palette.ShowSheetPage();
        QCOMPARE(ed->palette.SheetPage, page);
    }
    void selectAt(const Cell &c)
    {
        showPage(c.page);
        // The palette is addressed by column and row within the shown page, derived from the
        // cell's index.
        ed->palette.select(c.index % kColumns, c.index / kColumns);
    }
    // Placed by hand: the piece chosen on its page and put into the cell.
    void place(const Layout_ &pieces)
    {
        for (const Placed &p : pieces) {
            const Cell *c = find(p.piece);
            QVERIFY2(c, "no such piece on the sheets");
            selectAt(*c);
            // Cells are 32 pixels square; the cursor goes to the cell's top-left pixel before the
            // piece is put down.
            ed->canvas.moveCursor(32 * p.cell.x(), 32 * p.cell.y());
            PlaceSelectedIcon(ed->ctx);
        }
    }
    // One stroke as a user makes it: a drag, then the range menu's entry.
    void stroke(QPoint from, QPoint to)
    {
        // The +5 puts the press and the drag end inside their cells rather than on a cell border.
        ed->canvas.buttonDown(32 * from.x() + 5, 32 * from.y() + 5);
        ed->canvas.ExtendRange(32 * to.x() + 5, 32 * to.y() + 5);
        ed->runRangeMenu(RangeMenuEntry::Road);
    }
    const QImage &image() const { return ed->canvas.mapPicture.Image(); }
};

// Returns an empty string when the images match, or a message naming the first differing pixel and
// its cell; pixel (40, 70), for example, lies in cell (1, 2).
QString firstDifference(const QImage &actual, const QImage &expected)
{
    if (actual.size() != expected.size())
        return QStringLiteral("size differs");
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if ((actual.pixel(x, y) | 0xFF000000u) != (expected.pixel(x, y) | 0xFF000000u))
                return QStringLiteral("pixel (%1, %2) of cell (%3, %4) is %5, expected %6")
                    .arg(x).arg(y).arg(x / 32).arg(y / 32)
                    .arg(actual.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                    .arg(expected.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'));
    return {};
}

// Pixel i along one edge of a cell: the top or bottom row for North and South, the right column
// for East. Any other value reads the left column.
QRgb edgePixel(const QImage &img, QPoint cell, int edge, int i)
{
    const int x0 = cell.x() * 32, y0 = cell.y() * 32;
    switch (edge) {
    case North: return img.pixel(x0 + i, y0);
    case East: return img.pixel(x0 + 31, y0 + i);
    case South: return img.pixel(x0 + i, y0 + 31);
    default: return img.pixel(x0, y0 + i);
    }
}

} // namespace

// Needed so Layout_ can be a column type in QTest data and be fetched with QFETCH.
Q_DECLARE_METATYPE(Layout_)

class TestRoads : public QObject {
    Q_OBJECT
private slots:
    // Every piece of every page is recognised from its pixels wherever it
    // lies; one pixel changed and it is no piece. A map saved as PNG and read
    // back is recognised the same.
    void recognition()
    {
        const PieceTable table = PieceTable::fromInstallDir(QStringLiteral(KELVEXA_APP_DIR));
        QVERIFY(!table.empty());
        // A strip 64 cells wide and 3 cells high; each piece goes into the middle row, so the rows
        // above and below stay white.
        QImage map(64 * 32, 3 * 32, QImage::Format_RGB32);
        map.fill(0xFFFFFFFF);
        int seen = 0;
        for (const Cell &c : Layout::get().cells()) {
            if (!c.isPiece())
                continue;
            const QImage px = table.pixels(c);
            // Pieces fill the middle row left to right and wrap after 64, drawing over the earlier
            // ones.
            const int x = (seen % 64) * 32;
            seen++;
            for (int r = 0; r < 32; ++r)
                std::memcpy(map.scanLine(32 + r) + x * 4, px.constScanLine(r), 128);
            const Cell *got = table.recognise(map, x, 32);
            QVERIFY2(got, qPrintable(QString::fromStdString(describe(c))));
            // another position may draw the same pixels; it then connects the same
            QCOMPARE(table.pixels(*got), px);
            QVERIFY(got->ports == c.ports);
            QImage changed = map;
            // Flips one green bit of a single pixel on the cell's right edge; that alone must stop
            // recognition.
            changed.setPixel(x + 31, 32 + 17, changed.pixel(x + 31, 32 + 17) ^ 0x000100);
            QVERIFY(!table.recognise(changed, x, 32));
            // half a cell off, or cut by the map's edge: not a piece
            QVERIFY(!table.recognise(map, x + 16, 32) || table.pixels(*table.recognise(map, x + 16, 32)) == map.copy(x + 16, 32, 32, 32));
            // At y = 80 only 16 of the cell's 32 rows lie inside the 96-row map, so the cell is
            // cut by the bottom edge.
            QVERIFY(!table.recognise(map, x, 80));
            // Once per full row of 64 pieces, and once more for the last piece, the row is checked
            // after a PNG round trip and as a band.
            if (seen == 64 || &c == &Layout::get().cells().back()) {
                QByteArray png;
                QBuffer buf(&png);
                buf.open(QIODevice::WriteOnly);
                QVERIFY(map.save(&buf, "PNG"));
                const QImage back = QImage::fromData(png, "PNG");
                // (seen - 1) % 64 + 1 is the number of pieces drawn into the current row: 64 when
                // seen is a multiple of 64, and 6 when seen is 1030.
                for (int i = 0; i < (seen - 1) % 64 + 1; ++i)
                    QVERIFY(table.recognise(back, i * 32, 32));
                // a band of cells read at once gives what each cell gives
                QImage touched = map;
                // Changes one pixel of cell 5, so the band must give null for that cell and the
                // same answer as recognise() for every other cell.
                touched.setPixel(5 * 32 + 3, 32 + 30, 0xFF123456);
                std::vector<const Cell *> band;
                table.recogniseBand(touched, 32, band);
                QCOMPARE(int(band.size()), 64);
                for (int i = 0; i < 64; ++i)
                    QVERIFY(band[size_t(i)] == table.recognise(touched, i * 32, 32));
                QVERIFY(!band[5]);
            }
        }
        // More than 1000 pieces means the row wrapped many times, so the PNG and band checks ran
        // repeatedly.
        QVERIFY(seen > 1000);
        // white, a drawing and the empty user area are no pieces
        QImage white(32, 32, QImage::Format_RGB32);
        white.fill(0xFFFFFFFF);
        QVERIFY(!table.recognise(white, 0, 0));
        const Cell *art = firstArt(3);
        // The page's own image, read at a drawing's position, must give no piece.
        QVERIFY(!table.recognise(table.page(3), (art->index % 6) * 32, (art->index / 6) * 32));
    }

    // Each stroke on a map against the same map built piece by piece through
    // the cell commands.
    void strokes_data()
    {
        QTest::addColumn<Layout_>("before");   // placed by hand on both maps
        QTest::addColumn<int>("select");       // the kind selected; None: a drawing of `page`
        QTest::addColumn<int>("page");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<Layout_>("after");    // placed by hand on top of `before`
        QTest::addColumn<QString>("unjoined"); // the message's list of cells, empty: none

        const int street = int(Kind::Street);
        // Each row gives the layout placed on both maps, the selected kind, the page shown, the
        // drag's start and end cells, the extra pieces the hand-built map receives, and the tail
        // of the expected message.
        QTest::newRow("straight on an empty map") << Layout_{} << street << 0 << QPoint(1, 2) << QPoint(5, 2)
                                                  << run({1, 2}, {5, 2}, ew(Kind::Street)) << QString();
        QTest::newRow("straight downwards") << Layout_{} << street << 0 << QPoint(2, 1) << QPoint(2, 4)
                                            << run({2, 1}, {2, 4}, ns(Kind::Street)) << QString();
        // The map is 8 cells wide, so x runs 0 to 7 and a drag to x = 9 stops at 7.
        QTest::newRow("dragged past the map's edge: the cells on the map are laid")
            << Layout_{} << street << 0 << QPoint(5, 2) << QPoint(9, 2)
            << run({5, 2}, {7, 2}, ew(Kind::Street)) << QString();
        // The row is walked first. From (1, 1) to (4, 3) this lays straights on (1..3, 1), a curve
        // at the corner (4, 1), then straights on (4, 2) and (4, 3).
        QTest::newRow("L: along the row, then down")
            << Layout_{} << street << 0 << QPoint(1, 1) << QPoint(4, 3)
            << run({1, 1}, {3, 1}, ew(Kind::Street)) + Layout_{{{4, 1}, {Shape::Curve, Kind::Street, 1}}}
                   + run({4, 2}, {4, 3}, ns(Kind::Street))
            << QString();
        // Because the start is at (4, 3), the row is walked from there, so the corner falls on (1,
        // 3) instead of (4, 1).
        QTest::newRow("L dragged the other way: along the row, then up")
            << Layout_{} << street << 0 << QPoint(4, 3) << QPoint(1, 1)
            << run({4, 3}, {2, 3}, ew(Kind::Street)) + Layout_{{{1, 3}, {Shape::Curve, Kind::Street, 3}}}
                   + run({1, 2}, {1, 1}, ns(Kind::Street))
            << QString();
        QTest::newRow("crossing a street")
            << run({3, 0}, {3, 5}, ns(Kind::Street)) << street << 0 << QPoint(0, 2) << QPoint(7, 2)
            << run({0, 2}, {7, 2}, ew(Kind::Street)) + Layout_{{{3, 2}, {Shape::Cross, Kind::Street}}}
            << QString();
        // The street in column 4 is met at (4, 2), which becomes a tee; the stroke's own straights
        // end at (3, 2).
        QTest::newRow("ending on a street: it becomes a tee")
            << run({4, 0}, {4, 5}, ns(Kind::Street)) << street << 0 << QPoint(0, 2) << QPoint(3, 2)
            << run({0, 2}, {3, 2}, ew(Kind::Street)) + Layout_{{{4, 2}, {Shape::Tee, Kind::Street, 1}}}
            << QString();
        QTest::newRow("ending on a street from below")
            << run({0, 1}, {7, 1}, ew(Kind::Street)) << street << 0 << QPoint(5, 5) << QPoint(5, 2)
            << run({5, 5}, {5, 2}, ns(Kind::Street)) + Layout_{{{5, 1}, {Shape::Tee, Kind::Street, 0}}}
            << QString();
        // Dragging onto the crossing street at (5, 1) gives the same map as stopping just below it
        // at (5, 2).
        QTest::newRow("dragged onto a street: the stroke ends there in a tee")
            << run({0, 1}, {7, 1}, ew(Kind::Street)) << street << 0 << QPoint(5, 5) << QPoint(5, 1)
            << run({5, 5}, {5, 2}, ns(Kind::Street)) + Layout_{{{5, 1}, {Shape::Tee, Kind::Street, 0}}}
            << QString();
        // The start (2, 1) is the existing street's last cell, so only (3, 1) and (4, 1) are new.
        // The far street turns into a tee at (5, 1), and the drag's end (5, 3) is never laid.
        QTest::newRow("from a street's end onto another street: it runs on and ends in a tee")
            << run({0, 1}, {2, 1}, ew(Kind::Street)) + run({5, 0}, {5, 5}, ns(Kind::Street)) << street << 0
            << QPoint(2, 1) << QPoint(5, 3)
            << run({3, 1}, {4, 1}, ew(Kind::Street)) + Layout_{{{5, 1}, {Shape::Tee, Kind::Street, 1}}}
            << QString();
        // The street coming up from below meets the stroke at (3, 2), which becomes a tee even
        // though the stroke runs straight over it.
        QTest::newRow("a street beside the stroke that leads into it joins it")
            << run({3, 3}, {3, 5}, ns(Kind::Street)) << street << 0 << QPoint(0, 2) << QPoint(7, 2)
            << run({0, 2}, {7, 2}, ew(Kind::Street)) + Layout_{{{3, 2}, {Shape::Tee, Kind::Street, 0}}}
            << QString();
        // Nothing is placed on the existing straights at (4..6, 2); they already continue the
        // stroke in line.
        QTest::newRow("leading on from a street in line leaves it as it is")
            << run({4, 2}, {6, 2}, ew(Kind::Street)) << street << 0 << QPoint(0, 2) << QPoint(3, 2)
            << run({0, 2}, {3, 2}, ew(Kind::Street)) << QString();
        QTest::newRow("a street ending on a wide road")
            << run({4, 0}, {4, 5}, ns(Kind::Wide)) << street << 0 << QPoint(0, 2) << QPoint(3, 2)
            << run({0, 2}, {3, 2}, ew(Kind::Street)) + Layout_{{{4, 2}, {Shape::Tee2, Kind::Wide, 1, Kind::Street}}}
            << QString();
        QTest::newRow("a street over a river: the bridge")
            << run({3, 0}, {3, 5}, ns(Kind::River)) << street << 0 << QPoint(0, 2) << QPoint(7, 2)
            << run({0, 2}, {7, 2}, ew(Kind::Street)) + Layout_{{{3, 2}, {Shape::Over, Kind::Street, 0, Kind::River}}}
            << QString();
        QTest::newRow("a river under a street: the same bridge")
            << run({0, 2}, {7, 2}, ew(Kind::Street)) << int(Kind::River) << 2 << QPoint(3, 0) << QPoint(3, 5)
            << run({3, 0}, {3, 5}, ns(Kind::River)) + Layout_{{{3, 2}, {Shape::Over, Kind::Street, 0, Kind::River}}}
            << QString();
        QTest::newRow("a railway over a street: the level crossing")
            << run({3, 0}, {3, 5}, ns(Kind::Street)) << int(Kind::JR) << 2 << QPoint(0, 2) << QPoint(7, 2)
            << run({0, 2}, {7, 2}, ew(Kind::JR)) + Layout_{{{3, 2}, {Shape::LevelCrossing, Kind::JR, 0, Kind::Street}}}
            << QString();
        QTest::newRow("a street across a railway: the same level crossing")
            << run({0, 2}, {7, 2}, ew(Kind::JR)) << street << 0 << QPoint(3, 0) << QPoint(3, 5)
            << run({3, 0}, {3, 5}, ns(Kind::Street)) + Layout_{{{3, 2}, {Shape::LevelCrossing, Kind::JR, 0, Kind::Street}}}
            << QString();
        // The subway cell (3, 2) keeps its piece and the message lists it one-based as (4, 3).
        QTest::newRow("a junction the sheets lack: the cell stays, the rest is laid")
            << run({3, 0}, {3, 5}, ns(Kind::Subway)) << street << 0 << QPoint(0, 2) << QPoint(7, 2)
            << run({0, 2}, {2, 2}, ew(Kind::Street)) + run({4, 2}, {7, 2}, ew(Kind::Street))
            << QStringLiteral("(4, 3)");
        // Both river cells (2, 2) and (3, 2) stay and are listed one-based as (3, 3) (4, 3).
        QTest::newRow("a river along the stroke is not paved over")
            << run({2, 2}, {3, 2}, ew(Kind::River)) << street << 0 << QPoint(0, 2) << QPoint(5, 2)
            << run({0, 2}, {1, 2}, ew(Kind::Street)) + run({4, 2}, {5, 2}, ew(Kind::Street))
            << QStringLiteral("(3, 3) (4, 3)");
        // A drawing selected: the road of the page shown.
        for (int page : {0, 2, 3}) {
            // With a drawing selected, page 2 lays JR and pages 0 and 3 lay street.
            const Kind k = page == 2 ? Kind::JR : Kind::Street;
            QTest::addRow("a drawing selected on page %d", page)
                << Layout_{} << int(Kind::None) << page << QPoint(1, 4) << QPoint(6, 4)
                << run({1, 4}, {6, 4}, ew(k)) << QString();
        }
        // Every kind of road, railway and waterway on the sheets turns a corner.
        for (Kind k : {Kind::Street, Kind::Lane, Kind::Sidewalk, Kind::Avenue, Kind::Path, Kind::Wide,
                       Kind::National, Kind::Expressway, Kind::Ramp, Kind::JR, Kind::Private, Kind::Subway,
                       Kind::River, Kind::Canal}) {
            // From (6, 4) to (2, 0) the stroke runs left along row 4 to (3, 4), turns with a
            // rotation-3 curve at (2, 4), then goes up column 2 to (2, 0).
            QTest::addRow("an L of %s", kindName(k).data())
                << Layout_{} << int(k) << 0 << QPoint(6, 4) << QPoint(2, 0)
                << run({6, 4}, {3, 4}, ew(k)) + Layout_{{{2, 4}, {Shape::Curve, k, 3}}} + run({2, 3}, {2, 0}, ns(k))
                << QString();
        }
    }

    void strokes()
    {
        QFETCH(Layout_, before);
        QFETCH(int, select);
        QFETCH(int, page);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(Layout_, after);
        QFETCH(QString, unjoined);

        // Two separate editors: drawn receives the stroke, and byHand receives the expected pieces
        // on top of the same starting layout.
        Town drawn, byHand;
        drawn.place(before);
        byHand.place(before);
        byHand.place(after);
        // A kind is selected through its east–west straight; with None a single-cell drawing of
        // the row's page is selected instead.
        const Cell *chosen = Kind(select) == Kind::None ? firstArt(page) : find(ew(Kind(select)));
        QVERIFY(chosen);
        drawn.selectAt(*chosen);
        // The piece selected may sit on another page, so the row's page is shown afterwards; for a
        // drawing it decides which road is laid.
        drawn.showPage(page);
        // Messages from the setup are cleared so only those raised by the stroke are counted.
        drawn.ui.messages.clear();
        // Kept so the undo at the end can be checked against the map as it was before the stroke.
        const QImage unchanged = drawn.image();
        drawn.stroke(from, to);

        const QString diff = firstDifference(drawn.image(), byHand.image());
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        if (unjoined.isEmpty()) {
            QVERIFY(drawn.ui.messages.empty());
        } else {
            QCOMPARE(int(drawn.ui.messages.size()), 1);
            // Only the tail of the message is compared, the list of cells left unjoined.
            QVERIFY2(drawn.ui.messages[0].text.endsWith(unjoined), qPrintable(drawn.ui.messages[0].text));
        }
        // After the stroke the range is hidden and every busy state that was begun has ended.
        QVERIFY(!drawn->canvas.rangeShown());
        QCOMPARE(drawn.ui.busyDepth, 0);

        // Wherever two pieces open towards each other with the same road,
        // it runs on across the edge without a seam.
        const PieceTable &table = drawn->palette.pieceTable();
        const QImage &img = drawn.image();
        // Each pair of cells sharing an east or a south edge is visited once; pairs whose second
        // cell lies off the map are skipped.
        for (int y = 0; y < img.height() / 32; ++y)
            for (int x = 0; x < img.width() / 32; ++x)
                for (int e : {East, South}) {
                    const QPoint a(x, y), b = a + (e == East ? QPoint(1, 0) : QPoint(0, 1));
                    if (b.x() * 32 >= img.width() || b.y() * 32 >= img.height())
                        continue;
                    const Cell *ca = table.recognise(img, a.x() * 32, a.y() * 32);
                    const Cell *cb = table.recognise(img, b.x() * 32, b.y() * 32);
                    // Pairs are compared only when both cells are recognised and a's port on that
                    // edge is open and equal to b's port on the facing edge.
                    if (!ca || !cb || !ca->ports[e].open() || !(ca->ports[e] == cb->ports[(e + 2) % 4]))
                        continue;
                    for (int i = 0; i < 32; ++i)
                        QVERIFY2(edgePixel(img, a, e, i) == edgePixel(img, b, (e + 2) % 4, i),
                                 qPrintable(QStringLiteral("seam between (%1, %2) and (%3, %4)")
                                                .arg(a.x()).arg(a.y()).arg(b.x()).arg(b.y())));
                }

        // One undo puts the map back as it was before the stroke.
        drawn->undoOneStep();
        QCOMPARE(firstDifference(drawn.image(), unchanged), QString());
    }

    // Without the sheets there is nothing to lay: the user is told, and the
    // map and the undo ring stay as they were.
    void sheetsMissing()
    {
        QTemporaryDir empty;
        // An empty temporary directory as the install directory gives the editor no sheets to
        // load.
        EditorFixture f(empty.path());
        f.resizeMap(8, 6);
        Editor &e = *f;
        const QImage before = e.canvas.mapPicture.Image();
        const QImage newestUndo = e.undo.slot(0);
        f.ui.messages.clear();
        // Pixel 37 is 5 pixels into cell 1, so the drag runs from cell (1, 1) to cell (5, 1).
        e.canvas.buttonDown(37, 37);
        e.canvas.ExtendRange(32 * 5 + 5, 37);
        e.runRangeMenu(RangeMenuEntry::Road);
        QCOMPARE(int(f.ui.messages.size()), 1);
        QCOMPARE(f.ui.messages[0].text, QStringLiteral("道路の部品を読み込めません"));
        QCOMPARE(e.canvas.mapPicture.Image(), before);
        // The newest undo slot is unchanged, so the refused stroke pushed no undo step.
        QCOMPARE(e.undo.slot(0), newestUndo);
        QVERIFY(!e.canvas.rangeShown());
    }
};

QTEST_MAIN(TestRoads)
#include "test_roads.moc"
