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
    std::vector<std::uint64_t> hashes;
    std::vector<Stored> pending;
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
        hashes.push_back(hashCell(sheet, x, y));
        pending.push_back({&c, offset});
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
    // Open addressing, at most a quarter full: a lookup mostly touches one slot.
    std::size_t size = 16;
    while (size < hashes.size() * 4)
        size *= 2;
    slots_.assign(size, Slot{});
    for (std::size_t i = 0; i < hashes.size(); ++i)
        insert(hashes[i], pending[i]);
}

PieceTable PieceTable::fromInstallDir(const QString &installDir)
{
    std::array<QImage, kPages> pages;
    for (int p = 0; p < kPages; ++p)
        pages[p] = LoadPictureFile(Palette::sheetPath(installDir, 'A', p));
    return PieceTable(pages);
}

namespace {

// Each row's pixels are flipped by a constant of the row's own before they
// are summed into their column's lane, so that rows in another order sum
// differently.
// The hash reads every fourth row of a cell: enough to tell the pieces
// apart, and the comparison that confirms a hit reads the whole cell anyway,
// so the map is read about once.
constexpr int kHashFirstRow = 1, kHashRowStep = 4;

inline std::uint32_t rowFlip(int r)
{
    return std::uint32_t(r) * 0x9E3779B9u;
}

std::uint64_t mixLanes(const std::uint32_t *lane)
{
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    for (int i = 0; i < PieceTable::kCell; ++i)
        h = (h ^ lane[i]) * 0xFF51AFD7ED558CCDull;
    return h ^ (h >> 29);
}

} // namespace

std::uint64_t PieceTable::hashCell(const QImage &image, int x, int y)
{
    // One lane per column: an xor and an add a pixel, which the compiler
    // spreads over vector registers.
    std::uint32_t lane[kCell] = {};
    for (int r = kHashFirstRow; r < kCell; r += kHashRowStep) {
        const auto *row = reinterpret_cast<const std::uint32_t *>(image.constScanLine(y + r)) + x;
        const std::uint32_t flip = rowFlip(r);
        for (int i = 0; i < kCell; ++i)
            lane[i] += row[i] ^ flip;
    }
    return mixLanes(lane);
}

namespace {

// All 1,024 pixels compared without a branch: a hash hit is nearly always
// the piece, so the whole cell is read anyway. Built for the wider vector
// registers as well, taken where the processor has them.
__attribute__((target_clones("avx2", "default")))
bool sameCell(const uchar *cell, qsizetype bytesPerLine, const std::uint32_t *want)
{
    std::uint32_t diff = 0;
    for (int r = 0; r < PieceTable::kCell; ++r) {
        const auto *row = reinterpret_cast<const std::uint32_t *>(cell + r * bytesPerLine);
        for (int i = 0; i < PieceTable::kCell; ++i)
            diff |= row[i] ^ want[r * PieceTable::kCell + i];
    }
    return diff == 0;
}

} // namespace

bool PieceTable::samePixels(const QImage &image, int x, int y, const Stored &piece) const
{
    return sameCell(image.constScanLine(y) + std::size_t(x) * 4, image.bytesPerLine(), pixels_.data() + piece.offset);
}

void PieceTable::insert(std::uint64_t hash, Stored piece)
{
    stored_.push_back(piece);
    std::size_t i = hash & (slots_.size() - 1);
    while (slots_[i].entry)
        i = (i + 1) & (slots_.size() - 1);
    slots_[i] = {hash, std::uint32_t(stored_.size())};
}

const Cell *PieceTable::find(std::uint64_t hash, const QImage &image, int x, int y) const
{
    for (std::size_t i = hash & (slots_.size() - 1); slots_[i].entry; i = (i + 1) & (slots_.size() - 1)) {
        if (slots_[i].hash == hash && samePixels(image, x, y, stored_[slots_[i].entry - 1]))
            return stored_[slots_[i].entry - 1].cell;
    }
    return nullptr;
}

const Cell *PieceTable::recognise(const QImage &image, int x, int y) const
{
    if (empty() || image.depth() != 32 || x < 0 || y < 0 || x + kCell > image.width() ||
        y + kCell > image.height())
        return nullptr;
    return find(hashCell(image, x, y), image, x, y);
}

void PieceTable::recogniseBand(const QImage &image, int y, std::vector<const Cell *> &out) const
{
    const int cells = image.width() / kCell;
    out.assign(std::size_t(std::max(cells, 0)), nullptr);
    if (empty() || image.depth() != 32 || y < 0 || y + kCell > image.height() || cells <= 0)
        return;
    // The band's hashed rows are read from end to end, summing every cell's
    // lanes side by side.
    std::vector<std::uint32_t> lanes(std::size_t(cells) * kCell, 0);
    for (int r = kHashFirstRow; r < kCell; r += kHashRowStep) {
        const auto *row = reinterpret_cast<const std::uint32_t *>(image.constScanLine(y + r));
        const std::uint32_t flip = rowFlip(r);
        for (std::size_t i = 0; i < lanes.size(); ++i)
            lanes[i] += row[i] ^ flip;
    }
    for (int c = 0; c < cells; ++c)
        out[std::size_t(c)] = find(mixLanes(lanes.data() + std::size_t(c) * kCell), image, c * kCell, y);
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
