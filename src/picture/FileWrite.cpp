#include "picture/FileWrite.h"

#include <QSaveFile>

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
