#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <unistd.h>

// A small file system of its own (a tmpfs of a few kilobytes), mounted over a
// temporary folder, that can be filled to the last byte. Mounting needs root;
// `reason` says why it is not there otherwise.
struct FullDisk {
    QTemporaryDir dir;
    bool mounted = false;
    QByteArray reason;

    explicit FullDisk(int kilobytes = 64)
    {
        if (geteuid() != 0) {
            reason = "mounting a small tmpfs to fill up needs root";
            return;
        }
        const QByteArray at = QFile::encodeName(dir.path());
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0700";
        if (::mount("tmpfs", at.constData(), "tmpfs", 0, options.constData()) != 0) {
            reason = "cannot mount a tmpfs here: " + QByteArray(std::strerror(errno));
            return;
        }
        mounted = true;
    }
    ~FullDisk()
    {
        if (mounted)
            ::umount2(QFile::encodeName(dir.path()).constData(), MNT_DETACH);
    }
    QString path() const { return dir.path(); }

    // Takes every byte that is still free.
    bool fill() const
    {
        QFile filler(dir.filePath(QStringLiteral(".filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(512, 'f');
        while (filler.write(block) == block.size()) {
        }
        return true;
    }
};

#define REQUIRE_FULL_DISK(disk)                                                                   \
    do {                                                                                          \
        if (!(disk).mounted)                                                                      \
            QSKIP((disk).reason.constData());                                                     \
    } while (0)
