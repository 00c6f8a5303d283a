#pragma once

#include "iconmaker/IconTools.h"
#include "picture/Interaction.h"
#include "picture/Picture.h"

#include <QImage>
#include <QLine>
#include <QPointF>
#include <QRect>
#include <QString>
#include <array>
#include <memory>
#include <optional>

// The icon maker without its window: the 32 x 32 icon, its eight-fold
// enlarged view with the grid, the eight tools, the two drawing colours, the
// marquee, the floating selection, the clipboard and one level of undo.
//
// Positions are pixels of the zoomed view's drawing area (256 x 256; its
// border is -1 and 256). The window forwards presses, moves, releases and
// keys and paints what the public members describe.
class IconEditor {
public:
    static constexpr int kIconSize = 32;
    static constexpr int kZoom = 8;
    static constexpr int kViewSize = kIconSize * kZoom;
    static constexpr Colour kGridColour = 0xE0E0E0;

    explicit IconEditor(Interaction &ui);
    ~IconEditor();

    Interaction &ui;
    QString caption = QStringLiteral("アイコン作成 - Rimbo");

    Picture icon;     // 32 x 32, what every command reads and writes
    Picture zoomView; // the icon enlarged, 256 x 256, with its grid
    Picture swatches; // the palette's drawing area, 199 x 71
    Colour leftColour = kBlack;  // drawn with the left button
    // Drawn with the right button; also what cleared cells and the inside of
    // filled shapes take.
    Colour rightColour = kWhite;

    // ------------------------------------------------------ overlays
    struct Marquee {
        bool shown = false;
        QRect rect; // left, top, width, height in view pixels
        bool oval = false;
    };
    Marquee marquee;
    struct LinePreview {
        bool shown = false;
        QLine line; // view pixels, both ends included
    };
    LinePreview linePreview;
    // The shape a rectangle or ellipse tool will draw, in icon pixels.
    struct ShapeBox {
        QRect box;
        bool oval = false;
        bool filled = false;
    };
    ShapeBox shapeBox;
    // Outlines framing the pointer's column and row, grid lines included.
    QRect columnGuide{-1, -1, 9, kViewSize + 2};
    QRect rowGuide{-1, -1, kViewSize + 2, 9};
    QString positionText[2] = {QStringLiteral("-"), QStringLiteral("-")};

    // ------------------------------------------------------ tools
    int CurrentTool = 0;
    QPointF AnchorCell;
    QPoint PointerCell;
    bool Dragging = false;
    IconTool &tool() const { return *tools_[std::size_t(CurrentTool)]; }
    void clickTool(int index);

    void pressView(int button, QPointF pos);
    void moveView(int buttons, QPointF pos);
    void releaseView(int button, QPointF pos);
    static QPoint cellAt(QPointF pos);

    void SaveIconUndo();
    void RefreshZoomView();
    void DrawIconGrid();
    void ShowMarquee(bool oval, bool filled);
    void ResetCanvasMarks();
    void DrawShapeIntoIcon(int button);
    void paintCell(QPoint cell, Colour c); // one icon pixel and its block
    // The cells of the line tool's line from a to b, clipped to the icon,
    // but for a itself once the line is longer than one cell.
    void paintLine(QPoint a, QPoint b, Colour c);
    Colour colourFor(int button) const { return button == iconbutton::Right ? rightColour : leftColour; }

    // ------------------------------------------------------ palette
    void pressPalette(int button, QPoint pos);

    // ------------------------------------------------------ selection
    struct Float {
        bool shown = false;
        QRect outer;   // left, top, outer width and height in view pixels
        Picture image; // the drawing area inside the one-pixel border
    };
    Float floating;
    QImage pastedPicture;
    std::optional<QImage> undoPicture; // the icon before the last change; empty after an undo
    QImage pendingUndo; // the icon before the current lift or paste
    QPointF GrabOffset;
    bool floatDragging = false;

    // Marked cells: the rectangle of cells the shown marquee covers.
    QRect markedCells() const;
    void ClearSelection();
    void CopySelection();
    void LiftSelection(QPointF pos);
    bool BuildFloat();
    void PasteFromClipboard();
    QRect DropFloat(); // returns the cells the selection was written to
    void CommitFloat(bool reselect);
    void UndoIcon();

    // The window's keys. ctrl: the shift state is exactly Ctrl.
    void key(int qtKey, bool ctrl);
    // Press on the window's own background.
    void pressBackground() { CommitFloat(false); }
    // Toolbar, commands that stay inside the editor (undo, cut, copy, paste)
    // and what every toolbar button does first. Indexes as the window numbers
    // them: 11 new, 10 open, 9 save, 3 undo, 4 cut, 5 copy, 6 paste.
    void toolbarPrelude(int index);
    void toolbarCommand(int index);

    // Puts a picture of any size into the icon, scaled to 32 x 32.
    void loadPicture(const QImage &picture);
    void clearIcon();

    // The part of the zoomed view (view pixels, overlays included) that
    // changed since the last call; the window repaints only that.
    QRect takeViewDamage();
    void damage(QRect r) { damage_ |= r; }
    // Shows or hides the line tool's rubber band, repainting where it was
    // and where it is.
    void setLine(const LinePreview &l);

private:
    void moveStep(int buttons, QPointF pos);
    void setMarquee(const Marquee &m);
    void setFloatPos(QPoint topLeft);
    static QRect marqueeBounds(const Marquee &m);

    std::array<std::unique_ptr<IconTool>, kIconToolCount> tools_;
    QRect damage_;
};
