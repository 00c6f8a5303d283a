/*
 * Tests the range and cell drawing commands and the line and paint dialog models they show. Most
 * tests build a Map, which wires an 8 x 6 cell white canvas, an undo ring, a palette and a
 * ScriptedInteraction into the EditContext the commands take. Dialog scripts set on the
 * interaction before a command runs act for the user when that command shows its dialog. Results
 * are read back as pixels: inkBounds gives the box round one colour, and lists of points must be
 * ink or paper. The last two tests go through the Editor's menus via EditorFixture instead.
 */
#include "canvas/MapCanvas.h"
#include "canvas/UndoRing.h"
#include "edit/DrawCommands.h"
#include "edit/EditContext.h"
#include "edit/LabelDialogModel.h"
#include "edit/LineDialogModel.h"
#include "edit/PaintDialogModel.h"
#include "palette/Palette.h"
#include "support/EditorFixture.h"
#include "support/ScriptedInteraction.h"

#include <QTest>
#include <functional>

namespace {

// kPaper is opaque white as QRgb, matching the fill in Map. kInkPixel is kInk passed through
// toRgb, the form the image's pixels are compared in.
constexpr QRgb kPaper = 0xFFFFFFFF;
constexpr Colour kInk = 0x204080;
constexpr QRgb kInkPixel = toRgb(kInk);

// A white map of 8 x 6 cells with its undo ring, the two dialogs and the
// rest of what a command may see.
struct Map {
    MapCanvas canvas;
    UndoRing undo;
    Palette palette;
    ScriptedInteraction ui;
    QString caption, previewCaption;
    Interaction::FileDialog fileDialog;
    Picture outputPicture{0, 0, kWhite}, scratch{0, 0, kWhite}, iconWork{32, 32, kWhite};
    LabelDialogModel label;
    LineDialogModel line;
    PaintDialogModel paint;
    // ctx is built from the members above, and C++ constructs members in declaration order, so it
    // must stay after all of them.
    EditContext ctx{canvas, undo, palette, ui, caption, previewCaption, fileDialog,
                    outputPicture, scratch, iconWork, label, line, paint};

    // resizeMap takes pixels, so 256 x 192 is 8 x 6 cells. The fill then sets every pixel to
    // exactly kPaper, which the blank checks compare against.
    Map()
    {
        canvas.resizeMap(256, 192);
        canvas.mapPicture.mutableImage().fill(kPaper);
    }
    // A mouse drag from one cell to another, as the map's mouse handlers make it.
    void drag(QPoint fromCell, QPoint toCell)
    {
        canvas.buttonDown(32 * fromCell.x() + 5, 32 * fromCell.y() + 5);
        canvas.ExtendRange(32 * toCell.x() + 5, 32 * toCell.y() + 5);
        // Clearing the flag acts as the button release without opening a range menu, leaving the
        // range and its diagonal shown.
        canvas.RangeDragActive = false;
    }
    const QImage &image() const { return canvas.mapPicture.Image(); }
};

// Unites a 1 x 1 rectangle for each pixel equal to ink, so it returns a null QRect when the colour
// is absent, as the fill rows without an outline expect. Scan lines are read as QRgb, which holds
// only for 32-bit formats.
QRect inkBounds(const QImage &img, QRgb ink)
{
    QRect r;
    for (int y = 0; y < img.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (line[x] == ink)
                r |= QRect(x, y, 1, 1);
    }
    return r;
}

// Confirms the line dialog with the width choice and the colour kInk.
std::function<void(LineDialogModel &)> confirmLine(int widthChoice)
{
    // Captures the width choice by value, because the lambda runs later, when the command shows
    // the dialog.
    return [widthChoice](LineDialogModel &d) {
        d.chooseWidth(widthChoice);
        d.takeRoadColour(); // the sheet's centre pixel is kInk in these tests
        d.ok();
    };
}

// Only (16, 16), the centre of the first 32-pixel icon, is ink; takeRoadColour reads that pixel.
QImage sheetWithRoad()
{
    QImage sheet(192, 64, QImage::Format_RGB32);
    sheet.fill(kPaper);
    sheet.setPixel(16, 16, kInkPixel);
    return sheet;
}

using Points = QList<QPoint>;

} // namespace

