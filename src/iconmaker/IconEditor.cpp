/*
 * Edits a small icon through an enlarged view, where each icon pixel is a 7-pixel block followed
 * by a one-pixel grid line. Every change writes the icon and adds the touched view area to a
 * damage rectangle, which the caller collects with takeViewDamage. Presses, moves and releases on
 * the view go to the current tool unless a floating selection is shown; a shown float takes
 * presses on itself and is dragged in whole blocks. When the float is dropped it is written back
 * into the icon and quantised to the standard colours. One level of undo is kept: pendingUndo is
 * taken when a float starts and becomes undoPicture when it is dropped.
 */
#include "iconmaker/IconEditor.h"

#include "iconmaker/IconColours.h"
#include "picture/PictureFile.h"
#include "picture/Raster.h"
#include "picture/Rounding.h"
#include "picture/Shapes.h"

#include <cmath>
#include <cstdlib>

namespace {

// Floors rather than truncates: -3 gives -1 where -3 / 8 would give 0. Marquee edges lie at 8c -
// 3, so for column 0 they are negative.
int floorDiv8(int v) { return int(std::floor(v / 8.0)); }

bool insideIcon(QPoint cell)
{
    return cell.x() >= 0 && cell.y() >= 0 && cell.x() < IconEditor::kIconSize
        && cell.y() < IconEditor::kIconSize;
}

} // namespace

// Builds one tool per kind, fills the swatch box from the swatch picture, and draws the grid over
// the blank white view.
IconEditor::IconEditor(Interaction &ui_)
    : ui(ui_)
    , icon(kIconSize, kIconSize, kWhite)
    , zoomView(kViewSize, kViewSize, kWhite)
    , swatches(199, 71, kWhite)
{
    for (int i = 0; i < kIconToolCount; ++i)
        tools_[std::size_t(i)] = makeIconTool(IconToolKind(i));
    // The swatches are stretched over the whole box, so a press reads the
    // colour of the swatch under the pointer straight from the box.
    swatches.CopyRect(0, 0, swatches.Width(), swatches.Height(), iconcolours::swatchImage());
    DrawIconGrid();
}

IconEditor::~IconEditor() = default;

QPoint IconEditor::cellAt(QPointF pos)
{
    // Integer division truncates toward zero: -7 ... 7 is column 0.
    return QPoint(roundHalfEven(pos.x()) / kZoom, roundHalfEven(pos.y()) / kZoom);
}

// ---------------------------------------------------------------- drawing

void IconEditor::SaveIconUndo() { undoPicture = icon.Image().copy(); }

// Redraws the whole view from the icon, which covers the grid lines; each caller here draws the
// grid again afterwards.
void IconEditor::RefreshZoomView()
{
    zoomView.CopyRect(0, 0, kViewSize, kViewSize, icon.Image());
    damage(QRect(0, 0, kViewSize, kViewSize));
}

void IconEditor::DrawIconGrid()
{
    QImage &view = zoomView.mutableImage();
    const QRgb grid = toRgb(kGridColour);
    for (int i = 0; i < kIconSize; ++i) {
        // Lines sit at kZoom * i + 7, leaving 7 by 7 blocks between them.
        fillRect(view, QRect(kZoom * i + 7, 0, 1, kViewSize), grid);
        fillRect(view, QRect(0, kZoom * i + 7, kViewSize, 1), grid);
    }
    damage(QRect(0, 0, kViewSize, kViewSize));
}

void IconEditor::paintCell(QPoint cell, Colour c)
{
    // Only the 7 by 7 block is painted, so the grid line after it stays.
    const QRect block(kZoom * cell.x(), kZoom * cell.y(), 7, 7);
    fillRect(zoomView.mutableImage(), block, toRgb(c));
    icon.PutPixel(cell.x(), cell.y(), c);
    damage(block);
}

void IconEditor::paintLine(QPoint a, QPoint b, Colour c)
{
    // The line is laid into a mask first, so the blocks of the view are
    // painted for exactly the pixels the line tool would set.
    const QRgb off = qRgb(0, 0, 0), on = qRgb(255, 255, 255);
    QImage mask(kIconSize, kIconSize, QImage::Format_RGB32);
    mask.fill(off);
    // When a equals b the mask keeps that one cell, so a click still paints it. A start point
    // outside the icon is left alone by setPixel.
    raster::drawLine(mask, a, b, 1, on);
    // The cell the line starts from has its colour already.
    if (a != b && QRect(0, 0, kIconSize, kIconSize).contains(a))
        mask.setPixel(a, off);
    for (int y = 0; y < kIconSize; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(mask.constScanLine(y));
        for (int x = 0; x < kIconSize; ++x)
            if (row[x] == on)
                paintCell(QPoint(x, y), c);
    }
}

