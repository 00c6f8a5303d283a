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

void whitenRange(EditContext &ctx, QRect range)
{
    fillRect(ctx.map().mutableImage(), range, toRgb(kWhite));
}

} // namespace

void TileSelectedIcon(EditContext &ctx)
{
    BusyPointer busy(ctx.ui);
    const QRect range = ctx.canvas.rangeRect();
    // Over the whole map the tile writes every pixel: the map as it was is
    // kept by the undo ring as it is instead of a copy.
    if (range.contains(ctx.map().Image().rect()))
        ctx.PushUndoForRewrite();
    else
        ctx.PushUndo(range);
    Palette &pal = ctx.palette;
    // The sheet may have been turned or mirrored since the icon was chosen;
    // the range gets the icon as the sheet shows it now.
    pal.selectedIcon.CopyRect(0, 0, kCell, kCell, pal.sheetA.Image(),
                             QRect(kCell * pal.SelectedIconCol, kCell * pal.SelectedIconRow, kCell, kCell));
    const QImage icon = pal.selectedIcon.Image().copy(0, 0, kCell, kCell);
    raster::tileInto(ctx.map().mutableImage(), range, icon);
}

void ClearRange(EditContext &ctx)
{
    const QRect range = ctx.canvas.rangeRect();
    ctx.PushUndo(range);
    whitenRange(ctx, range);
}

void CopyRange(EditContext &ctx)
{
    ctx.outputPicture.SetPicture(edit::readMap(ctx, ctx.canvas.rangeRect()));
    ctx.ui.setClipboardImage(ctx.outputPicture.Image());
    ctx.canvas.hideRangeFrameOnly();
}

void CutRange(EditContext &ctx)
{
    const QRect range = ctx.canvas.rangeRect();
    ctx.PushUndo(range);
    CopyRange(ctx);
    whitenRange(ctx, range);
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
    if (range == ctx.map().Image().rect()) {
        // The whole map: written afresh from the map as it was, which the
        // undo ring keeps as it is instead of a copy.
        const QImage was = ctx.PushUndoForRewrite();
        raster::transformInto(ctx.map().mutableImage(), QPoint(0, 0), was, was.rect(), kind);
        return;
    }
    ctx.PushUndo(range);
    // The range as it was is read from the undo record just taken; what of
    // the range lies beyond the map is white, and of the result only what
    // lands on the map is kept.
    QImage &map = ctx.map().mutableImage();
    const QImage was = map.rect().contains(range) ? ctx.undo.newestPatch() : readRect(map, range, toRgb(kWhite));
    raster::transformInto(map, range.topLeft(), was, was.rect(), kind);
}
