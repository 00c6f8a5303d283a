/*
 * Carries out the main window's events on the editor's parts. Map mouse, wheel, palette presses,
 * copy, paste and undo are routed to the canvas, the palette, the icon menus or the map commands
 * through ctx. The constructor ties the parts together: a write to the map withdraws the map
 * waiting for recovery, and the size dialog's apply resizes the map. Message boxes go through say,
 * titled with the caption.
 */
#include "app/Editor.h"
#include "app/Step.h"

#include "edit/CellCommands.h"
#include "edit/RangeCommands.h"
#include "palette/IconMenus.h"
#include "output/Output.h"

#include <QCoreApplication>
#include <algorithm>

// The recovery keeper is keyed by this process's id.
Editor::Editor(Interaction &ui, const QString &installDir, const QString &appDataDir,
               const QString &desktopDir)
    : ui(ui)
    , installDir(installDir)
    , appDataDir(appDataDir)
    , desktopDir(desktopDir)
    , recovery(QCoreApplication::applicationPid())
{
    palette.installDir = installDir;
    // Any map write first withdraws the map still waiting to be written for recovery.
    canvas.onMapWrite = [this] { recovery.withdrawWaitingMap(); };
    sizeDialog.applySize = [this](int w, int h) {
        // Undo state is replaced only when the size really differs; applying the same size keeps
        // it.
        if (QSize(w, h) != canvas.mapPicture.size())
            ctx.replacingMap();
        canvas.resizeMap(w, h);
        sizeLabel = canvas.sizeLabelText();
        // The cursor goes back to the top-left cell, which exists at any size.
        canvas.moveCursor(0, 0);
        canvas.LayoutMapCanvas();
        // The size dialog is modal, so the view is told to re-read here.
        changed();
    };
}

void Editor::changed()
{
    // Without a view attached this does nothing.
    if (onChanged)
        onChanged();
}

Interaction::Answer Editor::say(const QString &text, Interaction::Icon icon,
                                Interaction::Buttons buttons, Interaction::Answer def)
{
    return ui.message(caption, text, icon, buttons, def);
}

// ---------------------------------------------------------------- map mouse

void Editor::mapButtonDown(int button, int x, int y, QPoint globalPos)
{
    canvas.buttonDown(x, y);
    // Button 2 opens the cell menu. The drag flag is cleared only after the menu returns.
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
    // A drag that left a range shown ends in the range menu.
    if (canvas.rangeShown())
        openRangeMenu(globalPos);
}

void Editor::mapDoubleClick()
{
    PlaceSelectedIcon(ctx);
}

void Editor::HideRange()
{
    canvas.HideRange();
}

void Editor::windowButtonDown()
{
    canvas.hideRangeFrameOnly();
}

// ---------------------------------------------------------------- wheel

Editor::WheelZone Editor::wheelZone(QPoint windowPos) const
{
    if (windowPos.x() < layout.mapFrame.left())
        return WheelZone::Palette;
    // The horizontal bar zone counts only while that bar is enabled; otherwise the point falls to
    // the map.
    if (windowPos.y() >= layout.horizontalBar.top() && canvas.horizontalBar.enabled)
        return WheelZone::HorizontalBar;
    return WheelZone::Map;
}

void Editor::wheel(WheelZone zone, int delta)
{
    if (delta == 0)
        return;
    const int s = delta > 0 ? 1 : -1;
    auto scroll = [s](ScrollBar &bar, int stepSize) {
        // A positive delta scrolls back. For example, the map bar at 40 with max 200 and delta 120
        // goes to 40 - 32 = 8. The value is clamped to 0..max, and max below 0 counts as 0.
        const int v = std::clamp(bar.value - stepSize * s, 0, std::max(0, bar.max));
        if (bar.enabled)
            bar.setValue(v);
    };
    switch (zone) {
    // The palette moves 5 per event, and the map bars move 32 pixels (one cell).
    case WheelZone::Palette: scroll(palette.paletteBar, 5); break;
    case WheelZone::HorizontalBar: scroll(canvas.horizontalBar, 32); break;
    case WheelZone::Map: scroll(canvas.verticalBar, 32); break;
    }
}

// ---------------------------------------------------------------- palette

