#pragma once

#include "picture/Picture.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class LineDialogModel;
class PaintDialogModel;
class LabelDialogModel;
class IconMaker;
class PreviewModel;
class PrintDialogModel;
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

    // Modal dialogs and windows. Each is a window-free model plus a thin
    // form, and has one method here that runs the form on the model:
    //
    //   - The model (a plain class beside the command that uses it, never
    //     including a widget header) holds the dialog's state and defaults,
    //     the rules of its controls as methods (what a click or a choice
    //     changes), and its result, read by the caller once the method has
    //     returned (for example confirmed or cancelled). A model that lives
    //     as long as the editor keeps the user's settings from one use to
    //     the next.
    //   - The form (a QDialog in the ui library) builds the controls, shows
    //     the model's state, turns each control's signal into one call of a
    //     model method and re-reads the model when it says it changed; it
    //     decides nothing itself. QtInteraction makes it once and keeps it
    //     hidden, or makes it afresh, as the dialog requires.
    //   - run...Dialog(Model &) below opens the form modally on the model and
    //     returns when it has closed. ScriptedInteraction answers the same
    //     call by calling the model's methods from a test's script, so no
    //     test waits on a modal loop.
    //
    // A new dialog adds its model, its form and one virtual method here in
    // the same shape as the ones below.

    // The map size dialog: choosing sizes resizes the map at once; the
    // model's cancel puts the size back.
    virtual void runSizeDialog(SizeDialogModel &dialog) = 0;
    // The line and paint dialogs, modal; they leave their result in the model.
    virtual void runLineDialog(LineDialogModel &dialog) = 0;
    virtual void runPaintDialog(PaintDialogModel &dialog) = 0;
    // The label dialog, shown by its entry: modal until OK (the model's
    // ok()) or any kind of cancel (cancel()).
    virtual void runLabelDialog(LabelDialogModel &dialog) = 0;

    // The preview window, modal until closed.
    virtual void runPreview(PreviewModel &preview) = 0;

    // Printing: the print dialog on its model, the platform's printers, its
    // own page and printer setup for one printer (modal), and the job.
    virtual void runPrintDialog(PrintDialogModel &dialog) = 0;
    // Printers as the platform lists them, and the one it prints on unless
    // told otherwise (empty when there is none); nothing at all when the
    // print system did not answer in time.
    struct Printers {
        QStringList names;
        QString defaultName;
    };
    virtual std::optional<Printers> listPrinters() = 0;
    virtual void showPrinterProperties(const QString &printer) = 0;
    // One job on A4: `copies` pages, each the map placed by drawMapPage.
    struct PrintJob {
        QString printer;
        bool landscape = false;
        int copies = 1;
        QImage map;
    };
    // False when the job could not be built or handed to the printer.
    virtual bool printMap(const PrintJob &job) = 0;
    // The icon maker window on a fresh icon maker, modal until closed. Its
    // questions and file dialogs stand over it meanwhile; closing it runs
    // the icon maker's RegisterOnClose.
    virtual void runIconMaker(IconMaker &maker) = 0;

    virtual void openInDefaultViewer(const QString &pathOrUrl) = 0;
    virtual void setBusy(bool busy) = 0;
};
