/*
 * Builds the map's cell and range pop-up menus from two tables, each item holding its menu index,
 * caption, optional availability test and action. captionsOf turns a table into the caption list
 * that ed.ui shows, and choose tests each item's availability, opens the menu and maps the picked
 * index back to its item. Editor::openCellMenu and openRangeMenu pass that entry to runCellMenu
 * and runRangeMenu. These clear canvas.RangeDragActive, run the action and then hide the range
 * frame, unless a range action returns true to keep it.
 */
#include "app/MapMenus.h"

#include "app/Editor.h"
#include "edit/CellCommands.h"
#include "edit/DrawCommands.h"
#include "edit/RangeCommands.h"
#include "edit/RoadCommands.h"


namespace {

bool clipboardHasImage(Editor &ed)
{
    return ed.ui.clipboardHasImage();
}

// The tool row of sheet B, column `col`, as a left press on its last pixel row.
void useSheetBTool(Editor &ed, int col)
{
    // Columns are 32 pixels apart, counted in from the right edge. With col 0, d = 160 and the
    // press lands at x = width − 161; with col 5, d = 0 and it lands on the last pixel column.
    const int d = 32 * (5 - col);
    ed.pressSheetB(1, ed.palette.sheetB.Width() - 1 - d, ed.palette.sheetB.Height() - 1);
}

// Each menu lists its entries in index order, separators included.
const CellMenuItem kCellMenu[] = {
    {CellMenuEntry::PlaceSelectedIcon, "選択アイコンを置く", nullptr, [](Editor &ed) { PlaceSelectedIcon(ed.ctx); }},
    {CellMenuEntry::Clear, "このマスをクリア", nullptr, [](Editor &ed) { ClearCell(ed.ctx); }},
    {CellMenuEntry::Cut, "このマスを切り取り", nullptr, [](Editor &ed) { CutCell(ed.ctx); }},
    {CellMenuEntry::Copy, "このマスをコピー", nullptr, [](Editor &ed) { CopyCell(ed.ctx); }},
    {CellMenuEntry::Paste, "貼り付け", clipboardHasImage, [](Editor &ed) { PasteAtCell(ed.ctx); }},
    {CellMenuEntry::Separator5, "-", nullptr, nullptr},
    {CellMenuEntry::Turn, "このマスを回転", nullptr,
     [](Editor &ed) { TransformCell(ed.ctx, raster::Transform::Turn); }},
    {CellMenuEntry::MirrorLeftRight, "このマスを左右反転", nullptr,
     [](Editor &ed) { TransformCell(ed.ctx, raster::Transform::MirrorLeftRight); }},
    {CellMenuEntry::MirrorTopBottom, "このマスを上下反転", nullptr,
     [](Editor &ed) { TransformCell(ed.ctx, raster::Transform::MirrorTopBottom); }},
    {CellMenuEntry::Separator10, "-", nullptr, nullptr},
    {CellMenuEntry::Enlarge2, "選択アイコンを2x2マスに拡大して配置", nullptr,
     [](Editor &ed) { PlaceEnlargedIcon(ed.ctx, 2); }},
    {CellMenuEntry::Enlarge3, "選択アイコンを3x3マスに拡大して配置", nullptr,
     [](Editor &ed) { PlaceEnlargedIcon(ed.ctx, 3); }},
    {CellMenuEntry::Enlarge4, "選択アイコンを4x4マスに拡大して配置", nullptr,
     [](Editor &ed) { PlaceEnlargedIcon(ed.ctx, 4); }},
    {CellMenuEntry::Separator14, "-", nullptr, nullptr},
    {CellMenuEntry::PrefecturalRoadNumber, "県道番号", nullptr, [](Editor &ed) { useSheetBTool(ed, 0); }},
    {CellMenuEntry::NationalRoadNumber, "国道番号", nullptr, [](Editor &ed) { useSheetBTool(ed, 1); }},
    {CellMenuEntry::InterchangeName, "IC・JCT", nullptr, [](Editor &ed) { useSheetBTool(ed, 2); }},
    {CellMenuEntry::Paint, "塗る", nullptr, [](Editor &ed) { useSheetBTool(ed, 3); }},
    {CellMenuEntry::LoadImage, "画像読込", nullptr, [](Editor &ed) { useSheetBTool(ed, 4); }},
    {CellMenuEntry::Text, "文字", nullptr, [](Editor &ed) { useSheetBTool(ed, 5); }},
};

bool transformRange(Editor &ed, raster::Transform kind)
{
    // A refused turn (the range is not square) leaves the range selected.
    const QRect r = ed.canvas.rangeRect();
    // The rectangle is read before TransformRange runs. A Turn of a 3×5 range gives keep = true,
    // while a 4×4 Turn or any mirror gives false, so the frame is hidden.
    const bool keep = kind == raster::Transform::Turn && r.width() != r.height();
    TransformRange(ed.ctx, kind);
    return keep;
}

const RangeMenuItem kRangeMenu[] = {
    {RangeMenuEntry::Tile, "選択アイコンを敷き詰める", nullptr,
     [](Editor &ed) {
         // Every range action except transforms and Fill returns false, so runRangeMenu hides the
         // range frame afterwards.
         TileSelectedIcon(ed.ctx);
         return false;
     }},
    {RangeMenuEntry::Clear, "クリア", nullptr,
     [](Editor &ed) {
         ClearRange(ed.ctx);
         return false;
     }},
    {RangeMenuEntry::Cut, "切り取り", nullptr,
     [](Editor &ed) {
         CutRange(ed.ctx);
         return false;
     }},
    {RangeMenuEntry::Copy, "コピー", nullptr,
     [](Editor &ed) {
         CopyRange(ed.ctx);
         return false;
     }},
    {RangeMenuEntry::Separator4, "-", nullptr, nullptr},
    {RangeMenuEntry::Turn, "選択範囲を回転", nullptr,
     [](Editor &ed) { return transformRange(ed, raster::Transform::Turn); }},
    {RangeMenuEntry::MirrorLeftRight, "選択範囲を左右反転", nullptr,
     [](Editor &ed) { return transformRange(ed, raster::Transform::MirrorLeftRight); }},
    {RangeMenuEntry::MirrorTopBottom, "選択範囲を上下反転", nullptr,
     [](Editor &ed) { return transformRange(ed, raster::Transform::MirrorTopBottom); }},
    {RangeMenuEntry::Separator8, "-", nullptr, nullptr},
    // A cancelled fill keeps the range; the shapes dismiss it either way.
    {RangeMenuEntry::Fill, "塗り潰す", nullptr, [](Editor &ed) { return !FillRange(ed.ctx); }},
    {RangeMenuEntry::Line, "線を引く", nullptr,
     [](Editor &ed) {
         DrawRangeShape(ed.ctx, RangeShape::Line);
         return false;
     }},
    {RangeMenuEntry::Rectangle, "四角を描く", nullptr,
     [](Editor &ed) {
         DrawRangeShape(ed.ctx, RangeShape::Rectangle);
         return false;
     }},
    {RangeMenuEntry::Circle, "円を描く", nullptr,
     [](Editor &ed) {
         DrawRangeShape(ed.ctx, RangeShape::Circle);
         return false;
     }},
    {RangeMenuEntry::Separator13, "-", nullptr, nullptr},
    {RangeMenuEntry::Road, "道路を引く", nullptr,
     [](Editor &ed) {
         DrawRoad(ed.ctx);
         return false;
     }},
};

template <typename Item>
QStringList captionsOf(std::span<const Item> items)
{
    QStringList captions;
    for (const Item &item : items) {
        const int index = int(item.entry);
        // Entry values may skip numbers (the cell menu has no 9), so empty captions pad the list
        // until caption i sits at index i. For example, after entry 8 the list has 9 captions, so
        // entry 10 first adds one empty caption. This only holds if items come in increasing entry
        // order.
        while (captions.size() < index)
            captions.append(QString()); // a missing index
        captions.append(QString::fromUtf8(item.caption));
    }
    return captions;
}

template <typename Item>
const Item *itemAt(std::span<const Item> items, int index)
{
    // A linear search by entry value, so a padded gap index or an out-of-range index yields null.
    for (const Item &item : items) {
        if (int(item.entry) == index)
            return &item;
    }
    return nullptr;
}

// Opens the menu with each entry's availability asked now; returns the entry
// chosen, or null.
template <typename Item>
const Item *choose(Editor &ed, Interaction::Menu menu, std::span<const Item> items, QPoint globalPos)
{
    const QStringList captions = captionsOf(items);
    // Sized to the caption list, so a padded gap index stays false and cannot be chosen.
    std::vector<bool> enabled(captions.size(), false);
    for (const Item &item : items)
        enabled[int(item.entry)] = !item.available || item.available(ed);
    const int chosen = ed.ui.popupMenu(menu, captions, enabled, globalPos);
    // Rejects a cancelled menu (negative), an index past the list, and a disabled or gap index
    // before looking up the item.
    if (chosen < 0 || chosen >= captions.size() || !enabled[chosen])
        return nullptr;
    return itemAt(items, chosen);
}

} // namespace

