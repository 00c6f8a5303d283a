#pragma once

#include <QObject>
#include <QString>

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

    explicit KeyTextServer(QObject *parent = nullptr);
    ~KeyTextServer() override;

    // The socket's full path: private to the user.
    static QString socketPath();
    bool listen();

    // How long a client may stay connected without sending a whole line.
    void setIdleLimit(int milliseconds) { idleMilliseconds_ = milliseconds; }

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

    QLocalServer *server_ = nullptr;
    int idleMilliseconds_ = kIdleMilliseconds;
    QTimer *takeOver_ = nullptr; // while another editor holds the socket
};
