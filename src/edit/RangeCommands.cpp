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

void whitenRange(EditContext &ctx, QImage spare, QRect range)
{
    edit::rewriteMap(ctx, range, std::move(spare), [&](QImage &after, const QImage &) { fillRect(after, range, toRgb(kWhite)); });
}

void whitenRange(EditContext &ctx, QImage spare)
{
    whitenRange(ctx, std::move(spare), ctx.canvas.rangeRect());
}

} // namespace

void TileSelectedIcon(EditContext &ctx)
{
    BusyPointer busy(ctx.ui);
    QImage spare = edit::recordKeepingDropped(ctx);
    Palette &pal = ctx.palette;
    // The sheet may have been turned or mirrored since the icon was chosen;
    // the range gets the icon as the sheet shows it now.
    pal.selectedIcon.CopyRect(0, 0, kCell, kCell, pal.sheetA.Image(),
                             QRect(kCell * pal.SelectedIconCol, kCell * pal.SelectedIconRow, kCell, kCell));
    const QImage icon = pal.selectedIcon.Image().copy(0, 0, kCell, kCell);
    const QRect range = ctx.canvas.rangeRect();
    edit::rewriteMap(ctx, range, std::move(spare), [&](QImage &after, const QImage &) { raster::tileInto(after, range, icon); });
}

void ClearRange(EditContext &ctx)
{
    QImage spare = edit::recordKeepingDropped(ctx);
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
    QImage spare = edit::recordKeepingDropped(ctx);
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
    QImage spare = edit::recordKeepingDropped(ctx);
    edit::rewriteMap(ctx, range, std::move(spare), [&](QImage &after, const QImage &before) {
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
