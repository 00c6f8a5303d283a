#include "palette/Palette.h"

#include "palette/UserIconStore.h"

#include "picture/Rounding.h"
#include "picture/PictureFile.h"
#include "picture/Raster.h"

#include <QDateTime>
#include <QFileInfo>


Palette::Palette()
{
    selectedIcon.BackColor = kBlack;
    sheetBIcon.BackColor = kBlack;

    paletteCursor.rect = QRect(0, 0, 32, 32);
    paletteCursor.borderColor = 0x0000FF;
    paletteCursor.borderWidth = 3;
    paletteCursor.filled = true;
    paletteCursor.fillColor = 0xC0FFFF;
    paletteCursor.mode = Overlay::Mode::MaskPen;

    paletteBar.smallChange = 64;
    paletteBar.largeChange = 1;
    paletteBar.max = 0;
    paletteBar.onChange = [this] { scrollChanged(); };
}

QString Palette::UserIconPath(int slot) const
{
    QString base = dataDir;
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base + QStringLiteral("vexaUserIcon%1").arg(slot, 2, 10, QLatin1Char('0'));
}

QString Palette::sheetPath(const QString &installDir, char sheet, int page)
{
    return installDir + QStringLiteral("/M") + QLatin1Char(sheet) + QString::number(page) + QStringLiteral(".bmp");
}

void Palette::InitPalette()
{
    SheetPage = 3;
    // At start-up a missing sheet is passed over silently and the window
    // opens with whatever could be read.
    ShowSheetPage(false);
    paletteCursor.rect = QRect(0, 0, 32, 32);
}

bool Palette::ShowSheetPage(bool keepPageOnFailure)
{
    const int page = (SheetPage + 1) % 4;
    const QImage a = LoadPictureFile(sheetPath(installDir, 'A', page));
    const QImage b = a.isNull() ? QImage() : LoadPictureFile(sheetPath(installDir, 'B', page));
    if (keepPageOnFailure && (a.isNull() || b.isNull()))
        return false; // both are read first, so the palette never shows half a page
    SheetPage = page;
    if (a.isNull())
        return false;
    sheetA.SetPicture(a);
    if (page == 0)
        EmptyIconColour = sheetA.PixelAt(0, sheetA.Height() - 1);
    if (b.isNull())
        return false;
    sheetB.SetPicture(b);
    for (int c = 0; c <= 5; ++c) {
        for (int r = 0; r <= 14; ++r) {
            // A damaged user icon leaves its own slot blank, not the rest.
            const QImage icon = userIcon(6 * r + c, UserIconPath(6 * r + c));
            if (!icon.isNull())
                sheetA.CopyRect(32 * c, kUserAreaTop + 32 * r, 32, 32, icon);
        }
    }
    restoreEnabled = false;
    return true;
}

QImage Palette::userIcon(int slot, const QString &path)
{
    CachedIcon &cached = iconCache_[slot];
    const QFileInfo info(path);
    if (!info.exists()) {
        cached = CachedIcon();
        return QImage();
    }
    const qint64 modified = info.lastModified().toMSecsSinceEpoch();
    // A file that cannot be read is remembered as such too: ninety broken
    // slots would otherwise be tried again at every page change.
    if (cached.read && cached.size == info.size() && cached.modified == modified)
        return cached.image;
    cached.read = true;
    cached.size = info.size();
    cached.modified = modified;
    // Only the 32 x 32 slot picture is kept, and nothing larger than twice
    // that is decoded where the decoder can shrink it: a large photo in a
    // slot would otherwise cost its full decoded size at every start.
    cached.image = UserIconStore::fitted(UserIconStore::readPicture(path, kSlotWholeBytes));
    return cached.image;
}

void Palette::select(int col, int row)
{
    SelectedIconCol = col;
    SelectedIconRow = row;
    selectedIcon.CopyRect(0, 0, 32, 32, sheetA.Image(), QRect(32 * col, 32 * row, 32, 32));
    paletteCursor.rect.moveTo(32 * col, 32 * row);
}

