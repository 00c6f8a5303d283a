#pragma once

#include "picture/Interaction.h"

#include <QPointer>

class QWidget;
class FormSize;
class Form5;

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
    void runLabelDialog(LabelDialogModel &dialog) override;
    void showPreview(const QImage &map, const QString &caption) override;
    void openInDefaultViewer(const QString &pathOrUrl) override;
    void setBusy(bool busy) override;

    // "desc|patterns|desc|patterns" as Qt name filters.
    static QStringList nameFilters(const QString &filter);

private:
    bool runFileDialog(FileDialog &dialog, bool save);

    QWidget *owner_ = nullptr;
    FormSize *sizeDialog_ = nullptr;
    Form5 *labelDialog_ = nullptr;
};
