#include "app/MainWindow.h"
#include "picture/PictureView.h"
#include "support/ScriptedInteraction.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A message box takes the focus and, once answered, leaves it elsewhere.
// From a real keyboard the key's release comes in while the box is open.
class FocusMovingInteraction : public ScriptedInteraction {
public:
    QWidget *window = nullptr;
    int releaseKey = 0;
    Answer message(const QString &title, const QString &text, Icon icon, Buttons buttons,
                   Answer defaultButton) override
    {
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
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(window.mapView()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::ControlModifier);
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
};

QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
