#pragma once

#include "palette/Catalog.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <vector>

class PieceTable;
class Palette;
struct EditContext;

// A road laid in one stroke: which piece goes into which cell.
struct RoadPlan {
    struct Write {
        QPoint cell;                 // in cells
        const catalog::Cell *piece;
    };
    std::vector<Write> writes;       // the path's cells and the neighbours it ends on
    std::vector<QPoint> unjoined;    // cells kept as they were: the sheets have no piece for them
};

// The road of kind `kind` from cell `from` along its row to the column of
// `to`, then along that column to `to`, joined to what the map holds.
RoadPlan planRoad(const PieceTable &pieces, const QImage &map, QPoint from, QPoint to, catalog::Kind kind);

// The kind a stroke lays: that of the selected icon when it is a piece of a
// road, railway or waterway, else the street of the page shown.
catalog::Kind roadKindFor(Palette &palette);

// Records once, then lays a road along the shown range from the cursor's
// cell to the range's far corner, and tells the user once which cells could
// not be joined.
void DrawRoad(EditContext &ctx);
