/*
 * Drives the icon maker window with real widget events and checks its geometry, colours and
 * captions, and what drawing, dropping files and closing do to the editor and the icon. Each test
 * builds a WindowFixture, whose members are constructed in declaration order: the temporary
 * folder, the scripted interaction and the memory come first, then the IconMaker that is given
 * them with a registration callback, then the window built on that maker. The callback counts its
 * calls and returns registerWorks, so a test can make registration fail after construction. Tests
 * read editor state through ed() and reach widgets through the window's public members.
 */
#include "app/ArtworkCache.h"
#include "iconmaker/IconColours.h"
#include "iconmaker/IconFile.h"
#include "iconmaker/IconMakerWindow.h"
#include "picture/Shapes.h"
#include "support/ScriptedInteraction.h"

#include <QApplication>
#include <QLabel>
#include <QMimeData>
#include <QtTest>

namespace {

struct WindowFixture {
    QTemporaryDir dir;
    ScriptedInteraction ui;
    IconMakerMemory memory;
    int registrations = 0;
    bool registerWorks = true;
    // The lambda reads registrations and registerWorks through this at each call, so changing
    // registerWorks after construction takes effect. Both fields are declared above maker, so they
    // are initialised before it.
    IconMaker maker{ui, memory, dir.path(), 3, QImage(), [this](int, const QImage &) {
                        ++registrations;
                        return registerWorks;
                    }};
    // Declared after maker because the window is built from it; moving this member above maker
    // would hand the window a maker not yet constructed.
    IconMakerWindow window{maker, artcache::iconMakerPictures()};
    WindowFixture()
    {
        // Grabbing widgets and sending mouse events below need the window shown and exposed.
        // QVERIFY here only leaves the constructor, so a failure is recorded and the fixture is
        // still returned.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    IconEditor &ed() { return window.maker().editor; }
    // The middle of icon cell (c, r) in the view widget, inside its border.
    static QPoint cell(int c, int r) { return QPoint(1 + 8 * c + 3, 1 + 8 * r + 3); }
};

// Delivers a file drop the way a drag would: an enter event first, and the drop only if the target
// accepted the enter, so a widget that refuses the drag never sees the drop.
void sendDrop(QWidget *target, const QString &path)
{
    // Both events point at this stack object, which outlives them because sendEvent delivers
    // synchronously.
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return;
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

} // namespace

class TestIconWindow : public QObject {
    Q_OBJECT
private slots:
    // Rows name a control by a string key that the test maps to a window member, with its exact
    // geometry in its parent. Toolbar buttons are listed in the order of order[], each 48 pixels
    // square, with left edges 56 apart except for the 64-pixel step from 120 to 184.
    void controlsStandWhereTheLayoutPutsThem_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("place");
        QTest::newRow("dark band") << "versionBand" << QRect(0, 0, 705, 63);
        // The light band starts at y 56, inside the dark band's 63-pixel height, so the two
        // overlap by seven rows.
        QTest::newRow("light band") << "toolBand" << QRect(0, 56, 705, 89);
        const int order[7] = {11, 10, 9, 3, 4, 5, 6};
        const int lefts[7] = {8, 64, 120, 184, 240, 296, 352};
        for (int k = 0; k < 7; ++k)
            QTest::addRow("toolbar %d", order[k]) << QStringLiteral("toolbar%1").arg(order[k]) << QRect(lefts[k], 4, 48, 48);
        // Tools 0 and 1 share the first column and tools 6 and 7 the fourth, at x 128, with rows
        // 40 pixels apart at y 64 and 104.
        QTest::newRow("tool 0") << "tool0" << QRect(8, 64, 32, 32);
        QTest::newRow("tool 1") << "tool1" << QRect(8, 104, 32, 32);
        QTest::newRow("tool 6") << "tool6" << QRect(128, 64, 32, 32);
        QTest::newRow("tool 7") << "tool7" << QRect(128, 104, 32, 32);
        // At start the selection frame lies exactly on tool 0's button.
        QTest::newRow("tool frame on the pen") << "toolFrame" << QRect(8, 64, 32, 32);
        QTest::newRow("left colour") << "left" << QRect(248, 80, 49, 25);
        QTest::newRow("right colour") << "right" << QRect(248, 112, 49, 25);
        QTest::newRow("palette") << "palette" << QRect(304, 64, 201, 73);
        // 258 is 32 cells of 8 pixels plus a one-pixel border on each side; the shadow has the
        // same size, offset 8 down and 8 right.
        QTest::newRow("zoomed view") << "view" << QRect(128, 176, 258, 258);
        QTest::newRow("shadow") << "shadow" << QRect(136, 184, 258, 258);
        QTest::newRow("frame") << "frame" << QRect(416, 168, 81, 81);
        QTest::newRow("icon") << "icon" << QRect(440, 192, 32, 32);
    }
    void controlsStandWhereTheLayoutPutsThem()
    {
        QFETCH(QString, control);
        QFETCH(QRect, place);
        WindowFixture f;
        IconMakerWindow &w = f.window;
        QWidget *c = nullptr;
        // The "toolbar" test must come before the "tool" test because every toolbar key also
        // starts with "tool". mid(7) of "toolbar11" gives 11, and the size check of 5 keeps
        // "toolFrame" out of the tool-button branch.
        if (control == "versionBand") c = w.versionBand;
        else if (control == "toolBand") c = w.toolBand;
        else if (control.startsWith("toolbar")) c = w.toolbarButtons[std::size_t(control.mid(7).toInt())];
        else if (control.startsWith("tool") && control.size() == 5) c = w.toolButtons[std::size_t(control.mid(4).toInt())];
        else if (control == "toolFrame") c = w.toolFrame;
        else if (control == "left") c = w.leftColourBox;
        else if (control == "right") c = w.rightColourBox;
        else if (control == "palette") c = w.paletteBox;
        else if (control == "view") c = w.zoomedView;
        else if (control == "shadow") c = w.shadow;
        else if (control == "frame") c = w.iconFrame;
        else if (control == "icon") c = w.realSizeIcon;
        // An unmatched key leaves c null, so a misspelt row fails here instead of dereferencing
        // null.
        QVERIFY(c);
        QCOMPARE(c->geometry(), place);
    }

