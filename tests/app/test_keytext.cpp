/*
 * Tests a local-socket server that reads newline-ended key text from other programs, checks it,
 * emits keyText and answers "OK\n". The exchange helper plays the sending program, and the server
 * lives in the same thread, so it works only while events are being processed. The tests cover the
 * decoder's limits, round trips, idle and silent clients, a second server that cannot listen,
 * commands held past the idle limit or while busy, the socket folder's owner and mode, and a
 * sender that refuses another user's socket. initTestCase points XDG_RUNTIME_DIR at a private
 * temporary folder, and socketPath() resolves under it for every later test.
 */
#include "app/KeyTextServer.h"

#include <QLocalSocket>
#include <QSignalSpy>
#include <QtTest>
#include <csignal>
#include <cstdio>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

class TestKeyText : public QObject {
    Q_OBJECT

    // Sends raw bytes as another program would and returns what came back.
    static QByteArray exchange(const QByteArray &bytes)
    {
        // A fresh socket per call, so each exchange is its own connection to the server; on a
        // one-second connect timeout the returned text can never equal "OK\n".
        QLocalSocket client;
        client.connectToServer(KeyTextServer::socketPath());
        if (!client.waitForConnected(1000))
            return "no connection";
        client.write(bytes);
        client.flush();
        QByteArray reply;
        QElapsedTimer t;
        t.start();
        // Stops at the first newline, at the server closing the connection, or after two seconds.
        // processEvents is what lets the in-process server accept, read and answer at all.
        while (t.elapsed() < 2000 && client.state() == QLocalSocket::ConnectedState && !reply.contains('\n')) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            reply += client.readAll();
        }
        // Picks up bytes that arrived together with the disconnect that ended the loop.
        reply += client.readAll();
        return reply;
    }

    // Deleted with the test object, which takes the socket folder of every test with it.
    QTemporaryDir runtime_;

