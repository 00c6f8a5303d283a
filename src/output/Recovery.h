#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>
#include <QRect>
#include <QSize>

struct EditContext;

// Keeps the map on disk while the editor runs, so that a crash, a kill or a
// power cut loses no more than the last moments of work. Each running editor
// writes its own file, recovery-<pid>.raw in the data folder, beside a marker
// recovery-<pid>.lock that it holds locked (flock) for as long as it runs: the
// kernel drops the lock when the process ends in any way, so a file whose
// marker nobody holds was left by an editor that is gone, even when its
// process id has been given to another process since.
//
// The file holds the map's rows as they are in memory, after a short header
// (see encodeRecoveryRaw), so a change rewrites only the rows it touched, in
// place: a cell edit writes 32 rows, whatever the map's size, where encoding
// the whole map would cost the writer's core tens of milliseconds. A new
// size, or a file that could not be written, writes the whole file anew.
class MapRecovery {
public:
    explicit MapRecovery(qint64 processId);
    ~MapRecovery();
    MapRecovery(const MapRecovery &) = delete;
    MapRecovery &operator=(const MapRecovery &) = delete;

    // The data folder; nothing is written before it is known.
    void setFolder(const QString &dataDir);

    // Called after every event: when the map differs from what was last
    // handed over, what changed goes to the writer thread. `changed` is where
    // the map's pixels changed since the last call (empty: not known, the
    // whole map). The rows of a small change are copied here (a cell costs
    // 32 rows); a large one, a new size or a first write hands the map over
    // shared, and the writer lets go of it as soon as it has read it.
    void noteMap(const QImage &map, QRect changed = QRect());
    // The map is about to be written in place: a whole map still waiting
    // for the writer shares its pixels, and the write would copy all of
    // them, so it is taken back. The next hand-over gives the map whole.
    void withdrawWaitingMap();
    // Takes the map as it is now as already written (the map start-up makes).
    void acceptMap(const QImage &map);
    // Blocks until every map handed over has been written or has failed.
    void waitIdle();

    // A normal end: the writer stops, the map is kept as last-map.png (a
    // blank map never replaces an earlier one), then this editor's recovery
    // file and marker are removed. When last-map.png cannot be written the
    // recovery file is kept instead, so the next start offers the map back.
    // False when the map could be kept nowhere.
    bool end(const QImage &map);

    QString filePath() const;
    QString markerPath() const;
    static QString lastMapPath(const QString &dataDir);
    // Failed writes since the last one that succeeded.
    int failedWrites() const;

private:
    struct Band {
        int top = 0;
        QImage rows; // full-width rows of the map from top down
    };
    // What waits for the writer: either the whole map, or rows of a map of
    // `size` that the file already holds whole.
    struct Handover {
        QSize size;
        QImage whole;
        std::vector<Band> bands;
        int rowCount() const;
    };

    bool claim();
    void stopWriter();
    void run();
    bool writeWhole(const QString &path, QImage map);
    bool writeBands(const Handover &h);
    bool writeWholeInPlace(QImage map);
    void closeFile();

    const qint64 pid_;
    QString dir_;
    qint64 shownKey_ = 0;
    QSize shownSize_;
    int markerFd_ = -1;
    bool ended_ = false;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<Handover> pending_;
    QSize handedSize_;        // the size of the last whole map handed over
    bool needWhole_ = false;  // the file on disk is not known to be whole
    bool newFile_ = false;    // the last write failed: the next goes to a new file
    int fd_ = -1;             // the file as written last, for rows in place (writer only)
    QSize fileSize_;          // the map's size in that file (writer only)
    bool writing_ = false;
    bool stop_ = false;
    int failures_ = 0;
    std::thread writer_;
};

// A map nothing has been drawn on: every pixel white, whatever its size.
bool isBlankMap(const QImage &map);

// last-map.png's bytes: PNG at the lowest compression, fast to write, read
// back pixel for pixel.
QByteArray encodeRecoveryPicture(const QImage &map);

// The recovery file's bytes: the 8 bytes "KVXMAP\r\n", the map's width and
// height as 32-bit little-endian numbers, then its rows, top first, each
// pixel 4 bytes (blue, green, red, 0xFF).
QByteArray encodeRecoveryRaw(const QImage &map);
// A recovery file read back: the raw form above, or a PNG (as written by
// earlier versions). A raw file cut short keeps the rows it holds, the rest
// white; a header that is not one this program writes (a size that is not a
// map's) gives a null image. Nothing is allocated beyond the largest map.
QImage readRecoveryFile(const QString &path);

// At start-up: recovery files of editors that are no longer running
// (recovery-*.raw, and recovery-*.png of earlier versions). The
// newest that holds a map is offered back with a question; Yes makes it
// the map at its size, pixel for pixel, No keeps it as last-map.png in place of the one
// there. The others are kept as last-map.png only when newer than it. Files that cannot be read as a
// picture, or hold a blank map, are dropped without a word; what is not a
// regular file of this user is left alone. True when the map was replaced.
bool OfferLeftoverMap(EditContext &ctx, const QString &dataDir);
