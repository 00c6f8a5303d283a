#pragma once

#include "palette/Catalog.h"

#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

// The connecting pieces of sheet A's four pages as the sheet files draw them.
// A map cell is recognised only when it holds a piece pixel for pixel: one
// hash per cell finds the candidates, and the pixels are compared before a
// cell is taken for a piece, so a cell changed in any way is never guessed at.
class PieceTable {
public:
    static constexpr int kCell = catalog::kIcon;

    PieceTable() = default;
    // Built once from the four pages of sheet A; a page that is null offers
    // no pieces.
    explicit PieceTable(const std::array<QImage, catalog::kPages> &pagesA);
    // The four pages read from the installation folder.
    static PieceTable fromInstallDir(const QString &installDir);

    bool empty() const { return byHash_.empty(); }

    // The piece the 32 x 32 cell at (x, y) of `image` holds, or null when the
    // cell is not wholly on the image or holds anything else.
    const catalog::Cell *recognise(const QImage &image, int x, int y) const;
    // The piece whose open edges are exactly these, or null. Plain pieces
    // come before decorated ones, and a junction on the level before a level
    // crossing before a bridge.
    const catalog::Cell *withPorts(const std::array<catalog::Port, 4> &ports) const;
    // Whether roads of the two kinds meet on the level somewhere on the sheets.
    bool meet(catalog::Kind a, catalog::Kind b) const;
    // The piece's pixels, a 32 x 32 picture.
    QImage pixels(const catalog::Cell &piece) const;
    const QImage &page(int page) const { return pages_[page]; }

    // The hash the table files a cell under: the cell's 32 rows of pixels as
    // they lie in memory (a format with four bytes a pixel).
    static std::uint64_t hashCell(const QImage &image, int x, int y);

private:
    struct Stored {
        const catalog::Cell *cell;
        std::size_t offset; // of its 32 x 32 pixels in pixels_, row after row
    };
    bool samePixels(const QImage &image, int x, int y, const Stored &piece) const;

    std::array<QImage, catalog::kPages> pages_;
    std::vector<std::uint32_t> pixels_; // every piece's pixels, one after another
    std::unordered_multimap<std::uint64_t, Stored> byHash_;
    std::unordered_map<std::uint64_t, const catalog::Cell *> byPorts_;
    std::set<std::pair<catalog::Kind, catalog::Kind>> meets_;
};