// Hands out the static table itself as a span; the array lives for the whole program.
std::span<const CellMenuItem> cellMenu()
{
    return kCellMenu;
}

std::span<const RangeMenuItem> rangeMenu()
{
    return kRangeMenu;
}

QStringList cellMenuCaptions()
{
    return captionsOf(cellMenu());
}

QStringList rangeMenuCaptions()
{
    return captionsOf(rangeMenu());
}

void Editor::openCellMenu(QPoint globalPos)
{
    if (const CellMenuItem *item = choose(*this, Interaction::Menu::Cell, cellMenu(), globalPos))
        runCellMenu(item->entry);
}

void Editor::openRangeMenu(QPoint globalPos)
{
    if (const RangeMenuItem *item = choose(*this, Interaction::Menu::Range, rangeMenu(), globalPos))
        runRangeMenu(item->entry);
}

void Editor::runCellMenu(CellMenuEntry entry)
{
    // Any range drag in progress is ended before the action runs.
    canvas.RangeDragActive = false;
    const CellMenuItem *item = itemAt(cellMenu(), int(entry));
    // Separators and unknown entries have no action and are skipped, yet the range frame is still
    // hidden below.
    if (item && item->run)
        item->run(*this);
    canvas.hideRangeFrameOnly();
}

void Editor::runRangeMenu(RangeMenuEntry entry)
{
    canvas.RangeDragActive = false;
    const RangeMenuItem *item = itemAt(rangeMenu(), int(entry));
    // A missing item or a missing action counts as "don't keep", so choosing a separator also
    // hides the range frame.
    const bool keepRange = item && item->run && item->run(*this);
    if (!keepRange)
        canvas.hideRangeFrameOnly();
}
