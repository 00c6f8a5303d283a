/*
 * Qt Test suite for the editor's icon palette. Each test writes a fresh set of sheet bitmaps into
 * a temporary folder and starts an Editor on it through EditorFixture. It then drives the palette
 * with presses, keys, page and tab clicks, and checks sheet pixels, the selection, the map
 * picture, undo and the dialogs that ScriptedInteraction records. Every icon is painted in a flat
 * colour that encodes page, column and row, so one pixel shows which icon landed where. Menu, file
 * and question answers are queued on the scripted interaction before the press that asks for them
 * and are taken in the order asked.
 */
#include "picture/Rounding.h"
#include "support/EditorFixture.h"
#include "palette/IconMenus.h"
#include "picture/PictureFile.h"

#include <QtTest>
#include <unistd.h>

namespace {

// Background of sheet A wherever no icon is painted; tests expect the palette to report it as
// EmptyIconColour and to show empty user slots in it.
constexpr QRgb kEmpty = 0xFFFE01FD;

// Icon (c, r) of page p is one flat colour that names it.
QRgb iconColour(int page, int c, int r) { return qRgb(page * 60 + 10, c * 40 + 5, r * 3); }

// A fake installation: four pages of small, recognisable sheets.
void writeSheets(const QString &dir, int pages = 4)
{
    // Sheet A is 192 x 2592, which is 6 columns by 81 rows of 32-pixel icons. Only rows 0 to 65
    // are painted, so rows 66 to 80 (from y = 2112) stay empty for the user slots. Slot n sits at
    // column n % 6, row 66 + n / 6: slot 7 is column 1, row 67, and slot 12 is column 0, row 68.
    for (int p = 0; p < pages; ++p) {
        QImage a(192, 2592, QImage::Format_RGB32);
        a.fill(kEmpty);
        // Example: iconColour(0, 1, 1) is qRgb(10, 45, 3), the colour expected at pixel (40, 40)
        // of page 0.
        for (int r = 0; r < 66; ++r)
            for (int c = 0; c < 6; ++c)
                for (int y = 0; y < 32; ++y)
                    std::fill_n(reinterpret_cast<QRgb *>(a.scanLine(32 * r + y)) + 32 * c, 32, iconColour(p, c, r));
        // QVERIFY returns from this helper on failure, not from the calling test; the failure is
        // still recorded for the test.
        QVERIFY(a.save(dir + QStringLiteral("/MA%1.bmp").arg(p)));
        // Sheet B is 6 columns by 8 rows of 32-pixel icons on green. Row 0 and row 7 (the tool
        // row, y from 224) each carry one marker pixel at offset (10, 10), coloured by page and
        // column.
        QImage b(192, 256, QImage::Format_RGB32);
        b.fill(qRgb(0, 255, 0));
        for (int c = 0; c < 6; ++c) {
            b.setPixel(32 * c + 10, 10, qRgb(200, p * 10, c));
            b.setPixel(32 * c + 10, 224 + 10, qRgb(100, p * 10, c)); // the tool row
        }
        QVERIFY(b.save(dir + QStringLiteral("/MB%1.bmp").arg(p)));
    }
}

// install is declared before f, so the sheets exist before the editor is built, and f is destroyed
// before the folder is removed.
struct PaletteFixture {
    QTemporaryDir install;
    std::unique_ptr<EditorFixture> f;
    explicit PaletteFixture(int pages = 4)
    {
        writeSheets(install.path(), pages);
        f = std::make_unique<EditorFixture>(install.path());
    }
    Editor &ed() { return **f; }
    ScriptedInteraction &ui() { return f->ui; }
};

// The second field of /proc/self/statm is the resident set in pages, converted here to kilobytes.
// The function returns 0 when the file cannot be read or has too few fields, and the memory check
// then compares zero with zero.
qint64 residentKilobytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

} // namespace

// QtTest runs each private slot as a test; a slot named X_data supplies the rows that X fetches
// with QFETCH.
class TestPalette : public QObject {
    Q_OBJECT
private slots:
    // pageButton moves to the next of the four pages and wraps, so the fourth click (i = 4) is
    // back on page 0.
    void startsOnPageZeroAndCycles()
    {
        PaletteFixture p;
        Palette &pal = p.ed().palette;
        QCOMPARE(pal.SheetPage, 0);
        QCOMPARE(pal.sheetA.size(), QSize(192, 2592));
        QCOMPARE(pal.sheetB.size(), QSize(192, 256));
        QCOMPARE(toRgb(pal.EmptyIconColour), kEmpty);
        QCOMPARE(pal.sheetA.Image().pixel(40, 40), iconColour(0, 1, 1));
        for (int i = 1; i <= 4; ++i) {
            p.ed().pageButton();
            QCOMPARE(pal.SheetPage, i % 4);
            QCOMPARE(pal.sheetA.Image().pixel(0, 0), iconColour(i % 4, 0, 0));
        }
        QVERIFY(p.ui().messages.empty());
    }

