/*
 * Drives a whole MainWindow with synthesized key events and a ScriptedInteraction in place of real
 * dialogs. It checks that a Ctrl key's command runs once even when a message box moves the focus
 * or takes the key's release. It checks that a cell command on a 64×64 map repaints only the
 * changed cells and the cursor. It also checks that key text from KeyTextServer waits while a
 * modal dialog or pop-up menu is open. FocusMovingInteraction plays the message box's focus
 * effects; PaintRecorder, installed as an event filter on the map view, collects what is painted
 * and counts moves.
 */
#include "app/MainWindow.h"
#include "picture/PictureView.h"
#include "support/ScriptedInteraction.h"

#include "app/KeyTextServer.h"

#include <QApplication>
#include <QDialog>
#include <QLocalSocket>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A message box takes the focus and, once answered, leaves it elsewhere.
// From a real keyboard the key's release comes in while the box is open.
class FocusMovingInteraction : public ScriptedInteraction {
public:
    // The widget that gets the focus after each message; with null the focus is only cleared.
    QWidget *window = nullptr;
    // Zero means no release is sent while the box is open.
    int releaseKey = 0;
    Answer message(const QString &title, const QString &text, Icon icon, Buttons buttons,
                   Answer defaultButton) override
    {
        // Sends the release to whatever has the focus, with Ctrl still held, then clears that
        // focus and hands it to window. Last, the base class records the message and gives its
        // answer.
        if (QWidget *focus = QApplication::focusWidget()) {
            if (releaseKey)
                QTest::keyRelease(focus, Qt::Key(releaseKey), Qt::ControlModifier);
            focus->clearFocus();
        }
        if (window)
            window->setFocus();
        return ScriptedInteraction::message(title, text, icon, buttons, defaultButton);
    }
};

