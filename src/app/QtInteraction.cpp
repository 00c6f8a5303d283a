#include "app/QtInteraction.h"

#include "app/ArtworkCache.h"
#include "canvas/SizeDialog.h"
#include "iconmaker/IconMakerWindow.h"
#include "output/PreviewModel.h"
#include "output/PreviewWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QUrl>

namespace {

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

bool QtInteraction::runFileDialog(FileDialog &dialog, bool save)
{
    QFileDialog fd(owner_);
    // The program's own dialog everywhere, so it looks and behaves the same
    // under any desktop; it appends no extension and asks no overwrite
    // question of its own (the editor asks).
    fd.setOption(QFileDialog::DontUseNativeDialog);
    fd.setOption(QFileDialog::DontConfirmOverwrite);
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
    if (fd.exec() != QDialog::Accepted || fd.selectedFiles().isEmpty())
        return false;
    dialog.fileName = fd.selectedFiles().constFirst();
    // Like the platform's own dialogs, the next use starts where this one ended.
    dialog.lastDir = fd.directory().absolutePath();
    dialog.filterIndex = std::max(1, int(filters.indexOf(fd.selectedNameFilter())) + 1);
    return true;
}

bool QtInteraction::openFile(FileDialog &dialog) { return runFileDialog(dialog, false); }
bool QtInteraction::saveFile(FileDialog &dialog) { return runFileDialog(dialog, true); }

std::optional<Colour> QtInteraction::chooseColour(Colour initial)
{
    const QColor c = QColorDialog::getColor(toQColor(initial), owner_);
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

int QtInteraction::popupMenu(Menu, const QStringList &entries, const std::vector<bool> &enabled,
                             QPoint globalPos)
{
    QMenu menu(owner_);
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

void QtInteraction::runPreview(PreviewModel &preview)
{
    // A fresh window each time, destroyed on close.
    PreviewWindow window(preview, owner_);
    window.setWindowIcon(artcache::windowIcon());
    window.exec();
}

void QtInteraction::runIconMaker(IconMaker &maker)
{
    // A fresh window each time. While it is open, every question and file
    // dialog, its own and the registration's on closing, stands over it.
    IconMakerWindow window(maker, owner_);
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
