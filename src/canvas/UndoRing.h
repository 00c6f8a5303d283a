#pragma once

#include <QImage>
#include <array>
#include <optional>

// Five earlier states of the map, newest first, plus the always-empty sixth
// slot that shifting copies from. A state is a QImage, so pushing shares the
// map's pixels until the map next changes instead of copying them.
class UndoRing {
public:
    void PushUndo(const QImage &map);
    // The state k + 1 steps back, dropping slots 0..k; nothing when slot 0
    // is empty.
    std::optional<QImage> RestoreUndo(int k);

    // Forgets every state: a map restored after a crash starts a new history.
    void clear() { slots_.fill(QImage()); }

    bool empty() const { return slots_[0].isNull(); }
    const QImage &slot(int k) const { return slots_[k]; }

private:
    std::array<QImage, 6> slots_;
};