class TestDraw : public QObject {
    Q_OBJECT
private slots:
    void rangeShapes_data()
    {
        QTest::addColumn<RangeShape>("kind");
        QTest::addColumn<QPoint>("from");     // drag start cell; (-1, -1): select-all
        QTest::addColumn<QPoint>("to");       // drag end cell, or the cursor cell after select-all
        QTest::addColumn<int>("widthChoice"); // 0..4: 1, 3, 5, 8, 16 pixels
        QTest::addColumn<QRect>("bounds");    // of the ink
        QTest::addColumn<Points>("inked");
        QTest::addColumn<Points>("blank");
        const QPoint all(-1, -1);

        // Range of 5 x 3 cells from (1, 1): xa 48, xb 176, ya 48, yb 112,
        // centre (112, 80), radii 64 and 32.
        QTest::newRow("circle 5x3") << RangeShape::Circle << QPoint(1, 1) << QPoint(5, 3) << 0
            << QRect(QPoint(48, 48), QPoint(176, 112))
            << Points{{48, 80}, {176, 80}, {112, 48}, {112, 112}}
            << Points{{112, 80}, {48, 48}, {176, 112}, {112, 49}, {49, 80}};
        // This row is dragged backwards from (5, 3) to (1, 1) yet gives the same ellipse, so a
        // circle depends on the range, not the drag direction. Width 3 reaches one pixel beyond
        // each centre line, giving 47..177 across and inking (112, 49) but not (112, 50).
        QTest::newRow("circle 5x3 width 3") << RangeShape::Circle << QPoint(5, 3) << QPoint(1, 1) << 1
            << QRect(QPoint(47, 47), QPoint(177, 113))
            << Points{{47, 80}, {177, 80}, {112, 47}, {112, 113}, {112, 49}}
            << Points{{112, 80}, {112, 50}};
        QTest::newRow("circle one cell wide: a vertical line") << RangeShape::Circle << QPoint(2, 0) << QPoint(2, 3) << 0
            << QRect(QPoint(80, 16), QPoint(80, 112)) << Points{{80, 16}, {80, 64}, {80, 112}} << Points{};
        QTest::newRow("circle one cell high: a horizontal line") << RangeShape::Circle << QPoint(1, 2) << QPoint(4, 2) << 1
            << QRect(QPoint(47, 79), QPoint(145, 81)) << Points{{48, 80}, {144, 80}} << Points{};
        // 3 x 3 from (0, 0): sides along 16 and 80; width 16 covers 8..23 and 72..87.
        QTest::newRow("rectangle 3x3 width 16") << RangeShape::Rectangle << QPoint(0, 0) << QPoint(2, 2) << 4
            << QRect(QPoint(8, 8), QPoint(87, 87))
            << Points{{48, 8}, {48, 23}, {48, 72}, {48, 87}, {8, 48}, {23, 48}, {72, 48}, {87, 48}, {15, 15}}
            << Points{{48, 7}, {48, 24}, {48, 71}, {24, 48}, {71, 48}, {48, 48}, {8, 8}};
        QTest::newRow("rectangle 3x3 width 1") << RangeShape::Rectangle << QPoint(0, 0) << QPoint(2, 2) << 0
            << QRect(QPoint(16, 16), QPoint(80, 80)) << Points{{16, 16}, {80, 16}, {16, 80}, {80, 80}, {48, 16}}
            << Points{{48, 48}, {48, 17}};
        // Unlike the circle, a line follows the drag from the start cell's centre to the end
        // cell's. This row draws the rising diagonal and the next row draws the falling one.
        QTest::newRow("line dragged bottom-left to top-right") << RangeShape::Line << QPoint(1, 4) << QPoint(4, 1) << 0
            << QRect(QPoint(48, 48), QPoint(144, 144)) << Points{{48, 144}, {144, 48}, {96, 96}}
            << Points{{48, 48}, {144, 144}};
        QTest::newRow("line dragged top-left to bottom-right") << RangeShape::Line << QPoint(1, 1) << QPoint(4, 4) << 0
            << QRect(QPoint(48, 48), QPoint(144, 144)) << Points{{48, 48}, {144, 144}, {96, 96}}
            << Points{{48, 144}, {144, 48}};
        // Select-all on 8 x 6 cells: corner centres 16 and 240 across, 16 and 176 down.
        QTest::newRow("line after select-all, cursor bottom-right") << RangeShape::Line << all << QPoint(7, 5) << 0
            << QRect(QPoint(16, 16), QPoint(240, 176)) << Points{{16, 16}, {240, 176}}
            << Points{{16, 176}, {240, 16}};
        QTest::newRow("line after select-all, cursor near bottom-left") << RangeShape::Line << all << QPoint(1, 4) << 0
            << QRect(QPoint(16, 16), QPoint(240, 176)) << Points{{16, 176}, {240, 16}}
            << Points{{16, 16}, {240, 176}};
        QTest::newRow("line after select-all, cursor nearest top-left") << RangeShape::Line << all << QPoint(3, 2) << 0
            << QRect(QPoint(16, 16), QPoint(240, 176)) << Points{{16, 16}, {240, 176}}
            << Points{{16, 176}, {240, 16}};
        // Here the earlier drag is not hidden first, so its diagonal is still shown over the
        // whole-map range, yet the line still follows the cursor cell.
        QTest::newRow("line after select-all over a dragged range") << RangeShape::Line << QPoint(-2, -2) << QPoint(7, 5) << 0
            << QRect(QPoint(16, 16), QPoint(240, 176)) << Points{{16, 16}, {240, 176}}
            << Points{{16, 176}, {240, 16}};
        // Cells 6 to 9 on row 1 run from x 208 to 304, past the 256-pixel map. Width 8 covers y
        // 44..51 and reaches 4 pixels before the start centre, to x 204, and the ink stops at
        // column 255.
        QTest::newRow("line width 8 beyond the map's edge") << RangeShape::Line << QPoint(6, 1) << QPoint(9, 1) << 3
            << QRect(QPoint(204, 44), QPoint(255, 51)) << Points{{208, 44}, {255, 51}} << Points{{203, 48}};
    }
    void rangeShapes()
    {
        QFETCH(RangeShape, kind);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(int, widthChoice);
        QFETCH(QRect, bounds);
        QFETCH(Points, inked);
        QFETCH(Points, blank);
        Map m;
        if (from.x() < 0) {
            // Select-all leaves the diagonal of an earlier drag as it was:
            // hidden again by a click, or still shown over the old range.
            m.drag({2, 1}, {1, 2});
            if (from.x() == -1)
                m.canvas.HideRange();
            // showRange over the whole image plays the part of select-all; the cursor then goes to
            // the cell given as to.
            m.canvas.showRange(QRect(QPoint(), m.image().size()));
            m.canvas.moveCursor(32 * to.x(), 32 * to.y());
        } else {
            m.drag(from, to);
        }
        m.palette.sheetA.SetPicture(sheetWithRoad());
        m.ui.lineDialogScript = confirmLine(widthChoice);
        DrawRangeShape(m.ctx, kind);
        QCOMPARE(inkBounds(m.image(), kInkPixel), bounds);
        for (const QPoint p : inked)
            QVERIFY2(m.image().pixel(p) == kInkPixel, qPrintable(QStringLiteral("(%1, %2) not inked").arg(p.x()).arg(p.y())));
        for (const QPoint p : blank)
            QVERIFY2(m.image().pixel(p) == kPaper, qPrintable(QStringLiteral("(%1, %2) inked").arg(p.x()).arg(p.y())));
        // The map's pen is untouched: black and one pixel wide.
        QCOMPARE(m.canvas.mapPicture.ForeColor, kBlack);
        QCOMPARE(m.canvas.mapPicture.DrawWidth, 1);
        // Nothing but ink and paper: aliased.
        int mixed = 0;
        for (int y = 0; y < m.image().height(); ++y)
            for (int x = 0; x < m.image().width(); ++x)
                mixed += m.image().pixel(x, y) != kPaper && m.image().pixel(x, y) != kInkPixel;
        QCOMPARE(mixed, 0);
    }

