#include "output/PrintDialog.h"

#include "output/PrintDialogModel.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

FormPrt::FormPrt(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setWindowTitle(PrintDialogModel::caption());

    ComboPrt = new QComboBox;
    ComboPrt->setEditable(false);
    ComboPrt->setMinimumWidth(260);
    propertiesButton = new QPushButton(QStringLiteral("プロパティ"));
    propertiesButton->setAutoDefault(false);
    borderlessNote = new QLabel(PrintDialogModel::borderlessNote());
    borderlessNote->setStyleSheet(QStringLiteral("color: #FF0000;"));
    borderlessNote->setWordWrap(true);
    ComboPaper = new QComboBox;
    ComboPaper->setEditable(false);
    ComboPaper->addItems(PrintDialogModel::paperItems());
    TextPrt = new QLineEdit;
    TextPrt->setMaxLength(PrintDialogModel::kCopiesMaxLength);
    TextPrt->setFixedWidth(TextPrt->fontMetrics().horizontalAdvance(QStringLiteral("０００")) + 16);
    printButton = new QPushButton(QStringLiteral("印刷開始"));
    printButton->setDefault(true);
    cancelButton = new QPushButton(QStringLiteral("キャンセル"));
    cancelButton->setAutoDefault(false);

    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("プリンタ名")), 0, 0);
    grid->addWidget(ComboPrt, 0, 1, 1, 2);
    grid->addWidget(borderlessNote, 1, 0, 1, 2);
    grid->addWidget(propertiesButton, 1, 2, Qt::AlignTop);
    grid->addWidget(new QLabel(QStringLiteral("用紙")), 2, 0);
    grid->addWidget(ComboPaper, 2, 1, Qt::AlignLeft);
    grid->addWidget(new QLabel(QStringLiteral("印刷部数")), 3, 0);
    grid->addWidget(TextPrt, 3, 1, Qt::AlignLeft);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(printButton);
    buttons->addWidget(cancelButton);
    grid->addLayout(buttons, 4, 0, 1, 3);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Only the user's own picks count as a choice; filling the list does not.
    connect(ComboPrt, &QComboBox::activated, this, [this](int index) {
        if (model_)
            model_->pickPrinter(index);
    });
    connect(ComboPaper, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!syncing_ && model_)
            model_->setPaperIndex(index);
    });
    connect(TextPrt, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (model_)
            model_->setCopiesText(text);
    });
    connect(propertiesButton, &QPushButton::clicked, this, [this] {
        if (onProperties && model_)
            onProperties(model_->chosenPrinter());
    });
    connect(printButton, &QPushButton::clicked, this, &FormPrt::accept);
    connect(cancelButton, &QPushButton::clicked, this, &FormPrt::reject);
}

void FormPrt::fromModel()
{
    syncing_ = true;
    ComboPrt->clear();
    ComboPrt->addItems(model_->printers());
    ComboPrt->setCurrentIndex(model_->printerIndex());
    ComboPaper->setCurrentIndex(model_->paperIndex());
    TextPrt->setText(model_->copiesText());
    syncing_ = false;
}

void FormPrt::attach(PrintDialogModel *model)
{
    model_ = model;
    if (!model_)
        return;
    fromModel();
    printButton->setFocus();
}

void FormPrt::run(PrintDialogModel &model)
{
    attach(&model);
    exec();
    attach(nullptr);
}

void FormPrt::accept()
{
    if (model_ && model_->visible())
        model_->close(PrintDialogModel::Print);
    QDialog::accept();
}

void FormPrt::reject()
{
    if (model_ && model_->visible())
        model_->close(PrintDialogModel::Cancel);
    QDialog::reject();
}

void FormPrt::closeEvent(QCloseEvent *e)
{
    // The title bar's close cancels and only hides the window.
    e->ignore();
    reject();
}
