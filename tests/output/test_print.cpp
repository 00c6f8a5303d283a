/*
 * Exercises printing of the map picture at four levels: the arithmetic that fits a map on a page,
 * the page drawn with its black frame, the print dialog's model and form, and the print command
 * driven by a scripted interaction. It then hands real jobs to CUPS queues served by a private
 * scheduler. initTestCase must run first: it points CUPS_SERVER at that scheduler's socket and
 * creates the queues the later slots print to, and cleanupTestCase stops it. A job counts as
 * arrived once a new job-*.pdf file appears in its queue's out folder. Jobs are then measured with
 * pdfinfo and with pages rendered by pdftoppm.
 */
#include "app/QtInteraction.h"
#include "output/PrintDialog.h"
#include "output/PrintDialogModel.h"
#include "output/Printing.h"
#include "output/PrintQueue.h"
#include "support/EditorFixture.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <functional>
#include <signal.h>

namespace {

// initTestCase makes this queue the scheduler's default, so a dialog without saved settings
// preselects it; kQueueB is added plainly.
const QString kQueueA = QStringLiteral("kelvexa-a");
const QString kQueueB = QStringLiteral("kelvexa-b");
// Printers that describe themselves: each its own resolution and margins
// (left, top, right, bottom of the sheet, in points).
const QString kQueue600 = QStringLiteral("kelvexa-600");
// Each of these three queues is created by initTestCase with a resolution and four margins, which
// queueDescribesItsOwnPage and jobsLieOnTheChosenPrintersOwnPage expect back.
const QString kQueue12 = QStringLiteral("kelvexa-12");
const QString kQueue4 = QStringLiteral("kelvexa-4");

// An unopenable or missing file yields empty bytes, so comparing against an empty QByteArray
// cannot tell absent from empty.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// WriteOnly truncates, so an existing settings file is fully replaced by `bytes`.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Cells of four colours, a one-pixel checkerboard that any smoothing turns
// olive, and white at the corners so the frame is the only black there.
QImage sampleMap(int w, int h)
{
    // The map is built on a white ground, so any pixel no rule below sets stays white.
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    const QRgb colours[] = {qRgb(200, 40, 40), qRgb(40, 160, 60), qRgb(30, 60, 220), qRgb(250, 200, 0)};
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // Pixels are grouped in 32 x 32 cells: cx, cy give the cell, ix, iy the position
            // inside it.
            const int cx = x / 32, cy = y / 32, ix = x % 32, iy = y % 32;
            // Cell (1, 1), pixels 32 to 63 both ways, alternates black and yellow by the parity of
            // x + y, so any resampling averages it into a mixed colour.
            if (cx == 1 && cy == 1)
                line[x] = (x + y) % 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 0);
            else if ((cx + 2 * cy) % 3 == 1 && ix >= 4 && ix < 28 && iy >= 4 && iy < 28)
                line[x] = colours[(cx + cy) % 4];
        }
    }
    return img;
}

// The print command on an editor whose map is `image`; gives back the
// editor's output picture as the command left it.
QImage printMap(Interaction &ui, PrintDialogModel &dialog, const QImage &image, const QString &settings)
{
    // A fresh Editor is made on every call, so between calls only `dialog` (and whatever `ui`
    // records) carries state.
    Editor ed(ui, QString(), QString(), QString());
    ed.canvas.mapPicture.SetPicture(image);
    PrintMap(ed.ctx, dialog, settings);
    // Callers compare this against the input to check that printing leaves the output picture
    // unchanged.
    return ed.outputPicture.Image();
}

struct Tool {
    // The defaults, code -1 and no output, are what run returns when a process times out or
    // crashes, so a check for code == 0 treats those as failure.
    int code = -1;
    QByteArray out;
};

QString findTool(const QString &name)
{
    // The /usr/sbin and /sbin fallback covers tools such as cupsd and lpadmin, which a plain PATH
    // search may not find.
    QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty())
        path = QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    return path;
}

Tool run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    // The limit is two minutes. Both a time-out and an abnormal exit return the default Tool.
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit)
        return {};
    // stderr is appended to stdout so that QVERIFY2 messages show everything the tool printed.
    return {p.exitCode(), p.readAllStandardOutput() + p.readAllStandardError()};
}

// The real printing code with the dialog answered by a script instead of a
// person: printer names, the job and its hand-over are the platform's own.
class QueueInteraction : public QtInteraction {
public:
    // Without a script the dialog closes with Print at once, so a job goes to whatever printer the
    // model preselected.
    std::function<void(PrintDialogModel &)> script;
    QStringList messages;
    void runPrintDialog(PrintDialogModel &dialog) override
    {
        if (script)
            script(dialog);
        else
            dialog.close(PrintDialogModel::Print);
    }
    // Each message is recorded as "title|text" and answered with its default button, so no modal
    // box waits for a person.
    Answer message(const QString &title, const QString &text, Icon, Buttons, Answer def) override
    {
        messages << title + QLatin1Char('|') + text;
        return def;
    }
};

struct PdfInfo {
    // All fields stay zero or false when pdfinfo fails or prints no matching line, because
    // captured() is then empty.
    int pages = 0;
    double width = 0, height = 0;
    bool a4 = false;
};

PdfInfo pdfInfo(const QString &path)
{
    const Tool t = run(QStringLiteral("pdfinfo"), {path});
    PdfInfo info;
    const QString out = QString::fromUtf8(t.out);
    const auto pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(out);
    // Group 3 takes the rest of the line, where pdfinfo names a standard size in parentheses, such
    // as "(A4)".
    const auto size = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts(.*)")).match(out);
    info.pages = pages.captured(1).toInt();
    info.width = size.captured(1).toDouble();
    info.height = size.captured(2).toDouble();
    info.a4 = size.captured(3).contains(QLatin1String("(A4)"));
    return info;
}

QImage renderPage(const QString &pdf, int page, int dpi, QRect crop = {})
{
    QTemporaryDir dir;
    // -f and -l set to the same number limit the render to one page.
    QStringList args{QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                     QString::number(page), QStringLiteral("-l"), QString::number(page)};
    // The crop is in pixels at `dpi`, not in points, so callers scale their coordinates by the
    // same resolution.
    if (!crop.isNull())
        args << QStringLiteral("-x") << QString::number(crop.x()) << QStringLiteral("-y") << QString::number(crop.y())
             << QStringLiteral("-W") << QString::number(crop.width()) << QStringLiteral("-H")
             << QString::number(crop.height());
    // With -singlefile pdftoppm writes "page.png" without a page-number suffix, which is the file
    // read back below.
    args << QStringLiteral("-singlefile") << pdf << dir.filePath(QStringLiteral("page"));
    // A null QImage signals failure. The temporary folder and the PNG are removed when `dir` goes
    // out of scope, after the image is loaded.
    if (run(QStringLiteral("pdftoppm"), args).code != 0)
        return {};
    return QImage(dir.filePath(QStringLiteral("page.png"))).convertToFormat(QImage::Format_RGB32);
}