QRect IconEditor::marqueeBounds(const Marquee &m)
{
    // Widened by one pixel on each side so the damage covers the drawn outline; a hidden marquee
    // damages nothing.
    return m.shown ? m.rect.adjusted(-1, -1, 1, 1) : QRect();
}

void IconEditor::setMarquee(const Marquee &m)
{
    // Damaging both the old and the new bounds erases the old frame and draws the new one.
    damage(marqueeBounds(marquee));
    marquee = m;
    damage(marqueeBounds(marquee));
}

void IconEditor::setLine(const LinePreview &l)
{
    auto bounds = [](const LinePreview &p) {
        // A line from (3,2) to (1,5) gives the box (1,2)-(3,5) widened by one pixel.
        return p.shown ? QRect(p.line.p1(), p.line.p2()).normalized().adjusted(-1, -1, 1, 1) : QRect();
    };
    damage(bounds(linePreview));
    linePreview = l;
    damage(bounds(linePreview));
}

void IconEditor::ShowMarquee(bool oval, bool filled)
{
    const QPoint a = AnchorCell.toPoint(), p = PointerCell;
    const int dx = std::abs(p.x() - a.x()), dy = std::abs(p.y() - a.y());
    const int left = std::min(a.x(), p.x()), top = std::min(a.y(), p.y());
    // For anchor (2,3) and pointer (4,3), at 8 view pixels per cell, the marquee is (13, 21, 29,
    // 13) and shapeBox is the 3 by 1 cells at (2,3). markedCells reads the same cells back from
    // the marquee.
    setMarquee({true, QRect(kZoom * left - 3, kZoom * top - 3, kZoom * dx + 13, kZoom * dy + 13), oval});
    shapeBox = {QRect(left, top, dx + 1, dy + 1), oval, filled};
}

void IconEditor::ResetCanvasMarks()
{
    // The float is hidden without being written back; it is only damaged so the view under it
    // repaints.
    Dragging = false;
    setMarquee({});
    setLine({});
    if (floating.shown)
        damage(floating.outer);
    floating.shown = false;
    floatDragging = false;
}

void IconEditor::DrawShapeIntoIcon(int button)
{
    SaveIconUndo();
    Colour outline = leftColour, interior = rightColour;
    // The right button swaps the colours, so the right colour draws the outline and the left
    // colour fills the inside.
    if (button == iconbutton::Right)
        std::swap(outline, interior);
    QImage &img = icon.mutableImage();
    const QRgb edge = toRgb(outline), inside = toRgb(interior);
    if (shapeBox.oval && shapeBox.filled)
        raster::fillEllipse(img, shapeBox.box, 1, edge, inside);
    else if (shapeBox.oval)
        raster::drawEllipse(img, shapeBox.box, 1, edge);
    else if (shapeBox.filled)
        raster::fillRectangle(img, shapeBox.box, 1, edge, inside);
    else
        raster::drawRectangle(img, shapeBox.box, 1, edge);
    RefreshZoomView();
    setMarquee({});
    DrawIconGrid();
}

// ---------------------------------------------------------------- mouse

void IconEditor::clickTool(int index)
{
    if (index < 0 || index >= kIconToolCount)
        return;
    // A shown float is dropped into the icon before the tool changes, so switching tools does not
    // lose it.
    if (floating.shown)
        DropFloat();
    ResetCanvasMarks();
    CurrentTool = index;
}

void IconEditor::pressView(int button, QPointF pos)
{
    // The floating selection lies above the view and takes presses on itself.
    if (floating.shown && floating.outer.contains(QPoint(int(std::floor(pos.x())), int(std::floor(pos.y()))))) {
        // The grab offset is measured from one pixel inside the float's corner, the same origin
        // moveView uses.
        GrabOffset = pos - QPointF(floating.outer.topLeft() + QPoint(1, 1));
        floatDragging = true;
        return;
    }
    // Undo may be saved before a shown float is dropped, so that press only drops the float and
    // does nothing more.
    if (tool().snapshotBeforePress())
        SaveIconUndo();
    if (floating.shown) {
        DropFloat();
        return;
    }
    if (!marquee.shown || Dragging) {
        const QPoint cell = cellAt(pos);
        AnchorCell = QPointF(cell);
        Dragging = true;
        // The tool gets the press and then one move at the same point, so the pressed cell counts
        // as dragged over too.
        tool().pressed(*this, cell, button);
        moveStep(button, pos);
        return;
    }
    const QRect &m = marquee.rect;
    // Only a press strictly inside the marquee lifts it; a press on its edge or outside clears the
    // marks.
    if (pos.x() > m.left() && pos.x() < m.left() + m.width() && pos.y() > m.top()
        && pos.y() < m.top() + m.height())
        LiftSelection(pos);
    else
        ResetCanvasMarks();
}

