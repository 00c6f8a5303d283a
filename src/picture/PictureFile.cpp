#include "picture/PictureFile.h"

#include "picture/BmpFast.h"
#include "picture/Raster.h"

#include <QFile>
#include <QImageReader>

namespace picturefile {

QImage decodeWithAlpha(const QString &path, const QByteArray &format, QSize keep)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&file, format);
    if (!format.isEmpty()) {
        reader.setAutoDetectImageFormat(false);
    } else {
        static const QList<QByteArray> generic{"bmp", "jpeg", "gif", "ico"};
        if (!generic.contains(reader.format()))
            return {};
    }
    const QSize full = reader.size();
    if (!full.isValid() || full.isEmpty())
        return {};
    if (qint64(full.width()) * full.height() > kMaxPixels)
        return {};
    const QSize kept = full.boundedTo(keep).expandedTo(QSize(1, 1));
    if (reader.format() == "bmp" && kept == full) {
        // Sheets and icons are plain BMPs, read many times: decode those
        // directly rather than through the general reader.
        file.seek(0);
        const QImage plain = decodePlainBmp(file.readAll());
        if (!plain.isNull() && plain.size() == full)
            return plain;
        file.seek(0);
        reader.setDevice(&file);
    }
    // Decoders that can stop early (JPEG) produce only the kept corner; the
    // others are cropped after decoding.
    if (kept != full)
        reader.setClipRect(QRect(QPoint(0, 0), kept));
    QImage img = reader.read();
    if (img.isNull())
        return {};
    if (img.width() > kept.width() || img.height() > kept.height())
        img = img.copy(QRect(QPoint(0, 0), kept));
    return img;
}

QImage decode(const QString &path, const QByteArray &format, QSize keep)
{
    return raster::opaqueOver(decodeWithAlpha(path, format, keep), qRgb(255, 255, 255));
}

} // namespace picturefile
