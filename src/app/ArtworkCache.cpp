#include "app/ArtworkCache.h"

#include "app/ArtworkSprite.h"
#include "iconmaker/IconMakerPictures.h"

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

IconMakerPictures iconMakerPictures()
{
    static_assert(std::tuple_size_v<decltype(IconMakerPictures::toolbar)> == sprite::kIconMakerToolbarSlots);
    static_assert(std::tuple_size_v<decltype(IconMakerPictures::tools)> == sprite::kIconTools);
    IconMakerPictures pictures;
    for (int i = 0; i < sprite::kIconMakerToolbarSlots; ++i)
        pictures.toolbar[std::size_t(i)] = sheet().copy(sprite::iconMakerToolbar(i));
    for (int i = 0; i < sprite::kIconTools; ++i)
        pictures.tools[std::size_t(i)] = sheet().copy(sprite::iconTool(i));
    return pictures;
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
