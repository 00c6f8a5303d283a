#include "app/Editor.h"

#include "app/KeyText.h"
#include "edit/CellCommands.h"
#include "edit/LabelCommands.h"
#include "edit/RangeCommands.h"
#include "output/Output.h"
#include "picture/FileWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <algorithm>
#include <exception>

namespace {

// Start-up and keyboard steps run one after another whatever happened in the
// step before.
template <typename F>
void step(F &&f)
{
    try {
        f();
    } catch (const std::exception &) {
    }
}

} // namespace

Editor::Editor(Interaction &ui, const QString &installDir, const QString &appDataDir,
               const QString &desktopDir)
    : ui(ui)
    , installDir(installDir)
    , appDataDir(appDataDir)
    , desktopDir(desktopDir)
{
    palette.installDir = installDir;
    sizeDialog.applySize = [this](int w, int h) {
        canvas.resizeMap(w, h);
        LabelS = canvas.sizeLabelText();
        canvas.moveCursor(0, 0);
        canvas.LayoutMapCanvas();
        changed();
    };
}

int Editor::versionMajor() { return KELVEXA_VERSION_MAJOR; }
int Editor::versionMinor() { return KELVEXA_VERSION_MINOR; }

QString Editor::versionLabelText()
{
    return QStringLiteral("Ver. %1.%2   ").arg(versionMajor()).arg(versionMinor(), 2, 10, QLatin1Char('0'));
}

QString Editor::captionText()
{
    QString digits;
    for (QChar c : QString::number(versionMajor()))
        digits += QChar(0xFF10 + (c.unicode() - '0'));
    return QStringLiteral("Rimbo") + digits;
}

void Editor::changed()
{
    if (onChanged)
        onChanged();
}

Interaction::Answer Editor::say(const QString &text, Interaction::Icon icon,
                                Interaction::Buttons buttons, Interaction::Answer def)
{
    return ui.message(caption, text, icon, buttons, def);
}

// ---------------------------------------------------------------- start-up

void Editor::startUp()
{
    step([&] { PrepareDataFolder(); });
    step([&] { ReadSettings(); });
    // The five menus exist only as pop-ups; there is no menu bar to hide them from.
    step([&] {
        LabelVVer = versionLabelText();
        caption = captionText();
    });
    step([&] { palette.InitPalette(); });
    step([&] { canvas.Shape1.rect = QRect(0, 0, 32, 32); });
    step([&] {
        previewCaption = caption + QStringLiteral(" （プレビュー）");
        paintCaption = caption + QStringLiteral(" （塗る）");
    });
    // The size dialog's lists are fixed; nothing to fill at run time.
    step([&] { canvas.placeGrid(); });
    step([&] { canvas.resizeMap(320, 256); });
    step([&] { layout = MainLayout(); });
    step([&] { LabelS = canvas.sizeLabelText(); });
}

void Editor::exitSequence()
{
    WriteSettings();
}

QString Editor::settingsPath() const
{
    return dataDir + QStringLiteral("/vexaL.ini");
}

void Editor::PrepareDataFolder()
{
    QString dir = installDir;
    while (dir.endsWith(QLatin1Char('/')) && dir.size() > 1)
        dir.chop(1);
    const int slash = dir.lastIndexOf(QLatin1Char('/'));
    dataDir = appDataDir + dir.mid(slash);
    palette.dataDir = dataDir;
    if (!QFileInfo(dataDir).isDir()) {
        // The per-user data location may itself be missing on a fresh
        // account here, so its parents are created too.
        QDir().mkpath(dataDir);
    }
}

void Editor::ReadSettings()
{
    const QString ini = settingsPath();
    if (QFileInfo::exists(ini)) {
        QFile f(ini);
        if (!f.open(QIODevice::ReadOnly) || f.atEnd())
            return; // an unreadable or empty file ends the read here
        f.readLine();
    } else {
        QString base = dataDir;
        if (!base.endsWith(QLatin1Char('/')))
            base += QLatin1Char('/');
        for (int n = 0; n <= 59; ++n) {
            const QString target = base + QStringLiteral("vexaUserIcon%1").arg(n, 2, 10, QLatin1Char('0'));
            QString source = target;
            source.replace(QStringLiteral("/kelvexa6/"), QStringLiteral("/kelvexa5/"), Qt::CaseSensitive);
            if (QFileInfo::exists(source) && source != target) {
                QFile::remove(target);
                if (!QFile::copy(source, target))
                    return;
            }
        }
    }
    CommonDialog1.initialDir = desktopDir;
}

