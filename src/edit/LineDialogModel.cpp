/*
 * Changes the line dialog's width and colour and records how it closed. Each change calls
 * onChanged so an attached view redraws.
 */
#include "edit/LineDialogModel.h"

#include "picture/Interaction.h"

void LineDialogModel::chooseWidth(int choice)
{
    if (choice < 0 || choice >= int(kWidths.size()))
        return;
    widthChoice_ = choice;
    changed();
}

void LineDialogModel::pickColour(Interaction &ui)
{
    const auto chosen = ui.chooseColour(chooserColour_);
    if (!chosen)
        return;
    chooserColour_ = *chosen;
    colour_ = *chosen;
    changed();
}

void LineDialogModel::takeRoadColour()
{
    // Reading the pixel at (16, 16) needs a sheet at least 17 pixels each way. A smaller sheet
    // leaves the colour unchanged.
    if (sheetA.width() <= 16 || sheetA.height() <= 16)
        return;
    colour_ = fromRgb(sheetA.pixel(16, 16));
    changed();
}

void LineDialogModel::ok()
{
    result_ = QStringLiteral("True");
    visible_ = false;
}

void LineDialogModel::cancel()
{
    result_ = QStringLiteral("Cancel");
    visible_ = false;
}
