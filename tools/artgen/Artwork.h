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

// 48x48 tab button for the palette tabs 0..3 (roads, second section, user
// icons, stamp sheet); null for any other index.
QImage tabPicture(int i);

// The program's icon, 64x64.
QImage windowIcon();

// The same icon drawn separately at 16, 32, 48 and 64 pixels, so that the
// small sizes stay crisp instead of being scaled down from the large one.
QIcon windowIconSet();

} // namespace artwork
