#include "output/Recovery.h"

#include "edit/EditContext.h"
#include "output/Output.h"
#include "picture/FileWrite.h"
#include "picture/PictureFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kMaxMapSide = 2048;

QString recoveryName(qint64 pid) { return QStringLiteral("recovery-%1").arg(pid); }

// Opens (creating) a marker and takes its lock without waiting. -1 when it is
// not a regular file of ours or someone holds it.
int lockMarker(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0)
        return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()
        || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Removes the marker while still holding it, so no other editor can take
// it in between and mistake the file for one of its own.
void dropMarker(const QString &path, int fd)
{
    ::unlink(QFile::encodeName(path).constData());
    ::close(fd);
}

qint64 modifiedAt(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

} // namespace

bool isBlankMap(const QImage &map)
{
    const QImage img = map.format() == QImage::Format_RGB32 || map.format() == QImage::Format_ARGB32
                           ? map
                           : map.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        if (!std::all_of(line, line + img.width(), [](QRgb p) { return (p & 0xFFFFFFu) == 0xFFFFFFu; }))
            return false;
    }
    return true;
}

QByteArray encodeRecoveryPicture(const QImage &map)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // Qt's PNG writer turns quality 80 into zlib's fastest level 1: a
    // largely white 2048 x 2048 map is written in a fraction of the default
    // level's time and stays around a hundred kilobytes. (Its compression
    // option would store the pixels uncompressed, twelve megabytes.)
    writer.setQuality(80);
    if (!writer.write(map))
        return {};
    return bytes;
}

// ---------------------------------------------------------------- MapRecovery

MapRecovery::MapRecovery(qint64 processId)
    : pid_(processId)
{
}

// A write still waiting is dropped: what ends the editor writes the map itself.
void MapRecovery::stopWriter()
{
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        pending_.reset();
    }
    wake_.notify_all();
    if (writer_.joinable())
        writer_.join();
}

MapRecovery::~MapRecovery()
{
    stopWriter();
    if (markerFd_ >= 0)
        ::close(markerFd_);
}

void MapRecovery::setFolder(const QString &dataDir)
{
    std::lock_guard lock(mutex_);
    dir_ = dataDir;
}

QString MapRecovery::filePath() const
{
    return dir_ + QLatin1Char('/') + recoveryName(pid_) + QStringLiteral(".png");
}

QString MapRecovery::markerPath() const
{
    return dir_ + QLatin1Char('/') + recoveryName(pid_) + QStringLiteral(".lock");
}

QString MapRecovery::lastMapPath(const QString &dataDir)
{
    return dataDir + QStringLiteral("/last-map.png");
}

int MapRecovery::failedWrites() const
{
    std::lock_guard lock(mutex_);
    return failures_;
}

bool MapRecovery::claim()
{
    if (markerFd_ >= 0)
        return true;
    markerFd_ = lockMarker(markerPath());
    if (markerFd_ < 0)
        return false;
    // A file under this process's own name, before this process wrote one,
    // was left by an earlier process that had the same id: it moves aside
    // under a name of its own, where the next start finds it unmarked.
    const QByteArray own = QFile::encodeName(filePath());
    struct stat st {};
    if (::lstat(own.constData(), &st) == 0) {
        const QString aside = dir_ + QLatin1Char('/') + recoveryName(pid_)
                              + QStringLiteral("-%1.png").arg(qint64(st.st_mtim.tv_sec));
        ::rename(own.constData(), QFile::encodeName(aside).constData());
    }
    return true;
}

void MapRecovery::acceptMap(const QImage &map)
{
    shownKey_ = map.cacheKey();
    shownSize_ = map.size();
}

void MapRecovery::noteMap(const QImage &map)
{
    // Every change of the pixels detaches the image, which gives it a new
    // key; the size is compared too for a map resized to the same data.
    if (ended_ || (map.cacheKey() == shownKey_ && map.size() == shownSize_))
        return;
    if (dir_.isEmpty())
        return;
    // Seen, whether or not it can be written: a folder that cannot be
    // written is tried again at the next change, not at every event.
    shownKey_ = map.cacheKey();
    shownSize_ = map.size();
    if (!claim()) {
        // A data folder that cannot be written: tried again at the next change.
        std::lock_guard lock(mutex_);
        if (failures_++ == 0)
            std::fprintf(stderr, "kelvexa: cannot write the recovery file %s\n",
                         QFile::encodeName(filePath()).constData());
        return;
    }
    {
        std::lock_guard lock(mutex_);
        pending_ = map;
    }
    if (!writer_.joinable())
        writer_ = std::thread([this] { run(); });
    wake_.notify_one();
}

void MapRecovery::waitIdle()
{
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !pending_ && !writing_; });
}

void MapRecovery::run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || pending_; });
        if (stop_)
            break;
        const QImage map = std::move(*pending_);
        pending_.reset();
        writing_ = true;
        const QString path = filePath();
        lock.unlock();

        const QByteArray bytes = encodeRecoveryPicture(map);
        const bool written = !bytes.isEmpty() && writeWholeFile(path, bytes);

        lock.lock();
        writing_ = false;
        if (written) {
            failures_ = 0;
        } else if (failures_++ == 0) {
            // Never a message box: the user did not ask for this file. The
            // next change tries again.
            std::fprintf(stderr, "kelvexa: cannot write the recovery file %s\n",
                         QFile::encodeName(path).constData());
        }
        if (!pending_)
            idle_.notify_all();
    }
    writing_ = false;
    idle_.notify_all();
}

