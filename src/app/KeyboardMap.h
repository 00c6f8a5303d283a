#pragma once


class Editor;

// Key codes of the main window's keyboard map: the platform's virtual key
// codes, which key text from other programs carries too.
enum class Key {
    Enter = 13,
    Space = 32,
    PageUp = 33,
    PageDown = 34,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    Delete = 46,
    A = 65,
    C = 67,
    V = 86,
    X = 88,
    Z = 90,
};

// Modifier bits of a key press.
enum KeyModifier { NoModifier = 0, ShiftModifier = 1, CtrlModifier = 2, AltModifier = 4 };
// A binding that ignores the modifiers.
constexpr int kAnyModifiers = -1;

struct KeyBinding {
    Key key;
    int modifiers;           // exactly these bits, or kAnyModifiers
    void (*run)(Editor &ed);
};

// Keys not in the keyboard map do nothing.
// The binding a key code with these modifier bits runs, or null.
const KeyBinding *findKeyBinding(int keyCode, int modifiers);
