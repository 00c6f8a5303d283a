/*
 * Gives each listed cell and range command an empty body taking an Editor, so calls through an
 * Editor link and change nothing.
 */
#include "edit/CellCommands.h"
#include "edit/RangeCommands.h"

void PlaceSelectedIcon(Editor &) {}
void ClearCell(Editor &) {}
void CopyCell(Editor &) {}
void PasteAtCell(Editor &) {}
void TransformCell(Editor &, raster::Transform) {}
void PlaceEnlargedIcon(Editor &, int) {}
void PlaceSheetBIcon(Editor &) {}
void LoadImageIntoCell(Editor &) {}
void TileSelectedIcon(Editor &) {}
void ClearRange(Editor &) {}
void CopyRange(Editor &) {}
void TransformRange(Editor &, raster::Transform) {}
