#pragma once

#include "picture/Raster.h"

struct EditContext;

// Commands on the shown range (the range frame's rectangle, which may reach
// beyond the map). Each records the map on the undo ring itself, as noted;
// callers never record for them.

// Records, then puts the selected icon into every cell of the range.
void TileSelectedIcon(EditContext &ctx);
// Records, then whitens the range.
void ClearRange(EditContext &ctx);
// Records nothing: copies the range to the clipboard and hides the frame.
void CopyRange(EditContext &ctx);
// Records once, copies the range to the clipboard, then whitens it.
void CutRange(EditContext &ctx);
// Records, then turns or mirrors the range as one picture; a turn of a range
// that is not square is refused with a message and records nothing.
void TransformRange(EditContext &ctx, raster::Transform kind);
