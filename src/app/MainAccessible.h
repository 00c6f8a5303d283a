#pragma once

#include <QString>

// The captions the palette tabs show in their pictures, spoken as their names.
QString tabCaption(int index);

// Publishes the main window's painted controls (toolbar buttons, palette
// tabs, the map and the icon sheets) to assistive technology. Safe to call
// more than once.
void publishMainWindowControls();
