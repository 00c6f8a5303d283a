#pragma once

#include "iconmaker/IconEditor.h"
#include "picture/Interaction.h"
#include "picture/Picture.h"

#include <QImage>
#include <QString>
#include <functional>

// What the icon maker remembers from one opening to the next while the
// program runs; everything else starts afresh at each opening.
struct IconMakerMemory {
    QString LastFileTitle; // name of the last picture opened or icon saved
    QString IconSavePath;  // full path of the last icon saved
};

// The icon maker window without the window: the editor, the toolbar, its
// file dialog, opening pictures, saving icon files, and registering the icon
// as a user icon when the window closes.
class IconMaker {
public:
    // Registers the icon into the user icon slot (the store's writes);
    // false when they could not all be done.
    using RegisterUserIcon = std::function<bool(int slot, const QImage &icon)>;

    // slotIcon: the slot's icon, or a null image when the slot is empty.
    IconMaker(Interaction &ui, IconMakerMemory &memory, const QString &desktopDir, int slot,
              const QImage &slotIcon, RegisterUserIcon registerUserIcon);

    Interaction &ui;
    IconMakerMemory &memory;
    IconEditor editor;
    Interaction::FileDialog fileDialog; // this window's own dialog
    Picture openedPicture;
    int CurrentUserSlot;
    RegisterUserIcon registerUserIcon;
    // Set by the toolbar's save button: the window closes (and registers).
    bool closeRequested = false;

    const QString &caption() const { return editor.caption; }

    // Toolbar button by index: 11 new, 10 open, 9 save, 3 undo, 4 cut,
    // 5 copy, 6 paste.
    void toolbar(int index);

    void NewBlankIcon();
    // Abandoned: the dialog was cancelled, no name given or the replacement
    // refused. Failed: the file could not be written (reported already).
    enum class SaveOutcome { Written, Abandoned, Failed };
    SaveOutcome SaveIconAs();
    void OpenPictureDialog();
    // A file dropped on the zoomed view.
    void OpenPictureFile(const QString &path);
    void LoadIntoEditor(const QString &path);
    // Run whenever the window is about to close. False keeps the window
    // open: the user agreed to register and the icon file could not be
    // written, so closing would lose the icon.
    bool RegisterOnClose();

private:
    bool loadPictureOpen(const QString &path);
    void cannotRead();
};