// Collects what a widget is asked to paint.
class PaintRecorder : public QObject {
public:
    QRegion painted;
    int moves = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(e)->region();
        if (e->type() == QEvent::Move)
            ++moves;
        // Returning false lets every event reach the view, so recording changes nothing it paints.
        return false;
    }
};

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void keyRunsItsCommandOnceWhereverTheFocusGoes_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("undoRecorded");
        QTest::addColumn<bool>("releaseInBox");
        // Each key is tested twice: with its release after the box closes, and with it while the
        // box is open.
        for (const bool release : {false, true}) {
            const char *when = release ? ", released while the box is open" : "";
            QTest::newRow(qPrintable(QStringLiteral("Ctrl+Z, nothing to undo") + when))
                << int(Qt::Key_Z) << "戻せません" << false << release;
            QTest::newRow(qPrintable(QStringLiteral("Ctrl+V, no picture") + when))
                << int(Qt::Key_V) << "" << true << release;
        }
    }
    void keyRunsItsCommandOnceWhereverTheFocusGoes()
    {
        QFETCH(int, key);
        QFETCH(QString, message);
        QFETCH(bool, undoRecorded);
        QFETCH(bool, releaseInBox);
        QTemporaryDir home;
        FocusMovingInteraction ui;
        ui.releaseKey = releaseInBox ? key : 0;
        MainWindow window(ui, QStringLiteral(KELVEXA_APP_DIR), home.path(), home.path());
        ui.window = &window;
        window.resize(1000, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        window.mapView()->setFocus();
        // Focus arrives asynchronously after activation, so this waits for it.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(window.mapView()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::ControlModifier);
        // Exactly one message: the command ran once, whichever way the focus and the release went.
        QCOMPARE(ui.messages.size(), size_t(1));
        if (!message.isEmpty())
            QCOMPARE(ui.messages[0].text, message);
        QCOMPARE(!window.editor().undo.empty(), undoRecorded);
        QVERIFY(window.editor().undo.slot(1).isNull());
        // The next press of the same key, the focus back on the map, runs again.
        window.mapView()->setFocus();
        QTest::keyClick(window.mapView(), Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(ui.messages.size(), size_t(2));
    }

    // On the largest map a key's command repaints the cells it changed and
    // the cursor, not the map's visible part.
    void aCellCommandRepaintsItsCell_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("Delete") << int(Qt::Key_Delete) << int(Qt::NoModifier);
        QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << int(Qt::ControlModifier);
        QTest::newRow("Right") << int(Qt::Key_Right) << int(Qt::NoModifier);
    }
    void aCellCommandRepaintsItsCell()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QTemporaryDir home;
        ScriptedInteraction ui;
        MainWindow window(ui, QStringLiteral(KELVEXA_APP_DIR), home.path(), home.path());
        window.resize(1000, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The size dialog is answered with 64 in both lists and OK, which gives the 64×64 map of
        // this test.
        ui.sizeDialogScript = [](SizeDialogModel &d) {
            d.setListText(0, QStringLiteral("64"));
            d.setListText(1, QStringLiteral("64"));
            d.ok();
        };
        Editor &ed = window.editor();
        ed.RunToolbarCommand(ToolbarButton::Size, 1);
        ed.pressIcon(1, 1, 0, true);
        // The cursor's cell is the one at x 96, y 64, the rectangle checked at the end.
        ed.canvas.moveCursor(96, 64);
        ed.KeyDown(Key::Enter, NoModifier); // something to clear and to undo
        // The view scrolled away from the map's corner, which undo's layout
        // pass goes back to before the key puts the view back.
        ed.canvas.horizontalBar.setValue(64);
        ed.canvas.verticalBar.setValue(32);
        ed.changed();
        window.activateWindow();
        window.mapView()->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(window.mapView()));
        // Lets pending paints finish before the recorder is installed, so only the key's repaint
        // is collected.
        QTest::qWait(100);
        PaintRecorder recorder;
        window.mapView()->installEventFilter(&recorder);
        // The cache key changes when the map picture is modified, and Right alone must leave it as
        // it was.
        const qint64 before = ed.canvas.mapPicture.Image().cacheKey();
        QTest::keyClick(window.mapView(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(!recorder.painted.isEmpty());
        QTest::qWait(50);
        QCOMPARE(ed.canvas.mapPicture.Image().cacheKey() != before, key != Qt::Key_Right);
        // A moved view is repainted whole, wherever it ends up.
        QCOMPARE(recorder.moves, 0);
        QCOMPARE(ed.canvas.horizontalBar.value, 64);
        QCOMPARE(ed.canvas.verticalBar.value, 32);
        // The cell and its right neighbour (the cursor's move), with the cursor's border.
        const QRect cells = QRect(96, 64, 64, 32).adjusted(-3, -3, 3, 3);
        // The whole painted region must lie inside; on failure its bounding box is printed.
        QVERIFY2(cells.contains(recorder.painted.boundingRect()),
                 qPrintable(QStringLiteral("painted %1,%2 %3x%4")
                                .arg(recorder.painted.boundingRect().x()).arg(recorder.painted.boundingRect().y())
                                .arg(recorder.painted.boundingRect().width()).arg(recorder.painted.boundingRect().height())));
    }

    // Key text from another program waits while one of the editor's dialogs
    // or menus is open, as a typed key could not reach the map then either.
    void keyTextWaitsForAnOpenDialog_data()
    {
        QTest::addColumn<bool>("menu");
        QTest::newRow("modal dialog") << false;
        QTest::newRow("pop-up menu") << true;
    }
    void keyTextWaitsForAnOpenDialog()
    {
        QFETCH(bool, menu);
        QTemporaryDir home, runtime;
        // A private runtime folder with mode 0700, since the server listens only in an owner-only
        // folder.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ScriptedInteraction ui;
        MainWindow window(ui, QStringLiteral(KELVEXA_APP_DIR), home.path(), home.path());
        window.resize(1000, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.listenForKeyText());
        QDialog dialog(&window);
        QMenu popup(&window);
        popup.addAction(QStringLiteral("x"));
        // open is whichever of the two is under test; the other one is never shown.
        QWidget &open = menu ? static_cast<QWidget &>(popup) : dialog;
        dialog.setWindowModality(Qt::ApplicationModal);
        if (menu)
            popup.popup(window.mapToGlobal(QPoint(400, 400)));
        else
            dialog.show();
        QTRY_VERIFY(open.isVisible());
        const QPoint before = window.editor().canvas.cursorPos();
        QLocalSocket sender;
        sender.connectToServer(KeyTextServer::socketPath());
        QVERIFY(sender.waitForConnected(1000));
        sender.write("39_0\n");
        sender.flush();
        // 300 ms of event processing with the dialog or menu open: the cursor must not move and
        // the sender gets no reply.
        QTest::qWait(300);
        QCOMPARE(window.editor().canvas.cursorPos(), before);
        QCOMPARE(sender.bytesAvailable(), 0);
        open.hide();
        // Once it is hidden, the held text moves the cursor 32 to the right, and only then is the
        // sender answered.
        QTRY_COMPARE(window.editor().canvas.cursorPos(), before + QPoint(32, 0));
        QTRY_VERIFY(sender.bytesAvailable() || sender.waitForReadyRead(10));
        QCOMPARE(sender.readAll(), QByteArray("OK\n"));
    }
};

QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
