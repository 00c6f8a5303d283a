/*
 * Builds the map size dialog and ties it to a SizeDialogModel only for the length of run(). The
 * two lists pass a user's choice to the model through setListIndex, and the model's onChanged
 * calls fromModel, which copies indexes and pixel labels back. syncing_ keeps that copy from being
 * sent back as a new choice. Outside run() model_ is null, so list changes go nowhere.
 */
#include "canvas/SizeDialog.h"

#include "canvas/SizeDialogModel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

SizeDialog::SizeDialog(QWidget *parent)
    : ModelForm(parent)
{
    // Esc and the cancel button undo the dialog's changes; the title
    // bar's close acts like OK.
    closeThrough(model_);
    closeConfirms = true;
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
    // Pass 0 builds the width list and pass 1 the height list, matching the model's which
    // argument.
    for (int i = 0; i < 2; ++i) {
        sizeLists[i] = new QComboBox;
        sizeLists[i]->setEditable(false);
        sizeLists[i]->setFont(listFont);
        sizeLists[i]->addItems(SizeDialogModel::items());
        sizeLists[i]->setMaxVisibleItems(16);
        pixelLabels[i] = new QLabel;
        pixelLabels[i]->setFont(listFont);
        pixelLabels[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        pixelLabels[i]->setMinimumWidth(60);
        // The caption beside a list is what a screen reader names it by.
        (i == 0 ? w : h)->setBuddy(sizeLists[i]);
        connect(sizeLists[i], &QComboBox::currentIndexChanged, this, [this, i](int index) {
            if (!syncing_ && model_)
                model_->setListIndex(i, index);
        });
    }
    grid->addWidget(w, 0, 0);
    grid->addWidget(sizeLists[0], 0, 1);
    grid->addWidget(h, 1, 0);
    grid->addWidget(sizeLists[1], 1, 1);
    // The cells caption spans both rows, as does the pixels caption in the last column.
    grid->addWidget(cells, 0, 2, 2, 1);
    grid->addWidget(pixelLabels[0], 0, 3);
    grid->addWidget(pixelLabels[1], 1, 3);
    grid->addWidget(pixels, 0, 4, 2, 1);

    auto *ok = new QPushButton(QStringLiteral("OK"));
    auto *cancel = new QPushButton(QStringLiteral("キャンセル"));
    ok->setDefault(true);
    ok->setAutoDefault(true);
    connect(ok, &QPushButton::clicked, this, &SizeDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &SizeDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 2, 0, 1, 5);
    // A fixed size constraint makes the dialog take its layout's size hint and keeps the user from
    // resizing it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void SizeDialog::fromModel()
{
    if (!model_)
        return;
    // setCurrentIndex emits currentIndexChanged, which with the flag clear would feed the index
    // straight back into the model.
    syncing_ = true;
    for (int i = 0; i < 2; ++i) {
        sizeLists[i]->setCurrentIndex(model_->listIndex(i));
        pixelLabels[i]->setText(model_->pixelLabel(i));
    }
    syncing_ = false;
}

void SizeDialog::run(SizeDialogModel &model)
{
    model_ = &model;
    auto previous = model.onChanged;
    // Whatever handler onChanged held before still hears each change, and the dialog refreshes
    // after it.
    model.onChanged = [this, previous] {
        if (previous)
            previous();
        fromModel();
    };
    fromModel();
    exec();
    // Restored once exec returns, so the model stops calling into the closed dialog; model_ is
    // cleared so later list signals are ignored.
    model.onChanged = previous;
    model_ = nullptr;
}

