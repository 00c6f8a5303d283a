#pragma once

#include <QByteArray>
#include <QString>

// The one way this program writes a file. The bytes go to a temporary file
// beside the target, are flushed and checked (device error and size), and
// only then replace the target. A full disk, a file-size limit or a folder
// that cannot be written leaves any earlier file whole and returns false.
bool writeWholeFile(const QString &path, const QByteArray &bytes);
