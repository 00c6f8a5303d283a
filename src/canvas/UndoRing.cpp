#include "canvas/UndoRing.h"

void UndoRing::PushUndo(const QImage &map)
{
    for (int k = 4; k >= 1; --k)
        slots_[k] = slots_[k - 1];
    slots_[0] = map;
}

std::optional<QImage> UndoRing::RestoreUndo(int k)
{
    // An empty slot k would leave no map at all, so it is refused like an empty ring.
    if (k < 0 || k > 4 || slots_[0].isNull() || slots_[k].isNull())
        return std::nullopt;
    QImage state = slots_[k];
    if (k < 4) {
        for (int i = 0; i <= 4 - k; ++i)
            slots_[i] = slots_[i + k + 1];
    }
    for (int i = 4 - k; i <= 4; ++i)
        slots_[i] = QImage();
    return state;
}
