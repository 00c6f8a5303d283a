/*
 * Checks the real Qt dialogs the program shows with its Japanese interface on a process whose
 * locale is C. main sets the system locale before QApplication exists, and initTestCase loads the
 * translation. The tests cover message box buttons, file dialog labels and file list columns, and
 * the filter lines built from the program's "label|pattern" filters. They also cover the chosen
 * filter's index coming back, and windows that must keep a fixed size. dialogOf runs a command
 * against an EditorFixture whose ScriptedInteraction records the file dialog requested, then
 * builds a QFileDialog from that record with prepareFileDialog.
 */
#include "app/QtInteraction.h"
#include "app/UiLanguage.h"
#include "canvas/SizeDialog.h"
#include "edit/CellCommands.h"
#include "output/Output.h"
#include "output/PreviewWindow.h"
#include "support/EditorFixture.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>
#include <QtTest>

// The real dialogs as the program shows them, on a machine whose locale is
// not Japanese (the test runs with LANG=C).
class TestQtInteraction : public QObject {
    Q_OBJECT

    // The file dialog a command opens, built as the real interaction builds it.
    static std::unique_ptr<QFileDialog> dialogOf(void (*command)(EditContext &), bool save)
    {
        EditorFixture f;
        command(f->ctx);
        // Null when the command asked for no file dialog; each caller checks it with QVERIFY.
        if (f.ui.fileDialogs.empty())
            return nullptr;
        auto fd = std::make_unique<QFileDialog>();
        QtInteraction::prepareFileDialog(*fd, f.ui.fileDialogs.back(), save);
        return fd;
    }
    static QStringList typeList(QFileDialog &fd)
    {
        // Found by object name; if it is not there the list stays empty and the comparison fails.
        auto *combo = fd.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        QStringList items;
        for (int i = 0; combo && i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }

private slots:
    void initTestCase()
    {
        // The C locale from the environment shows that the Japanese below comes from the program's
        // own setup.
        QCOMPARE(qgetenv("LC_ALL"), QByteArray("C"));
        // The system locale was set in main before the application existed; this call loads the
        // translation and reports whether it was found.
        QVERIFY(useJapaneseUi(*QCoreApplication::instance()));
        QCOMPARE(QLocale().language(), QLocale::Japanese);
        QCOMPARE(QLocale::system().language(), QLocale::Japanese);
    }

    void missingTranslationIsReportedNotFatal()
    {
        QTemporaryDir empty;
        // An empty folder holds no translation, so the call reports failure, but the process keeps
        // going with the Japanese locale.
        QVERIFY(!useJapaneseUi(*QCoreApplication::instance(), empty.path()));
        QCOMPARE(QLocale().language(), QLocale::Japanese);
    }

    void messageBoxButtonsAreJapanese_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("text");
        QTest::newRow("Yes") << int(QMessageBox::Yes) << "はい";
        QTest::newRow("No") << int(QMessageBox::No) << "いいえ";
        QTest::newRow("Cancel") << int(QMessageBox::Cancel) << "キャンセル";
    }
    void messageBoxButtonsAreJapanese()
    {
        QFETCH(int, button);
        QFETCH(QString, text);
        QMessageBox box;
        box.setStandardButtons(QMessageBox::StandardButton(button));
        QVERIFY(box.button(QMessageBox::StandardButton(button))->text().startsWith(text));
    }