void IconEditor::moveView(int buttons, QPointF pos)
{
    if (!floatDragging) {
        moveStep(buttons, pos);
        return;
    }
    // Whole cells relative to the point where the selection was grabbed, so
    // it always stands on the view's blocks.
    const QPointF local = pos - QPointF(floating.outer.topLeft() + QPoint(1, 1));
    // A move of 7 pixels either way gives 0, because division truncates, so the float steps only
    // once the pointer has gone a full block. Moving the float shifts the origin, which keeps the
    // grabbed point under the pointer.
    const int dx = roundHalfEven(local.x() - GrabOffset.x()) / kZoom;
    const int dy = roundHalfEven(local.y() - GrabOffset.y()) / kZoom;
    if (dx != 0 || dy != 0)
        setFloatPos(floating.outer.topLeft() + QPoint(kZoom * dx, kZoom * dy));
}

void IconEditor::releaseView(int button, QPointF)
{
    // A release that ends a float drag never reaches the tool.
    if (floatDragging) {
        floatDragging = false;
        return;
    }
    if (!Dragging)
        return;
    Dragging = false;
    tool().released(*this, button);
}

void IconEditor::moveStep(int buttons, QPointF pos)
{
    const QPoint cell = cellAt(pos);
    PointerCell = cell;
    positionText[0] = QString::number(cell.x());
    positionText[1] = QString::number(cell.y());
    // The guides follow the pointer on every move, dragged or not, with their left or top at kZoom
    // * cell - 1. They are damaged only when they move.
    const QRect x = columnGuide.translated(kZoom * cell.x() - 1 - columnGuide.left(), 0);
    const QRect y = rowGuide.translated(0, kZoom * cell.y() - 1 - rowGuide.top());
    if (x != columnGuide) {
        damage(columnGuide);
        damage(x);
        columnGuide = x;
    }
    if (y != rowGuide) {
        damage(rowGuide);
        damage(y);
        rowGuide = y;
    }
    if (!Dragging)
        return;
    // Cells outside the icon go to passedOutside, so tools can clip or keep tracking.
    if (insideIcon(cell))
        tool().dragged(*this, cell, buttons);
    else
        tool().passedOutside(*this, cell, buttons);
}

// ---------------------------------------------------------------- palette

void IconEditor::pressPalette(int button, QPoint pos)
{
    const Colour c = swatches.PixelAt(pos.x(), pos.y());
    // A pixel read as kInvalidColour leaves both colours as they were, and buttons other than left
    // and right are ignored.
    if (c == kInvalidColour)
        return;
    if (button == iconbutton::Left)
        leftColour = c;
    else if (button == iconbutton::Right)
        rightColour = c;
}

// ---------------------------------------------------------------- selection

QRect IconEditor::markedCells() const
{
    const QRect &m = marquee.rect;
    // Inverse of ShowMarquee: the marquee (13, 21, 29, 13) gives columns from floor(13/8)+1 = 2,
    // rows from 3, and a size of 3 by 1.
    return QRect(floorDiv8(m.left()) + 1, floorDiv8(m.top()) + 1, floorDiv8(m.width()), floorDiv8(m.height()));
}

void IconEditor::ClearSelection()
{
    // The right colour is also what LiftSelection leaves behind; each caller here saves undo
    // first.
    fillRect(icon.mutableImage(), markedCells(), toRgb(rightColour));
    RefreshZoomView();
    ResetCanvasMarks();
    DrawIconGrid();
}

void IconEditor::CopySelection()
{
    // White fills any part of the marked cells that lies outside the icon.
    ui.setClipboardImage(readRect(icon.Image(), markedCells(), toRgb(kWhite)));
}

void IconEditor::setFloatPos(QPoint topLeft)
{
    damage(floating.outer);
    floating.outer.moveTopLeft(topLeft);
    damage(floating.outer);
}

