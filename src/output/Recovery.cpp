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
#include <chrono>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

constexpr int kMaxMapSide = 2048;
constexpr int kMinMapSide = 96;
constexpr int kCell = 32;
constexpr char kRawMagic[8] = {'K', 'V', 'X', 'M', 'A', 'P', '\r', '\n'};
constexpr qint64 kRawHeader = 16;
// Above this many bytes of changed rows the map is handed over shared rather
// than copied on the user interface thread (a cell of the largest map is
// 256 kB).
constexpr qint64 kCopyRowsUpTo = qint64(4) << 20;
// How long the writer lets a change settle before it writes: the window's
// repaint of the change comes first (on two cores the writer would take the
// one the display server needs), and a run of changes, a key held down,
// becomes one write. Far inside the promise that a change is on disk within
// two seconds.
constexpr auto kSettle = std::chrono::milliseconds(120);

void putLe32(char *to, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        to[i] = char((v >> (8 * i)) & 0xFF);
}

quint32 getLe32(const uchar *from)
{
    return quint32(from[0]) | quint32(from[1]) << 8 | quint32(from[2]) << 16 | quint32(from[3]) << 24;
}

bool isMapSide(quint32 v) { return v >= kMinMapSide && v <= kMaxMapSide && v % kCell == 0; }

// Reads up to size bytes at offset; how many arrived.
qint64 readAt(int fd, char *to, qint64 size, qint64 offset)
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, to + done, size_t(size - done), off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    return done;
}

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

QByteArray encodeRecoveryRaw(const QImage &map)
{
    const QImage img = map.format() == QImage::Format_RGB32 ? map : map.convertToFormat(QImage::Format_RGB32);
    const qint64 row = qint64(img.width()) * 4;
    QByteArray bytes(kRawHeader + row * img.height(), Qt::Uninitialized);
    char *out = bytes.data();
    std::memcpy(out, kRawMagic, sizeof kRawMagic);
    putLe32(out + 8, quint32(img.width()));
    putLe32(out + 12, quint32(img.height()));
    for (int y = 0; y < img.height(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        auto *to = out + kRawHeader + row * y;
        if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
            std::memcpy(to, from, size_t(row));
        } else {
            for (int x = 0; x < img.width(); ++x)
                putLe32(to + 4 * x, from[x]);
        }
    }
    return bytes;
}

QImage readRecoveryFile(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return {};
    struct stat st {};
    uchar head[kRawHeader] = {};
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    const qint64 headBytes = regular ? readAt(fd, reinterpret_cast<char *>(head), kRawHeader, 0) : 0;
    if (!regular || headBytes < 8) {
        ::close(fd);
        return {};
    }
    if (std::memcmp(head, kRawMagic, sizeof kRawMagic) != 0) {
        ::close(fd);
        static const uchar png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        if (std::memcmp(head, png, sizeof png) != 0)
            return {};
        return picturefile::decode(path, "png", QSize(kMaxMapSide, kMaxMapSide));
    }
    const quint32 w = headBytes == kRawHeader ? getLe32(head + 8) : 0, h = headBytes == kRawHeader ? getLe32(head + 12) : 0;
    if (!isMapSide(w) || !isMapSide(h)) {
        ::close(fd);
        return {};
    }
    // A file cut short keeps the rows it holds; the rest stays white.
    QImage map(int(w), int(h), QImage::Format_RGB32);
    if (map.isNull()) {
        ::close(fd);
        return {};
    }
    map.fill(Qt::white);
    const qint64 row = qint64(w) * 4;
    const qint64 available = std::max<qint64>(0, (qint64(st.st_size) - kRawHeader) / row);
    const int rows = int(std::min<qint64>(available, h));
    for (int y = 0; y < rows; ++y) {
        auto *to = reinterpret_cast<char *>(map.scanLine(y));
        if (readAt(fd, to, row, kRawHeader + row * y) != row) {
            std::fill(reinterpret_cast<QRgb *>(to), reinterpret_cast<QRgb *>(to) + w, 0xFFFFFFFFu);
            break;
        }
        auto *px = reinterpret_cast<QRgb *>(to);
        for (quint32 x = 0; x < w; ++x) {
            if constexpr (Q_BYTE_ORDER != Q_LITTLE_ENDIAN)
                px[x] = getLe32(reinterpret_cast<const uchar *>(to) + 4 * x);
            px[x] |= 0xFF000000u;
        }
    }
    ::close(fd);
    return map;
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
    closeFile();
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
    return dir_ + QLatin1Char('/') + recoveryName(pid_) + QStringLiteral(".raw");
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
                              + QStringLiteral("-%1.raw").arg(qint64(st.st_mtim.tv_sec));
        ::rename(own.constData(), QFile::encodeName(aside).constData());
    }
    return true;
}

void MapRecovery::acceptMap(const QImage &map)
{
    shownKey_ = map.cacheKey();
    shownSize_ = map.size();
}

