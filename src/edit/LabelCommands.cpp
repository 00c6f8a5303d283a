#include "edit/LabelCommands.h"

#include "canvas/MapCanvas.h"
#include "canvas/UndoRing.h"
#include "edit/LabelDialogModel.h"
#include "palette/Palette.h"
#include "picture/Interaction.h"

namespace {

void run(LabelDialogModel &dialog, MapCanvas &canvas, UndoRing &undo, Interaction &ui)
{
    // Settings that did not change re-render nothing on their own; the
    // buffer must match the entry's settings before the first preview.
    dialog.UpdateLabel();
    dialog.show(canvas, undo);
    ui.runLabelDialog(dialog);
    if (dialog.visible())
        dialog.cancel();
}

} // namespace

void EnterLabelText(LabelDialogModel &dialog, MapCanvas &canvas, UndoRing &undo, Interaction &ui,
                    const QString &caption)
{
    dialog.setCaption(caption + QStringLiteral(" （文字入力）"));
    dialog.setText(QStringLiteral("文字を入力して下さい"));
    run(dialog, canvas, undo, ui);
}

void EnterRoadNumber(LabelDialogModel &dialog, MapCanvas &canvas, UndoRing &undo, Interaction &ui,
                     const QString &caption)
{
    dialog.setAlignment(1);
    dialog.setBackground(false);
    dialog.setCaption(caption + QStringLiteral(" （道路番号）"));
    dialog.setText(QStringLiteral("道路番号を入力して下さい"));
    run(dialog, canvas, undo, ui);
}

void EnterInterchangeName(LabelDialogModel &dialog, MapCanvas &canvas, UndoRing &undo, Interaction &ui,
                          const QString &caption)
{
    dialog.setAlignment(1);
    dialog.setBackground(true);
    dialog.setColour(LabelDialogModel::BackgroundColour, LabelDialogModel::kInterchangeGreen);
    dialog.setCaption(caption + QStringLiteral(" （IC・JCT）"));
    dialog.setText(QStringLiteral("IC/JCT名を入力して下さい"));
    run(dialog, canvas, undo, ui);
}

void PlaceSheetBLabel(LabelDialogModel &dialog, MapCanvas &canvas, UndoRing &undo, const Palette &palette,
                      Interaction &ui, const QString &caption)
{
    const int n = 6 * palette.SheetBRow + palette.SheetBCol;
    const int N = 6 * (palette.PictureB.Height() / MapCanvas::kCell);
    if (n == N - 1) {
        dialog.restoreRememberedBackground();
        EnterLabelText(dialog, canvas, undo, ui, caption);
    } else if (n == N - 4) {
        EnterInterchangeName(dialog, canvas, undo, ui, caption);
    } else if (n == N - 6 || n == N - 5) {
        EnterRoadNumber(dialog, canvas, undo, ui, caption);
    }
}
