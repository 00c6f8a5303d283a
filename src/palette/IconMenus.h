#pragma once

#include "picture/Interaction.h"

#include <QStringList>
#include <functional>

class Palette;
class UserIconStore;

// The palette's two pop-up menus: the icon menu turns and mirrors an icon of
// the sheet shown; the user icon menu fills and empties the user's slots.
namespace iconmenus {

enum class IconEntry { Turn = 0, MirrorLeftRight = 1, MirrorTopBottom = 2, Restore = 4 };
enum class UserIconEntry { Register = 0, Delete = 1, IconMaker = 3 };

QStringList iconMenuCaptions();
QStringList userIconMenuCaptions();

// Opens the icon menu for sheet A at the selection or sheet B at its last
// press, and runs the entry chosen.
void openIconMenu(Palette &palette, bool sheetA, Interaction &ui, QPoint globalPos);

// What the user icon menu needs besides the palette: the main window's file
// dialog, its caption for messages, and the icon maker when there is one.
struct UserIconMenuContext {
    Palette &palette;
    UserIconStore &store;
    Interaction &ui;
    Interaction::FileDialog &fileDialog;
    QString caption;
    std::function<void()> openIconMaker; // empty: the entry is shown disabled
};
void openUserIconMenu(const UserIconMenuContext &ctx, QPoint globalPos);

// A picture file scaled into the slot through the store. A cancelled dialog
// or an unreadable picture ends quietly; a file that cannot be written is
// reported, since the icon would be gone at the next start.
void RegisterUserIconFromFile(const UserIconMenuContext &ctx, int slot);
// The same once the file is named (by the dialog, or by a file dropped on
// the slot).
void RegisterUserIconFile(const UserIconMenuContext &ctx, int slot, const QString &path);

// Asks first; OK blanks the slot and removes its file.
void DeleteUserIcon(const UserIconMenuContext &ctx, int slot);

} // namespace iconmenus
