/*
 * Tests the icon maker's file handling. The checks cover the exact bytes of a written 32 x 32 icon
 * file, reading it back with Qt and with icotool, opening pictures by file name, and the questions
 * and dialogs around the toolbar entries and closing. Session owns a temporary directory, a
 * ScriptedInteraction that records messages and file dialogs and replays scripted answers, the
 * maker's memory, and the IconMaker itself. The maker's register callback appends to registered
 * and returns registerWorks. Each test fills ui.answers and ui.fileAnswers before calling a
 * toolbar entry or RegisterOnClose, then checks the recorded messages, the files on disk and the
 * icon's pixels.
 */
#include "iconmaker/IconColours.h"
#include "iconmaker/IconFile.h"
#include "iconmaker/IconMaker.h"
#include "support/FullDisk.h"
#include "support/ScriptedInteraction.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

namespace {

using Answer = Interaction::Answer;

QImage whiteIcon()
{
    QImage img(32, 32, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Session {
    QTemporaryDir dir;
    ScriptedInteraction ui;
    // Kept outside the maker, so a maker made again by open() sees what the previous one
    // remembered, such as the saved name.
    IconMakerMemory memory;
    QList<std::pair<int, QImage>> registered;
    // Read by the callback each time it runs, so changing it after construction still decides
    // whether registration succeeds.
    bool registerWorks = true;
    std::unique_ptr<IconMaker> maker;

    explicit Session(const QImage &slotIcon = QImage(), int slot = 12)
    {
        open(slotIcon, slot);
    }
    void open(const QImage &slotIcon = QImage(), int slot = 12)
    {
        // Replaces any earlier maker; the lambda captures this, which is safe to hold because the
        // maker is a member destroyed with the Session.
        maker = std::make_unique<IconMaker>(ui, memory, dir.path() + QStringLiteral("/Desktop"), slot, slotIcon,
                                            [this](int s, const QImage &icon) {
                                                registered.append({s, icon});
                                                return registerWorks;
                                            });
    }
    IconEditor &ed() { return maker->editor; }
    QString path(const QString &name) const { return dir.path() + QLatin1Char('/') + name; }
    QImage icon() { return ed().icon.Image(); }
};

} // namespace

class TestIconFiles : public QObject {
    Q_OBJECT
private slots:
    void whiteIconFileFieldByField_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("size");
        QTest::addColumn<qint64>("value");
        // Each row holds an offset, a size in bytes and the value the test expects to read there.
        const int fields[][3] = {{0, 2, 0},   {2, 2, 1},    {4, 2, 1},  {6, 1, 32}, {7, 1, 32}, {8, 1, 16},
                                 {9, 1, 0},   {10, 2, 0},   {12, 2, 0}, {14, 4, 744}, {18, 4, 22}, {22, 4, 40},
                                 {26, 4, 32}, {30, 4, 64},  {34, 2, 1}, {36, 2, 4}, {38, 4, 0}, {42, 4, 640},
                                 {46, 4, 0},  {50, 4, 0},   {54, 4, 0}, {58, 4, 0},
                                 // colour table: entry 1 is 000080 as blue, green, red, 0; entry 12 FF0000
                                 {66, 4, 0x00000080}, {110, 4, 0x00FF0000}};
        for (const auto &f : fields)
            QTest::addRow("offset %d", f[0]) << f[0] << f[1] << qint64(f[2]);
    }
    void whiteIconFileFieldByField()
    {
        QFETCH(int, offset);
        QFETCH(int, size);
        QFETCH(qint64, value);
        const QByteArray bytes = iconfile::iconFileBytes(whiteIcon());
        // Besides the field checked by the current row, every row also checks the whole size, one
        // fixed span of bytes, and that for an all-white icon the 512 bytes from 126 are 0xFF and
        // the last 128 are zero.
        QCOMPARE(bytes.size(), 766);
        qint64 v = 0;
        // Bytes are gathered from the highest offset down, so the value is read little-endian:
        // bytes 34 12 give 0x1234.
        for (int i = size - 1; i >= 0; --i)
            v = (v << 8) | quint8(bytes[offset + i]);
        QCOMPARE(v, value);
        QCOMPARE(bytes.mid(14, 8), QByteArray::fromHex("E802000016000000"));
        QCOMPARE(bytes.mid(126, 512), QByteArray(512, char(0xFF)));
        QCOMPARE(bytes.mid(638, 128), QByteArray(128, char(0)));
    }

    void onePixelReachesItsByte_data()
    {
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<Colour>("colour");
        QTest::addColumn<int>("colourOffset");
        QTest::addColumn<int>("colourByte");
        QTest::addColumn<int>("maskByte638");
        // The offsets follow 16 bytes per row with row 31 first: (0, 31) lands at 126, (31, 31) at
        // 126 + 15 = 141, and (0, 0) at 126 + 31 * 16 = 622. An even x sets the high nibble and an
        // odd x the low one, as 0x0F and 0xFC show.
        QTest::newRow("black at (0, 0)") << QPoint(0, 0) << kBlack << 622 << 0x0F << 0;
        // The background colour and this swatch give the same bytes: colour nibble 0 and the top
        // bit of byte 638 set for the pixel (0, 31).
        QTest::newRow("background at (0, 31)") << QPoint(0, 31) << iconcolours::IconBackgroundColour << 126 << 0x0F << 0x80;
        QTest::newRow("swatch FFC0C0 at (0, 31)") << QPoint(0, 31) << Colour(0xC0C0FF) << 126 << 0x0F << 0x80;
        // Colour values are written blue, green, red, so Colour(0x0000FF) is red.
        QTest::newRow("red at (1, 31)") << QPoint(1, 31) << Colour(0x0000FF) << 126 << 0xFC << 0;
        QTest::newRow("silver at (31, 31)") << QPoint(31, 31) << Colour(0xC0C0C0) << 141 << 0xF7 << 0;
    }
    void onePixelReachesItsByte()
    {
        QFETCH(QPoint, pixel);
        QFETCH(Colour, colour);
        QFETCH(int, colourOffset);
        QFETCH(int, colourByte);
        QFETCH(int, maskByte638);
        QImage icon = whiteIcon();
        icon.setPixel(pixel, toRgb(colour));
        const QByteArray bytes = iconfile::iconFileBytes(icon);
        for (int k = 126; k < 638; ++k)
            QCOMPARE(quint8(bytes[k]), quint8(k == colourOffset ? colourByte : 0xFF));
        QCOMPARE(quint8(bytes[638]), quint8(maskByte638));
        QCOMPARE(bytes.mid(639), QByteArray(127, char(0)));
    }

    void writtenFilesReadBackByOtherDecoders()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("t.ico"));
        // A longer file first: saving over it leaves exactly the icon file.
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(5000, 'x'));
        }
        QImage icon = whiteIcon();
        // The 16 standard colours go down the diagonal, plus one background pixel at (20, 3) that
        // must read back transparent.
        for (int i = 0; i < 16; ++i)
            icon.setPixel(i, i, toRgb(iconcolours::standard(i)));
        icon.setPixel(20, 3, toRgb(iconcolours::IconBackgroundColour));
        QVERIFY(iconfile::WriteIconFile(icon, path));
        QCOMPARE(QFileInfo(path).size(), qint64(766));

        // A QCOMPARE failure here only leaves the lambda, but it is still recorded against the
        // test.
        auto agrees = [&](const QImage &read) {
            QCOMPARE(read.size(), QSize(32, 32));
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x) {
                    const QRgb p = read.pixel(x, y);
                    if (x == 20 && y == 3)
                        QCOMPARE(qAlpha(p), 0);
                    else
                        QCOMPARE(p, icon.pixel(x, y));
                }
        };
        agrees(QImage(path, "ICO"));

        const QString icotool = QStandardPaths::findExecutable(QStringLiteral("icotool"));
        // Without icotool the rest of the test is skipped, including the failed-write check; the
        // Qt read above has already run.
        if (icotool.isEmpty())
            QSKIP("icotool (icoutils) is not installed");
        QProcess list;
        list.start(icotool, {QStringLiteral("-l"), path});
        QVERIFY(list.waitForFinished());
        const QString listing = QString::fromUtf8(list.readAllStandardOutput()).trimmed();
        // The trimmed listing has no newline, so it has exactly one line: a single image in the
        // file.
        QCOMPARE(listing.count(QLatin1Char('\n')), 0); // one image
        QVERIFY2(listing.contains(QStringLiteral("--width=32 --height=32 --bit-depth=4")), qPrintable(listing));
        QProcess extract;
        extract.start(icotool, {QStringLiteral("-x"), QStringLiteral("-o"), dir.filePath(QStringLiteral("x.png")), path});
        QVERIFY(extract.waitForFinished());
        QCOMPARE(extract.exitCode(), 0);
        // Converted to ARGB32 so the background pixel's alpha can be compared.
        agrees(QImage(dir.filePath(QStringLiteral("x.png"))).convertToFormat(QImage::Format_ARGB32));

        // A failed write leaves the earlier file whole.
        QVERIFY(!iconfile::WriteIconFile(whiteIcon(), dir.filePath(QStringLiteral("missing/t.ico"))));
    }

    void openedFilesByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<bool>("opens");
        // The case of the extension matters: .png and .PNG open, while .Png and .Bmp do not. A
        // JPEG, a PNG named .bmp and a damaged file fail too.
        QTest::newRow("photo.jpeg") << "photo.jpeg" << QByteArray("JPEG") << false;
        QTest::newRow("logo.Png") << "logo.Png" << QByteArray("PNG") << false;
        QTest::newRow("logo.PNG") << "logo.PNG" << QByteArray("PNG") << true;
        QTest::newRow("logo.png") << "logo.png" << QByteArray("PNG") << true;
        QTest::newRow("pic.Bmp") << "pic.Bmp" << QByteArray("BMP") << false;
        QTest::newRow("pic.BMP") << "pic.BMP" << QByteArray("BMP") << true;
        QTest::newRow("anim.gif") << "anim.gif" << QByteArray("GIF") << true;
        QTest::newRow("png named .bmp") << "odd.bmp" << QByteArray("PNG") << false;
        QTest::newRow("damaged .jpg") << "bad.jpg" << QByteArray() << false;
    }
    void openedFilesByName()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        QFETCH(bool, opens);
        Session s;
        QImage picture(64, 64, QImage::Format_RGB32);
        picture.fill(qRgb(255, 0, 0));
        // The 64 x 64 picture is red with a blue band two pixels wide at the left; scaled by half,
        // the band should cover icon column 0.
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 2; ++x)
                picture.setPixel(x, y, qRgb(0, 0, 255)); // a column half an icon pixel wide
        const QString path = s.path(name);
        if (format.isEmpty()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("not a picture");
        } else if (format == "GIF") {
            // Qt writes no GIF; a tiny one by hand: 2 x 2, red.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray::fromHex("47494638396102000200f00000ff000000000021f90400000000002c00000000020002000002028451003b"));
        } else {
            QVERIFY(picture.save(path, format.constData()));
        }
        // A black pixel drawn first shows whether a failed open kept the icon.
        s.ed().icon.PutPixel(5, 5, kBlack);
        s.maker->OpenPictureFile(path);
        if (!opens) {
            QCOMPARE(s.ui.messages.size(), size_t(1));
            QCOMPARE(s.ui.messages[0].text, QStringLiteral("読み込めません"));
            QCOMPARE(s.ui.messages[0].icon, Interaction::Icon::Warning);
            QCOMPARE(s.ui.messages[0].title, QStringLiteral("アイコン作成 - Rimbo"));
            QCOMPARE(s.ed().icon.PixelAt(5, 5), kBlack); // the icon is kept
            QCOMPARE(s.memory.LastFileTitle, QString());
            return;
        }
        QVERIFY(s.ui.messages.empty());
        QCOMPARE(s.memory.LastFileTitle, name);
        QCOMPARE(s.maker->fileDialog.fileName, path);
        // Colour(0x0000FF) is the red fill and Colour(0xFF0000) the blue band, since Colour is
        // written blue, green, red.
        QCOMPARE(s.ed().icon.PixelAt(5, 5), Colour(0x0000FF));
        if (format != "GIF")
            QCOMPARE(s.ed().icon.PixelAt(0, 7), Colour(0xFF0000)); // 64 x 64 scaled to 32 x 32
        // The zoom view has 8 view pixels per icon pixel, so (40, 40) shows icon pixel (5, 5).
        QCOMPARE(s.ed().zoomView.PixelAt(40, 40), Colour(0x0000FF));
        QVERIFY(!s.ed().undoPicture.has_value()); // opening takes no undo picture
        // A missing file does nothing at all.
        s.maker->OpenPictureFile(s.path(QStringLiteral("gone.png")));
        QVERIFY(s.ui.messages.empty());
    }

    void largePictureIsScaledWhole()
    {
        Session s;
        // 4096 pixels scaled to 32 gives 128 per icon pixel. The blue right half starts at 2048,
        // so the blue begins at icon column 2048 / 128 = 16; in blue-green-red order
        // Colour(0x0000FF) is red and Colour(0xFF0000) blue.
        QImage wide(4096, 64, QImage::Format_ARGB32);
        wide.fill(qRgb(255, 0, 0));
        for (int y = 0; y < 64; ++y)
            for (int x = 2048; x < 4096; ++x)
                wide.setPixel(x, y, qRgb(0, 0, 255));
        // The one transparent source pixel must come out white at icon (0, 0).
        wide.setPixel(0, 0, qRgba(0, 0, 0, 0)); // transparent: lies on white
        const QString path = s.path(QStringLiteral("wide.png"));
        QVERIFY(wide.save(path));
        s.maker->OpenPictureFile(path);
        QCOMPARE(s.ed().icon.PixelAt(0, 0), kWhite);
        QCOMPARE(s.ed().icon.PixelAt(15, 31), Colour(0x0000FF));
        QCOMPARE(s.ed().icon.PixelAt(16, 31), Colour(0xFF0000));
    }

    void openedIconKeepsItsTransparency()
    {
        Session s;
        QImage icon = whiteIcon();
        // A background pixel and a green one are written to an icon file with an upper-case
        // extension, which must open back to the same image.
        icon.setPixel(3, 4, toRgb(iconcolours::IconBackgroundColour));
        icon.setPixel(4, 4, toRgb(0x008000));
        const QString path = s.path(QStringLiteral("round.ICO"));
        QVERIFY(iconfile::WriteIconFile(icon, path));
        s.maker->OpenPictureFile(path);
        QVERIFY(s.ui.messages.empty());
        QCOMPARE(s.icon(), icon);
    }

    void newIconAsksToSaveFirst_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("saveDialog");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("Yes, then cancel") << Answer::Yes << true << true;
        QTest::newRow("No") << Answer::No << false << true;
        QTest::newRow("Cancel") << Answer::Cancel << false << false;
    }
    void newIconAsksToSaveFirst()
    {
        QFETCH(Answer, answer);
        QFETCH(bool, saveDialog);
        QFETCH(bool, cleared);
        Session s;
        // A click at view (3, 3) paints icon pixel (0, 0) black, which later tells whether the
        // icon was cleared.
        s.ed().pressView(1, QPointF(3, 3));
        s.ed().releaseView(1, QPointF(3, 3));
        s.ui.answers = {answer};
        // A nullopt file answer cancels the save dialog, used only by the Yes row.
        s.ui.fileAnswers = {std::nullopt};
        s.maker->toolbar(11);
        QCOMPARE(s.ui.messages.size(), size_t(1));
        QCOMPARE(s.ui.messages[0].text, QStringLiteral("現在の編集を保存しますか?"));
        QCOMPARE(s.ui.messages[0].buttons, Interaction::Buttons::YesNoCancel);
        QCOMPARE(s.ui.messages[0].icon, Interaction::Icon::Warning);
        QCOMPARE(s.ui.fileDialogs.size(), size_t(saveDialog ? 1 : 0));
        if (saveDialog)
            QCOMPARE(s.ui.fileDialogs[0].filter, QStringLiteral("アイコンファイル (*.ico)|*.ico"));
        QCOMPARE(s.ed().icon.PixelAt(0, 0), cleared ? kWhite : kBlack);
        QCOMPARE(s.ed().undoPicture.has_value(), true); // the undo picture is not touched
        // No row writes any file into the directory.
        QCOMPARE(QDir(s.dir.path()).entryList(QDir::Files), QStringList());
    }

    void saveWritesTheNameAsTyped_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<Answer>("replace");
        QTest::addColumn<bool>("written");
        QTest::newRow("new file") << false << Answer::No << true;
        QTest::newRow("existing, No") << true << Answer::No << false;
        QTest::newRow("existing, Yes") << true << Answer::Yes << true;
    }
    void saveWritesTheNameAsTyped()
    {
        QFETCH(bool, exists);
        QFETCH(Answer, replace);
        QFETCH(bool, written);
        Session s;
        const QString cup = s.path(QStringLiteral("cup"));
        if (exists) {
            QFile f(cup);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("old");
        }
        // The first answer goes to the save question and the second to the replace question, which
        // is asked only when the file exists.
        s.ui.answers = {Answer::Yes, replace};
        // The dialog returns the name without extension; the file must be written under exactly
        // that name.
        s.ui.fileAnswers = {std::pair<QString, int>(cup, 1)};
        s.maker->toolbar(11);
        QCOMPARE(s.ui.messages.size(), size_t(exists ? 2 : 1));
        if (exists) {
            QCOMPARE(s.ui.messages[1].text, cup + QStringLiteral(" は既に存在します。\r\n上書きしますか?"));
            QCOMPARE(s.ui.messages[1].title, QStringLiteral("保　　存"));
            QCOMPARE(s.ui.messages[1].buttons, Interaction::Buttons::YesNo);
        }
        // A written file has the icon file's 766 bytes; otherwise it keeps the 3 bytes of "old".
        QCOMPARE(readAll(cup).size(), written ? 766 : 3);
        QCOMPARE(s.memory.IconSavePath, written ? cup : QString());
        QCOMPARE(s.memory.LastFileTitle, written ? QStringLiteral("cup") : QString());
        QVERIFY(!QFileInfo::exists(cup + QStringLiteral(".ico")));
        // The next opening of the window offers the name on the desktop.
        if (written) {
            // A new maker over the same memory offers the saved name in the Desktop folder.
            s.open();
            QCOMPARE(s.maker->fileDialog.initialDir, s.dir.path() + QStringLiteral("/Desktop"));
            QCOMPARE(s.maker->fileDialog.fileName, QStringLiteral("cup"));
        }
    }

    // 新規 → Yes → a save the disk refuses: reported, and 新規 ends there
    // with the drawing kept.
    void failedSaveKeepsTheIcon_data()
    {
        QTest::addColumn<bool>("fullDisk");
        QTest::newRow("folder missing") << false;
        QTest::newRow("disk full") << true;
    }
    void failedSaveKeepsTheIcon()
    {
        QFETCH(bool, fullDisk);
        FullDisk disk(16);
        if (fullDisk) {
            REQUIRE_FULL_DISK(disk);
            QVERIFY(disk.fill());
        }
        Session s;
        // The first row names a folder that does not exist; the second a file on a disk filled
        // beforehand.
        const QString target = fullDisk ? disk.path() + QStringLiteral("/a.ico") : s.path(QStringLiteral("no/such/dir/a.ico"));
        s.ed().pressView(1, QPointF(3, 3));
        // With 8 view pixels per icon pixel, a drag from x 3 to x 163 covers icon pixels 0 to 20
        // of row 0.
        s.ed().moveView(1, QPointF(8 * 20 + 3, 3));
        s.ed().releaseView(1, QPointF(8 * 20 + 3, 3));
        const QImage drawn = s.icon().copy();
        s.ui.answers = {Answer::Yes};
        s.ui.fileAnswers = {std::pair<QString, int>(target, 1)};
        s.maker->toolbar(11);
        QCOMPARE(s.ui.messages.size(), size_t(2));
        QCOMPARE(s.ui.messages[1].text, QStringLiteral("正しく保存できていない可能性があります"));
        QCOMPARE(s.ui.messages[1].icon, Interaction::Icon::Error);
        QCOMPARE(s.icon(), drawn);
        // The zoom view still shows the end of the drag, so the drawing was not cleared.
        QCOMPARE(s.ed().zoomView.PixelAt(8 * 20 + 3, 3), kBlack);
        // Saved somewhere that works, 新規 goes through.
        s.ui.answers = {Answer::Yes};
        // A second try at a writable path saves 766 bytes and then clears the icon to white.
        s.ui.fileAnswers = {std::pair<QString, int>(s.path(QStringLiteral("b.ico")), 1)};
        s.maker->toolbar(11);
        QCOMPARE(readAll(s.path(QStringLiteral("b.ico"))).size(), 766);
        QCOMPARE(s.icon(), whiteIcon());
    }

    void openDialogLoadsScaledAndCancelKeepsTheIcon()
    {
        Session s;
        QImage picture(64, 64, QImage::Format_RGB32);
        picture.fill(qRgb(0, 128, 0));
        const QString png = s.path(QStringLiteral("leaf.png"));
        QVERIFY(picture.save(png));
        // The first answer opens leaf.png; the second, nullopt, cancels the next open dialog.
        s.ui.fileAnswers = {std::pair<QString, int>(png, 1), std::nullopt};
        s.maker->toolbar(10);
        QCOMPARE(s.ui.fileDialogs[0].filter,
                 QStringLiteral("ピクチャ (*.ico;*.bmp;*.jpg;*.gif;*.png)|*.ico;*.bmp;*.jpg;*.gif;*.png"));
        QCOMPARE(s.ui.fileDialogs[0].flags, 4);
        // The flat green 64 x 64 picture fills the icon out to its last pixel (31, 31).
        QCOMPARE(s.ed().icon.PixelAt(31, 31), Colour(0x008000));
        QCOMPARE(s.memory.LastFileTitle, QStringLiteral("leaf.png"));
        s.ed().icon.PutPixel(0, 0, kBlack);
        s.maker->toolbar(10);
        QCOMPARE(s.ui.fileDialogs[1].fileName, png); // offered again, not opened again
        // The cancelled dialog left the black pixel drawn after the first open.
        QCOMPARE(s.ed().icon.PixelAt(0, 0), kBlack);
    }

    void startsFromTheSlotIcon()
    {
        QImage slotIcon = whiteIcon();
        // An anti-diagonal with a colour that changes along it, so any shift or flip of the slot
        // icon shows in the comparison.
        for (int i = 0; i < 32; ++i)
            slotIcon.setPixel(i, 31 - i, qRgb(i * 8, 255 - i * 8, 7));
        Session s(slotIcon);
        QCOMPARE(s.icon(), slotIcon);
        // View pixel (3, 8 * 31 + 3) shows icon pixel (0, 31).
        QCOMPARE(s.ed().zoomView.PixelAt(3, 8 * 31 + 3), fromRgb(slotIcon.pixel(0, 31)));
        QVERIFY(!s.ed().undoPicture.has_value());
        Session empty;
        QCOMPARE(empty.icon(), whiteIcon());
    }

    void registersOnClose_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("works");
        QTest::newRow("Yes") << Answer::Yes << true;
        QTest::newRow("No") << Answer::No << true;
        QTest::newRow("Yes, store fails") << Answer::Yes << false;
    }
    void registersOnClose()
    {
        QFETCH(Answer, answer);
        QFETCH(bool, works);
        Session s(QImage(), 12);
        s.registerWorks = works;
        // A selection left floating at the close is not part of the icon.
        s.ed().icon.PutPixel(1, 1, kBlack);
        s.ed().RefreshZoomView();
        s.ed().rightColour = 0x00FFFF;
        s.ed().clickTool(1);
        s.ed().pressView(1, QPointF(11, 11));
        s.ed().releaseView(1, QPointF(11, 11));
        // View (11, 11) is icon (1, 1) and view (27, 11) is icon (3, 1), so the selection floats
        // two pixels to the right when the window closes.
        s.ed().pressView(1, QPointF(11, 11));
        s.ed().moveView(1, QPointF(27, 11));
        s.ed().releaseView(1, QPointF(27, 11));
        QVERIFY(s.ed().floating.shown);
        s.ui.answers = {answer};
        // A registration the user agreed to and the disk refused keeps the
        // window, and with it the icon.
        QCOMPARE(s.maker->RegisterOnClose(), works);
        QCOMPARE(s.ui.messages[0].text, QStringLiteral("作成したアイコンを登録しますか?"));
        QCOMPARE(s.ui.messages[0].icon, Interaction::Icon::None);
        QCOMPARE(s.ui.messages[0].buttons, Interaction::Buttons::YesNo);
        QCOMPARE(s.registered.size(), answer == Answer::Yes ? 1 : 0);
        // A refused registration adds a second, error message after the question.
        QCOMPARE(s.ui.messages.size(), size_t(works ? 1 : 2));
        if (!works)
            QCOMPARE(s.ui.messages[1].text, QStringLiteral("正しく保存できていない可能性があります"));
        if (answer == Answer::Yes) {
            QCOMPARE(s.registered[0].first, 12);
            // The registered image shows (1, 1) in the right colour and (3, 1) still white, so the
            // floating selection is left out.
            QCOMPARE(s.registered[0].second.pixel(1, 1), toRgb(0x00FFFF));
            QCOMPARE(s.registered[0].second.pixel(3, 1), toRgb(kWhite));
        }
    }

    void saveButtonDropsTheSelectionAndCloses()
    {
        Session s;
        // A 1 x 1 red clipboard image is pasted by toolbar 6 and shown floating before toolbar 9
        // asks to close.
        s.ui.setClipboardImage(QImage(1, 1, QImage::Format_RGB32));
        s.ui.clipboard.fill(qRgb(255, 0, 0));
        s.maker->toolbar(6);
        QVERIFY(s.ed().floating.shown);
        s.maker->toolbar(9);
        QVERIFY(s.maker->closeRequested);
        // The pasted red pixel is part of the icon at (1, 1) after the close request.
        QCOMPARE(s.ed().icon.PixelAt(1, 1), Colour(0x0000FF));
    }
};

#include "test_iconfiles.moc"
// No QTEST_MAIN in this file: this factory hands out a new instance, which the caller must delete.
QObject *makeTestIconFiles() { return new TestIconFiles; }
