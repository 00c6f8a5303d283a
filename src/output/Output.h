#pragma once

class Editor;
class Picture;
class QString;

// The map leaving the editor and coming back.
void RenderMapForOutput(Editor &ed);
void RenderMapForOutput(const Picture &map, Picture &output);
void SaveMapFile(Editor &ed);
void OpenPictureAsMap(Editor &ed);
void ShowMapPreview(Editor &ed);
void CopyWholeMap(Editor &ed);

// Reads a PNG file into the picture, which takes the size its header gives
// (the lower 16 bits of each side, at most 2048). False, with the picture
// untouched, when the file is not a complete, decodable PNG.
bool LoadPngPicture(Picture &picture, const QString &fileName);
