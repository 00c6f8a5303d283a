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

} // namespace edit