bool MapRecovery::end(const QImage &map)
{
    ended_ = true;
    stopWriter();
    if (dir_.isEmpty())
        return false;

    // A blank map is nothing to keep: an earlier last-map.png stays.
    bool keptAsLast = true;
    bool keptAsRecovery = false;
    if (!isBlankMap(map)) {
        const QByteArray bytes = encodeRecoveryPicture(map);
        keptAsLast = !bytes.isEmpty() && writeWholeFile(lastMapPath(dir_), bytes);
        if (!keptAsLast) {
            std::fprintf(stderr, "kelvexa: cannot keep the map as %s\n",
                         QFile::encodeName(lastMapPath(dir_)).constData());
            // Unmarked, the recovery file is offered at the next start; when
            // even this write fails, the one from the last change stays.
            keptAsRecovery = claim() && !bytes.isEmpty() && writeWholeFile(filePath(), bytes);
        }
    }
    // Without the marker the file under this name is not this editor's.
    if (keptAsLast && markerFd_ >= 0)
        QFile::remove(filePath());
    if (markerFd_ >= 0) {
        dropMarker(markerPath(), markerFd_);
        markerFd_ = -1;
    }
    return keptAsLast || keptAsRecovery;
}

// ---------------------------------------------------------------- start-up

namespace {

struct Leftover {
    QString path, marker;
    int fd = -1;
    qint64 time = 0;
};

// Keeps the leftover as last-map.png when it is newer than the one there,
// then drops it.
void keepIfNewer(const Leftover &l, const QString &lastMap)
{
    if (l.time > modifiedAt(lastMap))
        ::rename(QFile::encodeName(l.path).constData(), QFile::encodeName(lastMap).constData());
    else
        ::unlink(QFile::encodeName(l.path).constData());
}

} // namespace

bool OfferLeftoverMap(EditContext &ctx, const QString &dataDir)
{
    const QDir dir(dataDir);
    // A write cut short by the end of its editor leaves the checked write's
    // temporary file beside the recovery file; nothing would ever match it.
    for (const QString &name : dir.entryList({QStringLiteral("recovery-*.png.*")}, QDir::Files | QDir::Hidden)) {
        const QString marker = dir.filePath(name.left(name.indexOf(QLatin1String(".png."))) + QStringLiteral(".lock"));
        const int fd = lockMarker(marker);
        if (fd < 0)
            continue; // its editor is running
        struct stat st {};
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        if (::lstat(path.constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid())
            ::unlink(path.constData());
        // The marker stays while its recovery file does: that is offered below.
        if (QFileInfo::exists(marker.chopped(5) + QStringLiteral(".png")))
            ::close(fd);
        else
            dropMarker(marker, fd);
    }
    const QStringList names = dir.entryList({QStringLiteral("recovery-*.png")},
                                            QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Name);
    std::vector<Leftover> found;
    for (const QString &name : names) {
        Leftover l;
        l.path = dir.filePath(name);
        l.marker = l.path.chopped(4) + QStringLiteral(".lock");
        struct stat st {};
        // A FIFO, a folder, a link or another user's file is not one this
        // program wrote: it is neither read nor removed.
        if (::lstat(QFile::encodeName(l.path).constData(), &st) != 0 || !S_ISREG(st.st_mode)
            || st.st_uid != ::geteuid())
            continue;
        l.fd = lockMarker(l.marker);
        if (l.fd < 0)
            continue; // its editor is running
        l.time = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
        const QImage map = picturefile::decode(l.path, "png", QSize(kMaxMapSide, kMaxMapSide));
        if (map.isNull() || isBlankMap(map)) {
            ::unlink(QFile::encodeName(l.path).constData());
            dropMarker(l.marker, l.fd);
            continue;
        }
        found.push_back(l);
    }
    // A marker without its file: an editor that ended before it wrote one.
    for (const QString &name : dir.entryList({QStringLiteral("recovery-*.lock")}, QDir::Files | QDir::Hidden)) {
        const QString marker = dir.filePath(name);
        if (QFileInfo::exists(marker.chopped(5) + QStringLiteral(".png")))
            continue;
        const int fd = lockMarker(marker);
        if (fd >= 0)
            dropMarker(marker, fd);
    }
    if (found.empty())
        return false;
    std::sort(found.begin(), found.end(), [](const Leftover &a, const Leftover &b) { return a.time < b.time; });

    const QString lastMap = MapRecovery::lastMapPath(dataDir);
    for (std::size_t i = 0; i + 1 < found.size(); ++i) {
        keepIfNewer(found[i], lastMap);
        dropMarker(found[i].marker, found[i].fd);
    }
    const Leftover &newest = found.back();
    const auto answer = ctx.say(QStringLiteral("前回は正しく終了しませんでした。編集中の地図を復元しますか？"),
                                Interaction::Icon::Question, Interaction::Buttons::YesNo,
                                Interaction::Answer::Yes);
    bool restored = false;
    if (answer == Interaction::Answer::Yes)
        restored = OpenPictureFileAsMap(ctx, newest.path);
    if (restored)
        ::unlink(QFile::encodeName(newest.path).constData());
    else // declined, it replaces whatever last-map.png held
        ::rename(QFile::encodeName(newest.path).constData(), QFile::encodeName(lastMap).constData());
    dropMarker(newest.marker, newest.fd);
    return restored;
}
