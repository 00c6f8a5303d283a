#pragma once

#include <QString>

// What each drawing tool of the icon maker is called, by tool index.
QString iconToolName(int tool);

// Publishes the icon maker's painted controls (toolbar buttons, drawing
// tools, colour swatches, the colour boxes and the icon views) to assistive
// technology. Safe to call more than once.
void publishIconMakerControls();
