#pragma once

#include "picture/Raster.h"

class Editor;

// Commands on the shown range (the range frame's rectangle, which may reach
// beyond the map).
void TileSelectedIcon(Editor &ed);
void ClearRange(Editor &ed);
void CopyRange(Editor &ed);
void TransformRange(Editor &ed, raster::Transform kind);
