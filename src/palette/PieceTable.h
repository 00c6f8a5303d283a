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

    bool empty() const { return stored_.empty(); }

    // The piece the 32 x 32 cell at (x, y) of `image` holds, or null when the
    // cell is not wholly on the image or holds anything else.
    const catalog::Cell *recognise(const QImage &image, int x, int y) const;
    // Every whole cell of the band of cells whose top is row y, left to
    // right, as recognise() finds them.
    void recogniseBand(const QImage &image, int y, std::vector<const catalog::Cell *> &out) const;
    // The piece whose open edges are exactly these, or null. Plain pieces
    // come before decorated ones, and a junction on the level before a level
    // crossing before a bridge.
    const catalog::Cell *withPorts(const std::array<catalog::Port, 4> &ports) const;
    // Whether roads of the two kinds meet on the level somewhere on the sheets.
    bool meet(catalog::Kind a, catalog::Kind b) const;
    // The piece's pixels, a 32 x 32 picture.
    QImage pixels(const catalog::Cell &piece) const;
    const QImage &page(int page) const { return pages_[page]; }

    // The hash the table files a cell under, from the cell's pixels as they
    // lie in memory (a format with four bytes a pixel).
    static std::uint64_t hashCell(const QImage &image, int x, int y);

private:
    struct Stored {
        const catalog::Cell *cell;
        std::size_t offset; // of its 32 x 32 pixels in pixels_, row after row
    };
    struct Slot {
        std::uint64_t hash = 0;
        std::uint32_t entry = 0; // 1 + index into stored_; 0: empty
    };
    bool samePixels(const QImage &image, int x, int y, const Stored &piece) const;
    void insert(std::uint64_t hash, Stored piece);
    const catalog::Cell *find(std::uint64_t hash, const QImage &image, int x, int y) const;

    std::array<QImage, catalog::kPages> pages_;
    std::vector<std::uint32_t> pixels_; // every piece's pixels, one after another
    std::vector<Stored> stored_;
    std::vector<Slot> slots_;
    std::unordered_map<std::uint64_t, const catalog::Cell *> byPorts_;
    std::set<std::pair<catalog::Kind, catalog::Kind>> meets_;
};
