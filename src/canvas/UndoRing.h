#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <array>
#include <optional>

// Five earlier states of the map, newest first, plus the always-empty sixth
// slot that shifting copies from.
//
// A state is what a command is about to change, not the whole map: the
// pixels of the rectangle it declared, with the map's size. Restoring the
// newest state writes that rectangle back into the map, which holds exactly
// what it held when the state was taken everywhere else, because every change
// of the map either records itself here first or goes through
// mapReplaced(). A deeper state is the one before it with its own rectangle
// written back. A command that cannot bound its change records the whole map:
// then the state is the map's image itself, shared until the map next
// changes.
class UndoRing {
public:
    // The whole map as the newest state.
    void PushUndo(const QImage &map);
    // The part of the map inside area (clipped to the map) as the newest
    // state; the map may change only inside area until the next record.
    void PushUndo(const QImage &map, QRect area);
    // For a command about to write every pixel of the map: the map as it is
    // becomes the newest state, shared rather than copied, and map is given
    // another image of its size, contents undefined, to write into. Hands
    // back the map as it was, to read from.
    QImage PushUndoForRewrite(QImage &map);
    // Widens the newest state by area of the map, which changed nowhere since
    // it was recorded: a command that goes on writing under the same record.
    void widenNewest(const QImage &map, QRect area);
    // The map is about to be replaced by a change that is not recorded (a new
    // map, the size dialog, a picture opened): the newest state must no
    // longer be read off the map, so it keeps the map as it is now. That is
    // a reference, no copy, since such a change makes a new image.
    void mapReplaced(const QImage &map);

    // Makes map the state k + 1 steps back and drops slots 0..k. Nothing when
    // slot 0 (or slot k) is empty; otherwise the part of the map that changed
    // (its whole rectangle when the image was replaced).
    std::optional<QRect> RestoreUndo(int k, QImage &map);
    // The state k + 1 steps back as a picture of its own, dropping slots
    // 0..k; the caller makes the map this picture.
    std::optional<QImage> RestoreUndo(int k);

    // Forgets every state: a map restored after a crash starts a new history.
    void clear();

    bool empty() const { return !slots_[0].filled; }
    // The state k + 1 steps back as a whole picture; null when empty.
    QImage slot(int k) const;
    // The rectangle the newest state holds, in map pixels (the whole map for
    // a whole record); empty when the ring is empty.
    QRect newestArea() const;
    // The pixels the newest state holds of its rectangle (null for a whole
    // record).
    const QImage &newestPatch() const { return slots_[0].patch; }

private:
    struct State {
        bool filled = false;
        QImage whole;  // the map at the time, when the state does not build on the next newer one
        QRect area;    // where patch goes back; empty for a whole state without a patch
        QImage patch;
        QSize size;
    };
    void writeBack(const State &s, QImage &map);
    // Keeps the larger of patch and the spare, for the next record of that size.
    void keepSpare(QImage &patch);
    void drop(int k);

    std::array<State, 6> slots_;
    const QImage *live_ = nullptr; // the map the patch states are read against
    QImage spare_;                 // the pixels of a state let go, reused by a record of its size
};