bool Editor::WriteSettings()
{
    return writeWholeFile(settingsPath(), LabelVVer.toUtf8() + "\r\n\r\n\r\n\r\n");
}

// ---------------------------------------------------------------- layout

void Editor::ResizeMainWindow(int W, int H, int outerW, int outerH)
{
    lastInnerW = W;
    lastInnerH = H;
    lastOuterW = outerW;
    lastOuterH = outerH;
    if (outerW < MainLayout::kMinOuterPixels || outerH < MainLayout::kMinOuterPixels)
        return;
    MainLayout &L = layout;
    const int m = L.Picture3.left();
    constexpr int kStripWidth = 192;
    L.Picture3.setWidth(kStripWidth + L.VScrollImg.width());
    const int rows = std::max(0, roundHalfEven(double(H - L.Picture3.top() - m) / 32.0 - 0.5));
    L.Picture3.setHeight(32 * rows);
    L.CommandANo.moveTo(L.Picture3.left() + L.Picture3.width() - L.VScrollImg.width(), L.Picture3.top());
    L.VScrollImg = QRect(L.Picture3.left() + L.Picture3.width() - L.VScrollImg.width(),
                         L.Picture3.top() + L.CommandANo.height(), L.VScrollImg.width(),
                         std::max(0, L.Picture3.height() - L.CommandANo.height()));

    palette.viewportHeight = L.Picture3.height();
    palette.VScrollImg.largeChange = L.Picture3.height() / 32 - 1;
    if (L.Picture3.height() > palette.stripHeight()) {
        palette.VScrollImg.enabled = false;
    } else {
        palette.VScrollImg.enabled = true;
        palette.VScrollImg.setMax(roundHalfEven(double(palette.stripHeight() - L.Picture3.height()) / 32.0));
    }

    L.PictureFrm.moveTo(L.CommandANo.left() + L.CommandANo.width() + m, L.LabelVVer.height() + m);
    L.PictureFrm.setWidth(std::max(0, W - L.PictureFrm.left() - L.VScroll1.width() - m));
    L.PictureFrm.setHeight(std::max(0, H - L.PictureFrm.top() - L.HScroll1.height() - m));
    L.VScroll1.setHeight(L.PictureFrm.height());
    L.HScroll1.setWidth(L.PictureFrm.width());
    L.VScroll1.moveTo(W - m - L.VScroll1.width(), L.PictureFrm.top());
    L.HScroll1.moveTo(L.PictureFrm.left(), H - m - L.HScroll1.height());

    canvas.frameSize = L.PictureFrm.size();
    canvas.LayoutMapCanvas();

    L.LabelVVer.setWidth(W);

    step([&] { palette.KeepPaletteCursorVisible(); });
    step([&] { canvas.KeepCursorInViewY(); });
    step([&] { canvas.KeepCursorInViewX(); });
}

// ---------------------------------------------------------------- toolbar

void Editor::RunToolbarCommand(int index, int button)
{
    if (index != 3)
        canvas.HideRange();
    switch (index) {
    case 11: newMap(); break;
    case 10:
        OpenPictureAsMap(*this);
        canvas.LayoutMapCanvas();
        break;
    case 9: SaveMapFile(*this); break;
    case 8: ShowMapPreview(*this); break;
    case 5: break; // printing arrives later
    case 3:
        if (canvas.rangeShown())
            CopyRange(*this);
        else if (button == 1)
            CopyCell(*this);
        else
            CopyWholeMap(*this);
        break;
    case 4:
        if (canvas.rangeShown())
            canvas.HideRange();
        PasteAtCell(*this);
        break;
    case 7: RestoreUndo(0); break;
    case 13:
        changeSize();
        ResizeMainWindow(lastInnerW, lastInnerH, lastOuterW, lastOuterH);
        break;
    case 1: openHomePage(); break;
    case 0: openHelp(); break;
    default: break;
    }
}

void Editor::newMap()
{
    const auto answer = ui.message(QStringLiteral("新規作成"), QStringLiteral("現在の編集を破棄しますか？"),
                                   Interaction::Icon::Warning, Interaction::Buttons::YesNo,
                                   Interaction::Answer::No);
    if (answer != Interaction::Answer::Yes)
        return;
    Picture &map = canvas.Picture1;
    map.Clear();
    map.FillBox(0, 0, map.Width(), map.Height(), kWhite);
}

void Editor::changeSize()
{
    sizeDialog.prepare(canvas.mapWidth(), canvas.mapHeight());
    sizeDialog.show();
    ui.runSizeDialog(sizeDialog);
    // Closing from the title bar acts like OK.
    if (sizeDialog.visible())
        sizeDialog.ok();
}

