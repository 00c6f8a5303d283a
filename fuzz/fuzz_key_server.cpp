// The key-text server's framing: bytes as they arrive on its socket, cut
// into pieces at the points the input names, from a client of the same user.
//
// The first byte gives how many cuts follow (its low three bits), each cut a
// byte giving a piece's length; the rest is what the client sends.
#include "FuzzSupport.h"

#include "app/KeyTextServer.h"

#include <QElapsedTimer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <optional>

namespace {
KeyTextServer *server;
QStringList received;

// Lets the server run until `done` holds, for at most two seconds.
template <typename F> bool runUntil(F done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > 2000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

int serverSockets()
{
    int open = 0;
    for (QLocalSocket *s : server->findChildren<QLocalSocket *>(QString(), Qt::FindDirectChildrenOnly))
        open += s->state() != QLocalSocket::UnconnectedState;
    return open;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // A runtime folder of this process's own, private as the server wants it.
    static QTemporaryDir runtime(QDir::tempPath() + QStringLiteral("/kelvexa-fuzz-run-XXXXXX"));
    if (!runtime.isValid()
        || !QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        fuzz::fail("no runtime folder");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    fuzz::startQt();
    server = new KeyTextServer;
    QObject::connect(server, &KeyTextServer::keyText, [](const QString &text) { received.push_back(text); });
    if (!server->listen())
        fuzz::fail("the server does not listen");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const int cuts = data[0] & 7;
    if (size < size_t(1 + cuts))
        return 0;
    QList<int> pieces;
    for (int i = 0; i < cuts; ++i)
        pieces.push_back(data[1 + i]);
    const QByteArray stream = fuzz::bytes(data + 1 + cuts, size - 1 - cuts);

    // What the server must make of it: the first line when it is short and
    // valid, nothing otherwise.
    const qsizetype lineEnd = stream.indexOf('\n');
    std::optional<QString> expected;
    if (lineEnd >= 0 && lineEnd <= KeyTextServer::kMaxTextBytes)
        expected = KeyTextServer::decode(stream.left(lineEnd));

    received.clear();
    QLocalSocket client;
    client.connectToServer(KeyTextServer::socketPath());
    if (!client.waitForConnected(2000))
        fuzz::fail("cannot connect");
    qsizetype at = 0;
    for (int i = 0; at < stream.size() && client.state() == QLocalSocket::ConnectedState; ++i) {
        const qsizetype piece = i < pieces.size() ? pieces[i] : stream.size() - at;
        client.write(stream.mid(at, piece));
        client.flush();
        at += piece;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    if (expected) {
        if (!runUntil([] { return !received.isEmpty(); }))
            fuzz::fail("a valid line of key text was not delivered");
        if (received.size() != 1 || received.front() != *expected)
            fuzz::fail("key text delivered other than what was sent");
    }
    client.disconnectFromServer();
    if (client.state() != QLocalSocket::UnconnectedState)
        client.waitForDisconnected(1000);
    if (!runUntil([] { return serverSockets() == 0; }))
        fuzz::fail("the server kept a closed client");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!expected && !received.isEmpty())
        fuzz::fail("key text delivered that should have been dropped");
    return 0;
}
