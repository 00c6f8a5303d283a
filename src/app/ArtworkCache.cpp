#include "app/ArtworkCache.h"

#include "app/ArtworkSprite.h"
#include "iconmaker/IconMakerPictures.h"

#include <QPixmap>
#include <QResource>

namespace artcache {

namespace {
// The sprite is stored uncompressed as raw ARGB words (see the artwork
// generator): wrapped where it lies, it costs nothing at start-up, where
// decoding a PNG of it was a sixth of the instructions to the first frame.
const QImage &sheet()
{
    static const QImage img = [] {
        const QResource res(QStringLiteral(":/artwork.argb"));
        const int w = sprite::kSize.width(), h = sprite::kSize.height();
        const qint64 bytes = qint64(w) * h * 4;
        if (res.compressionAlgorithm() == QResource::NoCompression && res.size() == bytes
            && reinterpret_cast<quintptr>(res.data()) % alignof(quint32) == 0)
            return QImage(res.data(), w, h, w * 4, QImage::Format_ARGB32);
        const QByteArray data = res.uncompressedData();
        if (data.size() != bytes)
            return QImage();
        return QImage(reinterpret_cast<const uchar *>(data.constData()), w, h, w * 4, QImage::Format_ARGB32).copy();
    }();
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
