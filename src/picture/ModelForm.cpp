/*
 * Gives a dialog whose state lives in a model one way to end: accept and reject run the model's
 * callback before Qt hides the form, and the title bar's close is turned into one of the two.
 */
#include "picture/ModelForm.h"

#include <QCloseEvent>
#include <QScreen>

ModelForm::ModelForm(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
}

void ModelForm::execCentred()
{
    adjustSize();
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    exec();
}

void ModelForm::accept()
{
    if (onConfirm)
        onConfirm();
    QDialog::accept();
}

void ModelForm::reject()
{
    if (onCancel)
        onCancel();
    QDialog::reject();
}

void ModelForm::closeEvent(QCloseEvent *e)
{
    // The dialog is only hidden, so its settings carry over to the next use.
    e->ignore();
    if (closeConfirms)
        accept();
    else
        reject();
}
