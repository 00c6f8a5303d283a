#include "edit/CellCommands.h"

#include "app/Editor.h"
#include "edit/EditSupport.h"

#include "picture/PictureFile.h"

namespace {

constexpr int kCell = MapCanvas::kCell;

QRect cursorCell(const Editor &ed)
{
    return QRect(ed.canvas.cursorPos(), QSize(kCell, kCell));
}

} // namespace

void PlaceSelectedIcon(Editor &ed)
{
    ed.PushUndo();
    const QPoint at = ed.canvas.cursorPos();
    ed.canvas.Picture1.CopyRect(at.x(), at.y(), kCell, kCell, ed.palette.PictureImg1.Image(),
                                QRect(0, 0, kCell, kCell));
}

void ClearCell(Editor &ed)
{
    ed.PushUndo();
    const QPoint at = ed.canvas.cursorPos();
    ed.canvas.Picture1.FillBox(at.x(), at.y(), at.x() + kCell - 1, at.y() + kCell - 1, kWhite);
}

void CopyCell(Editor &ed)
{
    ed.PictureSave.SetPicture(edit::readMap(ed, cursorCell(ed)));
    ed.ui.setClipboardImage(ed.PictureSave.Image());
}

void PasteAtCell(Editor &ed)
{
    ed.PushUndo();
    if (!ed.ui.clipboardHasImage()) {
        ed.say(QStringLiteral("先に画像（範囲選択）をコピーして下さい"), Interaction::Icon::Information);
        return;
    }
    const QImage pasted = raster::opaqueOver(ed.ui.clipboardImage(), toRgb(kWhite));
    if (pasted.isNull())
        return;
    const QPoint at = ed.canvas.cursorPos();
    ed.canvas.Picture1.CopyRect(at.x(), at.y(), pasted);
}

void TransformCell(Editor &ed, raster::Transform kind)
{
    ed.PushUndo();
    Picture &work = ed.PictureUserIconLoadSet;
    work.SetPicture(raster::transformed(edit::readMap(ed, cursorCell(ed)), kind));
    const QPoint at = ed.canvas.cursorPos();
    ed.canvas.Picture1.CopyRect(at.x(), at.y(), work.Image());
}

void PlaceEnlargedIcon(Editor &ed, int k)
{
    if (k < 1)
        return;
    ed.PushUndo();
    const QPoint at = ed.canvas.cursorPos();
    ed.canvas.Picture1.CopyRect(at.x(), at.y(), kCell * k, kCell * k, ed.palette.PictureImg1.Image(),
                                QRect(0, 0, kCell, kCell));
    Palette &pal = ed.palette;
    pal.Shape2.rect.moveTo(kCell * pal.SelectedIconCol, kCell * pal.SelectedIconRow);
}

void PlaceSheetBIcon(Editor &ed)
{
    const Palette &pal = ed.palette;
    const int n = 6 * pal.SheetBRow + pal.SheetBCol;
    const int N = 6 * (pal.PictureB.Height() / kCell);

    if (n == N - 1)
        return; // text: the label dialog is not part of this build yet
    if (n == N - 2) {
        LoadImageIntoCell(ed);
        return;
    }
    if (n == N - 3)
        return; // paint: without its dialog this is a cancelled paint
    if (n == N - 4)
        return; // interchange name: the label dialog is not part of this build yet

    // Stamp the icon (a plain one or one of the two road-number plates).
    ed.PushUndo();
    Picture &scratch = ed.Picture2;
    scratch.Resize(50, 50);
    scratch.Clear();
    scratch.CopyRect(0, 0, pal.PictureImg2.Image());
    const QPoint at = ed.canvas.cursorPos();
    raster::stampKeyed(ed.canvas.Picture1.mutableImage(), at, scratch.Image().copy(0, 0, kCell, kCell));
    // The two road-number plates (n = N - 6, N - 5) are meant to be followed
    // by the label dialog writing the number over them without recording
    // again; until that dialog exists the plate is stamped bare.
}

void LoadImageIntoCell(Editor &ed)
{
    Interaction::FileDialog &dlg = ed.CommonDialog1;
    dlg.flags = 1;
    dlg.filter = QStringLiteral("ピクチャ (*.bmp;*.jpg;*.gif;*.ico)|*.bmp;*.jpg;*.gif;*.ico");
    if (!ed.ui.openFile(dlg))
        return;
    if (dlg.fileName.isEmpty())
        return;
    const QImage img = LoadPictureFile(dlg.fileName);
    if (img.isNull())
        return;
    ed.Picture2.SetPicture(img);

    Picture &map = ed.canvas.Picture1;
    const QPoint at = ed.canvas.cursorPos();
    // Afterwards the buffer keeps no more than what reaches the map, never
    // the whole decoded file.
    const QRect reach = QRect(QPoint(0, 0), map.size() - QSize(at.x(), at.y())).intersected(img.rect());
    if (img.size() != QSize(kCell, kCell)) {
        const auto answer = ed.ui.message(QStringLiteral("画像読込"),
                                          QStringLiteral("画像サイズを縮小・拡大してマスに合わせて読み込みますか？"),
                                          Interaction::Icon::Warning, Interaction::Buttons::YesNoCancel,
                                          Interaction::Answer::Yes);
        if (answer == Interaction::Answer::Cancel) {
            ed.Picture2.SetPicture(img.copy(reach));
            return;
        }
        if (answer == Interaction::Answer::Yes) {
            ed.PushUndo();
            map.CopyRect(at.x(), at.y(), kCell, kCell, ed.Picture2.Image());
            Picture cell(kCell, kCell);
            cell.CopyRect(0, 0, kCell, kCell, img);
            ed.Picture2.SetPicture(cell.Image());
            return;
        }
    }
    ed.PushUndo();
    map.CopyRect(at.x(), at.y(), ed.Picture2.Image());
    ed.Picture2.SetPicture(img.copy(reach));
}
