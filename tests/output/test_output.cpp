/*
 * Tests how the editor writes the map as PNG, BMP, JPEG and PDF and reads pictures back into it.
 * Toolbar commands run on an EditorFixture whose scripted interaction supplies file-dialog
 * answers, message-box answers and a clipboard, and records every message. Helpers build a sample
 * map with features that expose resampling or lossy colour, craft PNGs with false headers, and run
 * external checkers, skipping when one is missing outside CI. Failures are provoked with a plain
 * file used as a folder, a lowered file size limit or a filled disk, and any old file must stay
 * byte for byte. Preview zoom arithmetic, the preview window and the whole-map copy question are
 * checked too.
 */
#include "output/MapFiles.h"
#include "output/Output.h"
#include "output/PreviewModel.h"
#include "output/PreviewWindow.h"
#include "output/PreviewZoom.h"
#include "support/EditorFixture.h"
#include "support/Fifo.h"
#include "support/FullDisk.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPageSize>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>

namespace {

using Answer = Interaction::Answer;

const QRgb kBlockColour = qRgb(42, 127, 212); // used nowhere else on the sample map
const QRgb kYellow = qRgb(255, 255, 0);
// Positions in 32-pixel cells: the block covers pixels 64..95 across and 32..63 down, and the
// checkerboard covers 128..159 across and 64..95 down.
const QPoint kBlockCell(2, 1);
const QPoint kCheckerCell(4, 2);

// A map that looks like one: coloured icon cells, thin black roads, a
// one-pixel checkerboard that any smoothing would turn olive, a block of one
// colour that can be found again in a rendered page, and a strip of noise so
// no format can squeeze the file into a few bytes.
QImage sampleMap(int w = 320, int h = 256)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    const QRgb icons[] = {qRgb(200, 40, 40), qRgb(40, 160, 60), qRgb(90, 90, 90), qRgb(250, 200, 0)};
    // Icon squares are 16 by 16, at offsets 8 to 23 inside their 32-pixel cell, in cells where (cx
    // + 2 * cy) % 3 is 0. Cell (0, 0) gets icons[0] and cell (1, 1) gets icons[2].
    for (int cy = 0; cy < h / 32; ++cy) {
        for (int cx = 0; cx < w / 32; ++cx) {
            if ((cx + 2 * cy) % 3 == 0) {
                for (int y = 8; y < 24; ++y)
                    for (int x = 8; x < 24; ++x)
                        img.setPixel(cx * 32 + x, cy * 32 + y, icons[(cx + cy) % 4]);
            }
        }
    }
    // The roads are drawn over the icons, at row h / 2 and column w / 3; for 320 by 256 these are
    // row 128 and column 106.
    for (int x = 0; x < w; ++x)
        img.setPixel(x, h / 2, qRgb(0, 0, 0));
    for (int y = 0; y < h; ++y)
        img.setPixel(w / 3, y, qRgb(0, 0, 0));
    // The block and the checkerboard reach x 159 and y 95, so smaller maps stop here with only
    // icons and roads.
    if (w < 160 || h < 128)
        return img;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            img.setPixel(kBlockCell.x() * 32 + x, kBlockCell.y() * 32 + y, kBlockColour);
            // Pixels where x + y is even are yellow and odd ones black, a one-pixel checkerboard.
            img.setPixel(kCheckerCell.x() * 32 + x, kCheckerCell.y() * 32 + y,
                         (x + y) % 2 ? qRgb(0, 0, 0) : kYellow);
        }
    }
    // The fixed seed makes every call produce the same noise, in rows h - 40 to h - 9 (216 to 247
    // for a 256-high map). Each step is a linear congruential update, and the colour takes the top
    // three bytes of the state.
    quint32 seed = 12345;
    for (int y = h - 40; y < h - 8; ++y) {
        for (int x = 0; x < w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            img.setPixel(x, y, qRgb(seed >> 24, (seed >> 16) & 0xFF, (seed >> 8) & 0xFF));
        }
    }
    return img;
}

void setMap(Editor &ed, const QImage &img)
{
    // The canvas is sized to the image before the picture is set, so the map's width and height
    // match the image.
    ed.canvas.resizeMap(img.width(), img.height());
    ed.canvas.mapPicture.SetPicture(img, true);
}

// A file that cannot be opened reads as an empty array, which then fails any comparison with
// expected bytes.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QVERIFY returns only from this helper; a failed open records a test failure while the caller
// keeps running.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray pngBytes(const QImage &img)
{
    QByteArray bytes;
    // Encodes into memory with Qt's PNG writer, so the bytes are what Qt would write to a file.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(img);
    return bytes;
}

quint32 crc32(const QByteArray &data)
{
    // Bitwise reflected CRC-32 as PNG chunks use. 0u - (crc & 1u) is all ones when the low bit is
    // set and zero otherwise, so the polynomial is XORed in only then.
    quint32 crc = 0xFFFFFFFFu;
    for (char ch : data) {
        crc ^= static_cast<unsigned char>(ch);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A well-formed PNG whose header announces another size than its data holds.
QByteArray pngWithHeaderSize(quint32 w, quint32 h)
{
    // A 4-by-4 PNG: 8 signature bytes, then the IHDR chunk with its length at 8, type at 12, width
    // at 16 and height at 20, and its CRC at 29 after 13 data bytes.
    QByteArray bytes = pngBytes(sampleMap(32, 32).copy(0, 0, 4, 4));
    auto put32 = [&](int at, quint32 v) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = char((v >> (24 - 8 * i)) & 0xFF);
    };
    put32(16, w);
    put32(20, h);
    // The CRC covers the 4 type bytes and the 13 data bytes, 17 bytes from offset 12. The chunk
    // therefore stays valid, and only the announced size is false.
    put32(29, crc32(bytes.mid(12, 17))); // IHDR type and data
    return bytes;
}

// Label and pattern pairs joined by |. The file type numbers 1 to 4 used in these tests follow
// this order.
QString saveFilter() { return QStringLiteral("PNGファイル|*.png|BMPファイル|*.bmp|JPGファイル|*.jpg|PDFファイル|*.pdf"); }

struct ToolResult {
    // Stays -1 when the tool timed out or did not exit normally.
    int code = -1;
    QByteArray out;
};

ToolResult runTool(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    // Waits up to 120 seconds. A timeout or an abnormal exit returns the default result with code
    // -1 and no output.
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit)
        return {};
    // Standard output and error are joined so that either can appear in a failure message.
    return {p.exitCode(), p.readAllStandardOutput() + p.readAllStandardError()};
}

