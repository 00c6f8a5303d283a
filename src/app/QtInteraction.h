#pragma once

#include "picture/Interaction.h"

#include <QPointer>

class QFileDialog;
class QMenu;
class QWidget;
class SizeDialog;

// The real dialogs, clipboard and desktop services.
class QtInteraction : public Interaction {
public:
    explicit QtInteraction(QWidget *owner = nullptr) : owner_(owner) {}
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
    void runPreview(PreviewModel &preview) override;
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
};
