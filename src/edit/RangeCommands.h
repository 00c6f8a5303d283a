#pragma once

#include "picture/Raster.h"

struct EditContext;

// Commands on the shown range (the range frame's rectangle, which may reach
// beyond the map).
void TileSelectedIcon(EditContext &ctx);
void ClearRange(EditContext &ctx);
void CopyRange(EditContext &ctx);
void TransformRange(EditContext &ctx, raster::Transform kind);
