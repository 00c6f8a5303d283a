/*
 * Binds the main window's keys to editor commands in a fixed table. findKeyBinding picks the first
 * entry whose code matches and whose modifiers match exactly or are kAnyModifiers, and KeyDown
 * runs that entry. Key text from other programs goes through receiveKeyText and parseKeyText to
 * the same KeyDown, so typed keys and sent keys reach the same commands.
 */
#include "app/KeyboardMap.h"

#include "app/Editor.h"
#include "app/KeyText.h"
#include "app/MapMenus.h"
#include "app/Step.h"
#include "edit/CellCommands.h"
#include "edit/RangeCommands.h"

namespace {

// Moves the cell cursor one 32-pixel cell left only while it stays at x 0 or more, then scrolls
// the view so the cursor shows.
void cursorLeft(Editor &ed)
{
    MapCanvas &c = ed.canvas;
    step([&] {
        if (c.cursorPos().x() - 32 >= 0)
            c.moveCursor(c.cursorPos().x() - 32, c.cursorPos().y());
    });
    step([&] { c.KeepCursorInViewX(); });
}

void cursorUp(Editor &ed)
{
    MapCanvas &c = ed.canvas;
    step([&] {
        if (c.cursorPos().y() - 32 >= 0)
            c.moveCursor(c.cursorPos().x(), c.cursorPos().y() - 32);
    });
    step([&] { c.KeepCursorInViewY(); });
}

// The cursor moves right only when the next cell starts inside the map: on a map 320 wide, x 256
// goes to 288, but x 288 stays, because 320 is not more than 320.
void cursorRight(Editor &ed)
{
    MapCanvas &c = ed.canvas;
    step([&] {
        if (c.mapWidth() > c.cursorPos().x() + 32)
            c.moveCursor(c.cursorPos().x() + 32, c.cursorPos().y());
    });
    step([&] { c.KeepCursorInViewX(); });
}

void cursorDown(Editor &ed)
{
    MapCanvas &c = ed.canvas;
    step([&] {
        if (c.mapHeight() > c.cursorPos().y() + 32)
            c.moveCursor(c.cursorPos().x(), c.cursorPos().y() + 32);
    });
    step([&] { c.KeepCursorInViewY(); });
}

void deleteKey(Editor &ed)
{
    if (ed.canvas.rangeShown())
        ed.runRangeMenu(RangeMenuEntry::Clear);
    else
        ClearCell(ed.ctx);
}

// Frames the whole map and puts the cursor on its last cell, so a 320 by 256 map gets the cursor
// at (288, 224). The range menu then opens at the map frame's corner, in screen coordinates when
// windowToGlobal is set.
void selectAll(Editor &ed)
{
    MapCanvas &c = ed.canvas;
    step([&] {
        // The diagonal is left as it was.
        c.rangeFrame.rect = QRect(0, 0, c.mapWidth(), c.mapHeight());
        c.moveCursor(c.mapWidth() - 32, c.mapHeight() - 32);
        c.showRange(c.rangeFrame.rect);
    });
    step([&] {
        if (c.rangeShown()) {
            const QPoint at = ed.layout.mapFrame.topLeft();
            ed.openRangeMenu(ed.windowToGlobal ? ed.windowToGlobal(at) : at);
        }
    });
}

void cut(Editor &ed)
{
    step([&] {
        if (ed.canvas.rangeShown())
            CutRange(ed.ctx);
        else
            CutCellByKey(ed.ctx);
    });
}

// Undo puts the enabled map scroll bars back to 0; the key keeps the view,
// which therefore stays where it is all along instead of jumping there and
// back (a repaint of the whole view for an undo of one cell).
void undoKeepingScroll(Editor &ed)
{
    const int v = ed.canvas.verticalBar.value, h = ed.canvas.horizontalBar.value;
    // Hold calls holdPosition when it is built and releasePosition when the function returns, so
    // the position stays held over the undo and both scroll restores.
    struct Hold {
        MapCanvas &canvas;
        explicit Hold(MapCanvas &c) : canvas(c) { canvas.holdPosition(); }
        ~Hold() { canvas.releasePosition(); }
    } hold(ed.canvas);
    step([&] { ed.undoOneStep(); });
    step([&] { ed.canvas.verticalBar.setValue(v); });
    step([&] { ed.canvas.horizontalBar.setValue(h); });
}

const KeyBinding kKeyboardMap[] = {
    // The selected icon again: placed, or tiled over a shown range.
    {Key::Enter, kAnyModifiers,
     [](Editor &ed) { ed.pressIcon(1, ed.palette.SelectedIconCol, ed.palette.SelectedIconRow); }},
    {Key::Space, NoModifier, [](Editor &ed) { ed.SelectNextIcon(false); }},
    {Key::Space, ShiftModifier, [](Editor &ed) { ed.SelectPreviousIcon(false); }},
    {Key::PageUp, kAnyModifiers, [](Editor &ed) { ed.SelectPreviousIcon(true); }},
    {Key::PageDown, kAnyModifiers, [](Editor &ed) { ed.SelectNextIcon(true); }},
    {Key::Left, kAnyModifiers, cursorLeft},
    {Key::Up, kAnyModifiers, cursorUp},
    {Key::Right, kAnyModifiers, cursorRight},
    {Key::Down, kAnyModifiers, cursorDown},
    {Key::Delete, kAnyModifiers, deleteKey},
    {Key::A, CtrlModifier, selectAll},
    {Key::C, CtrlModifier, [](Editor &ed) { ed.copy(1); }},
    {Key::V, CtrlModifier, [](Editor &ed) { ed.paste(); }},
    {Key::X, CtrlModifier, cut},
    {Key::Z, CtrlModifier, undoKeepingScroll},
};

} // namespace

// Scans the table in order. The modifiers must equal the binding's bits, so Ctrl+Shift+A (3) does
// not select all, while Enter fires with any modifiers.
const KeyBinding *findKeyBinding(int keyCode, int modifiers)
{
    for (const KeyBinding &b : kKeyboardMap) {
        if (int(b.key) == keyCode && (b.modifiers == kAnyModifiers || b.modifiers == modifiers))
            return &b;
    }
    return nullptr;
}

void Editor::KeyDown(int keyCode, int modifiers)
{
    if (const KeyBinding *b = findKeyBinding(keyCode, modifiers))
        b->run(*this);
}

void Editor::receiveKeyText(const QString &text)
{
    if (text == QStringLiteral("SEND"))
        return;
    // Text without "_" does nothing, and a side that is not a number counts as 0.
    const auto key = parseKeyText(text);
    if (key)
        KeyDown(key->first, key->second);
}
