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
        byHash_.emplace(hashCell(sheet, x, y), &c);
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
    // Four lanes, so that the multiplications overlap and the hash keeps up
    // with reading the pixels.
    std::uint64_t h[4] = {0x9E3779B97F4A7C15ull, 0xC2B2AE3D27D4EB4Full, 0x165667B19E3779F9ull,
                          0x27D4EB2F165667C5ull};
    constexpr std::uint64_t kMul = 0xFF51AFD7ED558CCDull;
    for (int r = 0; r < kCell; ++r) {
        const uchar *row = image.constScanLine(y + r) + std::size_t(x) * 4;
        for (int i = 0; i < kCell * 4; i += 32) {
            std::uint64_t w[4];
            std::memcpy(w, row + i, 32);
            for (int l = 0; l < 4; ++l)
                h[l] = (h[l] ^ w[l]) * kMul;
        }
    }
    std::uint64_t out = h[0] ^ (h[1] >> 1) ^ (h[2] << 1) ^ (h[3] >> 3);
    return out ^ (out >> 29);
}

bool PieceTable::samePixels(const QImage &image, int x, int y, const Cell &piece) const
{
    const QImage &sheet = pages_[piece.page];
    const int sx = (piece.index % kColumns) * kCell, sy = (piece.index / kColumns) * kCell;
    for (int r = 0; r < kCell; ++r) {
        if (std::memcmp(image.constScanLine(y + r) + std::size_t(x) * 4,
                        sheet.constScanLine(sy + r) + std::size_t(sx) * 4, kCell * 4) != 0)
            return false;
    }
    return true;
}

const Cell *PieceTable::recognise(const QImage &image, int x, int y) const
{
    if (byHash_.empty() || image.depth() != 32 || x < 0 || y < 0 || x + kCell > image.width() ||
        y + kCell > image.height())
        return nullptr;
    auto [from, to] = byHash_.equal_range(hashCell(image, x, y));
    for (auto it = from; it != to; ++it) {
        if (samePixels(image, x, y, *it->second))
            return it->second;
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