void Editor::openHelp()
{
    ui.openInDefaultViewer(QUrl::fromLocalFile(installDir + QStringLiteral("/kelvexa.htm")).toString());
}

void Editor::openHomePage()
{
    const QString home = QStringLiteral(KELVEXA_HOME_PAGE);
    if (!home.isEmpty()) {
        ui.openInDefaultViewer(home);
        return;
    }
    QUrl url = QUrl::fromLocalFile(installDir + QStringLiteral("/kelvexa.htm"));
    url.setFragment(QStringLiteral("contact"));
    ui.openInDefaultViewer(url.toString());
}

// ---------------------------------------------------------------- map mouse

void Editor::mapButtonDown(int button, int x, int y, QPoint globalPos)
{
    canvas.buttonDown(x, y);
    if (button == 2) {
        openCellMenu(globalPos);
        canvas.RangeDragActive = false;
    }
}

void Editor::mapMouseMove(int x, int y)
{
    canvas.ExtendRange(x, y);
}

void Editor::mapButtonUp(QPoint globalPos)
{
    canvas.RangeDragActive = false;
    if (canvas.rangeShown())
        openRangeMenu(globalPos);
}

void Editor::mapDoubleClick()
{
    PlaceSelectedIcon(*this);
}

void Editor::HideRange()
{
    canvas.HideRange();
}

void Editor::windowButtonDown()
{
    canvas.hideRangeFrameOnly();
}

// ---------------------------------------------------------------- menus

QStringList Editor::cellMenuCaptions()
{
    return {QStringLiteral("選択アイコンを置く"), QStringLiteral("このマスをクリア"),
            QStringLiteral("このマスを切り取り"), QStringLiteral("このマスをコピー"),
            QStringLiteral("貼り付け"), QStringLiteral("-"),
            QStringLiteral("このマスを回転"), QStringLiteral("このマスを左右反転"),
            QStringLiteral("このマスを上下反転"), QString(), QStringLiteral("-"),
            QStringLiteral("選択アイコンを2x2マスに拡大して配置"),
            QStringLiteral("選択アイコンを3x3マスに拡大して配置"),
            QStringLiteral("選択アイコンを4x4マスに拡大して配置"), QStringLiteral("-"),
            QStringLiteral("県道番号"), QStringLiteral("国道番号"), QStringLiteral("IC・JCT"),
            QStringLiteral("塗る"), QStringLiteral("画像読込"), QStringLiteral("文字")};
}

QStringList Editor::rangeMenuCaptions()
{
    return {QStringLiteral("選択アイコンを敷き詰める"), QStringLiteral("クリア"),
            QStringLiteral("切り取り"), QStringLiteral("コピー"), QStringLiteral("-"),
            QStringLiteral("選択範囲を回転"), QStringLiteral("選択範囲を左右反転"),
            QStringLiteral("選択範囲を上下反転"), QStringLiteral("-"),
            QStringLiteral("塗り潰す"), QStringLiteral("線を引く"),
            QStringLiteral("四角を描く"), QStringLiteral("円を描く")};
}

QStringList Editor::undoMenuCaptions()
{
    return {QStringLiteral("ひとつ前に戻る"), QStringLiteral("2つ前に戻る"),
            QStringLiteral("3つ前に戻る"), QStringLiteral("4つ前に戻る"),
            QStringLiteral("5つ前に戻る")};
}

bool Editor::cellMenuEntryAvailable(int index) const
{
    // The paint entry needs a dialog not built yet.
    return index != 18;
}

bool Editor::rangeMenuEntryAvailable(int index) const
{
    // Fill and the three shapes need dialogs not built yet.
    return index < 9;
}

void Editor::openCellMenu(QPoint globalPos)
{
    const QStringList captions = cellMenuCaptions();
    std::vector<bool> enabled(captions.size());
    for (int i = 0; i < captions.size(); ++i)
        enabled[i] = cellMenuEntryAvailable(i);
    enabled[4] = ui.clipboardHasImage();
    const int chosen = ui.popupMenu(Interaction::Menu::Cell, captions, enabled, globalPos);
    if (chosen >= 0 && chosen < captions.size() && enabled[chosen])
        runCellMenu(chosen);
}

void Editor::openRangeMenu(QPoint globalPos)
{
    const QStringList captions = rangeMenuCaptions();
    std::vector<bool> enabled(captions.size());
    for (int i = 0; i < captions.size(); ++i)
        enabled[i] = rangeMenuEntryAvailable(i);
    const int chosen = ui.popupMenu(Interaction::Menu::Range, captions, enabled, globalPos);
    if (chosen >= 0 && chosen < captions.size() && enabled[chosen])
        runRangeMenu(chosen);
}

