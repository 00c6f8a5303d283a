#include "app/ArtworkCache.h"

#include "app/ArtworkSprite.h"

#include <QPixmap>

namespace artcache {

namespace {
const QImage &sheet()
{
    static const QImage img(QStringLiteral(":/artwork.png"));
    return img;
}
} // namespace

QImage toolbarPicture(int index)
{
    if (index < 0 || index >= sprite::kToolbarSlots)
        return QImage();
    return sheet().copy(sprite::toolbar(index));
}

QImage tabPicture(int i)
{
    if (i < 0 || i > 3)
        return QImage();
    return sheet().copy(sprite::tab(i));
}

QIcon windowIcon()
{
    static QIcon icon = [] {
        QIcon set;
        for (int s : sprite::kIconSizes)
            set.addPixmap(QPixmap::fromImage(sheet().copy(sprite::icon(s))));
        return set;
    }();
    return icon;
}

} // namespace artcache
