/*
 * Checks the map editor's cell and range commands, its raster kernels and its undo history against
 * references built here by plain per-pixel loops. Most tests build a Session, an editor over a 320
 * x 256 noise map with noise icon sheets. Each one drives the session through a menu entry, a key
 * or a press on a sheet, then compares the map pixel for pixel with what noise, expectedTransform,
 * drawnOver and regionOf predict. The fixture's ui stub holds the clipboard, scripted answers,
 * file choices and dialog scripts, and collects the messages shown, so a test fills those queues
 * before it runs the command. Undo tests save copies of the map before each step and expect
 * RestoreUndo to give exactly those copies back.
 */
#include "edit/CellCommands.h"
#include "edit/RangeCommands.h"
#include "support/EditorFixture.h"

#include <QFile>
#include <QImageWriter>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>

using raster::Transform;

namespace {

// Opaque white, the colour the tests expect wherever a read reaches outside the map or a fully
// transparent bitmap is pasted.
constexpr QRgb kWhitePixel = 0xFFFFFFFF;
// The exact text the editor is expected to show when a paste finds no bitmap on the clipboard;
// compared character for character.
const QString kPasteFirst = QStringLiteral("先に画像（範囲選択）をコピーして下さい");
// The exact text expected when a turn is asked of a range that is not square.
const QString kSquareOnly = QStringLiteral("選択範囲を回転させるには、正方形に選択する必要があります");

// A picture in which (almost) every pixel differs from its neighbours, so a
// pixel landing one place off shows.
QImage noise(int w, int h, quint32 seed)
{
    // RGB32 stores one 32-bit word per pixel, which lets the loop below write whole rows through a
    // QRgb pointer.
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        // Reinterpreting the scan line as QRgb is valid only because the format above keeps each
        // pixel as a single 32-bit word.
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // Mixes the column, the row and the seed by multiplying and xoring, so each seed gives
            // a different picture and a source never matches its target.
            quint32 v = quint32(x) * 73856093u ^ quint32(y) * 19349663u ^ seed * 83492791u;
            // The shift, multiply and shift steps spread the mixed bits so that neighbouring
            // pixels differ in their low colour bits too.
            v ^= v >> 13;
            v *= 0x5bd1e995u;
            v ^= v >> 15;
            // Alpha is forced to fully opaque and only the low 24 bits give the colour, so every
            // pixel is a valid opaque RGB value.
            line[x] = 0xFF000000u | (v & 0xFFFFFFu);
        }
    }
    return img;
}

// A picture of one colour, used for cleared cells, white backgrounds and the expected area of a
// paste.
QImage solid(int w, int h, QRgb c)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

// The transforms as the map's user sees them: result pixel (x, y) shows the
// source pixel named here.
QImage expectedTransform(const QImage &src, Transform kind)
{
    // A turn swaps width and height, so the result starts transposed; the two mirrors replace it
    // with a picture of the source's own size.
    const int w = src.width(), h = src.height();
    QImage out(src.size().transposed(), QImage::Format_RGB32);
    if (kind != Transform::Turn)
        out = QImage(src.size(), QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            switch (kind) {
            // Every turn the tests ask for is of a square part of side n, where result (x, y)
            // reads source (y, n-1-x). With n = 3, result (0, 0) reads source (0, 2), so the
            // bottom-left corner comes to the top-left: a clockwise quarter turn.
            case Transform::Turn: out.setPixel(x, y, src.pixel(y, w - 1 - x)); break;
            // With w = 4, result column 0 reads source column 3 and column 3 reads column 0; rows
            // stay where they are.
            case Transform::MirrorLeftRight: out.setPixel(x, y, src.pixel(w - 1 - x, y)); break;
            // With h = 4, result row 0 reads source row 3; columns stay where they are.
            case Transform::MirrorTopBottom: out.setPixel(x, y, src.pixel(x, h - 1 - y)); break;
            }
        }
    return out;
}

// The map with the given rectangle of it replaced, cut at the map's edge.
QImage drawnOver(QImage map, QPoint at, const QImage &part)
{
    // The map arrives by value, so the caller's picture keeps its pixels; parts of the rectangle
    // that fall outside the map are skipped, which gives the same clipping the editor is expected
    // to apply.
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x)
            if (map.rect().contains(at + QPoint(x, y)))
                map.setPixel(at + QPoint(x, y), part.pixel(x, y));
    return map;
}

// The rectangle of the map with the outside read as white.
QImage regionOf(const QImage &map, QRect r)
{
    // The result starts white, so any part of r beyond the map stays white.
    QImage out = solid(r.width(), r.height(), kWhitePixel);
    // Draws the whole map at -r.topLeft(), so map pixel (r.x + i, r.y + j) lands at (i, j). For r
    // = (-32, 224, 96, 64), map pixel (0, 224) lands at (32, 0) and the left 32 columns stay
    // white.
    return drawnOver(out, -r.topLeft(), map);
}

