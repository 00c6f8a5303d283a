#include "palette/PieceTable.h"

#include "palette/Palette.h"
#include "picture/PictureFile.h"

#include <cstring>

using namespace catalog;

namespace {

std::uint64_t portKey(const std::array<Port, 4> &ports)
{
    std::uint64_t key = 0;
    for (const Port &p : ports)
        key = key << 16 | std::uint64_t(p.kind) << 8 | std::uint64_t(p.cut) << 4 | p.side;
    return key;
}

// Lower is preferred among pieces with the same open edges.
int rank(const Cell &c)
{
    int r = c.deco == Plain ? 0 : 10;
    if (c.shape == Shape::Merge)
        r += 1;
    else if (c.shape == Shape::LevelCrossing)
        r += 2;
    else if (c.shape == Shape::Over)
        r += 3;
    return r;
}

bool levelJunction(Shape s)
{
    return s == Shape::Tee || s == Shape::Cross || s == Shape::Tee2 || s == Shape::Cross2 || s == Shape::Merge;
}

} // namespace

PieceTable::PieceTable(const std::array<QImage, kPages> &pagesA)
{
    for (int p = 0; p < kPages; ++p) {
        if (!pagesA[p].isNull())
            pages_[p] = pagesA[p].convertToFormat(QImage::Format_RGB32);
    }
    for (const Cell &c : Layout::get().cells()) {
        if (!c.isPiece())
            continue;
        const QImage &sheet = pages_[c.page];
        const int x = (c.index % kColumns) * kCell, y = (c.index / kColumns) * kCell;
        if (sheet.isNull() || x + kCell > sheet.width() || y + kCell > sheet.height())
            continue;
        const std::size_t offset = pixels_.size();
        pixels_.resize(offset + kCell * kCell);
        for (int r = 0; r < kCell; ++r)
            std::memcpy(pixels_.data() + offset + r * kCell, sheet.constScanLine(y + r) + std::size_t(x) * 4, kCell * 4);
        byHash_.emplace(hashCell(sheet, x, y), Stored{&c, offset});
        if (levelJunction(c.shape)) {
            for (const Port &a : c.ports)
                for (const Port &b : c.ports)
                    if (a.open() && b.open())
                        meets_.insert({a.kind, b.kind});
        }
        if (twoCell(c.shape))
            continue; // a half joins only its own other half
        auto [it, fresh] = byPorts_.emplace(portKey(c.ports), &c);
        if (!fresh && rank(c) < rank(*it->second))
            it->second = &c;
    }
}

PieceTable PieceTable::fromInstallDir(const QString &installDir)
{
    std::array<QImage, kPages> pages;
    for (int p = 0; p < kPages; ++p)
        pages[p] = LoadPictureFile(Palette::sheetPath(installDir, 'A', p));
    return PieceTable(pages);
}

std::uint64_t PieceTable::hashCell(const QImage &image, int x, int y)
{
    // One lane per column summing the column's pixels, each row's first
    // flipped by a constant of its own so that rows in another order sum
    // differently: an xor and an add a pixel, which the compiler spreads over
    // vector registers, so the hash keeps up with reading the pixels. The
    // lanes are mixed at the end.
    std::uint32_t lane[kCell] = {};
    for (int r = 0; r < kCell; ++r) {
        const auto *row = reinterpret_cast<const std::uint32_t *>(image.constScanLine(y + r)) + x;
        const std::uint32_t flip = std::uint32_t(r) * 0x9E3779B9u;
        for (int i = 0; i < kCell; ++i)
            lane[i] += row[i] ^ flip;
    }
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    for (int i = 0; i < kCell; ++i)
        h = (h ^ lane[i]) * 0xFF51AFD7ED558CCDull;
    return h ^ (h >> 29);
}

bool PieceTable::samePixels(const QImage &image, int x, int y, const Stored &piece) const
{
    // Every pixel is compared, without a branch per row: a cell that
    // matches (the common case) is read straight through.
    const std::uint32_t *want = pixels_.data() + piece.offset;
    std::uint32_t diff = 0;
    for (int r = 0; r < kCell; ++r) {
        const auto *row = reinterpret_cast<const std::uint32_t *>(image.constScanLine(y + r)) + x;
        for (int i = 0; i < kCell; ++i)
            diff |= row[i] ^ want[r * kCell + i];
    }
    return diff == 0;
}

const Cell *PieceTable::recognise(const QImage &image, int x, int y) const
{
    if (byHash_.empty() || image.depth() != 32 || x < 0 || y < 0 || x + kCell > image.width() ||
        y + kCell > image.height())
        return nullptr;
    auto [from, to] = byHash_.equal_range(hashCell(image, x, y));
    for (auto it = from; it != to; ++it) {
        if (samePixels(image, x, y, it->second))
            return it->second.cell;
    }
    return nullptr;
}

const Cell *PieceTable::withPorts(const std::array<Port, 4> &ports) const
{
    const auto it = byPorts_.find(portKey(ports));
    return it == byPorts_.end() ? nullptr : it->second;
}

bool PieceTable::meet(Kind a, Kind b) const
{
    return a == b || meets_.count({a, b}) != 0;
}

QImage PieceTable::pixels(const Cell &piece) const
{
    return pages_[piece.page].copy((piece.index % kColumns) * kCell, (piece.index / kColumns) * kCell, kCell, kCell);
}
