#pragma once

#include <QIcon>
#include <QImage>

// Pictures the program draws for itself, so that it needs no image files for
// its own buttons and icon. Qt Gui only: the window half decides where they go.
namespace artwork {

// 48x48 picture for the toolbar button with this index, transparent around a
// light glyph meant for the dark toolbar band. Indexes without a button give a
// null image, so the caller can leave such a slot empty.
QImage toolbarPicture(int index);

// 48x48 picture for the icon maker's toolbar button with this command index
// (11 new, 10 open, 9 save, 3 undo, 4 cut, 5 copy, 6 paste), in the same
// family as the main toolbar; null for any other index.
QImage iconMakerToolbarPicture(int index);

// 32x32 picture of icon maker tool 0..7: what the tool draws, dark on the
// button's white face with its grey edge. Null for any other index.
QImage iconToolPicture(int tool);

// 48x48 tab button for the palette tabs 0..3 (roads, second section, user
// icons, stamp sheet); null for any other index.
QImage tabPicture(int i);

// The program's icon, 64x64.
QImage windowIcon();

// The same icon drawn separately at 16, 32, 48 and 64 pixels, so that the
// small sizes stay crisp instead of being scaled down from the large one.
QIcon windowIconSet();

// The same icon drawn for one size, up to 256 pixels, for the desktop's
// icon theme.
QImage windowIconAt(int size);

} // namespace artwork
