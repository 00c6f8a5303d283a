#pragma once

// What every fuzz target shares: one Qt application on the offscreen
// platform, a private scratch folder, and files written there from the
// input. Qt's own warnings about broken pictures are dropped, as printing
// thousands of them a second would be most of the work.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace fuzz {

inline void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "qFatal: %s\n", qPrintable(text));
        std::abort();
    }
}

// Made once, in LLVMFuzzerInitialize, and kept for the process's life.
inline void startQt()
{
    static int argc = 1;
    static char name[] = "kelvexa-fuzz";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietMessages);
    static QGuiApplication *app = new QGuiApplication(argc, argv);
    (void)app;
}

// A folder of this process's own, removed at exit.
inline const QString &scratch()
{
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/kelvexa-fuzz-XXXXXX"));
    static const QString path = dir.path();
    return path;
}

// The harness's own plain write: the bytes are the input, not something the
// program produces, so the program's checked writer is not the one to test.
inline void writeFile(const QString &path, const void *data, size_t size)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        std::perror("kelvexa-fuzz: scratch file");
        std::abort();
    }
    const auto *p = static_cast<const char *>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, p, size);
        if (n <= 0) {
            std::perror("kelvexa-fuzz: scratch write");
            std::abort();
        }
        p += n;
        size -= size_t(n);
    }
    ::close(fd);
}

inline QByteArray bytes(const std::uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// The ending a picture of these bytes would most likely carry: readers
// decide by the name first, so the name follows the content, and bytes of
// no known kind take the ending the last byte picks, so a picture under a
// wrong name is tried too.
inline QString pictureEnding(const QByteArray &b, const char *const *endings, int count)
{
    auto has = [&](const char *e) {
        for (int i = 0; i < count; ++i)
            if (qstrcmp(endings[i], e) == 0)
                return true;
        return false;
    };
    if (b.startsWith("\x89PNG") && has(".png"))
        return QStringLiteral(".png");
    if (b.startsWith("BM") && has(".bmp"))
        return QStringLiteral(".bmp");
    if (b.startsWith("\xFF\xD8") && has(".jpg"))
        return QStringLiteral(".jpg");
    if (b.startsWith("GIF8") && has(".gif"))
        return QStringLiteral(".gif");
    if (b.startsWith(QByteArray("\0\0\1\0", 4)) && has(".ico"))
        return QStringLiteral(".ico");
    const int pick = b.isEmpty() ? 0 : uchar(b.back()) % count;
    return QString::fromLatin1(endings[pick]);
}

// A failed property of the program's own contract: report it as a crash so
// the input is kept.
[[noreturn]] inline void fail(const char *what)
{
    std::fprintf(stderr, "kelvexa-fuzz: %s\n", what);
    std::abort();
}

} // namespace fuzz
