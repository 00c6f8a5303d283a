/*
 * Sets the shared label dialog model up for one of three kinds of label and runs it through the
 * UI. PlaceSheetBLabel picks the kind from the pressed tool's place in the last row of sheet B.
 */
#include "edit/LabelCommands.h"

#include "edit/EditContext.h"
#include "edit/LabelDialogModel.h"

namespace {

void run(EditContext &ctx)
{
    LabelDialogModel &dialog = ctx.labelDialog;
    dialog.show(ctx.canvas, ctx.undo);
    ctx.ui.runLabelDialog(dialog);
    // If the dialog is still shown when the UI call returns, it is cancelled, so it never stays
    // open without having been accepted or cancelled.
    if (dialog.visible())
        dialog.cancel();
}

} // namespace

void EnterLabelText(EditContext &ctx)
{
    LabelDialogModel &dialog = ctx.labelDialog;
    dialog.setCaption(ctx.caption + QStringLiteral(" （文字入力）"));
    dialog.setText(QStringLiteral("文字を入力して下さい"));
    run(ctx);
}

void EnterRoadNumber(EditContext &ctx)
{
    LabelDialogModel &dialog = ctx.labelDialog;
    dialog.setAlignment(1);
    dialog.setBackground(false);
    dialog.setCaption(ctx.caption + QStringLiteral(" （道路番号）"));
    dialog.setText(QStringLiteral("道路番号を入力して下さい"));
    run(ctx);
}

void EnterInterchangeName(EditContext &ctx)
{
    LabelDialogModel &dialog = ctx.labelDialog;
    dialog.setAlignment(1);
    dialog.setBackground(true);
    dialog.setColour(LabelDialogModel::BackgroundColour, LabelDialogModel::kInterchangeGreen);
    dialog.setCaption(ctx.caption + QStringLiteral(" （IC・JCT）"));
    dialog.setText(QStringLiteral("IC/JCT名を入力して下さい"));
    run(ctx);
}

void PlaceSheetBLabel(EditContext &ctx)
{
    const Palette &palette = ctx.palette;
    // The pressed tool's index at six per row, and N the number of slots on the sheet, so N - 6 to
    // N - 1 are its last row. With a sheet three cells high, N is 18: the text tool is 17, the
    // interchange 14 and the plates 12 and 13.
    const int n = 6 * palette.SheetBRow + palette.SheetBCol;
    const int N = 6 * (palette.sheetB.Height() / MapCanvas::kCell);
    if (n == N - 1) {
        // The interchange and road-number entries set the background themselves; plain text first
        // takes back the remembered one.
        ctx.labelDialog.restoreRememberedBackground();
        EnterLabelText(ctx);
    } else if (n == N - 4) {
        EnterInterchangeName(ctx);
    } else if (n == N - 6 || n == N - 5) {
        EnterRoadNumber(ctx);
    }
}
