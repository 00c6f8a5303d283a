#include "palette/Palette.h"

#include "picture/Rounding.h"
#include "picture/PictureFile.h"
#include "picture/Raster.h"

#include <QDateTime>
#include <QFileInfo>


Palette::Palette()
{
    PictureImg1.BackColor = kBlack;
    PictureImg2.BackColor = kBlack;

    Shape2.rect = QRect(0, 0, 32, 32);
    Shape2.borderColor = 0x0000FF;
    Shape2.borderWidth = 3;
    Shape2.filled = true;
    Shape2.fillColor = 0xC0FFFF;
    Shape2.mode = Overlay::Mode::MaskPen;

    VScrollImg.smallChange = 64;
    VScrollImg.largeChange = 1;
    VScrollImg.max = 0;
    VScrollImg.onChange = [this] { scrollChanged(); };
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
    Shape2.rect = QRect(0, 0, 32, 32);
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
    PictureA.SetPicture(a);
    if (page == 0)
        EmptyIconColour = PictureA.PixelAt(0, PictureA.Height() - 1);
    if (b.isNull())
        return false;
    PictureB.SetPicture(b);
    for (int c = 0; c <= 5; ++c) {
        for (int r = 0; r <= 14; ++r) {
            // A damaged user icon leaves its own slot blank, not the rest.
            const QImage icon = userIcon(6 * r + c, UserIconPath(6 * r + c));
            if (!icon.isNull())
                PictureA.CopyRect(32 * c, kUserAreaTop + 32 * r, 32, 32, icon);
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
    if (cached.size == info.size() && cached.modified == modified && !cached.image.isNull())
        return cached.image;
    cached.size = info.size();
    cached.modified = modified;
    // Only the 32 x 32 slot picture is kept: a large photo in a slot would
    // otherwise hold its full decoded size for as long as the program runs.
    const QImage full = LoadPictureFile(path);
    cached.image = QImage();
    if (!full.isNull()) {
        Picture slot(32, 32);
        slot.CopyRect(0, 0, 32, 32, full);
        cached.image = slot.Image();
    }
    return cached.image;
}

Palette::AOutcome Palette::pressSheetA(Button b, int x, int y, bool rangeShown, bool selectOnly)
{
    const int c = x / 32, r = y / 32;
    SelectedIconCol = c;
    SelectedIconRow = r;
    const int i = 6 * r + c;
    PictureImg1.CopyRect(0, 0, 32, 32, PictureA.Image(), QRect(32 * c, 32 * r, 32, 32));
    Shape2.rect.moveTo(32 * c, 32 * r);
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
    if (b == Button::Right && SheetBRow < PictureB.Height() / 32 - 1)
        return BOutcome::IconMenu;
    PictureImg2.CopyRect(0, 0, 32, 32, PictureB.Image(), QRect(32 * SheetBCol, 32 * SheetBRow, 32, 32));
    return BOutcome::Stamp;
}

QPoint Palette::nextPosition() const
{
    int c = SelectedIconCol + 1, r = SelectedIconRow;
    if (c > PictureA.Width() / 32 - 1) {
        c = 0;
        ++r;
        if (r > PictureA.Height() / 32 - 1)
            r = 0;
    }
    return {32 * c + 1, 32 * r + 1};
}

QPoint Palette::previousPosition() const
{
    int c = SelectedIconCol - 1, r = SelectedIconRow;
    if (c < 0) {
        c = PictureA.Width() / 32 - 1;
        --r;
        if (r < 0)
            r = PictureA.Height() / 32 - 1;
    }
    return {32 * c + 1, 32 * r + 1};
}

void Palette::KeepPaletteCursorVisible()
{
    const int r = roundHalfEven(Shape2.rect.top() / 32.0);
    const int v = VScrollImg.value;
    if (v < r && r < v + viewportHeight / 32)
        return;
    VScrollImg.setValue(r); // refused beyond the maximum: the palette stays
}

int Palette::CountIconPixels() const
{
    return raster::countPixelsNot(PictureImg1.Image(), toRgb(EmptyIconColour));
}

void Palette::clickTab(int i)
{
    if (!VScrollImg.enabled || i < 0 || i > 3)
        return;
    static constexpr int rows[4] = {0, 21, 66, 81};
    VScrollImg.setValue(std::min(rows[i], VScrollImg.max));
}

void Palette::scrollChanged()
{
    stripTop = -32 * VScrollImg.value;
}
