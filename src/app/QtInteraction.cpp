#include "app/QtInteraction.h"

#include "app/ArtworkCache.h"
#include "canvas/SizeDialog.h"
#include "edit/LineDialog.h"
#include "edit/PaintDialog.h"
#include "edit/LabelDialog.h"
#include "iconmaker/IconMakerWindow.h"
#include "output/PreviewModel.h"
#include "output/PreviewWindow.h"
#include "output/PrintDialog.h"
#include "output/PrintDialogModel.h"
#include "output/Printing.h"
#include "output/PrintQueue.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>
#include <QPrintEngine>
#include <QUrl>

namespace {

// Where Qt's print engine keeps the job options its setup dialogs choose.
constexpr int kCupsOptionsProperty = 0xfe00;

QMessageBox::StandardButton standardButton(Interaction::Answer a)
{
    switch (a) {
    case Interaction::Answer::Ok: return QMessageBox::Ok;
    case Interaction::Answer::Cancel: return QMessageBox::Cancel;
    case Interaction::Answer::Yes: return QMessageBox::Yes;
    case Interaction::Answer::No: return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

} // namespace

QtInteraction::QtInteraction(QWidget *owner) : owner_(owner) {}

QtInteraction::~QtInteraction() = default;

Interaction::Answer QtInteraction::message(const QString &title, const QString &text, Icon icon,
                                           Buttons buttons, Answer defaultButton)
{
    QMessageBox box(owner_);
    box.setWindowTitle(title);
    box.setText(text);
    switch (icon) {
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
    case Icon::Error: box.setIcon(QMessageBox::Critical); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    }
    switch (buttons) {
    case Buttons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case Buttons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    box.setDefaultButton(standardButton(defaultButton));
    switch (box.exec()) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: break;
    }
    // Closing the box is cancelling it; a lone OK box can only answer OK.
    return buttons == Buttons::Ok ? Answer::Ok : buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
}

QStringList QtInteraction::nameFilters(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        out << QStringLiteral("%1 (%2)").arg(parts[i], patterns);
    }
    return out;
}

void QtInteraction::prepareFileDialog(QFileDialog &fd, const FileDialog &dialog, bool save)
{
    // The program's own dialog everywhere, so it looks and behaves the same
    // under any desktop; it appends no extension and asks no overwrite
    // question of its own (the editor asks).
    fd.setOption(QFileDialog::DontUseNativeDialog);
    fd.setOption(QFileDialog::DontConfirmOverwrite);
    // The type list shows each description as the program words it; Qt would
    // otherwise repeat the patterns after it.
    fd.setOption(QFileDialog::HideNameFilterDetails);
    fd.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    fd.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filters = nameFilters(dialog.filter);
    fd.setNameFilters(filters);
    if (dialog.filterIndex >= 1 && dialog.filterIndex <= filters.size())
        fd.selectNameFilter(filters[dialog.filterIndex - 1]);
    QString dir = dialog.lastDir.isEmpty() ? dialog.initialDir : dialog.lastDir;
    if (!dialog.fileName.isEmpty()) {
        const QFileInfo fi(dialog.fileName);
        if (fi.isAbsolute())
            dir = fi.absolutePath();
        fd.selectFile(fi.fileName());
    }
    if (!dir.isEmpty())
        fd.setDirectory(dir);
}

void QtInteraction::takeFileDialogAnswer(const QFileDialog &fd, FileDialog &dialog)
{
    dialog.fileName = fd.selectedFiles().value(0);
    // Like the platform's own dialogs, the next use starts where this one ended.
    dialog.lastDir = fd.directory().absolutePath();
    // With the patterns hidden, Qt may name the chosen type by the text it
    // shows rather than by the filter it was given.
    const QString chosen = fd.selectedNameFilter();
    const QStringList parts = dialog.filter.split(QLatin1Char('|'));
    int index = int(nameFilters(dialog.filter).indexOf(chosen));
    for (int i = 0; index < 0 && i + 1 < parts.size(); i += 2) {
        if (parts[i].simplified() == chosen.simplified())
            index = i / 2;
    }
    dialog.filterIndex = std::max(1, index + 1);
}

bool QtInteraction::runFileDialog(FileDialog &dialog, bool save)
{
    QFileDialog fd(owner_);
    prepareFileDialog(fd, dialog, save);
    if (fd.exec() != QDialog::Accepted || fd.selectedFiles().isEmpty())
        return false;
    takeFileDialogAnswer(fd, dialog);
    return true;
}

bool QtInteraction::openFile(FileDialog &dialog) { return runFileDialog(dialog, false); }
bool QtInteraction::saveFile(FileDialog &dialog) { return runFileDialog(dialog, true); }

std::optional<Colour> QtInteraction::chooseColour(Colour initial)
{
    // Over the dialog that asks, when one is open, so it never opens behind it.
    QWidget *parent = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : owner_;
    const QColor c = QColorDialog::getColor(toQColor(initial), parent);
    if (!c.isValid())
        return std::nullopt;
    return fromRgb(c.rgb());
}

bool QtInteraction::clipboardHasImage()
{
    const QMimeData *data = QApplication::clipboard()->mimeData();
    return data && data->hasImage();
}

QImage QtInteraction::clipboardImage()
{
    return QApplication::clipboard()->image();
}

void QtInteraction::setClipboardImage(const QImage &image)
{
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setImage(image);
}

void QtInteraction::fillMenu(QMenu &menu, const QStringList &entries, const std::vector<bool> &enabled)
{
    for (int i = 0; i < entries.size(); ++i) {
        if (entries[i].isEmpty())
            continue;
        if (entries[i] == QStringLiteral("-")) {
            menu.addSeparator();
            continue;
        }
        QAction *a = menu.addAction(entries[i]);
        a->setData(i);
        a->setEnabled(i < int(enabled.size()) ? bool(enabled[i]) : true);
    }
}

int QtInteraction::popupMenu(Menu, const QStringList &entries, const std::vector<bool> &enabled,
                             QPoint globalPos)
{
    QMenu menu(owner_);
    fillMenu(menu, entries, enabled);
    QAction *chosen = menu.exec(globalPos);
    return chosen ? chosen->data().toInt() : -1;
}

void QtInteraction::runSizeDialog(SizeDialogModel &dialog)
{
    // Made on first use and then kept, hidden, so it opens as it was left.
    if (!sizeDialog_) {
        sizeDialog_ = new SizeDialog(owner_);
        sizeDialog_->setWindowIcon(artcache::windowIcon());
    }
    sizeDialog_->run(dialog);
}

void QtInteraction::runLineDialog(LineDialogModel &dialog)
{
    if (!lineDialog_) {
        lineDialog_ = new LineDialog(owner_);
        lineDialog_->setWindowIcon(artcache::windowIcon());
    }
    lineDialog_->run(dialog, *this);
}

void QtInteraction::runPaintDialog(PaintDialogModel &dialog)
{
    if (!paintDialog_) {
        paintDialog_ = new PaintDialog(owner_);
        paintDialog_->setWindowIcon(artcache::windowIcon());
    }
    paintDialog_->run(dialog, *this);
}

void QtInteraction::runLabelDialog(LabelDialogModel &dialog)
{
    // Made on first use and then kept, hidden, like the size dialog.
    if (!labelDialog_) {
        labelDialog_ = new LabelDialog(owner_);
        labelDialog_->setWindowIcon(artcache::windowIcon());
    }
    labelDialog_->run(dialog, *this);
}

void QtInteraction::runPreview(PreviewModel &preview)
{
    // A fresh window each time, destroyed on close.
    PreviewWindow window(preview, owner_);
    window.setWindowIcon(artcache::windowIcon());
    window.exec();
}

std::optional<Interaction::Printers> QtInteraction::listPrinters()
{
    setBusy(true);
    const std::optional<printqueue::Queues> queues = printqueue::list();
    setBusy(false);
    if (!queues)
        return std::nullopt;
    return Printers{queues->names, queues->defaultName};
}

void QtInteraction::runPrintDialog(PrintDialogModel &dialog)
{
    // Made on first use and then kept, hidden, like the model it shows.
    if (!printDialog_) {
        printDialog_ = new PrintDialog(owner_);
        printDialog_->setWindowIcon(artcache::windowIcon());
        printDialog_->onProperties = [this](const QString &printer) { showPrinterProperties(printer); };
    }
    printDialog_->run(dialog);
}

void QtInteraction::showPrinterProperties(const QString &printer)
{
    // Qt's own setup asks the print system with no time limit of its own:
    // it opens only for a print system that has just answered.
    setBusy(true);
    const bool answers = printqueue::describe(printer).has_value();
    setBusy(false);
    if (!answers) {
        message(PrintDialogModel::caption(), printFailedText(), Icon::Error, Buttons::Ok, Answer::Ok);
        return;
    }
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!printer.isEmpty())
        printer_->setPrinterName(printer);
    QPageSetupDialog setup(printer_.get(), printDialog_ ? static_cast<QWidget *>(printDialog_) : owner_);
    setup.exec();
}

