/*
 * Drives an Editor held by EditorFixture through its mouse handlers, toolbar commands and undo
 * calls, then checks the canvas and what the scripted interaction recorded. Drags are judged by
 * the frame, diagonal and cursor they leave, and clicks by which menu opens, if any. Layout tests
 * set frameSize before LayoutMapCanvas and then read the scroll bars and mapPos. Undo tests push
 * states with mark and pop them with RestoreUndo(0). The New and Size commands take their answers
 * from queues and scripts filled in beforehand.
 */
#include "support/EditorFixture.h"

#include <QtTest>

namespace {

// Presses button 1 and moves without releasing, so the range drag is still active afterwards.
void drag(Editor &ed, QPoint from, QPoint to)
{
    ed.mapButtonDown(1, from.x(), from.y(), {});
    ed.mapMouseMove(to.x(), to.y());
}

// Marks the map so that states can be told apart.
void mark(Editor &ed, Colour c)
{
    // Pushing first makes each mark one undo step, whose restore brings back what the top-left 32
    // x 32 box held before.
    ed.PushUndo();
    ed.canvas.mapPicture.FillBox(0, 0, 31, 31, c);
}

} // namespace

class TestCanvas : public QObject {
    Q_OBJECT
private slots:
    // In down-right, (69, 69) is in cell (2, 2) and (161, 159) is in cell (5, 4). The frame spans
    // cells 2..5 by 2..4, giving (64, 64, 128, 96), and the diagonal joins the cell centres (80,
    // 80) and (176, 144). The cursor sits on the top-left of the cell where the drag began, hence
    // (160, 128) for up-left. x -5 falls in cell -1, so that frame starts at -32.
    void dragShowsFrameAndDiagonal_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QLine>("diagonal");
        QTest::addColumn<QPoint>("cursor");
        QTest::newRow("down-right") << QPoint(2 * 32 + 5, 2 * 32 + 5) << QPoint(5 * 32 + 1, 4 * 32 + 31)
                                    << QRect(64, 64, 128, 96) << QLine(80, 80, 176, 144) << QPoint(64, 64);
        QTest::newRow("up-left") << QPoint(5 * 32, 4 * 32) << QPoint(2 * 32, 2 * 32)
                                 << QRect(64, 64, 128, 96) << QLine(80, 80, 176, 144) << QPoint(160, 128);
        QTest::newRow("down-left") << QPoint(5 * 32, 2 * 32) << QPoint(2 * 32, 4 * 32)
                                   << QRect(64, 64, 128, 96) << QLine(176, 80, 80, 144) << QPoint(160, 64);
        QTest::newRow("beyond the left edge") << QPoint(10, 40) << QPoint(-5, 40)
                                              << QRect(-32, 32, 64, 32) << QLine(-16, 48, 16, 48) << QPoint(0, 32);
    }
    void dragShowsFrameAndDiagonal()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QRect, frame);
        QFETCH(QLine, diagonal);
        QFETCH(QPoint, cursor);
        EditorFixture f;
        drag(*f, from, to);
        QVERIFY(f->canvas.rangeShown());
        QCOMPARE(f->canvas.rangeRect(), frame);
        QVERIFY(f->canvas.rangeDiagonal.visible);
        QCOMPARE(f->canvas.rangeDiagonal.line, diagonal);
        QCOMPARE(f->canvas.cursorPos(), cursor);
    }

    // (100, 100) and (101, 110) are both in cell (3, 3), so no range forms; the release still
    // opens no menu and clears the drag flag.
    void clickWithoutMovingOpensNothing()
    {
        EditorFixture f;
        f->mapButtonDown(1, 100, 100, {});
        f->mapMouseMove(101, 110);
        f->mapButtonUp({});
        QVERIFY(!f->canvas.rangeShown());
        QVERIFY(f.ui.menus.empty());
        QVERIFY(!f->canvas.RangeDragActive);
    }

    // Returning to the anchor cell keeps cells 1..3 framed. The queued -1 is the range menu's
    // answer, and the menu opens at the point given to mapButtonUp.
    void backIntoTheAnchorKeepsTheFrame()
    {
        EditorFixture f;
        drag(*f, {40, 40}, {100, 100});
        f->mapMouseMove(40, 45); // back in the anchor cell
        QCOMPARE(f->canvas.rangeRect(), QRect(32, 32, 96, 96));
        f.ui.menuAnswers.push_back(-1);
        f->mapButtonUp({7, 9});
        QCOMPARE(f.ui.menus.size(), size_t(1));
        QCOMPARE(f.ui.menus[0].menu, Interaction::Menu::Range);
        QCOMPARE(f.ui.menus[0].pos, QPoint(7, 9));
        QVERIFY(!f->canvas.RangeDragActive);
        // Moving without a button held after the drag changes nothing.
        f->mapMouseMove(200, 200);
        QCOMPARE(f->canvas.rangeRect(), QRect(32, 32, 96, 96));
    }

    // Button 2 at (70, 40) puts the cursor on cell (2, 1) and opens the cell menu without a range
    // drag, so the later move shows no frame. Entry 4 is enabled only once the clipboard holds an
    // image.
    void rightButtonOpensTheCellMenu()
    {
        EditorFixture f;
        f->mapButtonDown(2, 70, 40, {});
        QCOMPARE(f.ui.menus.size(), size_t(1));
        const auto &m = f.ui.menus[0];
        QCOMPARE(m.menu, Interaction::Menu::Cell);
        QCOMPARE(m.entries, cellMenuCaptions());
        QCOMPARE(m.entries[9], QString()); // there is no entry 9
        QVERIFY(!m.enabled[4]);            // nothing to paste
        QCOMPARE(f->canvas.cursorPos(), QPoint(64, 32));
        QVERIFY(!f->canvas.RangeDragActive);
        f->mapMouseMove(300, 200);
        QVERIFY(!f->canvas.rangeShown());

        f.ui.setClipboardImage(QImage(32, 32, QImage::Format_RGB32));
        f->mapButtonDown(2, 70, 40, {});
        QVERIFY(f.ui.menus.back().enabled[4]);
    }

    // windowButtonDown only hides the frame; HideRange also hides the diagonal and clears
    // RangeDragActive.
    void hidingTheRange()
    {
        EditorFixture f;
        drag(*f, {40, 40}, {100, 100});
        f->windowButtonDown();
        QVERIFY(!f->canvas.rangeShown());
        QVERIFY(f->canvas.RangeDragActive); // the window surface leaves the flag alone
        drag(*f, {40, 40}, {100, 100});
        f->HideRange();
        QVERIFY(!f->canvas.rangeShown() && !f->canvas.rangeDiagonal.visible && !f->canvas.RangeDragActive);
    }

    // The default 320 x 256 map gets a 32-pixel margin on each side: 320 + 64 - 320 leaves a
    // horizontal range of 64, and value 0 puts the map at x 32. The 256 rows fit the 500-pixel
    // frame, so that bar is off and the map is centred.
    void layoutCentresOrScrolls()
    {
        EditorFixture f;
        MapCanvas &c = f->canvas;
        c.frameSize = QSize(320, 500);
        c.LayoutMapCanvas(); // 320 x 256 map: as wide as the frame
        QVERIFY(c.horizontalBar.enabled);
        QCOMPARE(c.horizontalBar.max, 64);
        QCOMPARE(c.mapPos.x(), 32);
        QVERIFY(!c.verticalBar.enabled);
        QCOMPARE(c.mapPos.y(), (500 - 256) / 2);
        QVERIFY(c.horizontalBar.setValue(64));
        QCOMPARE(c.mapPos.x(), -32); // the far edge stands 32 pixels inside
        QVERIFY(!c.horizontalBar.setValue(65));
    }

    // A 1024-pixel map in a 400-pixel frame gives a maximum of 1024 + 64 - 400 = 688, and value v
    // shows map pixels v - 32 to v + 368. A cursor cell wholly in view keeps the value; otherwise
    // the value becomes the cursor position, capped at 688. The cell at 352 ends at 384, past 368,
    // so the value becomes 352, while 992 is capped to 688.
    void keepCursorInView_data()
    {
        QTest::addColumn<int>("frame");
        QTest::addColumn<int>("map");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("expected");
        QTest::newRow("leaves at the bottom") << 400 << 1024 << 0 << 352 << 352;
        QTest::newRow("inside") << 400 << 1024 << 0 << 320 << 0;
        QTest::newRow("at the top edge") << 400 << 1024 << 0 << 0 << 0;
        QTest::newRow("beyond the maximum") << 400 << 1024 << 0 << 992 << 688;
        QTest::newRow("above the view") << 400 << 1024 << 500 << 448 << 448;
    }
    void keepCursorInView()
    {
        QFETCH(int, frame);
        QFETCH(int, map);
        QFETCH(int, value);
        QFETCH(int, cursor);
        QFETCH(int, expected);
        for (bool vertical : {true, false}) {
            MapCanvas c;
            c.resizeMap(vertical ? 320 : map, vertical ? map : 320);
            c.frameSize = vertical ? QSize(1000, frame) : QSize(frame, 1000);
            c.LayoutMapCanvas();
            ScrollBar &bar = vertical ? c.verticalBar : c.horizontalBar;
            bar.setValue(value);
            c.moveCursor(vertical ? 0 : cursor, vertical ? cursor : 0);
            vertical ? c.KeepCursorInViewY() : c.KeepCursorInViewX();
            QCOMPARE(bar.value, expected);
            QCOMPARE(vertical ? c.mapPos.y() : c.mapPos.x(), 32 - expected);
        }
    }

    // The grid holds 63 vertical lines at x 32 to 2016, then 63 horizontal ones, each 2048 pixels
    // long as on the largest map. The loop checks that each line starts on a cell border and that
    // none lies on the outer edge at 0.
    void gridMarksOnlyInnerBorders()
    {
        EditorFixture f;
        const auto &grid = f->canvas.grid;
        QCOMPARE(grid.size(), size_t(126));
        QCOMPARE(grid[62].line, QLine(2016, 0, 2016, 2048));
        QCOMPARE(grid[63].line, QLine(0, 32, 2048, 32));
        for (const Overlay &l : grid)
            QVERIFY(l.line.x1() % 32 == 0 && l.line.y1() % 32 == 0 && l.line.p1() != QPoint(0, 0));
    }

    // Six marks are pushed but only five restores succeed, the fifth giving colour 1. The sixth
    // changes nothing and posts one message, so the white state before the first mark is no longer
    // held.
    void undoStepsBackFiveTimes()
    {
        EditorFixture f;
        const Colour colours[6] = {0x000001, 0x000002, 0x000003, 0x000004, 0x000005, 0x000006};
        for (Colour c : colours)
            mark(*f, c);
        // Before edit k the cell held colour k - 1 (white before the first).
        for (int k = 5; k >= 1; --k) {
            f->RestoreUndo(0);
            QCOMPARE(f->canvas.mapPicture.PixelAt(0, 0), colours[k - 1]);
        }
        QVERIFY(f.ui.messages.empty());
        f->RestoreUndo(0);
        QCOMPARE(f.ui.messages.size(), size_t(1));
        QCOMPARE(f.ui.messages[0].text, QStringLiteral("戻せません"));
        QCOMPARE(f.ui.messages[0].title, QStringLiteral("Rimbo８"));
    }

    // The single restore returns the state mark pushed, so size and pixels go back together.
    void undoRestoresTheSize()
    {
        EditorFixture f;
        mark(*f, 0x0000FF);
        f.resizeMap(20, 15);
        QCOMPARE(f->canvas.mapPicture.size(), QSize(640, 480));
        f->RestoreUndo(0);
        QCOMPARE(f->canvas.mapPicture.size(), QSize(320, 256));
        QCOMPARE(f->canvas.mapPicture.PixelAt(0, 0), kWhite);
        QCOMPARE(f->sizeLabel, QStringLiteral("ピクセル( 640 x 480 )")); // only the dialog rewrites it
    }

    // RestoreUndo(0) takes the newest state off. After marks 1 and 2 and one restore, mark 3
    // pushes the colour-1 map again, so two restores give colour 1 and then white.
    void undoAfterUndoAndNewEdit()
    {
        EditorFixture f;
        mark(*f, 0x000001);
        mark(*f, 0x000002);
        f->RestoreUndo(0); // back to colour 1; the state with 2 is gone
        mark(*f, 0x000003);
        f->RestoreUndo(0);
        QCOMPARE(f->canvas.mapPicture.PixelAt(0, 0), Colour(0x000001));
        f->RestoreUndo(0);
        QCOMPARE(f->canvas.mapPicture.PixelAt(0, 0), kWhite);
    }

    // The question defaults to No, and No leaves the map alone; Yes clears to white at the current
    // 640 x 480 and keeps the cursor.
    void newMapClearsWithoutRecording()
    {
        EditorFixture f;
        f.resizeMap(20, 15);
        mark(*f, 0x000001);
        f->canvas.moveCursor(64, 64);
        f.ui.answers.push_back(Interaction::Answer::No);
        f->RunToolbarCommand(ToolbarButton::New, 1);
        QCOMPARE(f->canvas.mapPicture.PixelAt(0, 0), Colour(0x000001));
        f.ui.answers.push_back(Interaction::Answer::Yes);
        f->RunToolbarCommand(ToolbarButton::New, 1);
        const auto &q = f.ui.messages.back();
        QCOMPARE(q.title, QStringLiteral("新規作成"));
        QCOMPARE(q.text, QStringLiteral("現在の編集を破棄しますか？"));
        QCOMPARE(q.defaultButton, Interaction::Answer::No);
        QCOMPARE(f->canvas.mapPicture.size(), QSize(640, 480));
        QCOMPARE(f->canvas.mapPicture.PixelAt(0, 0), kWhite);
        QCOMPARE(f->canvas.cursorPos(), QPoint(64, 64));
        f->RestoreUndo(0); // the state saved by the last edit, not the cleared content
        QCOMPARE(f->canvas.mapPicture.PixelAt(0, 0), kWhite);
        QCOMPARE(f->canvas.mapPicture.PixelAt(639, 479), kWhite);
    }

    // The script runs while the Size dialog is open. Index 0 in list 0 resizes the map at once to
    // 3 columns, 96 pixels, and moves the cursor from (96, 96) to (0, 0). Cancelling restores 320
    // x 256 and the label, but columns cut off by the live resize come back white.
    void sizeDialogResizesLiveAndCancelRestores()
    {
        EditorFixture f;
        f->canvas.mapPicture.FillBox(0, 0, 319, 255, 0x00FF00);
        f->canvas.moveCursor(96, 96);
        QSize during;
        f.ui.sizeDialogScript = [&](SizeDialogModel &d) {
            QCOMPARE(d.tag(0), QStringLiteral("10"));
            QCOMPARE(d.pixelLabel(1), QStringLiteral("256"));
            d.setListIndex(0, 0); // 3 columns, at once
            during = f->canvas.mapPicture.size();
            QCOMPARE(d.pixelLabel(0), QStringLiteral("96"));
            QCOMPARE(f->canvas.cursorPos(), QPoint(0, 0));
            d.cancel();
        };
        f->RunToolbarCommand(ToolbarButton::Size, 1);
        QCOMPARE(during, QSize(96, 256));
        QCOMPARE(f->canvas.mapPicture.size(), QSize(320, 256));
        QCOMPARE(f->canvas.mapPicture.PixelAt(95, 0), Colour(0x00FF00));
        QCOMPARE(f->canvas.mapPicture.PixelAt(96, 0), kWhite); // cut-off columns come back white
        QCOMPARE(f->sizeLabel, QStringLiteral("ピクセル( 320 x 256 )"));

        // OK without touching a list changes nothing, the cursor included.
        f->canvas.moveCursor(64, 32);
        f.ui.sizeDialogScript = nullptr;
        f->RunToolbarCommand(ToolbarButton::Size, 1);
        QCOMPARE(f->canvas.cursorPos(), QPoint(64, 32));
        QCOMPARE(f->canvas.mapPicture.size(), QSize(320, 256));
    }

    // 64 in both lists gives 64 x 64 cells of 32 pixels, 2048 square.
    void largestMap()
    {
        EditorFixture f;
        f.ui.sizeDialogScript = [](SizeDialogModel &d) {
            d.setListText(0, QStringLiteral("64"));
            d.setListText(1, QStringLiteral("64"));
            d.ok();
        };
        f->RunToolbarCommand(ToolbarButton::Size, 1);
        QCOMPARE(f->canvas.mapPicture.size(), QSize(2048, 2048));
        QCOMPARE(f->sizeLabel, QStringLiteral("ピクセル( 2048 x 2048 )"));
        QVERIFY(f->canvas.verticalBar.enabled && f->canvas.horizontalBar.enabled);
    }
};

// QTEST_MAIN supplies main; the moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestCanvas)
#include "test_canvas.moc"