QString firstDifference(const QImage &actual, const QImage &expected)
{
    // A size mismatch is reported before any pixel, because pixel positions mean nothing across
    // two different sizes.
    if (actual.size() != expected.size())
        return QStringLiteral("size %1x%2, expected %3x%4")
            .arg(actual.width()).arg(actual.height()).arg(expected.width()).arg(expected.height());
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if ((actual.pixel(x, y) | 0xFF000000u) != (expected.pixel(x, y) | 0xFF000000u))
                return QStringLiteral("pixel (%1, %2) is %3, expected %4")
                    .arg(x).arg(y)
                    .arg(actual.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                    .arg(expected.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'));
    // An empty string means the pictures match; the macro below treats anything else as the
    // failure text.
    return {};
}

// The do/while(false) wrapper lets the macro stand as a single statement after an if. QVERIFY2
// returns from the test on failure and names the first differing pixel instead of dumping both
// pictures.
#define COMPARE_IMAGES(actual, expected)                                         \
    do {                                                                         \
        const QString diff_ = firstDifference((actual), (expected));             \
        QVERIFY2(diff_.isEmpty(), qPrintable(diff_));                            \
    } while (false)

// The menu entries that turn and mirror, in the order of raster::Transform.
const CellMenuEntry cellTransform[] = {CellMenuEntry::Turn, CellMenuEntry::MirrorLeftRight,
                                       CellMenuEntry::MirrorTopBottom};
// Indexed by int(kind) from the test data, in the same order as cellTransform above.
const RangeMenuEntry rangeTransform[] = {RangeMenuEntry::Turn, RangeMenuEntry::MirrorLeftRight,
                                         RangeMenuEntry::MirrorTopBottom};

CellMenuEntry enlargeEntry(int k)
{
    // Any k other than 2 or 3 picks Enlarge4, so enlarge_data's value 4 lands on the last entry.
    return k == 2 ? CellMenuEntry::Enlarge2 : k == 3 ? CellMenuEntry::Enlarge3 : CellMenuEntry::Enlarge4;
}

// An editor over a 10 x 8 cell map of noise, with sheets made up here: sheet
// A of noise icons and a three-row sheet B whose last row holds the tools.
struct Session : EditorFixture {
    // Sheet B is 32 * 3 pixels high, and row index kSheetBRows - 1 = 2 holds the tools;
    // sheetB_data and pressSheetBTool both derive the tool row from this value.
    static constexpr int kSheetBRows = 3;

    // Sheet A is 192 x 2592 pixels, 6 columns by 81 rows of 32-pixel icons. The map is 320 x 256
    // pixels, 10 x 8 cells. Sheets, palette and selection are set up before the map picture.
    Session()
    {
        // The fixture's double dereference yields the editor the tests drive; s-> in the tests
        // reaches the same object.
        Editor &e = **this;
        e.palette.sheetA.SetPicture(noise(192, 2592, 1));
        e.palette.sheetB.SetPicture(noise(192, 32 * kSheetBRows, 2));
        e.palette.EmptyIconColour = 0x123456;
        // Icon (2, 1) is the selected icon in every test unless one changes it. Its pixels start
        // at (64, 32) in sheet A, which tileRange and enlarge rely on.
        selectIcon(2, 1);
        e.canvas.mapPicture.SetPicture(noise(320, 256, 3));
    }
    Editor &e() { return **this; }
    QImage map() { return e().canvas.mapPicture.Image(); }
    // Cuts the 32 x 32 icon at column c, row r; for (2, 1) that is the square at (64, 32).
    QImage sheetIcon(int c, int r) { return e().palette.sheetA.Image().copy(32 * c, 32 * r, 32, 32); }
    void selectIcon(int c, int r)
    {
        e().palette.SelectedIconCol = c;
        e().palette.SelectedIconRow = r;
        // Sets the column, the row and the picture together so the three agree, as they would
        // after a real choice on the sheet.
        e().palette.selectedIcon.SetPicture(sheetIcon(c, r));
    }
    // Converts cell coordinates to pixels: cell (8, 6) puts the cursor at (256, 192).
    void cursorAt(int col, int row) { e().canvas.moveCursor(32 * col, 32 * row); }
    // Cell rectangle to pixel rectangle: range(1, 1, 3, 2) shows QRect(32, 32, 96, 64).
    void range(int col, int row, int cols, int rows) { e().canvas.showRange(QRect(32 * col, 32 * row, 32 * cols, 32 * rows)); }
};

} // namespace

// QtTest runs each private slot as a test; a slot named foo_data supplies the rows that foo reads
// through QFETCH, once per row.
class TestEdit : public QObject
{
    Q_OBJECT
private slots:
    void transforms_data();
    void transforms();
    void turnOfOblongRangeRefused();
    void transformIntoClipsOddSizes_data();
    void transformIntoClipsOddSizes();
    void kernelsMatchPlainLoop_data();
    void kernelsMatchPlainLoop();
    void undoHistorySurvivesManyRangeEdits();
    void enlarge_data();
    void enlarge();
    void tileRange();
    void tileMatchesPlainLoop_data();
    void tileMatchesPlainLoop();
    void copyAndPaste();
    void pasteForeignBitmaps_data();
    void pasteForeignBitmaps();
    void pasteWithoutBitmap();
    void copyRangeBeyondMapReadsWhite();
    void sheetB_data();
    void sheetB();
    void loadImage_data();
    void loadImage();
    void loadImageRefused_data();
    void loadImageRefused();
    void oneUndoPerCommand_data();
    void oneUndoPerCommand();
    void cutCellRecordsTwice();
    void changesStayInsideTheirRecord_data();
    void changesStayInsideTheirRecord();
    void undoAcrossUnrecordedChanges_data();
    void undoAcrossUnrecordedChanges();
};

// ------------------------------------------------------------ turn and mirror

void TestEdit::transforms_data()
{
    // A negative x or y places the area partly off the map's left or top.
    QTest::addColumn<QRect>("area");   // in cells; a 1 x 1 area without range is the cursor cell
    QTest::addColumn<bool>("asRange");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("times");

    // Each kind gets the same five situations below, so the three transforms are checked alike.
    const QList<std::pair<const char *, Transform>> kinds{{"turn", Transform::Turn},
                                                          {"mirror LR", Transform::MirrorLeftRight},
                                                          {"mirror TB", Transform::MirrorTopBottom}};
    for (const auto &[name, kind] : kinds) {
        QTest::addRow("cell %s", name) << QRect(3, 2, 1, 1) << false << int(kind) << 1;
        QTest::addRow("2x2 range %s", name) << QRect(1, 1, 2, 2) << true << int(kind) << 1;
        QTest::addRow("3x3 range %s twice", name) << QRect(4, 3, 3, 3) << true << int(kind) << 2;
        QTest::addRow("range past right and bottom %s", name) << QRect(8, 6, 3, 3) << true << int(kind) << 1;
        // A 4 x 4 square at (-1, -2), so turns are allowed even though the area starts above and
        // left of the map.
        QTest::addRow("range past left and top %s", name) << QRect(-1, -2, 4, 4) << true << int(kind) << 1;
    }
    // Four turns bring a cell back to its start, which the test checks against the oldest of the
    // four undo states.
    QTest::addRow("cell turned four times") << QRect(0, 0, 1, 1) << false << int(Transform::Turn) << 4;
    QTest::addRow("3x3 range turned four times") << QRect(2, 2, 3, 3) << true << int(Transform::Turn) << 4;
    QTest::addRow("whole map mirrored LR") << QRect(0, 0, 10, 8) << true << int(Transform::MirrorLeftRight) << 1;
    // A 3 x 1 range is not square, which mirrors allow; only a turn would be refused.
    QTest::addRow("3x1 range mirrored TB") << QRect(1, 5, 3, 1) << true << int(Transform::MirrorTopBottom) << 1;
}

void TestEdit::transforms()
{
    QFETCH(QRect, area);
    QFETCH(bool, asRange);
    QFETCH(int, kind);
    QFETCH(int, times);
    Session s;
    // Cells to pixels: area (1, 1, 2, 2) becomes (32, 32, 64, 64).
    const QRect px(area.topLeft() * 32, area.size() * 32);
    // The reference starts from the map as it was and repeats each transform on itself, so areas
    // transformed twice or four times are predicted step by step.
    QImage expected = s.map();
    for (int i = 0; i < times; ++i) {
        if (asRange) {
            // The range is shown again on every round because a finished command hides it, as
            // checked below.
            s.range(area.x(), area.y(), area.width(), area.height());
            s->runRangeMenu(rangeTransform[kind]);
        } else {
            s.cursorAt(area.x(), area.y());
            s->runCellMenu(cellTransform[kind]);
        }
        // regionOf reads the parts outside the map as white, the transform moves them, and
        // drawnOver cuts them at the edge again. The test thus expects the editor to treat outside
        // pixels as white and to write back only what lands inside the map.
        expected = drawnOver(expected, px.topLeft(), expectedTransform(regionOf(expected, px), Transform(kind)));
    }
    COMPARE_IMAGES(s.map(), expected);
    // After a transform the range is hidden, every busy call has been balanced by its end, and no
    // message was shown.
    QVERIFY(!s->canvas.rangeShown());
    QCOMPARE(s.ui.busyDepth, 0);
    QVERIFY(s.ui.messages.empty());
    // Undo slots count back from the newest, so slot 3 holds the map from before the first of the
    // four turns.
    if (times == 4)
        QCOMPARE(s.map(), s->undo.slot(3)); // four turns lead back to where they started
}

// A 3 x 2 range asked to turn shows one information message and changes nothing: the map, the undo
// history, the range still shown at its pixel rectangle, and zero busy calls, so the refusal comes
// before any work starts.
void TestEdit::turnOfOblongRangeRefused()
{
    Session s;
    const QImage before = s.map();
    s.range(2, 2, 3, 2);
    s->runRangeMenu(RangeMenuEntry::Turn);
    QCOMPARE(s.ui.messages.size(), size_t(1));
    // The title is compared exactly, like the message text.
    QCOMPARE(s.ui.messages[0].title, QStringLiteral("選択範囲を回転"));
    QCOMPARE(s.ui.messages[0].text, kSquareOnly);
    QCOMPARE(s.ui.messages[0].icon, Interaction::Icon::Information);
    QCOMPARE(s.map(), before);
    QVERIFY(s->undo.empty());
    QVERIFY(s->canvas.rangeShown());
    QCOMPARE(s->canvas.rangeRect(), QRect(64, 64, 96, 64));
    QCOMPARE(s.ui.busyCalls, 0);
}

void TestEdit::transformIntoClipsOddSizes_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QPoint>("at");
    QTest::addRow("turn, cut left and top") << int(Transform::Turn) << QPoint(-5, -3);
    QTest::addRow("turn, cut right and bottom") << int(Transform::Turn) << QPoint(21, 14);
    QTest::addRow("mirror LR, cut") << int(Transform::MirrorLeftRight) << QPoint(-6, 20);
    QTest::addRow("mirror TB, cut") << int(Transform::MirrorTopBottom) << QPoint(19, -7);
}

// Maps keep to whole cells, but the raster work underneath is general; sizes
// that are not multiples of its blocks take the ragged edges.
void TestEdit::transformIntoClipsOddSizes()
{
    QFETCH(int, kind);
    QFETCH(QPoint, at);
    // A 45 x 41 source with a 37 x 37 part at (3, 2), sizes that are not multiples of any block.
    const QImage src = noise(45, 41, 7);
    const QRect part(3, 2, 37, 37);
    QImage dst = noise(50, 47, 8);
    // The reference is built before the call because transformInto writes into dst in place;
    // drawnOver works on its own copy.
    const QImage expected = drawnOver(dst, at, expectedTransform(src.copy(part), Transform(kind)));
    // Writes the transformed part with its top-left at the point given, cut to dst. At (-5, -3),
    // the first 5 columns and 3 rows of the result fall outside and are dropped.
    raster::transformInto(dst, at, src, part, Transform(kind));
    COMPARE_IMAGES(dst, expected);
}

