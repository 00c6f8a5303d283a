#pragma once

#include "picture/Overlay.h"
#include "canvas/ScrollBar.h"
#include "picture/Picture.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

// The map picture with its cell grid, cursor and range overlays, and its place
// inside the map frame with the two map scroll bars.
class MapCanvas {
public:
    static constexpr int kCell = 32;
    static constexpr int kMinSize = 96;
    static constexpr int kMaxSize = 2048;

    MapCanvas();

    Picture mapPicture{320, 256};
    QPoint mapPos{0, 0};        // the map's left and top inside the frame
    QSize frameSize{0, 0};      // the frame's inner size
    ScrollBar horizontalBar, verticalBar;

    Overlay cellCursor;
    Overlay rangeFrame;         // shown exactly while a range is selected
    Overlay rangeDiagonal;      // from the cursor's corner of the range to the opposite one
    std::vector<Overlay> grid;  // 63 vertical lines, then 63 horizontal ones
    bool RangeDragActive = false;

    // Called whenever an overlay or the map's position changed, with the map
    // area to repaint (empty: only the position changed).
    std::function<void(QRect)> onOverlayChanged;

    int mapWidth() const { return mapPicture.Width(); }
    int mapHeight() const { return mapPicture.Height(); }
    QPoint cursorCell() const { return {cellCursor.rect.left() / kCell, cellCursor.rect.top() / kCell}; }
    QPoint cursorPos() const { return cellCursor.rect.topLeft(); }
    void moveCursor(int left, int top);
    bool rangeShown() const { return rangeFrame.visible; }
    QRect rangeRect() const { return rangeFrame.rect; }
    void showRange(QRect r);
    void HideRange();             // frame, diagonal and the drag flag
    void hideRangeFrameOnly();    // frame and diagonal

    // Where the map's pixels changed since the view and the recovery file
    // last caught up, in map pixels. Every change of the map is noted here
    // before it is made, so a cell edit repaints and saves a cell.
    void noteMapChange(QRect area);
    // Called as a change is noted, before the map is written: whoever
    // shares the map's pixels lets go of them first.
    std::function<void()> onMapWrite;
    QRect takeViewChange() { return std::exchange(changedForView_, QRect()).intersected(mapPicture.Image().rect()); }
    QRect takeRecoveryChange() { return std::exchange(changedForRecovery_, QRect()).intersected(mapPicture.Image().rect()); }

    QString sizeLabelText() const;
    void placeGrid();
    void resizeMap(int width, int height);

    // While held, the map's moves are not passed on to the view; at the last
    // release the view follows once, if the map ended elsewhere. For a
    // command that moves the map and puts it back: moving the view there and
    // back would repaint all of it for nothing.
    void holdPosition();
    void releasePosition();

    void LayoutMapCanvas();
    void ScrollMapX();
    void ScrollMapY();
    void KeepCursorInViewX();
    void KeepCursorInViewY();

    // Mouse on the map, in map pixels.
    void buttonDown(int x, int y);
    void ExtendRange(int x, int y);

private:
    void changed(QRect area);
    QRect changedForView_, changedForRecovery_;
    int positionHeld_ = 0;
    QPoint heldPos_;
};

// floor division for cells left of and above the map.
constexpr int floorCell(int v) { return (v >= 0 ? v / 32 : -((-v + 31) / 32)) * 32; }
