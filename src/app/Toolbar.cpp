/*
 * Maps each toolbar slot to its button's place on the band, tooltip and action, and runs the
 * action when a slot is clicked. RunToolbarCommand finds the entry by slot number through
 * toolbarEntry, which scans kToolbar, so the table's order only sets the left-to-right order
 * toolbarEntries gives. The actions either hand the Editor's context to the output functions or
 * call the Editor methods defined below.
 */
#include "app/Toolbar.h"

#include "app/Editor.h"
#include "output/Output.h"
#include "output/Printing.h"

#include <QCoreApplication>
#include <QUrl>

namespace {

// Listed by increasing x; slots 2, 6 and 12 have no entry here, so a click there finds nothing to
// run.
const ToolbarEntry kToolbar[] = {
    {ToolbarButton::New, 8, "新規", [](Editor &ed, int) { ed.newMap(); }},
    {ToolbarButton::Open, 64, "開く",
     [](Editor &ed, int) {
         OpenPictureAsMap(ed.ctx);
         // Laid out again because the opened picture can differ in size from the map it replaced.
         ed.canvas.LayoutMapCanvas();
     }},
    {ToolbarButton::Save, 120, "保存", [](Editor &ed, int) { SaveMapFile(ed.ctx); }},
    {ToolbarButton::Preview, 176, "プレビュー", [](Editor &ed, int) { ShowMapPreview(ed.ctx); }},
    {ToolbarButton::Print, 232, "印刷",
     [](Editor &ed, int) {
         PrintMap(ed.ctx, ed.printDialog,
                  PrintDialogModel::settingsPath(ed.dataDir, QCoreApplication::applicationFilePath()));
     }},
    {ToolbarButton::Copy, 320, "コピー", [](Editor &ed, int button) { ed.copy(button); }},
    {ToolbarButton::Paste, 376, "貼り付け", [](Editor &ed, int) { ed.paste(); }},
    {ToolbarButton::Undo, 432, "元に戻す", [](Editor &ed, int) { ed.undoOneStep(); }},
    {ToolbarButton::Size, 520, "サイズ変更",
     [](Editor &ed, int) {
         ed.changeSize();
         ed.rerunLayout();
     }},
    {ToolbarButton::HomePage, 672, "Pemrik♪ホームページへアクセス", [](Editor &ed, int) { ed.openHomePage(); }},
    {ToolbarButton::Help, 728, "説明書", [](Editor &ed, int) { ed.openHelp(); }},
};

} // namespace

std::span<const ToolbarEntry> toolbarEntries()
{
    return kToolbar;
}

const ToolbarEntry *toolbarEntry(int slot)
{
    for (const ToolbarEntry &e : kToolbar) {
        if (int(e.button) == slot)
            return &e;
    }
    return nullptr;
}

void Editor::RunToolbarCommand(int slot, int mouseButton)
{
    // Copy leaves a shown range to the command, which copies it.
    if (slot != int(ToolbarButton::Copy))
        canvas.HideRange();
    // A slot with no button gives null, so such a click only hides the range.
    const ToolbarEntry *entry = toolbarEntry(slot);
    if (entry)
        entry->run(*this, mouseButton);
}

void Editor::newMap()
{
    // No is the default answer, and any answer but Yes leaves the map untouched.
    const auto answer = ui.message(QStringLiteral("新規作成"), QStringLiteral("現在の編集を破棄しますか？"),
                                   Interaction::Icon::Warning, Interaction::Buttons::YesNo,
                                   Interaction::Answer::No);
    if (answer != Interaction::Answer::Yes)
        return;
    // A fresh white image rather than clearing this one: the undo ring keeps
    // the map as it was, and clearing pixels it shares would copy them first.
    ctx.replacingMap();
    Picture &map = canvas.mapPicture;
    // The blank keeps the map's current size; the drawing position then goes back to the top left
    // corner.
    QImage blank(map.size(), QImage::Format_RGB32);
    blank.fill(toRgb(kWhite));
    map.SetPicture(blank);
    map.CurrentX = 0;
    map.CurrentY = 0;
}

void Editor::changeSize()
{
    // The dialog starts from the map's current width and height.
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
    // Fixed at build time; when it is empty, the manual's contact section is opened instead.
    const QString home = QStringLiteral(KELVEXA_HOME_PAGE);
    if (!home.isEmpty()) {
        ui.openInDefaultViewer(home);
        return;
    }
    QUrl url = QUrl::fromLocalFile(installDir + QStringLiteral("/kelvexa.htm"));
    url.setFragment(QStringLiteral("contact"));
    ui.openInDefaultViewer(url.toString());
}