Palette::AOutcome Palette::pressIcon(Button b, int c, int r, bool rangeShown, bool selectOnly)
{
    select(c, r);
    const int i = 6 * r + c;
    if (i >= kFirstUserIndex) {
        if (b == Button::Left && CountIconPixels() == 0)
            return AOutcome::None;
        if (b == Button::Right) {
            currentUserSlot = i - kFirstUserIndex;
            return AOutcome::UserIconMenu;
        }
    } else if (b == Button::Right) {
        return AOutcome::IconMenu;
    }
    if (rangeShown)
        return AOutcome::Tile;
    return selectOnly ? AOutcome::None : AOutcome::Place;
}

Palette::BOutcome Palette::pressSheetB(Button b, int x, int y, bool rangeShown)
{
    if (rangeShown)
        return BOutcome::RangeRefused;
    SheetBCol = x / 32;
    SheetBRow = y / 32;
    if (b == Button::Right && SheetBRow < sheetB.Height() / 32 - 1)
        return BOutcome::IconMenu;
    sheetBIcon.CopyRect(0, 0, 32, 32, sheetB.Image(), QRect(32 * SheetBCol, 32 * SheetBRow, 32, 32));
    return BOutcome::Stamp;
}

QPoint Palette::nextIcon() const
{
    int c = SelectedIconCol + 1, r = SelectedIconRow;
    if (c > sheetA.Width() / 32 - 1) {
        c = 0;
        ++r;
        if (r > sheetA.Height() / 32 - 1)
            r = 0;
    }
    return {c, r};
}

QPoint Palette::previousIcon() const
{
    int c = SelectedIconCol - 1, r = SelectedIconRow;
    if (c < 0) {
        c = sheetA.Width() / 32 - 1;
        --r;
        if (r < 0)
            r = sheetA.Height() / 32 - 1;
    }
    return {c, r};
}

void Palette::KeepPaletteCursorVisible()
{
    const int r = roundHalfEven(paletteCursor.rect.top() / 32.0);
    const int v = paletteBar.value;
    if (v < r && r < v + viewportHeight / 32)
        return;
    paletteBar.setValue(r); // refused beyond the maximum: the palette stays
}

int Palette::CountIconPixels() const
{
    return raster::countPixelsNot(selectedIcon.Image(), toRgb(EmptyIconColour));
}

void Palette::clickTab(int i)
{
    if (!paletteBar.enabled || i < 0 || i > 3)
        return;
    static constexpr int rows[4] = {0, 21, 66, 81};
    paletteBar.setValue(std::min(rows[i], paletteBar.max));
}

void Palette::scrollChanged()
{
    stripTop = -32 * paletteBar.value;
}

void Palette::TransformSheetIcon(raster::Transform kind, Sheet sheet, int c, int r)
{
    Picture &target = sheet == Sheet::A ? sheetA : sheetB;
    const QRect square(32 * c, 32 * r, 32, 32);
    if (!target.Image().rect().contains(square))
        return;
    raster::transformInto(target.mutableImage(), square.topLeft(), target.Image().copy(square),
                          QRect(0, 0, 32, 32), kind);
    restoreEnabled = true;
}

void Palette::restoreSheetIcons()
{
    const int shown = SheetPage;
    SheetPage = SheetPage == 0 ? 3 : SheetPage - 1;
    // A sheet gone since keeps the page as it is, changes and all, and the
    // entry that restores them stays available; a reload clears the flag.
    if (!ShowSheetPage())
        SheetPage = shown;
}

void Palette::forgetUserIcon(int slot)
{
    if (slot >= 0 && slot < kUserSlots)
        iconCache_[slot] = CachedIcon();
}

const PieceTable &Palette::pieceTable()
{
    if (!pieces_ || pieces_->empty())
        pieces_ = std::make_unique<PieceTable>(PieceTable::fromInstallDir(installDir));
    return *pieces_;
}
