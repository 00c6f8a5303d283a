#pragma once

#include <QRect>
#include <QSize>
#include <array>

// Where each picture lies in the pre-rendered artwork sprite.
namespace sprite {

constexpr int kToolbarSlots = 14;
constexpr std::array<int, 4> kIconSizes{16, 32, 48, 64};
// The icon maker's row: its toolbar by command index, then its tools.
constexpr int kIconMakerToolbarSlots = 12;
constexpr int kIconTools = 8;
constexpr int kIconMakerRow = 48 + 64;
constexpr QSize kSize(48 * (kToolbarSlots + 4), kIconMakerRow + 48);
static_assert(48 * kIconMakerToolbarSlots + 32 * kIconTools <= kSize.width());

inline QRect toolbar(int i) { return QRect(48 * i, 0, 48, 48); }
inline QRect tab(int i) { return QRect(48 * (kToolbarSlots + i), 0, 48, 48); }
inline QRect iconMakerToolbar(int i) { return QRect(48 * i, kIconMakerRow, 48, 48); }
inline QRect iconTool(int i) { return QRect(48 * kIconMakerToolbarSlots + 32 * i, kIconMakerRow, 32, 32); }
inline QRect icon(int size)
{
    int x = 0;
    for (int s : kIconSizes) {
        if (s == size)
            break;
        x += s;
    }
    return QRect(x, 48, size, size);
}

} // namespace sprite
