#pragma once

#include <QFile>
#include <QString>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// A FIFO nobody writes to. A reader that opens it blocking would wait
// forever; after two seconds a writer comes and goes, so such a test ends
// and reports the wait instead of hanging.
struct Fifo {
    QString path;
    std::atomic<bool> done{false};
    std::thread unblock;

    explicit Fifo(const QString &at)
        : path(at)
    {
        const QByteArray name = QFile::encodeName(path);
        ::mkfifo(name.constData(), 0600);
        unblock = std::thread([this, name] {
            using namespace std::chrono_literals;
            const auto until = std::chrono::steady_clock::now() + 2s;
            while (!done && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(20ms);
            while (!done) {
                const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    ::close(fd);
                    return;
                }
                std::this_thread::sleep_for(20ms);
            }
        });
    }
    ~Fifo()
    {
        done = true;
        unblock.join();
    }
};
