#pragma once

#include "picture/Raster.h"

struct EditContext;

// Commands on the cell under the cell cursor. Each that changes the map
// records the map on the undo ring first.
void PlaceSelectedIcon(EditContext &ctx);
void ClearCell(EditContext &ctx);
void CopyCell(EditContext &ctx);
void PasteAtCell(EditContext &ctx);
void TransformCell(EditContext &ctx, raster::Transform kind);
void PlaceEnlargedIcon(EditContext &ctx, int k);
// After a press on sheet B has put its icon into PictureImg2.
void PlaceSheetBIcon(EditContext &ctx);
void LoadImageIntoCell(EditContext &ctx);