    void windowItself()
    {
        WindowFixture f;
        IconMakerWindow &w = f.window;
        QCOMPARE(w.size(), QSize(513, 455));
        QCOMPARE(w.windowTitle(), QStringLiteral("アイコン作成 - Rimbo"));
        QCOMPARE(w.palette().color(QPalette::Window), QColor(0xE0, 0xFF, 0xE0));
        QCOMPARE(w.versionBand->text(), QStringLiteral("Ver"));
        QCOMPARE(w.versionBand->palette().color(QPalette::Window), QColor(0x40, 0x40, 0x40));
        // Tips pair with order[] by position, so tips[0] belongs to toolbar button 11.
        const QStringList tips{"新規", "開く", "保存", "元に戻す", "切り取り", "コピー", "貼り付け"};
        const int order[7] = {11, 10, 9, 3, 4, 5, 6};
        for (int k = 0; k < 7; ++k)
            QCOMPARE(w.toolbarButtons[std::size_t(order[k])]->toolTip(), tips[k]);
        QCOMPARE(w.captions[0]->text(), QStringLiteral("選択色"));
        QCOMPARE(w.captions[3]->text(), QStringLiteral("実サイズ"));
        QCOMPARE(w.captions[3]->geometry().topLeft(), QPoint(417, 152));
        QCOMPARE(w.positionLabels[0]->text(), QStringLiteral("-"));
        QCOMPARE(w.positionLabels[0]->pos(), QPoint(136, 160));
        QCOMPARE(w.positionLabels[1]->pos(), QPoint(160, 160));
        // The frame shows the transparent colour of icon files.
        const QImage frame = w.iconFrame->grab().toImage();
        // Point (40, 10) is in the frame above the icon, which covers frame-relative 24 to 55 on
        // both axes, so it shows the frame's own background.
        QCOMPARE(fromRgb(frame.pixel(40, 10)), iconcolours::IconBackgroundColour);
        QCOMPARE(w.leftColourBox->palette().color(QPalette::Window), QColor(Qt::black));
        QCOMPARE(w.rightColourBox->palette().color(QPalette::Window), QColor(Qt::white));
    }