    // Each shape shows the line dialog once, captioned with the editor caption plus a suffix of
    // its own.
    void shapeCaptions_data()
    {
        QTest::addColumn<RangeShape>("kind");
        QTest::addColumn<QString>("caption");
        QTest::newRow("line") << RangeShape::Line << QStringLiteral("Rimbo８ （線を引く）");
        QTest::newRow("rectangle") << RangeShape::Rectangle << QStringLiteral("Rimbo８ （四角を描く）");
        QTest::newRow("circle") << RangeShape::Circle << QStringLiteral("Rimbo８ （円を描く）");
    }
    void shapeCaptions()
    {
        QFETCH(RangeShape, kind);
        QFETCH(QString, caption);
        Map m;
        // No line script is set, so the dialog is not confirmed; only the caption it was shown
        // with is checked.
        m.drag({0, 0}, {2, 2});
        m.caption = QStringLiteral("Rimbo８");
        DrawRangeShape(m.ctx, kind);
        QCOMPARE(m.ui.dialogCaptions, QStringList{caption});
    }

    void lineDialogModel()
    {
        LineDialogModel d;
        QCOMPARE(d.width(), 1);
        QCOMPARE(d.colour(), Colour(0xC0C0C0));
        QCOMPARE(d.result(), QStringLiteral("キャンセルフラグ"));
        // Choices 0..4 map to 1, 3, 5, 8 and 16 pixels. The loop leaves width 16, which the cancel
        // at the end keeps.
        for (int i = 0; i < 5; ++i) {
            d.chooseWidth(i);
            QCOMPARE(d.width(), (std::array{1, 3, 5, 8, 16})[std::size_t(i)]);
        }
        // The chooser starts black, then from what it last returned; a
        // cancelled chooser changes nothing.
        ScriptedInteraction ui;
        // One answer for each pickColour call: a colour, then a cancel, then a colour.
        ui.colourAnswers = {Colour(0x00FF00), std::nullopt, Colour(0x112233)};
        d.pickColour(ui);
        QCOMPARE(d.colour(), Colour(0x00FF00));
        d.takeRoadColour(); // no sheet: nothing
        QCOMPARE(d.colour(), Colour(0x00FF00));
        d.sheetA = sheetWithRoad();
        d.takeRoadColour();
        QCOMPARE(d.colour(), kInk);
        d.pickColour(ui);
        QCOMPARE(d.colour(), kInk);
        d.pickColour(ui);
        QCOMPARE(d.colour(), Colour(0x112233));
        // colourStarts records what each chooser opened with: black first, then 0x00FF00, the last
        // colour the chooser returned. That stays so even after takeRoadColour set kInk and after
        // the cancel.
        QCOMPARE(ui.colourStarts, (std::vector<Colour>{kBlack, 0x00FF00, 0x00FF00}));
        d.show();
        d.ok();
        QCOMPARE(d.result(), QStringLiteral("True"));
        QVERIFY(!d.visible());
        d.show();
        d.cancel();
        QCOMPARE(d.result(), QStringLiteral("Cancel"));
        QCOMPARE(d.width(), 16); // settings stay for the next use
    }

