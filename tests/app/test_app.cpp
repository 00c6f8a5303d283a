#include "app/KeyText.h"
#include "support/EditorFixture.h"

#include <QtTest>

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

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
        QCOMPARE(Editor::versionLabelText(), QStringLiteral("Ver. 8.01   "));
    }

    void startUpAndExit()
    {
        QTemporaryDir home;
        const QString share = home.path() + "/share";
        ScriptedInteraction ui;
        Editor ed(ui, "/opt/kelvexa6", share, home.path() + "/Desktop");
        ed.startUp();
        QCOMPARE(ed.dataDir, share + "/kelvexa6");
        QVERIFY(QFileInfo(ed.dataDir).isDir());
        QCOMPARE(ed.caption, QStringLiteral("Rimbo８"));
        QCOMPARE(ed.previewCaption, QStringLiteral("Rimbo８ （プレビュー）"));
        QCOMPARE(ed.sizeLabel, QStringLiteral("ピクセル( 320 x 256 )"));
        QCOMPARE(ed.canvas.mapPicture.size(), QSize(320, 256));
        QCOMPARE(ed.fileDialog.initialDir, home.path() + "/Desktop");
        QVERIFY(ui.messages.empty()); // missing sheets say nothing at start-up
        ed.exitSequence();
        QCOMPARE(readFile(ed.dataDir + "/vexaL.ini"), QByteArray("Ver. 8.01   \r\n\r\n\r\n\r\n"));
    }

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

    void dataFolderThatCannotBeCreated()
    {
        QTemporaryDir home;
        writeFile(home.path() + "/share", "a file where the folder should be");
        ScriptedInteraction ui;
        Editor ed(ui, "/opt/kelvexa6", home.path() + "/share", QString());
        ed.startUp();
        QCOMPARE(ed.canvas.mapPicture.size(), QSize(320, 256));
        QVERIFY(!ed.WriteSettings());
        ed.exitSequence(); // still ends quietly
        QVERIFY(ui.messages.empty());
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
        f.layout(1280, height);
        const MainLayout &L = f->layout;
        QCOMPARE(L.paletteFrame.width(), 209);
        QCOMPARE(L.pageButton.topLeft(), QPoint(200, 128));
        QCOMPARE(L.paletteBar, QRect(200, 177, 17, L.paletteFrame.height() - 49));
        QCOMPARE(L.mapFrame.topLeft(), QPoint(225, 73));
        QCOMPARE(L.mapFrame.size(), QSize(1280 - 225 - 17 - 8, height - 73 - 17 - 8));
        QCOMPARE(L.verticalBar, QRect(1280 - 8 - 17, 73, 17, L.mapFrame.height()));
        QCOMPARE(L.horizontalBar, QRect(225, height - 8 - 17, L.mapFrame.width(), 17));
        QCOMPARE(L.versionBand.width(), 1280);
    }

    void paletteRowsRoundHalfToEven()
    {
        EditorFixture f;
        for (auto [room, rows] : {std::pair{100, 3}, {96, 2}, {128, 4}}) {
            f->ResizeMainWindow(1280, 128 + 8 + room, 1282, 400);
            QCOMPARE(f->layout.paletteFrame.height(), 32 * rows);
        }
    }

    void smallWindowKeepsTheLastLayout()
    {
        EditorFixture f;
        const QRect frame = f->layout.mapFrame;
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
        f->windowToGlobal = [](QPoint p) { return p + QPoint(1000, 2000); };
        f->KeyDown(Key::A, CtrlModifier);
        QCOMPARE(f->canvas.rangeRect(), QRect(0, 0, 320, 256));
        QVERIFY(!f->canvas.rangeDiagonal.visible);
        QCOMPARE(f.ui.menus.at(0).menu, Interaction::Menu::Range);
        QCOMPARE(f.ui.menus.at(0).pos, QPoint(1225, 2073));
        QCOMPARE(f.ui.menus.at(0).entries, rangeMenuCaptions());
    }

    void arrowsStayOnTheMap()
    {
        EditorFixture f;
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
        f.ui.sizeDialogScript = [](SizeDialogModel &d) {
            d.setListIndex(0, 61);
            d.setListIndex(1, 61);
            d.ok();
        };
        f->RunToolbarCommand(ToolbarButton::Size, 1);
        f->PushUndo();
        QVERIFY(f->canvas.verticalBar.setValue(320));
        QVERIFY(f->canvas.horizontalBar.setValue(96));
        f->KeyDown(Key::Z, CtrlModifier);
        QCOMPARE(f->canvas.verticalBar.value, 320);
        QCOMPARE(f->canvas.horizontalBar.value, 96);
        QCOMPARE(f->canvas.mapPos, QPoint(32 - 96, 32 - 320));
        QVERIFY(f.ui.messages.empty());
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
        QCOMPARE(f->wheelZone({L.mapFrame.left() - 1, 900}), Editor::WheelZone::Palette);
        QCOMPARE(f->wheelZone({600, L.horizontalBar.top()}), Editor::WheelZone::HorizontalBar);
        QCOMPARE(f->wheelZone({600, L.horizontalBar.top() - 1}), Editor::WheelZone::Map);
        f->canvas.resizeMap(320, 256);
        f.layout(1280, 1000); // the horizontal bar is disabled now
        QCOMPARE(f->wheelZone({600, L.horizontalBar.top() + 2}), Editor::WheelZone::Map);
    }

    void keyText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("shift");
        QTest::newRow("left") << "37_0" << 37 << 0;
        QTest::newRow("ctrl+a") << "65_2" << 65 << 2;
        QTest::newRow("blanks") << "  39 _ 2" << 39 << 2;
        QTest::newRow("trailing garbage") << "40x_1y" << 40 << 1;
        QTest::newRow("fraction halves to even") << "38.5_2.5" << 38 << 2;
        QTest::newRow("empty parts") << "_" << 0 << 0;
        QTest::newRow("words") << "left_ctrl" << 0 << 0;
        QTest::newRow("two underscores") << "39_2_5" << 39 << 2;
        QTest::newRow("huge") << "99999999999999999999_0" << -1 << 0;
    }
    void keyText()
    {
        QFETCH(QString, text);
        QFETCH(int, key);
        QFETCH(int, shift);
        const auto parsed = parseKeyText(text);
        QVERIFY(parsed);
        QCOMPARE(parsed->first, key);
        QCOMPARE(parsed->second, shift);
    }

    void keyTextDrivesTheKeyboard()
    {
        EditorFixture f;
        f->receiveKeyText("39_0");
        QCOMPARE(f->canvas.cursorPos(), QPoint(32, 0));
        f->receiveKeyText("SEND");
        f->receiveKeyText("390");      // no "_": nothing
        f->receiveKeyText("\x01\x02"); // garbage
        QCOMPARE(f->canvas.cursorPos(), QPoint(32, 0));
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
        QVERIFY(f.ui.opened[1].endsWith("#contact") || f.ui.opened[1].startsWith("http"));
    }

    void menusAndToolbarKeepTheirNumbering()
    {
        // Menu entries and toolbar slots are numbered as the window always
        // numbered them: separators and the missing cell entry 9 hold places.
        const QStringList cell = cellMenuCaptions();
        QCOMPARE(cell.size(), 21);
        QCOMPARE(cell[int(CellMenuEntry::Paste)], QStringLiteral("貼り付け"));
        QCOMPARE(cell[9], QString());
        for (CellMenuEntry e : {CellMenuEntry::Separator5, CellMenuEntry::Separator10, CellMenuEntry::Separator14})
            QCOMPARE(cell[int(e)], QStringLiteral("-"));
        QCOMPARE(cell[int(CellMenuEntry::Text)], QStringLiteral("文字"));
        const QStringList range = rangeMenuCaptions();
        QCOMPARE(range.size(), 13);
        QCOMPARE(range[int(RangeMenuEntry::Separator4)], QStringLiteral("-"));
        QCOMPARE(range[int(RangeMenuEntry::Circle)], QStringLiteral("円を描く"));
        const MainLayout layout;
        QCOMPARE(layout.toolbarButtons[int(ToolbarButton::Size)], QRect(520, 16, 48, 48));
        QCOMPARE(layout.toolbarButtons[int(ToolbarButton::New)], QRect(8, 16, 48, 48));
        QVERIFY(layout.toolbarButtons[2].isNull());
        QCOMPARE(QString::fromUtf8(toolbarEntry(int(ToolbarButton::Undo))->tooltip), QStringLiteral("元に戻す"));
    }

    void toolbarHidesTheRangeExceptForCopy()
    {
        EditorFixture f;
        f->mapButtonDown(1, 10, 10, {});
        f->mapMouseMove(100, 100);
        f->RunToolbarCommand(ToolbarButton::Copy, 1);
        // Copy with a range copies the range and leaves it to the command.
        f->RunToolbarCommand(99, 1);
        QVERIFY(!f->canvas.rangeShown());
        QVERIFY(!f->canvas.RangeDragActive);
    }
};

QTEST_MAIN(TestApp)
#include "test_app.moc"
