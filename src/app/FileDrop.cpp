#include "app/FileDrop.h"

#include "palette/Palette.h"

#include <QFileInfo>
#include <QMimeData>
#include <QStringList>
#include <QUrl>

namespace {

// The types "開く" offers for the map; a user slot also takes what
// "登録（読込）" offers.
const QStringList kMapTypes{QStringLiteral("png"), QStringLiteral("bmp"), QStringLiteral("jpg"),
                            QStringLiteral("jpeg"), QStringLiteral("gif")};
const QStringList kIconTypes = kMapTypes + QStringList{QStringLiteral("ico")};

// The one local file the data names, or an empty string.
QString singleFile(const QMimeData *mime)
{
    if (!mime || !mime->hasUrls())
        return QString();
    const QList<QUrl> urls = mime->urls();
    if (urls.size() != 1 || !urls[0].isLocalFile())
        return QString();
    return urls[0].toLocalFile();
}

int userSlotAt(QPoint pos)
{
    const int col = pos.x() / 32;
    const int row = (pos.y() - Palette::kUserAreaTop) / 32;
    if (pos.x() < 0 || pos.y() < Palette::kUserAreaTop || col >= 6)
        return -1;
    const int slot = 6 * row + col;
    return slot < Palette::kUserSlots ? slot : -1;
}

} // namespace

FileDrop FileDrop::decide(const QMimeData *mime, Target target, QPoint pos)
{
    FileDrop d;
    const QString path = singleFile(mime);
    if (path.isEmpty())
        return d;
    const QFileInfo info(path);
    const QString type = info.suffix().toLower();
    if (target == Target::MapFrame && kMapTypes.contains(type)) {
        d.action = Action::OpenAsMap;
    } else if (target == Target::SheetA && kIconTypes.contains(type)) {
        d.slot = userSlotAt(pos);
        if (d.slot >= 0)
            d.action = Action::RegisterUserIcon;
    }
    // Only a regular file is read; a folder or a pipe named like a picture
    // is refused before anything opens it.
    if (d.action != Action::Refuse && !info.isFile())
        d = FileDrop();
    if (d.action != Action::Refuse)
        d.path = path;
    return d;
}