    void paintDialogModel()
    {
        PaintDialogModel d;
        QCOMPARE(d.background(), Colour(0x0000FF));
        QCOMPARE(d.outline(), Colour(0x808080));
        for (int s = 0; s < 4; ++s)
            QVERIFY(!d.side(s));
        const QRgb red = toRgb(0x0000FF), grey = toRgb(0x808080);
        QCOMPARE(d.preview().size(), QSize(64, 64));
        QCOMPARE(d.tile().size(), QSize(32, 32));
        QCOMPARE(inkBounds(d.preview(), red), QRect(0, 0, 64, 64));
        int redraws = 0;
        d.onChanged = [&] { ++redraws; };
        // Bands 4 wide in the preview, 2 in the tile.
        d.setSide(PaintDialogModel::Right, true);
        QCOMPARE(redraws, 1);
        QCOMPARE(inkBounds(d.preview(), grey), QRect(60, 0, 4, 64));
        QCOMPARE(inkBounds(d.tile(), grey), QRect(30, 0, 2, 32));
        d.setSide(PaintDialogModel::Top, true);
        // With Top and Right on, the two grey bands together span the whole tile. The pixels (29,
        // 1) and (29, 2) show the top band is two rows deep.
        QCOMPARE(inkBounds(d.tile(), grey), QRect(0, 0, 32, 32));
        QCOMPARE(d.tile().pixel(29, 2), red);
        QCOMPARE(d.tile().pixel(29, 1), grey);
        // Both colour buttons share one chooser; a cancel redraws nothing.
        ScriptedInteraction ui;
        ui.colourAnswers = {Colour(0x00FF00), std::nullopt, Colour(0xFF0000)};
        d.pickColour(0, ui);
        // Two side changes plus this pick make three; the cancelled pick that follows must leave
        // both the count and the outline as they were.
        QCOMPARE(redraws, 3);
        QCOMPARE(d.tile().pixel(10, 10), toRgb(0x00FF00));
        d.pickColour(1, ui);
        QCOMPARE(redraws, 3);
        QCOMPARE(d.outline(), Colour(0x808080));
        d.pickColour(1, ui);
        QCOMPARE(d.tile().pixel(31, 10), toRgb(0xFF0000));
        QCOMPARE(ui.colourStarts, (std::vector<Colour>{kBlack, 0x00FF00, 0x00FF00}));
    }

