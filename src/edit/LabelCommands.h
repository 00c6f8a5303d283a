#pragma once

#include <QString>

class Interaction;
class LabelDialogModel;
class MapCanvas;
class Palette;
class UndoRing;

// The three ways into the label dialog. Each sets the dialog up, shows it
// modally over the cell under the cursor and leaves the rest to its OK.
// `caption` is the main window's caption, which starts the dialog's.

// Plain text.
void EnterLabelText(LabelDialogModel &dialog, MapCanvas &canvas, UndoRing &undo, Interaction &ui,
                    const QString &caption);
// A number over the plate just stamped and recorded: OK records nothing more,
// so one undo takes plate and number away together.
void EnterRoadNumber(LabelDialogModel &dialog, MapCanvas &canvas, UndoRing &undo, Interaction &ui,
                     const QString &caption);
// An interchange or junction name on a green box.
void EnterInterchangeName(LabelDialogModel &dialog, MapCanvas &canvas, UndoRing &undo, Interaction &ui,
                          const QString &caption);

// After a press on sheet B has done its stamping: the label tools of the
// tool row (text, interchange name) and the two road-number plates open the
// dialog; any other press does nothing here.
void PlaceSheetBLabel(LabelDialogModel &dialog, MapCanvas &canvas, UndoRing &undo, const Palette &palette,
                      Interaction &ui, const QString &caption);