void TestEdit::kernelsMatchPlainLoop_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QRect>("part");
    QTest::addColumn<QSize>("target");
    QTest::addColumn<QPoint>("at");
    const int turn = int(Transform::Turn), lr = int(Transform::MirrorLeftRight), tb = int(Transform::MirrorTopBottom);
    // The smallest turn, one pixel placed at the target's right edge: at (3, 0) in a 4-pixel-wide
    // target.
    QTest::addRow("turn 1 x 1") << turn << QSize(3, 2) << QRect(1, 1, 1, 1) << QSize(4, 4) << QPoint(3, 0);
    // One pixel mirrored onto a one-pixel target, the smallest mirror.
    QTest::addRow("mirror LR 1 x 1") << lr << QSize(1, 1) << QRect(0, 0, 1, 1) << QSize(1, 1) << QPoint(0, 0);
    // Several tiles with ragged blocks and squares at the far edges, placed
    // off the four-pixel grid.
    QTest::addRow("turn 531, three tiles and a ragged edge")
        << turn << QSize(540, 537) << QRect(3, 2, 531, 531) << QSize(600, 560) << QPoint(5, 1);
    // The 512 square ends exactly on the target's edges: 3 + 512 = 515 across and 18 + 512 = 530
    // down.
    QTest::addRow("turn 512 at the target's bottom-right edge")
        << turn << QSize(512, 512) << QRect(0, 0, 512, 512) << QSize(515, 530) << QPoint(3, 18);
    // At (-7, 250) in 290 x 310: 7 columns are cut on the left, 3 on the right (-7 + 300 = 293),
    // and only rows 250 to 309, 60 of them, are written.
    QTest::addRow("turn past left and bottom") << turn << QSize(300, 300) << QRect(0, 0, 300, 300)
                                               << QSize(290, 310) << QPoint(-7, 250);
    // At (61, -45) in 320 x 200: 45 rows are cut at the top, 38 columns at the right (61 + 297 =
    // 358), and the bottom reaches 252, past the target's 200.
    QTest::addRow("turn past right and top") << turn << QSize(301, 305) << QRect(1, 4, 297, 297)
                                             << QSize(320, 200) << QPoint(61, -45);
    // The part at (160, 2560) is sheet A's last icon, column 5 of row 80, turned into the same
    // place of a different picture.
    QTest::addRow("icon turned in its sheet")
        << turn << QSize(192, 2592) << QRect(160, 2560, 32, 32) << QSize(192, 2592) << QPoint(160, 2560);
    QTest::addRow("mirror LR oblong, odd") << lr << QSize(310, 20) << QRect(2, 1, 301, 17) << QSize(305, 30)
                                           << QPoint(3, 4);
    // At (-9, 0) in 280 wide: 9 columns are cut on the left and 12 on the right (-9 + 301 = 292).
    QTest::addRow("mirror LR past both sides") << lr << QSize(301, 17) << QRect(0, 0, 301, 17)
                                               << QSize(280, 17) << QPoint(-9, 0);
    // At (11, -3) in 40 x 250: 3 rows are cut at the top and 48 at the bottom (-3 + 301 = 298).
    QTest::addRow("mirror TB tall, odd, past the bottom") << tb << QSize(17, 301) << QRect(0, 0, 17, 301)
                                                          << QSize(40, 250) << QPoint(11, -3);
    // Ranges large enough to be written past the caches: heads before the
    // vector and line grid, rows whose starts fall on and off it in turn
    // (an odd number of pixels wide), ragged far edges.
    QTest::addRow("turn 1290, written past the caches")
        << turn << QSize(1400, 1300) << QRect(7, 9, 1290, 1290) << QSize(1312, 1300) << QPoint(5, 3);
    // The target is 1301 pixels wide, an odd width, so the row starts fall on different alignments
    // from one row to the next.
    QTest::addRow("turn 1290, rows off the line grid")
        << turn << QSize(1290, 1290) << QRect(0, 0, 1290, 1290) << QSize(1301, 1295) << QPoint(2, 1);
    QTest::addRow("mirror LR 1299 x 1300, written past the caches")
        << lr << QSize(1301, 1300) << QRect(1, 0, 1299, 1300) << QSize(1311, 1302) << QPoint(3, 1);
    QTest::addRow("mirror TB 1299 x 1300, written past the caches")
        << tb << QSize(1301, 1300) << QRect(1, 0, 1299, 1300) << QSize(1311, 1302) << QPoint(3, 1);
    // Source rows a whole number of cache lines apart: the turn then starts
    // its blocks on the source's line grid, after a strip above it.
    QTest::addRow("turn 1290 from rows whole lines apart, written past the caches")
        << turn << QSize(1312, 1300) << QRect(7, 9, 1290, 1290) << QSize(1312, 1300) << QPoint(5, 3);
    QTest::addRow("turn 300 from rows whole lines apart")
        << turn << QSize(320, 310) << QRect(5, 2, 300, 300) << QSize(330, 320) << QPoint(9, 13);
}

// Every transform kernel against the plain pixel-by-pixel loop: sizes off
// the blocks and tiles, places off the vector width, and clipping on each
// side, as turning a whole picture (a cell) or part of one (a range, an
// icon in its sheet) meets them.
void TestEdit::kernelsMatchPlainLoop()
{
    QFETCH(int, kind);
    QFETCH(QSize, source);
    QFETCH(QRect, part);
    QFETCH(QSize, target);
    QFETCH(QPoint, at);
    // Separate seeds for source and target, so a pixel copied from the wrong picture shows as a
    // difference.
    const QImage src = noise(source.width(), source.height(), 11);
    QImage dst = noise(target.width(), target.height(), 12);
    // The expected part is computed once and serves both the in-place kernel and the one that
    // returns a new picture.
    const QImage expectedPart = expectedTransform(src.copy(part), Transform(kind));
    const QImage expected = drawnOver(dst, at, expectedPart);
    raster::transformInto(dst, at, src, part, Transform(kind));
    COMPARE_IMAGES(dst, expected);
    // transformed takes a picture of the part alone and must give the same pixels as the plain
    // loop.
    COMPARE_IMAGES(raster::transformed(src.copy(part), Transform(kind)), expectedPart);
}

void TestEdit::undoHistorySurvivesManyRangeEdits()
{
    // Once the undo ring is full, each range edit drops its oldest state;
    // the states still held must stay exactly as they were.
    Session s;
    // States holds the map before any edit and after each of the eight edits, nine copies in all.
    std::vector<QImage> states{s.map().copy()};
    for (int i = 0; i < 8; ++i) {
        // The range's column moves through 0, 1 and 2, and every range is a 4 x 4 square, so the
        // turns are never refused.
        s.range(i % 3, 1, 4, 4);
        // Odd steps tile and even steps turn.
        s->runRangeMenu(i % 2 ? RangeMenuEntry::Tile : RangeMenuEntry::Turn);
        states.push_back(s.map().copy());
    }
    for (int back = 1; back <= 5; ++back) {
        // Eight edits were recorded, yet after five undos the history is empty, so the ring keeps
        // the five newest states.
        s->RestoreUndo(0);
        // With nine saved maps, undo number back gives states[8 - back]: the first undo gives
        // states[7], the map before the eighth edit.
        COMPARE_IMAGES(s.map(), states[states.size() - 1 - back]);
    }
    QVERIFY(s->undo.empty());
}

// ------------------------------------------------------------ enlarge

void TestEdit::enlarge_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<QPoint>("cell");
    QTest::addRow("2x2 inside") << 2 << QPoint(1, 1);
    QTest::addRow("3x3 past the bottom") << 3 << QPoint(4, 6);
    QTest::addRow("4x4 in the last cell") << 4 << QPoint(9, 7);
}

void TestEdit::enlarge()
{
    QFETCH(int, k);
    QFETCH(QPoint, cell);
    Session s;
    // The palette cursor is moved away first, so that the check at the end shows the command put
    // it back on the selected icon.
    s->palette.paletteCursor.rect.moveTo(96, 320);
    s.cursorAt(cell.x(), cell.y());
    const QImage before = s.map();
    const QImage icon = s.sheetIcon(2, 1);
    s->runCellMenu(enlargeEntry(k));

    // The expected block repeats each icon pixel k x k times: with k = 2, block pixel (5, 7) reads
    // icon pixel (2, 3).
    QImage block(32 * k, 32 * k, QImage::Format_RGB32);
    for (int y = 0; y < block.height(); ++y)
        for (int x = 0; x < block.width(); ++x)
            block.setPixel(x, y, icon.pixel(x / k, y / k));
    // The block is cut at the map's edge: for k = 3 at cell (4, 6), only 64 of its 96 rows fit
    // below y = 192, and for k = 4 at cell (9, 7), only its top-left 32 x 32 pixels fit.
    COMPARE_IMAGES(s.map(), drawnOver(before, cell * 32, block));
    // (64, 32, 32, 32) is the square of icon (2, 1) in sheet A.
    QCOMPARE(s->palette.paletteCursor.rect, QRect(64, 32, 32, 32));
}

// ------------------------------------------------------------ tile

