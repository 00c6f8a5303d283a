/*
 * Checks the editor from start-up to exit: the data folder and settings file, copying icons from
 * the previous version, and start-up surviving bad, piped or unwritable files. It also checks the
 * window layout, keyboard, wheel and key-text handling, menu and toolbar numbering, and file
 * drops. Most tests drive an Editor through EditorFixture or build one on a ScriptedInteraction.
 * ScriptedInteraction records messages, menus, opened pages and file dialogs instead of showing
 * them. Tests then compare those records and the canvas state.
 */
#include "app/FileDrop.h"
#include "app/KeyText.h"
#include "picture/PictureFile.h"
#include "support/EditorFixture.h"
#include "support/Fifo.h"
#include "support/FullDisk.h"

#include <QMimeData>
#include <QtTest>
#include <memory>

namespace {

// QVERIFY here returns only from the helper; a failed open still marks the test failed but the
// caller carries on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A file that cannot be opened reads as an empty array, so it compares equal to an empty expected
// content.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestApp : public QObject {
    Q_OBJECT
private slots:
    void captionAndVersion()
    {
        QCOMPARE(Editor::captionText(), QStringLiteral("Rimbo８"));
        // The version label keeps its trailing blanks; the settings file written at exit starts
        // with the same text.
        QCOMPARE(Editor::versionLabelText(), QStringLiteral("Ver. 8.01   "));
    }

    void startUpAndExit()
    {
        QTemporaryDir home;
        const QString share = home.path() + "/share";
        ScriptedInteraction ui;
        // The data folder takes the install folder's last name under share: /opt/kelvexa6 gives
        // share/kelvexa6.
        Editor ed(ui, "/opt/kelvexa6", share, home.path() + "/Desktop");
        ed.startUp();
        QCOMPARE(ed.dataDir, share + "/kelvexa6");
        QVERIFY(QFileInfo(ed.dataDir).isDir());
        QCOMPARE(ed.caption, QStringLiteral("Rimbo８"));
        QCOMPARE(ed.previewCaption, QStringLiteral("Rimbo８ （プレビュー）"));
        QCOMPARE(ed.sizeLabel, QStringLiteral("ピクセル( 320 x 256 )"));
        QCOMPARE(ed.canvas.mapPicture.size(), QSize(320, 256));
        QCOMPARE(ed.fileDialog.initialDir, home.path() + "/Desktop");
        // Missing sheets and settings produce no message; a message here would stop an unattended
        // start-up.
        QVERIFY(ui.messages.empty()); // missing sheets say nothing at start-up
        ed.exitSequence();
        // After exit the settings file is the version label and three empty lines, each ended by
        // CR LF.
        QCOMPARE(readFile(ed.dataDir + "/vexaL.ini"), QByteArray("Ver. 8.01   \r\n\r\n\r\n\r\n"));
    }

    // Of the two old icons, only vexaUserIcon00 must be copied over; vexaUserIcon61 must not
    // appear.
    void previousVersionIconsAreCopiedOnce()
    {
        QTemporaryDir home;
        const QString share = home.path() + "/share";
        QDir().mkpath(share + "/kelvexa5");
        writeFile(share + "/kelvexa5/vexaUserIcon00", "old icon 0");
        writeFile(share + "/kelvexa5/vexaUserIcon61", "old icon 61");
        ScriptedInteraction ui;
        {
            Editor ed(ui, "/opt/kelvexa6", share, QString());
            ed.startUp();
            QCOMPARE(readFile(share + "/kelvexa6/vexaUserIcon00"), QByteArray("old icon 0"));
            QVERIFY(!QFile::exists(share + "/kelvexa6/vexaUserIcon61"));
            ed.exitSequence();
        }
        // With the settings file present nothing is copied, even when missing.
        QFile::remove(share + "/kelvexa6/vexaUserIcon00");
        Editor again(ui, "/opt/kelvexa6", share, QString());
        again.startUp();
        QVERIFY(!QFile::exists(share + "/kelvexa6/vexaUserIcon00"));
    }