// Bounding box of everything that is not paper white.
QRect inkBox(const QImage &page)
{
    // The left and top edges start past the far side and right/bottom at -1, so any ink pixel
    // shrinks or grows them. A page with no ink leaves r at -1 and yields a null QRect.
    int l = page.width(), t = page.height(), r = -1, b = -1;
    for (int y = 0; y < page.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x) {
            // Gray below 240 counts as ink, so slight anti-aliasing near white is not counted.
            if (qGray(line[x]) < 240) {
                l = std::min(l, x), r = std::max(r, x), t = std::min(t, y), b = std::max(b, y);
            }
        }
    }
    // QRect built from two points includes both corners, so width() is r - l + 1.
    return r < 0 ? QRect() : QRect(QPoint(l, t), QPoint(r, b));
}

// Where the framed map lies on a job's first page, in points.
QRectF printedMapPoints(const QString &pdf)
{
    // At 144 dpi one rendered pixel is half a point: ink starting at pixel 100 lies at 50 pt.
    const int dpi = 144;
    const QRect ink = inkBox(renderPage(pdf, 1, dpi));
    const double pt = 72.0 / dpi;
    return QRectF(ink.x() * pt, ink.y() * pt, ink.width() * pt, ink.height() * pt);
}

// A tolerance of 40 per channel accepts the near-black a renderer may produce for the frame.
bool isBlack(QRgb c) { return qRed(c) < 40 && qGreen(c) < 40 && qBlue(c) < 40; }

} // namespace

class TestPrint : public QObject {
    Q_OBJECT

    QTemporaryDir cups_;
    // KELVEXA_PRIVATE_CUPS names the helper script that starts, stops and adds queues to the
    // private scheduler. It is always run through bash.
    QString script_ = QStringLiteral(KELVEXA_PRIVATE_CUPS);
    // cleanupTestCase stops the scheduler only when it is set, since initTestCase may fail before
    // starting it.
    bool cupsStarted_ = false;

    // Each queue's delivered jobs land in out/<queue> inside the scheduler's temporary folder.
    QString jobFolder(const QString &queue) const { return cups_.filePath(QStringLiteral("out/") + queue); }
    QStringList jobs(const QString &queue) const
    {
        // QDir::Time lists newest first. Names are turned into full paths so they can be compared
        // with waitForJob's `before`.
        QStringList names = QDir(jobFolder(queue)).entryList({QStringLiteral("job-*.pdf")}, QDir::Files, QDir::Time);
        for (QString &n : names)
            n = jobFolder(queue) + QLatin1Char('/') + n;
        return names;
    }
    // The job that arrives on the queue besides those there before.
    QString waitForJob(const QString &queue, const QStringList &before)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 30000) {
            for (const QString &job : jobs(queue))
                if (!before.contains(job))
                    return job;
            QThread::msleep(100);
        }
        return {};
    }

