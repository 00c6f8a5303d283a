#pragma once

#include <QImage>

// The icon maker's own button pictures, drawn once when the window opens.
namespace iconart {

// 48 x 48 toolbar picture for the button with this index (11 new, 10 open,
// 9 save, 3 undo, 4 cut, 5 copy, 6 paste): a light glyph on transparency,
// meant for the dark band. Null for any other index.
QImage toolbarPicture(int index);

// 32 x 32 picture of tool 0 ... 7: what the tool draws, dark on white.
QImage toolPicture(int tool);

} // namespace iconart
