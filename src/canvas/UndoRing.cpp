#include "canvas/UndoRing.h"

#include "picture/Picture.h"

#include <utility>

void UndoRing::PushUndo(const QImage &map)
{
    for (int k = 4; k >= 1; --k)
        slots_[k] = slots_[k - 1];
    State &s = slots_[0];
    s = State();
    s.filled = !map.isNull();
    s.whole = map;
    s.size = map.size();
}

void UndoRing::keepSpare(QImage &patch)
{
    if (!patch.isNull() && patch.isDetached() && qint64(patch.width()) * patch.height() > qint64(spare_.width()) * spare_.height())
        spare_ = std::move(patch);
}

void UndoRing::PushUndo(const QImage &map, QRect area)
{
    area = area.intersected(map.rect());
    keepSpare(slots_[4].patch);
    for (int k = 4; k >= 1; --k)
        slots_[k] = slots_[k - 1];
    State &s = slots_[0];
    s = State();
    s.filled = true;
    s.area = area;
    if (!area.isEmpty() && spare_.size() == area.size() && spare_.isDetached() && spare_.format() == map.format()) {
        // A large record (a range over the whole map) goes into the memory
        // of one that was let go, already faulted in, rather than into fresh
        // pages the system must zero first.
        s.patch = std::move(spare_);
        spare_ = QImage();
        blit(s.patch, s.patch.rect(), map, area);
    } else if (!area.isEmpty()) {
        s.patch = map.copy(area);
    }
    s.size = map.size();
    live_ = &map;
}

QImage UndoRing::PushUndoForRewrite(QImage &map)
{
    keepSpare(slots_[4].patch);
    QImage dropped = std::move(slots_[4].whole);
    PushUndo(map);
    QImage fresh;
    const auto fits = [&](const QImage &img) {
        return img.size() == map.size() && img.format() == map.format() && img.isDetached();
    };
    // Memory already faulted in: a state let go, or the map an undo put
    // aside. Fresh pages of a map this size cost the system more to hand
    // out than the rewrite costs to fill them.
    if (fits(spare_))
        fresh = std::exchange(spare_, QImage());
    else if (fits(dropped))
        fresh = std::move(dropped);
    else
        fresh = QImage(map.size(), map.format());
    QImage was = std::exchange(map, std::move(fresh));
    return was;
}

void UndoRing::widenNewest(const QImage &map, QRect area)
{
    State &s = slots_[0];
    area = area.intersected(map.rect());
    // A whole state does not read the map; nothing to widen.
    if (!s.filled || !s.whole.isNull() || area.isEmpty() || s.area.contains(area))
        return;
    const QRect wider = s.area | area;
    QImage patch = map.copy(wider);
    if (!s.area.isEmpty())
        blit(patch, s.area.translated(-wider.topLeft()), s.patch, s.patch.rect());
    s.area = wider;
    s.patch = std::move(patch);
}

void UndoRing::mapReplaced(const QImage &map)
{
    State &s = slots_[0];
    if (s.filled && s.whole.isNull())
        s.whole = map;
}

void UndoRing::writeBack(const State &s, QImage &map)
{
    if (!s.whole.isNull()) {
        // The map being undone lends its memory to the next rewrite of the
        // whole map.
        QImage undone = std::exchange(map, s.whole);
        keepSpare(undone);
    }
    if (!s.area.isEmpty())
        blit(map, s.area, s.patch, s.patch.rect());
}

std::optional<QRect> UndoRing::RestoreUndo(int k, QImage &map)
{
    // An empty slot k would leave no map at all, so it is refused like an empty ring.
    if (k < 0 || k > 4 || !slots_[0].filled || !slots_[k].filled)
        return std::nullopt;
    const qint64 before = map.cacheKey();
    const QSize sizeBefore = map.size();
    const void *pixelsBefore = map.constBits();
    QRect changed;
    for (int i = 0; i <= k; ++i) {
        writeBack(slots_[i], map);
        changed |= slots_[i].area;
        keepSpare(slots_[i].patch);
    }
    drop(k);
    // A state taken whole put another image in place of the map's.
    if (map.size() != sizeBefore || map.constBits() != pixelsBefore || (changed.isEmpty() && map.cacheKey() != before))
        changed = map.rect();
    return changed;
}

std::optional<QImage> UndoRing::RestoreUndo(int k)
{
    if (k < 0 || k > 4 || !slots_[0].filled || !slots_[k].filled)
        return std::nullopt;
    QImage state = slot(k);
    drop(k);
    return state;
}

void UndoRing::drop(int k)
{
    if (k < 4) {
        for (int i = 0; i <= 4 - k; ++i)
            slots_[i] = slots_[i + k + 1];
    }
    for (int i = 4 - k; i <= 4; ++i)
        slots_[i] = State();
}

void UndoRing::clear()
{
    slots_.fill(State());
    spare_ = QImage();
    live_ = nullptr;
}

QImage UndoRing::slot(int k) const
{
    if (k < 0 || k > 5 || !slots_[k].filled)
        return QImage();
    // The newest whole state at or above k is where building starts.
    int from = k;
    while (from >= 0 && slots_[from].whole.isNull())
        --from;
    QImage state = from >= 0 ? slots_[from].whole : (live_ ? *live_ : QImage());
    if (from >= 0 && !slots_[from].area.isEmpty())
        blit(state, slots_[from].area, slots_[from].patch, slots_[from].patch.rect());
    for (int i = from + 1; i <= k; ++i)
        blit(state, slots_[i].area, slots_[i].patch, slots_[i].patch.rect());
    return state;
}

QRect UndoRing::newestArea() const
{
    const State &s = slots_[0];
    if (!s.filled)
        return QRect();
    if (!s.whole.isNull())
        return s.whole.rect();
    return s.area;
}
