#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

struct EditContext;

// Keeps the map on disk while the editor runs, so that a crash, a kill or a
// power cut loses no more than the last moments of work. Each running editor
// writes its own file, recovery-<pid>.png in the data folder, beside a marker
// recovery-<pid>.lock that it holds locked (flock) for as long as it runs: the
// kernel drops the lock when the process ends in any way, so a file whose
// marker nobody holds was left by an editor that is gone, even when its
// process id has been given to another process since.
class MapRecovery {
public:
    explicit MapRecovery(qint64 processId);
    ~MapRecovery();
    MapRecovery(const MapRecovery &) = delete;
    MapRecovery &operator=(const MapRecovery &) = delete;

    // The data folder; nothing is written before it is known.
    void setFolder(const QString &dataDir);

    // Called after every event: when the map differs from what was last
    // handed over, a shared copy goes to the writer thread, replacing any
    // copy still waiting there. Costs the calling thread a reference count
    // and a wake-up, whatever the map's size.
    void noteMap(const QImage &map);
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
    bool claim();
    void stopWriter();
    void run();

    const qint64 pid_;
    QString dir_;
    qint64 shownKey_ = 0;
    QSize shownSize_;
    int markerFd_ = -1;
    bool ended_ = false;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<QImage> pending_;
    bool writing_ = false;
    bool stop_ = false;
    int failures_ = 0;
    std::thread writer_;
};

// A map nothing has been drawn on: every pixel white, whatever its size.
bool isBlankMap(const QImage &map);

// The recovery file's bytes: PNG at the lowest compression, fast to write,
// read back pixel for pixel.
QByteArray encodeRecoveryPicture(const QImage &map);

// At start-up: recovery files of editors that are no longer running. The
// newest that holds a map is offered back with a question; Yes opens it as
// the map as "開く" does, No keeps it as last-map.png in place of the one
// there. The others are kept as last-map.png only when newer than it. Files that cannot be read as a
// picture, or hold a blank map, are dropped without a word; what is not a
// regular file of this user is left alone. True when the map was replaced.
bool OfferLeftoverMap(EditContext &ctx, const QString &dataDir);
