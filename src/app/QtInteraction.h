#pragma once

#include "picture/Interaction.h"

#include <QPointer>
#include <memory>

class QFileDialog;
class QMenu;
class QWidget;
class SizeDialog;
class LineDialog;
class PaintDialog;
class LabelDialog;
class PrintDialog;
class QPrinter;

// The real dialogs, clipboard and desktop services.
class QtInteraction : public Interaction {
public:
    explicit QtInteraction(QWidget *owner = nullptr);
    ~QtInteraction() override;
    void setOwner(QWidget *owner) { owner_ = owner; }

    Answer message(const QString &title, const QString &text, Icon icon, Buttons buttons,
                   Answer defaultButton) override;
    bool openFile(FileDialog &dialog) override;
    bool saveFile(FileDialog &dialog) override;
    std::optional<Colour> chooseColour(Colour initial) override;
    bool clipboardHasImage() override;
    QImage clipboardImage() override;
    void setClipboardImage(const QImage &image) override;
    int popupMenu(Menu menu, const QStringList &entries, const std::vector<bool> &enabled,
                  QPoint globalPos) override;
    void runSizeDialog(SizeDialogModel &dialog) override;
    void runLineDialog(LineDialogModel &dialog) override;
    void runPaintDialog(PaintDialogModel &dialog) override;
    void runLabelDialog(LabelDialogModel &dialog) override;
    void runPreview(PreviewModel &preview) override;
    void runPrintDialog(PrintDialogModel &dialog) override;
    std::optional<Printers> listPrinters() override;
    void showPrinterProperties(const QString &printer) override;
    bool printMap(const PrintJob &job) override;
    void runIconMaker(IconMaker &maker) override;
    void openInDefaultViewer(const QString &pathOrUrl) override;
    void setBusy(bool busy) override;

    // "desc|patterns|desc|patterns" as Qt name filters.
    static QStringList nameFilters(const QString &filter);
    // The file dialog as a use of `dialog` shows it, and what the user's
    // choice in it gives back.
    static void prepareFileDialog(QFileDialog &fd, const FileDialog &dialog, bool save);
    static void takeFileDialogAnswer(const QFileDialog &fd, FileDialog &dialog);
    // A pop-up menu's entries as popupMenu shows them; each action's data is
    // its entry index.
    static void fillMenu(QMenu &menu, const QStringList &entries, const std::vector<bool> &enabled);

private:
    bool runFileDialog(FileDialog &dialog, bool save);

    QWidget *owner_ = nullptr;
    SizeDialog *sizeDialog_ = nullptr;
    // Made on first use and then only hidden, like the size dialog.
    LineDialog *lineDialog_ = nullptr;
    PaintDialog *paintDialog_ = nullptr;
    LabelDialog *labelDialog_ = nullptr;
    PrintDialog *printDialog_ = nullptr;
    // One printer object for the whole run, so what the properties set up
    // for a printer holds for the jobs that follow.
    std::unique_ptr<QPrinter> printer_;
};
