/*
 * Builds the line dialog's fixed-size window: a column of five checkable width buttons in an
 * exclusive group, a colour button, a button that takes the road colour, and OK and Cancel. Clicks
 * go to the attached LineDialogModel. The form redraws itself through the model's onChanged, which
 * attach() takes over and detach() restores. run() does both around a modal loop and turns any
 * close that leaves the model visible into a cancel.
 */
#include "edit/LineDialog.h"

#include "edit/LineDialogAccessible.h"
#include "edit/LineDialogModel.h"
#include "picture/Interaction.h"
#include "picture/WidgetColours.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The face of a width button: a horizontal stroke of that width.
QIcon strokeIcon(int width)
{
    // The image is a transparent 72 × 20, matching the icon size each button is given below.
    QImage img(72, 20, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    // The stroke is centred on row 10. Width 5 starts at 10 - 2 = 8 and covers rows 8 to 12; width
    // 16 covers rows 2 to 17.
    p.fillRect(QRect(8, 10 - width / 2, 56, width), Qt::black);
    return QIcon(QPixmap::fromImage(img));
}

} // namespace

LineDialog::LineDialog(QWidget *parent)
    : ModelForm(parent)
{
    closeThrough(model_);
    // The accessibility factory is installed before any width button exists.
    publishLineWidths();
    auto *grid = new QGridLayout(this);
    auto *widthLabel = new QLabel(QStringLiteral("線の太さ"));
    grid->addWidget(widthLabel, 0, 0);
    auto *group = new QButtonGroup(this);
    group->setExclusive(true);
    auto *widths = new QVBoxLayout;
    widths->setSpacing(2);
    for (int i = 0; i < int(widthButtons.size()); ++i) {
        auto *b = new QToolButton;
        b->setCheckable(true);
        b->setIcon(strokeIcon(LineDialogModel::kWidths[std::size_t(i)]));
        b->setIconSize(QSize(72, 20));
        b->setToolTip(QString::number(LineDialogModel::kWidths[std::size_t(i)]));
        // The button id is its index in kWidths, which idClicked hands to chooseWidth.
        group->addButton(b, i);
        widths->addWidget(b);
        widthButtons[std::size_t(i)] = b;
    }
    connect(group, &QButtonGroup::idClicked, this, [this](int i) {
        if (model_)
            model_->chooseWidth(i);
    });
    grid->addLayout(widths, 1, 0, 3, 1);

    grid->addWidget(new QLabel(QStringLiteral("線の色")), 0, 1);
    colourButton = new QPushButton;
    colourButton->setFixedSize(72, 32);
    // Without auto-default, focusing this button does not take Enter away from OK.
    colourButton->setAutoDefault(false);
    connect(colourButton, &QPushButton::clicked, this, [this] {
        if (model_ && ui_)
            model_->pickColour(*ui_);
    });
    grid->addWidget(colourButton, 1, 1);
    roadColourButton = new QPushButton(QStringLiteral("道路の色"));
    roadColourButton->setAutoDefault(false);
    connect(roadColourButton, &QPushButton::clicked, this, [this] {
        if (model_)
            model_->takeRoadColour();
    });
    grid->addWidget(roadColourButton, 2, 1);

    okButton = new QPushButton(QStringLiteral("O　　K"));
    okButton->setAccessibleName(QStringLiteral("OK")); // not "O, K" spelt out
    cancelButton = new QPushButton(QStringLiteral("キャンセル"));
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &LineDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &LineDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    grid->addLayout(buttons, 4, 0, 1, 2);
    // The window takes its layout's size and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void LineDialog::fromModel()
{
    if (!model_)
        return;
    setWindowTitle(model_->caption);
    // chooseWidth keeps the choice within 0 to 4, so it names one of the buttons. The exclusive
    // group unchecks the rest.
    widthButtons[std::size_t(model_->widthChoice())]->setChecked(true);
    showColour(colourButton, model_->colour(), QStringLiteral("線の色"));
}

void LineDialog::attach(LineDialogModel &model, Interaction &ui)
{
    model_ = &model;
    ui_ = &ui;
    // The handler already in place is kept so detach() can put it back. Until then, the model's
    // changes reach only this form.
    previousOnChanged_ = model.onChanged;
    model.onChanged = [this] { fromModel(); };
    fromModel();
}

void LineDialog::detach()
{
    if (model_)
        model_->onChanged = previousOnChanged_;
    previousOnChanged_ = nullptr;
    model_ = nullptr;
    ui_ = nullptr;
}

void LineDialog::run(LineDialogModel &model, Interaction &ui)
{
    attach(model, ui);
    // The chosen width has the focus, as in a group of option buttons.
    widthButtons[std::size_t(model.widthChoice())]->setFocus();
    execCentred();
    if (model.visible()) // closed some other way: that is a cancel
        model.cancel();
    detach();
}

