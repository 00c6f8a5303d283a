#pragma once

struct EditContext;
class Picture;
class QString;

// The map leaving the editor and coming back.
void RenderMapForOutput(EditContext &ctx);
void SaveMapFile(EditContext &ctx);
void OpenPictureAsMap(EditContext &ctx);
void ShowMapPreview(EditContext &ctx);
void CopyWholeMap(EditContext &ctx);

// Reads a PNG file into the picture, which takes the size its header gives
// (the lower 16 bits of each side, at most 2048). False, with the picture
// untouched, when the file is not a complete, decodable PNG.
bool LoadPngPicture(Picture &picture, const QString &fileName);
