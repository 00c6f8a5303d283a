#pragma once

#include "canvas/MapCanvas.h"
#include "canvas/UndoRing.h"
#include "palette/Palette.h"
#include "picture/Interaction.h"
#include "picture/Picture.h"

#include <QString>

class LabelDialogModel;
class LineDialogModel;
class PaintDialogModel;

// What the map commands work on: the map with its cursor and range, the undo
// ring, the palette, the user, and the hidden work pictures. The main window
// owns all of it and hands the commands this view, so a command sees only
// what it may touch and new commands need no knowledge of the window.
struct EditContext {
    MapCanvas &canvas;
    UndoRing &undo;
    Palette &palette;
    Interaction &ui;
    const QString &caption;        // the main window's caption, title of its messages
    const QString &previewCaption; // the preview window's caption
    Interaction::FileDialog &fileDialog; // the one file dialog, which keeps folder and type
    Picture &outputPicture;        // every image that leaves the map passes through it
    Picture &scratch;              // sheet B stamps and cell pictures being loaded
    Picture &iconWork;             // one cell or icon being turned or mirrored
    LabelDialogModel &labelDialog; // kept for the program's run, so its settings last
    // Dialogs that keep their settings from one use to the next.
    LineDialogModel &lineDialog;   // pen of the range's line, rectangle and circle
    PaintDialogModel &paintDialog; // colours and sides of a painted cell or range

    Picture &map() { return canvas.mapPicture; }

    // Saves the whole map as the newest undo state: for a command that
    // cannot tell beforehand where it will write.
    void PushUndo()
    {
        undo.PushUndo(canvas.mapPicture.Image());
        canvas.noteMapChange(canvas.mapPicture.Image().rect());
    }
    // Saves the part of the map the command is about to change (in map
    // pixels; what lies beyond the map is left out). The command must not
    // write outside it.
    void PushUndo(QRect area)
    {
        undo.PushUndo(canvas.mapPicture.Image(), area);
        canvas.noteMapChange(area);
    }
    // For a command that writes every pixel of the map: records the whole
    // map without copying it and hands it back to read from, while the map
    // becomes an image of the same size whose pixels the command must all
    // write.
    QImage PushUndoForRewrite()
    {
        QImage was = undo.PushUndoForRewrite(canvas.mapPicture.mutableImage());
        canvas.noteMapChange(was.rect());
        return was;
    }
    // The map is about to be replaced without a record (new map, size,
    // opening a picture): the undo ring keeps the map as it is.
    void replacingMap()
    {
        undo.mapReplaced(canvas.mapPicture.Image());
        canvas.noteMapChange(QRect(0, 0, MapCanvas::kMaxSize, MapCanvas::kMaxSize));
    }

    // Message box titled with the main window's caption.
    Interaction::Answer say(const QString &text, Interaction::Icon icon,
                            Interaction::Buttons buttons = Interaction::Buttons::Ok,
                            Interaction::Answer def = Interaction::Answer::Ok)
    {
        return ui.message(caption, text, icon, buttons, def);
    }
};