    void hoverHighlightTintsTheButton()
    {
        WindowFixture f;
        IconMakerWindow &w = f.window;
        // The same button is grabbed before and after the hover, so the two images can differ only
        // by the tint.
        IconMakerButton *copy = w.toolbarButtons[5];
        const QImage plain = copy->grab().toImage();
        QMouseEvent move(QEvent::MouseMove, QPointF(24, 24), copy->mapToGlobal(QPointF(24, 24)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(copy, &move);
        QCOMPARE(w.highlightedButton(), copy);
        const QImage tinted = copy->grab().toImage();
        // Each tinted pixel must be the plain pixel ANDed with toRgb(0x80FFFF). The 0xFFFFFF mask
        // drops alpha so that only the colour channels are compared, at a corner, the centre and
        // an off-centre point.
        for (QPoint p : {QPoint(2, 2), QPoint(24, 24), QPoint(40, 30)})
            QCOMPARE(tinted.pixel(p) & 0xFFFFFFu, plain.pixel(p) & toRgb(0x80FFFF) & 0xFFFFFFu);
        // Over a band it goes; over a tool button it moves there; a click hides it.
        QMouseEvent overBand(QEvent::MouseMove, QPointF(450, 20), QPointF(), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w.versionBand, &overBand);
        QVERIFY(!w.highlightedButton());
        QMouseEvent overTool(QEvent::MouseMove, QPointF(5, 5), QPointF(), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w.toolButtons[3], &overTool);
        QCOMPARE(w.highlightedButton(), w.toolButtons[3]);
        // Tool 3 is in the second column and second row, so the frame moves to x 8 + 40 = 48 and y
        // 104.
        QTest::mouseClick(w.toolButtons[3], Qt::LeftButton);
        QVERIFY(!w.highlightedButton());
        QCOMPARE(f.ed().CurrentTool, 3);
        QCOMPARE(w.toolFrame->pos(), QPoint(48, 104));
    }

    void realMouseDrawsIntoBothPictures()
    {
        WindowFixture f;
        IconMakerWindow &w = f.window;
        // cell(3, 4) is (28, 36): the border pixel, three and four 8-pixel cells, and 3 more to
        // land inside the cell.
        QTest::mouseClick(w.zoomedView, Qt::LeftButton, Qt::NoModifier, WindowFixture::cell(3, 4));
        QCOMPARE(f.ed().icon.PixelAt(3, 4), kBlack);
        // The real-size icon repaints through the event loop, so pending updates are processed
        // before the grab.
        QApplication::processEvents();
        QCOMPARE(w.realSizeIcon->grab().toImage().pixel(3, 4), qRgb(0, 0, 0));
        const QImage view = w.zoomedView->grab().toImage();
        // (25, 33) is the top-left pixel of cell (3, 4), now black. (64, 41) is the last pixel of
        // column 7 in row 5 and is expected grid grey. (32, 41) is the last pixel of column 3, the
        // pointer's column, and is expected guide pink.
        QCOMPARE(view.pixel(1 + 24, 1 + 32), qRgb(0, 0, 0));
        QCOMPARE(view.pixel(1 + 63, 1 + 40), qRgb(0xE0, 0xE0, 0xE0));
        QCOMPARE(view.pixel(1 + 31, 1 + 40), qRgb(0xFF, 0x80, 0x80)); // the column guide
        QCOMPARE(w.positionLabels[0]->text(), QStringLiteral("3"));
        // Esc is the editor's: the window stays open.
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(w.isVisible());
        QCOMPARE(f.ui.messages.size(), size_t(0));
    }

    // The pink guides frame the pointer's column and row inside the drawing
    // area; the view's one-pixel border stays black all round.
    void guidesStayInsideTheBorder_data()
    {
        QTest::addColumn<QPoint>("cell");
        QTest::newRow("top-left") << QPoint(0, 0);
        QTest::newRow("middle") << QPoint(10, 5);
        QTest::newRow("bottom-right") << QPoint(31, 31);
    }
    void guidesStayInsideTheBorder()
    {
        QFETCH(QPoint, cell);
        WindowFixture f;
        IconMakerWindow &w = f.window;
        // A move with no button held draws nothing, so only the grid, the guides and the border
        // are in the view.
        QTest::mouseMove(w.zoomedView, WindowFixture::cell(cell.x(), cell.y()));
        QApplication::processEvents();
        // Converted to RGB32 so pixel() returns opaque values that compare with qRgb.
        const QImage view = w.zoomedView->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(view.size(), QSize(258, 258));
        // All 258 pixels of each outer row and column must stay black, including where a guide
        // meets the edge.
        for (int i = 0; i < 258; ++i) {
            for (const QPoint p : {QPoint(i, 0), QPoint(i, 257), QPoint(0, i), QPoint(257, i)})
                if (view.pixel(p) != qRgb(0, 0, 0))
                    QFAIL(qPrintable(QStringLiteral("border pixel %1,%2").arg(p.x()).arg(p.y())));
        }
        // The guide's right edge (the grid line after the column) and the
        // row guide's lower edge show inside.
        const QRgb pink = qRgb(0xFF, 0x80, 0x80);
        // Each guide is sampled half the grid away from the pointer, at (n + 16) % 32, so the
        // sample never falls in the pointer's own cell. For cell (0, 0) the column guide is
        // checked at (8, 132) and the row guide at (132, 8).
        QCOMPARE(view.pixel(1 + 8 * cell.x() + 7, 1 + 8 * ((cell.y() + 16) % 32) + 3), pink);
        QCOMPARE(view.pixel(1 + 8 * ((cell.x() + 16) % 32) + 3, 1 + 8 * cell.y() + 7), pink);
    }

    void realDragsDrawPenAndFilledEllipse()
    {
        WindowFixture f;
        IconMakerWindow &w = f.window;
        // Pen: a stroke along row 1 from column 2 to 6.
        QTest::mousePress(w.zoomedView, Qt::LeftButton, Qt::NoModifier, WindowFixture::cell(2, 1));
        for (int c = 3; c <= 6; ++c)
            QTest::mouseMove(w.zoomedView, WindowFixture::cell(c, 1));
        QTest::mouseRelease(w.zoomedView, Qt::LeftButton, Qt::NoModifier, WindowFixture::cell(6, 1));
        // Filled ellipse after picking red (left) and blue (right) on the palette.
        QTest::mouseClick(w.paletteBox, Qt::LeftButton, Qt::NoModifier, QPoint(1 + 37, 1 + 30));  // FF0000
        QTest::mouseClick(w.paletteBox, Qt::RightButton, Qt::NoModifier, QPoint(1 + 162, 1 + 30)); // 0000FF
        QTest::mouseClick(w.toolButtons[7], Qt::LeftButton);
        QTest::mousePress(w.zoomedView, Qt::LeftButton, Qt::NoModifier, WindowFixture::cell(4, 6));
        // The move to (15, 12) passes through on the way; only the rectangle from press cell (4,
        // 6) to release cell (25, 28) is drawn in want.
        QTest::mouseMove(w.zoomedView, WindowFixture::cell(15, 12));
        QTest::mouseMove(w.zoomedView, WindowFixture::cell(25, 28));
        QTest::mouseRelease(w.zoomedView, Qt::LeftButton, Qt::NoModifier, WindowFixture::cell(25, 28));
        QApplication::processEvents();

        QImage want(32, 32, QImage::Format_RGB32);
        want.fill(Qt::white);
        for (int c = 2; c <= 6; ++c)
            want.setPixel(c, 1, qRgb(0, 0, 0));
        raster::fillEllipse(want, QRect(QPoint(4, 6), QPoint(25, 28)), 1, qRgb(255, 0, 0), qRgb(0, 0, 255));
        QCOMPARE(w.realSizeIcon->grab().toImage().convertToFormat(QImage::Format_RGB32), want);
        const QImage view = w.zoomedView->grab().toImage();
        // Pixel (2, 2) of each 8-by-8 cell is sampled, clear of the grid line and the guides at
        // the cell's last pixel, and must match that cell's colour at real size.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                QCOMPARE(view.pixel(1 + 8 * x + 2, 1 + 8 * y + 2), want.pixel(x, y));
    }

    void dropOnTheViewOrItsShadowOpensTheFile_data()
    {
        QTest::addColumn<int>("target"); // 0 view, 1 shadow, 2 window background
        QTest::addColumn<bool>("opens");
        QTest::newRow("view") << 0 << true;
        QTest::newRow("shadow") << 1 << true;
        QTest::newRow("background") << 2 << false;
    }
    void dropOnTheViewOrItsShadowOpensTheFile()
    {
        QFETCH(int, target);
        QFETCH(bool, opens);
        WindowFixture f;
        // A yellow picture larger than the icon. After a drop that opens it, icon pixel (10, 10)
        // must read Colour(0x00FFFF); a refused drop leaves it white and LastFileTitle empty.
        QImage picture(64, 64, QImage::Format_RGB32);
        picture.fill(qRgb(255, 255, 0));
        const QString path = f.dir.filePath(QStringLiteral("sun.bmp"));
        QVERIFY(picture.save(path));
        // Indexed by the target column of the data rows.
        QWidget *targets[3] = {f.window.zoomedView, f.window.shadow, &f.window};
        sendDrop(targets[target], path);
        QCOMPARE(f.ed().icon.PixelAt(10, 10), opens ? Colour(0x00FFFF) : kWhite);
        QCOMPARE(f.memory.LastFileTitle, opens ? QStringLiteral("sun.bmp") : QString());
    }

    void closingAsksToRegister_data()
    {
        QTest::addColumn<bool>("works");
        QTest::newRow("registered") << true;
        QTest::newRow("icon file cannot be written") << false;
    }
    void closingAsksToRegister()
    {
        QFETCH(bool, works);
        WindowFixture f;
        f.registerWorks = works;
        // The registration question is answered Yes. When registration fails, a second message
        // follows it, which makes two in all.
        f.ui.answers = {Interaction::Answer::Yes};
        QTest::mouseClick(f.window.toolbarButtons[9], Qt::LeftButton);
        // A registration that could not be written keeps the window and the icon.
        QCOMPARE(f.window.isVisible(), !works);
        QCOMPARE(f.registrations, 1);
        QCOMPARE(f.ui.messages.size(), size_t(works ? 1 : 2));
        QCOMPARE(f.ui.messages[0].text, QStringLiteral("作成したアイコンを登録しますか?"));
        if (works)
            return;
        // Declined the next time, the window closes.
        f.ui.answers = {Interaction::Answer::No};
        // Closing asks again, and the queued No declines: the callback is not called again and the
        // count stays at one.
        f.window.close();
        QVERIFY(!f.window.isVisible());
        QCOMPARE(f.registrations, 1);
    }

    void screenshot()
    {
        // Runs only when the environment variable names an output PNG path; otherwise it is
        // skipped before anything is drawn.
        const QByteArray out = qgetenv("KELVEXA_ICONMAKER_SCREENSHOT");
        if (out.isEmpty())
            QSKIP("set KELVEXA_ICONMAKER_SCREENSHOT to a PNG path to write a picture of the window");
        WindowFixture f;
        IconMakerWindow &w = f.window;
        IconEditor &ed = f.ed();
        ed.leftColour = 0x0000FF;
        ed.rightColour = 0xFFFF00;
        // The editor is driven directly. Points are 8 * c + 3 with no leading border pixel, unlike
        // WindowFixture::cell, and button 1 is passed for each press, move and release.
        ed.clickTool(7);
        ed.pressView(1, QPointF(8 * 4 + 3, 8 * 4 + 3));
        ed.moveView(1, QPointF(8 * 27 + 3, 8 * 27 + 3));
        ed.releaseView(1, QPointF(8 * 27 + 3, 8 * 27 + 3));
        ed.leftColour = 0x008000;
        ed.clickTool(2);
        ed.pressView(1, QPointF(3, 3));
        ed.moveView(1, QPointF(8 * 31 + 3, 8 * 31 + 3));
        ed.releaseView(1, QPointF(8 * 31 + 3, 8 * 31 + 3));
        ed.clickTool(1);
        ed.pressView(1, QPointF(8 * 10 + 3, 8 * 10 + 3));
        ed.moveView(1, QPointF(8 * 15 + 3, 8 * 13 + 3));
        ed.releaseView(1, QPointF(8 * 15 + 3, 8 * 13 + 3));
        ed.pressView(1, QPointF(8 * 12 + 3, 8 * 12 + 3));
        ed.moveView(1, QPointF(8 * 19 + 3, 8 * 22 + 3));
        ed.releaseView(1, QPointF(8 * 19 + 3, 8 * 22 + 3));
        // A move with button 0 after the release leaves the pointer over cell (19, 22), so the
        // guides show in the picture.
        ed.moveView(0, QPointF(8 * 19 + 3, 8 * 22 + 3));
        w.sync();
        QMouseEvent move(QEvent::MouseMove, QPointF(24, 24), QPointF(), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        // Hovering toolbar button 4 puts a highlighted button into the screenshot.
        QApplication::sendEvent(w.toolbarButtons[4], &move);
        w.zoomedView->update();
        QApplication::processEvents();
        QVERIFY(w.grab().save(QString::fromLocal8Bit(out)));
    }
};

#include "test_iconwindow.moc"
// Factory for the shared test main, which creates and runs each test object in turn and sums the
// failures.
QObject *makeTestIconWindow() { return new TestIconWindow; }