void IconEditor::LiftSelection(QPointF pos)
{
    const QRect m = marquee.rect;
    const QRect cells = markedCells();
    // outer is one pixel wider and taller than the marquee, and the image is two pixels smaller
    // than outer. The view block at m.left + 3 lands at image x 2, so block i spans image x 8i + 2
    // to 8i + 8.
    floating.outer = QRect(m.left(), m.top(), m.width() + 1, m.height() + 1);
    floating.image = Picture(floating.outer.width() - 2, floating.outer.height() - 2, kWhite);
    // The blocks with their grid lines, as the view shows them.
    const QRect blocks(m.left() + 3, m.top() + 3, kZoom * cells.width(), kZoom * cells.height());
    floating.image.CopyRect(2, 2, readRect(zoomView.Image(), blocks, toRgb(kWhite)));
    floating.shown = true;
    damage(floating.outer);
    // The icon is saved before the cells are cleared, so undo after the drop brings back the icon
    // as it was before the lift.
    pendingUndo = icon.Image().copy();
    fillRect(icon.mutableImage(), cells, toRgb(rightColour));
    RefreshZoomView();
    DrawIconGrid();
    GrabOffset = pos - QPointF(floating.outer.topLeft() + QPoint(1, 1));
    floatDragging = true;
}

bool IconEditor::BuildFloat()
{
    // The sizes are 64-bit so 8 * w + 6 cannot overflow before the limits are checked. A 2 by 1
    // picture gives an outer size of 22 by 14 and an image of 20 by 12.
    const qint64 w = qint64(pastedPicture.width()), h = qint64(pastedPicture.height());
    const qint64 outerW = 8 * w + 6, outerH = 8 * h + 6;
    bool ok = w > 0 && h > 0 && outerW <= 32767 && outerH <= 32767
        && outerW * outerH <= picturefile::kMaxPixels;
    if (ok) {
        Picture image(int(outerW - 2), int(outerH - 2), kWhite);
        ok = !image.Image().isNull();
        if (ok) {
            // Each pasted pixel fills an 8 by 8 area at offset 2; grid lines at 8i + 9 then cut it
            // down to 7-pixel blocks like the view's.
            image.CopyRect(2, 2, int(8 * w), int(8 * h), pastedPicture);
            const QRgb grid = toRgb(kGridColour);
            QImage &img = image.mutableImage();
            for (int i = 0; i <= int(outerW / 8); ++i)
                fillRect(img, QRect(QPoint(8 * i + 9, 2), QPoint(8 * i + 9, int(outerH) - 5)), grid);
            for (int j = 0; j <= int(outerH / 8); ++j)
                fillRect(img, QRect(QPoint(2, 8 * j + 9), QPoint(int(outerW) - 5, 8 * j + 9)), grid);
            floating.image = std::move(image);
            floating.outer = QRect(floating.outer.topLeft(), QSize(int(outerW), int(outerH)));
            floating.shown = true;
            damage(floating.outer);
        }
    }
    // If it fails, the float stays hidden and outer keeps its previous top-left.
    if (!ok) {
        ui.message(caption, QStringLiteral("Error480 画像エラーです。貼り付ける画像が大きすぎるなどが原因です"),
                   Interaction::Icon::Warning, Interaction::Buttons::Ok, Interaction::Answer::Ok);
    }
    return ok;
}

void IconEditor::PasteFromClipboard()
{
    // pendingUndo is taken before the clipboard checks, so even a failed paste replaces it.
    pendingUndo = icon.Image().copy();
    if (!ui.clipboardHasImage())
        return;
    const QImage pasted = ui.clipboardImage();
    if (pasted.isNull())
        return;
    // Transparent parts are flattened onto white.
    pastedPicture = raster::opaqueOver(pasted, toRgb(kWhite));
    BuildFloat();
    // A left of 5 is 8c - 3 for c = 1, so the pasted float first stands on cell (1,1).
    setFloatPos(QPoint(5, 5));
    setMarquee({});
    Dragging = false;
}