    // With an install folder named maps the data folder is share/maps, and nothing from kelvexa5
    // is looked for.
    void otherInstallFolderCopiesNothing()
    {
        QTemporaryDir home;
        const QString share = home.path() + "/share";
        ScriptedInteraction ui;
        Editor ed(ui, "/usr/local/maps", share, "/desk");
        ed.startUp();
        QCOMPARE(ed.dataDir, share + "/maps");
        QCOMPARE(ed.fileDialog.initialDir, QStringLiteral("/desk"));
    }

    void badSettingsFilesStillStart_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("folderSet");
        // An empty settings file leaves the dialog folder empty; the binary row expects it to be
        // set, and neither may stop the start-up or show a message.
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe\x01garbage", 12) << true;
    }
    void badSettingsFilesStillStart()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, folderSet);
        QTemporaryDir home;
        const QString share = home.path() + "/share";
        QDir().mkpath(share + "/kelvexa6");
        writeFile(share + "/kelvexa6/vexaL.ini", content);
        ScriptedInteraction ui;
        Editor ed(ui, "/opt/kelvexa6", share, "/desk");
        ed.startUp();
        QCOMPARE(ed.fileDialog.initialDir.isEmpty(), !folderSet);
        QCOMPARE(ed.caption, QStringLiteral("Rimbo８"));
        QVERIFY(ui.messages.empty());
    }

    void fifoInPlaceOfAFileStillStarts_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("settings file") << "settings";
        QTest::newRow("user icon") << "icon";
        QTest::newRow("sheet") << "sheet";
    }
    void fifoInPlaceOfAFileStillStarts()
    {
        QFETCH(QString, where);
        QTemporaryDir home;
        const QString share = home.path() + "/share";
        // The sheet case needs its own install folder so the pipe can stand where the sheet
        // MA0.bmp is read; the other cases use the build's app folder.
        const QString install = where == "sheet" ? home.path() + "/kelvexa6" : QStringLiteral(KELVEXA_APP_DIR);
        const QString data = share + "/" + QFileInfo(install).fileName();
        QDir().mkpath(data);
        QDir().mkpath(install);
        const QString path = where == "settings" ? data + "/vexaL.ini"
                           : where == "icon"     ? data + "/vexaUserIcon00"
                                                 : install + "/MA0.bmp";
        // A named pipe blocks a reader's open until a writer appears, so a start-up that opened it
        // like a file would hang; the timer catches that.
        Fifo fifo(path);
        ScriptedInteraction ui;
        Editor ed(ui, install, share, "/desk");
        QElapsedTimer t;
        t.start();
        ed.startUp();
        QVERIFY2(t.elapsed() < 1000, "the start-up waited for a writer");
        QCOMPARE(ed.canvas.mapPicture.size(), QSize(320, 256));
        QVERIFY(ui.messages.empty());
    }

    void dataFolderThatCannotBeCreated()
    {
        QTemporaryDir home;
        // A regular file at the share path makes the data folder impossible to create.
        writeFile(home.path() + "/share", "a file where the folder should be");
        ScriptedInteraction ui;
        Editor ed(ui, "/opt/kelvexa6", home.path() + "/share", QString());
        ed.startUp();
        QCOMPARE(ed.canvas.mapPicture.size(), QSize(320, 256));
        // Writing settings reports failure, yet the exit sequence afterwards must stay quiet.
        QVERIFY(!ed.WriteSettings());
        ed.exitSequence(); // still ends quietly
        QVERIFY(ui.messages.empty());
    }

    void settingsOnAFullDiskKeepTheirOldFile()
    {
        FullDisk disk;
        REQUIRE_FULL_DISK(disk);
        const QString share = disk.path() + "/share";
        QDir().mkpath(share + "/kelvexa6");
        const QByteArray old("Ver. 7.00   \r\n\r\n\r\n\r\n");
        writeFile(share + "/kelvexa6/vexaL.ini", old);
        ScriptedInteraction ui;
        Editor ed(ui, "/opt/kelvexa6", share, QString());
        ed.startUp();
        // Once the disk is full, the write must fail and leave the old file byte for byte; the
        // listing, hidden files included, shows that no partial or temporary file is left beside
        // it.
        QVERIFY(disk.fill());
        QVERIFY(!ed.WriteSettings());
        QCOMPARE(readFile(share + "/kelvexa6/vexaL.ini"), old);
        QCOMPARE(QDir(share + "/kelvexa6").entryList(QDir::Files | QDir::Hidden), QStringList{"vexaL.ini"});
    }

    void layoutPass_data()
    {
        QTest::addColumn<int>("height");
        QTest::newRow("1000") << 1000;
        QTest::newRow("700") << 700;
    }
    void layoutPass()
    {
        QFETCH(int, height);
        EditorFixture f;
        // Each case lays out a 1280-wide window; only the height changes.
        f.layout(1280, height);
        const MainLayout &L = f->layout;
        QCOMPARE(L.paletteFrame.width(), 209);
        QCOMPARE(L.pageButton.topLeft(), QPoint(200, 128));
        QCOMPARE(L.paletteBar, QRect(200, 177, 17, L.paletteFrame.height() - 49));
        QCOMPARE(L.mapFrame.topLeft(), QPoint(225, 73));
        // Width 1280 - 225 - 17 - 8 = 1030 leaves room for the vertical bar and the 8-pixel
        // margin; height 1000 gives 1000 - 73 - 17 - 8 = 902.
        QCOMPARE(L.mapFrame.size(), QSize(1280 - 225 - 17 - 8, height - 73 - 17 - 8));
        QCOMPARE(L.verticalBar, QRect(1280 - 8 - 17, 73, 17, L.mapFrame.height()));
        QCOMPARE(L.horizontalBar, QRect(225, height - 8 - 17, L.mapFrame.width(), 17));
        QCOMPARE(L.versionBand.width(), 1280);
    }

    void paletteRowsRoundHalfToEven()
    {
        EditorFixture f;
        // Each pair is the room below the frame base and the number of 32-pixel rows the palette
        // frame must get for it.
        for (auto [room, rows] : {std::pair{100, 3}, {96, 2}, {128, 4}}) {
            f->ResizeMainWindow(1280, 128 + 8 + room, 1282, 400);
            QCOMPARE(f->layout.paletteFrame.height(), 32 * rows);
        }
    }

    void smallWindowKeepsTheLastLayout()
    {
        EditorFixture f;
        const QRect frame = f->layout.mapFrame;
        // Too small a window leaves the map frame as it was; at 324 pixels the layout is redone.
        f->ResizeMainWindow(600, 200, 602, 266); // 266 pixels: below 4000 twips
        QCOMPARE(f->layout.mapFrame, frame);
        f->ResizeMainWindow(600, 300, 602, 324);
        QVERIFY(f->layout.mapFrame != frame);
    }

    void keyboardMap_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("shift");
        QTest::addColumn<QPoint>("cursor");
        QTest::addColumn<bool>("rangeShown");
        QTest::addColumn<int>("menus");
        // Cursor starts at (64, 64) on a 10 x 8 map.
        QTest::newRow("left") << int(Key::Left) << int(NoModifier) << QPoint(32, 64) << false << 0;
        QTest::newRow("shift+up") << int(Key::Up) << int(ShiftModifier) << QPoint(64, 32) << false << 0;
        QTest::newRow("right with alt") << int(Key::Right) << int(AltModifier) << QPoint(96, 64) << false << 0;
        QTest::newRow("down") << int(Key::Down) << int(NoModifier) << QPoint(64, 96) << false << 0;
        QTest::newRow("ctrl+a") << int(Key::A) << int(CtrlModifier) << QPoint(288, 224) << true << 1;
        QTest::newRow("ctrl+shift+a") << int(Key::A) << int(CtrlModifier | ShiftModifier) << QPoint(64, 64) << false << 0;
        QTest::newRow("plain a") << int(Key::A) << int(NoModifier) << QPoint(64, 64) << false << 0;
        QTest::newRow("ctrl+space") << int(Key::Space) << int(CtrlModifier) << QPoint(64, 64) << false << 0;
        QTest::newRow("unlisted key") << 27 << 0 << QPoint(64, 64) << false << 0;
    }
    void keyboardMap()
    {
        QFETCH(int, key);
        QFETCH(int, shift);
        QFETCH(QPoint, cursor);
        QFETCH(bool, rangeShown);
        QFETCH(int, menus);
        EditorFixture f;
        f->canvas.moveCursor(64, 64);
        f->KeyDown(key, shift);
        QCOMPARE(f->canvas.cursorPos(), cursor);
        QCOMPARE(f->canvas.rangeShown(), rangeShown);
        QCOMPARE(int(f.ui.menus.size()), menus);
    }

    void selectAllOpensTheRangeMenuAtTheMapFrame()
    {
        EditorFixture f;
        // Window point (225, 73), the map frame's corner, maps to (1225, 2073), where the range
        // menu must open.
        f->windowToGlobal = [](QPoint p) { return p + QPoint(1000, 2000); };
        f->KeyDown(Key::A, CtrlModifier);
        QCOMPARE(f->canvas.rangeRect(), QRect(0, 0, 320, 256));
        // Select all shows the whole-map range without its diagonal.
        QVERIFY(!f->canvas.rangeDiagonal.visible);
        QCOMPARE(f.ui.menus.at(0).menu, Interaction::Menu::Range);
        QCOMPARE(f.ui.menus.at(0).pos, QPoint(1225, 2073));
        QCOMPARE(f.ui.menus.at(0).entries, rangeMenuCaptions());
    }

    void arrowsStayOnTheMap()
    {
        EditorFixture f;
        // From the last cell, Right and Down leave the cursor where it is.
        f->canvas.moveCursor(288, 224);
        f->KeyDown(Key::Right, NoModifier);
        f->KeyDown(Key::Down, NoModifier);
        QCOMPARE(f->canvas.cursorPos(), QPoint(288, 224));
        // A cursor left outside a smaller map comes back only by Left and Up.
        f->canvas.moveCursor(640, 640);
        f->KeyDown(Key::Right, NoModifier);
        QCOMPARE(f->canvas.cursorPos(), QPoint(640, 640));
        f->KeyDown(Key::Left, NoModifier);
        f->KeyDown(Key::Up, NoModifier);
        QCOMPARE(f->canvas.cursorPos(), QPoint(608, 608));
    }

    void ctrlZKeepsTheScrollPosition()
    {
        EditorFixture f;
        // One undo step exists, and the bars are moved before undoing, so the check shows undo
        // does not reset them.
        f.resizeMap(64, 64);
        f->PushUndo();
        QVERIFY(f->canvas.verticalBar.setValue(320));
        QVERIFY(f->canvas.horizontalBar.setValue(96));
        f->KeyDown(Key::Z, CtrlModifier);
        QCOMPARE(f->canvas.verticalBar.value, 320);
        QCOMPARE(f->canvas.horizontalBar.value, 96);
        // The map is drawn at 32 minus each bar value: (32 - 96, 32 - 320).
        QCOMPARE(f->canvas.mapPos, QPoint(32 - 96, 32 - 320));
        QVERIFY(f.ui.messages.empty());
        // The second Ctrl+Z finds nothing left and answers with 戻せません.
        f->KeyDown(Key::Z, CtrlModifier);
        QCOMPARE(f.ui.messages.back().text, QStringLiteral("戻せません"));
    }

    void wheel_data()
    {
        QTest::addColumn<int>("zone");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("palette");
        QTest::addColumn<int>("v");
        QTest::addColumn<int>("h");
        // Start: palette at row 2, both map bars at 64.
        QTest::newRow("palette forward stops at 0") << 0 << 120 << 0 << 64 << 64;
        QTest::newRow("palette backward") << 0 << -120 << 7 << 64 << 64;
        QTest::newRow("map forward") << 2 << 120 << 2 << 32 << 64;
        QTest::newRow("map backward, big delta") << 2 << -240 << 2 << 96 << 64;
        QTest::newRow("horizontal bar") << 1 << 120 << 2 << 64 << 32;
        QTest::newRow("no delta") << 2 << 0 << 2 << 64 << 64;
    }
    void wheel()
    {
        QFETCH(int, zone);
        QFETCH(int, delta);
        QFETCH(int, palette);
        QFETCH(int, v);
        QFETCH(int, h);
        EditorFixture f;
        // A 2048 × 2048 map gives both bars room to move; the palette bar is enabled by hand with
        // a maximum of 80.
        f->canvas.resizeMap(2048, 2048);
        f.layout(1280, 1000);
        f->palette.paletteBar.enabled = true;
        f->palette.paletteBar.max = 80;
        QVERIFY(f->palette.paletteBar.setValue(2));
        QVERIFY(f->canvas.verticalBar.setValue(64));
        QVERIFY(f->canvas.horizontalBar.setValue(64));
        f->wheel(Editor::WheelZone(zone), delta);
        QCOMPARE(f->palette.paletteBar.value, palette);
        QCOMPARE(f->canvas.verticalBar.value, v);
        QCOMPARE(f->canvas.horizontalBar.value, h);
    }

    void wheelZones()
    {
        EditorFixture f;
        f->canvas.resizeMap(2048, 2048);
        f.layout(1280, 1000);
        const MainLayout &L = f->layout;
        // One pixel left of the map frame counts as palette; the horizontal bar's top row counts
        // as that bar, and the row above it as map.
        QCOMPARE(f->wheelZone({L.mapFrame.left() - 1, 900}), Editor::WheelZone::Palette);
        QCOMPARE(f->wheelZone({600, L.horizontalBar.top()}), Editor::WheelZone::HorizontalBar);
        QCOMPARE(f->wheelZone({600, L.horizontalBar.top() - 1}), Editor::WheelZone::Map);
        f->canvas.resizeMap(320, 256);
        f.layout(1280, 1000); // the horizontal bar is disabled now
        // The disabled bar's area now counts as map.
        QCOMPARE(f->wheelZone({600, L.horizontalBar.top() + 2}), Editor::WheelZone::Map);
    }

    void keyText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("shift");
        // Text is key, "_", modifiers; here 2 is Ctrl, as ctrl+a reads "65_2".
        QTest::newRow("left") << "37_0" << 37 << 0;
        QTest::newRow("ctrl+a") << "65_2" << 65 << 2;
        QTest::newRow("blanks") << "  39 _ 2" << 39 << 2;
        QTest::newRow("trailing garbage") << "40x_1y" << 40 << 1;
        // Fractions round half to even: 38.5 gives 38 and 2.5 gives 2.
        QTest::newRow("fraction halves to even") << "38.5_2.5" << 38 << 2;
        QTest::newRow("empty parts") << "_" << 0 << 0;
        QTest::newRow("words") << "left_ctrl" << 0 << 0;
        QTest::newRow("two underscores") << "39_2_5" << 39 << 2;
        // A key number beyond int gives -1.
        QTest::newRow("huge") << "99999999999999999999_0" << -1 << 0;
    }
    void keyText()
    {
        QFETCH(QString, text);
        QFETCH(int, key);
        QFETCH(int, shift);
        const auto parsed = parseKeyText(text);
        // Every row parses; parts without a leading number read as 0.
        QVERIFY(parsed);
        QCOMPARE(parsed->first, key);
        QCOMPARE(parsed->second, shift);
    }

    void keyTextDrivesTheKeyboard()
    {
        EditorFixture f;
        f->receiveKeyText("39_0");
        // From (0, 0), "39_0" moves the cursor one cell right to (32, 0).
        QCOMPARE(f->canvas.cursorPos(), QPoint(32, 0));
        f->receiveKeyText("SEND");
        // A text without "_", a word or control characters reaches no key.
        f->receiveKeyText("390");      // no "_": nothing
        f->receiveKeyText("\x01\x02"); // garbage
        QCOMPARE(f->canvas.cursorPos(), QPoint(32, 0));
        // "90_2" acts as Ctrl+Z and, with nothing to undo, shows 戻せません.
        f->receiveKeyText("90_2");
        QCOMPARE(f.ui.messages.back().text, QStringLiteral("戻せません"));
    }

    void toolbarHelpAndHomePage()
    {
        EditorFixture f;
        f->RunToolbarCommand(ToolbarButton::Help, 1);
        f->RunToolbarCommand(ToolbarButton::HomePage, 1);
        QCOMPARE(f.ui.opened.size(), 2);
        QVERIFY(f.ui.opened[0].endsWith("/kelvexa.htm"));
        // The home page is either a local page's contact anchor or a web address.
        QVERIFY(f.ui.opened[1].endsWith("#contact") || f.ui.opened[1].startsWith("http"));
    }

    void menusAndToolbarKeepTheirNumbering()
    {
        // Menu entries and toolbar slots are numbered as the window always
        // numbered them: separators and the missing cell entry 9 hold places.
        const QStringList cell = cellMenuCaptions();
        // The 21 places include separators written as "-" and the empty entry 9.
        QCOMPARE(cell.size(), 21);
        QCOMPARE(cell[int(CellMenuEntry::Paste)], QStringLiteral("貼り付け"));
        QCOMPARE(cell[9], QString());
        for (CellMenuEntry e : {CellMenuEntry::Separator5, CellMenuEntry::Separator10, CellMenuEntry::Separator14})
            QCOMPARE(cell[int(e)], QStringLiteral("-"));
        QCOMPARE(cell[int(CellMenuEntry::Text)], QStringLiteral("文字"));
        const QStringList range = rangeMenuCaptions();
        QCOMPARE(range.size(), 15);
        QCOMPARE(range[int(RangeMenuEntry::Separator4)], QStringLiteral("-"));
        QCOMPARE(range[int(RangeMenuEntry::Circle)], QStringLiteral("円を描く"));
        QCOMPARE(range[int(RangeMenuEntry::Separator13)], QStringLiteral("-"));
        QCOMPARE(range[int(RangeMenuEntry::Road)], QStringLiteral("道路を引く"));
        const MainLayout layout;
        QCOMPARE(layout.toolbarButtons[int(ToolbarButton::Size)], QRect(520, 16, 48, 48));
        QCOMPARE(layout.toolbarButtons[int(ToolbarButton::New)], QRect(8, 16, 48, 48));
        // Toolbar slot 2 holds no button, so its rectangle is null.
        QVERIFY(layout.toolbarButtons[2].isNull());
        QCOMPARE(QString::fromUtf8(toolbarEntry(int(ToolbarButton::Undo))->tooltip), QStringLiteral("元に戻す"));
    }

    // What a file dragged over the main window would do, by what is dragged
    // and where: only one regular picture file, onto the map frame or a user
    // slot of sheet A.
    void fileDropDecision_data()
    {
        QTest::addColumn<QStringList>("files"); // names in a temporary folder; "text:" is plain text
        QTest::addColumn<bool>("onMap");
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("slot");
        const int open = int(FileDrop::Action::OpenAsMap), reg = int(FileDrop::Action::RegisterUserIcon),
                  refuse = int(FileDrop::Action::Refuse);
        // The expected slots fit six 32-pixel slots per row starting at y 2112. (40, 2150) is
        // column 1, row 1, giving slot 7, and slot89's point (191, 2591) is column 5, row 14. (4,
        // 2592) is row 15, past slot 89, and (40, 2110) lies above the slots.
        const QPoint none, slot0(4, 2116), slot89(5 * 32 + 31, 2112 + 14 * 32 + 31);
        QTest::newRow("PNG onto the map") << QStringList{"a.png"} << true << none << open << -1;
        QTest::newRow("BMP in capitals onto the map") << QStringList{"a.BMP"} << true << none << open << -1;
        QTest::newRow("JPEG onto the map") << QStringList{"a.jpeg"} << true << none << open << -1;
        QTest::newRow("GIF onto the map") << QStringList{"a.gif"} << true << none << open << -1;
        QTest::newRow("icon file onto the map") << QStringList{"a.ico"} << true << none << refuse << -1;
        QTest::newRow("text file onto the map") << QStringList{"a.txt"} << true << none << refuse << -1;
        QTest::newRow("two pictures") << QStringList{"a.png", "b.png"} << true << none << refuse << -1;
        QTest::newRow("dragged text") << QStringList{"text:a.png"} << true << none << refuse << -1;
        QTest::newRow("web address") << QStringList{"http://example.org/a.png"} << true << none << refuse << -1;
        QTest::newRow("missing file") << QStringList{"missing:a.png"} << true << none << refuse << -1;
        QTest::newRow("folder named like a picture") << QStringList{"dir:a.png"} << true << none << refuse << -1;
        QTest::newRow("pipe named like a picture") << QStringList{"fifo:a.png"} << true << none << refuse << -1;
        QTest::newRow("BMP onto slot 0") << QStringList{"a.bmp"} << false << slot0 << reg << 0;
        QTest::newRow("icon file onto slot 89") << QStringList{"a.ico"} << false << slot89 << reg << 89;
        QTest::newRow("PNG onto slot 7") << QStringList{"a.png"} << false << QPoint(40, 2150) << reg << 7;
        QTest::newRow("BMP onto a sheet icon") << QStringList{"a.bmp"} << false << QPoint(40, 2110) << refuse << -1;
        QTest::newRow("BMP below the last slot") << QStringList{"a.bmp"} << false << QPoint(4, 2592) << refuse << -1;
        QTest::newRow("text file onto a slot") << QStringList{"a.txt"} << false << slot0 << refuse << -1;
        QTest::newRow("two files onto a slot") << QStringList{"a.bmp", "b.bmp"} << false << slot0 << refuse << -1;
    }
    void fileDropDecision()
    {
        QFETCH(QStringList, files);
        QFETCH(bool, onMap);
        QFETCH(QPoint, pos);
        QFETCH(int, action);
        QFETCH(int, slot);
        QTemporaryDir dir;
        std::unique_ptr<Fifo> fifo;
        QMimeData mime;
        QList<QUrl> urls;
        for (const QString &f : files) {
            // Kind is the text before the first ":", name after the last; a plain "a.png" gives
            // the same text for both and falls to the last branch, which writes a file.
            const QString kind = f.section(QLatin1Char(':'), 0, 0), name = f.section(QLatin1Char(':'), -1);
            const QString path = dir.filePath(name);
            if (f.startsWith(QStringLiteral("http")))
                urls << QUrl(f);
            else if (kind == QStringLiteral("text"))
                mime.setText(path);
            else if (kind == QStringLiteral("dir"))
                QVERIFY(QDir().mkpath(path));
            else if (kind == QStringLiteral("fifo"))
                fifo = std::make_unique<Fifo>(path);
            else if (kind != QStringLiteral("missing"))
                writeFile(path, "picture");
            // Every entry but web addresses and plain text becomes a file URL, missing files,
            // folders and pipes included, so the decision sees their paths.
            if (!f.startsWith(QStringLiteral("http")) && kind != QStringLiteral("text"))
                urls << QUrl::fromLocalFile(path);
        }
        if (!urls.isEmpty())
            mime.setUrls(urls);
        const FileDrop d =
            FileDrop::decide(&mime, onMap ? FileDrop::Target::MapFrame : FileDrop::Target::SheetA, pos);
        QCOMPARE(int(d.action), action);
        QCOMPARE(d.slot, slot);
        // An accepted drop carries the first URL's local path; a refusal carries none.
        QCOMPARE(d.path, action == int(FileDrop::Action::Refuse) ? QString() : urls[0].toLocalFile());
    }

    // A dropped file goes through the commands "開く" and "登録（読込）" run.
    void droppedFilesOpenAndRegister()
    {
        EditorFixture f;
        QTemporaryDir dir;
        QImage picture(100, 50, QImage::Format_RGB32);
        picture.fill(qRgb(10, 200, 30));
        const QString png = dir.filePath(QStringLiteral("map.png"));
        QVERIFY(picture.save(png));
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(png)});
        f->dropFile(FileDrop::decide(&mime, FileDrop::Target::MapFrame));
        // The 100 × 50 picture opens on a larger 128 × 96 map whose pixels outside the picture are
        // white; opening by drop pushes no undo step.
        QCOMPARE(f->canvas.mapPicture.size(), QSize(128, 96));
        QCOMPARE(f->canvas.mapPicture.Image().pixel(99, 49), qRgb(10, 200, 30));
        QCOMPARE(f->canvas.mapPicture.Image().pixel(100, 49), qRgb(255, 255, 255));
        QVERIFY(f->undo.empty());

        // A picture that cannot be read leaves the map and says so.
        writeFile(png, "not a picture");
        f->dropFile(FileDrop::decide(&mime, FileDrop::Target::MapFrame));
        QCOMPARE(f->canvas.mapPicture.size(), QSize(128, 96));
        QCOMPARE(f.ui.messages.size(), size_t(1));
        QCOMPARE(f.ui.messages[0].text, QStringLiteral("読み込めません"));

        const QString bmp = dir.filePath(QStringLiteral("icon.bmp"));
        QImage icon(64, 48, QImage::Format_RGB32);
        icon.fill(qRgb(200, 0, 100));
        QVERIFY(icon.save(bmp));
        mime.setUrls({QUrl::fromLocalFile(bmp)});
        f->dropFile(FileDrop::decide(&mime, FileDrop::Target::SheetA, QPoint(40, 2150)));
        // Slot 7's cell spans x 32–63 and y 2144–2175, so its bottom-right pixel shows the dropped
        // colour.
        QCOMPARE(f->palette.sheetA.Image().pixel(32 + 31, 2144 + 31), qRgb(200, 0, 100));
        const QImage stored = picturefile::decode(f->palette.UserIconPath(7));
        QCOMPARE(stored.size(), QSize(32, 32));
        QCOMPARE(stored.pixel(0, 0), qRgb(200, 0, 100));
        // Registering by drop asks for no file, and adds no message beyond the earlier one.
        QCOMPARE(f.ui.fileDialogs.size(), size_t(0));
        QCOMPARE(f.ui.messages.size(), size_t(1));
    }

    void toolbarHidesTheRangeExceptForCopy()
    {
        EditorFixture f;
        // Button 1 drags a range from (10, 10) to (100, 100).
        f->mapButtonDown(1, 10, 10, {});
        f->mapMouseMove(100, 100);
        f->RunToolbarCommand(ToolbarButton::Copy, 1);
        // Copy with a range copies the range and leaves it to the command.
        f->RunToolbarCommand(99, 1);
        QVERIFY(!f->canvas.rangeShown());
        QVERIFY(!f->canvas.RangeDragActive);
    }
};

// QTEST_MAIN creates the application and runs the slots; the moc include is needed because the
// Q_OBJECT class is defined here.
QTEST_MAIN(TestApp)
#include "test_app.moc"
