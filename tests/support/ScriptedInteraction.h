#pragma once

#include "picture/Interaction.h"
#include "canvas/SizeDialogModel.h"
#include "edit/LineDialogModel.h"
#include "edit/PaintDialogModel.h"
#include "edit/LabelDialogModel.h"
#include "iconmaker/IconMaker.h"
#include "output/PreviewModel.h"
#include "output/PrintDialogModel.h"

#include <QImage>
#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

// Answers the editor's questions from a script and records what it was asked.
// An unscripted question is answered with the box's default button; an
// unscripted file dialog or menu is cancelled.
class ScriptedInteraction : public Interaction {
public:
    struct Message {
        QString title, text;
        Icon icon;
        Buttons buttons;
        Answer defaultButton;
    };
    struct MenuCall {
        Menu menu;
        QStringList entries;
        std::vector<bool> enabled;
        QPoint pos;
    };

    std::vector<Message> messages;
    std::deque<Answer> answers;

    std::deque<std::optional<std::pair<QString, int>>> fileAnswers; // name and type index, or cancel
    std::vector<FileDialog> fileDialogs;                             // as shown

    std::deque<std::optional<Colour>> colourAnswers;
    std::vector<Colour> colourStarts; // the colour each chooser opened on

    bool hasImage = false;
    QImage clipboard;
    int clipboardWrites = 0;

    std::vector<MenuCall> menus;
    std::deque<int> menuAnswers;

    std::function<void(SizeDialogModel &)> sizeDialogScript;
    int sizeDialogRuns = 0;

    // The line and paint dialogs: the script plays the user on the open
    // dialog and must close it (ok or cancel); without a script it is cancelled.
    std::function<void(LineDialogModel &)> lineDialogScript;
    std::function<void(PaintDialogModel &)> paintDialogScript;
    int lineDialogRuns = 0, paintDialogRuns = 0;
    QStringList dialogCaptions;

    // Sets the label dialog's controls as a user would, then presses OK or
    // cancels; an unscripted label dialog is cancelled.
    std::function<void(LabelDialogModel &)> labelDialogScript;
    int labelDialogRuns = 0;
    std::vector<QString> labelDialogCaptions;

    std::vector<std::pair<QImage, QString>> previews; // map and caption, as shown
    std::function<void(PreviewModel &)> previewScript;

    QStringList printers;
    QString defaultPrinter;
    // The print system does not answer: no list of printers.
    bool printSystemSilent = false;
    // Answers the print dialog; unscripted, it presses "印刷開始".
    std::function<void(PrintDialogModel &)> printDialogScript;
    int printDialogRuns = 0;
    QStringList propertiesShown;
    std::vector<PrintJob> printJobs;
    bool printFails = false;

    // The icon maker: the script works it, then the window is closed. A
    // closing the icon maker refuses leaves it open; the user closes it
    // again while answers for it are scripted.
    std::function<void(IconMaker &)> iconMakerScript;
    int iconMakerRuns = 0;
    int iconMakerCloseRefusals = 0;
    QStringList opened;
    int busyDepth = 0;
    int busyCalls = 0;

    Answer message(const QString &title, const QString &text, Icon icon, Buttons buttons,
                   Answer defaultButton) override
    {
        messages.push_back({title, text, icon, buttons, defaultButton});
        if (answers.empty())
            return defaultButton;
        const Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    bool openFile(FileDialog &dialog) override { return file(dialog); }
    bool saveFile(FileDialog &dialog) override { return file(dialog); }
    std::optional<Colour> chooseColour(Colour initial) override
    {
        colourStarts.push_back(initial);
        if (colourAnswers.empty())
            return std::nullopt;
        auto c = colourAnswers.front();
        colourAnswers.pop_front();
        return c;
    }
    bool clipboardHasImage() override { return hasImage && !clipboard.isNull(); }
    QImage clipboardImage() override { return hasImage ? clipboard : QImage(); }
    void setClipboardImage(const QImage &image) override
    {
        clipboard = image;
        hasImage = !image.isNull();
        ++clipboardWrites;
    }
    int popupMenu(Menu menu, const QStringList &entries, const std::vector<bool> &enabled,
                  QPoint pos) override
    {
        menus.push_back({menu, entries, enabled, pos});
        if (menuAnswers.empty())
            return -1;
        const int a = menuAnswers.front();
        menuAnswers.pop_front();
        return a;
    }
    void runSizeDialog(SizeDialogModel &dialog) override
    {
        ++sizeDialogRuns;
        if (sizeDialogScript)
            sizeDialogScript(dialog);
        else
            dialog.ok();
    }
    void runLineDialog(LineDialogModel &dialog) override
    {
        ++lineDialogRuns;
        dialogCaptions << dialog.caption;
        if (lineDialogScript)
            lineDialogScript(dialog);
        if (dialog.visible())
            dialog.cancel();
    }
    void runPaintDialog(PaintDialogModel &dialog) override
    {
        ++paintDialogRuns;
        dialogCaptions << dialog.caption;
        if (paintDialogScript)
            paintDialogScript(dialog);
        if (dialog.visible())
            dialog.cancel();
    }
    void runLabelDialog(LabelDialogModel &dialog) override
    {
        ++labelDialogRuns;
        labelDialogCaptions.push_back(dialog.caption());
        if (labelDialogScript)
            labelDialogScript(dialog);
        else
            dialog.cancel();
    }
    void runPreview(PreviewModel &preview) override
    {
        previews.push_back({preview.map(), preview.caption()});
        if (previewScript)
            previewScript(preview);
    }
    void runPrintDialog(PrintDialogModel &dialog) override
    {
        ++printDialogRuns;
        if (printDialogScript)
            printDialogScript(dialog);
        else
            dialog.close(PrintDialogModel::Print);
    }
    std::optional<Printers> listPrinters() override
    {
        if (printSystemSilent)
            return std::nullopt;
        return Printers{printers, defaultPrinter};
    }
    void showPrinterProperties(const QString &printer) override { propertiesShown << printer; }
    bool printMap(const PrintJob &job) override
    {
        printJobs.push_back(job);
        return !printFails;
    }
    void runIconMaker(IconMaker &maker) override
    {
        ++iconMakerRuns;
        if (iconMakerScript)
            iconMakerScript(maker);
        while (!maker.RegisterOnClose()) {
            ++iconMakerCloseRefusals;
            if (answers.empty())
                break;
        }
    }
    void openInDefaultViewer(const QString &pathOrUrl) override { opened << pathOrUrl; }
    void setBusy(bool busy) override
    {
        busyDepth += busy ? 1 : -1;
        busyCalls += busy ? 1 : 0;
    }

private:
    bool file(FileDialog &dialog)
    {
        fileDialogs.push_back(dialog);
        if (fileAnswers.empty())
            return false;
        auto a = fileAnswers.front();
        fileAnswers.pop_front();
        if (!a)
            return false;
        dialog.fileName = a->first;
        dialog.filterIndex = a->second;
        return true;
    }
};
