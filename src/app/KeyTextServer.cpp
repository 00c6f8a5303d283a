#include "app/KeyTextServer.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

bool peerIsSameUser(QLocalSocket *socket)
{
    // The socket file is private already; the peer's credentials are checked
    // as well so that nothing of another user drives the editor.
    ucred cred{};
    socklen_t len = sizeof(cred);
    const auto fd = socket->socketDescriptor();
    if (fd < 0 || getsockopt(int(fd), SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0)
        return false;
    return cred.uid == getuid();
}

// Only a folder of this user that nobody else may enter holds the socket:
// in a shared folder another user could sit at its name and read the keys.
bool isPrivateFolder(const QString &dir)
{
    struct stat st {};
    return ::stat(QFile::encodeName(dir).constData(), &st) == 0 && S_ISDIR(st.st_mode)
        && st.st_uid == getuid() && (st.st_mode & 07777) == 0700;
}

} // namespace

KeyTextServer::KeyTextServer(QObject *parent)
    : QObject(parent)
{
}

KeyTextServer::~KeyTextServer()
{
    if (server_)
        server_->close();
}

QString KeyTextServer::socketPath()
{
    // Without a private runtime folder there is no socket: the shared
    // temporary folder is no place for it.
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty() || !isPrivateFolder(dir))
        return QString();
    return dir + QStringLiteral("/kelvexa-%1.sock").arg(getuid());
}

bool KeyTextServer::listen()
{
    const QString path = socketPath();
    if (path.isEmpty()) {
        std::fprintf(stderr, "kelvexa: no private runtime folder (XDG_RUNTIME_DIR, owned by this user, mode 0700); "
                             "key text from other programs is not accepted\n");
        return false;
    }
    if (!server_) {
        server_ = new QLocalServer(this);
        server_->setSocketOptions(QLocalServer::UserAccessOption);
        server_->setMaxPendingConnections(kMaxClients);
        connect(server_, &QLocalServer::newConnection, this, &KeyTextServer::accept);
    }
    // Listening would take the name over from a running editor, so ask
    // first whether one answers there.
    QLocalSocket probe;
    probe.connectToServer(path);
    if (probe.waitForConnected(200)) {
        // Another editor of this user is listening: it gets the key text
        // until it ends, then this one takes the socket over.
        if (!takeOver_) {
            std::fprintf(stderr, "kelvexa: another editor is running; key text goes to it until it ends\n");
            takeOver_ = new QTimer(this);
            connect(takeOver_, &QTimer::timeout, this, [this] {
                if (listen())
                    takeOver_->stop();
            });
            takeOver_->start(kTakeOverMilliseconds);
        }
        return false;
    }
    probe.abort();
    // A socket left by an editor that did not end cleanly answers nobody.
    QLocalServer::removeServer(path);
    if (!server_->listen(path))
        return false;
    return true;
}

std::optional<QString> KeyTextServer::decode(const QByteArray &bytes)
{
    if (bytes.size() > kMaxTextBytes)
        return std::nullopt;
    // Stateless: a sequence cut short at the end is an error, not something
    // kept back for bytes that never come.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    if (utf8.hasError() || text.contains(QChar(0)))
        return std::nullopt;
    return text;
}

