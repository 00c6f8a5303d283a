/*
 * Turns SIGTERM, SIGHUP and SIGINT into calls on the Qt event loop. The handler only writes the
 * signal number as one byte into a non-blocking socket pair. A socket notifier on the other end
 * reads the bytes and passes each one to onSignal_.
 */
#include "app/ExitSignals.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// [0] is written by the handler, [1] read by the event loop.
int signalPipe[2] = {-1, -1};

constexpr int kExitSignals[] = {SIGTERM, SIGHUP, SIGINT};

extern "C" void onExitSignal(int signal)
{
    // errno is saved and restored so the interrupted code never sees it changed.
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(signal);
    // Non-blocking: with the socket full, a signal is already waiting there.
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[0], &byte, 1);
    errno = saved;
}

} // namespace

ExitSignals::ExitSignals(std::function<void(int)> onSignal, QObject *parent)
    : QObject(parent)
    , onSignal_(std::move(onSignal))
{
    // If the pair cannot be made, no handler is installed and the signals keep their default
    // action.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return;
    notifier_ = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        unsigned char byte = 0;
        // Every pending byte is drained, so signals that arrived together are each delivered.
        while (::read(signalPipe[1], &byte, 1) == 1) {
            if (onSignal_)
                onSignal_(byte);
        }
    });
    struct sigaction action {};
    action.sa_handler = onExitSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART resumes system calls that the signal interrupted.
    action.sa_flags = SA_RESTART;
    for (int s : kExitSignals)
        ::sigaction(s, &action, nullptr);
}

ExitSignals::~ExitSignals()
{
    // Nothing was installed if the pair failed.
    if (signalPipe[0] < 0)
        return;
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    // Default actions come back before the sockets close, so the handler never writes to a closed
    // descriptor.
    for (int s : kExitSignals)
        ::sigaction(s, &action, nullptr);
    delete notifier_;
    notifier_ = nullptr;
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    // The -1 values mark the pair as closed.
    signalPipe[0] = signalPipe[1] = -1;
}
