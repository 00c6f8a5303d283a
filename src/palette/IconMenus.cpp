/*
 * Builds and runs the palette's two pop-up menus from caption lists whose positions match the
 * IconEntry and UserIconEntry values, skipping the "-" separator positions. Each menu marks
 * entries enabled, asks Interaction for the chosen index, drops invalid picks, then calls Palette
 * transforms or the user-icon store. Registering runs from the file dialog to a path, to a fitted
 * picture, to the store.
 */
#include "palette/IconMenus.h"

#include "palette/Palette.h"
#include "palette/UserIconStore.h"
#include "picture/PictureFile.h"

namespace iconmenus {

QStringList iconMenuCaptions()
{
    // Order matters: the separator sits at index 3, which is why Restore is 4.
    return {QStringLiteral("このアイコンを回転"), QStringLiteral("このアイコンを左右反転"),
            QStringLiteral("このアイコンを上下反転"), QStringLiteral("-"),
            QStringLiteral("回転・左右上下反転したアイコンを元に戻す")};
}

QStringList userIconMenuCaptions()
{
    return {QStringLiteral("登録（読込）"), QStringLiteral("登録削除"), QStringLiteral("-"),
            QStringLiteral("アイコン作成")};
}

void openIconMenu(Palette &palette, bool sheetA, Interaction &ui, QPoint globalPos)
{
    const QStringList captions = iconMenuCaptions();
    std::vector<bool> enabled(captions.size(), true);
    enabled[int(IconEntry::Restore)] = palette.restoreEnabled;
    const int chosen = ui.popupMenu(Interaction::Menu::Icon, captions, enabled, globalPos);
    // A negative, out-of-range or disabled index runs nothing; the separator's index 3 passes this
    // check but matches no case below.
    if (chosen < 0 || chosen >= captions.size() || !enabled[chosen])
        return;
    const Palette::Sheet sheet = sheetA ? Palette::Sheet::A : Palette::Sheet::B;
    // Sheet B uses the column and row stored by its last press, not the sheet A selection.
    const int c = sheetA ? palette.SelectedIconCol : palette.SheetBCol;
    const int r = sheetA ? palette.SelectedIconRow : palette.SheetBRow;
    switch (IconEntry(chosen)) {
    case IconEntry::Turn: palette.TransformSheetIcon(raster::Transform::Turn, sheet, c, r); break;
    case IconEntry::MirrorLeftRight:
        palette.TransformSheetIcon(raster::Transform::MirrorLeftRight, sheet, c, r);
        break;
    case IconEntry::MirrorTopBottom:
        palette.TransformSheetIcon(raster::Transform::MirrorTopBottom, sheet, c, r);
        break;
    case IconEntry::Restore: palette.restoreSheetIcons(); break;
    }
}

void openUserIconMenu(const UserIconMenuContext &ctx, QPoint globalPos)
{
    const QStringList captions = userIconMenuCaptions();
    std::vector<bool> enabled(captions.size(), true);
    // Delete is offered only when the selected icon has a pixel other than the empty colour.
    // pressIcon selects the slot's icon before asking for this menu.
    enabled[int(UserIconEntry::Delete)] = ctx.palette.CountIconPixels() != 0;
    enabled[int(UserIconEntry::IconMaker)] = bool(ctx.openIconMaker);
    const int chosen = ctx.ui.popupMenu(Interaction::Menu::UserIcon, captions, enabled, globalPos);
    if (chosen < 0 || chosen >= captions.size() || !enabled[chosen])
        return;
    // Set by pressIcon on a right press, counting from the first user slot.
    const int slot = ctx.palette.currentUserSlot;
    switch (UserIconEntry(chosen)) {
    case UserIconEntry::Register: RegisterUserIconFromFile(ctx, slot); break;
    case UserIconEntry::Delete: DeleteUserIcon(ctx, slot); break;
    case UserIconEntry::IconMaker: ctx.openIconMaker(); break;
    }
}

void RegisterUserIconFromFile(const UserIconMenuContext &ctx, int slot)
{
    Interaction::FileDialog &dlg = ctx.fileDialog;
    dlg.flags = 1;
    dlg.filter = QStringLiteral("ピクチャ (*.bmp;*.jpg;*.gif;*.ico)|*.bmp;*.jpg;*.gif;*.ico");
    // A cancelled dialog or an empty name ends quietly.
    if (!ctx.ui.openFile(dlg) || dlg.fileName.isEmpty())
        return;
    RegisterUserIconFile(ctx, slot, dlg.fileName);
}

void RegisterUserIconFile(const UserIconMenuContext &ctx, int slot, const QString &path)
{
    // Decoding is capped at kMaxDecodedBytes before the picture is fitted to the slot; a null
    // result ends quietly.
    const QImage icon = UserIconStore::fitted(UserIconStore::readPicture(path, picturefile::kMaxDecodedBytes));
    if (icon.isNull())
        return;
    if (!ctx.store.store(slot, icon))
        ctx.ui.message(ctx.caption, QStringLiteral("正しく保存できていない可能性があります"),
                       Interaction::Icon::Error, Interaction::Buttons::Ok, Interaction::Answer::Ok);
}

void DeleteUserIcon(const UserIconMenuContext &ctx, int slot)
{
    const auto answer = ctx.ui.message(ctx.caption, QStringLiteral("登録アイコンを削除します"),
                                       Interaction::Icon::None, Interaction::Buttons::OkCancel,
                                       Interaction::Answer::Ok);
    // Only OK removes the slot; Cancel leaves it as it is.
    if (answer == Interaction::Answer::Ok)
        ctx.store.remove(slot);
}

} // namespace iconmenus
