#pragma once

#include "picture/Raster.h"

struct EditContext;

// Commands on the cell under the cell cursor. Each records the map on the
// undo ring itself, as noted; callers never record for them.

// Records, then puts the selected icon into the cell.
void PlaceSelectedIcon(EditContext &ctx);
// Records, then whitens the cell.
void ClearCell(EditContext &ctx);
// Records nothing: the map is unchanged.
void CopyCell(EditContext &ctx);
// Copies the cell, then records and whitens it (one record).
void CutCell(EditContext &ctx);
// The cut key on a cell: records, copies, then records again and whitens,
// so the two newest undo states are the same picture.
void CutCellByKey(EditContext &ctx);
// Records, even when the clipboard holds no picture to paste.
void PasteAtCell(EditContext &ctx);
// Records, then turns or mirrors the cell.
void TransformCell(EditContext &ctx, raster::Transform kind);
// Records, then puts the selected icon enlarged k times from the cell on.
void PlaceEnlargedIcon(EditContext &ctx, int k);
// After a press on sheet B has put its icon into sheetBIcon: records before
// a stamp; each tool records as its own command says.
void PlaceSheetBIcon(EditContext &ctx);
// Records once a picture has been chosen and read, before drawing it.
void LoadImageIntoCell(EditContext &ctx);
