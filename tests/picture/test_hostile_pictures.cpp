// Pictures small on disk and huge once read: each is opened by the real
// command in a child process, which reports what it made of the file, how
// long it took and its peak resident memory.
#include "edit/CellCommands.h"
#include "support/EditorFixture.h"
#include "iconmaker/IconMaker.h"
#include "output/Output.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImageWriter>
#include <QProcess>
#include <QtTest>
#include <zlib.h>

namespace {

constexpr QRgb kRed = qRgb(255, 0, 0), kBlue = qRgb(0, 0, 255);

qint64 peakKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// ---- the child: one command on one file ----------------------------------

QString colourName(QRgb c) { return QString::number(c & 0xFFFFFF, 16).rightJustified(6, QLatin1Char('0')); }

int probe(const QString &mode, const QString &path)
{
    QElapsedTimer clock;
    QString outcome, detail;
    if (mode == QLatin1String("iconmaker")) {
        // The icon maker's "開く" with the file chosen in its dialog.
        ScriptedInteraction ui;
        IconMakerMemory memory;
        IconMaker maker(ui, memory, QDir::tempPath(), 0, QImage(), [](int, const QImage &) { return true; });
        ui.fileAnswers = {std::make_pair(path, 1)};
        clock.start();
        maker.toolbar(10);
        const QImage &icon = maker.editor.icon.Image();
        outcome = ui.messages.empty() ? QStringLiteral("read") : ui.messages.back().text;
        detail = colourName(icon.pixel(0, 0)) + QLatin1Char(' ') + colourName(icon.pixel(31, 31));
    } else if (mode == QLatin1String("cell")) {
        // "画像読込" on the cursor's cell (0, 0) of a white map.
        EditorFixture f;
        f.ui.fileAnswers = {std::make_pair(path, 1)};
        clock.start();
        LoadImageIntoCell(f->ctx);
        const QRgb c = f->canvas.mapPicture.Image().pixel(0, 0);
        outcome = (c & 0xFFFFFF) == 0xFFFFFF ? QStringLiteral("refused") : QStringLiteral("read");
        detail = colourName(c);
    } else if (mode == QLatin1String("register") || mode == QLatin1String("map")) {
        EditorFixture f;
        Editor &ed = *f;
        clock.start();
        if (mode == QLatin1String("register")) {
            // "登録（読込）" on user slot 7.
            f.ui.menuAnswers = {0};
            f.ui.fileAnswers = {std::make_pair(path, 1)};
            ed.pressSheetA(2, 40, 2150);
            const bool stored = QFileInfo::exists(ed.palette.UserIconPath(7));
            outcome = stored ? QStringLiteral("read") : QStringLiteral("refused");
            detail = colourName(ed.palette.sheetA.Image().pixel(32, 2144));
        } else {
            const bool opened = OpenPictureFileAsMap(ed.ctx, path);
            outcome = opened ? QStringLiteral("read") : f.ui.messages.back().text;
            const QImage &map = ed.canvas.mapPicture.Image();
            detail = QStringLiteral("%1x%2 %3").arg(map.width()).arg(map.height()).arg(colourName(map.pixel(0, 0)));
        }
    } else if (mode == QLatin1String("startup")) {
        // The program's start with `path` as the per-user data location,
        // then a turn through the four pages.
        ScriptedInteraction ui;
        clock.start();
        Editor ed(ui, QStringLiteral(KELVEXA_APP_DIR), path, QDir::tempPath());
        ed.startUp();
        const qint64 started = clock.elapsed();
        for (int i = 0; i < 4; ++i)
            ed.pageButton();
        outcome = QStringLiteral("read");
        detail = QString::number(started) + QLatin1Char(' ')
            + colourName(ed.palette.sheetA.Image().pixel(0, 2112));
    } else {
        return 2;
    }
    const qint64 ms = clock.elapsed();
    std::printf("%s\n%lld\n%lld\n%s\n", qPrintable(outcome), peakKilobytes(), ms, qPrintable(detail));
    return 0;
}

// ---- the files -----------------------------------------------------------

void put32be(QByteArray &out, quint32 v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(char((v >> shift) & 0xFF));
}

void chunk(QByteArray &png, const char *type, const QByteArray &data)
{
    put32be(png, quint32(data.size()));
    const QByteArray body = QByteArray(type, 4) + data;
    png += body;
    put32be(png, quint32(crc32(0, reinterpret_cast<const Bytef *>(body.constData()), uInt(body.size()))));
}

// A side × side RGBA PNG, left half red and right half blue, compressed a
// row at a time: a few hundred kilobytes however large it is.
QByteArray hugePng(int side, int depth)
{
    QByteArray png("\x89PNG\r\n\x1a\n", 8), ihdr;
    put32be(ihdr, quint32(side));
    put32be(ihdr, quint32(side));
    ihdr += QByteArray("\x00\x06\x00\x00\x00", 5);
    ihdr[8] = char(depth);
    chunk(png, "IHDR", ihdr);
    const int bytes = depth / 8;
    QByteArray row(1 + qsizetype(side) * 4 * bytes, '\0');
    for (int x = 0; x < side; ++x) {
        char *p = row.data() + 1 + qsizetype(x) * 4 * bytes;
        std::memset(p + (x < side / 2 ? 0 : 2 * bytes), '\xFF', size_t(bytes)); // red or blue
        std::memset(p + 3 * bytes, '\xFF', size_t(bytes));                      // opaque
    }
    z_stream z{};
    deflateInit(&z, Z_BEST_COMPRESSION);
    QByteArray idat, out(1 << 16, '\0');
    for (int y = 0; y <= side; ++y) {
        const bool last = y == side;
        z.next_in = reinterpret_cast<Bytef *>(last ? nullptr : row.data());
        z.avail_in = last ? 0 : uInt(row.size());
        do {
            z.next_out = reinterpret_cast<Bytef *>(out.data());
            z.avail_out = uInt(out.size());
            deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            idat.append(out.constData(), out.size() - qsizetype(z.avail_out));
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    chunk(png, "IDAT", idat);
    chunk(png, "IEND", QByteArray());
    return png;
}

QByteArray icoHolding(const QByteArray &png)
{
    QByteArray ico("\0\0\1\0\1\0", 6);
    ico += QByteArray("\0\0\0\0\1\0\x20\0", 8); // 256 x 256 as the directory says, 32 bits
    for (quint32 v : {quint32(png.size()), 22u})
        for (int i = 0; i < 4; ++i)
            ico.append(char((v >> (8 * i)) & 0xFF));
    return ico + png;
}

// Red with a blue bottom-right pixel, in 24 bits or with a colour table.
QByteArray smallBmp(bool indexed = false)
{
    QImage img(32, 32, QImage::Format_RGB32);
    img.fill(kRed);
    img.setPixel(31, 31, kBlue);
    if (indexed)
        img = img.convertToFormat(QImage::Format_Indexed8);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "BMP");
    return bytes;
}

// A 24-bit BMP header for a side × side picture whose rows are all holes.
QByteArray hugeBmpHeader(int side)
{
    QByteArray bytes = smallBmp().left(54);
    const qint32 stride = (side * 3 + 3) / 4 * 4;
    for (auto [at, v] : {std::pair{18, side}, {22, side}, {34, stride * side}, {2, 54 + stride * side}})
        std::memcpy(bytes.data() + at, &v, 4);
    return bytes;
}

// A black JPEG: 120 MB once decoded whole at 6000 x 5000.
QByteArray largeJpeg(int w, int h, bool progressive)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::black);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    writer.write(img);
    return bytes;
}

