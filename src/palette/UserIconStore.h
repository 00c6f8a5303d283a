#pragma once

#include <QImage>
#include <QRect>
#include <QString>

class Palette;

// The user's own icons: ninety 32 × 32 slots in the data folder, shown in the
// user icon area of sheet A on every page. Every writer (a picture file
// registered from the user icon menu, the icon maker on closing) goes through
// store(), so the sheet, the selected icon and the file never disagree.
class UserIconStore {
public:
    explicit UserIconStore(Palette &palette) : palette_(palette) {}

    // A picture file read for a slot: whole when decoding it costs at most
    // `wholeBytes`, so the stretch onto the slot is exact; a larger one no
    // larger than twice the slot where its decoder can shrink it, and
    // refused (null) past a small limit where it cannot.
    static QImage readPicture(const QString &path, qint64 wholeBytes);

    // Any picture scaled to 32 × 32 without keeping its proportions; a null
    // picture stays null.
    static QImage fitted(const QImage &picture);

    // The three writes for a slot: the icon into the slot's own square of
    // sheet A, into the selected icon while that square is the selection, and
    // as a 32 × 32 BMP into the slot's file, replacing an earlier one only
    // once the new file is whole. False when the file could not be written;
    // the sheet and the selected icon show the icon either way. The square
    // is the slot's, not the selection's: key text may move the selection
    // while a dialog or the icon maker is open for the slot.
    bool store(int slot, const QImage &icon);

    // Blanks the slot's square in the empty-slot colour and removes the
    // slot's file; a file that is already gone is no failure. The selected
    // icon keeps what it held.
    void remove(int slot);

    // The slot's square of sheet A, in sheet pixels.
    static QRect square(int slot);

private:
    Palette &palette_;
};
