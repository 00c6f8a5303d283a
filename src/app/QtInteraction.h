#pragma once

#include "picture/Interaction.h"

#include <QPointer>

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
    void runIconMaker(IconMaker &maker) override;
    void openInDefaultViewer(const QString &pathOrUrl) override;
    void setBusy(bool busy) override;

    // "desc|patterns|desc|patterns" as Qt name filters.
    static QStringList nameFilters(const QString &filter);

private:
    bool runFileDialog(FileDialog &dialog, bool save);

    QWidget *owner_ = nullptr;
    SizeDialog *sizeDialog_ = nullptr;
};