    void pressSelectsTheIconUnderThePointer_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("col");
        // The rows probe column edges: x 31 is the last pixel of column 0, 32 the first of column
        // 1, and 191 the last of column 5. y 70 falls in row 2 (64 to 95).
        QTest::newRow("x = 31") << 31 << 0;
        QTest::newRow("x = 32") << 32 << 1;
        QTest::newRow("x = 191") << 191 << 5;
    }
    void pressSelectsTheIconUnderThePointer()
    {
        QFETCH(int, x);
        QFETCH(int, col);
        PaletteFixture p;
        Editor &ed = p.ed();
        ed.pressSheetA(1, x, 70);
        QCOMPARE(ed.palette.SelectedIconCol, col);
        QCOMPARE(ed.palette.SelectedIconRow, 2);
        QCOMPARE(ed.palette.paletteCursor.rect, QRect(32 * col, 64, 32, 32));
        QCOMPARE(ed.palette.selectedIcon.Image().pixel(5, 5), iconColour(0, col, 2));
        // A left press places the icon into the cursor cell.
        QCOMPARE(ed.canvas.mapPicture.Image().pixel(31, 31), iconColour(0, col, 2));
        // Placing an icon on the map records an undo step, unlike the sheet-only changes tested
        // below.
        QVERIFY(!ed.undo.empty());
    }

    void emptyUserSlotSelectsButPlacesNothing()
    {
        PaletteFixture p;
        Editor &ed = p.ed();
        // y 2152 is row 67 and x 40 is column 1, i.e. user slot 7, which has no file. The cursor
        // still moves there, but the selected icon is empty, has no pixels, nothing is placed and
        // no undo step is made.
        ed.pressSheetA(1, 40, 2112 + 40);
        QCOMPARE(ed.palette.paletteCursor.rect.topLeft(), QPoint(32, 2144));
        QCOMPARE(ed.palette.selectedIcon.Image().pixel(0, 0), kEmpty);
        QCOMPARE(ed.palette.CountIconPixels(), 0);
        QCOMPARE(ed.canvas.mapPicture.PixelAt(0, 0), kWhite);
        QVERIFY(ed.undo.empty());
    }

    void userIconsAreDrawnFromTheDataFolder()
    {
        // Slot 7 holds a 64 x 48 picture: scaled into column 1, row 67.
        PaletteFixture p;
        Editor &ed = p.ed();
        QImage icon(64, 48, QImage::Format_RGB32);
        icon.fill(qRgb(1, 2, 3));
        QVERIFY(icon.save(ed.palette.UserIconPath(7), "BMP"));
        // The slot number is written with two digits after the data folder and the fixed prefix: 7
        // gives "07".
        QCOMPARE(ed.palette.UserIconPath(7), ed.dataDir + "/vexaUserIcon07");
        // The file is written after the editor has loaded page 0, so it is the page change that
        // draws it into the sheet.
        ed.pageButton();
        QCOMPARE(ed.palette.sheetA.Image().pixel(32, 2144), qRgb(1, 2, 3));
        QCOMPARE(ed.palette.sheetA.Image().pixel(63, 2175), qRgb(1, 2, 3));
        // The slot's opposite corners hold the picture and the next column is still empty, so the
        // 64 x 48 picture was scaled to exactly 32 x 32.
        QCOMPARE(ed.palette.sheetA.Image().pixel(64, 2144), kEmpty);
        // A right press on a user slot asks for the user icon menu.
        QCOMPARE(ed.palette.pressSheetA(Palette::Button::Right, 40, 2150, false), Palette::AOutcome::UserIconMenu);
        // A right press on a user slot records that slot as currentUserSlot; a press on an
        // ordinary icon (row 0) gives the plain icon menu instead. Neither press makes an undo
        // step.
        QCOMPARE(ed.palette.currentUserSlot, 7);
        QCOMPARE(ed.palette.pressSheetA(Palette::Button::Right, 40, 20, false), Palette::AOutcome::IconMenu);
        QVERIFY(ed.undo.empty());
    }

    void largeUserIconsAreKeptAtSlotSize()
    {
        // Three photos of 4096 x 4096 (64 MB each once decoded) in user slots.
        PaletteFixture p;
        Editor &ed = p.ed();
        QImage photo(4096, 4096, QImage::Format_RGB32);
        photo.fill(qRgb(200, 0, 0));
        for (int y = 0; y < 4096; ++y)
            std::fill_n(reinterpret_cast<QRgb *>(photo.scanLine(y)) + 2048, 2048, qRgb(0, 0, 200));
        // Each photo is 4096 x 4096 in RGB32, 64 MiB once decoded. Saved as JPEG and copied, three
        // such slots exist before the page is loaded.
        QVERIFY(photo.save(ed.palette.UserIconPath(0), "JPEG"));
        for (int slot : {1, 2})
            QVERIFY(QFile::copy(ed.palette.UserIconPath(0), ed.palette.UserIconPath(slot)));
        // The test's own decoded photo is released before the baseline is measured, so it does not
        // count against the limit.
        photo = QImage();
        const qint64 before = residentKilobytes();
        ed.pageButton();
        for (int slot : {0, 1, 2}) {
            // Left half red, right half blue, stretched into the slot.
            const QRgb left = ed.palette.sheetA.Image().pixel(32 * slot + 4, 2112 + 16);
            const QRgb right = ed.palette.sheetA.Image().pixel(32 * slot + 28, 2112 + 16);
            QVERIFY(qRed(left) > 150 && qBlue(left) < 50);
            QVERIFY(qBlue(right) > 150 && qRed(right) < 50);
        }
        // The limit is 100 MiB of growth, less than two full-size decodes (128 MiB), so the three
        // pictures cannot all stay decoded at 4096 x 4096.
        QVERIFY2(residentKilobytes() - before < 100 * 1024, "decoded user icons are held at full size");
    }

    // The icon order runs across 6 columns and then down 81 rows (0 to 80). (5, 80) goes on to (0,
    // 0), (0, 0) goes back to (5, 80), and (5, 3) goes on to (0, 4).
    void nextAndPreviousWrapAround()
    {
        PaletteFixture p;
        Palette &pal = p.ed().palette;
        pal.SelectedIconCol = 5;
        pal.SelectedIconRow = 80;
        QCOMPARE(pal.nextIcon(), QPoint(0, 0));
        pal.SelectedIconCol = 0;
        pal.SelectedIconRow = 0;
        QCOMPARE(pal.previousIcon(), QPoint(5, 80));
        pal.SelectedIconCol = 5;
        pal.SelectedIconRow = 3;
        QCOMPARE(pal.nextIcon(), QPoint(0, 4));
    }

    void keysSelectAndPlace()
    {
        PaletteFixture p;
        Editor &ed = p.ed();
        // From (0, 0): PageDown moves to column 1 without placing, and Space moves on to column 2
        // and places it in cell (0, 0). Shift+Space goes back to column 1 and places it.
        // Ctrl+PageUp goes back to column 0 but leaves the map alone. Shift+Enter then places
        // column 0 at the moved cursor.
        ed.KeyDown(Key::PageDown, NoModifier); // PageDown: select only
        QCOMPARE(ed.palette.SelectedIconCol, 1);
        QCOMPARE(ed.canvas.mapPicture.PixelAt(0, 0), kWhite);
        ed.KeyDown(Key::Space, NoModifier); // Space: next and place
        QCOMPARE(ed.palette.SelectedIconCol, 2);
        QCOMPARE(ed.canvas.mapPicture.Image().pixel(0, 0), iconColour(0, 2, 0));
        ed.KeyDown(Key::Space, ShiftModifier); // Shift+Space: previous and place
        QCOMPARE(ed.canvas.mapPicture.Image().pixel(0, 0), iconColour(0, 1, 0));
        ed.KeyDown(Key::PageUp, CtrlModifier); // PageUp with any modifier
        QCOMPARE(ed.palette.SelectedIconCol, 0);
        QCOMPARE(ed.canvas.mapPicture.Image().pixel(0, 0), iconColour(0, 1, 0));
        ed.canvas.moveCursor(32, 0);
        ed.KeyDown(Key::Enter, ShiftModifier); // Shift+Enter acts like Enter
        QCOMPARE(ed.canvas.mapPicture.Image().pixel(32, 0), iconColour(0, 0, 0));
    }

    void pageDownTilesAShownRange()
    {
        PaletteFixture p;
        Editor &ed = p.ed();
        // Dragging from (0, 0) to (40, 0) shows a range of two cells, 64 pixels wide.
        ed.mapButtonDown(1, 0, 0, {});
        ed.mapMouseMove(40, 0); // two cells
        // With a range shown, PageDown selects column 1 and tiles it over both cells only; pixel
        // (64, 0), just past the range, stays white.
        ed.KeyDown(Key::PageDown, NoModifier);
        QCOMPARE(ed.canvas.mapPicture.Image().pixel(0, 0), iconColour(0, 1, 0));
        QCOMPARE(ed.canvas.mapPicture.Image().pixel(63, 31), iconColour(0, 1, 0));
        QCOMPARE(ed.canvas.mapPicture.PixelAt(64, 0), kWhite);
        QVERIFY(!ed.canvas.rangeShown()); // tiling dismisses the range
        // x 100 is column 3, placed into the single cursor cell (0, 0) now that the range is gone.
        ed.pressSheetA(1, 100, 0);          // so the next press places normally
        QCOMPARE(ed.canvas.mapPicture.Image().pixel(0, 0), iconColour(0, 3, 0));
    }

    void sheetBWithARangeIsRefused()
    {
        PaletteFixture p;
        Editor &ed = p.ed();
        // A drag to (40, 40) spans more than one cell in both directions.
        ed.mapButtonDown(1, 0, 0, {});
        ed.mapMouseMove(40, 40);
        // A sheet B press with a range shown is refused with exactly one warning. The range is
        // dismissed, SheetBCol is not changed and no undo step is made.
        ed.pressSheetB(1, 40, 40);
        QCOMPARE(p.ui().messages.size(), size_t(1));
        QCOMPARE(p.ui().messages[0].text, QStringLiteral("これらのアイコンは一度に範囲内に配置することはできません"));
        QCOMPARE(p.ui().messages[0].icon, Interaction::Icon::Warning);
        QVERIFY(!ed.canvas.rangeShown());
        QCOMPARE(ed.palette.SheetBCol, 0);
        QVERIFY(ed.undo.empty());
    }

    void sheetBRightPress()
    {
        PaletteFixture p;
        Palette &pal = p.ed().palette;
        // (40, 40) is column 1, row 1 of sheet B, an ordinary icon, so the right button asks for
        // the icon menu.
        QCOMPARE(pal.pressSheetB(Palette::Button::Right, 40, 40, false), Palette::BOutcome::IconMenu);
        // On the tool row the right button runs the tool.
        QCOMPARE(pal.pressSheetB(Palette::Button::Right, 40, 255, false), Palette::BOutcome::Stamp);
        // y 255 is row 7, the tool row. The stamp selects column 1, row 7, and sheetBIcon carries
        // that row's marker, qRgb(100, page 0 * 10, column 1).
        QCOMPARE(pal.SheetBCol, 1);
        QCOMPARE(pal.SheetBRow, 7);
        QCOMPARE(pal.sheetBIcon.Image().pixel(10, 10), qRgb(100, 0, 1));
    }

    void tabsJumpWithinTheScrollRange()
    {
        PaletteFixture p;
        Editor &ed = p.ed();
        Palette &pal = ed.palette;
        QVERIFY(pal.paletteBar.enabled);
        const int max = pal.paletteBar.max;
        // max is the number of 32-pixel rows by which the 2848-pixel strip (both sheets) exceeds
        // the frame, rounded half to even; a 400-pixel frame would give 2448 / 32 = 76.5, rounded
        // to 76.
        QCOMPARE(max, roundHalfEven((2592 + 256 - ed.layout.paletteFrame.height()) / 32.0));
        pal.clickTab(1);
        // Tab 1 scrolls to row 21, and the strip's top moves up by 32 pixels per row scrolled.
        QCOMPARE(pal.paletteBar.value, 21);
        QCOMPARE(pal.stripTop, -32 * 21);
        pal.clickTab(3);
        // Tab 3 aims at row 81 but is clamped to max, as the lowered max of 70 shows next.
        QCOMPARE(pal.paletteBar.value, std::min(81, max));
        pal.paletteBar.max = 70;
        pal.clickTab(3);
        QCOMPARE(pal.paletteBar.value, 70);
        pal.paletteBar.enabled = false;
        // With the bar disabled a tab click leaves the value unchanged.
        pal.clickTab(0);
        QCOMPARE(pal.paletteBar.value, 70);
    }

    void keyboardKeepsThePaletteCursorVisible()
    {
        PaletteFixture p;
        Editor &ed = p.ed();
        Palette &pal = ed.palette;
        // rows is the number of whole icon rows the frame shows.
        const int rows = ed.layout.paletteFrame.height() / 32;
        pal.SelectedIconCol = 5;
        pal.SelectedIconRow = rows - 1;
        // From (5, rows - 1) the next icon is (0, rows), just below the view, so the bar scrolls
        // to put that row at the top.
        ed.KeyDown(Key::PageDown, NoModifier); // onto row `rows`, below the view
        QCOMPARE(pal.paletteBar.value, rows);
        pal.SelectedIconCol = 0;
        pal.SelectedIconRow = 0;
        // PageUp from (0, 0) wraps to (5, 80). The bar follows to 80 only if 80 is within its
        // maximum; otherwise it stays at rows.
        ed.KeyDown(Key::PageUp, NoModifier); // back to the last row: beyond the maximum, the palette stays
        QCOMPARE(pal.SelectedIconRow, 80);
        QCOMPARE(pal.paletteBar.value, 80 <= pal.paletteBar.max ? 80 : rows);
    }

    // ---------------------------------------------------------------- icon menu

    void iconMenuTurnsAndMirrorsInTheSheetOnly_data()
    {
        // entry is the icon menu index (0 turn, 1 mirror left-right, 2 mirror top-bottom), and
        // times is how many applications bring the icon back. For (3, 5): a turn maps (x, y) to
        // (31 - y, x), giving (26, 3); left-right maps to (31 - x, y), giving (28, 5); top-bottom
        // maps to (x, 31 - y), giving (3, 26).
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("times");
        QTest::addColumn<QPoint>("marker"); // where the marker at (3, 5) ends up after one
        QTest::newRow("turn") << 0 << 4 << QPoint(26, 3);
        QTest::newRow("mirror left-right") << 1 << 2 << QPoint(28, 5);
        QTest::newRow("mirror top-bottom") << 2 << 2 << QPoint(3, 26);
    }
    void iconMenuTurnsAndMirrorsInTheSheetOnly()
    {
        QFETCH(int, entry);
        QFETCH(int, times);
        QFETCH(QPoint, marker);
        PaletteFixture p;
        Editor &ed = p.ed();
        Palette &pal = ed.palette;
        // The press at offset (4, 4) lands inside this icon; the marker pixel is painted into the
        // sheet in memory only.
        const QPoint icon(64, 96); // column 2, row 3
        const QRgb flat = iconColour(0, 2, 3), mark = qRgb(9, 9, 9);
        pal.sheetA.mutableImage().setPixel(icon + QPoint(3, 5), mark);
        p.ui().menuAnswers = {entry};
        ed.pressSheetA(2, icon.x() + 4, icon.y() + 4);
        QCOMPARE(p.ui().menus.back().menu, Interaction::Menu::Icon);
        QCOMPARE(p.ui().menus.back().entries, iconmenus::iconMenuCaptions());
        // The menu was shown with restore (entry 4) disabled because nothing had changed yet;
        // choosing the entry then enables restore.
        QVERIFY(!p.ui().menus.back().enabled[4]); // nothing changed yet
        QCOMPARE(pal.sheetA.Image().pixel(icon + marker), mark);
        QCOMPARE(pal.sheetA.Image().pixel(icon + QPoint(3, 5)), flat);
        QVERIFY(pal.restoreEnabled);
        // The selected icon keeps the icon as it was pressed.
        QCOMPARE(pal.selectedIcon.Image().pixel(3, 5), mark);
        // Transforming the sheet does not make an undo step.
        QVERIFY(ed.undo.empty());
        // The remaining presses of the same entry return the marker to (3, 5) and leave its
        // one-step position flat again.
        for (int i = 1; i < times; ++i) {
            p.ui().menuAnswers = {entry};
            ed.pressSheetA(2, icon.x() + 4, icon.y() + 4);
        }
        QCOMPARE(pal.sheetA.Image().pixel(icon + QPoint(3, 5)), mark);
        QCOMPARE(pal.sheetA.Image().pixel(icon + marker), flat);
    }

    void restoreBringsBackBothSheets()
    {
        PaletteFixture p;
        Editor &ed = p.ed();
        Palette &pal = ed.palette;
        pal.sheetA.mutableImage().setPixel(0, 0, qRgb(9, 9, 9));
        p.ui().menuAnswers = {0};
        // The turn moves the in-memory marker at (0, 0) of icon (0, 0) to (31, 0).
        ed.pressSheetA(2, 4, 4);
        p.ui().menuAnswers = {1};
        ed.pressSheetB(2, 32 + 4, 4); // sheet B's marker at (42, 10) mirrors to (53, 10)
        QCOMPARE(pal.sheetB.Image().pixel(53, 10), qRgb(200, 0, 1));
        // After a change the menu is shown with restore enabled.
        QVERIFY(p.ui().menus.back().enabled[4]);
        p.ui().menuAnswers = {4};
        // Restore reloads both sheets of the current page from their files. The marker painted
        // only in memory is lost, so (31, 0) is flat again and sheet B's marker returns to (42,
        // 10).
        ed.pressSheetA(2, 100, 4);
        QCOMPARE(pal.SheetPage, 0);
        QVERIFY(!pal.restoreEnabled);
        QCOMPARE(pal.sheetA.Image().pixel(31, 0), iconColour(0, 0, 0));
        QCOMPARE(pal.sheetB.Image().pixel(42, 10), qRgb(200, 0, 1));
        QCOMPARE(pal.sheetB.Image().pixel(53, 10), qRgb(0, 255, 0));
        // A page change also ends the changes' life and disables restore.
        p.ui().menuAnswers = {2};
        // Mirroring top-bottom re-enables restore, and the following page change disables it.
        ed.pressSheetA(2, 4, 4);
        QVERIFY(pal.restoreEnabled);
        ed.pageButton();
        QVERIFY(!pal.restoreEnabled);
    }

    void aFailedRestoreKeepsItsEntry()
    {
        // A sheet gone since: the changes stay, and so does the way back.
        PaletteFixture p;
        Editor &ed = p.ed();
        p.ui().menuAnswers = {0};
        ed.pressSheetA(2, 4, 4);
        // Removing sheet B's file makes the reload for restore fail. The page stays 0 and restore
        // stays enabled.
        QVERIFY(QFile::remove(p.install.path() + "/MB0.bmp"));
        p.ui().menuAnswers = {4};
        ed.pressSheetA(2, 4, 4);
        QCOMPARE(ed.palette.SheetPage, 0);
        QVERIFY(ed.palette.restoreEnabled);
    }

    void noIconMenuForTheToolRow()
    {
        PaletteFixture p;
        // y 234 is sheet B's tool row, where the right button stamps (see sheetBRightPress), so no
        // menu is recorded.
        p.ed().pressSheetB(2, 10, 224 + 10);
        QVERIFY(p.ui().menus.empty());
    }

    // ---------------------------------------------------------------- user icons

    void registeringAPictureFillsTheSlotOnEveryPage()
    {
        PaletteFixture p;
        Editor &ed = p.ed();
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(qRgb(10, 20, 30));
        // The 4 x 4 red corner of the 64 x 48 picture shrinks to the slot's last pixel, (31, 31),
        // when scaled to 32 x 32.
        fillRect(picture, QRect(60, 44, 4, 4), qRgb(200, 0, 0)); // its bottom-right corner
        const QString file = p.f->home.path() + "/pic.bmp";
        QVERIFY(picture.save(file));
        p.ed().pageButton();
        p.ed().pageButton(); // page 2
        p.ui().menuAnswers = {0};
        p.ui().fileAnswers = {std::make_pair(file, 1)};
        // Menu entry 0 opens the file dialog, which answers with the picture; the registration is
        // made from page 2.
        ed.pressSheetA(2, 40, 2150); // slot 7
        QCOMPARE(p.ui().menus.back().menu, Interaction::Menu::UserIcon);
        QCOMPARE(p.ui().menus.back().entries, iconmenus::userIconMenuCaptions());
        // The delete entry is disabled because slot 7 has no file yet.
        QVERIFY(!p.ui().menus.back().enabled[1]); // empty slot: nothing to delete
        // The dialog filter is compared verbatim, in the form given here.
        QCOMPARE(p.ui().fileDialogs.back().filter,
                 QStringLiteral("ピクチャ (*.bmp;*.jpg;*.gif;*.ico)|*.bmp;*.jpg;*.gif;*.ico"));
        QVERIFY(p.ui().messages.empty());

        const QImage stored = picturefile::decode(ed.palette.UserIconPath(7));
        QCOMPARE(stored.size(), QSize(32, 32));
        QCOMPARE(stored.pixel(0, 0), qRgb(10, 20, 30));
        QCOMPARE(stored.pixel(31, 31), qRgb(200, 0, 0));
        QCOMPARE(ed.palette.selectedIcon.Image().pixel(31, 31), qRgb(200, 0, 0));
        // The slot is drawn on every page, checked on each of the four page changes.
        for (int page = 0; page < 4; ++page) {
            QCOMPARE(ed.palette.sheetA.Image().pixel(32, 2144), qRgb(10, 20, 30));
            QCOMPARE(ed.palette.sheetA.Image().pixel(63, 2175), qRgb(200, 0, 0));
            ed.pageButton();
        }
        // Registering a user icon makes no undo step.
        QVERIFY(ed.undo.empty());
    }

    void aRewriteOfTheSameSizeIsNeverMissed()
    {
        PaletteFixture p;
        Editor &ed = p.ed();
        ed.palette.pressSheetA(Palette::Button::Right, 4, 2112 + 4, false);
        QImage icon(32, 32, QImage::Format_RGB32);
        icon.fill(qRgb(1, 1, 1));
        QVERIFY(ed.userIcons.store(0, icon));
        // Both stores write a 32 x 32 BMP of the same byte size, so the second page change must
        // notice the rewrite by more than the file size.
        ed.pageButton(); // caches slot 0
        icon.fill(qRgb(2, 2, 2));
        QVERIFY(ed.userIcons.store(0, icon));
        ed.pageButton();
        QCOMPARE(ed.palette.sheetA.Image().pixel(0, 2112), qRgb(2, 2, 2));
    }

    void anUnreadableUserIconIsReadOnceUntilItChanges()
    {
        PaletteFixture p;
        Editor &ed = p.ed();
        QImage icon(32, 32, QImage::Format_RGB32);
        icon.fill(qRgb(3, 3, 3));
        QByteArray good;
        QBuffer buffer(&good);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(icon.save(&buffer, "BMP"));
        const QString path = ed.palette.UserIconPath(5);
        // The data is flushed before the modification time is set, so no buffered bytes are
        // written after it when the file closes.
        const auto write = [&](const QByteArray &bytes, const QDateTime &when) {
            QFile f(path);
            return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush()
                && f.setFileTime(when, QFileDevice::FileModificationTime);
        };
        const QDateTime when = QDateTime::currentDateTime().addSecs(-60);
        // Bytes of the good file's length that form no picture leave slot 5 empty.
        QVERIFY(write(QByteArray(good.size(), 'x'), when)); // no picture at all
        ed.pageButton();
        QCOMPARE(ed.palette.sheetA.Image().pixel(32 * 5, 2112), kEmpty);
        // The same size and time: taken as the file already found unreadable.
        QVERIFY(write(good, when));
        ed.pageButton();
        QCOMPARE(ed.palette.sheetA.Image().pixel(32 * 5, 2112), kEmpty);
        // Changed: read again.
        QVERIFY(write(good, when.addSecs(1)));
        ed.pageButton();
        QCOMPARE(ed.palette.sheetA.Image().pixel(32 * 5, 2112), qRgb(3, 3, 3));
    }

    void aFailedWriteIsReported()
    {
        PaletteFixture p;
        Editor &ed = p.ed();
        const QString file = p.f->home.path() + "/pic.bmp";
        QImage picture(32, 32, QImage::Format_RGB32);
        picture.fill(qRgb(7, 7, 7));
        QVERIFY(picture.save(file));
        // A folder where the slot's file belongs cannot be replaced by a file.
        QVERIFY(QDir().mkdir(ed.palette.UserIconPath(3)));
        p.ui().menuAnswers = {0};
        p.ui().fileAnswers = {std::make_pair(file, 1)};
        ed.pressSheetA(2, 100, 2112 + 4); // slot 3
        QCOMPARE(p.ui().messages.size(), size_t(1));
        QCOMPARE(p.ui().messages[0].text, QStringLiteral("正しく保存できていない可能性があります"));
        QCOMPARE(p.ui().messages[0].icon, Interaction::Icon::Error);
        QCOMPARE(p.ui().messages[0].title, ed.caption);
    }

    void deletingASlot_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<bool>("fileGoneBefore");
        QTest::newRow("OK") << true << false;
        QTest::newRow("Cancel") << false << false;
        QTest::newRow("OK, file already gone") << true << true;
    }
    void deletingASlot()
    {
        QFETCH(bool, confirm);
        QFETCH(bool, fileGoneBefore);
        PaletteFixture p;
        Editor &ed = p.ed();
        QImage icon(32, 32, QImage::Format_RGB32);
        icon.fill(qRgb(1, 2, 3));
        const QString path = ed.palette.UserIconPath(12);
        QVERIFY(icon.save(path, "BMP"));
        // Slot 12 is column 0, row 68, so presses at y 2180 hit it.
        ed.pageButton(); // slot 12: column 0, row 68
        if (fileGoneBefore)
            QFile::remove(path);
        p.ui().menuAnswers = {1};
        // Entry 1 deletes and asks one OK/Cancel question. OK empties the slot and removes its
        // file, also when the file was already gone; Cancel keeps both.
        p.ui().answers = {confirm ? Interaction::Answer::Ok : Interaction::Answer::Cancel};
        ed.pressSheetA(2, 4, 2176 + 4);
        QVERIFY(p.ui().menus.back().enabled[1]);
        QCOMPARE(p.ui().messages.size(), size_t(1));
        QCOMPARE(p.ui().messages[0].text, QStringLiteral("登録アイコンを削除します"));
        QCOMPARE(p.ui().messages[0].buttons, Interaction::Buttons::OkCancel);
        QCOMPARE(ed.palette.sheetA.Image().pixel(10, 2190), confirm ? kEmpty : qRgb(1, 2, 3));
        // The file remains only when the deletion was cancelled and the file had not been removed
        // beforehand.
        QCOMPARE(QFileInfo::exists(path), !confirm && !fileGoneBefore);
        // The selected icon still holds the deleted icon until the next press.
        QCOMPARE(ed.palette.selectedIcon.Image().pixel(0, 0), qRgb(1, 2, 3));
        // Answer -1 closes the menu without choosing. Delete stays enabled only if the slot was
        // kept, and no further message is shown.
        p.ui().menuAnswers = {-1};
        ed.pressSheetA(2, 4, 2176 + 4);
        QCOMPARE(bool(p.ui().menus.back().enabled[1]), !confirm);
        QCOMPARE(p.ui().messages.size(), size_t(1));
    }

    void iconMakerEntryFollowsItsAvailability()
    {
        PaletteFixture p;
        Editor &ed = p.ed();
        // While openIconMaker is unset, the icon maker entry (3) is disabled.
        ed.pressSheetA(2, 4, 2112 + 4);
        QVERIFY(!p.ui().menus.back().enabled[3]);
        int opened = 0;
        ed.openIconMaker = [&] { ++opened; };
        p.ui().menuAnswers = {3};
        ed.pressSheetA(2, 4, 2112 + 4);
        QVERIFY(p.ui().menus.back().enabled[3]);
        QCOMPARE(opened, 1);
    }

    void iconMakerRegistersIntoTheSlot_data()
    {
        QTest::addColumn<bool>("occupied");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<bool>("writable");
        QTest::newRow("empty slot starts white") << false << true << true;
        QTest::newRow("occupied slot starts from its icon") << true << true << true;
        QTest::newRow("declined") << true << false << true;
        QTest::newRow("file cannot be written") << false << true << false;
    }
    void iconMakerRegistersIntoTheSlot()
    {
        QFETCH(bool, occupied);
        QFETCH(bool, accept);
        QFETCH(bool, writable);
        PaletteFixture p;
        Editor &ed = p.ed();
        ed.openIconMaker = [&ed] { ed.runIconMaker(); }; // as the main window wires it
        const QString path = ed.palette.UserIconPath(7);
        // The occupied case stores the icon after a right press on slot 7, which makes 7 the
        // current user slot.
        const QRgb before = occupied ? qRgb(1, 2, 3) : kEmpty;
        if (occupied) {
            ed.palette.pressSheetA(Palette::Button::Right, 40, 2150, false);
            QImage icon(32, 32, QImage::Format_RGB32);
            icon.fill(before);
            QVERIFY(ed.userIcons.store(7, icon));
        }
        if (!writable)
            QVERIFY(QDir().mkpath(path)); // the slot's file cannot be replaced
        QRgb start = 0;
        p.ui().iconMakerScript = [&](IconMaker &m) {
            start = m.editor.icon.Image().pixel(0, 0);
            // The icon maker's colour value 0x0000FF shows up as qRgb(255, 0, 0) in the sheet, so
            // its low byte is red.
            m.editor.paintCell(QPoint(31, 31), 0x0000FF);
        };
        p.ui().menuAnswers = {3};
        p.ui().answers = {accept ? Interaction::Answer::Yes : Interaction::Answer::No};
        ed.pressSheetA(2, 40, 2150); // slot 7
        QCOMPARE(p.ui().iconMakerRuns, 1);
        // An empty slot starts the icon maker on white; an occupied one starts from the slot's
        // icon.
        QCOMPARE(start, occupied ? before : qRgb(255, 255, 255));

        const QString caption = QStringLiteral("アイコン作成 - Rimbo");
        // A Yes/No question is asked under the icon maker's caption. A failed save adds a second,
        // error message under the same caption.
        QCOMPARE(p.ui().messages.size(), size_t(writable ? 1 : 2));
        QCOMPARE(p.ui().messages[0].text, QStringLiteral("作成したアイコンを登録しますか?"));
        QCOMPARE(p.ui().messages[0].title, caption);
        if (!writable) {
            QCOMPARE(p.ui().messages[1].text, QStringLiteral("正しく保存できていない可能性があります"));
            QCOMPARE(p.ui().messages[1].icon, Interaction::Icon::Error);
            QCOMPARE(p.ui().messages[1].title, caption);
        }
        const QRgb corner = accept ? qRgb(255, 0, 0) : before;
        // Accepting shows the new icon in the slot and selection even when the file could not be
        // written; declining keeps what was there.
        QCOMPARE(ed.palette.sheetA.Image().pixel(63, 2175), corner);
        QCOMPARE(ed.palette.selectedIcon.Image().pixel(31, 31), corner);
        // The file is read back only when it can exist: written and either accepted or already
        // stored.
        if (writable && (accept || occupied)) {
            const QImage stored = picturefile::decode(path);
            QCOMPARE(stored.pixel(31, 31), corner);
            QCOMPARE(stored.pixel(0, 0), occupied ? before : qRgb(255, 255, 255));
        }
        QVERIFY(ed.undo.empty());
    }

    // Key text may move the sheet A selection while the icon maker is open;
    // the icon still goes to the slot the icon maker was opened for.
    void iconMakerRegistersIntoItsSlotAfterTheSelectionMoved_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("next icon") << QStringList{QStringLiteral("34_0")};
        QTest::newRow("two back") << QStringList{QStringLiteral("33_0"), QStringLiteral("33_0")};
    }
    void iconMakerRegistersIntoItsSlotAfterTheSelectionMoved()
    {
        QFETCH(QStringList, keys);
        PaletteFixture p;
        Editor &ed = p.ed();
        ed.openIconMaker = [&ed] { ed.runIconMaker(); };
        QPoint movedTo;
        QRgb selectedThere = 0;
        p.ui().iconMakerScript = [&](IconMaker &m) {
            for (const QString &k : keys)
                ed.receiveKeyText(k);
            movedTo = QPoint(ed.palette.SelectedIconCol, ed.palette.SelectedIconRow);
            selectedThere = ed.palette.selectedIcon.Image().pixel(5, 5);
            m.editor.paintCell(QPoint(5, 5), 0x0000FF);
        };
        p.ui().menuAnswers = {3};
        p.ui().answers = {Interaction::Answer::Yes};
        ed.pressSheetA(2, 40, 2150); // slot 7
        // The key text moved the sheet A selection away from slot 7's cell (1, 67) while the icon
        // maker was open.
        QVERIFY(movedTo != QPoint(1, 67));
        const QImage &sheet = ed.palette.sheetA.Image();
        QCOMPARE(sheet.pixel(32 + 5, 2144 + 5), qRgb(255, 0, 0));
        // The accepted icon goes only to slot 7's sheet cell and file, and no other user icon file
        // appears.
        QCOMPARE(picturefile::decode(ed.palette.UserIconPath(7)).pixel(5, 5), qRgb(255, 0, 0));
        // Where the selection went, nothing changed.
        QCOMPARE(sheet.pixel(32 * movedTo.x() + 5, 32 * movedTo.y() + 5), selectedThere);
        QCOMPARE(ed.palette.selectedIcon.Image().pixel(5, 5), selectedThere);
        QCOMPARE(QDir(ed.palette.dataDir).entryList({QStringLiteral("vexaUserIcon*")}),
                 QStringList{QStringLiteral("vexaUserIcon07")});
    }

    void iconMakerKeepsOnlyTheLastNamesBetweenOpenings()
    {
        PaletteFixture p;
        Editor &ed = p.ed();
        ed.openIconMaker = [&ed] { ed.runIconMaker(); };
        // The first opening sets the remembered names, picks tool 3 and a green left colour, and
        // then declines the registration.
        p.ui().iconMakerScript = [](IconMaker &m) {
            m.memory.LastFileTitle = QStringLiteral("a.ico");
            m.memory.IconSavePath = QStringLiteral("/somewhere/a.ico");
            m.editor.clickTool(3);
            m.editor.leftColour = 0x00FF00;
        };
        // Both presses' menu choices and both No answers are queued at once.
        p.ui().menuAnswers = {3, 3};
        p.ui().answers = {Interaction::Answer::No, Interaction::Answer::No};
        ed.pressSheetA(2, 40, 2150);
        IconMaker *second = nullptr;
        QString offered;
        int tool = -1;
        Colour left = 0;
        p.ui().iconMakerScript = [&](IconMaker &m) {
            second = &m;
            offered = m.fileDialog.fileName;
            tool = m.editor.CurrentTool;
            left = m.editor.leftColour;
            QCOMPARE(m.memory.IconSavePath, QStringLiteral("/somewhere/a.ico"));
        };
        ed.pressSheetA(2, 40, 2150);
        QVERIFY(second);
        // The second opening offers the last file title and keeps the save path, but starts again
        // with tool 0 and a black left colour.
        QCOMPARE(offered, QStringLiteral("a.ico"));
        QCOMPARE(tool, 0);
        QCOMPARE(left, kBlack);
        // Both openings were declined, so slot 7 has no file.
        QVERIFY(!QFileInfo::exists(ed.palette.UserIconPath(7)));
    }

    void startUpWithoutSheetB()
    {
        QTemporaryDir install;
        // Only page 0 is written, and its sheet B is removed before the editor starts.
        writeSheets(install.path(), 1);
        QFile::remove(install.path() + "/MB0.bmp");
        EditorFixture f(install.path());
        // Without sheet B the start still shows page 0's sheet A, with no message.
        QCOMPARE(f->palette.SheetPage, 0);
        QCOMPARE(f->palette.sheetA.Image().pixel(0, 0), iconColour(0, 0, 0));
        QCOMPARE(toRgb(f->palette.EmptyIconColour), kEmpty);
        QVERIFY(f.ui.messages.empty());
    }

    void unreadableSheetKeepsThePageShown()
    {
        // Only page 0 exists, so loading page 1 fails.
        PaletteFixture p(1);
        Editor &ed = p.ed();
        ed.pageButton(); // page 1 is missing
        // The failed page is not shown: the page number and sheet A stay on page 0, and a warning
        // is shown.
        QCOMPARE(ed.palette.SheetPage, 0);
        QCOMPARE(ed.palette.sheetA.Image().pixel(0, 0), iconColour(0, 0, 0));
        QCOMPARE(p.ui().messages.back().text, QStringLiteral("読み込めません"));
        QCOMPARE(p.ui().messages.back().icon, Interaction::Icon::Warning);
        // A damaged file is refused the same way.
        QFile f(p.install.path() + "/MA1.bmp");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("BM garbage");
        f.close();
        QImage b(192, 256, QImage::Format_RGB32);
        b.fill(Qt::green);
        QVERIFY(b.save(p.install.path() + "/MB1.bmp"));
        ed.pageButton();
        QCOMPARE(ed.palette.SheetPage, 0);
    }
};

// QTEST_MAIN creates the application and runs the suite; the .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestPalette)
#include "test_palette.moc"