void TestEdit::tileRange()
{
    Session s;
    const QImage before = s.map();
    // Turned in the sheet after it was chosen: the range gets it as the sheet shows it.
    s->palette.sheetA.mutableImage().setPixel(64, 32, 0xFF010203);
    // The icon is read after the change, so the reference holds the sheet's current pixels.
    const QImage icon = s.sheetIcon(2, 1);
    // Range cells 7 to 10 across and 6 to 8 down; only columns 7 to 9 and rows 6 to 7 exist on the
    // 10 x 8 map.
    s.range(7, 6, 4, 3); // reaches past the right and bottom edges
    s->runRangeMenu(RangeMenuEntry::Tile);

    QImage expected = before;
    // The loop covers the whole range, and drawnOver drops the cells that lie off the map.
    for (int r = 6; r < 9; ++r)
        for (int c = 7; c < 11; ++c)
            expected = drawnOver(expected, QPoint(32 * c, 32 * r), icon);
    COMPARE_IMAGES(s.map(), expected);
    // The command also refreshes the selected icon's picture from the sheet.
    QCOMPARE(s->palette.selectedIcon.Image(), icon);
    // Exactly one busy call, closed again by the time the command returns.
    QCOMPARE(s.ui.busyCalls, 1);
    QCOMPARE(s.ui.busyDepth, 0);
}

void TestEdit::tileMatchesPlainLoop_data()
{
    QTest::addColumn<QSize>("target");
    QTest::addColumn<QRect>("area");
    // At (-13, -7) the tile pattern is anchored off the target, so target pixel (0, 0) reads tile
    // pixel (13, 7).
    QTest::addRow("in cache, past the left and top") << QSize(200, 150) << QRect(-13, -7, 150, 120);
    // A 1299-pixel-wide area of an odd-width target, placed at (3, 1).
    QTest::addRow("written past the caches, odd width") << QSize(1311, 1302) << QRect(3, 1, 1299, 1300);
}

void TestEdit::tileMatchesPlainLoop()
{
    QFETCH(QSize, target);
    QFETCH(QRect, area);
    const QImage tile = noise(32, 32, 13);
    QImage dst = noise(target.width(), target.height(), 14);
    QImage expected = dst;
    // Only the part of the area inside the target is written.
    const QRect v = area.intersected(dst.rect());
    for (int y = v.top(); y <= v.bottom(); ++y)
        for (int x = v.left(); x <= v.right(); ++x)
            expected.setPixel(x, y, tile.pixel((x - area.left()) % 32, (y - area.top()) % 32));
    raster::tileInto(dst, area, tile);
    COMPARE_IMAGES(dst, expected);
}

// ------------------------------------------------------------ clipboard

void TestEdit::copyAndPaste()
{
    Session s;
    const QImage before = s.map();
    s.range(1, 1, 3, 2);
    s->runRangeMenu(RangeMenuEntry::Copy);
    // Three cells by two, 96 x 64 pixels.
    QCOMPARE(s.ui.clipboard.size(), QSize(96, 64));
    COMPARE_IMAGES(s.ui.clipboard, before.copy(32, 32, 96, 64));
    // Copying hides the range and its diagonal and records nothing to undo.
    QVERIFY(!s->canvas.rangeShown());
    QVERIFY(!s->canvas.rangeDiagonal.visible);
    QVERIFY(s->undo.empty());

    // Cursor at (256, 224), so only 64 x 32 of the 96 x 64 clipboard fits on the map.
    s.cursorAt(8, 7); // two columns and one row left on the map
    s->KeyDown(Key::V, CtrlModifier);
    COMPARE_IMAGES(s.map(), drawnOver(before, QPoint(256, 224), s.ui.clipboard));

    s.cursorAt(5, 0);
    // The cell copy reads the map as it is after the paste.
    s->runCellMenu(CellMenuEntry::Copy);
    QCOMPARE(s.ui.clipboard.size(), QSize(32, 32));
    COMPARE_IMAGES(s.ui.clipboard, s.map().copy(160, 0, 32, 32));
}

void TestEdit::pasteForeignBitmaps_data()
{
    QTest::addColumn<QImage>("bitmap");
    QTest::addColumn<QRgb>("expected"); // every pixel of the pasted area

    // Every bitmap is 40 x 20, smaller than two cells and not a whole number of them.
    QImage clear(40, 20, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    QImage half(40, 20, QImage::Format_ARGB32);
    half.fill(qRgba(0, 0, 0, 128));
    QImage rgb888(40, 20, QImage::Format_RGB888);
    rgb888.fill(QColor(10, 20, 30));
    QImage indexed(40, 20, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(200, 100, 50)});
    indexed.fill(0);
    QTest::addRow("transparent") << clear << kWhitePixel;
    // Half-opaque black over white: 255 - 128 = 127 in each channel, so pasted bitmaps blend over
    // white and not over the map beneath.
    QTest::addRow("half transparent black") << half << qRgb(127, 127, 127);
    QTest::addRow("24-bit") << rgb888 << qRgb(10, 20, 30);
    QTest::addRow("indexed") << indexed << qRgb(200, 100, 50);
}

void TestEdit::pasteForeignBitmaps()
{
    QFETCH(QImage, bitmap);
    QFETCH(QRgb, expected);
    Session s;
    const QImage before = s.map();
    s.ui.clipboard = bitmap;
    s.ui.hasImage = true;
    s.cursorAt(1, 1);
    s->runCellMenu(CellMenuEntry::Paste);
    // The reference takes the expected colour over the pasted area, 40 x 20 pixels at (32, 32).
    QImage want = drawnOver(before, QPoint(32, 32), solid(40, 20, expected));
    // Rounding of the blend may differ by one step.
    for (int y = 32; y < 52; ++y)
        for (int x = 32; x < 72; ++x) {
            const QRgb got = s.map().pixel(x, y);
            // Each channel may differ from the expected colour by at most one step.
            QVERIFY2(std::abs(qRed(got) - qRed(expected)) <= 1 && std::abs(qGreen(got) - qGreen(expected)) <= 1
                         && std::abs(qBlue(got) - qBlue(expected)) <= 1,
                     qPrintable(QStringLiteral("(%1, %2) %3").arg(x).arg(y).arg(got, 8, 16)));
            // Once a pixel passes the tolerance, the reference takes the pixel actually drawn, so
            // the final comparison checks only that nothing outside the pasted area changed.
            want.setPixel(x, y, got);
        }
    COMPARE_IMAGES(s.map(), want);
}

void TestEdit::pasteWithoutBitmap()
{
    Session s;
    const QImage before = s.map();
    // The clipboard is marked as holding no bitmap.
    s.ui.hasImage = false; // text only
    s->runCellMenu(CellMenuEntry::Paste);
    QCOMPARE(s.ui.messages.size(), size_t(1));
    QCOMPARE(s.ui.messages[0].text, kPasteFirst);
    // The title is the editor's own caption.
    QCOMPARE(s.ui.messages[0].title, s->caption);
    QCOMPARE(s.ui.messages[0].icon, Interaction::Icon::Information);
    QCOMPARE(s.map(), before);
    // The paste was recorded all the same: one unchanged copy.
    QCOMPARE(s->undo.slot(0), before);
    QVERIFY(s->undo.slot(1).isNull());
}

void TestEdit::copyRangeBeyondMapReadsWhite()
{
    Session s;
    const QImage before = s.map();
    // Range cells -1 to 1 across and 7 to 8 down: only map pixels x 0 to 63, y 224 to 255 lie
    // inside it.
    s->canvas.showRange(QRect(-32, 224, 96, 64));
    s->KeyDown(Key::C, CtrlModifier);
    QImage expected = solid(96, 64, kWhitePixel);
    // The map part lands one cell in, at (32, 0), and everything else reads white.
    expected = drawnOver(expected, QPoint(32, 0), before.copy(0, 224, 64, 32));
    COMPARE_IMAGES(s.ui.clipboard, expected);
    // A copy never changes the map.
    QCOMPARE(s.map(), before);
}

// ------------------------------------------------------------ sheet B

void TestEdit::sheetB_data()
{
    QTest::addColumn<int>("cellMenu");  // -1: a press on sheet B instead
    QTest::addColumn<QPoint>("icon");   // sheet B column and row
    QTest::addColumn<bool>("stamps");

    // The tools are in the last row of sheet B, row index 2.
    const int tools = Session::kSheetBRows - 1;
    QTest::addRow("icon") << -1 << QPoint(1, 0) << true;
    QTest::addRow("prefectural plate") << int(CellMenuEntry::PrefecturalRoadNumber) << QPoint(0, tools) << true;
    QTest::addRow("national plate") << int(CellMenuEntry::NationalRoadNumber) << QPoint(1, tools) << true;
    // Tools that open a dialog, with no dialog scripted here, are expected to leave the map and
    // the undo history alone.
    QTest::addRow("interchange name") << int(CellMenuEntry::InterchangeName) << QPoint(2, tools) << false;
    QTest::addRow("paint") << int(CellMenuEntry::Paint) << QPoint(3, tools) << false;
    QTest::addRow("text") << int(CellMenuEntry::Text) << QPoint(5, tools) << false;
}

