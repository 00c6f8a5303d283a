#pragma once

#include "picture/Interaction.h"
#include "app/Layout.h"
#include "canvas/MapCanvas.h"
#include "canvas/SizeDialogModel.h"
#include "canvas/UndoRing.h"
#include "edit/LabelDialogModel.h"
#include "palette/Palette.h"
#include "picture/Picture.h"

#include <QPoint>
#include <QString>
#include <functional>

// The main window's state and its dispatch points: start-up and exit, the
// layout pass, the toolbar, the keyboard map, the map's mouse rules, the two
// pop-up menus and the palette presses. Window-free: the main window forwards
// its events here and paints what this holds.
class Editor {
public:
    Editor(Interaction &ui, const QString &installDir, const QString &appDataDir,
           const QString &desktopDir);

    Interaction &ui;
    const QString installDir;
    const QString appDataDir;
    const QString desktopDir;
    QString dataDir;

    MapCanvas canvas;
    UndoRing undo;
    Palette palette;
    SizeDialogModel sizeDialog;
    LabelDialogModel labelDialog;
    MainLayout layout;
    Interaction::FileDialog CommonDialog1;

    // Hidden work pictures.
    Picture PictureSave{0, 0, kWhite};
    Picture Picture2{0, 0, kWhite};
    Picture PictureUserIconLoadSet{32, 32, kWhite};
    Picture PictureSelectTmp{0, 0, kWhite};

    QString LabelVVer;   // version band text
    QString caption;     // window caption, title of the main window's messages
    QString LabelS;      // map size label in the map frame
    QString previewCaption, paintCaption;

    static int versionMajor();
    static int versionMinor();
    static QString versionLabelText();
    static QString captionText();

    // Start-up and exit.
    void startUp();
    void exitSequence();
    void PrepareDataFolder();
    void ReadSettings();
    bool WriteSettings();
    QString settingsPath() const;

    // Layout pass; outer size is the window's frame size.
    void ResizeMainWindow(int innerW, int innerH, int outerW, int outerH);

    void RunToolbarCommand(int index, int button);
    void newMap();
    void changeSize();
    void openHelp();
    void openHomePage();

    // Map mouse, in map pixels; the global point places pop-up menus.
    void mapButtonDown(int button, int x, int y, QPoint globalPos);
    void mapMouseMove(int x, int y);
    void mapButtonUp(QPoint globalPos);
    void mapDoubleClick();
    void HideRange();
    void windowButtonDown();

    // Keyboard map: platform key codes and modifier bits 1 Shift, 2 Ctrl, 4 Alt.
    void KeyDown(int keyCode, int shift);
    // Key text from another program ("37_0").
    void receiveKeyText(const QString &text);

    enum class WheelZone { Palette, HorizontalBar, Map };
    // Which of the three wheel zones a point of the window's inner area is in.
    WheelZone wheelZone(QPoint windowPos) const;
    // One fixed step per wheel event; only the sign of delta counts.
    void wheel(WheelZone zone, int delta);

    // Palette.
    void pressSheetA(int button, int x, int y, bool selectOnly = false);
    void pressSheetB(int button, int x, int y);
    void SelectNextIcon(bool selectOnly);
    void SelectPreviousIcon(bool selectOnly);
    void pageButton();

    // Pop-up menus; captions are indexed by entry index, "-" a separator and
    // an empty caption a missing index.
    static QStringList cellMenuCaptions();
    static QStringList rangeMenuCaptions();
    static QStringList undoMenuCaptions();
    void openCellMenu(QPoint globalPos);
    void openRangeMenu(QPoint globalPos);
    void runCellMenu(int index);
    void runRangeMenu(int index);
    bool cellMenuEntryAvailable(int index) const;
    bool rangeMenuEntryAvailable(int index) const;

    // Undo.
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
