#include "canvas/SizeDialog.h"

#include "canvas/SizeDialogModel.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

FormSize::FormSize(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setWindowTitle(QStringLiteral("地図サイズの変更"));
    QFont listFont(QStringLiteral("ＭＳ Ｐゴシック"));
    listFont.setPointSizeF(14.25);

    auto *grid = new QGridLayout(this);
    auto *w = new QLabel(QStringLiteral("横"));
    auto *h = new QLabel(QStringLiteral("縦"));
    auto *cells = new QLabel(QStringLiteral("（マス）"));
    auto *pixels = new QLabel(QStringLiteral("（ピクセル）"));
    for (QLabel *l : {w, h, cells, pixels})
        l->setFont(listFont);
    for (int i = 0; i < 2; ++i) {
        ComboSize[i] = new QComboBox;
        ComboSize[i]->setEditable(false);
        ComboSize[i]->setFont(listFont);
        ComboSize[i]->addItems(SizeDialogModel::items());
        ComboSize[i]->setMaxVisibleItems(16);
        LabelS[i] = new QLabel;
        LabelS[i]->setFont(listFont);
        LabelS[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        LabelS[i]->setMinimumWidth(60);
        connect(ComboSize[i], &QComboBox::currentIndexChanged, this, [this, i](int index) {
            if (!syncing_ && model_)
                model_->setListIndex(i, index);
        });
    }
    grid->addWidget(w, 0, 0);
    grid->addWidget(ComboSize[0], 0, 1);
    grid->addWidget(h, 1, 0);
    grid->addWidget(ComboSize[1], 1, 1);
    grid->addWidget(cells, 0, 2, 2, 1);
    grid->addWidget(LabelS[0], 0, 3);
    grid->addWidget(LabelS[1], 1, 3);
    grid->addWidget(pixels, 0, 4, 2, 1);

    auto *ok = new QPushButton(QStringLiteral("OK"));
    auto *cancel = new QPushButton(QStringLiteral("キャンセル"));
    ok->setDefault(true);
    ok->setAutoDefault(true);
    connect(ok, &QPushButton::clicked, this, &FormSize::accept);
    connect(cancel, &QPushButton::clicked, this, &FormSize::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 2, 0, 1, 5);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void FormSize::fromModel()
{
    if (!model_)
        return;
    syncing_ = true;
    for (int i = 0; i < 2; ++i) {
        ComboSize[i]->setCurrentIndex(model_->listIndex(i));
        LabelS[i]->setText(model_->pixelLabel(i));
    }
    syncing_ = false;
}

void FormSize::run(SizeDialogModel &model)
{
    model_ = &model;
    auto previous = model.onChanged;
    model.onChanged = [this, previous] {
        if (previous)
            previous();
        fromModel();
    };
    fromModel();
    exec();
    model.onChanged = previous;
    model_ = nullptr;
}

void FormSize::accept()
{
    if (model_)
        model_->ok();
    QDialog::accept();
}

void FormSize::reject()
{
    // Esc and the cancel button undo the dialog's changes.
    if (model_)
        model_->cancel();
    QDialog::reject();
}

void FormSize::closeEvent(QCloseEvent *e)
{
    // The title bar's close acts like OK.
    e->ignore();
    accept();
}
