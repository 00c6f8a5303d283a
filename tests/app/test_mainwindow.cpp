#include "app/MainWindow.h"
#include "picture/PictureView.h"
#include "support/ScriptedInteraction.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A message box takes the focus and, once answered, leaves it elsewhere.
class FocusMovingInteraction : public ScriptedInteraction {
public:
    QWidget *window = nullptr;
    Answer message(const QString &title, const QString &text, Icon icon, Buttons buttons,
                   Answer defaultButton) override
    {
        if (QWidget *focus = QApplication::focusWidget())
            focus->clearFocus();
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
        QTest::newRow("Ctrl+Z, nothing to undo") << int(Qt::Key_Z) << "戻せません" << false;
        QTest::newRow("Ctrl+V, no picture") << int(Qt::Key_V) << "" << true;
    }
    void keyRunsItsCommandOnceWhereverTheFocusGoes()
    {
        QFETCH(int, key);
        QFETCH(QString, message);
        QFETCH(bool, undoRecorded);
        QTemporaryDir home;
        FocusMovingInteraction ui;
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