    void fileDialogLabelsAreJapanese_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::newRow("name") << "fileNameLabel" << "ファイル名";
        QTest::newRow("type") << "fileTypeLabel" << "ファイルの種類";
        QTest::newRow("folder") << "lookInLabel" << "アドレス";
    }
    void fileDialogLabelsAreJapanese()
    {
        QFETCH(QString, label);
        QFETCH(QString, text);
        QFileDialog fd;
        // A default FileDialog opened for saving; its title must contain the save wording.
        QtInteraction::prepareFileDialog(fd, Interaction::FileDialog{}, true);
        auto *l = fd.findChild<QLabel *>(label);
        QVERIFY(l);
        QVERIFY2(l->text().contains(text), qPrintable(l->text()));
        QVERIFY2(fd.windowTitle().contains(QStringLiteral("保存")), qPrintable(fd.windowTitle()));
    }

    void fileListSpeaksJapanese()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
        QFileDialog fd;
        Interaction::FileDialog dialog;
        dialog.initialDir = dir.path();
        QtInteraction::prepareFileDialog(fd, dialog, false);
        auto *model = fd.findChild<QFileSystemModel *>();
        QVERIFY(model);
        const QModelIndex sub = model->index(dir.filePath(QStringLiteral("sub")));
        // QFileSystemModel's column 2 is the type and column 3 the modification date. The model
        // fills in asynchronously, hence QTRY.
        QTRY_COMPARE(model->data(sub.siblingAtColumn(2)).toString(), QStringLiteral("フォルダー"));
        const QString date = model->data(sub.siblingAtColumn(3)).toString();
        // The date must start with the current year followed by a slash.
        QVERIFY2(date.startsWith(QString::number(QDate::currentDate().year()) + QLatin1Char('/')), qPrintable(date));
    }

    void fileTypesAreShownAsTheProgramWordsThem_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QStringList>("types");
        QTest::newRow("開く") << 0 << QStringList{"ピクチャ (*.png;*.bmp;*.jpg;*.gif)"};
        QTest::newRow("画像読込") << 1 << QStringList{"ピクチャ (*.bmp;*.jpg;*.gif;*.ico)"};
        QTest::newRow("保存") << 2 << QStringList{"PNGファイル", "BMPファイル", "JPGファイル", "PDFファイル"};
    }
    void fileTypesAreShownAsTheProgramWordsThem()
    {
        QFETCH(int, command);
        QFETCH(QStringList, types);
        const struct {
            void (*run)(EditContext &);
            bool save;
        } commands[] = {{&OpenPictureAsMap, false}, {&LoadImageIntoCell, false}, {&SaveMapFile, true}};
        auto fd = dialogOf(commands[command].run, commands[command].save);
        QVERIFY(fd);
        QCOMPARE(typeList(*fd), types);
    }

    void chosenTypeComesBackAsItsIndex_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 1; i <= 4; ++i)
            QTest::addRow("type %d", i) << i;
    }
    void chosenTypeComesBackAsItsIndex()
    {
        QFETCH(int, index);
        Interaction::FileDialog dialog;
        // Label and pattern alternate, separated by '|', and filterIndex counts from 1, so rows 1
        // to 4 name the four types.
        dialog.filter = QStringLiteral("PNGファイル|*.png|BMPファイル|*.bmp|JPGファイル|*.jpg|PDFファイル|*.pdf");
        dialog.filterIndex = index;
        QFileDialog fd;
        QtInteraction::prepareFileDialog(fd, dialog, true);
        // Reset to 0 so that the comparison proves takeFileDialogAnswer wrote the index back.
        dialog.filterIndex = 0;
        QtInteraction::takeFileDialogAnswer(fd, dialog);
        QCOMPARE(dialog.filterIndex, index);
    }

    // A window manager honours "no minimise, no maximise, no resizing" only
    // through the hints and a size fixed before the window is mapped.
    void fixedBorderWindowsKeepTheirSize_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("地図サイズの変更") << "size";
        QTest::newRow("プレビュー") << "preview";
    }
    void fixedBorderWindowsKeepTheirSize()
    {
        QFETCH(QString, window);
        PreviewModel preview(QImage(320, 256, QImage::Format_RGB32), QStringLiteral("Rimbo８ （プレビュー）"));
        std::unique_ptr<QDialog> w;
        if (window == QLatin1String("size"))
            w = std::make_unique<SizeDialog>();
        else
            w = std::make_unique<PreviewWindow>(preview);
        const Qt::WindowFlags flags = w->windowFlags();
        QVERIFY(flags & Qt::CustomizeWindowHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const QWindow *handle = w->windowHandle();
        // A native window whose minimum size is non-empty and equal to its maximum size cannot be
        // resized.
        QVERIFY(!handle->minimumSize().isEmpty());
        QCOMPARE(handle->minimumSize(), handle->maximumSize());
    }

    void patternsStillFilterTheFiles()
    {
        auto fd = dialogOf(&OpenPictureAsMap, false);
        QVERIFY(fd);
        // The label keeps its semicolon list, and Qt appends the same patterns, separated by
        // spaces, in a second pair of parentheses, which is what does the filtering.
        QCOMPARE(fd->nameFilters(), QStringList{"ピクチャ (*.png;*.bmp;*.jpg;*.gif) (*.png *.bmp *.jpg *.gif)"});
    }
};

int main(int argc, char **argv)
{
    // As the program starts: the system's locale is settled before the
    // application exists.
    useJapaneseSystemLocale();
    QApplication app(argc, argv);
    TestQtInteraction test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_qtinteraction.moc"
