#include "app/KeyTextServer.h"

#include <QLocalSocket>
#include <QSignalSpy>
#include <QtTest>

class TestKeyText : public QObject {
    Q_OBJECT

    // Sends raw bytes as another program would and returns what came back.
    static QByteArray exchange(const QByteArray &bytes)
    {
        QLocalSocket client;
        client.connectToServer(KeyTextServer::socketPath());
        if (!client.waitForConnected(1000))
            return "no connection";
        client.write(bytes);
        client.flush();
        QByteArray reply;
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 2000 && client.state() == QLocalSocket::ConnectedState && !reply.contains('\n')) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            reply += client.readAll();
        }
        reply += client.readAll();
        return reply;
    }

private slots:
    void initTestCase()
    {
        qputenv("XDG_RUNTIME_DIR", QDir::tempPath().toUtf8() + "/kelvexa-test-runtime");
        QDir().mkpath(QDir::tempPath() + "/kelvexa-test-runtime");
        QFile::setPermissions(QDir::tempPath() + "/kelvexa-test-runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void decode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("key text") << QByteArray("39_0") << true;
        QTest::newRow("64 bytes") << QByteArray(64, '7') << true;
        QTest::newRow("65 bytes") << QByteArray(65, '7') << false;
        QTest::newRow("invalid utf-8") << QByteArray("\xff\xfe_0") << false;
        QTest::newRow("nul") << QByteArray("39\0_0", 5) << false;
    }
    void decode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, accepted);
        QCOMPARE(KeyTextServer::decode(bytes).has_value(), accepted);
    }

    void roundTrip()
    {
        KeyTextServer server;
        QVERIFY(server.listen());
        QStringList got;
        connect(&server, &KeyTextServer::keyText, this, [&](const QString &t) { got << t; });
        QCOMPARE(exchange("39_0\n"), QByteArray("OK\n"));
        QCOMPARE(got, QStringList{"39_0"});
        // Too long, not text, or never finished: dropped without an answer.
        QVERIFY(!exchange(QByteArray(100, '1') + "\n").startsWith("OK"));
        QVERIFY(!exchange("\xff\xfe\n").startsWith("OK"));
        QCOMPARE(got.size(), 1);
        // A client that connects and says nothing does not hold up the next.
        QLocalSocket idle;
        idle.connectToServer(KeyTextServer::socketPath());
        QVERIFY(idle.waitForConnected(1000));
        QCOMPARE(exchange("13_0\n"), QByteArray("OK\n"));
        QCOMPARE(got.last(), QStringLiteral("13_0"));
    }

    void commandHeldPastTheIdleLimit()
    {
        KeyTextServer server;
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
            // sender's key text comes in.
            second.connectToServer(KeyTextServer::socketPath());
            if (second.waitForConnected(1000))
                second.write("13_0\n");
            QEventLoop box;
            QTimer::singleShot(700, &box, &QEventLoop::quit);
            box.exec();
            secondReply = second.readAll();
        });
        QCOMPARE(exchange("90_2\n"), QByteArray("OK\n"));
        QCOMPARE(got, (QStringList{"90_2", "13_0"}));
        QCOMPARE(secondReply, QByteArray("OK\n"));
    }

    void noEditorRunning()
    {
        QCOMPARE(KeyTextServer::sendKeys("39_0"), 1);
    }
};

QTEST_MAIN(TestKeyText)
#include "test_keytext.moc"