void TestEdit::sheetB()
{
    QFETCH(int, cellMenu);
    QFETCH(QPoint, icon);
    QFETCH(bool, stamps);
    Session s;
    // The icon's key colour (its top-left pixel) also lies inside it.
    const QRgb key = 0xFF00FF00;
    QImage sheet = s->palette.sheetB.Image();
    const QPoint o = icon * 32;
    // The key colour goes on the icon's corner and again on a ten-pixel stretch inside it at y =
    // 20, so the test shows every pixel of that colour is skipped and not only the corner.
    sheet.setPixel(o, key);
    for (int i = 5; i < 15; ++i)
        sheet.setPixel(o + QPoint(i, 20), key);
    s->palette.sheetB.SetPicture(sheet);
    // The stamp is cut after the key pixels are written, so it contains them.
    const QImage stamp = sheet.copy(o.x(), o.y(), 32, 32);

    s.cursorAt(4, 3);
    const QImage before = s.map();
    if (cellMenu < 0)
        s->pressSheetB(1, o.x() + 3, o.y() + 3);
    else
        s->runCellMenu(CellMenuEntry(cellMenu));

    // Whether or not the icon stamps, the press or menu entry selects it on sheet B.
    QCOMPARE(s->palette.SheetBCol, icon.x());
    QCOMPARE(s->palette.SheetBRow, icon.y());
    if (!stamps) {
        QCOMPARE(s.map(), before);
        QVERIFY(s->undo.empty());
        return;
    }
    QImage expected = before;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (stamp.pixel(x, y) != key)
                expected.setPixel(128 + x, 96 + y, stamp.pixel(x, y));
    COMPARE_IMAGES(s.map(), expected);
    // One undo state, holding the map before the stamp.
    QCOMPARE(s->undo.slot(0), before);
    QVERIFY(s->undo.slot(1).isNull());
}

// ------------------------------------------------------------ load image

void TestEdit::loadImage_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("answer"); // -1: no question expected
    QTest::addColumn<QSize>("placed"); // size drawn at the cursor; empty: nothing
    QTest::addColumn<QSize>("kept"); // what the load buffer holds afterwards
    const int no = int(Interaction::Answer::No), yes = int(Interaction::Answer::Yes);

    QTest::addRow("32x32 asks nothing") << QSize(32, 32) << "BMP" << -1 << QSize(32, 32) << QSize(32, 32);
    // Answering No draws the 40 x 40 picture unscaled, reaching past the cursor cell into its
    // neighbours.
    QTest::addRow("40x40 No covers neighbours") << QSize(40, 40) << "BMP" << no << QSize(40, 40) << QSize(40, 40);
    // Answering Yes scales the picture to one 32 x 32 cell, from above or from below.
    QTest::addRow("64x64 Yes fits the cell") << QSize(64, 64) << "BMP" << yes << QSize(32, 32) << QSize(32, 32);
    QTest::addRow("16x16 Yes fits the cell") << QSize(16, 16) << "BMP" << yes << QSize(32, 32) << QSize(32, 32);
    // Cancel draws nothing, yet the load buffer still holds the 40 x 40 picture.
    QTest::addRow("40x40 Cancel") << QSize(40, 40) << "BMP" << int(Interaction::Answer::Cancel) << QSize() << QSize(40, 40);
    QTest::addRow("icon file") << QSize(32, 32) << "ICO" << -1 << QSize(32, 32) << QSize(32, 32);
    // A large picture is not held once it is in the map.
    QTest::addRow("2048x2048 Yes") << QSize(2048, 2048) << "BMP" << yes << QSize(32, 32) << QSize(32, 32);
    // Drawn at full size and cut at the map's edge, after which the load buffer holds only 64 x
    // 64.
    QTest::addRow("2048x2048 No") << QSize(2048, 2048) << "BMP" << no << QSize(2048, 2048) << QSize(64, 64);
}

void TestEdit::loadImage()
{
    QFETCH(QSize, size);
    QFETCH(QString, format);
    QFETCH(int, answer);
    QFETCH(QSize, placed);
    QFETCH(QSize, kept);
    // Some Qt builds have no writer for a format such as ICO; such rows are skipped rather than
    // failed.
    if (!QImageWriter::supportedImageFormats().contains(format.toLower().toLatin1()))
        QSKIP("no writer for this format");
    Session s;
    QTemporaryDir dir;
    // Blocks of 4 pixels, so that halving or doubling has one right answer.
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, ((x / 4 + y / 4) % 2) ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
    const QString path = dir.filePath(QStringLiteral("p.") + format.toLower());
    QVERIFY(picture.save(path, format.toLatin1()));

    // The next file dialog answers with this path; the test also expects the dialog to be opened
    // with flags 1.
    s.ui.fileAnswers.push_back(std::pair{path, 1});
    if (answer >= 0)
        s.ui.answers.push_back(Interaction::Answer(answer));
    // Cursor cell (8, 6) is at pixel (256, 192).
    s.cursorAt(8, 6);
    const QImage before = s.map();
    s->runCellMenu(CellMenuEntry::LoadImage);

    QCOMPARE(s.ui.fileDialogs.size(), size_t(1));
    QCOMPARE(s.ui.fileDialogs[0].filter, QStringLiteral("ピクチャ (*.bmp;*.jpg;*.gif;*.ico)|*.bmp;*.jpg;*.gif;*.ico"));
    QCOMPARE(s.ui.fileDialogs[0].flags, 1);
    if (answer < 0) {
        QVERIFY(s.ui.messages.empty());
    } else {
        QCOMPARE(s.ui.messages.size(), size_t(1));
        QCOMPARE(s.ui.messages[0].title, QStringLiteral("画像読込"));
        QCOMPARE(s.ui.messages[0].text, QStringLiteral("画像サイズを縮小・拡大してマスに合わせて読み込みますか？"));
        QCOMPARE(s.ui.messages[0].icon, Interaction::Icon::Warning);
        QCOMPARE(s.ui.messages[0].buttons, Interaction::Buttons::YesNoCancel);
    }
    // The load buffer's size after the command is the kept column of the row.
    QCOMPARE(s->scratch.size(), kept);
    if (placed.isEmpty()) {
        QCOMPARE(s.map(), before);
        QVERIFY(s->undo.empty());
        return;
    }
    // Scaling the 4-pixel blocks to 32 gives whole blocks of 2 or 8 pixels, so the default scaling
    // matches whatever the editor does; for equal sizes it changes nothing.
    const QImage drawn = picture.scaled(placed);
    COMPARE_IMAGES(s.map(), drawnOver(before, QPoint(256, 192), drawn));
    QCOMPARE(s->undo.slot(0), before);
}

void TestEdit::loadImageRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("cancelled dialog") << "cancel";
    QTest::newRow("empty name") << "empty";
    QTest::newRow("undecodable file") << "garbage";
    QTest::newRow("directory") << "dir";
    QTest::newRow("missing file") << "missing";
    QTest::newRow("header claiming a huge picture") << "huge";
    QTest::newRow("png") << "png";
}

void TestEdit::loadImageRefused()
{
    QFETCH(QString, kind);
    Session s;
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("p.bmp"));
    if (kind == QLatin1String("garbage")) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Starts like a BMP file but holds only repeated text, 20 copies of it.
        f.write(QByteArray("BM this is not a picture at all").repeated(20));
    } else if (kind == QLatin1String("dir")) {
        // The chosen path is the temporary directory itself.
        path = dir.path();
    } else if (kind == QLatin1String("empty")) {
        path.clear();
    } else if (kind == QLatin1String("huge")) {
        // A valid BMP header announcing 60000 x 60000 pixels, 24 bits, with no pixel data.
        QByteArray h(54, '\0');
        // Writes v as four bytes, lowest first, at offset at.
        auto put32 = [&h](int at, quint32 v) {
            for (int i = 0; i < 4; ++i)
                h[at + i] = char((v >> (8 * i)) & 0xFF);
        };
        h[0] = 'B';
        h[1] = 'M';
        put32(2, 54);
        put32(10, 54);
        put32(14, 40);
        put32(18, 60000);
        put32(22, 60000);
        h[26] = 1;
        h[28] = 24;
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(h);
    } else if (kind == QLatin1String("png")) {
        // PNG content under a name ending in .bmp.
        QVERIFY(noise(32, 32, 5).save(path, "PNG")); // named .bmp, but a PNG
    }
    // A null file answer stands for a cancelled dialog.
    if (kind == QLatin1String("cancel"))
        s.ui.fileAnswers.push_back(std::nullopt);
    else
        s.ui.fileAnswers.push_back(std::pair{path, 1});

    const QImage before = s.map();
    s->runCellMenu(CellMenuEntry::LoadImage);
    // Every refused load leaves the map, the undo history and the message list as they were.
    QCOMPARE(s.map(), before);
    QVERIFY(s->undo.empty());
    QVERIFY(s.ui.messages.empty());
}