    void fillRange_data()
    {
        QTest::addColumn<QRect>("range"); // cells
        QTest::addColumn<QList<int>>("sides");
        QTest::addColumn<QRect>("fillBounds");
        QTest::addColumn<QRect>("outlineBounds");
        QTest::addColumn<int>("outlinePixels");
        // With no side chosen, the whole range is red and no grey appears, hence the null outline
        // bounds.
        QTest::newRow("defaults: plain red") << QRect(1, 1, 3, 2) << QList<int>{}
            << QRect(32, 32, 96, 64) << QRect() << 0;
        // Ranges are in cells and scaled by 32. Here the 2-pixel band runs round the whole 96 x 64
        // range: 96 x 2 for each of top and bottom, plus 60 x 2 for each side between them, 624
        // pixels in all, leaving a 92 x 60 red fill.
        QTest::newRow("all sides: a frame round the whole range") << QRect(1, 1, 3, 2) << QList<int>{0, 1, 2, 3}
            << QRect(34, 34, 92, 60) << QRect(32, 32, 96, 64) << 2 * 96 * 2 + 2 * 60 * 2;
        QTest::newRow("top only on 3x2: one band, none between the cells") << QRect(1, 1, 3, 2) << QList<int>{0}
            << QRect(32, 34, 96, 62) << QRect(32, 32, 96, 2) << 96 * 2;
        // Cells (6, 4) to (9, 7) reach x 320 and y 256 on a 256 x 192 map. Only x 192..255 and y
        // 128..191 lie on the map, so the top band is 64 x 2 and the red below it is 64 x 62.
        QTest::newRow("range beyond the map: its right band is not on the map") << QRect(6, 4, 4, 4)
            << QList<int>{0, 1} << QRect(192, 130, 64, 62)
            << QRect(192, 128, 64, 2) << 64 * 2;
    }
    void fillRange()
    {
        QFETCH(QRect, range);
        QFETCH(QList<int>, sides);
        QFETCH(QRect, fillBounds);
        QFETCH(QRect, outlineBounds);
        QFETCH(int, outlinePixels);
        Map m;
        m.canvas.showRange(QRect(32 * range.x(), 32 * range.y(), 32 * range.width(), 32 * range.height()));
        m.ui.paintDialogScript = [&](PaintDialogModel &d) {
            for (const int s : sides)
                d.setSide(s, true);
            d.ok();
        };
        // FillRange returns true when the paint dialog is confirmed.
        QVERIFY(FillRange(m.ctx));
        const QRgb red = toRgb(0x0000FF), grey = toRgb(0x808080);
        QCOMPARE(inkBounds(m.image(), red), fillBounds);
        QCOMPARE(inkBounds(m.image(), grey), outlineBounds);
        int grey_ = 0, other = 0;
        // Inside the on-map part of the range only red and grey may appear; everywhere else must
        // still be paper.
        const QRect onMap = m.canvas.rangeRect().intersected(m.image().rect());
        for (int y = 0; y < m.image().height(); ++y)
            for (int x = 0; x < m.image().width(); ++x) {
                const QRgb p = m.image().pixel(x, y);
                grey_ += p == grey;
                other += onMap.contains(x, y) ? (p != red && p != grey) : p != kPaper;
            }
        QCOMPARE(grey_, outlinePixels);
        QCOMPARE(other, 0);
    }

