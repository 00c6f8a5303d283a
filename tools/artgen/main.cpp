// Renders the program's own button pictures and icons into one sprite at
// build time, so the program decodes one small PNG at start-up instead of
// drawing every picture.
#include "Artwork.h"
#include "app/ArtworkSprite.h"

#include <QGuiApplication>
#include <QPainter>
#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: kelvexa_artgen OUT.png\n");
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
    const QIcon icon = artwork::windowIconSet();
    for (int s : sprite::kIconSizes)
        p.drawImage(sprite::icon(s), icon.pixmap(s, s).toImage());
    p.end();
    return sprite.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
