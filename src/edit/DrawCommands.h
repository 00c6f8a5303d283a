#pragma once

#include <QImage>
#include <QLine>
#include <QString>

class MapCanvas;
struct EditContext;

enum class RangeShape { Line, Rectangle, Circle };

// The line a range's line command draws, between the centres of two
// opposite corner cells: the range diagonal when a drag set it for this
// range; otherwise (select-all leaves it alone) from the corner cell nearest
// the cursor cell, top-left when no other corner is nearer.
QLine rangeLine(const MapCanvas &canvas);

// Records once the line dialog is confirmed, then draws the shape through the
// centres of the range's outer cells with the dialog's width and colour. A
// cancelled dialog leaves map and undo ring alone. Hiding the range
// afterwards is the menu's business.
void DrawRangeShape(EditContext &ctx, RangeShape kind);

// Records once the paint dialog is confirmed, then fills the range, with
// outline bands along the chosen sides of the range as a whole. False when
// the dialog was cancelled: then map, undo ring and range stay as they were.
bool FillRange(EditContext &ctx);

// Records once the paint dialog is confirmed, then puts its tile onto the
// cursor cell.
void PaintCell(EditContext &ctx);