void KeyTextServer::accept()
{
    while (QLocalSocket *socket = server_->nextPendingConnection()) {
        QList<QLocalSocket *> open = findChildren<QLocalSocket *>(QString(), Qt::FindDirectChildrenOnly);
        open.removeIf([](QLocalSocket *s) { return s->state() != QLocalSocket::ConnectedState; });
        socket->setParent(this);
        if (!peerIsSameUser(socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        if (open.size() >= kMaxClients) {
            // Clients that connect and say nothing must not shut out one
            // that has something to say: the longest silent one gives way.
            const auto silent = std::find_if(open.begin(), open.end(),
                                             [](QLocalSocket *s) { return !s->property("done").toBool(); });
            if (silent == open.end()) {
                socket->abort();
                socket->deleteLater();
                continue;
            }
            (*silent)->abort();
        }
        // A client that sends nothing is dropped, so it holds nothing up.
        auto *idle = new QTimer(socket);
        idle->setSingleShot(true);
        connect(idle, &QTimer::timeout, socket, [socket] { socket->abort(); });
        idle->start(idleMilliseconds_);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
        if (socket->bytesAvailable())
            read(socket);
    }
}

void KeyTextServer::read(QLocalSocket *socket)
{
    if (socket->property("done").toBool())
        return;
    const QByteArray pending = socket->peek(kMaxTextBytes + 2);
    const int end = int(pending.indexOf('\n'));
    if (end < 0) {
        if (pending.size() > kMaxTextBytes) {
            socket->abort(); // too long: dropped unread
        }
        return;
    }
    socket->setProperty("done", true);
    // The command may open a message box and wait for the user far longer
    // than a silent client is given: the line is in, so the limit is over.
    if (auto *idle = socket->findChild<QTimer *>(QString(), Qt::FindDirectChildrenOnly))
        idle->stop();
    const QByteArray bytes = socket->read(end + 1).chopped(1);
    const auto text = decode(bytes);
    if (!text) {
        socket->abort();
        return;
    }
    // Run outside the socket's own signal: a box's event loop may see the
    // socket go away, and nothing of it may be on the stack then.
    pending_.push_back({*text, socket});
    QMetaObject::invokeMethod(this, &KeyTextServer::deliver, Qt::QueuedConnection);
}

void KeyTextServer::deliver()
{
    // One key command at a time: key text that comes in while one runs (and
    // waits for the user in a box) follows once it has finished.
    if (delivering_)
        return;
    delivering_ = true;
    while (!pending_.empty()) {
        if (holdWhile_ && holdWhile_()) {
            if (!retry_) {
                retry_ = new QTimer(this);
                retry_->setInterval(kRetryMilliseconds);
                connect(retry_, &QTimer::timeout, this, &KeyTextServer::deliver);
            }
            retry_->start();
            delivering_ = false;
            return;
        }
        const Pending next = pending_.front();
        pending_.pop_front();
        const QPointer<KeyTextServer> alive(this);
        emit keyText(next.text);
        if (!alive)
            return; // the editor closed while the command ran
        if (next.sender && next.sender->state() == QLocalSocket::ConnectedState) {
            next.sender->write("OK\n");
            next.sender->flush();
            next.sender->disconnectFromServer();
        }
    }
    if (retry_)
        retry_->stop();
    delivering_ = false;
}

int KeyTextServer::sendKeys(const QString &text)
{
    const QString path = socketPath();
    if (path.isEmpty()) {
        std::fprintf(stderr, "kelvexa: no private runtime folder (XDG_RUNTIME_DIR, owned by this user, mode 0700)\n");
        return 1;
    }
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(2000)) {
        std::fprintf(stderr, "kelvexa: no running editor found (%s)\n", qPrintable(path));
        return 1;
    }
    // The keys go only to an editor of this same user.
    if (!peerIsSameUser(&socket)) {
        std::fprintf(stderr, "kelvexa: the socket %s is held by another user; nothing sent\n", qPrintable(path));
        return 1;
    }
    const QByteArray bytes = text.toUtf8();
    if (bytes.size() > kMaxTextBytes || bytes.contains('\n')) {
        std::fprintf(stderr, "kelvexa: key text longer than %d bytes or with a line break\n", kMaxTextBytes);
        return 2;
    }
    socket.write(bytes + '\n');
    socket.flush();
    // The editor answers once the whole key command has run, which may wait
    // for the user to answer a message box.
    QByteArray reply;
    while (!reply.contains('\n')) {
        if (!socket.waitForReadyRead(-1)) {
            reply += socket.readAll();
            break;
        }
        reply += socket.readAll();
    }
    if (!reply.startsWith("OK")) {
        std::fprintf(stderr, "kelvexa: the editor did not accept the key text\n");
        return 2;
    }
    return 0;
}
