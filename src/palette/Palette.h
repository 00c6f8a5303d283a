#pragma once

#include "canvas/ScrollBar.h"
#include "palette/PieceTable.h"
#include "picture/Overlay.h"
#include "picture/Picture.h"
#include "picture/Raster.h"

#include <QString>
#include <array>
#include <memory>

// The icon palette: sheet A (icons that are selected, then placed) above
// sheet B (stamps and tools that act at once), four pages of them, and the
// user icon area of sheet A.
class Palette {
public:
    static constexpr int kUserRow = 66;
    static constexpr int kUserSlots = 90;
    static constexpr int kFirstUserIndex = 396;
    static constexpr int kUserAreaTop = 2112;
    // A user icon file is decoded whole only up to twice its square, 64 x 64
    // at four bytes a pixel; a larger one is decoded shrunk (or refused).
    static constexpr qint64 kSlotWholeBytes = 64 * 64 * 4;

    Palette();

    QString installDir;  // where MA<n>.bmp and MB<n>.bmp are
    QString dataDir;     // where the user icon files are

    Picture sheetA, sheetB;
    Picture selectedIcon{32, 32, kBlack}; // what the cell and range commands place
    Picture sheetBIcon{32, 32, kBlack};   // the icon of the last press on sheet B
    Overlay paletteCursor;                // frames the selection on sheet A
    ScrollBar paletteBar;
    int viewportHeight = 0;              // the palette frame's height
    int stripTop = 0;                    // the sheets' top inside the palette frame

    int SheetPage = 0;
    int SelectedIconCol = 0, SelectedIconRow = 0;
    int SheetBCol = 0, SheetBRow = 0;
    Colour EmptyIconColour = 0;
    bool restoreEnabled = false;         // the icon menu's restore entry

    int stripHeight() const { return sheetA.Height() + sheetB.Height(); }

    QString UserIconPath(int slot) const;
    static QString sheetPath(const QString &installDir, char sheet, int page);

    void InitPalette();
    // Steps to the next page; false when a sheet could not be read. With
    // keepPageOnFailure the page shown before stays whole.
    bool ShowSheetPage(bool keepPageOnFailure = true);

    enum class Button { Left = 1, Right = 2, Middle = 4 };

    // Makes the icon at column col, row row of sheet A the selection: the
    // selected-icon buffer takes its pixels and the palette cursor frames it.
    void select(int col, int row);

    // What a press on sheet A asks of the editor after selecting.
    enum class AOutcome { None, Place, Tile, IconMenu, UserIconMenu };
    // A press on the icon at (col, row), by the mouse or by a key.
    AOutcome pressIcon(Button b, int col, int row, bool rangeShown, bool selectOnly = false);
    // A press at (x, y) in sheet pixels.
    AOutcome pressSheetA(Button b, int x, int y, bool rangeShown, bool selectOnly = false)
    {
        return pressIcon(b, x / 32, y / 32, rangeShown, selectOnly);
    }

    // What a press on sheet B asks of the editor; RangeRefused means the
    // warning is due and nothing was selected.
    enum class BOutcome { RangeRefused, IconMenu, Stamp };
    BOutcome pressSheetB(Button b, int x, int y, bool rangeShown);

    // Next/previous through all 486 positions of sheet A, as (column, row).
    QPoint nextIcon() const;
    QPoint previousIcon() const;

    void KeepPaletteCursorVisible();
    int CountIconPixels() const;
    // Tab i: rows 0, 21, 66, 81.
    void clickTab(int i);

    int currentUserSlot = 0;             // CurrentUserSlot

    // Turns or mirrors one icon of the page shown, in the sheet only: a page
    // change or restoreSheetIcons() brings back the file's icon. The selected
    // icon keeps what the press copied.
    enum class Sheet { A, B };
    void TransformSheetIcon(raster::Transform kind, Sheet sheet, int c, int r);
    // Reloads the page shown, undoing every turn and mirror on it.
    void restoreSheetIcons();

    // The next page load reads the slot's file again, however little its
    // size and time changed.
    void forgetUserIcon(int slot);

    // The built-in pieces of all four pages of sheet A, read from the
    // installation folder at the first use (and again while it is empty).
    const PieceTable &pieceTable();

private:
    void scrollChanged();
    QImage userIcon(int slot, const QString &path);

    // Decoded user icons, re-read only when their file changed, so that a
    // page switch does not decode ninety small files again.
    struct CachedIcon {
        bool read = false;
        qint64 size = -1;
        qint64 modified = 0;
        QImage image;
    };
    std::array<CachedIcon, kUserSlots> iconCache_;
    std::unique_ptr<PieceTable> pieces_;
};
