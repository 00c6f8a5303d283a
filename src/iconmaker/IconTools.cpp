#include "iconmaker/IconTools.h"

#include "iconmaker/IconEditor.h"
#include "picture/FloodFill.h"
#include "picture/Shapes.h"

#include <optional>

namespace {

// Writes the enlarged blocks and the icon pixels at once, so a stroke follows
// the pointer without redrawing the view. Moves arrive tens of milliseconds
// apart, so each cell reached is joined to the one before by a line; cells
// outside the icon count too, so leaving the icon and coming back elsewhere
// draws no chord across it.
class PenTool : public IconTool {
public:
    bool snapshotBeforePress() const override { return true; }
    void pressed(IconEditor &, QPoint cell, int) override { last_ = cell; }
    void dragged(IconEditor &ed, QPoint cell, int buttons) override { stroke(ed, cell, buttons); }
    void passedOutside(IconEditor &ed, QPoint cell, int buttons) override { stroke(ed, cell, buttons); }
    void released(IconEditor &, int) override { last_.reset(); }

private:
    void stroke(IconEditor &ed, QPoint cell, int buttons)
    {
        ed.paintLine(last_.value_or(cell), cell, ed.colourFor(buttons));
        last_ = cell;
    }
    std::optional<QPoint> last_;
};

class SelectionTool : public IconTool {
public:
    void dragged(IconEditor &ed, QPoint, int) override { ed.ShowMarquee(false, false); }
};

class ShapeTool : public IconTool {
public:
    ShapeTool(bool oval, bool filled) : oval_(oval), filled_(filled) {}
    void pressed(IconEditor &, QPoint, int) override { marked_ = false; }
    void dragged(IconEditor &ed, QPoint, int) override
    {
        ed.ShowMarquee(oval_, filled_);
        marked_ = true;
    }
    // A press on the view's far border lies outside the icon and marks no
    // cell; the box of an earlier shape must not be drawn again then.
    void released(IconEditor &ed, int button) override
    {
        if (marked_)
            ed.DrawShapeIntoIcon(button);
    }

private:
    bool oval_, filled_;
    bool marked_ = false;
};

class LineTool : public IconTool {
public:
    void pressed(IconEditor &, QPoint cell, int) override { end_ = cell; }
    void dragged(IconEditor &ed, QPoint cell, int) override
    {
        // The line ends at the last cell inside the icon the pointer reached.
        end_ = cell;
        const QPoint a = ed.AnchorCell.toPoint();
        IconEditor::LinePreview l;
        l.shown = true;
        l.line = QLine(8 * a.x() + 3, 8 * a.y() + 3, 8 * cell.x() + 3, 8 * cell.y() + 3);
        ed.setLine(l);
    }
    void released(IconEditor &ed, int button) override
    {
        ed.SaveIconUndo();
        raster::drawLine(ed.icon.mutableImage(), ed.AnchorCell.toPoint(), end_, 1,
                         toRgb(ed.colourFor(button)));
        ed.RefreshZoomView();
        ed.setLine({});
        ed.DrawIconGrid();
    }

private:
    QPoint end_;
};

// Fills at the press; dragging afterwards does nothing.
class FloodFillTool : public IconTool {
public:
    void pressed(IconEditor &ed, QPoint cell, int button) override
    {
        ed.SaveIconUndo();
        raster::floodFill(ed.icon.mutableImage(), cell, toRgb(ed.colourFor(button)));
        ed.RefreshZoomView();
        ed.DrawIconGrid();
    }
    void dragged(IconEditor &, QPoint, int) override {}
};

} // namespace

std::unique_ptr<IconTool> makeIconTool(IconToolKind kind)
{
    switch (kind) {
    case IconToolKind::Pen: return std::make_unique<PenTool>();
    case IconToolKind::Selection: return std::make_unique<SelectionTool>();
    case IconToolKind::Line: return std::make_unique<LineTool>();
    case IconToolKind::FloodFill: return std::make_unique<FloodFillTool>();
    case IconToolKind::Rectangle: return std::make_unique<ShapeTool>(false, false);
    case IconToolKind::FilledRectangle: return std::make_unique<ShapeTool>(false, true);
    case IconToolKind::Ellipse: return std::make_unique<ShapeTool>(true, false);
    case IconToolKind::FilledEllipse: return std::make_unique<ShapeTool>(true, true);
    }
    return nullptr;
}
