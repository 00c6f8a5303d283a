#pragma once

#include <QString>

// The name of a width choice of the line dialog, e.g. "3 ピクセル".
QString lineWidthName(int pixels);

// Publishes the line dialog's width buttons as the group of option buttons
// they act as, each named by its width. Safe to call more than once.
void publishLineWidths();