    // The cursor at (64, 32) is cell (2, 1). The cell ends up with a 2-pixel grey frame round a 28
    // x 28 red square, pixel for pixel the dialog's tile, so PaintCell stamps the tile the model
    // draws.
    void paintCell()
    {
        Map m;
        m.canvas.moveCursor(64, 32);
        m.ui.paintDialogScript = [](PaintDialogModel &d) {
            for (int s = 0; s < 4; ++s)
                d.setSide(s, true);
            d.ok();
        };
        PaintCell(m.ctx);
        QCOMPARE(inkBounds(m.image(), toRgb(0x808080)), QRect(64, 32, 32, 32));
        QCOMPARE(inkBounds(m.image(), toRgb(0x0000FF)), QRect(66, 34, 28, 28));
        QCOMPARE(m.image().copy(64, 32, 32, 32), m.paint.tile());
    }

    // One undo takes back each confirmed command; a cancelled one leaves map
    // and undo ring as they were.
    void undoAndCancel_data()
    {
        // Command 0 is fill and 1 is paint cell. Commands 2..4 become RangeShape(command - 2), so
        // the last three names label RangeShape values 0, 1 and 2 in that order.
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("confirm");
        const QStringList names{"fill", "paint cell", "line", "rectangle", "circle"};
        for (int c = 0; c < names.size(); ++c) {
            QTest::newRow(qPrintable(names[c] + " confirmed")) << c << true;
            QTest::newRow(qPrintable(names[c] + " cancelled")) << c << false;
        }
    }
    void undoAndCancel()
    {
        QFETCH(int, command);
        QFETCH(bool, confirm);
        Map m;
        m.drag({1, 1}, {3, 3});
        m.undo.PushUndo(m.image()); // an earlier edit
        // Changing one pixel makes the current map differ from slot 0, so the restore checks can
        // tell the two apart.
        m.canvas.mapPicture.mutableImage().setPixel(0, 0, qRgb(1, 2, 3));
        const QImage before = m.image().copy();
        const QImage olderState = m.undo.slot(0);
        m.palette.sheetA.SetPicture(sheetWithRoad());
        m.ui.lineDialogScript = [&](LineDialogModel &d) { confirm ? d.ok() : d.cancel(); };
        m.ui.paintDialogScript = [&](PaintDialogModel &d) { confirm ? d.ok() : d.cancel(); };
        switch (command) {
        case 0: QCOMPARE(FillRange(m.ctx), confirm); break;
        case 1: PaintCell(m.ctx); break;
        default: DrawRangeShape(m.ctx, RangeShape(command - 2)); break;
        }
        // A cancelled command pushes nothing: slot 0 is still the earlier edit, and slot 1 is
        // empty.
        if (!confirm) {
            QCOMPARE(m.image(), before);
            QCOMPARE(m.undo.slot(0), olderState);
            QVERIFY(m.undo.slot(1).isNull());
            return;
        }
        QVERIFY(m.image() != before);
        // One restore returns the map as it was before the command and leaves the earlier edit in
        // slot 0 again, so a confirmed command pushes exactly one state.
        const auto restored = m.undo.RestoreUndo(0);
        QVERIFY(restored);
        QCOMPARE(*restored, before);
        QCOMPARE(m.undo.slot(0), olderState);
    }

