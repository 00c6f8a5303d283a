#include "app/ExitSignals.h"
#include "output/Recovery.h"
#include "support/EditorFixture.h"
#include "support/Fifo.h"
#include "support/FullDisk.h"
#include "picture/FileWrite.h"

#include <QtTest>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kQuestion = QStringLiteral("前回は正しく終了しませんでした。編集中の地図を復元しますか？");

QImage asRgb32(const QImage &img) { return img.convertToFormat(QImage::Format_RGB32); }

// What the recovery file (or last-map.png) holds, or a null image.
QImage onDisk(const QString &path)
{
    QImage img = path.endsWith(QLatin1String(".raw")) ? readRecoveryFile(path) : QImage(path, "png");
    return img.isNull() ? img : asRgb32(img);
}

// A map of w x h with a few coloured cells, as an edited map looks.
QImage drawnMap(int w, int h, QRgb tint)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    for (int y = 32; y < std::min(h, 64); ++y)
        for (int x = 64; x < std::min(w, 128); ++x)
            img.setPixel(x, y, tint);
    img.setPixel(w - 1, h - 1, qRgb(1, 2, 3));
    return img;
}

void writePng(const QString &path, const QImage &img, qint64 mtimeSec = 0)
{
    QVERIFY(writeWholeFile(path, encodeRecoveryPicture(img)));
    if (mtimeSec) {
        const struct timespec times[2] = {{mtimeSec, 0}, {mtimeSec, 0}};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    }
}

// Holds a marker locked as a running editor does.
struct HeldMarker {
    int fd = -1;
    explicit HeldMarker(const QString &path)
    {
        fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd >= 0)
            ::flock(fd, LOCK_EX | LOCK_NB);
    }
    ~HeldMarker()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// A process id no process has: beyond the kernel's limit.
constexpr qint64 kGonePid = 4194305;

} // namespace

