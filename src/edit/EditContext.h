#pragma once

#include "canvas/MapCanvas.h"
#include "canvas/UndoRing.h"
#include "palette/Palette.h"
#include "picture/Interaction.h"
#include "picture/Picture.h"

#include <QString>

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

    Picture &map() { return canvas.mapPicture; }

    // Saves the map as the newest undo state.
    void PushUndo() { undo.PushUndo(canvas.mapPicture.Image()); }

    // Message box titled with the main window's caption.
    Interaction::Answer say(const QString &text, Interaction::Icon icon,
                            Interaction::Buttons buttons = Interaction::Buttons::Ok,
                            Interaction::Answer def = Interaction::Answer::Ok)
    {
        return ui.message(caption, text, icon, buttons, def);
    }
};
