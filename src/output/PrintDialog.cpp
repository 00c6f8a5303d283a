/*
 * Builds the print dialog's window and keeps it in step with a PrintDialogModel that it does not
 * own. run attaches the model, and fromModel copies the printers, paper and copies into the
 * widgets. It then runs the modal loop and detaches. User edits go back to the model through the
 * signal handlers. Every handler checks model_, because the widgets outlive any one attachment.
 */
#include "output/PrintDialog.h"

#include "output/PrintDialogModel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

PrintDialog::PrintDialog(QWidget *parent)
    : ModelForm(parent)
{
    // Checking visible() means only the first close sets the result, since close clears the
    // visible flag.
    onConfirm = [this] {
        if (model_ && model_->visible())
            model_->close(PrintDialogModel::Print);
    };
    onCancel = [this] {
        if (model_ && model_->visible())
            model_->close(PrintDialogModel::Cancel);
    };
    setWindowTitle(PrintDialogModel::caption());

    printerList = new QComboBox;
    printerList->setEditable(false);
    printerList->setMinimumWidth(260);
    propertiesButton = new QPushButton(QStringLiteral("プロパティ"));
    propertiesButton->setAutoDefault(false);
    // Two lines, parted after the comma: left to wrap by itself, the note
    // broke between any two kana, in the middle of a word ("フ / チなし").
    QString note = PrintDialogModel::borderlessNote();
    note.replace(QStringLiteral("、"), QStringLiteral("、\n"));
    borderlessNote = new QLabel(note);
    borderlessNote->setStyleSheet(QStringLiteral("color: #FF0000;"));
    borderlessNote->setWordWrap(false);
    paperList = new QComboBox;
    paperList->setEditable(false);
    paperList->addItems(PrintDialogModel::paperItems());
    copiesField = new QLineEdit;
    copiesField->setMaxLength(PrintDialogModel::kCopiesMaxLength);
    copiesField->setAccessibleName(QStringLiteral("印刷部数"));
    // Wide enough for three full-width zeros plus 16 pixels of room.
    copiesField->setFixedWidth(copiesField->fontMetrics().horizontalAdvance(QStringLiteral("０００")) + 16);
    printButton = new QPushButton(QStringLiteral("印刷開始"));
    printButton->setDefault(true);
    cancelButton = new QPushButton(QStringLiteral("キャンセル"));
    cancelButton->setAutoDefault(false);

    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("プリンタ名")), 0, 0);
    grid->addWidget(printerList, 0, 1, 1, 2);
    grid->addWidget(borderlessNote, 1, 0, 1, 2);
    grid->addWidget(propertiesButton, 1, 2, Qt::AlignTop);
    grid->addWidget(new QLabel(QStringLiteral("用紙")), 2, 0);
    grid->addWidget(paperList, 2, 1, Qt::AlignLeft);
    grid->addWidget(new QLabel(QStringLiteral("印刷部数")), 3, 0);
    grid->addWidget(copiesField, 3, 1, Qt::AlignLeft);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(printButton);
    buttons->addWidget(cancelButton);
    grid->addLayout(buttons, 4, 0, 1, 3);
    // The window cannot be resized; its size follows the layout's size hint.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Only the user's own picks count as a choice; filling the list does not.
    connect(printerList, &QComboBox::activated, this, [this](int index) {
        if (model_)
            model_->pickPrinter(index);
    });
    // currentIndexChanged also fires when fromModel sets the index, so syncing_ keeps that from
    // being written back as a user choice.
    connect(paperList, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!syncing_ && model_)
            model_->setPaperIndex(index);
    });
    // textEdited fires only for typing, not for the setText in fromModel.
    connect(copiesField, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (model_)
            model_->setCopiesText(text);
    });
    connect(propertiesButton, &QPushButton::clicked, this, [this] {
        if (onProperties && model_)
            onProperties(model_->chosenPrinter());
    });
    connect(printButton, &QPushButton::clicked, this, &PrintDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &PrintDialog::reject);
}

void PrintDialog::fromModel()
{
    // syncing_ stays set for the whole refill, so the widgets' own change signals during clear,
    // addItems and setCurrentIndex do not reach the model.
    syncing_ = true;
    printerList->clear();
    printerList->addItems(model_->printers());
    // An index of -1, meaning no installed printer was preferred, leaves the list with no
    // selection.
    printerList->setCurrentIndex(model_->printerIndex());
    paperList->setCurrentIndex(model_->paperIndex());
    copiesField->setText(model_->copiesText());
    syncing_ = false;
}

void PrintDialog::attach(PrintDialogModel *model)
{
    model_ = model;
    if (!model_)
        return;
    fromModel();
    printButton->setFocus();
}

void PrintDialog::run(PrintDialogModel &model)
{
    attach(&model);
    exec();
    // Detaching after exec means later signals from the widgets no longer touch a model that the
    // caller may discard.
    attach(nullptr);
}

