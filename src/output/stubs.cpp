/*
 * Gives each output action on an Editor an empty body, so calling any of them does nothing.
 */
#include "output/Output.h"

void RenderMapForOutput(Editor &) {}
void SaveMapFile(Editor &) {}
void OpenPictureAsMap(Editor &) {}
void ShowMapPreview(Editor &) {}
void CopyWholeMap(Editor &) {}
