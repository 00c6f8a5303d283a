#pragma once

#include <QImage>
#include <QLine>
#include <QString>

class Interaction;
class LineDialogModel;
class MapCanvas;
class PaintDialogModel;
class UndoRing;

enum class RangeShape { Line, Rectangle, Circle };

// The line a range's line command draws, between the centres of two
// opposite corner cells: the range diagonal when a drag set it for this
// range; otherwise (select-all leaves it alone) from the corner cell nearest
// the cursor cell, top-left when no other corner is nearer.
QLine rangeLine(const MapCanvas &canvas);

// Asks the line dialog for width and colour and draws the shape through the
// centres of the range's outer cells. A cancelled dialog leaves map and undo
// ring alone. Hiding the range afterwards is the menu's business.
void DrawRangeShape(RangeShape kind, MapCanvas &canvas, UndoRing &undo, Interaction &ui,
                    LineDialogModel &dialog, const QImage &sheetA, const QString &mainCaption);

// Asks the paint dialog and fills the range, with outline bands along the
// chosen sides of the range as a whole. False when the dialog was cancelled:
// then map, undo ring and range stay as they were.
bool FillRange(MapCanvas &canvas, UndoRing &undo, Interaction &ui, PaintDialogModel &dialog);

// Asks the paint dialog and puts its tile onto the cursor cell.
void PaintCell(MapCanvas &canvas, UndoRing &undo, Interaction &ui, PaintDialogModel &dialog);
