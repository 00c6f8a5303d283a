#pragma once

#include <span>

class Editor;

// The toolbar's buttons, numbered as the band has always numbered its slots;
// slots 2, 6 and 12 hold no button.
enum class ToolbarButton {
    Help = 0,
    HomePage = 1,
    Copy = 3,
    Paste = 4,
    Print = 5,
    Undo = 7,
    Preview = 8,
    Save = 9,
    Open = 10,
    New = 11,
    Size = 13,
};
constexpr int kToolbarSlots = 14;

struct ToolbarEntry {
    ToolbarButton button;
    int x;                   // left edge on the band
    const char *tooltip;     // UTF-8
    // Runs when a mouse button (1 left, 2 right, 4 middle) pressed on the
    // button is released.
    void (*run)(Editor &ed, int mouseButton);
};

// Every button, from the left of the band.
std::span<const ToolbarEntry> toolbarEntries();
// The button in that slot, or null.
const ToolbarEntry *toolbarEntry(int slot);
