#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <initializer_list>

// The one way this program writes a file. The bytes go to a temporary file
// beside the target, are flushed and checked (device error and size), and
// only then replace the target. A full disk, a file-size limit or a folder
// that cannot be written leaves any earlier file whole and returns false.
bool writeWholeFile(const QString &path, const QByteArray &bytes);

// A part of a file rewritten in place: `size` bytes from `data` go to `offset`.
struct FilePart {
    qint64 offset;
    const char *data;
    qint64 size;
};
// Rewrites parts of a file kept open (fd, opened for writing), every byte
// of each part, then makes them durable before returning. For a file whose
// few changed parts are rewritten many times; a whole new file goes through
// writeWholeFile. False when any byte did not reach the disk.
bool writeInPlace(int fd, std::initializer_list<FilePart> parts);
bool writeInPlace(int fd, const FilePart *parts, std::size_t count);
// The two halves of writeInPlace, for a caller that lets go of the bytes
// before waiting for the disk: every byte of each part handed to the file,
// then the file's data made durable.
bool writeParts(int fd, const FilePart *parts, std::size_t count);
bool makeDurable(int fd);
