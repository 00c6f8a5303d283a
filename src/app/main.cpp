#include "app/ExitSignals.h"
#include "app/KeyTextServer.h"
#include "app/MainWindow.h"
#include "app/QtInteraction.h"
#include "app/UiLanguage.h"
#include "output/Output.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <csignal>
#include <cstring>
#include <thread>

namespace {

void substituteFonts()
{
    // The program's dialogs and labels name the classic Japanese faces; the
    // IPA fonts have the same metrics.
    QFont::insertSubstitution(QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic"));
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
}

} // namespace

int main(int argc, char **argv)
{
    // Past a file-size limit a write fails and the save is reported as
    // failed; the default action of the signal would end the program and
    // lose the map instead.
    std::signal(SIGXFSZ, SIG_IGN);
    if (argc >= 2 && std::strcmp(argv[1], "--send-keys") == 0) {
        QCoreApplication app(argc, argv);
        if (argc != 3) {
            std::fprintf(stderr, "usage: kelvexa --send-keys CODE_MODIFIERS\n");
            return 2;
        }
        return KeyTextServer::sendKeys(QString::fromLocal8Bit(argv[2]));
    }

    useJapaneseSystemLocale();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kelvexa"));
    useJapaneseUi(app);
    substituteFonts();
    QApplication::setFont(QFont(QStringLiteral("IPAPGothic"), 9));
    // Reading the fonts is the costliest step to the first frame: it runs
    // beside building the window, whose first text waits for it (Qt's font
    // database locks itself). Not before the application exists: that
    // changes the environment the font configuration reads.
    std::thread fontList([] { QFontDatabase::families(); });

    const QString installDir = QCoreApplication::applicationDirPath();
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);

    QtInteraction ui;
    MainWindow window(ui, installDir, appData, desktop);
    window.listenForKeyText();
    // Without a window manager a maximise request is not honoured; starting
    // at the screen's available size looks the same either way.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    // A logout, a closed terminal or `kill` ends the program as closing
    // the window does: settings written, the map kept.
    ExitSignals exitSignals([&window](int) { window.close(); });
    window.showMaximized();
    fontList.join();
    // Once the window is up: the map an editor that crashed left behind is
    // offered back; then a picture named on the command line (a file
    // manager's "Open with") opens as the map, as "開く" opens it, unless
    // the user just took the restored map.
    const QString file = argc >= 2 ? QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath() : QString();
    QTimer::singleShot(0, &window, [&window, file] {
        const bool restored = window.editor().offerLeftoverMap();
        if (!restored && !file.isEmpty() && OpenPictureFileAsMap(window.editor().ctx, file))
            window.editor().canvas.LayoutMapCanvas();
        window.sync();
    });
    return app.exec();
}
