#pragma once

#include <QStringList>
#include <span>

class Editor;

// The map's two pop-up menus. An entry's value is its place in the menu;
// the cell menu has no entry 9.
enum class CellMenuEntry {
    PlaceSelectedIcon = 0,
    Clear = 1,
    Cut = 2,
    Copy = 3,
    Paste = 4,
    Separator5 = 5,
    Turn = 6,
    MirrorLeftRight = 7,
    MirrorTopBottom = 8,
    Separator10 = 10,
    Enlarge2 = 11,
    Enlarge3 = 12,
    Enlarge4 = 13,
    Separator14 = 14,
    // The tool row of sheet B, columns 0 to 5.
    PrefecturalRoadNumber = 15,
    NationalRoadNumber = 16,
    InterchangeName = 17,
    Paint = 18,
    LoadImage = 19,
    Text = 20,
};

enum class RangeMenuEntry {
    Tile = 0,
    Clear = 1,
    Cut = 2,
    Copy = 3,
    Separator4 = 4,
    Turn = 5,
    MirrorLeftRight = 6,
    MirrorTopBottom = 7,
    Separator8 = 8,
    Fill = 9,
    Line = 10,
    Rectangle = 11,
    Circle = 12,
    Separator13 = 13,
    Road = 14,
};

struct CellMenuItem {
    CellMenuEntry entry;
    const char *caption;               // UTF-8; "-" a separator
    bool (*available)(Editor &ed);     // asked as the menu opens; null: always
    void (*run)(Editor &ed);           // null: nothing to run
};

struct RangeMenuItem {
    RangeMenuEntry entry;
    const char *caption;
    bool (*available)(Editor &ed);
    // Returns true when the range is to stay selected afterwards.
    bool (*run)(Editor &ed);
};

// The menus, entries in index order.
std::span<const CellMenuItem> cellMenu();
std::span<const RangeMenuItem> rangeMenu();

// Captions indexed by entry, "-" a separator and an empty caption a missing
// index, as the pop-up menu shows them.
QStringList cellMenuCaptions();
QStringList rangeMenuCaptions();