void Editor::pressIcon(int button, int col, int row, bool selectOnly, QPoint globalPos)
{
    const auto outcome = palette.pressIcon(Palette::Button(button), col, row, canvas.rangeShown(), selectOnly);
    switch (outcome) {
    case Palette::AOutcome::Place: PlaceSelectedIcon(ctx); break;
    case Palette::AOutcome::Tile: runRangeMenu(RangeMenuEntry::Tile); break; // which dismisses the range
    case Palette::AOutcome::IconMenu: iconmenus::openIconMenu(palette, true, ui, globalPos); break;
    case Palette::AOutcome::UserIconMenu:
        iconmenus::openUserIconMenu({palette, userIcons, ui, fileDialog, caption, openIconMaker}, globalPos);
        break;
    case Palette::AOutcome::None: break;
    }
}

void Editor::runIconMaker()
{
    // An empty slot starts a white icon; otherwise the press that opened the
    // menu selected the slot's icon.
    const QImage start = palette.CountIconPixels() != 0 ? palette.selectedIcon.Image().copy() : QImage();
    IconMaker maker(ui, iconMakerMemory, desktopDir, palette.currentUserSlot, start,
                    [this](int slot, const QImage &icon) { return userIcons.store(slot, icon); });
    ui.runIconMaker(maker);
}

void Editor::dropFile(const FileDrop &drop)
{
    switch (drop.action) {
    case FileDrop::Action::OpenAsMap:
        OpenPictureFileAsMap(ctx, drop.path);
        // The layout runs whether the open succeeded or not.
        canvas.LayoutMapCanvas();
        break;
    case FileDrop::Action::RegisterUserIcon:
        iconmenus::RegisterUserIconFile({palette, userIcons, ui, fileDialog, caption, openIconMaker}, drop.slot,
                                        drop.path);
        break;
    case FileDrop::Action::Refuse: break;
    }
}

void Editor::pressSheetA(int button, int x, int y, QPoint globalPos)
{
    // Pixels become cells of 32. For example, x = 70 gives column 2.
    pressIcon(button, x / 32, y / 32, false, globalPos);
}

void Editor::pressSheetB(int button, int x, int y, QPoint globalPos)
{
    const auto outcome = palette.pressSheetB(Palette::Button(button), x, y, canvas.rangeShown());
    switch (outcome) {
    case Palette::BOutcome::RangeRefused:
        say(QStringLiteral("これらのアイコンは一度に範囲内に配置することはできません"), Interaction::Icon::Warning);
        // Only the frame is hidden after the refusal.
        canvas.hideRangeFrameOnly();
        break;
    case Palette::BOutcome::Stamp: PlaceSheetBIcon(ctx); break;
    case Palette::BOutcome::IconMenu: iconmenus::openIconMenu(palette, false, ui, globalPos); break;
    }
}

void Editor::SelectNextIcon(bool selectOnly)
{
    const QPoint p = palette.nextIcon();
    // The press and the scroll that keeps the cursor visible run as two steps, in this order. Both
    // use the p taken before them.
    step([&] { pressIcon(1, p.x(), p.y(), selectOnly); });
    step([&] { palette.KeepPaletteCursorVisible(); });
}

void Editor::SelectPreviousIcon(bool selectOnly)
{
    const QPoint p = palette.previousIcon();
    step([&] { pressIcon(1, p.x(), p.y(), selectOnly); });
    step([&] { palette.KeepPaletteCursorVisible(); });
}

void Editor::pageButton()
{
    if (!palette.ShowSheetPage())
        say(QStringLiteral("読み込めません"), Interaction::Icon::Warning);
}

// ---------------------------------------------------------------- undo

void Editor::copy(int mouseButton)
{
    // A shown range wins over the mouse button.
    if (canvas.rangeShown())
        CopyRange(ctx);
    else if (mouseButton == 1)
        CopyCell(ctx);
    else
        CopyWholeMap(ctx);
}

void Editor::paste()
{
    // Paste and undo drop any shown range before they act.
    canvas.HideRange();
    PasteAtCell(ctx);
}

void Editor::undoOneStep()
{
    canvas.HideRange();
    RestoreUndo(0);
}

void Editor::PushUndo()
{
    ctx.PushUndo();
}

void Editor::RestoreUndo(int k)
{
    Picture &map = canvas.mapPicture;
    // The waiting map is withdrawn before the picture is overwritten.
    recovery.withdrawWaitingMap();
    const auto changedArea = undo.RestoreUndo(k, map.mutableImage());
    // With nothing to restore, the map is left as it is and only a message is shown.
    if (!changedArea) {
        say(QStringLiteral("戻せません"), Interaction::Icon::None);
        return;
    }
    canvas.noteMapChange(*changedArea);
    // The restored picture is trimmed to whole 32-pixel cells. For example, 100 x 70 becomes 96 x
    // 64.
    map.Resize(32 * (map.Width() / 32), 32 * (map.Height() / 32));
    rerunLayout();
}
