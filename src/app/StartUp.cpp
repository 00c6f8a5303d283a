#include "app/Editor.h"
#include "app/Step.h"

#include "output/Recovery.h"

#include "picture/FileWrite.h"
#include "picture/PictureFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// A user icon is a 32 x 32 picture: a file far larger is not one.
constexpr qint64 kMaxUserIconBytes = 16 * 1024 * 1024;

} // namespace

int Editor::versionMajor() { return KELVEXA_VERSION_MAJOR; }
int Editor::versionMinor() { return KELVEXA_VERSION_MINOR; }

QString Editor::versionLabelText()
{
    return QStringLiteral("Ver. %1.%2   ").arg(versionMajor()).arg(versionMinor(), 2, 10, QLatin1Char('0'));
}

QString Editor::captionText()
{
    QString digits;
    for (QChar c : QString::number(versionMajor()))
        digits += QChar(0xFF10 + (c.unicode() - '0'));
    return QStringLiteral("Rimbo") + digits;
}

void Editor::startUp()
{
    step([&] { PrepareDataFolder(); });
    step([&] { ReadSettings(); });
    // The five menus exist only as pop-ups; there is no menu bar to hide them from.
    step([&] {
        versionText = versionLabelText();
        caption = captionText();
    });
    step([&] { palette.InitPalette(); });
    step([&] { canvas.cellCursor.rect = QRect(0, 0, 32, 32); });
    step([&] {
        previewCaption = caption + QStringLiteral(" （プレビュー）");
        paintDialog.caption = caption + QStringLiteral(" （塗る）");
    });
    // The size dialog's lists are fixed; nothing to fill at run time.
    step([&] { canvas.placeGrid(); });
    step([&] { canvas.resizeMap(320, 256); });
    step([&] { layout = MainLayout(); });
    step([&] { sizeLabel = canvas.sizeLabelText(); });
    // The white map every start makes is nothing to recover.
    step([&] {
        recovery.setFolder(dataDir);
        recovery.acceptMap(canvas.mapPicture.Image());
    });
}

void Editor::exitSequence()
{
    WriteSettings();
    recovery.end(canvas.mapPicture.Image());
}

void Editor::noteMapChange()
{
    recovery.noteMap(canvas.mapPicture.Image(), canvas.takeRecoveryChange());
}

bool Editor::offerLeftoverMap()
{
    if (!OfferLeftoverMap(ctx, dataDir))
        return false;
    // Opened as "開く" opens a picture, with no history behind it.
    undo.clear();
    canvas.LayoutMapCanvas();
    noteMapChange();
    return true;
}

QString Editor::settingsPath() const
{
    return dataDir + QStringLiteral("/vexaL.ini");
}

void Editor::PrepareDataFolder()
{
    QString dir = installDir;
    while (dir.endsWith(QLatin1Char('/')) && dir.size() > 1)
        dir.chop(1);
    const int slash = dir.lastIndexOf(QLatin1Char('/'));
    dataDir = appDataDir + dir.mid(slash);
    palette.dataDir = dataDir;
    if (!QFileInfo(dataDir).isDir()) {
        // The per-user data location may itself be missing on a fresh
        // account here, so its parents are created too.
        QDir().mkpath(dataDir);
    }
}

void Editor::ReadSettings()
{
    const QString ini = settingsPath();
    // Only a regular file counts: a FIFO there would hold the start-up forever.
    if (QFileInfo(ini).isFile()) {
        QFile f;
        if (!picturefile::openRegularFile(f, ini) || f.atEnd())
            return; // an unreadable or empty file ends the read here
        f.readLine();
    } else {
        QString base = dataDir;
        if (!base.endsWith(QLatin1Char('/')))
            base += QLatin1Char('/');
        for (int n = 0; n <= 59; ++n) {
            const QString target = base + QStringLiteral("vexaUserIcon%1").arg(n, 2, 10, QLatin1Char('0'));
            QString source = target;
            source.replace(QStringLiteral("/kelvexa6/"), QStringLiteral("/kelvexa5/"), Qt::CaseSensitive);
            if (source == target)
                continue;
            // Read as a regular file only, and written whole or not at all,
            // so a failed copy never leaves a slot emptied.
            QFile in;
            if (picturefile::openRegularFile(in, source)
                && (in.size() > kMaxUserIconBytes || !writeWholeFile(target, in.readAll())))
                return;
        }
    }
    fileDialog.initialDir = desktopDir;
}

bool Editor::WriteSettings()
{
    return writeWholeFile(settingsPath(), versionText.toUtf8() + "\r\n\r\n\r\n\r\n");
}
