#pragma once

#include "picture/Raster.h"

class Editor;

// Commands on the cell under the cell cursor. Each that changes the map
// records the map on the undo ring first.
void PlaceSelectedIcon(Editor &ed);
void ClearCell(Editor &ed);
void CopyCell(Editor &ed);
void PasteAtCell(Editor &ed);
void TransformCell(Editor &ed, raster::Transform kind);
void PlaceEnlargedIcon(Editor &ed, int k);
// After a press on sheet B has put its icon into PictureImg2.
void PlaceSheetBIcon(Editor &ed);
void LoadImageIntoCell(Editor &ed);
