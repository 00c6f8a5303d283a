// Renders the program's own button pictures and icons into one sprite at
// build time, written as raw 32-bit ARGB words of this machine, row after
// row, so the program reads the sprite where it lies instead of drawing or
// decoding every picture.
#include "Artwork.h"
#include "app/ArtworkSprite.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QSaveFile>
#include <cstdio>
#include <cstring>

namespace {

// The window icon for the desktop's icon theme: DIR/hicolor/NxN/apps/NAME.png.
int writeThemeIcons(const QString &dir, const QString &name)
{
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString folder = QStringLiteral("%1/hicolor/%2x%2/apps").arg(dir).arg(size);
        if (!QDir().mkpath(folder) || !artwork::windowIconAt(size).save(folder + QLatin1Char('/') + name + QStringLiteral(".png")))
            return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "--icons") == 0)
        return writeThemeIcons(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (argc != 2) {
        std::fprintf(stderr, "usage: kelvexa_artgen OUT.argb | --icons DIR NAME\n");
        return 2;
    }
    QImage sprite(sprite::kSize, QImage::Format_ARGB32_Premultiplied);
    sprite.fill(Qt::transparent);
    QPainter p(&sprite);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (int i = 0; i < sprite::kToolbarSlots; ++i) {
        const QImage img = artwork::toolbarPicture(i);
        if (!img.isNull())
            p.drawImage(sprite::toolbar(i), img);
    }
    for (int i = 0; i < 4; ++i)
        p.drawImage(sprite::tab(i), artwork::tabPicture(i));
    for (int i = 0; i < sprite::kIconMakerToolbarSlots; ++i) {
        const QImage img = artwork::iconMakerToolbarPicture(i);
        if (!img.isNull())
            p.drawImage(sprite::iconMakerToolbar(i), img);
    }
    for (int i = 0; i < sprite::kIconTools; ++i)
        p.drawImage(sprite::iconTool(i), artwork::iconToolPicture(i));
    const QIcon icon = artwork::windowIconSet();
    for (int s : sprite::kIconSizes)
        p.drawImage(sprite::icon(s), icon.pixmap(s, s).toImage());
    p.end();
    const QImage raw = sprite.convertToFormat(QImage::Format_ARGB32);
    QSaveFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly))
        return 1;
    for (int y = 0; y < raw.height(); ++y) {
        const qint64 n = qint64(raw.width()) * 4;
        if (out.write(reinterpret_cast<const char *>(raw.constScanLine(y)), n) != n)
            return 1;
    }
    if (!out.flush() || out.error() != QFileDevice::NoError)
        return 1;
    return out.commit() ? 0 : 1;
}