int MapRecovery::Handover::rowCount() const
{
    if (!whole.isNull())
        return whole.height();
    int n = 0;
    for (const Band &b : bands)
        n += b.rows.height();
    return n;
}

void MapRecovery::noteMap(const QImage &map, QRect changed)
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
    changed = changed.intersected(map.rect());
    {
        std::lock_guard lock(mutex_);
        const int top = changed.top(), count = changed.height();
        bool whole = changed.isEmpty() || map.size() != handedSize_ || needWhole_
                     || qint64(count) * map.bytesPerLine() > kCopyRowsUpTo
                     || (pending_ && !pending_->whole.isNull());
        if (!whole) {
            if (!pending_)
                pending_ = Handover{map.size(), QImage(), {}};
            pending_->bands.push_back({top, map.copy(0, top, map.width(), count)});
            // Rows piling up faster than the writer takes them: the map
            // itself is cheaper.
            whole = qint64(pending_->rowCount()) * map.bytesPerLine() > kCopyRowsUpTo;
        }
        if (whole) {
            pending_ = Handover{map.size(), map, {}};
            handedSize_ = map.size();
            needWhole_ = false;
        }
    }
    if (!writer_.joinable())
        writer_ = std::thread([this] { run(); });
    wake_.notify_one();
}

void MapRecovery::withdrawWaitingMap()
{
    {
        std::lock_guard lock(mutex_);
        if (!pending_ || pending_->whole.isNull())
            return;
        pending_.reset();
        needWhole_ = true;
        if (!writing_)
            idle_.notify_all();
    }
    // Not written: the next change hands the map over even if it turns out
    // to leave the pixels as they are.
    shownKey_ = 0;
}

void MapRecovery::waitIdle()
{
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !pending_ && !writing_; });
}

void MapRecovery::closeFile()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    fileSize_ = QSize();
}

bool MapRecovery::writeWhole(const QString &path, QImage map)
{
    closeFile();
    const QByteArray bytes = encodeRecoveryRaw(map);
    // Read: the map is the editor's again, with nothing here to make its
    // next change copy it.
    const QSize size = map.size();
    map = QImage();
    if (bytes.isEmpty() || !writeWholeFile(path, bytes))
        return false;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    struct stat st {};
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    fileSize_ = fd >= 0 ? size : QSize();
    // Written whole; rows in place wait for a file that could be opened again.
    return true;
}

bool MapRecovery::writeWholeInPlace(QImage map)
{
    const qint64 row = qint64(map.width()) * 4;
    if (fd_ < 0 || fileSize_ != map.size() || map.bytesPerLine() != row)
        return false;
    const FilePart all{kRawHeader, reinterpret_cast<const char *>(map.constBits()), row * map.height()};
    const bool handed = writeParts(fd_, &all, 1);
    // Handed to the file: the map is the editor's alone again before the
    // wait for the disk.
    map = QImage();
    return handed && makeDurable(fd_);
}

bool MapRecovery::writeBands(const Handover &h)
{
    if (fd_ < 0 || fileSize_ != h.size)
        return false;
    std::vector<FilePart> parts;
    parts.reserve(h.bands.size());
    for (const Band &b : h.bands) {
        const qint64 row = qint64(b.rows.width()) * 4;
        parts.push_back({kRawHeader + row * b.top, reinterpret_cast<const char *>(b.rows.constBits()),
                         row * b.rows.height()});
    }
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "rows are written as they lie in memory");
    return writeInPlace(fd_, parts.data(), parts.size());
}

void MapRecovery::run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || pending_; });
        if (!stop_)
            wake_.wait_for(lock, kSettle, [this] { return stop_; });
        if (stop_)
            break;
        if (!pending_) // taken back while it settled
            continue;
        Handover h = std::move(*pending_);
        pending_.reset();
        const bool wholeFileNeeded = std::exchange(newFile_, false);
        writing_ = true;
        const QString path = filePath();
        lock.unlock();

        const bool whole = !h.whole.isNull();
        // A map of the file's size goes over the file's rows in place;
        // another size, or a file not known to be whole, makes a new file.
        bool written = false;
        if (!whole)
            written = writeBands(h);
        else if (fd_ >= 0 && fileSize_ == h.size && !wholeFileNeeded)
            written = writeWholeInPlace(std::move(h.whole));
        else
            written = writeWhole(path, std::move(h.whole));

        lock.lock();
        writing_ = false;
        if (written) {
            failures_ = 0;
        } else {
            // The file may now hold part of a change: the next change
            // writes a new file.
            needWhole_ = true;
            newFile_ = true;
            if (failures_++ == 0) {
                // Never a message box: the user did not ask for this file. The
                // next change tries again.
                std::fprintf(stderr, "kelvexa: cannot write the recovery file %s\n",
                             QFile::encodeName(path).constData());
            }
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
    closeFile();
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
            keptAsRecovery = claim() && writeWholeFile(filePath(), encodeRecoveryRaw(map));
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
    QImage map;
};