QRect IconEditor::DropFloat()
{
    const QRect &o = floating.outer;
    // Each block is 8 pixels and the outer has 6 pixels of border, so a 22-wide float holds 2
    // columns.
    const int n = (o.width() - 6) / kZoom, m = (o.height() - 6) / kZoom;
    // A selection standing on column c has its left at 8c - 3.
    const int c0 = o.left() / kZoom + (o.left() >= 0 ? 1 : 0);
    const int r0 = o.top() / kZoom + (o.top() >= 0 ? 1 : 0);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < m; ++j) {
            const QPoint target(c0 + i, r0 + j);
            if (insideIcon(target))
                icon.PutPixel(target.x(), target.y(), floating.image.PixelAt(8 * i + 4, 8 * j + 4));
        }
    }
    // The whole icon is quantised, not just the dropped cells.
    iconcolours::QuantiseTo16(icon.mutableImage());
    RefreshZoomView();
    DrawIconGrid();
    ResetCanvasMarks();
    undoPicture = pendingUndo;
    return QRect(c0, r0, n, m);
}

void IconEditor::CommitFloat(bool reselect)
{
    if (!floating.shown)
        return;
    const QRect cells = DropFloat();
    if (!reselect)
        return;
    // Reselecting puts a marquee over the dropped cells, so a following copy or cut acts on them.
    AnchorCell = QPointF(cells.topLeft());
    PointerCell = cells.bottomRight();
    Dragging = false;
    ShowMarquee(false, false);
}

void IconEditor::UndoIcon()
{
    // Only one level is kept: after an undo, a second undo does nothing until undo is saved again.
    if (!undoPicture)
        return;
    icon.SetPicture(*undoPicture);
    RefreshZoomView();
    undoPicture.reset();
    DrawIconGrid();
}

// ---------------------------------------------------------------- keys, toolbar

void IconEditor::key(int qtKey, bool ctrl)
{
    switch (qtKey) {
    case Qt::Key_Escape:
        // Escape writes the float into the icon, while Delete throws it away.
        CommitFloat(false);
        ResetCanvasMarks();
        break;
    case Qt::Key_Delete:
        if (floating.shown) {
            // Discarded, not dropped: lifted cells stay cleared.
            damage(floating.outer);
            floating.shown = false;
            floatDragging = false;
        }
        if (marquee.shown) {
            SaveIconUndo();
            ClearSelection();
        }
        break;
    case Qt::Key_A:
        CommitFloat(false);
        ResetCanvasMarks();
        if (ctrl) {
            AnchorCell = QPointF(0, 0);
            PointerCell = QPoint(kIconSize - 1, kIconSize - 1);
            Dragging = false;
            // Ctrl+A marks the whole icon.
            ShowMarquee(false, false);
        }
        break;
    case Qt::Key_C:
        // With Ctrl the float is dropped and reselected before the copy; without Ctrl, C or X just
        // drops it.
        CommitFloat(ctrl);
        if (ctrl && marquee.shown)
            CopySelection();
        break;
    case Qt::Key_V:
        CommitFloat(false);
        PasteFromClipboard();
        break;
    case Qt::Key_X:
        CommitFloat(ctrl);
        if (ctrl && marquee.shown) {
            SaveIconUndo();
            ClearSelection();
        }
        break;
    default:
        break;
    }
}

void IconEditor::toolbarPrelude(int index)
{
    // Buttons 4 to 6 (cut, copy, paste) keep the marks. Cut and copy drop a shown float with
    // reselection so the command that follows acts on its cells.
    const bool keepsMarks = index == 4 || index == 5 || index == 6;
    if (floating.shown)
        CommitFloat(index == 4 || index == 5);
    if (!keepsMarks)
        ResetCanvasMarks();
}

void IconEditor::toolbarCommand(int index)
{
    switch (index) {
    case 3:
        UndoIcon();
        break;
    case 4:
        if (marquee.shown) {
            SaveIconUndo();
            CopySelection();
            ClearSelection();
        }
        break;
    case 5:
        if (marquee.shown)
            CopySelection();
        break;
    case 6:
        PasteFromClipboard();
        break;
    default:
        break;
    }
}

void IconEditor::loadPicture(const QImage &picture)
{
    // The icon is whitened first, so a null picture leaves a white icon.
    icon.FillBox(0, 0, kIconSize - 1, kIconSize - 1, kWhite);
    if (!picture.isNull())
        icon.CopyRect(0, 0, kIconSize, kIconSize, picture);
    RefreshZoomView();
    DrawIconGrid();
}

void IconEditor::clearIcon()
{
    icon.FillBox(0, 0, kIconSize - 1, kIconSize - 1, kWhite);
    RefreshZoomView();
    DrawIconGrid();
}

QRect IconEditor::takeViewDamage()
{
    // Damage is handed out once: each call returns what has built up since the previous call and
    // empties it.
    const QRect d = damage_;
    damage_ = QRect();
    return d;
}