// ------------------------------------------------------------ undo

void TestEdit::oneUndoPerCommand_data()
{
    // How the command is reached: c = cell menu, r = range menu, k = key
    // (with Ctrl, Enter without), p = left press on sheet A.
    QTest::addColumn<char>("via");
    // The menu entry or key code, cast back according to via.
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("withRange");
    QTest::addColumn<bool>("records");

    QTest::addRow("place icon") << 'c' << int(CellMenuEntry::PlaceSelectedIcon) << false << true;
    QTest::addRow("clear cell") << 'c' << int(CellMenuEntry::Clear) << false << true;
    QTest::addRow("cut cell") << 'c' << int(CellMenuEntry::Cut) << false << true;
    QTest::addRow("copy cell") << 'c' << int(CellMenuEntry::Copy) << false << false;
    QTest::addRow("paste") << 'c' << int(CellMenuEntry::Paste) << false << true;
    QTest::addRow("turn cell") << 'c' << int(CellMenuEntry::Turn) << false << true;
    QTest::addRow("mirror cell LR") << 'c' << int(CellMenuEntry::MirrorLeftRight) << false << true;
    QTest::addRow("mirror cell TB") << 'c' << int(CellMenuEntry::MirrorTopBottom) << false << true;
    QTest::addRow("enlarge 2") << 'c' << int(CellMenuEntry::Enlarge2) << false << true;
    QTest::addRow("enlarge 3") << 'c' << int(CellMenuEntry::Enlarge3) << false << true;
    QTest::addRow("enlarge 4") << 'c' << int(CellMenuEntry::Enlarge4) << false << true;
    QTest::addRow("national plate") << 'c' << int(CellMenuEntry::NationalRoadNumber) << false << true;
    QTest::addRow("tile") << 'r' << int(RangeMenuEntry::Tile) << true << true;
    QTest::addRow("clear range") << 'r' << int(RangeMenuEntry::Clear) << true << true;
    QTest::addRow("cut range") << 'r' << int(RangeMenuEntry::Cut) << true << true;
    QTest::addRow("copy range") << 'r' << int(RangeMenuEntry::Copy) << true << false;
    QTest::addRow("turn range") << 'r' << int(RangeMenuEntry::Turn) << true << true;
    QTest::addRow("mirror range LR") << 'r' << int(RangeMenuEntry::MirrorLeftRight) << true << true;
    QTest::addRow("mirror range TB") << 'r' << int(RangeMenuEntry::MirrorTopBottom) << true << true;
    QTest::addRow("Delete on a cell") << 'k' << int(Key::Delete) << false << true;
    QTest::addRow("Delete on a range") << 'k' << int(Key::Delete) << true << true;
    QTest::addRow("Ctrl+X on a range") << 'k' << int(Key::X) << true << true;
    QTest::addRow("Ctrl+V") << 'k' << int(Key::V) << false << true;
    QTest::addRow("Ctrl+C on a range") << 'k' << int(Key::C) << true << false;
    QTest::addRow("Enter") << 'k' << int(Key::Enter) << false << true;
    QTest::addRow("press on sheet A") << 'p' << 0 << false << true;
    QTest::addRow("press on sheet A with a range") << 'p' << 0 << true << true;
}

void TestEdit::oneUndoPerCommand()
{
    QFETCH(char, via);
    QFETCH(int, index);
    QFETCH(bool, withRange);
    QFETCH(bool, records);
    Session s;
    // A 64 x 64 noise clipboard, so every paste changes the map.
    s.ui.clipboard = noise(64, 64, 9);
    s.ui.hasImage = true;
    // The cursor starts at cell (2, 2), inside the range used by rows that set one.
    s.cursorAt(2, 2);
    if (withRange)
        s.range(1, 1, 3, 3);
    const QImage before = s.map();

    switch (via) {
    case 'c': s->runCellMenu(CellMenuEntry(index)); break;
    case 'r': s->runRangeMenu(RangeMenuEntry(index)); break;
    // The index doubles as the key code; Enter is sent without Ctrl and every other key with it.
    case 'k': s->KeyDown(index, Key(index) == Key::Enter ? NoModifier : CtrlModifier); break;
    // A left press at (101, 133), inside icon (3, 4) of sheet A.
    case 'p': s->pressSheetA(1, 32 * 3 + 5, 32 * 4 + 5); break;
    }
    QVERIFY(s.ui.messages.empty());
    if (!records) {
        QCOMPARE(s.map(), before);
        QVERIFY(s->undo.empty());
        return;
    }
    // A command that changed nothing would let the undo check below pass trivially.
    QVERIFY2(s.map() != before, "the command changed nothing");
    // Exactly one undo state per command.
    QVERIFY(s->undo.slot(1).isNull());
    s->RestoreUndo(0);
    COMPARE_IMAGES(s.map(), before);
    QVERIFY(s->undo.empty());
}

void TestEdit::cutCellRecordsTwice()
{
    Session s;
    s.cursorAt(3, 3);
    const QImage before = s.map();
    // Ctrl+X on cell (3, 3), pixel (96, 96).
    s->KeyDown(Key::X, CtrlModifier);
    COMPARE_IMAGES(s.ui.clipboard, before.copy(96, 96, 32, 32));
    COMPARE_IMAGES(s.map(), drawnOver(before, QPoint(96, 96), solid(32, 32, kWhitePixel)));
    // The cut records two states, and both give back the map from before the cut.
    s->RestoreUndo(0);
    COMPARE_IMAGES(s.map(), before);
    s->RestoreUndo(0);
    COMPARE_IMAGES(s.map(), before);
    QVERIFY(s.ui.messages.empty());
    // A third undo finds nothing and shows one message instead.
    s->RestoreUndo(0);
    QCOMPARE(s.ui.messages.size(), size_t(1));
    QCOMPARE(s.ui.messages[0].text, QStringLiteral("戻せません"));
}

// ------------------------------------------------------------ what a command records

namespace {

using Action = void (*)(Session &);

void confirmDialogs(Session &s)
{
    // Each dialog confirms at once with its default settings.
    s.ui.paintDialogScript = [](PaintDialogModel &d) { d.ok(); };
    s.ui.lineDialogScript = [](LineDialogModel &d) { d.ok(); };
    s.ui.labelDialogScript = [](LabelDialogModel &d) { d.ok(); };
}

void pen(Session &s, int choice)
{
    // Chooses a pen width by its index in the dialog, then confirms.
    s.ui.lineDialogScript = [choice](LineDialogModel &d) {
        d.chooseWidth(choice);
        d.ok();
    };
}

void scriptLabel(Session &s, QString text, bool vertical, int alignment)
{
    // Captures the arguments by value, so the script stays valid after this function returns.
    s.ui.labelDialogScript = [=](LabelDialogModel &d) {
        d.setVertical(vertical);
        d.setAlignment(alignment);
        d.setText(text);
        d.ok();
    };
}

void clipboard(Session &s, QSize size)
{
    // Seed 9, so the pasted pixels differ from the map's noise, which uses seed 3.
    s.ui.clipboard = noise(size.width(), size.height(), 9);
    s.ui.hasImage = true;
}

// A picture file of the given size, offered by the next file dialog.
void offerPicture(Session &s, QSize size)
{
    // Static, so the directory and its files last for the whole test run and stay valid after this
    // function returns.
    static QTemporaryDir dir;
    // One file per size; offering the same size again overwrites it.
    const QString path = dir.filePath(QStringLiteral("cell-%1x%2.bmp").arg(size.width()).arg(size.height()));
    QVERIFY(noise(size.width(), size.height(), 11).save(path, "BMP"));
    s.ui.fileAnswers.push_back(std::pair{path, 1});
}

void pressSheetBTool(Session &s, int column)
{
    // Five pixels inside the tool at this column of sheet B's last row.
    s->pressSheetB(1, 32 * column + 5, 32 * (Session::kSheetBRows - 1) + 5);
}

// A long label, to test text that may reach past its cell.
const QString kLong = QStringLiteral("東京都千代田区大手町一丁目");

} // namespace

// Registering the function-pointer type lets QTest store an Action in a data column.
Q_DECLARE_METATYPE(Action)

