#include "edit/RangeCommands.h"

#include "edit/EditContext.h"
#include "edit/EditSupport.h"

namespace {

constexpr int kCell = MapCanvas::kCell;

// Shows the busy pointer for as long as it lives.
class BusyPointer {
public:
    explicit BusyPointer(Interaction &ui) : ui_(ui) { ui_.setBusy(true); }
    ~BusyPointer() { ui_.setBusy(false); }
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;

private:
    Interaction &ui_;
};

// Replaces the map's image by a fresh one that keeps every pixel outside
// `area` and hands it to `write` to fill the part of `area` on the map.
// Range commands record the map first, so its pixels are shared with the
// undo ring; writing into them would copy the whole map and then overwrite
// the range again, where this touches each pixel once. `write` receives the
// image as it was before, to read from. A spare buffer of the map's size is
// used for the new image when nothing else holds it.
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

// Records the map on the undo ring and hands back the state that fell off
// its far end: once the ring is full every edit drops one map-sized picture,
// and writing the new map into it spares allocating (and the system zeroing)
// fresh memory for each edit.
QImage recordKeepingDropped(EditContext &ctx)
{
    QImage dropped = ctx.undo.slot(4);
    ctx.PushUndo();
    return dropped;
}

void whitenRange(EditContext &ctx, QImage spare, QRect range)
{
    rewriteMap(ctx, range, std::move(spare), [&](QImage &after, const QImage &) { fillRect(after, range, toRgb(kWhite)); });
}

void whitenRange(EditContext &ctx, QImage spare)
{
    whitenRange(ctx, std::move(spare), ctx.canvas.rangeRect());
}

} // namespace

void TileSelectedIcon(EditContext &ctx)
{
    BusyPointer busy(ctx.ui);
    QImage spare = recordKeepingDropped(ctx);
    Palette &pal = ctx.palette;
    // The sheet may have been turned or mirrored since the icon was chosen;
    // the range gets the icon as the sheet shows it now.
    pal.selectedIcon.CopyRect(0, 0, kCell, kCell, pal.sheetA.Image(),
                             QRect(kCell * pal.SelectedIconCol, kCell * pal.SelectedIconRow, kCell, kCell));
    const QImage icon = pal.selectedIcon.Image().copy(0, 0, kCell, kCell);
    const QRect range = ctx.canvas.rangeRect();
    rewriteMap(ctx, range, std::move(spare), [&](QImage &after, const QImage &) { raster::tileInto(after, range, icon); });
}

void ClearRange(EditContext &ctx)
{
    QImage spare = recordKeepingDropped(ctx);
    whitenRange(ctx, std::move(spare));
}

void CopyRange(EditContext &ctx)
{
    ctx.outputPicture.SetPicture(edit::readMap(ctx, ctx.canvas.rangeRect()));
    ctx.ui.setClipboardImage(ctx.outputPicture.Image());
    ctx.canvas.hideRangeFrameOnly();
}

void CutRange(EditContext &ctx)
{
    QImage spare = recordKeepingDropped(ctx);
    const QRect range = ctx.canvas.rangeRect();
    CopyRange(ctx);
    whitenRange(ctx, std::move(spare), range);
}

void TransformRange(EditContext &ctx, raster::Transform kind)
{
    const QRect range = ctx.canvas.rangeRect();
    if (kind == raster::Transform::Turn && range.width() != range.height()) {
        // Titled with the menu entry, not the main window's caption.
        ctx.ui.message(QStringLiteral("選択範囲を回転"),
                      QStringLiteral("選択範囲を回転させるには、正方形に選択する必要があります"),
                      Interaction::Icon::Information, Interaction::Buttons::Ok, Interaction::Answer::Ok);
        return;
    }
    BusyPointer busy(ctx.ui);
    QImage spare = recordKeepingDropped(ctx);
    rewriteMap(ctx, range, std::move(spare), [&](QImage &after, const QImage &before) {
        if (before.rect().contains(range)) {
            raster::transformInto(after, range.topLeft(), before, range, kind);
            return;
        }
        // Part of the range lies beyond the map: turn or mirror it as a
        // picture with white there, then keep what lands on the map.
        const QImage whole = readRect(before, range, toRgb(kWhite));
        raster::transformInto(after, range.topLeft(), whole, whole.rect(), kind);
    });
}