void Editor::runCellMenu(int index)
{
    canvas.RangeDragActive = false;
    switch (index) {
    case 0: PlaceSelectedIcon(*this); break;
    case 1: ClearCell(*this); break;
    case 2:
        CopyCell(*this);
        ClearCell(*this);
        break;
    case 3: CopyCell(*this); break;
    case 4: PasteAtCell(*this); break;
    case 6: TransformCell(*this, raster::Transform::Turn); break;
    case 7: TransformCell(*this, raster::Transform::MirrorLeftRight); break;
    case 8: TransformCell(*this, raster::Transform::MirrorTopBottom); break;
    case 11: PlaceEnlargedIcon(*this, 2); break;
    case 12: PlaceEnlargedIcon(*this, 3); break;
    case 13: PlaceEnlargedIcon(*this, 4); break;
    case 15: case 16: case 17: case 18: case 19: case 20: {
        // The tool row of sheet B, column index - 15.
        const int d = 32 * (20 - index);
        pressSheetB(1, palette.PictureB.Width() - 1 - d, palette.PictureB.Height() - 1);
        break;
    }
    default: break;
    }
    canvas.hideRangeFrameOnly();
}

void Editor::runRangeMenu(int index)
{
    canvas.RangeDragActive = false;
    bool keepRange = false;
    switch (index) {
    case 0: TileSelectedIcon(*this); break;
    case 1:
        PushUndo();
        ClearRange(*this);
        break;
    case 2:
        PushUndo();
        CopyRange(*this);
        ClearRange(*this);
        break;
    case 3: CopyRange(*this); break;
    case 5:
        keepRange = canvas.rangeRect().width() != canvas.rangeRect().height();
        TransformRange(*this, raster::Transform::Turn);
        break;
    case 6: TransformRange(*this, raster::Transform::MirrorLeftRight); break;
    case 7: TransformRange(*this, raster::Transform::MirrorTopBottom); break;
    default: break;
    }
    if (!keepRange)
        canvas.hideRangeFrameOnly();
}

// ---------------------------------------------------------------- keyboard

void Editor::KeyDown(int keyCode, int shift)
{
    const bool ctrl = shift == 2;
    switch (keyCode) {
    case 13:
        pressSheetA(1, 32 * palette.SelectedIconCol + 1, 32 * palette.SelectedIconRow + 1);
        break;
    case 32:
        if (shift == 0)
            SelectNextIcon(false);
        else if (shift == 1)
            SelectPreviousIcon(false);
        break;
    case 33: SelectPreviousIcon(true); break;
    case 34: SelectNextIcon(true); break;
    case 37:
        step([&] {
            if (canvas.cursorPos().x() - 32 >= 0)
                canvas.moveCursor(canvas.cursorPos().x() - 32, canvas.cursorPos().y());
        });
        step([&] { canvas.KeepCursorInViewX(); });
        break;
    case 38:
        step([&] {
            if (canvas.cursorPos().y() - 32 >= 0)
                canvas.moveCursor(canvas.cursorPos().x(), canvas.cursorPos().y() - 32);
        });
        step([&] { canvas.KeepCursorInViewY(); });
        break;
    case 39:
        step([&] {
            if (canvas.mapWidth() > canvas.cursorPos().x() + 32)
                canvas.moveCursor(canvas.cursorPos().x() + 32, canvas.cursorPos().y());
        });
        step([&] { canvas.KeepCursorInViewX(); });
        break;
    case 40:
        step([&] {
            if (canvas.mapHeight() > canvas.cursorPos().y() + 32)
                canvas.moveCursor(canvas.cursorPos().x(), canvas.cursorPos().y() + 32);
        });
        step([&] { canvas.KeepCursorInViewY(); });
        break;
    case 46:
        if (canvas.rangeShown())
            runRangeMenu(1);
        else
            ClearCell(*this);
        break;
    case 65:
        if (!ctrl)
            break;
        step([&] {
            canvas.Shape3.rect = QRect(0, 0, canvas.mapWidth(), canvas.mapHeight());
            canvas.moveCursor(canvas.mapWidth() - 32, canvas.mapHeight() - 32);
            canvas.showRange(canvas.Shape3.rect);
        });
        step([&] {
            if (canvas.rangeShown()) {
                const QPoint at = layout.PictureFrm.topLeft();
                openRangeMenu(windowToGlobal ? windowToGlobal(at) : at);
            }
        });
        break;
    case 67:
        if (ctrl)
            RunToolbarCommand(3, 1);
        break;
    case 86:
        if (ctrl)
            RunToolbarCommand(4, 1);
        break;
    case 88:
        if (!ctrl)
            break;
        step([&] { PushUndo(); });
        if (canvas.rangeShown()) {
            step([&] { CopyRange(*this); });
            step([&] { ClearRange(*this); });
        } else {
            step([&] { RunToolbarCommand(3, 1); });
            step([&] { ClearCell(*this); });
        }
        break;
    case 90: {
        if (!ctrl)
            break;
        const int v = canvas.VScroll1.value, h = canvas.HScroll1.value;
        step([&] { RunToolbarCommand(7, 1); });
        step([&] { canvas.VScroll1.setValue(v); });
        step([&] { canvas.HScroll1.setValue(h); });
        break;
    }
    default: break;
    }
}

