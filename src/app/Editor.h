#pragma once

#include "app/FileDrop.h"
#include "app/KeyboardMap.h"
#include "app/Layout.h"
#include "app/MapMenus.h"
#include "app/Toolbar.h"
#include "canvas/MapCanvas.h"
#include "canvas/SizeDialogModel.h"
#include "canvas/UndoRing.h"
#include "edit/EditContext.h"
#include "edit/LabelDialogModel.h"
#include "edit/LineDialogModel.h"
#include "edit/PaintDialogModel.h"
#include "output/PrintDialogModel.h"
#include "output/Recovery.h"
#include "iconmaker/IconMaker.h"
#include "palette/Palette.h"
#include "palette/UserIconStore.h"
#include "picture/Interaction.h"
#include "picture/Picture.h"

#include <QPoint>
#include <QString>
#include <functional>

// The main window's state and its dispatch points, window-free: the main
// window forwards its events here and paints what this holds. The dispatch
// tables live with what they dispatch: Toolbar, KeyboardMap and MapMenus;
// start-up and the layout pass in StartUp.cpp and Layout.cpp.
class Editor {
public:
    Editor(Interaction &ui, const QString &installDir, const QString &appDataDir,
           const QString &desktopDir);
    // The context refers to this editor's own members.
    Editor(const Editor &) = delete;
    Editor &operator=(const Editor &) = delete;

    Interaction &ui;
    const QString installDir;
    const QString appDataDir;
    const QString desktopDir;
    QString dataDir;

    MapCanvas canvas;
    UndoRing undo;
    // The map kept on disk as it changes, for the next start after a crash.
    MapRecovery recovery;
    Palette palette;
    UserIconStore userIcons{palette};
    // Opens the icon maker for the current user slot; empty until it exists.
    std::function<void()> openIconMaker;
    // The icon maker on the current user slot, through the interaction; the
    // main window sets openIconMaker to this. Registering on close goes
    // through the store.
    void runIconMaker();
    // A file let go over the main window, as FileDrop decided: opened as the
    // map as "開く" opens it, or registered into a user slot as
    // "登録（読込）" registers it.
    void dropFile(const FileDrop &drop);
    IconMakerMemory iconMakerMemory; // the only part kept from one opening to the next
    SizeDialogModel sizeDialog;
    LabelDialogModel labelDialog;
    LineDialogModel lineDialog;
    PaintDialogModel paintDialog;
    PrintDialogModel printDialog;
    MainLayout layout;
    Interaction::FileDialog fileDialog;

    // Hidden work pictures.
    Picture outputPicture{0, 0, kWhite}; // every image that leaves the map
    Picture scratch{0, 0, kWhite};       // sheet B stamps, pictures loaded into a cell
    Picture iconWork{32, 32, kWhite};    // one cell or icon being turned or mirrored

    QString versionText;    // the version band's text
    QString caption;        // window caption, title of the main window's messages
    QString sizeLabel;      // map size label in the map frame
    QString previewCaption;

    // What the map commands see of the editor.
    EditContext ctx{canvas, undo, palette, ui, caption, previewCaption, fileDialog,
                    outputPicture, scratch, iconWork, labelDialog, lineDialog, paintDialog};

    static int versionMajor();
    static int versionMinor();
    static QString versionLabelText();
    static QString captionText();

    // Start-up and exit (StartUp.cpp).
    void startUp();
    // Closing the window and the signals that end a session (SIGTERM,
    // SIGHUP, SIGINT) all end here: settings written, the map kept as
    // last-map.png, this editor's recovery file removed.
    void exitSequence();
    // After every event: a map that changed since goes to the recovery file.
    void noteMapChange();
    // Once the window shows: the map an editor that ended abnormally left
    // behind is offered back. True when it became the map.
    bool offerLeftoverMap();
    void PrepareDataFolder();
    void ReadSettings();
    bool WriteSettings();
    QString settingsPath() const;

    // Layout pass (Layout.cpp); outer size is the window's frame size.
    void ResizeMainWindow(int innerW, int innerH, int outerW, int outerH);
    // The layout pass again with the last window size, after a dialog or undo.
    void rerunLayout();

    // Toolbar (Toolbar.cpp): the button in `slot` released with a mouse
    // button; an empty slot does nothing.
    void RunToolbarCommand(int slot, int mouseButton);
    void RunToolbarCommand(ToolbarButton button, int mouseButton) { RunToolbarCommand(int(button), mouseButton); }
    void newMap();
    void changeSize();
    void openHelp();
    void openHomePage();
    // Copy, paste and undo, shared by the toolbar and the keys. Copy takes
    // the range if one is shown, else the cursor cell with the left button
    // and the whole map with another; paste and undo dismiss the range.
    void copy(int mouseButton);
    void paste();
    void undoOneStep();

    // Map mouse, in map pixels; the global point places pop-up menus.
    void mapButtonDown(int button, int x, int y, QPoint globalPos);
    void mapMouseMove(int x, int y);
    void mapButtonUp(QPoint globalPos);
    void mapDoubleClick();
    void HideRange();
    void windowButtonDown();

    // Keyboard map (KeyboardMap.cpp): key codes and modifier bits.
    void KeyDown(int keyCode, int modifiers);
    void KeyDown(Key key, int modifiers) { KeyDown(int(key), modifiers); }
    // Key text from another program ("37_0").
    void receiveKeyText(const QString &text);

    enum class WheelZone { Palette, HorizontalBar, Map };
    // Which of the three wheel zones a point of the window's inner area is in.
    WheelZone wheelZone(QPoint windowPos) const;
    // One fixed step per wheel event; only the sign of delta counts.
    void wheel(WheelZone zone, int delta);

    // Palette. A press on the icon at (col, row) of sheet A, by a key; the
    // global point places the palette's pop-up menus.
    void pressIcon(int button, int col, int row, bool selectOnly = false, QPoint globalPos = QPoint());
    void pressSheetA(int button, int x, int y, QPoint globalPos = QPoint());
    void pressSheetB(int button, int x, int y, QPoint globalPos = QPoint());
    void SelectNextIcon(bool selectOnly);
    void SelectPreviousIcon(bool selectOnly);
    void pageButton();

    // Pop-up menus of the map (MapMenus.cpp).
    void openCellMenu(QPoint globalPos);
    void openRangeMenu(QPoint globalPos);
    void runCellMenu(CellMenuEntry entry);
    void runRangeMenu(RangeMenuEntry entry);

    // Undo. The commands record for themselves through the context; this is
    // for setting up a state from outside.
    void PushUndo();
    void RestoreUndo(int k);

    // Message box titled with the main window's caption.
    Interaction::Answer say(const QString &text, Interaction::Icon icon,
                            Interaction::Buttons buttons = Interaction::Buttons::Ok,
                            Interaction::Answer def = Interaction::Answer::Ok);

    // The view re-reads everything (geometry, scroll bars, pictures). Called
    // where the editor changes the window while a modal dialog runs.
    std::function<void()> onChanged;
    void changed();
    // Window inner coordinates to screen coordinates, for pop-up menus.
    std::function<QPoint(QPoint)> windowToGlobal;

    // Layout pass inputs kept for re-running after a dialog or undo.
    int lastInnerW = 0, lastInnerH = 0, lastOuterW = 0, lastOuterH = 0;
};
