#pragma once

#include "picture/Picture.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class LabelDialogModel;
class SizeDialogModel;

// Everything the user answers, and every platform service the editor asks
// for, passes through this one interface: the window half implements it with
// real dialogs, tests with a script. Nothing behind it may block a test.
class Interaction {
public:
    virtual ~Interaction() = default;

    enum class Icon { None, Information, Warning, Error, Question };
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
    enum class Answer { Ok, Cancel, Yes, No };

    virtual Answer message(const QString &title, const QString &text, Icon icon,
                           Buttons buttons, Answer defaultButton) = 0;

    // The main window's one file dialog keeps its folder, name and type
    // between uses, like a common dialog object.
    struct FileDialog {
        QString initialDir;
        QString lastDir; // the folder the last accepted use ended in
        QString fileName;
        QString filter; // "description|patterns|description|patterns..."
        int filterIndex = 1;
        int flags = 0;
    };
    // Returns false when the user cancels; on acceptance fileName and
    // filterIndex hold the choice.
    virtual bool openFile(FileDialog &dialog) = 0;
    virtual bool saveFile(FileDialog &dialog) = 0;

    virtual std::optional<Colour> chooseColour(Colour initial) = 0;

    virtual bool clipboardHasImage() = 0;
    virtual QImage clipboardImage() = 0;
    virtual void setClipboardImage(const QImage &image) = 0;

    // Pop-up menu: entries are captions, "-" a separator; the answer is the
    // index of the entry chosen, or -1. `enabled` has one flag per entry.
    enum class Menu { Cell, Range, Undo, Icon, UserIcon };
    virtual int popupMenu(Menu menu, const QStringList &entries,
                          const std::vector<bool> &enabled, QPoint globalPos) = 0;

    // The map size dialog works on the model while it is open.
    virtual void runSizeDialog(SizeDialogModel &dialog) = 0;
    // The label dialog, shown by its entry: modal until OK (the model's
    // ok()) or any kind of cancel (cancel()).
    virtual void runLabelDialog(LabelDialogModel &dialog) = 0;

    // Preview window, modal until closed.
    virtual void showPreview(const QImage &map, const QString &caption) = 0;

    virtual void openInDefaultViewer(const QString &pathOrUrl) = 0;
    virtual void setBusy(bool busy) = 0;
};
