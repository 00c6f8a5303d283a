#pragma once

#include <QPoint>
#include <memory>

class IconEditor;

// Mouse buttons as the editor numbers them; a set of held buttons is their sum.
namespace iconbutton {
constexpr int Left = 1;
constexpr int Right = 2;
constexpr int Middle = 4;
} // namespace iconbutton

// One drawing tool of the icon maker. The editor turns presses, moves and
// releases on the zoomed view into cells and calls these; a tool only decides
// what its cells mean.
class IconTool {
public:
    virtual ~IconTool() = default;
    // The pen alone keeps one undo picture for the whole stroke, taken
    // before anything else the press does.
    virtual bool snapshotBeforePress() const { return false; }
    // Before the press runs its first drag step (the flood fill works here;
    // a shape tool forgets its earlier box here).
    virtual void pressed(IconEditor &, QPoint /*cell*/, int /*button*/) {}
    // The pointer is over cell, inside the icon, with these buttons held.
    virtual void dragged(IconEditor &, QPoint cell, int buttons) = 0;
    // The pointer is over cell outside the icon, buttons held.
    virtual void passedOutside(IconEditor &, QPoint /*cell*/, int /*buttons*/) {}
    virtual void released(IconEditor &, int /*button*/) {}
};

enum class IconToolKind {
    Pen, Selection, Line, FloodFill, Rectangle, FilledRectangle, Ellipse, FilledEllipse
};
constexpr int kIconToolCount = 8;

std::unique_ptr<IconTool> makeIconTool(IconToolKind kind);
