#include "edit/CellCommands.h"

#include "edit/EditContext.h"
#include "edit/EditSupport.h"

#include "picture/PictureFile.h"

namespace {

constexpr int kCell = MapCanvas::kCell;

QRect cursorCell(const EditContext &ctx)
{
    return QRect(ctx.canvas.cursorPos(), QSize(kCell, kCell));
}

} // namespace

void PlaceSelectedIcon(EditContext &ctx)
{
    ctx.PushUndo();
    const QPoint at = ctx.canvas.cursorPos();
    ctx.canvas.mapPicture.CopyRect(at.x(), at.y(), kCell, kCell, ctx.palette.selectedIcon.Image(),
                                QRect(0, 0, kCell, kCell));
}

void ClearCell(EditContext &ctx)
{
    ctx.PushUndo();
    const QPoint at = ctx.canvas.cursorPos();
    ctx.canvas.mapPicture.FillBox(at.x(), at.y(), at.x() + kCell - 1, at.y() + kCell - 1, kWhite);
}

void CopyCell(EditContext &ctx)
{
    ctx.outputPicture.SetPicture(edit::readMap(ctx, cursorCell(ctx)));
    ctx.ui.setClipboardImage(ctx.outputPicture.Image());
}

void CutCell(EditContext &ctx)
{
    CopyCell(ctx);
    ClearCell(ctx);
}

void CutCellByKey(EditContext &ctx)
{
    ctx.PushUndo();
    CopyCell(ctx);
    ClearCell(ctx);
}

void PasteAtCell(EditContext &ctx)
{
    ctx.PushUndo();
    if (!ctx.ui.clipboardHasImage()) {
        ctx.say(QStringLiteral("先に画像（範囲選択）をコピーして下さい"), Interaction::Icon::Information);
        return;
    }
    const QImage pasted = raster::opaqueOver(ctx.ui.clipboardImage(), toRgb(kWhite));
    if (pasted.isNull())
        return;
    const QPoint at = ctx.canvas.cursorPos();
    ctx.canvas.mapPicture.CopyRect(at.x(), at.y(), pasted);
}

void TransformCell(EditContext &ctx, raster::Transform kind)
{
    ctx.PushUndo();
    Picture &work = ctx.iconWork;
    work.SetPicture(raster::transformed(edit::readMap(ctx, cursorCell(ctx)), kind));
    const QPoint at = ctx.canvas.cursorPos();
    ctx.canvas.mapPicture.CopyRect(at.x(), at.y(), work.Image());
}

void PlaceEnlargedIcon(EditContext &ctx, int k)
{
    if (k < 1)
        return;
    ctx.PushUndo();
    const QPoint at = ctx.canvas.cursorPos();
    ctx.canvas.mapPicture.CopyRect(at.x(), at.y(), kCell * k, kCell * k, ctx.palette.selectedIcon.Image(),
                                QRect(0, 0, kCell, kCell));
    Palette &pal = ctx.palette;
    pal.paletteCursor.rect.moveTo(kCell * pal.SelectedIconCol, kCell * pal.SelectedIconRow);
}

void PlaceSheetBIcon(EditContext &ctx)
{
    const Palette &pal = ctx.palette;
    const int n = 6 * pal.SheetBRow + pal.SheetBCol;
    const int N = 6 * (pal.sheetB.Height() / kCell);

    if (n == N - 1)
        return; // text: the label dialog is not part of this build yet
    if (n == N - 2) {
        LoadImageIntoCell(ctx);
        return;
    }
    if (n == N - 3)
        return; // paint: without its dialog this is a cancelled paint
    if (n == N - 4)
        return; // interchange name: the label dialog is not part of this build yet

    // Stamp the icon (a plain one or one of the two road-number plates).
    ctx.PushUndo();
    Picture &scratch = ctx.scratch;
    scratch.Resize(50, 50);
    scratch.Clear();
    scratch.CopyRect(0, 0, pal.sheetBIcon.Image());
    const QPoint at = ctx.canvas.cursorPos();
    raster::stampKeyed(ctx.canvas.mapPicture.mutableImage(), at, scratch.Image().copy(0, 0, kCell, kCell));
    // The two road-number plates (n = N - 6, N - 5) are meant to be followed
    // by the label dialog writing the number over them without recording
    // again; until that dialog exists the plate is stamped bare.
}

void LoadImageIntoCell(EditContext &ctx)
{
    Interaction::FileDialog &dlg = ctx.fileDialog;
    dlg.flags = 1;
    dlg.filter = QStringLiteral("ピクチャ (*.bmp;*.jpg;*.gif;*.ico)|*.bmp;*.jpg;*.gif;*.ico");
    if (!ctx.ui.openFile(dlg))
        return;
    if (dlg.fileName.isEmpty())
        return;
    const QImage img = LoadPictureFile(dlg.fileName);
    if (img.isNull())
        return;
    ctx.scratch.SetPicture(img);

    Picture &map = ctx.canvas.mapPicture;
    const QPoint at = ctx.canvas.cursorPos();
    if (img.size() != QSize(kCell, kCell)) {
        const auto answer = ctx.ui.message(QStringLiteral("画像読込"),
                                          QStringLiteral("画像サイズを縮小・拡大してマスに合わせて読み込みますか？"),
                                          Interaction::Icon::Warning, Interaction::Buttons::YesNoCancel,
                                          Interaction::Answer::Yes);
        if (answer == Interaction::Answer::Cancel)
            return;
        if (answer == Interaction::Answer::Yes) {
            ctx.PushUndo();
            map.CopyRect(at.x(), at.y(), kCell, kCell, ctx.scratch.Image());
            return;
        }
    }
    ctx.PushUndo();
    map.CopyRect(at.x(), at.y(), ctx.scratch.Image());
}