class TestRecovery : public QObject {
    Q_OBJECT
private:
    static QString data(EditorFixture &f) { return f->dataDir; }

private slots:
    // Each kind of change reaches the recovery file, pixel for pixel and at
    // its size, once the event that made it is over; the map start-up makes
    // is not written at all.
    void everyChangeOfTheMapIsWritten_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("a recorded command (Enter)") << "enter";
        QTest::newRow("新規") << "new";
        QTest::newRow("サイズ変更") << "size";
        QTest::newRow("開く") << "open";
        QTest::newRow("元に戻す") << "undo";
    }
    void everyChangeOfTheMapIsWritten()
    {
        QFETCH(QString, change);
        EditorFixture f;
        MapRecovery &r = f->recovery;
        f->noteMapChange();
        r.waitIdle();
        QVERIFY(!QFile::exists(r.filePath()));

        Picture &map = f->canvas.mapPicture;
        f->PushUndo();
        map.FillBox(0, 0, 63, 63, 0x0000FF);
        f->noteMapChange();
        r.waitIdle();
        QCOMPARE(onDisk(r.filePath()), map.Image());
        QVERIFY(QFile::exists(r.markerPath()));
        const QImage before = map.Image().copy();

        if (change == "enter") {
            f->pressIcon(1, 1, 0, true);
            f->KeyDown(Key::Enter, NoModifier);
        } else if (change == "new") {
            f.ui.answers.push_back(Interaction::Answer::Yes);
            f->RunToolbarCommand(ToolbarButton::New, 1);
        } else if (change == "size") {
            f.resizeMap(12, 5);
        } else if (change == "open") {
            const QString file = f.home.path() + "/picture.png";
            QVERIFY(drawnMap(100, 50, qRgb(0, 128, 0)).save(file));
            f.ui.fileAnswers.push_back(std::pair(file, 1));
            f->RunToolbarCommand(ToolbarButton::Open, 1);
        } else {
            f->KeyDown(Key::Z, CtrlModifier);
        }
        QVERIFY(map.Image() != before);
        f->noteMapChange();
        r.waitIdle();
        QCOMPARE(onDisk(r.filePath()), map.Image());
        QCOMPARE(r.failedWrites(), 0);
    }

    // Changes faster than the writer: whatever waits is replaced, and the
    // file ends with the last map.
    void theLastOfManyQuickChangesIsWhatStays()
    {
        EditorFixture f;
        f.resizeMap(64, 64);
        Picture &map = f->canvas.mapPicture;
        for (int i = 0; i < 20; ++i) {
            f->PushUndo();
            map.FillBox(32 * i, 32 * i, 32 * i + 31, 2047, Colour(0x102030 * (i + 1)));
            f->noteMapChange();
        }
        f->recovery.waitIdle();
        QCOMPARE(onDisk(f->recovery.filePath()), map.Image());
    }

    // A full disk or a data folder that cannot be made: no box, nothing
    // half written, and the next change once the fault is gone writes the file.
    void aFailedWriteIsQuietAndTriedAgain_data()
    {
        QTest::addColumn<bool>("fullDisk");
        QTest::newRow("full disk") << true;
        QTest::newRow("no data folder") << false;
    }
    void aFailedWriteIsQuietAndTriedAgain()
    {
        QFETCH(bool, fullDisk);
        FullDisk disk(1024); // room for the raw recovery file of a 10 x 8 map
        QTemporaryDir home;
        if (fullDisk)
            REQUIRE_FULL_DISK(disk);
        const QString share = fullDisk ? disk.path() : home.path() + "/share";
        if (!fullDisk)
            QVERIFY(writeWholeFile(share, "a file where the folder should be"));
        ScriptedInteraction ui;
        Editor ed(ui, "/opt/kelvexa6", share, QString());
        ed.startUp();
        if (fullDisk)
            QVERIFY(disk.fill());
        Picture &map = ed.canvas.mapPicture;
        map.FillBox(0, 0, 319, 255, 0x123456);
        ed.noteMapChange();
        ed.recovery.waitIdle();
        map.FillBox(0, 0, 31, 31, 0x654321);
        ed.noteMapChange();
        ed.recovery.waitIdle();
        QCOMPARE(ed.recovery.failedWrites(), 2);
        // Events that change nothing try nothing.
        ed.noteMapChange();
        ed.recovery.waitIdle();
        QCOMPARE(ed.recovery.failedWrites(), 2);
        QVERIFY(!QFile::exists(ed.recovery.filePath()));
        QVERIFY(ui.messages.empty());

        if (fullDisk) {
            QVERIFY(QFile::remove(disk.path() + "/.filler"));
        } else {
            QVERIFY(QFile::remove(share));
            QVERIFY(QDir().mkpath(ed.dataDir));
        }
        map.FillBox(32, 32, 63, 63, 0x00FF00);
        ed.noteMapChange();
        ed.recovery.waitIdle();
        QCOMPARE(ed.recovery.failedWrites(), 0);
        QCOMPARE(onDisk(ed.recovery.filePath()), map.Image());
    }

    // A normal end: settings written, the map kept as last-map.png over the
    // one before, this editor's recovery file and marker gone. A blank map
    // leaves an earlier last-map.png alone.
    void aNormalEndKeepsTheLastMap_data()
    {
        QTest::addColumn<bool>("drawn");
        QTest::newRow("edited map") << true;
        QTest::newRow("blank map") << false;
    }
    void aNormalEndKeepsTheLastMap()
    {
        QFETCH(bool, drawn);
        EditorFixture f;
        const QString last = MapRecovery::lastMapPath(data(f));
        const QImage earlier = drawnMap(96, 96, qRgb(9, 9, 9));
        writePng(last, earlier);
        Picture &map = f->canvas.mapPicture;
        f->PushUndo();
        map.FillBox(0, 0, 95, 95, drawn ? 0x0000FF : 0xFFFFFF);
        f->noteMapChange();
        f->recovery.waitIdle();
        QVERIFY(QFile::exists(f->recovery.filePath()));

        f->exitSequence();
        QVERIFY(QFile::exists(f->settingsPath()));
        QCOMPARE(onDisk(last), drawn ? map.Image() : earlier);
        QVERIFY(!QFile::exists(f->recovery.filePath()));
        QVERIFY(!QFile::exists(f->recovery.markerPath()));
    }

    // When last-map.png cannot be written at the end, the recovery file
    // stays unmarked, holding the map as far as the disk let it, and the
    // next start offers the map back.
    void anEndThatCannotKeepTheMapLeavesItToBeOffered_data()
    {
        QTest::addColumn<bool>("fullDisk");
        QTest::newRow("full disk") << true;
        QTest::newRow("last-map.png is a folder") << false;
    }
    void anEndThatCannotKeepTheMapLeavesItToBeOffered()
    {
        QFETCH(bool, fullDisk);
        FullDisk disk(1024); // room for the raw recovery file of a 10 x 8 map
        QTemporaryDir home;
        if (fullDisk)
            REQUIRE_FULL_DISK(disk);
        const QString share = fullDisk ? disk.path() : home.path();
        ScriptedInteraction ui;
        Editor ed(ui, "/opt/kelvexa6", share, QString());
        ed.startUp();
        Picture &map = ed.canvas.mapPicture;
        map.FillBox(0, 0, 95, 95, 0x0000FF);
        ed.noteMapChange();
        ed.recovery.waitIdle();
        const QImage first = map.Image().copy();
        if (fullDisk)
            QVERIFY(disk.fill());
        else
            QVERIFY(QDir().mkpath(MapRecovery::lastMapPath(ed.dataDir)));
        map.FillBox(96, 0, 191, 95, 0x00FF00);
        ed.exitSequence();
        QVERIFY(!QFile::exists(ed.recovery.markerPath()));
        QCOMPARE(onDisk(ed.recovery.filePath()), fullDisk ? first : map.Image());
        QVERIFY(ui.messages.empty());

        ScriptedInteraction nextUi;
        nextUi.answers.push_back(Interaction::Answer::Yes);
        Editor next(nextUi, "/opt/kelvexa6", share, QString());
        next.startUp();
        QVERIFY(next.offerLeftoverMap());
        QCOMPARE(next.canvas.mapPicture.Image(), fullDisk ? first : map.Image());
    }

    // The map left by an editor that is gone is offered; Yes makes it the
    // map with no undo behind it, No keeps it as last-map.png. Either way
    // the file and its marker are gone.
    void aLeftoverMapIsOffered_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes") << true;
        QTest::newRow("No") << false;
    }
    void aLeftoverMapIsOffered()
    {
        QFETCH(bool, yes);
        EditorFixture f;
        const QString left = data(f) + QStringLiteral("/recovery-%1.png").arg(kGonePid);
        const QString marker = data(f) + QStringLiteral("/recovery-%1.lock").arg(kGonePid);
        const QImage leftMap = drawnMap(384, 320, qRgb(200, 0, 0));
        writePng(left, leftMap);
        QFile(marker).open(QIODevice::WriteOnly); // stale: nobody holds it
        // Even a newer last-map.png gives way to a map the user declined.
        const QString last = MapRecovery::lastMapPath(data(f));
        const QImage lastBefore = drawnMap(96, 96, qRgb(0, 0, 7));
        writePng(last, lastBefore, QDateTime::currentSecsSinceEpoch() + 100);
        f->PushUndo();
        f.ui.answers.push_back(yes ? Interaction::Answer::Yes : Interaction::Answer::No);

        QCOMPARE(f->offerLeftoverMap(), yes);
        QCOMPARE(f.ui.messages.size(), std::size_t(1));
        const auto &m = f.ui.messages.front();
        QCOMPARE(m.title, QStringLiteral("Rimbo８"));
        QCOMPARE(m.text, kQuestion);
        QCOMPARE(m.icon, Interaction::Icon::Question);
        QCOMPARE(m.buttons, Interaction::Buttons::YesNo);
        if (yes) {
            QCOMPARE(f->canvas.mapPicture.Image(), leftMap);
            QVERIFY(f->undo.empty());
            QCOMPARE(onDisk(last), lastBefore);
            // The restored map is this editor's to keep safe now.
            f->recovery.waitIdle();
            QCOMPARE(onDisk(f->recovery.filePath()), leftMap);
        } else {
            QCOMPARE(f->canvas.mapPicture.size(), QSize(320, 256));
            QCOMPARE(onDisk(last), leftMap);
        }
        QVERIFY(!QFile::exists(left));
        QVERIFY(!QFile::exists(marker));
    }

    // Markers whose editor ended before writing anything are cleared away,
    // and so is a write cut short by an editor's end (with or without its
    // marker); a held marker, of an editor still running, stays with its
    // write in progress.
    void aMarkerWithoutItsFileIsCleared()
    {
        EditorFixture f;
        const QString stale = data(f) + "/recovery-4194310.lock", live = data(f) + "/recovery-4194311.lock";
        const QString cut = data(f) + "/recovery-4194310.png.Ab12Cd", cutAlone = data(f) + "/recovery-4194312.png.Ef34Gh";
        const QString writing = data(f) + "/recovery-4194311.png.Ij56Kl";
        for (const QString &path : {stale, cut, cutAlone, writing})
            QVERIFY(writeWholeFile(path, "x"));
        HeldMarker held(live);
        QVERIFY(!f->offerLeftoverMap());
        QVERIFY(!QFile::exists(stale));
        QVERIFY(!QFile::exists(cut));
        QVERIFY(!QFile::exists(cutAlone));
        QVERIFY(!QFile::exists(data(f) + "/recovery-4194312.lock"));
        QVERIFY(QFile::exists(live));
        QVERIFY(QFile::exists(writing));
        QVERIFY(f.ui.messages.empty());
    }

    // Several leftovers: the newest is offered, the others kept as
    // last-map.png only when newer than the one there.
    void theNewestOfSeveralIsOffered_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes") << true;
        QTest::newRow("No") << false;
    }
    void theNewestOfSeveralIsOffered()
    {
        QFETCH(bool, yes);
        EditorFixture f;
        const qint64 t = QDateTime::currentSecsSinceEpoch() - 1000;
        const QString last = MapRecovery::lastMapPath(data(f));
        const QImage oldest = drawnMap(96, 96, qRgb(1, 0, 0)), kept = drawnMap(96, 96, qRgb(2, 0, 0)),
                     middle = drawnMap(128, 96, qRgb(3, 0, 0)), newest = drawnMap(160, 96, qRgb(4, 0, 0));
        writePng(data(f) + "/recovery-4194401.png", oldest, t);
        writePng(last, kept, t + 10);
        writePng(data(f) + "/recovery-4194402.png", middle, t + 20);
        writePng(data(f) + "/recovery-4194403.png", newest, t + 30);
        f.ui.answers.push_back(yes ? Interaction::Answer::Yes : Interaction::Answer::No);

        QCOMPARE(f->offerLeftoverMap(), yes);
        QCOMPARE(f.ui.messages.size(), std::size_t(1));
        QCOMPARE(onDisk(last), yes ? middle : newest);
        if (yes)
            QCOMPARE(f->canvas.mapPicture.Image(), newest);
        QCOMPARE(QDir(data(f)).entryList({"recovery-41944*"}), QStringList());
    }

    // What is not a readable map of this user's gives no question, does not
    // hold the start, and leaves the map as it is.
    void anUnreadableLeftoverAsksNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("removed");
        QTest::newRow("damaged") << "damaged" << true;
        QTest::newRow("truncated") << "truncated" << true;
        QTest::newRow("blank map") << "blank" << true;
        QTest::newRow("FIFO") << "fifo" << false;
        QTest::newRow("directory") << "dir" << false;
        QTest::newRow("another user's file") << "other" << false;
        QTest::newRow("its editor still runs") << "running" << false;
    }
    void anUnreadableLeftoverAsksNothing()
    {
        QFETCH(QString, kind);
        QFETCH(bool, removed);
        EditorFixture f;
        const QString left = data(f) + QStringLiteral("/recovery-%1.png").arg(kGonePid);
        const QByteArray good = encodeRecoveryPicture(drawnMap(320, 256, qRgb(0, 0, 200)));
        std::unique_ptr<Fifo> fifo;
        std::unique_ptr<HeldMarker> held;
        if (kind == "damaged") {
            QByteArray bytes = good;
            for (int i = 40; i < bytes.size(); i += 7)
                bytes[i] = char(bytes[i] ^ 0x5A);
            QVERIFY(writeWholeFile(left, bytes));
        } else if (kind == "truncated") {
            QVERIFY(writeWholeFile(left, good.left(good.size() / 2)));
        } else if (kind == "blank") {
            QImage white(320, 256, QImage::Format_RGB32);
            white.fill(Qt::white);
            writePng(left, white);
        } else if (kind == "fifo") {
            fifo = std::make_unique<Fifo>(left);
        } else if (kind == "dir") {
            QVERIFY(QDir().mkpath(left));
        } else if (kind == "other") {
            if (::geteuid() != 0)
                QSKIP("giving a file to another user needs root");
            QVERIFY(writeWholeFile(left, good));
            QCOMPARE(::chown(QFile::encodeName(left).constData(), 65534, 65534), 0);
        } else {
            QVERIFY(writeWholeFile(left, good));
            held = std::make_unique<HeldMarker>(left.chopped(4) + ".lock");
        }
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!f->offerLeftoverMap());
        QVERIFY2(clock.elapsed() < 1000, "the start waited");
        QVERIFY(f.ui.messages.empty());
        QCOMPARE(f->canvas.mapPicture.size(), QSize(320, 256));
        QVERIFY(isBlankMap(f->canvas.mapPicture.Image()));
        QCOMPARE(!QFileInfo::exists(left), removed);
        QVERIFY(!QFile::exists(MapRecovery::lastMapPath(data(f))));
    }

    // A file under this editor's own process id, left by an earlier process
    // that had the same id, is not overwritten: it moves aside at the first
    // change and is offered at the next start.
    void aLeftoverUnderTheSameProcessIdIsKept()
    {
        EditorFixture f;
        const QImage earlier = drawnMap(192, 96, qRgb(0, 90, 0));
        QVERIFY(writeWholeFile(f->recovery.filePath(), encodeRecoveryRaw(earlier)));
        f->PushUndo();
        f->canvas.mapPicture.FillBox(0, 0, 31, 31, 0x0000FF);
        f->noteMapChange();
        f->recovery.waitIdle();
        QCOMPARE(onDisk(f->recovery.filePath()), f->canvas.mapPicture.Image());

        ScriptedInteraction ui;
        ui.answers.push_back(Interaction::Answer::Yes);
        Editor next(ui, QStringLiteral(KELVEXA_APP_DIR), f.home.path() + "/share", QString());
        next.startUp();
        QVERIFY(next.offerLeftoverMap());
        QCOMPARE(next.canvas.mapPicture.Image(), earlier);
        // The first editor, still running, keeps its own file.
        QCOMPARE(onDisk(f->recovery.filePath()), f->canvas.mapPicture.Image());
    }

    // On the largest map each command's rows reach the file in place (the
    // file stays the same file), and what the file holds reads back as the
    // map, pixel for pixel; only a new size writes a new file.
    void changesAreWrittenInPlace_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("inPlace");
        QTest::newRow("place an icon (Enter)") << "enter" << true;
        QTest::newRow("clear the last cell (Delete)") << "delete" << true;
        QTest::newRow("clear a range (Delete)") << "range" << true;
        QTest::newRow("a label reaching past its cell") << "label" << true;
        QTest::newRow("undo (Ctrl+Z)") << "undo" << true;
        QTest::newRow("two cells far apart before the writer runs") << "two" << true;
        QTest::newRow("サイズ変更") << "size" << false;
        QTest::newRow("the whole map changed outside any command") << "unnoted" << true;
    }
    void changesAreWrittenInPlace()
    {
        QFETCH(QString, change);
        QFETCH(bool, inPlace);
        EditorFixture f;
        f.resizeMap(64, 64);
        MapRecovery &r = f->recovery;
        Picture &map = f->canvas.mapPicture;
        const auto inode = [&] {
            struct stat st {};
            return ::stat(QFile::encodeName(r.filePath()).constData(), &st) == 0 ? st.st_ino : ino_t(0);
        };
        f->pressIcon(1, 1, 0, true);
        f->canvas.moveCursor(1024, 32);
        f->KeyDown(Key::Enter, NoModifier);
        f->canvas.moveCursor(320, 640);
        f->KeyDown(Key::Enter, NoModifier);
        f->noteMapChange();
        r.waitIdle();
        QCOMPARE(onDisk(r.filePath()), map.Image());
        const ino_t first = inode();

        if (change == "enter") {
            f->canvas.moveCursor(2016, 0);
            f->KeyDown(Key::Enter, NoModifier);
        } else if (change == "delete") {
            f->canvas.moveCursor(2016, 2016);
            f->KeyDown(Key::Delete, NoModifier);
        } else if (change == "range") {
            f->canvas.showRange(QRect(288, 608, 96, 96));
            f->KeyDown(Key::Delete, NoModifier);
        } else if (change == "label") {
            f.ui.labelDialogScript = [](LabelDialogModel &d) {
                d.setText(QStringLiteral("東京都千代田区大手町"));
                d.ok();
            };
            f->canvas.moveCursor(1984, 1024);
            f->runCellMenu(CellMenuEntry::Text);
        } else if (change == "undo") {
            f->KeyDown(Key::Z, CtrlModifier);
        } else if (change == "two") {
            f->canvas.moveCursor(0, 0);
            f->KeyDown(Key::Enter, NoModifier);
            f->noteMapChange();
            f->canvas.moveCursor(2016, 2016);
            f->KeyDown(Key::Enter, NoModifier);
        } else if (change == "size") {
            f.resizeMap(63, 64);
        } else {
            map.FillBox(0, 0, 2047, 2047, 0x00FF00);
        }
        f->noteMapChange();
        r.waitIdle();
        QCOMPARE(onDisk(r.filePath()), map.Image());
        QCOMPARE(inode() == first, inPlace);
        QCOMPARE(r.failedWrites(), 0);

        // The file as a dead editor leaves it: the next start gives back
        // exactly this map.
        QVERIFY(QFile::copy(r.filePath(), data(f) + QStringLiteral("/recovery-%1.raw").arg(kGonePid)));
        ScriptedInteraction nextUi;
        nextUi.answers.push_back(Interaction::Answer::Yes);
        Editor next(nextUi, QStringLiteral(KELVEXA_APP_DIR), f.home.path() + "/share", QString());
        next.startUp();
        QVERIFY(next.offerLeftoverMap());
        QCOMPARE(next.canvas.mapPicture.Image(), map.Image());
    }

    // A whole-map change hands the map itself to the writer, which lets it
    // settle before writing; a cell command that follows at once takes it
    // back instead of copying the whole map to write its cell, and the file
    // still ends up as the map, also when the command changed nothing.
    void aWaitingWholeMapIsTakenBackForACellCommand_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("place an icon (Enter)") << "enter";
        QTest::newRow("undo (Ctrl+Z)") << "undo";
        QTest::newRow("paste with nothing to paste") << "paste";
    }
    void aWaitingWholeMapIsTakenBackForACellCommand()
    {
        QFETCH(QString, command);
        EditorFixture f;
        f.resizeMap(64, 64);
        MapRecovery &r = f->recovery;
        Picture &map = f->canvas.mapPicture;
        f->pressIcon(1, 1, 0, true);
        f->canvas.moveCursor(64, 64);
        f->KeyDown(Key::Enter, NoModifier);
        f->noteMapChange();
        r.waitIdle();

        f->KeyDown(Key::A, CtrlModifier);
        f->runRangeMenu(RangeMenuEntry::Tile);
        f->noteMapChange(); // the whole map waits for the writer now
        const void *pixels = map.Image().constBits();
        f->canvas.moveCursor(320, 640);
        if (command == "enter")
            f->KeyDown(Key::Enter, NoModifier);
        else if (command == "undo")
            f->KeyDown(Key::Z, CtrlModifier);
        else
            f->runCellMenu(CellMenuEntry::Paste);
        if (command != "undo") // an undo of the tile puts the map before it back
            QCOMPARE(map.Image().constBits(), pixels);
        f->noteMapChange();
        r.waitIdle();
        QCOMPARE(onDisk(r.filePath()), map.Image());
        QCOMPARE(r.failedWrites(), 0);
    }

    // A raw leftover that is damaged: what it holds of a map is offered, the
    // rest white; a header that is not one this program writes drops it
    // without a question and without allocating what it claims.
    void aDamagedRawLeftover_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("offered");
        QTest::newRow("whole") << "whole" << true;
        QTest::newRow("cut short in a row") << "short" << true;
        QTest::newRow("longer than its map") << "long" << true;
        QTest::newRow("header only") << "header" << false;
        QTest::newRow("cut in the header") << "cutHeader" << false;
        QTest::newRow("empty") << "empty" << false;
        QTest::newRow("width beyond the largest map") << "huge" << false;
        QTest::newRow("height not whole cells") << "odd" << false;
        QTest::newRow("not a map file") << "garbage" << false;
    }
    void aDamagedRawLeftover()
    {
        QFETCH(QString, kind);
        QFETCH(bool, offered);
        EditorFixture f;
        const QString left = data(f) + QStringLiteral("/recovery-%1.raw").arg(kGonePid);
        const QImage leftMap = drawnMap(2048, 96, qRgb(200, 0, 0));
        QByteArray bytes = encodeRecoveryRaw(leftMap);
        QCOMPARE(bytes.size(), 16 + 2048 * 96 * 4);
        QImage expected = leftMap;
        if (kind == "short") {
            // 40 whole rows and part of the next: the cut row is lost too.
            bytes.truncate(16 + 2048 * 4 * 40 + 100);
            for (int y = 40; y < 96; ++y)
                for (int x = 0; x < 2048; ++x)
                    expected.setPixel(x, y, qRgb(255, 255, 255));
        } else if (kind == "long") {
            bytes.append(QByteArray(5000, 'x'));
        } else if (kind == "header") {
            bytes.truncate(16);
        } else if (kind == "cutHeader") {
            bytes.truncate(12);
        } else if (kind == "empty") {
            bytes.clear();
        } else if (kind == "huge") {
            bytes[10] = char(0x7F); // width 0x7F0800
        } else if (kind == "odd") {
            bytes[12] = char(97);
        } else if (kind == "garbage") {
            bytes[0] = 'X';
        }
        QVERIFY(writeWholeFile(left, bytes));
        f.ui.answers.push_back(Interaction::Answer::Yes);
        QCOMPARE(f->offerLeftoverMap(), offered);
        QCOMPARE(f.ui.messages.size(), std::size_t(offered ? 1 : 0));
        if (offered) {
            QCOMPARE(f->canvas.mapPicture.Image(), expected);
            QVERIFY(f->undo.empty());
        } else {
            QCOMPARE(f->canvas.mapPicture.size(), QSize(320, 256));
        }
        QVERIFY(!QFile::exists(left));
    }

    // An earlier version's PNG and a raw file of one editor share a marker:
    // the first start deals with one, the next with the other, and then
    // nothing of either is left (found by fuzzing the pick-up: a raw map
    // under the PNG's name beside a damaged raw file).
    void twoFilesOfOneEditorAreGoneAfterTheNextStart()
    {
        EditorFixture f;
        const QString stem = data(f) + QStringLiteral("/recovery-%1").arg(kGonePid);
        QVERIFY(writeWholeFile(stem + QStringLiteral(".png"), encodeRecoveryRaw(drawnMap(96, 96, qRgb(0, 0, 200)))));
        QVERIFY(writeWholeFile(stem + QStringLiteral(".raw"), QByteArray("\xfa\xe0o\0\0\0\xd1IDATx", 11)));
        for (int start = 0; start < 2; ++start) {
            f.ui.answers.push_back(Interaction::Answer::Yes);
            f->offerLeftoverMap();
        }
        QCOMPARE(QDir(data(f)).entryList({QStringLiteral("recovery-*")}, QDir::AllEntries | QDir::Hidden), QStringList());
    }

    // Declined or older than the newest, a raw leftover is kept as
    // last-map.png, a picture any program reads.
    void aDeclinedRawLeftoverBecomesLastMap()
    {
        EditorFixture f;
        const QString left = data(f) + QStringLiteral("/recovery-%1.raw").arg(kGonePid);
        const QImage leftMap = drawnMap(384, 320, qRgb(0, 0, 90));
        QVERIFY(writeWholeFile(left, encodeRecoveryRaw(leftMap)));
        f.ui.answers.push_back(Interaction::Answer::No);
        QVERIFY(!f->offerLeftoverMap());
        QCOMPARE(onDisk(MapRecovery::lastMapPath(data(f))), leftMap);
        QVERIFY(!QFile::exists(left));
    }

    // The signals that end a session reach the event loop as a call, where
    // the program ends as its window's close box ends it.
    void exitSignalsReachTheEventLoop_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
        QTest::newRow("SIGINT") << int(SIGINT);
    }
    void exitSignalsReachTheEventLoop()
    {
        QFETCH(int, signal);
        QList<int> received;
        ExitSignals exits([&received](int s) { received << s; });
        ::raise(signal);
        ::raise(signal);
        QTRY_COMPARE(received, (QList<int>{signal, signal}));
    }
};

QTEST_MAIN(TestRecovery)
#include "test_recovery.moc"
