#include "edit/CellCommands.h"

#include "edit/DrawCommands.h"
#include "edit/EditContext.h"
#include "edit/EditSupport.h"
#include "edit/LabelCommands.h"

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
    ctx.PushUndo(cursorCell(ctx));
    const QPoint at = ctx.canvas.cursorPos();
    ctx.canvas.mapPicture.CopyRect(at.x(), at.y(), kCell, kCell, ctx.palette.selectedIcon.Image(),
                                QRect(0, 0, kCell, kCell));
}

void ClearCell(EditContext &ctx)
{
    ctx.PushUndo(cursorCell(ctx));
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
    ctx.PushUndo(cursorCell(ctx));
    CopyCell(ctx);
    ClearCell(ctx);
}

void PasteAtCell(EditContext &ctx)
{
    // The picture is pasted at its own size, which may reach past the cell.
    const bool available = ctx.ui.clipboardHasImage();
    const QImage pasted = available ? raster::opaqueOver(ctx.ui.clipboardImage(), toRgb(kWhite)) : QImage();
    const QPoint at = ctx.canvas.cursorPos();
    ctx.PushUndo(pasted.isNull() ? cursorCell(ctx) : QRect(at, pasted.size()));
    if (!available) {
        ctx.say(QStringLiteral("先に画像（範囲選択）をコピーして下さい"), Interaction::Icon::Information);
        return;
    }
    if (pasted.isNull())
        return;
    ctx.canvas.mapPicture.CopyRect(at.x(), at.y(), pasted);
}

void TransformCell(EditContext &ctx, raster::Transform kind)
{
    ctx.PushUndo(cursorCell(ctx));
    Picture &work = ctx.iconWork;
    work.SetPicture(raster::transformed(edit::readMap(ctx, cursorCell(ctx)), kind));
    const QPoint at = ctx.canvas.cursorPos();
    ctx.canvas.mapPicture.CopyRect(at.x(), at.y(), work.Image());
}

void PlaceEnlargedIcon(EditContext &ctx, int k)
{
    if (k < 1)
        return;
    const QPoint at = ctx.canvas.cursorPos();
    ctx.PushUndo(QRect(at, QSize(kCell * k, kCell * k)));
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

    // The text and interchange tools write a label and stamp nothing; the
    // label dialog records for itself when it writes.
    if (n == N - 1 || n == N - 4) {
        PlaceSheetBLabel(ctx);
        return;
    }
    if (n == N - 2) {
        LoadImageIntoCell(ctx);
        return;
    }
    if (n == N - 3) {
        PaintCell(ctx);
        return;
    }

    // Stamp the icon (a plain one or one of the two road-number plates).
    ctx.PushUndo(cursorCell(ctx));
    Picture &scratch = ctx.scratch;
    scratch.Resize(50, 50);
    scratch.Clear();
    scratch.CopyRect(0, 0, pal.sheetBIcon.Image());
    const QPoint at = ctx.canvas.cursorPos();
    raster::stampKeyed(ctx.canvas.mapPicture.mutableImage(), at, scratch.Image().copy(0, 0, kCell, kCell));
    // A road-number plate (n = N - 6, N - 5) goes on to the dialog for its
    // number, which writes over the plate without recording again; any
    // other icon is done.
    PlaceSheetBLabel(ctx);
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
    // Afterwards the buffer keeps no more than what reaches the map, never
    // the whole decoded file.
    const QRect reach = QRect(QPoint(0, 0), map.size() - QSize(at.x(), at.y())).intersected(img.rect());
    if (img.size() != QSize(kCell, kCell)) {
        const auto answer = ctx.ui.message(QStringLiteral("画像読込"),
                                          QStringLiteral("画像サイズを縮小・拡大してマスに合わせて読み込みますか？"),
                                          Interaction::Icon::Warning, Interaction::Buttons::YesNoCancel,
                                          Interaction::Answer::Yes);
        if (answer == Interaction::Answer::Cancel) {
            ctx.scratch.SetPicture(img.copy(reach));
            return;
        }
        if (answer == Interaction::Answer::Yes) {
            ctx.PushUndo(cursorCell(ctx));
            map.CopyRect(at.x(), at.y(), kCell, kCell, ctx.scratch.Image());
            Picture cell(kCell, kCell);
            cell.CopyRect(0, 0, kCell, kCell, img);
            ctx.scratch.SetPicture(cell.Image());
            return;
        }
    }
    // Taken as it is, the picture may reach past the cell.
    ctx.PushUndo(QRect(at, ctx.scratch.size()));
    map.CopyRect(at.x(), at.y(), ctx.scratch.Image());
    ctx.scratch.SetPicture(img.copy(reach));
}