// Whether a recovery file of this name (without its extension) is there.
bool recoveryFileExists(const QString &stem)
{
    return QFileInfo::exists(stem + QStringLiteral(".raw")) || QFileInfo::exists(stem + QStringLiteral(".png"));
}

bool isPngFile(const QString &path) { return path.endsWith(QLatin1String(".png")); }

// The leftover becomes last-map.png, then is gone. A PNG is that file
// already; a raw file is written out as one and kept when that fails, so
// the next start finds it again.
void keepAsLastMap(const Leftover &l, const QString &lastMap)
{
    const QByteArray from = QFile::encodeName(l.path);
    if (isPngFile(l.path)) {
        ::rename(from.constData(), QFile::encodeName(lastMap).constData());
        return;
    }
    const QByteArray bytes = encodeRecoveryPicture(l.map);
    if (!bytes.isEmpty() && writeWholeFile(lastMap, bytes))
        ::unlink(from.constData());
    else
        std::fprintf(stderr, "kelvexa: cannot keep the map of %s as %s\n", from.constData(),
                     QFile::encodeName(lastMap).constData());
}

// Keeps the leftover as last-map.png when it is newer than the one there,
// then drops it.
void keepIfNewer(const Leftover &l, const QString &lastMap)
{
    if (l.time > modifiedAt(lastMap))
        keepAsLastMap(l, lastMap);
    else
        ::unlink(QFile::encodeName(l.path).constData());
}

} // namespace

bool OfferLeftoverMap(EditContext &ctx, const QString &dataDir)
{
    const QDir dir(dataDir);
    // A write cut short by the end of its editor leaves the checked write's
    // temporary file beside the recovery file; nothing would ever match it.
    for (const QString &name : dir.entryList({QStringLiteral("recovery-*.raw.*"), QStringLiteral("recovery-*.png.*")},
                                             QDir::Files | QDir::Hidden)) {
        qsizetype cut = name.indexOf(QLatin1String(".raw."));
        if (cut < 0)
            cut = name.indexOf(QLatin1String(".png."));
        const QString stem = dir.filePath(name.left(cut));
        const QString marker = stem + QStringLiteral(".lock");
        const int fd = lockMarker(marker);
        if (fd < 0)
            continue; // its editor is running
        struct stat st {};
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        if (::lstat(path.constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid())
            ::unlink(path.constData());
        // The marker stays while its recovery file does: that is offered below.
        if (recoveryFileExists(stem))
            ::close(fd);
        else
            dropMarker(marker, fd);
    }
    const QStringList names = dir.entryList({QStringLiteral("recovery-*.raw"), QStringLiteral("recovery-*.png")},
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
        // Both files of one editor (an earlier version's PNG beside a raw
        // file) share a marker: the first takes it, the second waits for the next start.
        l.fd = lockMarker(l.marker);
        if (l.fd < 0)
            continue; // its editor is running
        l.time = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
        l.map = readRecoveryFile(l.path);
        if (l.map.isNull() || isBlankMap(l.map)) {
            ::unlink(QFile::encodeName(l.path).constData());
            if (!recoveryFileExists(l.path.chopped(4)))
                dropMarker(l.marker, l.fd);
            else
                ::close(l.fd);
            continue;
        }
        found.push_back(std::move(l));
    }
    // A marker without its file: an editor that ended before it wrote one.
    for (const QString &name : dir.entryList({QStringLiteral("recovery-*.lock")}, QDir::Files | QDir::Hidden)) {
        const QString marker = dir.filePath(name);
        if (recoveryFileExists(marker.chopped(5)))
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
        found[i].map = QImage();
        dropMarker(found[i].marker, found[i].fd);
    }
    const Leftover &newest = found.back();
    const auto answer = ctx.say(QStringLiteral("前回は正しく終了しませんでした。編集中の地図を復元しますか？"),
                                Interaction::Icon::Question, Interaction::Buttons::YesNo,
                                Interaction::Answer::Yes);
    bool restored = false;
    if (answer == Interaction::Answer::Yes) {
        if (isPngFile(newest.path)) {
            restored = OpenPictureFileAsMap(ctx, newest.path);
        } else {
            // The map exactly as it was: its size and every pixel.
            Picture &map = ctx.canvas.mapPicture;
            ctx.replacingMap();
            map.SetPicture(newest.map);
            map.CurrentX = 0;
            map.CurrentY = 0;
            restored = true;
        }
    }
    if (restored)
        ::unlink(QFile::encodeName(newest.path).constData());
    else // declined, it replaces whatever last-map.png held
        keepAsLastMap(newest, lastMap);
    dropMarker(newest.marker, newest.fd);
    return restored;
}
