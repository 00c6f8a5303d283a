#pragma once

#include <QImage>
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

    // The three writes for a slot whose square is the current sheet A
    // selection: the icon into the sheet at the selection, into the selected
    // icon, and as a 32 × 32 BMP into the slot's file, replacing an earlier
    // one only once the new file is whole. False when the file could not be
    // written; the sheet and the selected icon show the icon either way.
    bool store(int slot, const QImage &icon);

    // Blanks the selected square in the empty-slot colour and removes the
    // slot's file; a file that is already gone is no failure. The selected
    // icon keeps what it held.
    void remove(int slot);

private:
    Palette &palette_;
};
