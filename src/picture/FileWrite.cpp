#include "picture/FileWrite.h"

#include <QSaveFile>

#include <cerrno>
#include <unistd.h>

bool writeWholeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // QSaveFile buffers small writes and, in Qt 6.4, still renames the
    // temporary file when the buffered write fails inside commit(): flush
    // and check here so an empty file never replaces a good one.
    if (file.write(bytes) != bytes.size() || !file.flush()
        || file.error() != QFileDevice::NoError || file.size() != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool writeInPlace(int fd, const FilePart *parts, std::size_t count)
{
    return writeParts(fd, parts, count) && makeDurable(fd);
}

bool makeDurable(int fd)
{
    // The data is what must survive; the file's size does not change.
    return fd >= 0 && ::fdatasync(fd) == 0;
}

bool writeParts(int fd, const FilePart *parts, std::size_t count)
{
    if (fd < 0)
        return false;
    for (std::size_t i = 0; i < count; ++i) {
        const FilePart &p = parts[i];
        qint64 done = 0;
        while (done < p.size) {
            const ssize_t n = ::pwrite(fd, p.data + done, size_t(p.size - done), off_t(p.offset + done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            done += n;
        }
    }
    return true;
}

bool writeInPlace(int fd, std::initializer_list<FilePart> parts)
{
    return writeInPlace(fd, parts.begin(), parts.size());
}
