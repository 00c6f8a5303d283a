#pragma once

#include "edit/EditContext.h"
#include "picture/Picture.h"
#include "picture/Raster.h"

#include <QImage>
#include <QRect>

namespace edit {

// The map's rectangle as a picture of its own. What lies beyond the map (a
// range dragged past its edge, a cursor left outside by an undo that shrank
// the map) reads as white, the map's background, so a copy or turn of such a
// range carries blank cells rather than garbage.
inline QImage readMap(const EditContext &ctx, QRect r)
{
    const QImage &map = ctx.canvas.mapPicture.Image();
    if (map.rect().contains(r))
        return map.copy(r);
    return readRect(map, r, toRgb(kWhite));
}

// For a command that records the whole map (it cannot bound its change):
// replaces the map's image by a fresh one that keeps every pixel outside
// `area` and hands it to `write` to fill the part of `area` on the map. The
// whole record shares the map's pixels with the undo ring; writing into them
// would copy the whole map and then overwrite the area again, where this
// touches each pixel once. `write` receives the image as it was before, to
// read from. A spare buffer of the map's size is used for the new image when
// nothing else holds it.
template <typename Write>
void rewriteMap(EditContext &ctx, QRect area, QImage spare, Write &&write)
{
    Picture &map = ctx.canvas.mapPicture;
    const QImage before = map.Image();
    QImage after = raster::copiedAround(before, area, std::move(spare));
    if (after.isNull())
        return;
    write(after, before);
    map.mutableImage() = std::move(after);
}

// Records the whole map on the undo ring and hands back the map-sized
// picture that fell off its far end, if the oldest state was one: writing
// the new map into it spares allocating (and the system zeroing) fresh
// memory.
inline QImage recordKeepingDropped(EditContext &ctx)
{
    QImage dropped = ctx.undo.wholeState(4);
    ctx.PushUndo();
    return dropped;
}

} // namespace edit
