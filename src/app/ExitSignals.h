#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

// SIGTERM, SIGHUP and SIGINT (a logout, a closed terminal, Ctrl+C, `kill`)
// end the program the way closing its window does. The handler only writes
// the signal's number into a socket pair; the event loop reads it there and
// runs `onSignal`, where anything may be done.
class ExitSignals : public QObject {
    Q_OBJECT
public:
    explicit ExitSignals(std::function<void(int signal)> onSignal, QObject *parent = nullptr);
    ~ExitSignals() override;

private:
    std::function<void(int)> onSignal_;
    QSocketNotifier *notifier_ = nullptr;
};