    // The editor's menus: fill keeps the range when cancelled, the shapes
    // dismiss it either way; the dialogs keep their settings between uses.
    void editorMenus()
    {
        EditorFixture f;
        Editor &e = *f;
        e.canvas.mapPicture.mutableImage().fill(kPaper);
        const auto selectRange = [&] { e.canvas.showRange(QRect(32, 32, 96, 64)); };
        // Opening both menus records their enabled flags in f.ui.menus, at index 0 for the range
        // menu and index 1 for the cell menu.
        e.openRangeMenu({});
        e.openCellMenu({});
        const std::vector<bool> &range = f.ui.menus[0].enabled, &cell = f.ui.menus[1].enabled;
        for (const RangeMenuEntry entry : {RangeMenuEntry::Fill, RangeMenuEntry::Line,
                                           RangeMenuEntry::Rectangle, RangeMenuEntry::Circle})
            QVERIFY(range[std::size_t(entry)]);
        QVERIFY(cell[std::size_t(CellMenuEntry::Paint)]);

        selectRange();
        e.runRangeMenu(RangeMenuEntry::Fill); // unscripted: cancelled
        QVERIFY(e.canvas.rangeShown());
        // The circle runs with no line script, so it is not confirmed, yet it still hides the
        // range.
        e.runRangeMenu(RangeMenuEntry::Circle);
        QVERIFY(!e.canvas.rangeShown());
        // Only the fill showed the paint dialog, and neither command changed the map, so no undo
        // state exists.
        QCOMPARE(f.ui.paintDialogRuns, 1);
        QCOMPARE(f.ui.dialogCaptions.first(), e.caption + QStringLiteral(" （塗る）"));
        QVERIFY(e.undo.empty());

        f.ui.lineDialogScript = [](LineDialogModel &d) {
            d.chooseWidth(2);
            d.ok();
        };
        selectRange();
        e.runRangeMenu(RangeMenuEntry::Rectangle);
        QVERIFY(!e.canvas.rangeShown());
        // Choice 2 is 5 pixels in the dialog's default colour 0xC0C0C0. The range's cell centres
        // run 48..112 by 48..80, and a 5-pixel band reaches two pixels beyond them, giving 46..114
        // by 46..82.
        QCOMPARE(inkBounds(e.canvas.mapPicture.Image(), toRgb(0xC0C0C0)), QRect(QPoint(46, 46), QPoint(114, 82)));
        f.ui.lineDialogScript = [](LineDialogModel &d) {
            QCOMPARE(d.width(), 5);
            d.cancel();
        };
        selectRange();
        e.runRangeMenu(RangeMenuEntry::Line);
        // The three line dialogs are the circle, the rectangle and the line.
        QCOMPARE(f.ui.lineDialogRuns, 3);

        // Cell menu entry 18 runs sheet B's paint tool on the cursor cell.
        f.ui.paintDialogScript = [](PaintDialogModel &d) {
            d.setSide(PaintDialogModel::Left, true);
            d.ok();
        };
        e.canvas.moveCursor(0, 0);
        e.runCellMenu(CellMenuEntry::Paint);
        // Only the left side is on, so red covers x 2..31 of cell (0, 0).
        QCOMPARE(inkBounds(e.canvas.mapPicture.Image(), toRgb(0x0000FF)), QRect(2, 0, 30, 32));
        f.ui.paintDialogScript = [](PaintDialogModel &d) {
            QVERIFY(d.side(PaintDialogModel::Left) && !d.side(PaintDialogModel::Top));
            QCOMPARE(d.tile().pixel(1, 5), toRgb(0x808080));
            d.cancel();
        };
        e.runCellMenu(CellMenuEntry::Paint);
        QCOMPARE(f.ui.paintDialogRuns, 3);
    }

    // "道路の色" takes the centre of the first icon of the page shown.
    void roadColourFollowsThePage()
    {
        EditorFixture f;
        Editor &e = *f;
        for (int page = 0; page < 4; ++page) {
            // Loads sheet A for the page now shown straight from the install directory, to compare
            // with what the dialog took.
            const QImage sheet(Palette::sheetPath(e.installDir, 'A', e.palette.SheetPage));
            QVERIFY(!sheet.isNull());
            f.ui.lineDialogScript = [](LineDialogModel &d) {
                d.takeRoadColour();
                d.cancel();
            };
            e.canvas.showRange(QRect(0, 0, 64, 64));
            e.runRangeMenu(RangeMenuEntry::Line);
            // takeRoadColour sets the dialog's colour even though the dialog is then cancelled,
            // and that colour equals the sheet's pixel at (16, 16).
            QCOMPARE(e.lineDialog.colour(), fromRgb(sheet.pixel(16, 16)));
            e.pageButton();
        }
        // Every line dialog was cancelled, so nothing was pushed.
        QVERIFY(e.undo.empty());
    }
};

// QTEST_MAIN supplies main; the moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestDraw)
#include "test_draw.moc"