bool writeSparse(const QString &path, const QByteArray &bytes, qint64 holeAfter)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.resize(bytes.size() + holeAfter);
}

struct Report {
    QString outcome;
    qint64 peakMB = -1;
    qint64 ms = -1;
    QString detail;
};

Report runProbe(const QString &mode, const QString &path)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--probe"), mode, path});
    Report r;
    if (!child.waitForFinished(120000)) {
        child.kill();
        child.waitForFinished();
        r.outcome = QStringLiteral("timed out");
        return r;
    }
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        r.outcome = QStringLiteral("ended with status %1/%2: %3")
                        .arg(int(child.exitStatus()))
                        .arg(child.exitCode())
                        .arg(QString::fromLocal8Bit(child.readAllStandardError().right(300)));
        return r;
    }
    const QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'));
    if (lines.size() >= 4) {
        r.outcome = lines[0];
        r.peakMB = lines[1].toLongLong() / 1024;
        r.ms = lines[2].toLongLong();
        r.detail = lines[3];
    }
    return r;
}

} // namespace

class TestHostilePictures : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    qint64 baselineMB = 0;

    QString file(const QString &kind)
    {
        const QString path = dir.filePath(kind);
        if (QFileInfo::exists(path))
            return path;
        bool ok = false;
        if (kind == QLatin1String("bmp+64GB.bmp"))
            ok = writeSparse(path, smallBmp(), qint64(64) << 30);
        else if (kind == QLatin1String("8-bit-bmp+64GB.bmp"))
            ok = writeSparse(path, smallBmp(true), qint64(64) << 30);
        else if (kind == QLatin1String("bmp+1GB.bmp"))
            ok = writeSparse(path, smallBmp(), qint64(1) << 30);
        else if (kind == QLatin1String("small.bmp"))
            ok = writeSparse(path, smallBmp(), 0);
        else if (kind == QLatin1String("16384-holes.bmp"))
            ok = writeSparse(path, hugeBmpHeader(16384), qint64((16384 * 3 + 3) / 4 * 4) * 16384);
        else if (kind == QLatin1String("5790-rgba8.png"))
            ok = writeSparse(path, hugePng(5790, 8), 0);
        else if (kind == QLatin1String("png+64GB.png"))
            ok = writeSparse(path, hugePng(32, 8), qint64(64) << 30);
        else if (kind == QLatin1String("png-without-end+64GB.png"))
            ok = writeSparse(path, hugePng(32, 8).chopped(12), qint64(64) << 30);
        else if (kind == QLatin1String("4096-rgba8.png"))
            ok = writeSparse(path, hugePng(4096, 8), 0);
        else if (kind == QLatin1String("2896-rgba16.png"))
            ok = writeSparse(path, hugePng(2896, 16), 0);
        else if (kind == QLatin1String("5790-rgba16.png"))
            ok = writeSparse(path, hugePng(5790, 16), 0);
        else if (kind == QLatin1String("6000x5000.jpg"))
            ok = writeSparse(path, largeJpeg(6000, 5000, false), 0);
        else if (kind == QLatin1String("6000x5000-progressive.jpg"))
            ok = writeSparse(path, largeJpeg(6000, 5000, true), 0);
        else if (kind == QLatin1String("4000x3000-progressive.jpg"))
            ok = writeSparse(path, largeJpeg(4000, 3000, true), 0);
        else if (kind == QLatin1String("8000-png.ico"))
            ok = writeSparse(path, icoHolding(hugePng(8000, 8)), 0);
        return ok ? path : QString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // What the probe costs with a picture of no size, for the margin below.
        const Report r = runProbe(QStringLiteral("map"), file(QStringLiteral("small.bmp")));
        QCOMPARE(r.outcome, QStringLiteral("read"));
        baselineMB = r.peakMB;
    }

    void eachPictureIsReadOrRefusedWithinMemory_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("outcome"); // "read", or the message shown
        QTest::addColumn<QString>("detail");  // what the command made of it
        const QString refused = QStringLiteral("読み込めません");
        // A 32 x 32 BMP followed by nothing: only what its header places is read.
        QTest::newRow("icon maker, BMP + 64 GB") << "iconmaker" << "bmp+64GB.bmp" << "read" << "ff0000 0000ff";
        QTest::newRow("icon maker, 8-bit BMP + 64 GB") << "iconmaker" << "8-bit-bmp+64GB.bmp" << "read" << "ff0000 0000ff";
        QTest::newRow("icon maker, BMP + 1 GB") << "iconmaker" << "bmp+1GB.bmp" << "read" << "ff0000 0000ff";
        QTest::newRow("register, BMP + 64 GB") << "register" << "bmp+64GB.bmp" << "read" << "ff0000";
        QTest::newRow("map, BMP + 64 GB") << "map" << "bmp+64GB.bmp" << "read" << "96x96 ff0000";
        // A PNG's chunks are walked to its end and no further; zeros are no chunk.
        QTest::newRow("icon maker, PNG + 64 GB") << "iconmaker" << "png+64GB.png" << "read" << "ff0000 0000ff";
        QTest::newRow("icon maker, PNG without its end + 64 GB")
            << "iconmaker" << "png-without-end+64GB.png" << refused << "ffffff ffffff";
        // Large pictures: shrunk while decoding where the decoder can, else refused.
        QTest::newRow("icon maker, 5790² PNG") << "iconmaker" << "5790-rgba8.png" << "read" << "ff0000 0000ff";
        QTest::newRow("icon maker, 5790² 16-bit PNG") << "iconmaker" << "5790-rgba16.png" << refused << "ffffff ffffff";
        QTest::newRow("icon maker, 8000² PNG in an icon") << "iconmaker" << "8000-png.ico" << refused << "ffffff ffffff";
        QTest::newRow("register, 8000² PNG in an icon") << "register" << "8000-png.ico" << "refused" << "ff00fe";
        QTest::newRow("map, 5790² PNG") << "map" << "5790-rgba8.png" << refused << "320x256 ffffff";
        // The largest pictures decoded whole: 64 MB once decoded.
        QTest::newRow("map, 4096² PNG") << "map" << "4096-rgba8.png" << "read" << "2048x2048 ff0000";
        QTest::newRow("icon maker, 2896² 16-bit PNG") << "iconmaker" << "2896-rgba16.png" << "read" << "ff0000 0000ff";
        // A JPEG decoded a band at a time: shrunk for the icon, its corner for the map.
        QTest::newRow("icon maker, 6000 x 5000 JPEG") << "iconmaker" << "6000x5000.jpg" << "read" << "000000 000000";
        QTest::newRow("map, 6000 x 5000 JPEG") << "map" << "6000x5000.jpg" << "read" << "2048x2048 000000";
        // A progressive one holds its coefficients, 3 bytes a pixel here, all the same.
        QTest::newRow("icon maker, progressive 4000 x 3000 JPEG")
            << "iconmaker" << "4000x3000-progressive.jpg" << "read" << "000000 000000";
        QTest::newRow("map, progressive 4000 x 3000 JPEG")
            << "map" << "4000x3000-progressive.jpg" << "read" << "2048x2048 000000";
        QTest::newRow("icon maker, progressive 6000 x 5000 JPEG")
            << "iconmaker" << "6000x5000-progressive.jpg" << refused << "ffffff ffffff";
        // 16384² BMP of 768 MB, all holes: only the rows the command needs.
        QTest::newRow("icon maker, 16384² BMP") << "iconmaker" << "16384-holes.bmp" << "read" << "000000 000000";
        QTest::newRow("map, 16384² BMP") << "map" << "16384-holes.bmp" << "read" << "2048x2048 000000";
        // Into one cell the whole picture is stretched: one that large is refused.
        QTest::newRow("cell, BMP + 64 GB") << "cell" << "bmp+64GB.bmp" << "read" << "ff0000";
        QTest::newRow("cell, 16384² BMP") << "cell" << "16384-holes.bmp" << "refused" << "ffffff";
    }
    void eachPictureIsReadOrRefusedWithinMemory()
    {
        QFETCH(QString, mode);
        QFETCH(QString, kind);
        QFETCH(QString, outcome);
        QFETCH(QString, detail);
        const QString path = file(kind);
        QVERIFY(!path.isEmpty());
        const Report r = runProbe(mode, path);
        qInfo("%lld MB at the peak (%lld MB with no picture), %lld ms", r.peakMB, baselineMB, r.ms);
        QCOMPARE(r.outcome, outcome);
        QCOMPARE(r.detail, detail);
        QVERIFY2(r.peakMB < 300, qPrintable(QStringLiteral("peak %1 MB").arg(r.peakMB)));
        QVERIFY2(r.peakMB - baselineMB < 150,
                 qPrintable(QStringLiteral("peak %1 MB over %2 MB without a picture").arg(r.peakMB).arg(baselineMB)));
    }

    void ninetyHostileUserIconsStartQuickly()
    {
        // Every slot holds an icon file with an 8000² PNG; slot 00 is the
        // 32 x 32 BMP followed by a gigabyte of nothing.
        const QString share = dir.filePath(QStringLiteral("share"));
        const QString data = share + QStringLiteral("/kelvexa6");
        QVERIFY(QDir().mkpath(data));
        const QString ico = file(QStringLiteral("8000-png.ico"));
        QVERIFY(!ico.isEmpty());
        QVERIFY(writeSparse(data + QStringLiteral("/vexaUserIcon00"), smallBmp(), qint64(1) << 30));
        for (int slot = 1; slot < 90; ++slot)
            QVERIFY(QFile::copy(ico, data + QStringLiteral("/vexaUserIcon%1").arg(slot, 2, 10, QLatin1Char('0'))));
        const Report r = runProbe(QStringLiteral("startup"), share);
        qInfo("%lld MB at the peak, %s ms to start, %lld ms with four pages", r.peakMB,
              qPrintable(r.detail.section(QLatin1Char(' '), 0, 0)), r.ms);
        QCOMPARE(r.outcome, QStringLiteral("read"));
        // The start itself, then four page loads: each slot was read once.
        const QStringList detail = r.detail.split(QLatin1Char(' '));
        QCOMPARE(detail.value(1), QStringLiteral("ff0000"));
        QVERIFY2(detail.value(0).toLongLong() < 3000, qPrintable(QStringLiteral("start-up took %1 ms").arg(detail.value(0))));
        QVERIFY2(r.ms < 4000, qPrintable(QStringLiteral("start-up and four pages took %1 ms").arg(r.ms)));
        QVERIFY2(r.peakMB < 300, qPrintable(QStringLiteral("peak %1 MB").arg(r.peakMB)));
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc == 4 && QByteArray(argv[1]) == "--probe")
        return probe(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    TestHostilePictures test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_hostile_pictures.moc"