void Editor::receiveKeyText(const QString &text)
{
    if (text == QStringLiteral("SEND"))
        return;
    const auto key = parseKeyText(text);
    if (key)
        KeyDown(key->first, key->second);
}

// ---------------------------------------------------------------- wheel

Editor::WheelZone Editor::wheelZone(QPoint windowPos) const
{
    if (windowPos.x() < layout.PictureFrm.left())
        return WheelZone::Palette;
    if (windowPos.y() >= layout.HScroll1.top() && canvas.HScroll1.enabled)
        return WheelZone::HorizontalBar;
    return WheelZone::Map;
}

void Editor::wheel(WheelZone zone, int delta)
{
    if (delta == 0)
        return;
    const int s = delta > 0 ? 1 : -1;
    auto scroll = [s](ScrollBar &bar, int stepSize) {
        const int v = std::clamp(bar.value - stepSize * s, 0, std::max(0, bar.max));
        if (bar.enabled)
            bar.setValue(v);
    };
    switch (zone) {
    case WheelZone::Palette: scroll(palette.VScrollImg, 5); break;
    case WheelZone::HorizontalBar: scroll(canvas.HScroll1, 32); break;
    case WheelZone::Map: scroll(canvas.VScroll1, 32); break;
    }
}

// ---------------------------------------------------------------- palette

void Editor::pressSheetA(int button, int x, int y, bool selectOnly)
{
    const auto outcome = palette.pressSheetA(Palette::Button(button), x, y, canvas.rangeShown(), selectOnly);
    switch (outcome) {
    case Palette::AOutcome::Place: PlaceSelectedIcon(*this); break;
    case Palette::AOutcome::Tile: runRangeMenu(0); break; // the range menu's tiling, which dismisses the range
    default: break; // the icon pop-up menus arrive later
    }
}

void Editor::pressSheetB(int button, int x, int y)
{
    const auto outcome = palette.pressSheetB(Palette::Button(button), x, y, canvas.rangeShown());
    switch (outcome) {
    case Palette::BOutcome::RangeRefused:
        say(QStringLiteral("これらのアイコンは一度に範囲内に配置することはできません"), Interaction::Icon::Warning);
        canvas.hideRangeFrameOnly();
        break;
    case Palette::BOutcome::Stamp:
        PlaceSheetBIcon(*this);
        PlaceSheetBLabel(labelDialog, canvas, undo, palette, ui, caption);
        break;
    case Palette::BOutcome::IconMenu: break; // the icon pop-up menu arrives later
    }
}

void Editor::SelectNextIcon(bool selectOnly)
{
    const QPoint p = palette.nextPosition();
    step([&] { pressSheetA(1, p.x(), p.y(), selectOnly); });
    step([&] { palette.KeepPaletteCursorVisible(); });
}

void Editor::SelectPreviousIcon(bool selectOnly)
{
    const QPoint p = palette.previousPosition();
    step([&] { pressSheetA(1, p.x(), p.y(), selectOnly); });
    step([&] { palette.KeepPaletteCursorVisible(); });
}

void Editor::pageButton()
{
    if (!palette.ShowSheetPage())
        say(QStringLiteral("読み込めません"), Interaction::Icon::Warning);
}

// ---------------------------------------------------------------- undo

void Editor::PushUndo()
{
    undo.PushUndo(canvas.Picture1.Image());
}

void Editor::RestoreUndo(int k)
{
    const auto state = undo.RestoreUndo(k);
    if (!state) {
        say(QStringLiteral("戻せません"), Interaction::Icon::None);
        return;
    }
    Picture &map = canvas.Picture1;
    map.SetPicture(*state);
    map.Resize(32 * (state->width() / 32), 32 * (state->height() / 32));
    ResizeMainWindow(lastInnerW, lastInnerH, lastOuterW, lastOuterH);
}