private slots:
    // QVERIFY2 rather than QSKIP makes a missing tool fail the run.
    void initTestCase()
    {
        // Fail, never skip: make deps installs every one of these.
        for (const char *tool : {"cupsd", "lpadmin", "lpstat", "cupsreject", "pdfinfo", "pdftoppm"})
            QVERIFY2(!findTool(QString::fromLatin1(tool)).isEmpty(),
                     qPrintable(QStringLiteral("%1 is not installed (make deps installs it)").arg(QLatin1String(tool))));
        QVERIFY(cups_.isValid());
        // Before anything in this process asks the print system: from here
        // on it only knows the private scheduler.
        qputenv("CUPS_SERVER", cups_.filePath(QStringLiteral("cups.sock")).toUtf8());
        // Unsetting PRINTER and LPDEST keeps a destination from the user's environment from
        // replacing the private scheduler's default.
        qunsetenv("PRINTER");
        qunsetenv("LPDEST");
        // The start command gets this process's pid as an argument besides the folder.
        Tool t = run(QStringLiteral("bash"), {script_, QStringLiteral("start"), cups_.path(),
                                              QString::number(QCoreApplication::applicationPid())});
        QVERIFY2(t.code == 0, t.out.constData());
        cupsStarted_ = true;
        // Only kQueueA gets the "default" argument; the dialog tests rely on it being preselected.
        t = run(QStringLiteral("bash"), {script_, QStringLiteral("queue"), cups_.path(), kQueueA, QStringLiteral("default")});
        QVERIFY2(t.code == 0, t.out.constData());
        t = run(QStringLiteral("bash"), {script_, QStringLiteral("queue"), cups_.path(), kQueueB});
        QVERIFY2(t.code == 0, t.out.constData());
        const QList<QStringList> described{{kQueue600, "600", "40", "30", "10", "20"},
                                           {kQueue12, "300", "12", "12", "12", "12"},
                                           {kQueue4, "1200", "4", "4", "4", "4"}};
        for (const QStringList &q : described) {
            // Described queues pass "-" and then dpi plus left, top, right and bottom margins in
            // points, in that order.
            t = run(QStringLiteral("bash"), QStringList{script_, QStringLiteral("queue"), cups_.path(), q[0],
                                                        QStringLiteral("-")} + q.mid(1));
            QVERIFY2(t.code == 0, t.out.constData());
        }
    }
    void cleanupTestCase()
    {
        if (cupsStarted_)
            run(QStringLiteral("bash"), {script_, QStringLiteral("stop"), cups_.path()});
    }

    // --- The placement arithmetic.

    void placement_data()
    {
        QTest::addColumn<QSize>("map");
        QTest::addColumn<QSize>("printable");
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        // When ten printer pixels per map pixel do not fit, the scale fits the map plus 8 pixels
        // (4 each side) to the tighter side. For 2048 wide on 4800 that is 4800 / 2056.
        const double big = 4800.0 / 2056;
        // 320 x 256 at ten is 3200 x 2560, centred on 4800 x 6800: x = (4800 - 3200) / 2 = 800, y
        // = (6800 - 2560) / 2 = 2120.
        QTest::newRow("320x256 at ten") << QSize(320, 256) << QSize(4800, 6800) << 10.0 << 800.0 << 2120.0;
        QTest::newRow("2048x2048 fills the width")
            << QSize(2048, 2048) << QSize(4800, 6800) << big << 4 * big << (6800 - 2048 * big) / 2;
        QTest::newRow("2048x2048 landscape fills the height")
            << QSize(2048, 2048) << QSize(6800, 4800) << big << (6800 - 2048 * big) / 2 << 4 * big;
        // At exactly ten the map fills the page with no 4-pixel border, so the border applies only
        // to fitted maps.
        QTest::newRow("exactly ten fits") << QSize(480, 680) << QSize(4800, 6800) << 10.0 << 0.0 << 0.0;
        QTest::newRow("tall map shrinks to the height")
            << QSize(96, 2048) << QSize(4800, 6800) << 6800.0 / 2056 << (4800 - 96 * 6800.0 / 2056) / 2
            << 4 * 6800.0 / 2056;
        // Ten would need 9600 in height, so both fits are tried: 4800 / 648 is about 7.41 and 6800
        // / 968 is about 7.02. The smaller wins, and y is then the 4-pixel border at that scale.
        QTest::newRow("wide and tall: the tighter side wins")
            << QSize(640, 960) << QSize(4800, 6800) << 6800.0 / 968 << (4800 - 640 * 6800.0 / 968) / 2
            << 4 * 6800.0 / 968;
    }
    void placement()
    {
        QFETCH(QSize, map);
        QFETCH(QSize, printable);
        QFETCH(double, scale);
        QFETCH(double, x);
        QFETCH(double, y);
        const PagePlacement p = placeMapOnPage(map, printable);
        // QCOMPARE on doubles is fuzzy, so the expected values computed in floating point above
        // match.
        QCOMPARE(p.scale, scale);
        QCOMPARE(p.width, map.width() * scale);
        QCOMPARE(p.height, map.height() * scale);
        QCOMPARE(p.x, x);
        QCOMPARE(p.y, y);
    }

    // The page is the printer's: at its resolution, inside its printable
    // area, turned with the sheet for landscape. Places in points, worked
    // out by hand from the sheet.
    void printerPage_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QMarginsF>("margins"); // left, top, right, bottom of the sheet as fed
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<QSize>("map");
        QTest::addColumn<QRectF>("placed");
        // The A4 sheet in points.
        const double a4w = 595.28, a4h = 841.89;
        const QMarginsF odd(40, 30, 10, 20);
        // At 600 dpi ten printer pixels are 1.2 pt, so 320 x 256 becomes 384 x 307.2 pt, centred
        // in the sheet less 50 pt of margins each way.
        QTest::newRow("600 dpi: ten of its pixels a map pixel")
            << 600 << odd << false << QSize(320, 256)
            << QRectF(40 + (a4w - 50 - 384) / 2, 30 + (a4h - 50 - 307.2) / 2, 384, 307.2);
        // At 300 dpi ten pixels are 2.4 pt: 64 x 2.4 = 153.6. Equal margins centre it on the whole
        // sheet.
        QTest::newRow("300 dpi: twice the size")
            << 300 << QMarginsF(12, 12, 12, 12) << false << QSize(64, 64)
            << QRectF((a4w - 153.6) / 2, (a4h - 153.6) / 2, 153.6, 153.6);
        // The sheet turned a quarter anticlockwise: its left edge is the top.
        QTest::newRow("landscape turns the margins")
            << 600 << odd << true << QSize(320, 256)
            << QRectF(20 + (a4h - 50 - 384) / 2, 40 + (a4w - 50 - 307.2) / 2, 384, 307.2);
        // At 1200 dpi, ten per map pixel would be 1228.8 pt for 2048 pixels, wider than the sheet,
        // so the map is fitted to the width less 8 pt of margins.
        const double narrow = (a4w - 8) / 2056;
        QTest::newRow("4 pt: fitted to its own printable width")
            << 1200 << QMarginsF(4, 4, 4, 4) << false << QSize(2048, 2048)
            << QRectF(4 + 4 * narrow, (a4h - 2048 * narrow) / 2, 2048 * narrow, 2048 * narrow);
        const double low = (a4w - 24) / 2056;
        QTest::newRow("12 pt landscape: fitted to its own printable height")
            << 300 << QMarginsF(12, 12, 12, 12) << true << QSize(2048, 2048)
            << QRectF((a4h - 2048 * low) / 2, 12 + 4 * low, 2048 * low, 2048 * low);
        // PrinterPaper's defaults stand for a printer that reports nothing; the expected place
        // assumes they centre the map on the whole sheet.
        QTest::newRow("a printer that says nothing")
            << PrinterPaper().resolution << PrinterPaper().margins << false << QSize(320, 256)
            << QRectF((a4w - 384) / 2, (a4h - 307.2) / 2, 384, 307.2);
    }
    void printerPage()
    {
        QFETCH(int, dpi);
        QFETCH(QMarginsF, margins);
        QFETCH(bool, landscape);
        QFETCH(QSize, map);
        QFETCH(QRectF, placed);
        const QPageLayout layout = printerPageLayout(PrinterPaper{dpi, margins}, landscape);
        QVERIFY(layout.pageSize().isEquivalentTo(QPageSize(QPageSize::A4)));
        QCOMPARE(layout.orientation() == QPageLayout::Landscape, landscape);
        // The printable rect is in the printer's own pixels at `dpi`, as the placement receives it
        // from the print code.
        const QRect printable = layout.paintRectPixels(dpi);
        const PagePlacement p = placeMapOnPage(map, printable.size());
        const double pt = 72.0 / dpi;
        const QRectF got((printable.x() + p.x) * pt, (printable.y() + p.y) * pt, p.width * pt, p.height * pt);
        // Half a point allows for the whole-pixel rounding of paintRectPixels.
        const auto near = [](double a, double b) { return std::abs(a - b) < 0.5; };
        QVERIFY2(near(got.x(), placed.x()) && near(got.y(), placed.y()) && near(got.width(), placed.width())
                     && near(got.height(), placed.height()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(got.x()).arg(got.y()).arg(got.width()).arg(got.height())));
    }

    void pageShowsTheMapSharpInsideABlackFrame()
    {
        // 8 x 6 at ten on 200 x 100: 80 x 60 at (60, 20).
        QImage map(8, 6, QImage::Format_RGB32);
        map.fill(Qt::white);
        map.setPixel(1, 1, qRgb(200, 40, 40));
        map.setPixel(2, 1, qRgb(255, 255, 0));
        QImage page(200, 100, QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            QPainter p(&page);
            drawMapPage(p, map, page.size());
        }
        // The frame takes the pixel rows and columns just outside the 80 x 60 map, so x runs 60 to
        // 140 inclusive, 81 pixels.
        for (int x = 60; x <= 140; ++x)
            QVERIFY2(isBlack(page.pixel(x, 20)) && isBlack(page.pixel(x, 80)), qPrintable(QString::number(x)));
        for (int y = 20; y <= 80; ++y)
            QVERIFY(isBlack(page.pixel(60, y)) && isBlack(page.pixel(140, y)));
        // Nothing is drawn outside the frame line.
        QCOMPARE(page.pixel(59, 50), qRgb(255, 255, 255));
        // Whole ten-pixel squares of one colour each, no blend at the seam.
        for (int y = 31; y < 40; ++y) {
            QCOMPARE(page.pixel(79, y), qRgb(200, 40, 40));
            QCOMPARE(page.pixel(80, y), qRgb(255, 255, 0));
        }
    }

    // --- The dialog's model.

    void firstLoad_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("current");
        // In a saved file the first line is the printer name; any following lines are not used to
        // choose it.
        QTest::addColumn<QByteArray>("saved"); // "-" for no file
        QTest::addColumn<int>("selected");
        const QStringList three{QStringLiteral("Z"), QStringLiteral("A"), QStringLiteral("M")};
        // With no file the current printer is chosen: "A" is index 1 in the platform's order Z, A,
        // M.
        QTest::newRow("no file: the current one") << three << "A" << QByteArray("-") << 1;
        QTest::newRow("saved and installed") << three << "A" << QByteArray("M\r\n\r\n\r\n\r\n\r\n") << 2;
        QTest::newRow("saved, no longer installed") << three << "A" << QByteArray("Gone\r\n\r\n\r\n\r\n\r\n") << 1;
        // Matching is case-sensitive, so "m" does not select "M" and the current "Z" (index 0) is
        // kept.
        QTest::newRow("only the exact name") << three << "Z" << QByteArray("m\r\n") << 0;
        QTest::newRow("line ended by LF alone") << three << "A" << QByteArray("M\nA\n") << 2;
        QTest::newRow("empty file") << three << "M" << QByteArray("") << 2;
        // When neither the saved nor the current name is installed, no row is selected (-1).
        QTest::newRow("current not installed, nothing saved") << three << "Other" << QByteArray("-") << -1;
        // load returns false only when the installed list is empty.
        QTest::newRow("no printer at all") << QStringList() << "" << QByteArray("A\r\n") << -1;
    }
    void firstLoad()
    {
        QFETCH(QStringList, installed);
        QFETCH(QString, current);
        QFETCH(QByteArray, saved);
        QFETCH(int, selected);
        QTemporaryDir dir;
        // The file name is the one settingsPath produces, though firstLoad passes the path
        // directly.
        const QString path = dir.filePath(QStringLiteral("kelmorokelvexa"));
        if (saved != "-")
            writeAll(path, saved);
        PrintDialogModel m;
        QCOMPARE(m.load(installed, current, path), !installed.isEmpty());
        QCOMPARE(m.printers(), installed); // in the platform's order
        QCOMPARE(m.printerIndex(), selected);
        // Loading never changes the current printer; only closing the dialog does.
        QCOMPARE(m.currentPrinter(), current);
        QCOMPARE(m.paperIndex(), 0);
        QCOMPARE(m.copiesText(), QStringLiteral("1"));
    }

    void settingsFileIsNotReadFromAFolder()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kelmorokelvexa"));
        // A directory in the settings file's place is skipped like a missing file, and the current
        // printer B is chosen.
        QVERIFY(QDir().mkpath(path));
        PrintDialogModel m;
        QVERIFY(m.load({QStringLiteral("A"), QStringLiteral("B")}, QStringLiteral("B"), path));
        QCOMPARE(m.printerIndex(), 1);
    }

    void pickedPrinterIsRemembered()
    {
        QTemporaryDir dir;
        // The program path does not affect the file name: both a Unix path and a Windows path give
        // kelmorokelvexa inside the given folder.
        QCOMPARE(PrintDialogModel::settingsPath(dir.path(), QStringLiteral("/opt/kelvexa6/kelvexa")),
                 dir.path() + QStringLiteral("/kelmorokelvexa"));
        const QString path = PrintDialogModel::settingsPath(dir.path(), QStringLiteral("C:/x/kelvexa.exe"));
        QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("kelmorokelvexa"));
        const QStringList installed{QStringLiteral("A"), QStringLiteral("プリンタ B")};
        PrintDialogModel m;
        m.load(installed, QStringLiteral("A"), path);
        QVERIFY(m.pickPrinter(1));
        // Picking writes at once: the name in UTF-8 followed by five CRLF pairs.
        QCOMPARE(readAll(path), QStringLiteral("プリンタ B\r\n\r\n\r\n\r\n\r\n").toUtf8());
        QCOMPARE(m.currentPrinter(), QStringLiteral("A")); // not before the dialog closes
        PrintDialogModel next;
        next.load(installed, QStringLiteral("A"), path);
        // A second model loaded from the same file preselects the saved name over the current "A".
        QCOMPARE(next.chosenPrinter(), QStringLiteral("プリンタ B"));
    }

    void closing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("copies");
        // Full-width digits are converted to ASCII in the text when the dialog closes.
        QTest::newRow("full-width three") << "３" << 0 << "3" << 3;
        QTest::newRow("full-width twelve") << "１２" << 0 << "12" << 12;
        // Zero, letters, empty, negative and values below one all reset both the text and the
        // count to 1.
        QTest::newRow("zero") << "0" << 0 << "1" << 1;
        QTest::newRow("letters") << "abc" << 0 << "1" << 1;
        QTest::newRow("empty") << "" << 0 << "1" << 1;
        QTest::newRow("negative") << "-2" << 0 << "1" << 1;
        QTest::newRow("below one") << "0.4" << 0 << "1" << 1;
        // When a number leads, the text is kept as typed and the count is taken from that number.
        QTest::newRow("leading blank") << " 2" << 0 << " 2" << 2;
        QTest::newRow("number then letters") << "2x" << 0 << "2x" << 2;
        // Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4.
        QTest::newRow("a half goes to even, down") << "2.5" << 0 << "2.5" << 2;
        QTest::newRow("a half goes to even, up") << "3.5" << 0 << "3.5" << 4;
        // A huge value written with an exponent is capped at 999 copies.
        QTest::newRow("an exponent is no licence for more") << "9e9" << 0 << "9e9" << 999;
        // Result 1 is Cancel; a full-width zero is reset to "1" on cancel as well as on print.
        QTest::newRow("cancel normalises too") << "０" << 1 << "1" << 1;
    }
    void closing()
    {
        QFETCH(QString, typed);
        QFETCH(int, result);
        QFETCH(QString, text);
        QFETCH(int, copies);
        QTemporaryDir dir;
        PrintDialogModel m;
        m.load({QStringLiteral("A"), QStringLiteral("B")}, QStringLiteral("A"), dir.filePath(QStringLiteral("k")));
        m.show();
        m.pickPrinter(1);
        m.setCopiesText(typed);
        // The int from the data row is cast straight to Result, with 0 for Print and 1 for Cancel
        // as cancelled() confirms.
        m.close(PrintDialogModel::Result(result));
        QCOMPARE(m.copiesText(), text);
        QCOMPARE(m.copies(), copies);
        QCOMPARE(m.cancelled(), result == 1);
        QVERIFY(!m.visible());
        // Cancel as well as print makes the chosen printer current.
        QCOMPARE(m.currentPrinter(), QStringLiteral("B"));
    }

    void copiesTakeThreeCharacters()
    {
        PrintDialogModel m;
        // Text beyond three characters is cut off when set.
        m.setCopiesText(QStringLiteral("1234"));
        QCOMPARE(m.copiesText(), QStringLiteral("123"));
    }

    // --- The print command, with the dialog and printer scripted.

    void printMapHandsOneJobOver()
    {
        ScriptedInteraction ui;
        ui.printers = {QStringLiteral("A"), QStringLiteral("B")};
        ui.defaultPrinter = QStringLiteral("A");
        // Paper index 1 is the landscape choice, as job.landscape shows below.
        ui.printDialogScript = [](PrintDialogModel &d) {
            d.pickPrinter(1);
            d.setPaperIndex(1);
            d.setCopiesText(QStringLiteral("３"));
            d.close(PrintDialogModel::Print);
        };
        QTemporaryDir dir;
        PrintDialogModel dialog;
        // Settings go to a temporary folder, so the pick is written there and not where the
        // program keeps them.
        const QImage output = printMap(ui, dialog, sampleMap(64, 96), dir.filePath(QStringLiteral("k")));
        QCOMPARE(ui.printJobs.size(), size_t(1));
        const auto &job = ui.printJobs.front();
        QCOMPARE(job.printer, QStringLiteral("B"));
        QVERIFY(job.landscape);
        QCOMPARE(job.copies, 3);
        QCOMPARE(job.map, sampleMap(64, 96));
        // Printing leaves the editor's output picture identical to the map.
        QCOMPARE(output, sampleMap(64, 96));
        QVERIFY(ui.messages.empty());

        // The dialog is made once: the list stays as it was, the choices last.
        ui.printers = {QStringLiteral("C")};
        ui.printDialogScript = [](PrintDialogModel &d) {
            QCOMPARE(d.printers(), QStringList({QStringLiteral("A"), QStringLiteral("B")}));
            QCOMPARE(d.paperIndex(), 1);
            QCOMPARE(d.copiesText(), QStringLiteral("3"));
            d.close(PrintDialogModel::Cancel);
        };
        printMap(ui, dialog, sampleMap(64, 96), dir.filePath(QStringLiteral("k")));
        // The dialog ran twice, but the cancelled second run added no job.
        QCOMPARE(ui.printDialogRuns, 2);
        QCOMPARE(ui.printJobs.size(), size_t(1));
    }

    void printMapCancelledPrintsNothing_data()
    {
        QTest::addColumn<bool>("closedWithoutAnswer"); // the window simply went away
        QTest::newRow("cancel") << false;
        QTest::newRow("close box") << true;
    }
    void printMapCancelledPrintsNothing()
    {
        QFETCH(bool, closedWithoutAnswer);
        ScriptedInteraction ui;
        ui.printers = {QStringLiteral("A"), QStringLiteral("B")};
        ui.defaultPrinter = QStringLiteral("A");
        ui.printDialogScript = [&](PrintDialogModel &d) {
            d.pickPrinter(1);
            d.setCopiesText(QStringLiteral("x"));
            // When closedWithoutAnswer is true the script returns without close(), as if the
            // window were shut; this must count as a cancel.
            if (!closedWithoutAnswer)
                d.close(PrintDialogModel::Cancel);
        };
        QTemporaryDir dir;
        PrintDialogModel dialog;
        printMap(ui, dialog, sampleMap(32, 32), dir.filePath(QStringLiteral("k")));
        QVERIFY(ui.printJobs.empty());
        // Even without Print the picked printer becomes current, and the unparsable copies text
        // "x" goes back to "1".
        QCOMPARE(dialog.currentPrinter(), QStringLiteral("B"));
        QCOMPARE(dialog.copiesText(), QStringLiteral("1"));
    }

    void failuresAreToldNeverPassedOffAsPrinted_data()
    {
        QTest::addColumn<QStringList>("printers");
        QTest::addColumn<bool>("printFails");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("jobs");
        const QString none = PrintDialogModel::noPrinterText();
        // A refused job is still recorded once by the scripted interaction, yet the user gets the
        // failure message.
        QTest::newRow("the job is refused") << QStringList{QStringLiteral("A")} << true
                                            << QStringList{printFailedText()} << 1;
        // With no printer two errors follow each other: first the no-printer text, then the
        // failure text. No job is made.
        QTest::newRow("no printer at all") << QStringList() << false << QStringList{none, printFailedText()} << 0;
    }
    void failuresAreToldNeverPassedOffAsPrinted()
    {
        QFETCH(QStringList, printers);
        QFETCH(bool, printFails);
        QFETCH(QStringList, texts);
        QFETCH(int, jobs);
        ScriptedInteraction ui;
        ui.printers = printers;
        ui.defaultPrinter = printers.value(0);
        ui.printFails = printFails;
        QTemporaryDir dir;
        PrintDialogModel dialog;
        printMap(ui, dialog, sampleMap(32, 32), dir.filePath(QStringLiteral("k")));
        QCOMPARE(int(ui.printJobs.size()), jobs);
        QCOMPARE(int(ui.messages.size()), texts.size());
        // Each message is checked for its text and also for its title and error icon.
        for (int i = 0; i < texts.size(); ++i) {
            QCOMPARE(ui.messages[i].text, texts[i]);
            QCOMPARE(ui.messages[i].title, QStringLiteral("印刷"));
            QCOMPARE(ui.messages[i].icon, Interaction::Icon::Error);
        }
    }

    void silentPrintSystemIsToldAndAskedAgain()
    {
        ScriptedInteraction ui;
        ui.printers = {QStringLiteral("A")};
        ui.defaultPrinter = QStringLiteral("A");
        ui.printSystemSilent = true;
        QTemporaryDir dir;
        PrintDialogModel dialog;
        printMap(ui, dialog, sampleMap(32, 32), dir.filePath(QStringLiteral("k")));
        // While the print system gives no list, no dialog is shown and the model stays unloaded,
        // so the next press tries again.
        QCOMPARE(ui.printDialogRuns, 0);
        QVERIFY(ui.printJobs.empty());
        QCOMPARE(int(ui.messages.size()), 1);
        QCOMPARE(ui.messages[0].text, printFailedText());
        QVERIFY(!dialog.loaded());
        // Once it answers, the list is made from its answer.
        ui.printSystemSilent = false;
        printMap(ui, dialog, sampleMap(32, 32), dir.filePath(QStringLiteral("k")));
        QCOMPARE(dialog.printers(), QStringList{QStringLiteral("A")});
        QCOMPARE(ui.printJobs.size(), size_t(1));
        // Still one message in total: the second, answered press added none.
        QCOMPARE(int(ui.messages.size()), 1);
    }

    void toolbarButtonPrintsTheMap()
    {
        EditorFixture f;
        f.ui.printers = {QStringLiteral("A")};
        f.ui.defaultPrinter = QStringLiteral("A");
        const QImage map = sampleMap(f->canvas.mapWidth(), f->canvas.mapHeight());
        // The map is sized to the canvas, so the job's map can be compared with it whole.
        f->canvas.mapPicture.SetPicture(map, false);
        // The toolbar path runs the same command with default choices: first printer, portrait,
        // one copy.
        f->RunToolbarCommand(ToolbarButton::Print, 1);
        QCOMPARE(f.ui.printDialogRuns, 1);
        QCOMPARE(f.ui.printJobs.size(), size_t(1));
        QCOMPARE(f.ui.printJobs.front().map, map);
        QCOMPARE(f.ui.printJobs.front().copies, 1);
        QVERIFY(!f.ui.printJobs.front().landscape);
    }

    // --- The form, shown without a loop of its own.

    void formFollowsAndFeedsTheModel()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("k"));
        PrintDialogModel m;
        m.load({QStringLiteral("A"), QStringLiteral("B")}, QStringLiteral("A"), path);
        m.show();
        PrintDialog form;
        QString propertiesFor;
        form.onProperties = [&](const QString &p) { propertiesFor = p; };
        form.attach(&m);
        form.show();
        QCOMPARE(form.windowTitle(), QStringLiteral("印刷"));
        QCOMPARE(form.printerList->currentText(), QStringLiteral("A"));
        QCOMPARE(form.paperList->count(), 2);
        QCOMPARE(form.copiesField->text(), QStringLiteral("1"));
        QVERIFY(form.printButton->isDefault());
        // Attaching fills the printer list without counting as a pick, so nothing is written yet.
        QVERIFY(!QFileInfo::exists(path)); // filling the list is no pick

        // activated is the signal for a user's choice and triggers the write. setCurrentIndex only
        // moves the shown row.
        emit form.printerList->activated(1);
        form.printerList->setCurrentIndex(1);
        QCOMPARE(readAll(path), QByteArray("B\r\n\r\n\r\n\r\n\r\n"));
        form.paperList->setCurrentIndex(1);
        QVERIFY(m.landscape());
        form.copiesField->clear();
        // Each full-width digit is typed as a key event. The field stops after three, and the
        // model keeps them full-width until it closes.
        for (const QChar c : QStringLiteral("１２３４"))
            QTest::sendKeyEvent(QTest::Click, form.copiesField, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QCOMPARE(m.copiesText(), QStringLiteral("１２３"));
        form.propertiesButton->click();
        QCOMPARE(propertiesFor, QStringLiteral("B"));

        // Escape closes the form as Cancel, and closing then converts the copies text and makes
        // the picked printer current.
        QTest::keyClick(&form, Qt::Key_Escape);
        QVERIFY(m.cancelled());
        QVERIFY(!m.visible());
        QCOMPARE(m.copiesText(), QStringLiteral("123"));
        QCOMPARE(m.currentPrinter(), QStringLiteral("B"));
        // The form is detached before the test ends.
        form.attach(nullptr);
    }

    // The red note parts only after its comma, never inside a word, and
    // the dialog is wide enough for either line whole.
    void borderlessNoteBreaksAfterTheComma()
    {
        PrintDialog form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The note's text holds an explicit line break; the checks below require wordWrap to be
        // off so only that break splits it.
        const QStringList lines = form.borderlessNote->text().split(QLatin1Char('\n'));
        QCOMPARE(lines, (QStringList{QStringLiteral("プリンタがフチなし印刷に対応している場合、"),
                                     QStringLiteral("フチなし印刷は解除しておいて下さい→")}));
        QCOMPARE(lines.join(QString()), PrintDialogModel::borderlessNote());
        QVERIFY(!form.borderlessNote->wordWrap());
        const QFontMetrics metrics(form.borderlessNote->font());
        // contentsRect excludes the label's margins, so each line must fit the space where text is
        // drawn.
        for (const QString &line : lines)
            QVERIFY(form.borderlessNote->contentsRect().width() >= metrics.horizontalAdvance(line));
    }

    // --- On a real print queue.

    void queueListsThePrinters()
    {
        QtInteraction ui;
        // listPrinters returns an empty optional when the scheduler does not answer. Here it must
        // answer and include both plain queues.
        const auto printers = ui.listPrinters();
        QVERIFY(printers);
        const QStringList names = printers->names;
        QVERIFY2(names.contains(kQueueA) && names.contains(kQueueB), qPrintable(names.join(QLatin1Char(','))));
        QCOMPARE(printers->defaultName, kQueueA);
    }

    // A scheduler without a single queue answers: the list is empty, which
    // the dialog tells as no printer installed, not as a silent scheduler.
    void schedulerWithoutQueuesListsNone()
    {
        QTemporaryDir other;
        // A second scheduler with no queues is started in its own folder, beside the one shared by
        // the other slots.
        QVERIFY(run(QStringLiteral("bash"), {script_, QStringLiteral("start"), other.path(),
                                             QString::number(QCoreApplication::applicationPid())})
                    .code
                == 0);
        const QByteArray ours = qgetenv("CUPS_SERVER");
        qputenv("CUPS_SERVER", other.filePath(QStringLiteral("cups.sock")).toUtf8());
        // The guard restores the shared socket and stops the second scheduler even when a QVERIFY
        // below returns early.
        const auto restore = qScopeGuard([&] {
            qputenv("CUPS_SERVER", ours);
            run(QStringLiteral("bash"), {script_, QStringLiteral("stop"), other.path()});
        });
        // An answering scheduler with no queues gives an optional holding empty lists, not an
        // empty optional.
        const std::optional<printqueue::Queues> queues = printqueue::list();
        QVERIFY(queues);
        QVERIFY(queues->names.isEmpty());
        QVERIFY(queues->defaultName.isEmpty());
    }

    void queueReceivesOnePdfWithAPagePerCopy_data()
    {
        QTest::addColumn<QString>("copies");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<QSize>("mapSize");
        QTest::addColumn<int>("pages");
        QTest::newRow("one, portrait") << "1" << false << QSize(320, 256) << 1;
        QTest::newRow("full-width three, portrait") << "３" << false << QSize(320, 256) << 3;
        QTest::newRow("two, landscape") << "2" << true << QSize(320, 256) << 2;
        QTest::newRow("largest map, landscape") << "1" << true << QSize(2048, 2048) << 1;
    }
    void queueReceivesOnePdfWithAPagePerCopy()
    {
        QFETCH(QString, copies);
        QFETCH(bool, landscape);
        QFETCH(QSize, mapSize);
        QFETCH(int, pages);
        QTemporaryDir data;
        // A fresh data folder means no saved printer, so the script can expect the default kQueueA
        // as the first choice.
        const QString settings = PrintDialogModel::settingsPath(data.path(), QStringLiteral("kelvexa"));
        QueueInteraction ui;
        ui.script = [&](PrintDialogModel &d) {
            QCOMPARE(d.chosenPrinter(), kQueueA);
            d.pickPrinter(int(d.printers().indexOf(kQueueB)));
            d.setPaperIndex(landscape ? 1 : 0);
            d.setCopiesText(copies);
            d.close(PrintDialogModel::Print);
        };
        const QImage image = sampleMap(mapSize.width(), mapSize.height());
        PrintDialogModel dialog;
        const QStringList before = jobs(kQueueB);
        printMap(ui, dialog, image, settings);
        QVERIFY2(ui.messages.isEmpty(), qPrintable(ui.messages.join(QLatin1Char('\n'))));

        const QString pdf = waitForJob(kQueueB, before);
        QVERIFY2(!pdf.isEmpty(), "no job reached the queue");
        // However many copies, exactly one new file reaches the queue; the copies are pages within
        // it.
        QCOMPARE(jobs(kQueueB).size(), before.size() + 1); // one job, however many copies
        // Printing through a real queue also saves the picked queue name in the settings format.
        QCOMPARE(readAll(settings), (kQueueB + QStringLiteral("\r\n\r\n\r\n\r\n\r\n")).toUtf8());

        const PdfInfo info = pdfInfo(pdf);
        QCOMPARE(info.pages, pages);
        QVERIFY(info.a4);
        QCOMPARE(info.width > info.height, landscape);

        // Every page the same, the map centred on it.
        const int low = 36;
        const QImage first = renderPage(pdf, 1, low);
        QVERIFY(!first.isNull());
        for (int p = 2; p <= pages; ++p)
            QCOMPARE(renderPage(pdf, p, low), first);
        const QRect ink = inkBox(first);
        QVERIFY(ink.isValid());
        // Margins left and right, and top and bottom, may differ by at most 2 pixels at 36 dpi,
        // about 4 pt.
        QVERIFY2(std::abs(ink.left() - (first.width() - 1 - ink.right())) <= 2, "not centred across");
        QVERIFY2(std::abs(ink.top() - (first.height() - 1 - ink.bottom())) <= 2, "not centred down");
        QVERIFY(std::abs(double(ink.width()) / ink.height() - double(mapSize.width()) / mapSize.height()) < 0.05);

        // Close up, at least four rendered pixels per map pixel, at two
        // corners: the frame is black and every map pixel there is a square
        // of exactly its own colour.
        const int high = int(std::ceil(4.5 * mapSize.width() * low / ink.width()));
        // k converts 36-dpi positions to the high resolution: 270 / 36 = 7.5 in that example.
        const double k = double(high) / low;
        // n is the number of map pixels checked along each side of a corner. side leaves 10% spare
        // on n * 4.5 pixels plus 40; for n = 64 that is 316 + 40 = 356.
        const int n = std::min(64, mapSize.width());
        const int side = int(n * 4.5 * 1.1) + 40;
        // Each crop starts 20 rendered pixels outside the ink box, so the frame lies inside it.
        const QPoint nearCorner(int(ink.left() * k) - 20, int(ink.top() * k) - 20);
        const QPoint farCorner(int((ink.right() + 1) * k) + 20 - side, int((ink.bottom() + 1) * k) + 20 - side);
        const QImage nearImage = renderPage(pdf, 1, high, QRect(nearCorner, QSize(side, side)));
        const QImage farImage = renderPage(pdf, 1, high, QRect(farCorner, QSize(side, side)));
        QVERIFY(!nearImage.isNull() && !farImage.isNull());
        // A frame line is black along more than half of the close-up.
        auto isLine = [](const QImage &img, bool row, int i) {
            int count = 0;
            for (int j = 0; j < img.width(); ++j)
                count += isBlack(row ? img.pixel(j, i) : img.pixel(i, j));
            return count > img.width() / 2;
        };
        int top = -1, left = -1, bottom = -1, right = -1;
        // Scanning inward from the near corner finds the first top and left frame lines; scanning
        // back from the far corner finds the last bottom and right ones.
        for (int i = 0; i < side && (top < 0 || left < 0); ++i) {
            if (top < 0 && isLine(nearImage, true, i))
                top = nearCorner.y() + i;
            if (left < 0 && isLine(nearImage, false, i))
                left = nearCorner.x() + i;
        }
        for (int i = side - 1; i >= 0 && (bottom < 0 || right < 0); --i) {
            if (bottom < 0 && isLine(farImage, true, i))
                bottom = farCorner.y() + i;
            if (right < 0 && isLine(farImage, false, i))
                right = farCorner.x() + i;
        }
        // Three pixels outside the left frame line and 20 inside from the top must be white paper.
        QVERIFY2(top >= 0 && left >= 0 && bottom > top && right > left, "no black frame");
        QCOMPARE(nearImage.pixel(left - nearCorner.x() - 3, top - nearCorner.y() + 20), qRgb(255, 255, 255));
        const double sx = double(right - left) / mapSize.width(), sy = double(bottom - top) / mapSize.height();
        // sx and sy are rendered pixels per map pixel between the frame lines. They must be at
        // least 4 and equal, within 0.05, so pixels stay square.
        QVERIFY(sx >= 4 && std::abs(sx - sy) < 0.05);
        auto wrongPixels = [&](const QImage &img, QPoint origin, int x0, int y0) {
            int wrong = 0;
            // The outermost map row and column (index 0 and size - 1) are skipped, since they
            // touch the frame.
            for (int y = std::max(1, y0); y < std::min(mapSize.height() - 1, y0 + n); ++y) {
                for (int x = std::max(1, x0); x < std::min(mapSize.width() - 1, x0 + n); ++x) {
                    // Each map pixel is sampled at its centre, (x + 0.5) * sx from the frame line,
                    // converted to crop coordinates. Samples falling outside the crop are skipped.
                    const QPoint at(left + int((x + 0.5) * sx) - origin.x(), top + int((y + 0.5) * sy) - origin.y());
                    if (!img.rect().contains(at))
                        continue;
                    // Only RGB is compared; the alpha byte is masked away on both sides.
                    wrong += (img.pixel(at) & 0xFFFFFF) != (image.pixel(x, y) & 0xFFFFFF);
                }
            }
            return wrong;
        };
        QCOMPARE(wrongPixels(nearImage, nearCorner, 0, 0), 0);
        QCOMPARE(wrongPixels(farImage, farCorner, mapSize.width() - n, mapSize.height() - n), 0);
    }

    void ppdQueueKeepsTheJobAsMade()
    {
        // A two-copy job laid out for default paper at 600 dpi is sent straight to a described
        // queue.
        const QByteArray pdf = printJobPdf(sampleMap(64, 64), 2, printerPageLayout({}, false), 600);
        const QStringList before = jobs(kQueue600);
        QVERIFY(printqueue::sendPdf(kQueue600, pdf, QStringLiteral("kelvexa")));
        const QString job = waitForJob(kQueue600, before);
        QVERIFY2(!job.isEmpty(), "no job reached the queue");
        // The queue passes the PDF through byte for byte, without changing it.
        QCOMPARE(readAll(job), pdf);
    }

    void queueDescribesItsOwnPage_data()
    {
        QTest::addColumn<QString>("queue");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QMarginsF>("margins");
        QTest::newRow("600 dpi, uneven margins") << kQueue600 << 600 << QMarginsF(40, 30, 10, 20);
        QTest::newRow("300 dpi, 12 pt") << kQueue12 << 300 << QMarginsF(12, 12, 12, 12);
        // A queue created without a description reports PrinterPaper's defaults rather than
        // failing.
        QTest::newRow("a raw queue says nothing") << kQueueA << PrinterPaper().resolution << PrinterPaper().margins;
    }
    void queueDescribesItsOwnPage()
    {
        QFETCH(QString, queue);
        QFETCH(int, dpi);
        QFETCH(QMarginsF, margins);
        const std::optional<PrinterPaper> paper = printqueue::describe(queue);
        QVERIFY(paper);
        QCOMPARE(paper->resolution, dpi);
        const QMarginsF d = paper->margins - margins;
        // Margins may differ from the ones given in total by less than 0.2 pt, which allows for
        // points being rounded.
        QVERIFY2(std::abs(d.left()) + std::abs(d.top()) + std::abs(d.right()) + std::abs(d.bottom()) < 0.2,
                 qPrintable(QStringLiteral("%1 %2 %3 %4").arg(paper->margins.left()).arg(paper->margins.top())
                                .arg(paper->margins.right()).arg(paper->margins.bottom())));
        // An unknown queue gives an empty optional.
        QVERIFY(!printqueue::describe(QStringLiteral("no-such-queue")));
    }

    // Job after job through the same dialog and printer object, each on the
    // page of the printer chosen for it.
    void jobsLieOnTheChosenPrintersOwnPage()
    {
        struct Job {
            QString queue;
            bool landscape;
            QSize map;
            QRectF placed; // in points
        };
        const double a4w = 595.28, a4h = 841.89;
        // Each expected rect is in points. The 12 pt landscape and 4 pt rows were worked out by
        // hand as for printerPage_data and rounded to one decimal, within the 1.5 pt tolerance
        // below.
        const Job sequence[] = {
            {kQueue600, false, QSize(320, 256), QRectF(40 + (a4w - 50 - 384) / 2, 30 + (a4h - 50 - 307.2) / 2, 384, 307.2)},
            {kQueue12, true, QSize(2048, 2048), QRectF(136.6, 13.1, 568.8, 568.8)},
            {kQueue4, false, QSize(2048, 2048), QRectF(5.1, (a4h - 584.7) / 2, 584.7, 584.7)},
            {kQueue600, true, QSize(320, 256), QRectF(20 + (a4h - 50 - 384) / 2, 40 + (a4w - 50 - 307.2) / 2, 384, 307.2)},
        };
        QTemporaryDir data;
        QueueInteraction ui;
        PrintDialogModel dialog;
        // ui and dialog are reused for every job, so each job must take the page of the printer
        // picked for it. The queue changes 600, 12, 4, then 600 again.
        for (const Job &job : sequence) {
            // The lambda captures the loop's `job` by reference and is replaced on each pass, so
            // the script always sees the current job.
            ui.script = [&](PrintDialogModel &d) {
                d.pickPrinter(int(d.printers().indexOf(job.queue)));
                d.setPaperIndex(job.landscape ? 1 : 0);
                d.close(PrintDialogModel::Print);
            };
            const QStringList before = jobs(job.queue);
            printMap(ui, dialog, sampleMap(job.map.width(), job.map.height()), data.filePath(QStringLiteral("k")));
            QVERIFY2(ui.messages.isEmpty(), qPrintable(ui.messages.join(QLatin1Char('\n'))));
            const QString pdf = waitForJob(job.queue, before);
            QVERIFY2(!pdf.isEmpty(), qPrintable(job.queue));
            const QRectF got = printedMapPoints(pdf);
            const QString where = QStringLiteral("%1: %2,%3 %4x%5").arg(job.queue).arg(got.x()).arg(got.y())
                                      .arg(got.width()).arg(got.height());
            // 1.5 pt allows for the half-point pixels of printedMapPoints and the frame line's
            // width.
            const auto near = [](double a, double b) { return std::abs(a - b) <= 1.5; };
            QVERIFY2(near(got.x(), job.placed.x()) && near(got.y(), job.placed.y())
                         && near(got.width(), job.placed.width()) && near(got.height(), job.placed.height()),
                     qPrintable(where));
        }
    }

    void refusedJobIsToldNotPrinted()
    {
        // The queue is created for this slot alone; cupsreject then makes it refuse new jobs.
        QVERIFY(run(QStringLiteral("bash"), {script_, QStringLiteral("queue"), cups_.path(), QStringLiteral("kelvexa-closed")}).code == 0);
        QProcess reject;
        reject.setProgram(findTool(QStringLiteral("cupsreject")));
        reject.setArguments({QStringLiteral("kelvexa-closed")});
        reject.start();
        QVERIFY(reject.waitForFinished() && reject.exitCode() == 0);
        QueueInteraction ui;
        ui.script = [](PrintDialogModel &d) {
            d.pickPrinter(int(d.printers().indexOf(QStringLiteral("kelvexa-closed"))));
            d.close(PrintDialogModel::Print);
        };
        QTemporaryDir data;
        PrintDialogModel dialog;
        printMap(ui, dialog, sampleMap(64, 64), data.filePath(QStringLiteral("k")));
        // Exactly one message, the print failure, and no job file in the refusing queue.
        QCOMPARE(ui.messages, QStringList{QStringLiteral("印刷|") + printFailedText()});
        QVERIFY(jobs(QStringLiteral("kelvexa-closed")).isEmpty());
    }

    // A scheduler that stops answering: every call ends by its time limit,
    // the program's own events go on meanwhile, the user is told, and
    // nothing prints once it wakes up.
    void silentSchedulerNeverHangsNorPrintsLater()
    {
        // The scheduler's pid is read from the file it keeps in its own folder.
        const qint64 pid = readAll(cups_.filePath(QStringLiteral("cupsd.pid"))).trimmed().toLongLong();
        QVERIFY(pid > 0);
        QTemporaryDir data;
        const QString settings = data.filePath(QStringLiteral("k"));
        QueueInteraction ui;
        PrintDialogModel loaded;
        ui.script = [](PrintDialogModel &d) { d.close(PrintDialogModel::Cancel); };
        // The model is loaded while the scheduler still answers, so the second press below reaches
        // a dialog and a job hand-over.
        printMap(ui, loaded, sampleMap(64, 64), settings);
        QVERIFY(loaded.loaded());
        // The PDF is built before the scheduler stops, so building it does not count in the
        // timings.
        const QByteArray pdf = printJobPdf(sampleMap(64, 64), 1, printerPageLayout({}, false), 600);
        const QStringList before = jobs(kQueue600);

        // SIGSTOP freezes the scheduler without closing its socket, so calls connect but get no
        // answer.
        QCOMPARE(::kill(pid_t(pid), SIGSTOP), 0);
        // The guard resumes the scheduler if any check below returns early, so later slots find it
        // running.
        auto resume = qScopeGuard([pid] { ::kill(pid_t(pid), SIGCONT); });
        int ticks = 0;
        QTimer tick;
        connect(&tick, &QTimer::timeout, this, [&ticks] { ++ticks; });
        // The timer counts event-loop turns every 100 ms. At least 20 ticks during a call shows
        // events were handled for about two seconds while it waited.
        tick.start(100);
        const QString failed = QStringLiteral("印刷|") + printFailedText();
        QElapsedTimer t;

        // The first press: no list, so no dialog, and the next press asks again.
        t.start();
        PrintDialogModel fresh;
        printMap(ui, fresh, sampleMap(64, 64), settings);
        QCOMPARE(ui.messages, QStringList{failed});
        QVERIFY(!fresh.loaded());
        // The call must end within the list time limit plus two seconds.
        QVERIFY2(t.elapsed() < printqueue::kListTimeoutMs + 2000, qPrintable(QString::number(t.elapsed())));
        QVERIFY(ticks >= 20);

        // "印刷開始" in the dialog made while it still answered.
        ui.messages.clear();
        ticks = 0;
        t.restart();
        ui.script = [](PrintDialogModel &d) {
            d.pickPrinter(int(d.printers().indexOf(kQueue600)));
            d.close(PrintDialogModel::Print);
        };
        printMap(ui, loaded, sampleMap(64, 64), settings);
        QCOMPARE(ui.messages, QStringList{failed});
        QVERIFY2(t.elapsed() < printqueue::kListTimeoutMs + 2000, qPrintable(QString::number(t.elapsed())));
        QVERIFY(ticks >= 20);

        // A job handed over while it sleeps is refused in time.
        t.restart();
        // Given an explicit 2000 ms limit, sending fails within 4 s instead of blocking.
        QVERIFY(!printqueue::sendPdf(kQueue600, pdf, QStringLiteral("kelvexa"), {}, 2000));
        QVERIFY2(t.elapsed() < 4000, qPrintable(QString::number(t.elapsed())));

        resume.dismiss();
        QCOMPARE(::kill(pid_t(pid), SIGCONT), 0);
        // After resuming, five seconds pass to show the refused job does not print late.
        QTest::qWait(5000);
        // The queue's file list equals the one taken before any job was sent.
        QCOMPARE(jobs(kQueue600), before);
        // And it prints again as it should.
        QVERIFY(printqueue::sendPdf(kQueue600, pdf, QStringLiteral("kelvexa")));
        QVERIFY(!waitForJob(kQueue600, before).isEmpty());
    }
};

// QTEST_MAIN creates the application object and runs the slots in the order they are declared. The
// moc include is needed because Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(TestPrint)
#include "test_print.moc"