bool QtInteraction::printMap(const PrintJob &job)
{
    if (job.printer.isEmpty() || job.copies < 1)
        return false;
    // What the properties chose for this printer that is not page geometry
    // (pages per sheet and the like) travels with the job as the print
    // system's options.
    QStringList options;
    if (printer_ && printer_->printerName() == job.printer)
        options = printer_->printEngine()
                      ->property(QPrintEngine::PrintEnginePropertyKey(kCupsOptionsProperty))
                      .toStringList();
    setBusy(true);
    const bool ok = printqueue::printMap(job.printer, job.map, job.copies, job.landscape, options);
    setBusy(false);
    return ok;
}

void QtInteraction::runIconMaker(IconMaker &maker)
{
    // A fresh window each time. While it is open, every question and file
    // dialog, its own and the registration's on closing, stands over it.
    IconMakerWindow window(maker, artcache::iconMakerPictures(), owner_);
    window.setWindowIcon(artcache::windowIcon());
    QWidget *const mainWindow = owner_;
    owner_ = &window;
    window.exec();
    owner_ = mainWindow;
}

void QtInteraction::openInDefaultViewer(const QString &pathOrUrl)
{
    const QUrl url(pathOrUrl);
    QDesktopServices::openUrl(url.scheme().isEmpty() ? QUrl::fromLocalFile(pathOrUrl) : url);
}

void QtInteraction::setBusy(bool busy)
{
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}
