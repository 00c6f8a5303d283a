#include "palette/UserIconStore.h"

#include "palette/Palette.h"
#include "picture/FileWrite.h"
#include "picture/PictureFile.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <algorithm>

QImage UserIconStore::readPicture(const QString &path, qint64 wholeBytes)
{
    // A picture no decoder can shrink is still read whole up to 256 x 256:
    // cheap, and what a hand-made icon in a slot would be.
    return picturefile::decodeFitted(path, QByteArray(), QSize(32, 32), wholeBytes,
                                     std::max<qint64>(wholeBytes, 256 * 256 * 4));
}

QImage UserIconStore::fitted(const QImage &picture)
{
    if (picture.isNull())
        return QImage();
    // A fresh square that the stretch covers whole, so nothing of an earlier
    // icon can show; the reader has already laid transparent parts on white.
    QImage icon(32, 32, QImage::Format_RGB32);
    blit(icon, icon.rect(), picture, picture.rect());
    return icon;
}

bool UserIconStore::store(int slot, const QImage &icon)
{
    const QImage picture = icon.convertToFormat(QImage::Format_RGB32).copy(0, 0, 32, 32);
    const QRect at = square(slot);
    palette_.sheetA.CopyRect(at.x(), at.y(), 32, 32, picture);
    if (QPoint(32 * palette_.SelectedIconCol, 32 * palette_.SelectedIconRow) == at.topLeft())
        palette_.selectedIcon.SetPicture(picture);
    palette_.forgetUserIcon(slot);

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    if (!writer.write(picture.convertToFormat(QImage::Format_RGB888)))
        return false;
    return writeWholeFile(palette_.UserIconPath(slot), bytes);
}

void UserIconStore::remove(int slot)
{
    const QRect at = square(slot);
    palette_.sheetA.FillBox(at.left(), at.top(), at.right(), at.bottom(), palette_.EmptyIconColour);
    palette_.forgetUserIcon(slot);
    QFile::remove(palette_.UserIconPath(slot));
}

QRect UserIconStore::square(int slot)
{
    return QRect(32 * (slot % 6), Palette::kUserAreaTop + 32 * (slot / 6), 32, 32);
}