// Every way a command changes the map, each with a map of noise so that any
// pixel written shows: nothing changes outside what the command noted as
// changed, the undo states it recorded give back the map exactly, and a
// command on a cell or a range notes less than the whole map.
void TestEdit::changesStayInsideTheirRecord_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<bool>("bounded");
    QTest::addColumn<bool>("changes");
    // Rows are bounded and expected to change the map unless they say otherwise.
    const auto row = [](const char *name, Action a, bool bounded = true, bool changes = true) {
        QTest::newRow(name) << a << bounded << changes;
    };

    // The cell menu, in a middle cell and in the map's last cell.
    for (const QPoint cell : {QPoint(3, 2), QPoint(9, 7)}) {
        const QByteArray where = cell == QPoint(3, 2) ? " middle" : " corner";
        // Appends where the cell lies, so that rows sharing a name in both cells stay unique.
        const auto named = [&](const char *name) { return QByteArray(name) + where; };
        if (cell == QPoint(3, 2)) {
            // Each lambda repeats its cell instead of capturing it, because only a lambda without
            // captures converts to the Action function pointer.
            row(named("cell place"), [](Session &s) { s.cursorAt(3, 2); s->runCellMenu(CellMenuEntry::PlaceSelectedIcon); });
            row(named("cell clear"), [](Session &s) { s.cursorAt(3, 2); s->runCellMenu(CellMenuEntry::Clear); });
            row(named("cell cut"), [](Session &s) { s.cursorAt(3, 2); s->runCellMenu(CellMenuEntry::Cut); });
            row(named("cell paste 3x2 cells"), [](Session &s) { clipboard(s, {96, 64}); s.cursorAt(3, 2); s->runCellMenu(CellMenuEntry::Paste); });
            row(named("cell turn"), [](Session &s) { s.cursorAt(3, 2); s->runCellMenu(CellMenuEntry::Turn); });
            row(named("cell mirror left-right"), [](Session &s) { s.cursorAt(3, 2); s->runCellMenu(CellMenuEntry::MirrorLeftRight); });
            row(named("cell mirror top-bottom"), [](Session &s) { s.cursorAt(3, 2); s->runCellMenu(CellMenuEntry::MirrorTopBottom); });
            row(named("cell enlarge 2"), [](Session &s) { s.cursorAt(3, 2); s->runCellMenu(CellMenuEntry::Enlarge2); });
            row(named("cell enlarge 3"), [](Session &s) { s.cursorAt(3, 2); s->runCellMenu(CellMenuEntry::Enlarge3); });
            row(named("cell paint"), [](Session &s) { confirmDialogs(s); s.cursorAt(3, 2); s->runCellMenu(CellMenuEntry::Paint); });
            row(named("cell load picture fitted"), [](Session &s) { offerPicture(s, {50, 40}); s.ui.answers.push_back(Interaction::Answer::Yes); s.cursorAt(3, 2); s->runCellMenu(CellMenuEntry::LoadImage); });
            row(named("cell load picture as it is"), [](Session &s) { offerPicture(s, {70, 45}); s.ui.answers.push_back(Interaction::Answer::No); s.cursorAt(3, 2); s->runCellMenu(CellMenuEntry::LoadImage); });
            row(named("cell text"), [](Session &s) { scriptLabel(s, QStringLiteral("駅"), false, 1); s.cursorAt(3, 2); s->runCellMenu(CellMenuEntry::Text); });
            row(named("cell long text"), [](Session &s) { scriptLabel(s, kLong, false, 0); s.cursorAt(3, 2); s->runCellMenu(CellMenuEntry::Text); });
            row(named("cell long vertical text"), [](Session &s) { scriptLabel(s, kLong, true, 2); s.cursorAt(3, 2); s->runCellMenu(CellMenuEntry::Text); });
            row(named("cell interchange name"), [](Session &s) { scriptLabel(s, kLong, false, 1); s.cursorAt(3, 2); s->runCellMenu(CellMenuEntry::InterchangeName); });
            row(named("cell prefectural plate"), [](Session &s) { scriptLabel(s, QStringLiteral("1234"), false, 1); s.cursorAt(3, 2); s->runCellMenu(CellMenuEntry::PrefecturalRoadNumber); });
            row(named("cell national plate, long number"), [](Session &s) { scriptLabel(s, QStringLiteral("123456789"), false, 1); s.cursorAt(3, 2); s->runCellMenu(CellMenuEntry::NationalRoadNumber); });
        } else {
            row(named("cell place"), [](Session &s) { s.cursorAt(9, 7); s->runCellMenu(CellMenuEntry::PlaceSelectedIcon); });
            row(named("cell paste 3x2 cells"), [](Session &s) { clipboard(s, {96, 64}); s.cursorAt(9, 7); s->runCellMenu(CellMenuEntry::Paste); });
            // No clipboard is set, so the paste is expected to leave the map as it was.
            row(named("cell paste, nothing to paste"), [](Session &s) { s.cursorAt(9, 7); s->runCellMenu(CellMenuEntry::Paste); }, true, false);
            row(named("cell enlarge 4"), [](Session &s) { s.cursorAt(9, 7); s->runCellMenu(CellMenuEntry::Enlarge4); });
            row(named("cell turn"), [](Session &s) { s.cursorAt(9, 7); s->runCellMenu(CellMenuEntry::Turn); });
            row(named("cell load picture as it is"), [](Session &s) { offerPicture(s, {70, 45}); s.ui.answers.push_back(Interaction::Answer::No); s.cursorAt(9, 7); s->runCellMenu(CellMenuEntry::LoadImage); });
            row(named("cell long text"), [](Session &s) { scriptLabel(s, kLong, false, 2); s.cursorAt(9, 7); s->runCellMenu(CellMenuEntry::Text); });
            row(named("cell long vertical text"), [](Session &s) { scriptLabel(s, kLong, true, 1); s.cursorAt(9, 7); s->runCellMenu(CellMenuEntry::Text); });
            row(named("cell national plate, long number"), [](Session &s) { scriptLabel(s, QStringLiteral("123456789"), true, 1); s.cursorAt(9, 7); s->runCellMenu(CellMenuEntry::NationalRoadNumber); });
        }
    }

    // Keys.
    row("key Enter", [](Session &s) { s.cursorAt(4, 4); s->KeyDown(Key::Enter, NoModifier); });
    row("key Space", [](Session &s) { s.cursorAt(4, 4); s->KeyDown(Key::Space, NoModifier); });
    row("key Shift+Space", [](Session &s) { s.cursorAt(4, 4); s->KeyDown(Key::Space, ShiftModifier); });
    row("key Delete on a cell", [](Session &s) { s.cursorAt(4, 4); s->KeyDown(Key::Delete, NoModifier); });
    row("key Delete on a range", [](Session &s) { s.range(1, 1, 3, 2); s->KeyDown(Key::Delete, NoModifier); });
    row("key Ctrl+X on a cell", [](Session &s) { s.cursorAt(4, 4); s->KeyDown(Key::X, CtrlModifier); });
    row("key Ctrl+V at the edge", [](Session &s) { clipboard(s, {128, 96}); s.cursorAt(8, 6); s->KeyDown(Key::V, CtrlModifier); });
    // Ctrl+A selects the whole map, so the change may cover all of it and the row is marked
    // unbounded.
    row("key Ctrl+A, tile", [](Session &s) { s->KeyDown(Key::A, CtrlModifier); s->runRangeMenu(RangeMenuEntry::Tile); }, false);
    row("key Ctrl+A, mirror", [](Session &s) { s->KeyDown(Key::A, CtrlModifier); s->runRangeMenu(RangeMenuEntry::MirrorTopBottom); }, false);

    // The range menu, inside the map and reaching past its right and bottom edges.
    row("range tile", [](Session &s) { s.range(2, 1, 3, 3); s->runRangeMenu(RangeMenuEntry::Tile); });
    row("range clear", [](Session &s) { s.range(2, 1, 3, 3); s->runRangeMenu(RangeMenuEntry::Clear); });
    row("range cut", [](Session &s) { s.range(2, 1, 3, 3); s->runRangeMenu(RangeMenuEntry::Cut); });
    row("range turn", [](Session &s) { s.range(2, 1, 3, 3); s->runRangeMenu(RangeMenuEntry::Turn); });
    row("range mirror left-right", [](Session &s) { s.range(2, 1, 4, 3); s->runRangeMenu(RangeMenuEntry::MirrorLeftRight); });
    row("range mirror top-bottom", [](Session &s) { s.range(2, 1, 4, 3); s->runRangeMenu(RangeMenuEntry::MirrorTopBottom); });
    row("range fill", [](Session &s) { confirmDialogs(s); s.range(2, 1, 4, 3); s->runRangeMenu(RangeMenuEntry::Fill); });
    row("range line, thin pen", [](Session &s) { pen(s, 0); s.range(2, 1, 4, 3); s->runRangeMenu(RangeMenuEntry::Line); });
    row("range line, widest pen", [](Session &s) { pen(s, 4); s.range(2, 1, 4, 3); s->runRangeMenu(RangeMenuEntry::Line); });
    row("range rectangle, pen 5", [](Session &s) { pen(s, 2); s.range(2, 1, 4, 3); s->runRangeMenu(RangeMenuEntry::Rectangle); });
    row("range rectangle, widest pen", [](Session &s) { pen(s, 4); s.range(2, 1, 4, 3); s->runRangeMenu(RangeMenuEntry::Rectangle); });
    row("range circle, pen 8", [](Session &s) { pen(s, 3); s.range(2, 1, 4, 3); s->runRangeMenu(RangeMenuEntry::Circle); });
    // A circle in a range only one cell high.
    row("range circle, widest pen, one cell high", [](Session &s) { pen(s, 4); s.range(2, 1, 4, 1); s->runRangeMenu(RangeMenuEntry::Circle); });
    // The record undone lends its memory to the next of its size.
    row("range mirrored, undone, then another range tiled and cut", [](Session &s) {
        s.range(2, 1, 3, 3);
        s->runRangeMenu(RangeMenuEntry::MirrorLeftRight);
        s->RestoreUndo(0);
        s.range(5, 3, 3, 3);
        s->runRangeMenu(RangeMenuEntry::Tile);
        s.range(1, 4, 3, 3);
        s->runRangeMenu(RangeMenuEntry::Cut);
    });
    row("past the edge: tile", [](Session &s) { s.range(8, 6, 4, 4); s->runRangeMenu(RangeMenuEntry::Tile); });
    row("past the edge: cut", [](Session &s) { s.range(8, 6, 4, 4); s->runRangeMenu(RangeMenuEntry::Cut); });
    row("past the edge: turn", [](Session &s) { s.range(8, 6, 4, 4); s->runRangeMenu(RangeMenuEntry::Turn); });
    row("past the edge: mirror", [](Session &s) { s.range(7, 5, 5, 4); s->runRangeMenu(RangeMenuEntry::MirrorLeftRight); });
    row("past the edge: fill", [](Session &s) { confirmDialogs(s); s.range(8, 6, 4, 4); s->runRangeMenu(RangeMenuEntry::Fill); });
    row("past the edge: line, widest pen", [](Session &s) { pen(s, 4); s.range(7, 5, 5, 4); s->runRangeMenu(RangeMenuEntry::Line); });
    row("past the edge: circle, widest pen", [](Session &s) { pen(s, 4); s.range(7, 5, 5, 4); s->runRangeMenu(RangeMenuEntry::Circle); });
    row("road stroke, an L", [](Session &s) { s.range(2, 1, 4, 3); s->runRangeMenu(RangeMenuEntry::Road); });
    // The second road, one cell wide and five high, crosses the six-cell road laid first.
    row("road stroke across a road laid before", [](Session &s) {
        s.range(1, 4, 6, 1);
        s->runRangeMenu(RangeMenuEntry::Road);
        s.range(3, 2, 1, 5);
        s->runRangeMenu(RangeMenuEntry::Road);
    });
    row("past the edge: road stroke", [](Session &s) { s.range(7, 5, 5, 4); s->runRangeMenu(RangeMenuEntry::Road); });
    // The range starts at cell (-2, -1), so the rectangle's left and top sides lie off the map.
    row("past the left edge: rectangle, widest pen", [](Session &s) { pen(s, 4); s.range(-2, -1, 4, 3); s->runRangeMenu(RangeMenuEntry::Rectangle); });

    // Sheet B: a plain icon, the paint tool, the text tool.
    row("sheet B icon", [](Session &s) { s.cursorAt(5, 3); s->pressSheetB(1, 32 + 5, 5); });
    row("sheet B paint tool", [](Session &s) { confirmDialogs(s); s.cursorAt(5, 3); pressSheetBTool(s, 3); });
    row("sheet B text tool", [](Session &s) { scriptLabel(s, kLong, false, 1); s.cursorAt(5, 3); pressSheetBTool(s, 5); });
}

