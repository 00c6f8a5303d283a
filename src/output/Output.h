#pragma once

class Editor;

// The map leaving the editor and coming back.
void RenderMapForOutput(Editor &ed);
void SaveMapFile(Editor &ed);
void OpenPictureAsMap(Editor &ed);
void ShowMapPreview(Editor &ed);
void CopyWholeMap(Editor &ed);
