#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <deque>
#include <functional>

class QLocalServer;
class QLocalSocket;
class QTimer;

// Key text from other programs of the same user. A client connects to the
// editor's local socket, sends the text and a line feed, and gets "OK" once
// the editor has run the whole key command.
class KeyTextServer : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxTextBytes = 64;
    static constexpr int kMaxClients = 8;
    static constexpr int kIdleMilliseconds = 5000;
    static constexpr int kTakeOverMilliseconds = 1000;
    static constexpr int kRetryMilliseconds = 50;

    explicit KeyTextServer(QObject *parent = nullptr);
    ~KeyTextServer() override;

    // The socket's full path: private to the user.
    static QString socketPath();
    bool listen();

    // How long a client may stay connected without sending a whole line.
    void setIdleLimit(int milliseconds) { idleMilliseconds_ = milliseconds; }

    // Key text waits, in the order it came, while this says the editor is
    // busy with the user (a dialog, box or menu open), as a key typed then
    // could not reach the main window either; its sender waits with it.
    void setHoldWhile(std::function<bool()> busy) { holdWhile_ = std::move(busy); }

    // What a message of raw bytes means: the text, or nothing when it is too
    // long or not valid UTF-8.
    static std::optional<QString> decode(const QByteArray &bytes);

    // The client side: sends and waits; the exit status for the command line.
    static int sendKeys(const QString &text);

signals:
    void keyText(const QString &text);

private:
    void accept();
    void read(QLocalSocket *socket);
    void deliver();

    struct Pending {
        QString text;
        QPointer<QLocalSocket> sender;
    };
    std::deque<Pending> pending_;
    std::function<bool()> holdWhile_;
    QTimer *retry_ = nullptr; // looks again while key text is held
    bool delivering_ = false;

    QLocalServer *server_ = nullptr;
    int idleMilliseconds_ = kIdleMilliseconds;
    QTimer *takeOver_ = nullptr; // while another editor holds the socket
};