private slots:
    void initTestCase()
    {
        // A runtime folder of this run's own: the memory-checked run of this
        // test may listen at the same time.
        QVERIFY(runtime_.isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
        // Owner-only mode 0700: socketOnlyInAPrivateFolder shows the server will not listen in a
        // folder open to others.
        QFile::setPermissions(runtime_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void decode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("accepted");
        // The limit is 64 bytes: 64 passes, 65 fails. Any byte sequence that is not complete UTF-8
        // is refused, including a multi-byte character cut off at the end. An embedded NUL is
        // refused too.
        QTest::newRow("key text") << QByteArray("39_0") << true;
        QTest::newRow("64 bytes") << QByteArray(64, '7') << true;
        QTest::newRow("65 bytes") << QByteArray(65, '7') << false;
        QTest::newRow("invalid utf-8") << QByteArray("\xff\xfe_0") << false;
        QTest::newRow("nul") << QByteArray("39\0_0", 5) << false;
        QTest::newRow("utf-8 cut short at the end") << QByteArray("1l\xef") << false;
        QTest::newRow("two of three bytes at the end") << QByteArray("39_0\xe3\x81") << false;
        // The same prefix as the row before, now with all three bytes of the character, so it is
        // accepted.
        QTest::newRow("three-byte character") << QByteArray("39_0\xe3\x81\x82") << true;
    }
    void decode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, accepted);
        // Only whether decode gives a value is checked, not what the value is.
        QCOMPARE(KeyTextServer::decode(bytes).has_value(), accepted);
    }

    void roundTrip()
    {
        KeyTextServer server;
        QVERIFY(server.listen());
        QStringList got;
        // got is captured by reference and stays alive for the whole test, because the server is
        // destroyed first.
        connect(&server, &KeyTextServer::keyText, this, [&](const QString &t) { got << t; });
        QCOMPARE(exchange("39_0\n"), QByteArray("OK\n"));
        QCOMPARE(got, QStringList{"39_0"});
        // Too long, not text, or never finished: dropped without an answer.
        QVERIFY(!exchange(QByteArray(100, '1') + "\n").startsWith("OK"));
        QVERIFY(!exchange("\xff\xfe\n").startsWith("OK"));
        // Neither rejected text reached keyText; only the first one did.
        QCOMPARE(got.size(), 1);
        // A client that connects and says nothing does not hold up the next.
        QLocalSocket idle;
        idle.connectToServer(KeyTextServer::socketPath());
        QVERIFY(idle.waitForConnected(1000));
        QCOMPARE(exchange("13_0\n"), QByteArray("OK\n"));
        QCOMPARE(got.last(), QStringLiteral("13_0"));
    }

    void silentClientsDoNotShutOutTheNext()
    {
        KeyTextServer server;
        QVERIFY(server.listen());
        QStringList got;
        connect(&server, &KeyTextServer::keyText, this, [&](const QString &t) { got << t; });
        std::vector<std::unique_ptr<QLocalSocket>> silent;
        // Two more silent connections than the server's client limit. processEvents after each
        // lets the server accept it before the next one connects.
        for (int i = 0; i < KeyTextServer::kMaxClients + 2; ++i) {
            silent.push_back(std::make_unique<QLocalSocket>());
            silent.back()->connectToServer(KeyTextServer::socketPath());
            QVERIFY(silent.back()->waitForConnected(1000));
            QCoreApplication::processEvents();
        }
        QCOMPARE(exchange("13_0\n"), QByteArray("OK\n"));
        QCOMPARE(got, QStringList{"13_0"});
    }

    void secondEditorSaysSoAndTakesOver()
    {
        // Held in a unique_ptr so it can be destroyed halfway through the test with reset().
        auto first = std::make_unique<KeyTextServer>();
        QVERIFY(first->listen());
        KeyTextServer second;
        QStringList got;
        connect(&second, &KeyTextServer::keyText, this, [&](const QString &t) { got << t; });
        // What the second says on standard error.
        QTemporaryFile err;
        QVERIFY(err.open());
        // stderr is flushed before each switch of descriptor 2, so buffered text lands in the file
        // and not on the terminal. saved restores the real descriptor afterwards.
        std::fflush(stderr);
        const int saved = ::dup(2);
        ::dup2(err.handle(), 2);
        const bool listening = second.listen();
        std::fflush(stderr);
        ::dup2(saved, 2);
        ::close(saved);
        // The second server's listen fails while the first holds the socket, and it says so on
        // stderr.
        QVERIFY(!listening);
        QVERIFY(err.seek(0));
        QVERIFY(err.readAll().contains("another editor is running"));
        // listen is not called again on second, yet it must start answering once the first is
        // gone; the loop retries every 100 ms for up to five seconds.
        first.reset();
        QElapsedTimer t;
        t.start();
        QByteArray reply;
        while ((reply = exchange("13_0\n")) != "OK\n" && t.elapsed() < 5000)
            QTest::qWait(100);
        QCOMPARE(reply, QByteArray("OK\n"));
        QCOMPARE(got, QStringList{"13_0"});
    }

    void commandHeldPastTheIdleLimit()
    {
        KeyTextServer server;
        // A 200 ms idle limit, well under the 700 ms the handler below keeps its nested event loop
        // running.
        server.setIdleLimit(200);
        QVERIFY(server.listen());
        QStringList got;
        QLocalSocket second;
        QByteArray secondReply;
        connect(&server, &KeyTextServer::keyText, this, [&](const QString &t) {
            got << t;
            if (t != QStringLiteral("90_2"))
                return;
            // A message box left open past the idle limit; meanwhile another
            // sender's key text comes in, and waits for the first to finish.
            second.connectToServer(KeyTextServer::socketPath());
            if (second.waitForConnected(1000))
                second.write("13_0\n");
            QEventLoop box;
            QTimer::singleShot(700, &box, &QEventLoop::quit);
            // A nested event loop, like an open message box; the server's own events keep running
            // during it.
            box.exec();
            secondReply = second.readAll();
            got << QStringLiteral("box closed");
        });
        QCOMPARE(exchange("90_2\n"), QByteArray("OK\n"));
        // exchange returned OK only after the handler came back, and by then the second sender had
        // still received nothing.
        QCOMPARE(secondReply, QByteArray());
        // "13_0" comes after "box closed": the second text is emitted only once the first handler
        // has returned.
        QTRY_COMPARE(got, (QStringList{"90_2", "box closed", "13_0"}));
        // waitForReadyRead(10) pumps the socket on each QTRY retry until the reply arrives.
        QTRY_VERIFY(second.bytesAvailable() || second.waitForReadyRead(10));
        QCOMPARE(second.readAll(), QByteArray("OK\n"));
    }

    // While the editor is busy with the user, key text and its senders wait;
    // then it runs in the order it came.
    void heldWhileTheUserIsAsked()
    {
        KeyTextServer server;
        bool busy = true;
        // While the predicate returns true, the server neither emits received text nor answers its
        // sender.
        server.setHoldWhile([&] { return busy; });
        QVERIFY(server.listen());
        QStringList got;
        connect(&server, &KeyTextServer::keyText, this, [&](const QString &t) { got << t; });
        QLocalSocket first, second;
        for (auto [socket, text] : {std::pair{&first, "65_2\n"}, std::pair{&second, "13_0\n"}}) {
            socket->connectToServer(KeyTextServer::socketPath());
            QVERIFY(socket->waitForConnected(1000));
            socket->write(text);
            socket->flush();
            // The 50 ms pause makes the first text reach the server before the second, which fixes
            // the order expected later.
            QTest::qWait(50);
        }
        QTest::qWait(300);
        QVERIFY(got.isEmpty());
        // No "OK" is sent to either sender while the server is held.
        QCOMPARE(first.bytesAvailable() + second.bytesAvailable(), 0);
        busy = false;
        // Once busy is false, both texts come out in arrival order; QTRY keeps events running
        // until then.
        QTRY_COMPARE(got, (QStringList{"65_2", "13_0"}));
        QTRY_VERIFY(first.bytesAvailable() || first.waitForReadyRead(10));
        QTRY_VERIFY(second.bytesAvailable() || second.waitForReadyRead(10));
        QCOMPARE(first.readAll(), QByteArray("OK\n"));
        QCOMPARE(second.readAll(), QByteArray("OK\n"));
    }

    void socketOnlyInAPrivateFolder_data()
    {
        QTest::addColumn<QString>("runtime"); // XDG_RUNTIME_DIR; empty: unset
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("otherOwner"); // the folder belongs to another user
        QTest::newRow("runtime folder open to others") << "run" << 0755 << false;
        QTest::newRow("runtime folder of another user") << "run" << 0700 << true;
        QTest::newRow("unset, shared fallback taken by another user") << "" << 0700 << true;
    }
    void socketOnlyInAPrivateFolder()
    {
        QFETCH(QString, runtime);
        QFETCH(int, mode);
        QFETCH(bool, otherOwner);
        // Giving the folder to another uid with chown requires root.
        if (otherOwner && geteuid() != 0)
            QSKIP("handing a folder to another user needs root");
        QTemporaryDir tmp;
        const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR"), oldTmp = qgetenv("TMPDIR");
        // The environment is restored when the test returns, even if it fails early.
        const auto restore = qScopeGuard([&] {
            qputenv("XDG_RUNTIME_DIR", oldRuntime);
            qputenv("TMPDIR", oldTmp);
        });
        // Without XDG_RUNTIME_DIR the folder is runtime-<user> in the temporary folder.
        const QString folder = tmp.filePath(runtime.isEmpty() ? QStringLiteral("runtime-") + QString::fromLocal8Bit(getpwuid(getuid())->pw_name) : runtime);
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), mode_t(mode)) == 0);
        if (otherOwner)
            QVERIFY(::chown(QFile::encodeName(folder).constData(), 65534, 65534) == 0);
        qputenv("TMPDIR", tmp.path().toUtf8());
        if (runtime.isEmpty())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", folder.toUtf8());
        // Either a folder of this user's own, mode 0700, holds the socket, or there is none.
        const QString path = KeyTextServer::socketPath();
        KeyTextServer server;
        const bool listening = server.listen();
        // Listening works exactly when socketPath gave a path.
        QCOMPARE(listening, !path.isEmpty());
        if (listening) {
            struct stat st {};
            QVERIFY(::stat(QFile::encodeName(QFileInfo(path).path()).constData(), &st) == 0);
            QCOMPARE(st.st_uid, getuid());
            // Only the permission bits are compared: exactly owner read, write and execute.
            QCOMPARE(st.st_mode & 07777, mode_t(0700));
        } else {
            // With no usable folder, sendKeys returns 1, the same result as when no editor is
            // running.
            QCOMPARE(KeyTextServer::sendKeys("39_0"), 1);
        }
        // entryList with System | Files lists sockets and files directly in tmp, so no socket may
        // have been created in the shared temporary folder itself.
        QCOMPARE(QDir(tmp.path()).entryList(QDir::System | QDir::Files), QStringList());
    }

    void senderRefusesAnotherUsersSocket()
    {
        if (geteuid() != 0)
            QSKIP("a listener of another user needs root to start");
        // Another user listens at this user's socket and would answer OK.
        const QByteArray path = QFile::encodeName(KeyTextServer::socketPath());
        // Clears any socket left at the path so the bind below can succeed.
        QFile::remove(KeyTextServer::socketPath());
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(fd >= 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        // The copy stops one short of the buffer, and the zero-initialised addr keeps the path
        // terminated.
        std::strncpy(addr.sun_path, path.constData(), sizeof(addr.sun_path) - 1);
        QVERIFY(::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof(addr)) == 0);
        int report[2];
        QVERIFY(::pipe(report) == 0);
        // The child takes the other uid before calling listen, so a connecting client sees those
        // credentials. It answers "OK\n" to anything it reads and writes one byte to the pipe for
        // each such read; alarm(10) ends it if the parent never kills it.
        const pid_t child = fork();
        if (child == 0) {
            // The credentials a client sees are those of the moment listening starts.
            if (setgid(65534) != 0 || setuid(65534) != 0 || ::listen(fd, 4) != 0)
                _exit(3);
            alarm(10);
            for (;;) {
                const int c = ::accept(fd, nullptr, nullptr);
                char buf[80];
                if (c >= 0 && ::read(c, buf, sizeof buf) > 0) {
                    (void)!::write(c, "OK\n", 3);
                    (void)!::write(report[1], "T", 1);
                }
                if (c >= 0)
                    ::close(c);
            }
        }
        ::close(fd);
        ::close(report[1]);
        QVERIFY(child > 0);
        const auto stop = qScopeGuard([&] {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
            ::close(report[0]);
            QFile::remove(KeyTextServer::socketPath());
        });
        // Waits up to three seconds for the child's listen to accept connections.
        QTRY_VERIFY_WITH_TIMEOUT(([] {
                                     QLocalSocket probe;
                                     probe.connectToServer(KeyTextServer::socketPath());
                                     return probe.waitForConnected(100);
                                 }()),
                                 3000);
        // sendKeys returns 1, so it did not count the stranger's OK as delivery.
        QCOMPARE(KeyTextServer::sendKeys("39_0"), 1);
        ::kill(child, SIGKILL);
        char got = 0;
        // read returning 0 means the child wrote no byte to the pipe, so it never read any key
        // text.
        QCOMPARE(::read(report[0], &got, 1), ssize_t(0)); // nothing reached it
    }

    void noEditorRunning()
    {
        // No server is listening in this run's folder at this point, and sendKeys reports that as
        // 1.
        QCOMPARE(KeyTextServer::sendKeys("39_0"), 1);
    }
};

QTEST_MAIN(TestKeyText)
#include "test_keytext.moc"
