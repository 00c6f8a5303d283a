#include "app/KeyTextServer.h"
#include "app/MainWindow.h"
#include "app/QtInteraction.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QScreen>
#include <QStandardPaths>
#include <cstring>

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
    if (argc >= 2 && std::strcmp(argv[1], "--send-keys") == 0) {
        QCoreApplication app(argc, argv);
        if (argc != 3) {
            std::fprintf(stderr, "usage: kelvexa --send-keys CODE_MODIFIERS\n");
            return 2;
        }
        return KeyTextServer::sendKeys(QString::fromLocal8Bit(argv[2]));
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kelvexa"));
    substituteFonts();
    QApplication::setFont(QFont(QStringLiteral("IPAPGothic"), 9));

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
    window.showMaximized();
    return app.exec();
}