void TestEdit::changesStayInsideTheirRecord()
{
    QFETCH(Action, action);
    QFETCH(bool, bounded);
    QFETCH(bool, changes);
    Session s;
    // Whatever the session's setup noted is taken and thrown away, so the rectangle read after the
    // action covers only that action.
    s->canvas.takeRecoveryChange();
    const QImage before = s.map().copy();
    action(s);
    const QImage after = s.map();
    // The map must change exactly when the row says it should.
    QCOMPARE(after != before, changes);
    QCOMPARE(after.size(), before.size());

    // The rectangle noted since the reset above.
    const QRect noted = s->canvas.takeRecoveryChange();
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (!noted.contains(x, y) && after.pixel(x, y) != before.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) changed outside (%3, %4) %5 x %6")
                                     .arg(x).arg(y).arg(noted.x()).arg(noted.y()).arg(noted.width()).arg(noted.height())));
    // A cell or range command must note less than the whole map.
    if (bounded)
        QVERIFY(noted != after.rect());

    // The states recorded give the map back exactly.
    while (!s->undo.empty())
        s->RestoreUndo(0);
    COMPARE_IMAGES(s.map(), before);
}

// Undo states that hold a cell each, then a change that is not recorded and
// replaces the whole map: every undo still gives back the exact map it saved.
void TestEdit::undoAcrossUnrecordedChanges_data()
{
    QTest::addColumn<QString>("change");
    // RestoreUndo(2) reaches the state three steps back in one call.
    QTest::addColumn<bool>("jump"); // one undo three steps back instead of three undos
    for (const char *change : {"none", "new map", "larger", "smaller", "open picture", "smaller, then larger"}) {
        QTest::newRow(change) << QString::fromLatin1(change) << false;
        // Each change is run once with single undos and once with the jump, under a distinct row
        // name.
        QTest::newRow(qPrintable(QStringLiteral("%1, three steps at once").arg(QLatin1String(change))))
            << QString::fromLatin1(change) << true;
    }
}

void TestEdit::undoAcrossUnrecordedChanges()
{
    QFETCH(QString, change);
    QFETCH(bool, jump);
    Session s;
    QTemporaryDir dir;
    // The map before each of the three recorded commands: before placing, before clearing, and
    // before the mirror.
    std::vector<QImage> states{s.map().copy()};
    s.cursorAt(1, 1);
    s->runCellMenu(CellMenuEntry::PlaceSelectedIcon);
    states.push_back(s.map().copy());
    s->runCellMenu(CellMenuEntry::Clear);
    states.push_back(s.map().copy());
    s.range(0, 0, 3, 2);
    s->runRangeMenu(RangeMenuEntry::MirrorLeftRight);

    if (change == QLatin1String("new map")) {
        // A Yes is queued for the question the new-map command is expected to ask.
        s.ui.answers.push_back(Interaction::Answer::Yes);
        s->RunToolbarCommand(ToolbarButton::New, 1);
    } else if (change == QLatin1String("larger")) {
        // The new size is in cells: 20 x 15.
        s.resizeMap(20, 15);
    } else if (change == QLatin1String("smaller")) {
        s.resizeMap(3, 3);
    } else if (change == QLatin1String("smaller, then larger")) {
        s.resizeMap(3, 3);
        s.resizeMap(12, 9);
    } else if (change == QLatin1String("open picture")) {
        const QString path = dir.filePath(QStringLiteral("other.png"));
        QVERIFY(noise(200, 100, 5).save(path, "PNG"));
        s.ui.fileAnswers.push_back(std::pair{path, 0});
        s->RunToolbarCommand(ToolbarButton::Open, 1);
        // The expected size is the picture's size rounded up to whole 32-pixel cells: 200 becomes
        // 224 and 100 becomes 128.
        QCOMPARE(s.map().size(), QSize(224, 128));
    }
    if (jump) {
        // Three steps back in one call gives the map from before the icon was placed.
        s->RestoreUndo(2);
        COMPARE_IMAGES(s.map(), states[0]);
    } else {
        // Single undos walk back through states[2], states[1] and states[0] in turn.
        for (int k = 2; k >= 0; --k) {
            s->RestoreUndo(0);
            COMPARE_IMAGES(s.map(), states[std::size_t(k)]);
        }
    }
    // Only the new-map run may have shown a message, the question it answers.
    QVERIFY(s.ui.messages.empty() || change == QLatin1String("new map"));
    QVERIFY(s->undo.empty());
}

// Creates the application object and runs each private slot of TestEdit; the included moc file
// provides the meta-object that Q_OBJECT needs.
QTEST_MAIN(TestEdit)
#include "test_edit.moc"