// Looks the tool up on PATH. With CI set to true a missing tool fails the test; elsewhere the test
// is skipped. The do-while wrapper keeps the macro a single statement.
#define REQUIRE_TOOL(name)                                                                        \
    do {                                                                                          \
        if (QStandardPaths::findExecutable(QStringLiteral(name)).isEmpty()) {                     \
            if (qgetenv("CI") == "true")                                                          \
                QFAIL(name " is not installed (make deps installs it)");                         \
            QSKIP(name " is not installed; run make deps to check files with it");               \
        }                                                                                         \
    } while (0)

QString imageFormatOf(const QString &path)
{
    // Returns the format name QImageReader reports for the file, or empty when it cannot tell.
    QImageReader r(path);
    return QString::fromLatin1(r.format());
}

// Holds the process's file size limit low, as a full disk would.
struct FileSizeLimit {
    // The limits in force before, which the destructor restores so that later tests can write
    // freely.
    rlimit old{};
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit l = old;
        // Only the soft limit is lowered; the hard limit is kept.
        l.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &l);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old); }
};

} // namespace

class TestOutput : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Writes beyond the file size limit fail with an error instead of
        // killing the test.
        std::signal(SIGXFSZ, SIG_IGN);
    }

    // Types 1 to 4 are PNG, BMP, JPEG and PDF. The rows fix the exact written name for each typed
    // name and type, including mixed-case endings, a PDF written under a .png name, and names
    // without an ending, which are written as typed.
    void savedUnderTheNameForItsType_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("written");
        QTest::newRow("a.jpg as PNG") << "a.jpg" << 1 << "a.png";
        QTest::newRow("a.jpg as JPEG") << "a.jpg" << 3 << "a.jpg";
        QTest::newRow("a.Jpg as PNG") << "a.Jpg" << 1 << "a.Jpg";
        QTest::newRow("a.BMP as PNG") << "a.BMP" << 1 << "a.png";
        QTest::newRow("a.PNG as BMP") << "a.PNG" << 2 << "a.bmp";
        QTest::newRow("a.bMp as JPEG") << "a.bMp" << 3 << "a.bMp";
        QTest::newRow("a.png as JPEG") << "a.png" << 3 << "a.jpg";
        QTest::newRow("a.png as PDF") << "a.png" << 4 << "a.png";
        for (int t = 1; t <= 4; ++t)
            QTest::addRow("no ending, type %d", t) << "a" << t << "a";
    }
    void savedUnderTheNameForItsType()
    {
        QFETCH(QString, typed);
        QFETCH(int, type);
        QFETCH(QString, written);
        QTemporaryDir dir;
        EditorFixture f;
        setMap(*f, sampleMap());
        // The scripted dialog returns the typed path and the chosen type.
        f.ui.fileAnswers.push_back(std::make_pair(dir.filePath(typed), type));
        f->RunToolbarCommand(ToolbarButton::Save, 1);
        // Exactly one file, with the expected name, is left in the fresh folder.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{written});
        const QString path = dir.filePath(written);
        // Indexed by type; index 0 is never used because types start at 1.
        const char *formats[] = {"", "png", "bmp", "jpeg"};
        if (type == 4)
            QVERIFY(readAll(path).startsWith("%PDF-"));
        else
            QCOMPARE(imageFormatOf(path), QString::fromLatin1(formats[type]));
        // No message: no overwrite question and no error.
        QVERIFY(f.ui.messages.empty());
    }

    void fileDialogsKeepWhatTheyShould()
    {
        QTemporaryDir dir;
        EditorFixture f;
        f.ui.fileAnswers.push_back(std::make_pair(dir.filePath("m.jpg"), 3));
        // The two empty answers cancel the open and the second save, so only the first dialog
        // leads to a write.
        f.ui.fileAnswers.push_back(std::nullopt);
        f.ui.fileAnswers.push_back(std::nullopt);
        f->RunToolbarCommand(ToolbarButton::Save, 1);
        f->RunToolbarCommand(ToolbarButton::Open, 1);
        f->RunToolbarCommand(ToolbarButton::Save, 1);
        QCOMPARE(f.ui.fileDialogs.size(), size_t(3));
        const auto &first = f.ui.fileDialogs[0], &open = f.ui.fileDialogs[1], &again = f.ui.fileDialogs[2];
        QCOMPARE(first.filter, saveFilter());
        QCOMPARE(first.filterIndex, 1);
        QVERIFY(first.fileName.isEmpty());
        QCOMPARE(open.filter, QStringLiteral("ピクチャ (*.png;*.bmp;*.jpg;*.gif)|*.png;*.bmp;*.jpg;*.gif"));
        QCOMPARE(open.flags, 4);
        QCOMPARE(open.fileName, dir.filePath("m.jpg")); // opening offers the last name
        QCOMPARE(again.filter, saveFilter());
        QCOMPARE(again.filterIndex, 3); // the type chosen last time
        QVERIFY(again.fileName.isEmpty());
    }

    void overwriteIsAskedFor_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("yes");
        QTest::newRow("PNG, No") << 1 << "m.png" << false;
        QTest::newRow("PNG, Yes") << 1 << "m.png" << true;
        QTest::newRow("BMP, No") << 2 << "m.bmp" << false;
        QTest::newRow("JPEG, No") << 3 << "m.jpg" << false;
        QTest::newRow("JPEG, Yes") << 3 << "m.jpg" << true;
        // PDF rows never show the question. Because yes is true for them, the queued Yes stays
        // unused and the old contents are replaced.
        QTest::newRow("PDF, never asked") << 4 << "m.pdf" << true;
    }
    void overwriteIsAskedFor()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(bool, yes);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        // Known old contents show whether the file was replaced.
        writeAll(path, "old contents");
        EditorFixture f;
        setMap(*f, sampleMap());
        f.ui.fileAnswers.push_back(std::make_pair(path, type));
        f.ui.answers.push_back(yes ? Answer::Yes : Answer::No);
        f->RunToolbarCommand(ToolbarButton::Save, 1);
        if (type == 4) {
            QVERIFY(f.ui.messages.empty());
        } else {
            QCOMPARE(f.ui.messages.size(), size_t(1));
            const auto &m = f.ui.messages[0];
            QCOMPARE(m.title, QStringLiteral("名前を付けて保存"));
            QCOMPARE(m.text, path + QStringLiteral(" は既に存在します。上書き保存しますか？"));
            QCOMPARE(m.icon, Interaction::Icon::Warning);
            QCOMPARE(m.buttons, Interaction::Buttons::YesNo);
            QCOMPARE(m.defaultButton, Answer::No);
        }
        // The file keeps its old contents exactly when No was answered, and no second file appears
        // under another name.
        QCOMPARE(readAll(path) == "old contents", !yes);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1);
    }

    void pngPassesPngcheckAndOpensAsTheSameMap()
    {
        REQUIRE_TOOL("pngcheck");
        QTemporaryDir dir;
        const QString path = dir.filePath("map.png");
        EditorFixture f;
        const QImage original = sampleMap();
        setMap(*f, original);
        f.ui.fileAnswers.push_back(std::make_pair(path, 1));
        f->RunToolbarCommand(ToolbarButton::Save, 1);
        const ToolResult check = runTool(QStringLiteral("pngcheck"), {path});
        QVERIFY2(check.code == 0, check.out.constData());

        // The map is replaced by a 96-by-96 one before opening, so matching the original
        // afterwards proves the file was read.
        setMap(*f, QImage(96, 96, QImage::Format_RGB32));
        const QString label = f->sizeLabel;
        f.ui.fileAnswers.push_back(std::make_pair(path, 1));
        f->RunToolbarCommand(ToolbarButton::Open, 1);
        QCOMPARE(f->canvas.mapPicture.Image(), original);
        // 320 by 256 pixels is 10 by 8 cells.
        QCOMPARE(f->canvas.mapWidth() / 32, 10);
        QCOMPARE(f->canvas.mapHeight() / 32, 8);
        QVERIFY(f->undo.empty());       // opening is not an edit to undo
        QCOMPARE(f->sizeLabel, label);     // only start-up and the size dialog rewrite it
        QVERIFY(f.ui.messages.empty());
    }

    void bmpAndJpegReadBackByAnotherDecoder_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("magick");
        QTest::newRow("BMP") << 2 << "map.bmp" << "BMP";
        QTest::newRow("JPEG") << 3 << "map.jpg" << "JPEG";
    }
    void bmpAndJpegReadBackByAnotherDecoder()
    {
        REQUIRE_TOOL("identify");
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(QString, magick);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        EditorFixture f;
        // 352 by 224, which is 11 by 7 cells, so the reported size cannot match a default sample
        // by chance.
        setMap(*f, sampleMap(352, 224));
        f.ui.fileAnswers.push_back(std::make_pair(path, type));
        f->RunToolbarCommand(ToolbarButton::Save, 1);
        const ToolResult r = runTool(QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%m %w %h"), path});
        QCOMPARE(r.code, 0);
        // ImageMagick names the Windows 3 bitmap header "BMP3".
        const QStringList seen = QString::fromLatin1(r.out).trimmed().split(QLatin1Char(' '));
        QCOMPARE(seen.size(), 3);
        QVERIFY2(seen[0].startsWith(magick), r.out.constData());
        QCOMPARE(seen.mid(1), (QStringList{"352", "224"}));
        const QByteArray bytes = readAll(path);
        if (type == 2) {
            // Byte 28 is the bits-per-pixel field: 14 bytes of file header plus 14 bytes into the
            // info header.
            QCOMPARE(int(static_cast<unsigned char>(bytes[28])), 24); // bits per pixel
        } else {
            // Lossy, but a flat colour block comes back close to itself.
            const QImage back(path);
            // The centre of the block cell, (80, 48), away from its edges where neighbouring
            // colours bleed in.
            const QColor c = back.pixelColor(kBlockCell.x() * 32 + 16, kBlockCell.y() * 32 + 16);
            const QColor want = QColor(kBlockColour);
            // Each channel may drift by at most 4.
            QVERIFY(qAbs(c.red() - want.red()) <= 4 && qAbs(c.green() - want.green()) <= 4
                    && qAbs(c.blue() - want.blue()) <= 4);
        }
    }

    void jpegKeepsThinColouredLines()
    {
        // A map is mostly one-pixel coloured lines; halving the colour
        // resolution would turn a red line brown.
        QImage map(96, 96, QImage::Format_RGB32);
        map.fill(Qt::white);
        for (int x = 0; x < 96; ++x) {
            map.setPixel(x, 10, qRgb(230, 0, 0));
            map.setPixel(x, 41, qRgb(0, 0, 200));
            map.setPixel(x, 70, qRgb(0, 140, 0));
        }
        QTemporaryDir dir;
        const QString path = dir.filePath("lines.jpg");
        // Written with writeMapFile directly, without the editor.
        QVERIFY(writeMapFile(map, path, MapFileType::Jpeg));
        const QImage back(path, "JPEG");
        QCOMPARE(back.size(), map.size());
        int worst = 0;
        for (int y : {10, 41, 70}) {
            // Columns 8 to 87 leave the ends of each line out.
            for (int x = 8; x < 88; ++x) {
                const QRgb a = map.pixel(x, y), b = back.pixel(x, y);
                worst = std::max({worst, qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))});
            }
        }
        // The largest channel difference over all three lines must stay within 12.
        QVERIFY2(worst <= 12, qPrintable(QString::number(worst)));
    }

    void pdfPassesQpdfAndShowsTheMapWithSharpPixels()
    {
        REQUIRE_TOOL("qpdf");
        REQUIRE_TOOL("pdftoppm");
        QTemporaryDir dir;
        const QString path = dir.filePath("map.pdf");
        EditorFixture f;
        const QImage map = sampleMap();
        setMap(*f, map);
        f.ui.fileAnswers.push_back(std::make_pair(path, 4));
        f->RunToolbarCommand(ToolbarButton::Save, 1);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("map.pdf")});

        const ToolResult check = runTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), path});
        QVERIFY2(check.code == 0, check.out.constData());
        // The page count is taken from the check output, or from a separate page-count query when
        // that text is absent.
        QVERIFY(check.out.contains("1 page") || runTool(QStringLiteral("qpdf"), {QStringLiteral("--show-npages"), path}).out.trimmed() == "1");

        // Rendered so one map pixel covers more than four page pixels:
        // without smoothing every page pixel inside the map is one of the
        // map's own colours.
        const int dpi = 200;
        const QString prefix = dir.filePath("page");
        const ToolResult render = runTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), QStringLiteral("-singlefile"), path, prefix});
        QVERIFY2(render.code == 0, render.out.constData());
        const QImage page = QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!page.isNull());
        const QSize a4 = QPageSize(QPageSize::A4).sizePixels(dpi);
        // The rendered page must be A4 at 200 dpi, within 2 pixels each way.
        QVERIFY(qAbs(page.width() - a4.width()) <= 2 && qAbs(page.height() - a4.height()) <= 2);

        const QSize pageDots = QPageSize(QPageSize::A4).sizePixels(kPdfDotsPerInch);
        // The same layout the writer uses, in PDF dots, with the margin converted from millimetres
        // to dots.
        const QRect onPage = pdfMapRect(map.size(), pageDots, int(kPdfMarginMm / 25.4 * kPdfDotsPerInch));
        const double k = double(dpi) / kPdfDotsPerInch; // page pixels per dot
        const double px = onPage.width() / double(map.width()) * k; // page pixels per map pixel
        QVERIFY(px > 4);

        // The block of the map's one distinctive colour, where the layout puts it.
        QRect found;
        // Bounding box of every page pixel with exactly the block colour; QRect |= grows it to
        // cover each hit.
        for (int y = 0; y < page.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(page.constScanLine(y));
            for (int x = 0; x < page.width(); ++x) {
                if (line[x] == kBlockColour)
                    found |= QRect(x, y, 1, 1);
            }
        }
        QVERIFY2(!found.isEmpty(), "the map's colour block is not on the rendered page");
        // Expected block corner: the map rectangle's corner in page pixels, plus two cells of 32
        // map pixels across and one cell down, at px page pixels each.
        const double left = (onPage.left() * k) + kBlockCell.x() * 32 * px;
        const double top = (onPage.top() * k) + kBlockCell.y() * 32 * px;
        QVERIFY2(qAbs(found.left() - left) <= 2 && qAbs(found.top() - top) <= 2, qPrintable(QStringLiteral("block at %1,%2, expected %3,%4").arg(found.left()).arg(found.top()).arg(left).arg(top)));
        // The block must also span 32 map pixels each way, within 2 page pixels.
        QVERIFY(qAbs(found.width() - 32 * px) <= 2 && qAbs(found.height() - 32 * px) <= 2);
        // Centred on the sheet.
        QVERIFY(qAbs(onPage.center().x() * k - page.width() / 2.0) <= 2);

        // Inset by 2 page pixels on each side, so that pixels on the checker cell's edge, beside
        // white or other cells, are not counted.
        const QRect checker(int((onPage.left() * k) + kCheckerCell.x() * 32 * px) + 2,
                            int((onPage.top() * k) + kCheckerCell.y() * 32 * px) + 2, int(32 * px) - 4,
                            int(32 * px) - 4);
        int black = 0, yellow = 0;
        for (int y = checker.top(); y <= checker.bottom(); ++y) {
            for (int x = checker.left(); x <= checker.right(); ++x) {
                const QRgb p = page.pixel(x, y);
                if (p == qRgb(0, 0, 0))
                    ++black;
                else if (p == kYellow)
                    ++yellow;
                else
                    QFAIL(qPrintable(QStringLiteral("blended pixel %1 at %2,%3").arg(p, 8, 16).arg(x).arg(y)));
            }
        }
        // Both colours must be present, so the checkerboard did not collapse into one colour.
        QVERIFY(black > 0 && yellow > 0);
    }

    void pdfPlacementUsesWholeDotsPerPixel_data()
    {
        QTest::addColumn<QSize>("map");
        QTest::addColumn<int>("scale");
        // A4 at 600 dpi is 4961 x 7016 dots; 236 dots of margin leave 4489 x 6544.
        QTest::newRow("10x8 cells") << QSize(320, 256) << 14;
        QTest::newRow("64x64 cells") << QSize(2048, 2048) << 2;
        QTest::newRow("3x64 cells") << QSize(96, 2048) << 3;
    }
    void pdfPlacementUsesWholeDotsPerPixel()
    {
        QFETCH(QSize, map);
        QFETCH(int, scale);
        const QSize page = QPageSize(QPageSize::A4).sizePixels(600);
        const QRect r = pdfMapRect(map, page, 236);
        QCOMPARE(r.size(), map * scale);
        // The rectangle stays inside the margins on every side.
        QVERIFY(QRect(QPoint(236, 236), page - QSize(472, 472)).contains(r));
        // Horizontally centred: left + right equals page width - 1 within 1. For 320 wide at scale
        // 14, 4480 dots leave 481, giving left 240 and right 4719, which sum to 4959 against 4960.
        QVERIFY(qAbs((r.left() + r.right()) - (page.width() - 1)) <= 1);
    }

    void failedSaveIntoUnwritablePlaceIsReported_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("title");
        QTest::newRow("PNG") << 1 << "png保存";
        QTest::newRow("BMP") << 2 << "bmp保存";
        QTest::newRow("JPEG") << 3 << "jpg保存";
        QTest::newRow("PDF") << 4 << "pdf保存";
    }
    void failedSaveIntoUnwritablePlaceIsReported()
    {
        QFETCH(int, type);
        QFETCH(QString, title);
        QTemporaryDir dir;
        // A "folder" that is a plain file cannot take a file, even for root.
        const QString notAFolder = dir.filePath("plain");
        writeAll(notAFolder, "just a file");
        EditorFixture f;
        setMap(*f, sampleMap());
        // The target path goes through the plain file, so creating it fails for every type.
        f.ui.fileAnswers.push_back(std::make_pair(notAFolder + QStringLiteral("/map"), type));
        f->RunToolbarCommand(ToolbarButton::Save, 1);
        QCOMPARE(f.ui.messages.size(), size_t(1));
        const auto &m = f.ui.messages[0];
        QCOMPARE(m.title, title);
        QCOMPARE(m.text, QStringLiteral("正しく保存できていない可能性があります"));
        QCOMPARE(m.icon, Interaction::Icon::Error);
        QCOMPARE(m.buttons, Interaction::Buttons::Ok);
        QCOMPARE(readAll(notAFolder), QByteArray("just a file"));
        // No other file or folder was left behind in the folder.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"plain"});
    }

    void failedSaveLeavesTheOldFileWhole_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::newRow("PNG") << 1 << "map.png" << "png保存";
        QTest::newRow("BMP") << 2 << "map.bmp" << "bmp保存";
        QTest::newRow("JPEG") << 3 << "map.jpg" << "jpg保存";
        QTest::newRow("PDF") << 4 << "map.pdf" << "pdf保存";
    }
    void failedSaveLeavesTheOldFileWhole()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(QString, title);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        // 600 bytes, under the 2 KB limit that is applied later.
        const QByteArray old(600, 'o');
        writeAll(path, old);
        EditorFixture f;
        setMap(*f, sampleMap());
        f.ui.fileAnswers.push_back(std::make_pair(path, type));
        // Answers the overwrite question, so the save goes on to write.
        f.ui.answers.push_back(Answer::Yes);
        {
            // The disk fills up after 2 KB of the new file.
            FileSizeLimit full(2048);
            // The limit is restored when full goes out of scope at the closing brace, before the
            // checks read the file.
            f->RunToolbarCommand(ToolbarButton::Save, 1);
        }
        // back() is used because the overwrite question is recorded first.
        QVERIFY(!f.ui.messages.empty());
        QCOMPARE(f.ui.messages.back().title, title);
        QCOMPARE(f.ui.messages.back().text, QStringLiteral("正しく保存できていない可能性があります"));
        QCOMPARE(f.ui.messages.back().icon, Interaction::Icon::Error);
        QCOMPARE(readAll(path), old);
        // Hidden files are listed too, so a leftover file whose name starts with a dot would show
        // here.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }

    // Reuses the rows of the size-limit test.
    void saveOntoAFullDiskLeavesTheOldFileWhole_data() { failedSaveLeavesTheOldFileWhole_data(); }
    void saveOntoAFullDiskLeavesTheOldFileWhole()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(QString, title);
        FullDisk disk;
        REQUIRE_FULL_DISK(disk);
        const QString path = disk.path() + QLatin1Char('/') + name;
        const QByteArray old(600, 'o');
        writeAll(path, old);
        // The old file is written before the disk is filled, so it exists whole while the save
        // runs.
        QVERIFY(disk.fill());
        EditorFixture f;
        setMap(*f, sampleMap(128, 256)); // no noise: a few kilobytes, held in the writer's buffer
        f.ui.fileAnswers.push_back(std::make_pair(path, type));
        f.ui.answers.push_back(Answer::Yes);
        f->RunToolbarCommand(9, 1);
        QVERIFY(!f.ui.messages.empty());
        QCOMPARE(f.ui.messages.back().title, title);
        QCOMPARE(f.ui.messages.back().text, QStringLiteral("正しく保存できていない可能性があります"));
        QCOMPARE(f.ui.messages.back().icon, Interaction::Icon::Error);
        QCOMPARE(readAll(path), old);
        // Besides .filler, which is present after fill(), only the map file may remain.
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{".filler", name}));
    }

    void pngHeaderIsReadByteByByte_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("loads");
        QTest::addColumn<QSize>("size");
        const QByteArray good = pngBytes(sampleMap(32, 32));
        QByteArray wrongSignature = good;
        // Index 3 is the G of the PNG signature.
        wrongSignature[3] = 'g';
        QTest::newRow("valid") << good << true << QSize(32, 32);
        QTest::newRow("wrong signature") << wrongSignature << false << QSize();
        // 20 bytes end after the width and before the height; 5 bytes end inside the 8-byte
        // signature.
        QTest::newRow("ends inside the header") << good.left(20) << false << QSize();
        QTest::newRow("ends inside the signature") << good.left(5) << false << QSize();
        QTest::newRow("empty") << QByteArray() << false << QSize();
        // 65636 wide. The test expects a width of 100, the lower 16 bits of 65636, and pixels from
        // the first 100 columns, which the x-based colours tell apart.
        QImage wide(65536 + 100, 3, QImage::Format_RGB32);
        for (int x = 0; x < wide.width(); ++x)
            for (int y = 0; y < 3; ++y)
                wide.setPixel(x, y, qRgb(x & 0xFF, (x >> 8) & 0xFF, y * 80));
        QTest::newRow("wider than 65535") << pngBytes(wide) << true << QSize(100, 3);
    }
    void pngHeaderIsReadByteByByte()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, loads);
        QFETCH(QSize, size);
        QTemporaryDir dir;
        const QString path = dir.filePath("p.png");
        writeAll(path, bytes);
        // Filled with a known colour so that a failed load can be shown to leave every pixel
        // unchanged.
        Picture picture(40, 20, kWhite);
        picture.FillBox(0, 0, 39, 19, 0x123456);
        const QImage before = picture.Image();
        QCOMPARE(LoadPngPicture(picture, path), loads);
        if (!loads) {
            QCOMPARE(picture.Image(), before);
            return;
        }
        QCOMPARE(picture.size(), size);
        const QImage decoded = QImage::fromData(bytes).convertToFormat(QImage::Format_RGB32);
        // Compared with Qt's own decoding, cropped to the size the loader reports.
        QCOMPARE(picture.Image(), decoded.copy(QRect(QPoint(0, 0), size)));
    }

    void openedPictureBecomesWholeCells_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QSize>("map");
        QTest::addColumn<bool>("exact"); // lossless, so every pixel can be compared
        // Sizes round up to whole 32-pixel cells, with 96 as the least and 2048 as the most: 100
        // by 50 becomes 128 by 96, and 3000 by 40 becomes 2048 by 96.
        QTest::newRow("100x50 PNG") << QSize(100, 50) << "png" << QSize(128, 96) << true;
        QTest::newRow("3000x40 PNG") << QSize(3000, 40) << "png" << QSize(2048, 96) << true;
        QTest::newRow("96x96 PNG") << QSize(96, 96) << "png" << QSize(96, 96) << true;
        QTest::newRow("2048x2048 PNG") << QSize(2048, 2048) << "png" << QSize(2048, 2048) << true;
        QTest::newRow("90x2100 PNG") << QSize(90, 2100) << "png" << QSize(96, 2048) << true;
        QTest::newRow("100x50 BMP") << QSize(100, 50) << "bmp" << QSize(128, 96) << true;
        QTest::newRow("3000x40 JPEG") << QSize(3000, 40) << "jpg" << QSize(2048, 96) << false;
        QTest::newRow("2100x2200 JPEG") << QSize(2100, 2200) << "jpg" << QSize(2048, 2048) << false;
    }
    void openedPictureBecomesWholeCells()
    {
        QFETCH(QSize, picture);
        QFETCH(QString, format);
        QFETCH(QSize, map);
        QFETCH(bool, exact);
        QImage src(picture, QImage::Format_RGB32);
        for (int y = 0; y < src.height(); ++y)
            for (int x = 0; x < src.width(); ++x)
                src.setPixel(x, y, qRgb(x % 251, y % 241, (x / 251) * 19 % 256));
        QTemporaryDir dir;
        const QString path = dir.filePath("in." + format);
        QVERIFY(src.save(path, format == "jpg" ? "jpeg" : format.toLatin1().constData(), 95));
        EditorFixture f;
        f.ui.fileAnswers.push_back(std::make_pair(path, 1));
        f->RunToolbarCommand(ToolbarButton::Open, 1);
        QVERIFY(f.ui.messages.empty());
        const QImage &m = f->canvas.mapPicture.Image();
        QCOMPARE(m.size(), map);
        // The part of the picture that fits in the map; every map pixel outside it must be white.
        const QRect kept = QRect(QPoint(0, 0), picture).intersected(m.rect());
        if (exact)
            QCOMPARE(m.copy(kept), src.copy(kept));
        // Whatever the picture does not cover is white.
        for (int y = 0; y < m.height(); ++y)
            for (int x = kept.right() + 1; x < m.width(); ++x)
                QCOMPARE(m.pixel(x, y), qRgb(255, 255, 255));
        // Below the picture only column 0 is checked; to the right of it every pixel is.
        for (int y = kept.bottom() + 1; y < m.height(); ++y)
            QCOMPARE(m.pixel(0, y), qRgb(255, 255, 255));
        QVERIFY(f->undo.empty());
    }

    void pngWidthIsTakenFromItsLowerHalf()
    {
        // 65536 wide: the lower half of the width is 0, so the map is 96
        // wide, and 100 rows make it 128 high; nothing of the picture shows.
        QImage wide(65536, 100, QImage::Format_RGB32);
        wide.fill(qRgb(200, 0, 0));
        QTemporaryDir dir;
        const QString path = dir.filePath("wide.png");
        QVERIFY(wide.save(path));
        EditorFixture f;
        f.ui.fileAnswers.push_back(std::make_pair(path, 1));
        f->RunToolbarCommand(10, 1);
        QVERIFY(f.ui.messages.empty());
        QImage white(96, 128, QImage::Format_RGB32);
        white.fill(qRgb(255, 255, 255));
        QCOMPARE(f->canvas.mapPicture.Image(), white);
    }

    void gifOpensThroughTheGenericReader()
    {
        REQUIRE_TOOL("convert");
        QTemporaryDir dir;
        QImage src(70, 40, QImage::Format_RGB32);
        src.fill(qRgb(255, 0, 0));
        for (int x = 0; x < 70; ++x)
            src.setPixel(x, x % 40, qRgb(0, 0, 255));
        const QString png = dir.filePath("src.png"), gif = dir.filePath("in.gif");
        QVERIFY(src.save(png));
        QCOMPARE(runTool(QStringLiteral("convert"), {png, gif}).code, 0);
        EditorFixture f;
        f.ui.fileAnswers.push_back(std::make_pair(gif, 1));
        f->RunToolbarCommand(ToolbarButton::Open, 1);
        QVERIFY(f.ui.messages.empty());
        const QImage &m = f->canvas.mapPicture.Image();
        // 70 by 40 rounds up to the 96 minimum both ways; (80, 50) lies outside the picture.
        QCOMPARE(m.size(), QSize(96, 96));
        QCOMPARE(m.copy(0, 0, 70, 40), src);
        QCOMPARE(m.pixel(80, 50), qRgb(255, 255, 255));
    }

    void unreadablePictureLeavesTheMapAndSaysSo_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QByteArray damaged = pngBytes(sampleMap(64, 64));
        // 40 bytes starting 20 past the IDAT tag are XORed with 0x5A, which damages the compressed
        // data while the signature and header stay intact.
        const int idat = damaged.indexOf("IDAT");
        for (int i = idat + 20; i < idat + 60; ++i)
            damaged[i] = char(damaged[i] ^ 0x5A);
        QByteArray notPng = pngBytes(sampleMap(32, 32));
        notPng[0] = 'x';
        QTest::newRow("damaged PNG") << "d.png" << damaged;
        // The header sizes do not match the 4-by-4 data, and the endings vary in case.
        QTest::newRow("header announces 60000x60000") << "g.PNG" << pngWithHeaderSize(60000, 60000);
        QTest::newRow("header announces 65535x65535") << "g.Png" << pngWithHeaderSize(65535, 65535);
        QTest::newRow("not a PNG") << "n.png" << notPng;
        // Real PNG bytes under a .pNg ending; the test expects this file to be refused too.
        QTest::newRow("PNG data under .pNg") << "p.pNg" << pngBytes(sampleMap(32, 32));
        QTest::newRow("garbage BMP") << "b.bmp" << QByteArray("BM this is not a bitmap at all");
        QTest::newRow("missing file") << "gone.jpg" << QByteArray();
    }
    void unreadablePictureLeavesTheMapAndSaysSo()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        // Empty bytes mean the file is never written, so the path does not exist.
        if (!bytes.isEmpty())
            writeAll(path, bytes);
        EditorFixture f;
        const QImage original = sampleMap();
        setMap(*f, original);
        f->outputPicture.SetPicture(original); // as a save before would leave it
        f.ui.fileAnswers.push_back(std::make_pair(path, 1));
        f->RunToolbarCommand(ToolbarButton::Open, 1);
        QCOMPARE(f.ui.messages.size(), size_t(1));
        QCOMPARE(f.ui.messages[0].title, f->caption);
        QCOMPARE(f.ui.messages[0].text, QStringLiteral("読み込めません"));
        QCOMPARE(f.ui.messages[0].icon, Interaction::Icon::Warning);
        // The map keeps its original picture, and no undo step is added.
        QCOMPARE(f->canvas.mapPicture.Image(), original);
        QVERIFY(f->undo.empty());
        // The output picture, the open command's scratch, is left cleared.
        const QImage &scratch = f->outputPicture.Image();
        QCOMPARE(scratch.size(), original.size());
        for (int y = 0; y < scratch.height(); ++y)
            for (int x = 0; x < scratch.width(); ++x)
                QCOMPARE(scratch.pixel(x, y), qRgb(255, 255, 255));
    }

    void fifoOpensAsNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("PNG") << "pipe.png";
        QTest::newRow("BMP") << "pipe.bmp";
    }
    void fifoOpensAsNothing()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        // The path is a named pipe; opening it for reading in the usual way waits for a writer.
        Fifo fifo(dir.filePath(name));
        EditorFixture f;
        f.ui.fileAnswers.push_back(std::make_pair(fifo.path, 1));
        QElapsedTimer t;
        t.start();
        f->RunToolbarCommand(10, 1);
        // The whole open must finish within one second.
        QVERIFY2(t.elapsed() < 1000, "the reader waited for a writer");
        QCOMPARE(f.ui.messages.size(), size_t(1));
        QCOMPARE(f.ui.messages[0].text, QStringLiteral("読み込めません"));
    }

    void previewZoom_data()
    {
        QTest::addColumn<QSize>("map");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QRect>("shown");
        const QSize small(320, 256), big(2048, 2048);
        // Client area 1280 by 1000. One to one centres the map at (1280 - 320) / 2 = 480 and (1000
        // - 256) / 2 = 372. Doubled to 640 by 512, it sits at 320 and 244; halved to 160 by 128,
        // at 560 and 436.
        QTest::newRow("320x256 one to one") << small << 0 << QRect(480, 372, 320, 256);
        QTest::newRow("320x256 doubled") << small << 1 << QRect(320, 244, 640, 512);
        QTest::newRow("320x256 halved") << small << 2 << QRect(560, 436, 160, 128);
        // c = 1000 / 2080 gives 984.6, shown as 985 and centred.
        QTest::newRow("2048 fitted") << big << 2 << QRect(148, 8, 985, 985);
        // Larger than the client, so centring gives negative offsets: (1280 - 2048) / 2 = -384 and
        // (1000 - 2048) / 2 = -524.
        QTest::newRow("2048 one to one, cut off") << big << 0 << QRect(-384, -524, 2048, 2048);
    }
    void previewZoom()
    {
        QFETCH(QSize, map);
        QFETCH(int, mode);
        QFETCH(QRect, shown);
        QCOMPARE(previewImageRect(mode, map, QSize(1280, 1000)), shown);
    }

    void previewModelStepsThroughTheZooms()
    {
        PreviewModel model(QImage(640, 480, QImage::Format_RGB32), QStringLiteral("c"));
        const QSize client(1280, 1000);
        // Each click steps the mode through 0, 1, 2 and back to 0, and the model's rectangle must
        // equal the free function's at every step.
        for (int mode : {0, 1, 2, 0}) {
            QCOMPARE(model.zoomMode(), mode);
            QCOMPARE(model.imageRect(client), previewImageRect(mode, QSize(640, 480), client));
            model.clickMap();
        }
        // Layout is possible from kPreviewMinOuterHeight upward, not one pixel below it.
        QVERIFY(!PreviewModel::laysOut(kPreviewMinOuterHeight - 1));
        QVERIFY(PreviewModel::laysOut(kPreviewMinOuterHeight));
    }

    void previewWindowCyclesZoomAndClosesOnEsc()
    {
        const QImage map = sampleMap();
        PreviewModel model(map, QStringLiteral("Rimbo８ （プレビュー）"));
        PreviewWindow w(model);
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral("Rimbo８ （プレビュー）"));
        // The window is maximised, so the rectangles are computed from the window's own size.
        QVERIFY(w.windowState() & Qt::WindowMaximized);
        QVERIFY(w.mapView()->isVisible());
        QCOMPARE(w.mapView()->geometry(), previewImageRect(0, map.size(), w.size()));

        QTest::mouseClick(w.mapView(), Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(model.zoomMode(), 1);
        QCOMPARE(w.mapView()->geometry(), previewImageRect(1, map.size(), w.size()));
        // Doubled with hard edges: each map pixel is a 2 x 2 square of itself.
        const QImage shown = w.mapView()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), map.size() * 2);
        // Nearest-neighbour shrinking samples one pixel of each 2-by-2 block. The next check tests
        // the opposite corner at a checkerboard pixel, which smoothing would blend.
        QCOMPARE(shown.scaled(map.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation), map);
        const QPoint c = kCheckerCell * 32;
        QCOMPARE(shown.pixel(2 * c.x() + 1, 2 * c.y() + 1), map.pixel(c));

        QTest::mouseClick(w.mapView(), Qt::LeftButton, {}, QPoint(10, 10));
        // Two more clicks pass through halved and back to one to one.
        QTest::mouseClick(w.mapView(), Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(model.zoomMode(), 0);

        // Return leaves the window open; Escape closes it.
        QTest::keyClick(&w, Qt::Key_Return);
        QVERIFY(w.isVisible());
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(!w.isVisible());
    }

    void previewShowsAFreshRenderOfTheMap()
    {
        EditorFixture f;
        setMap(*f, sampleMap());
        f->RunToolbarCommand(ToolbarButton::Preview, 1);
        // The map changes between the two previews, and the second preview must show the blue
        // cell, so each preview renders the current map.
        f->canvas.mapPicture.FillBox(0, 0, 31, 31, 0x0000FF);
        f->RunToolbarCommand(ToolbarButton::Preview, 1);
        QCOMPARE(f.ui.previews.size(), size_t(2));
        QCOMPARE(f.ui.previews[0].first, sampleMap());
        QCOMPARE(f.ui.previews[1].first, f->canvas.mapPicture.Image());
        QCOMPARE(f.ui.previews[1].second, f->caption + QStringLiteral(" （プレビュー）"));
    }

    void wholeMapCopyAsksFirst_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("No") << false;
        QTest::newRow("Yes") << true;
    }
    void wholeMapCopyAsksFirst()
    {
        QFETCH(bool, yes);
        EditorFixture f;
        const QImage map = sampleMap(); // 10 x 8 cells
        setMap(*f, map);
        const QImage earlier(5, 5, QImage::Format_RGB32);
        // An earlier image sits on the clipboard; answering No must leave it there with no writes.
        f.ui.clipboard = earlier;
        f.ui.hasImage = true;
        f.ui.answers.push_back(yes ? Answer::Yes : Answer::No);
        // Run with argument 2; the question checked below must come before any copy.
        f->RunToolbarCommand(ToolbarButton::Copy, 2);
        QCOMPARE(f.ui.messages.size(), size_t(1));
        const auto &m = f.ui.messages[0];
        QCOMPARE(m.title, f->caption);
        QCOMPARE(m.text, QStringLiteral("地図全体をコピーしますか？"));
        QCOMPARE(m.icon, Interaction::Icon::None);
        QCOMPARE(m.buttons, Interaction::Buttons::YesNo);
        QCOMPARE(m.defaultButton, Answer::Yes);
        if (!yes) {
            QCOMPARE(f.ui.clipboardWrites, 0);
            QCOMPARE(f.ui.clipboard.size(), QSize(5, 5));
            return;
        }
        // Yes puts the whole 320 by 256 map on the clipboard.
        QCOMPARE(f.ui.clipboard.size(), QSize(320, 256));
        QCOMPARE(f.ui.clipboard, map);
    }
};

// Expands to a main that creates the application object and runs these tests.
QTEST_MAIN(TestOutput)
#include "test_output.moc"
