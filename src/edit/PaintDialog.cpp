/*
 * Builds the paint dialog's fixed-size window: background and outline colour buttons on the left,
 * and the model's preview at the centre of a 3 × 3 grid. A checkable side button sits above, right
 * of, below and left of the preview, with OK and Cancel beneath. Clicks go to the attached
 * PaintDialogModel, and fromModel() copies colours, sides and preview back whenever the model's
 * onChanged fires. attach() takes that callback over and detach() restores it. run() wraps both
 * around the modal loop and cancels the model if it is still visible afterwards.
 */
#include "edit/PaintDialog.h"

#include "edit/PaintDialogModel.h"
#include "picture/Interaction.h"
#include "picture/WidgetColours.h"

#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {

} // namespace

PaintDialog::PaintDialog(QWidget *parent)
    : ModelForm(parent)
{
    closeThrough(model_);
    auto *outer = new QGridLayout(this);

    const std::array<QString, 2> headings{QStringLiteral("背景の色"), QStringLiteral("囲い線の色")};
    for (int i = 0; i < 2; ++i) {
        // Index 0 is the background and 1 the outline, matching pickColour. Each heading sits in
        // row 2i and its button in row 2i + 1.
        outer->addWidget(new QLabel(headings[std::size_t(i)]), 2 * i, 0);
        auto *b = new QPushButton;
        b->setFixedSize(72, 32);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] {
            if (model_ && ui_)
                model_->pickColour(i, *ui_);
        });
        outer->addWidget(b, 2 * i + 1, 0);
        colourButtons[std::size_t(i)] = b;
    }

    // The preview with a side button on each of its four sides.
    auto *sides = new QGridLayout;
    preview = new QLabel;
    preview->setFixedSize(PaintDialogModel::kPreviewSize, PaintDialogModel::kPreviewSize);
    sides->addWidget(preview, 1, 1, Qt::AlignCenter);
    // The positions follow the side order top, right, bottom, left, matching
    // PaintDialogModel::Side, around the preview at column 1, row 1.
    const std::array<QPoint, 4> at{QPoint(1, 0), QPoint(2, 1), QPoint(1, 2), QPoint(0, 1)}; // column, row
    for (int i = 0; i < 4; ++i) {
        auto *b = new QPushButton(QStringLiteral("囲い線"));
        // Four buttons read alike; the name says which side each one is.
        static const char *const names[] = {"囲い線 上", "囲い線 右", "囲い線 下", "囲い線 左"};
        b->setAccessibleName(QString::fromUtf8(names[i]));
        b->setCheckable(true);
        b->setAutoDefault(false);
        // A side that is on must read as pressed in under any style.
        b->setStyleSheet(QStringLiteral("QPushButton { padding: 3px 10px; border: 1px solid #808080; border-radius: 3px;"
                                        " background-color: #f0f0f0; }"
                                        "QPushButton:checked { background-color: #a8a8a8; border: 2px inset #505050; }"));
        connect(b, &QPushButton::toggled, this, [this, i](bool on) {
            // Only a real change reaches the model, so no redundant redraw follows.
            if (model_ && model_->side(i) != on)
                model_->setSide(i, on);
        });
        sides->addWidget(b, at[std::size_t(i)].y(), at[std::size_t(i)].x(), Qt::AlignCenter);
        sideButtons[std::size_t(i)] = b;
    }
    outer->addLayout(sides, 0, 1, 4, 1);

    okButton = new QPushButton(QStringLiteral("O　　K"));
    okButton->setAccessibleName(QStringLiteral("OK")); // not "O, K" spelt out
    cancelButton = new QPushButton(QStringLiteral("キャンセル"));
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &PaintDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &PaintDialog::reject);
    auto *buttons = new QHBoxLayout;
    // The stretch pushes OK and Cancel to the right.
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    outer->addLayout(buttons, 4, 0, 1, 2);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void PaintDialog::fromModel()
{
    if (!model_)
        return;
    setWindowTitle(model_->caption);
    showColour(colourButtons[0], model_->background(), QStringLiteral("背景の色"));
    showColour(colourButtons[1], model_->outline(), QStringLiteral("囲い線の色"));
    for (int i = 0; i < 4; ++i) {
        // Blocking toggled while the state is set keeps a redraw from sending the model's own
        // value back to it.
        const QSignalBlocker quiet(sideButtons[std::size_t(i)]);
        sideButtons[std::size_t(i)]->setChecked(model_->side(i));
    }
    // The preview is read after the model's redraw, so it shows the current colours and sides.
    preview->setPixmap(QPixmap::fromImage(model_->preview()));
}

void PaintDialog::attach(PaintDialogModel &model, Interaction &ui)
{
    model_ = &model;
    ui_ = &ui;
    // The handler already in place is kept so detach() can restore it.
    previousOnChanged_ = model.onChanged;
    model.onChanged = [this] { fromModel(); };
    fromModel();
}

void PaintDialog::detach()
{
    if (model_)
        model_->onChanged = previousOnChanged_;
    previousOnChanged_ = nullptr;
    model_ = nullptr;
    ui_ = nullptr;
}

void PaintDialog::run(PaintDialogModel &model, Interaction &ui)
{
    attach(model, ui);
    okButton->setFocus();
    execCentred();
    if (model.visible()) // closed some other way: that is a cancel
        model.cancel();
    detach();
}

