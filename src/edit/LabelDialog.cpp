/*
 * Builds the label dialog's controls beside a preview and keeps them in step with a
 * LabelDialogModel. attach hooks the model's onChanged, chaining any handler already there, to
 * redraw the preview, then fills the controls from the model. While it does so syncing_ is set, so
 * the signals those setters fire are not handed back to the model. After that, each control's
 * signal passes the user's change to the model. run wraps the modal loop in attach and detach, and
 * detach puts the earlier onChanged back.
 */
#include "edit/LabelDialog.h"

#include "edit/LabelDialogModel.h"
#include "picture/ColourName.h"
#include "picture/Interaction.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <iterator>

LabelDialog::LabelDialog(QWidget *parent)
    : ModelForm(parent)
{
    closeThrough(model_);
    previewLabel = new QLabel;
    previewLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The border is drawn inside the fixed size, so the widget is the preview size plus one border
    // on each side.
    previewLabel->setLineWidth(LabelDialogModel::kPreviewBorder);
    previewLabel->setFixedSize(LabelDialogModel::kPreviewSize + 2 * LabelDialogModel::kPreviewBorder,
                           LabelDialogModel::kPreviewSize + 2 * LabelDialogModel::kPreviewBorder);
    previewLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    faceBox = new QComboBox;
    faceBox->setEditable(false);
    faceBox->setMaxVisibleItems(16);
    sizeBox = new QComboBox;
    sizeBox->setEditable(false);
    sizeBox->addItems(LabelDialogModel::sizes());
    sizeBox->setMaxVisibleItems(16);
    verticalBox = new QCheckBox(QStringLiteral("縦書き"));
    edgeBox = new QCheckBox(QStringLiteral("縁取色"));
    backgroundBox = new QCheckBox(QStringLiteral("背景色"));
    // Index i means the same thing everywhere: colour 0 text, 1 edge, 2 background, as in the
    // model's colour(i); alignment 0 left or top, 1 centre, 2 right or bottom.
    for (int i = 0; i < 3; ++i) {
        colourButtons[i] = new QPushButton;
        colourButtons[i]->setAutoDefault(false);
        colourButtons[i]->setFixedWidth(56);
        colourButtons[i]->setIconSize(QSize(40, 14));
        alignmentButtons[i] = new QRadioButton;
    }
    textEdit = new QLineEdit;
    // The filter selects the whole text on every focus-in (see eventFilter).
    textEdit->installEventFilter(this);
    textEdit->setMinimumWidth(220);

    auto *form = new QGridLayout;
    int row = 0;
    // Each caption is its control's buddy, which also names the control.
    auto caption = [](const QString &text, QWidget *buddy) {
        auto *l = new QLabel(text);
        l->setBuddy(buddy);
        return l;
    };
    form->addWidget(caption(QStringLiteral("フォント"), faceBox), row, 0);
    form->addWidget(faceBox, row++, 1, 1, 2);
    form->addWidget(caption(QStringLiteral("サイズ"), sizeBox), row, 0);
    form->addWidget(sizeBox, row, 1);
    form->addWidget(verticalBox, row++, 2);
    form->addWidget(caption(QStringLiteral("文字色"), colourButtons[0]), row, 0);
    form->addWidget(colourButtons[0], row++, 1, Qt::AlignLeft);
    form->addWidget(edgeBox, row, 0);
    form->addWidget(colourButtons[1], row++, 1, Qt::AlignLeft);
    form->addWidget(backgroundBox, row, 0);
    form->addWidget(colourButtons[2], row++, 1, Qt::AlignLeft);

    auto *placement = new QGroupBox(QStringLiteral("配置"));
    auto *placementRow = new QHBoxLayout(placement);
    // The button ids are the alignment indices, so idClicked hands the model its value directly.
    auto *group = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        group->addButton(alignmentButtons[i], i);
        placementRow->addWidget(alignmentButtons[i]);
    }
    form->addWidget(placement, row++, 0, 1, 3);
    form->addWidget(caption(QStringLiteral("文字入力"), textEdit), row++, 0, 1, 3);
    form->addWidget(textEdit, row++, 0, 1, 3);
    form->setRowStretch(row++, 1);

    auto *ok = new QPushButton(QStringLiteral("OK"));
    auto *cancel = new QPushButton(QStringLiteral("キャンセル"));
    // OK is the default, so Enter in the text field accepts. No other button is auto-default, so
    // focusing one never takes Enter away from OK.
    ok->setDefault(true);
    ok->setAutoDefault(true);
    cancel->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    form->addLayout(buttons, row++, 0, 1, 3);

    auto *top = new QHBoxLayout(this);
    top->addWidget(previewLabel, 0, Qt::AlignTop);
    top->addLayout(form);
    // The dialog takes its layout's size and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Top to bottom as the controls stand, whatever order the layout made them in.
    QWidget *order[] = {faceBox, sizeBox, verticalBox, colourButtons[0], edgeBox, colourButtons[1], backgroundBox,
                        colourButtons[2], alignmentButtons[0], alignmentButtons[1], alignmentButtons[2], textEdit, ok, cancel};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(ok, &QPushButton::clicked, this, &LabelDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &LabelDialog::reject);
    // When syncing_ is set, the change came from fromModel and is not sent back. When model_ is
    // null, the form is detached and the change is dropped.
    connect(faceBox, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!syncing_ && model_)
            model_->setFaceIndex(i);
    });
    connect(sizeBox, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!syncing_ && model_)
            model_->setSizeIndex(i);
    });
    connect(verticalBox, &QCheckBox::toggled, this, [this](bool on) {
        if (!syncing_ && model_) {
            // The alignment captions follow the writing direction, so they are renamed as soon as
            // it changes.
            model_->setVertical(on);
            nameOptions();
        }
    });
    connect(edgeBox, &QCheckBox::toggled, this, [this](bool on) {
        if (!syncing_ && model_)
            model_->setEdge(on);
    });
    connect(backgroundBox, &QCheckBox::toggled, this, [this](bool on) {
        if (!syncing_ && model_)
            model_->setBackground(on);
    });
    // idClicked fires only on a user's click, not on the setChecked in fromModel.
    connect(group, &QButtonGroup::idClicked, this, [this](int i) {
        if (!syncing_ && model_)
            model_->setAlignment(i);
    });
    connect(textEdit, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (!syncing_ && model_)
            model_->setText(t);
    });
    for (int i = 0; i < 3; ++i)
        connect(colourButtons[i], &QPushButton::clicked, this, [this, i] {
            // Choosing a colour needs the Interaction too. Afterwards only the swatches are
            // redrawn here.
            if (!model_ || !ui_)
                return;
            model_->chooseColour(i, *ui_);
            showColours();
        });
}

void LabelDialog::nameOptions()
{
    const bool v = verticalBox->isChecked();
    alignmentButtons[0]->setText(v ? QStringLiteral("上") : QStringLiteral("左"));
    alignmentButtons[1]->setText(QStringLiteral("中央"));
    alignmentButtons[2]->setText(v ? QStringLiteral("下") : QStringLiteral("右"));
}

void LabelDialog::showColours()
{
    if (!model_)
        return;
    // In the same order as colourButtons.
    static const char *const purposes[] = {"文字色", "縁取色", "背景色"};
    for (int i = 0; i < 3; ++i) {
        // The button shows only a swatch, so its accessible name carries the purpose and a
        // description of the colour.
        colourButtons[i]->setAccessibleName(QString::fromUtf8(purposes[i]) + QLatin1Char(' ')
                                            + colourDescription(model_->colour(i)));
        QPixmap swatch(colourButtons[i]->iconSize());
        swatch.fill(toQColor(model_->colour(i)));
        QPainter p(&swatch);
        p.setPen(Qt::gray);
        // Shrunk by one because a one-pixel pen draws a rectangle one pixel past its width and
        // height; this keeps the frame's right and bottom edges on the 40 x 14 swatch.
        p.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
        p.end();
        colourButtons[i]->setIcon(QIcon(swatch));
    }
}

void LabelDialog::showPreview()
{
    if (model_)
        previewLabel->setPixmap(QPixmap::fromImage(model_->preview()));
}

void LabelDialog::fromModel()
{
    if (!model_)
        return;
    syncing_ = true;
    // Refilled only when the count differs, so the list is not rebuilt on every sync. Clearing it
    // fires currentIndexChanged, which syncing_ keeps from the model.
    if (faceBox->count() != model_->faces().size()) {
        faceBox->clear();
        faceBox->addItems(model_->faces());
    }
    faceBox->setCurrentIndex(model_->faceIndex());
    sizeBox->setCurrentIndex(model_->sizeIndex());
    verticalBox->setChecked(model_->vertical());
    edgeBox->setChecked(model_->edge());
    backgroundBox->setChecked(model_->background());
    // model_->alignment() must be 0 to 2, since it indexes the three buttons.
    alignmentButtons[model_->alignment()]->setChecked(true);
    textEdit->setText(model_->text());
    setWindowTitle(model_->caption());
    // Cleared before the three calls below, none of which writes to the model.
    syncing_ = false;
    nameOptions();
    showColours();
    showPreview();
}

void LabelDialog::attach(LabelDialogModel &model, Interaction &ui)
{
    model_ = &model;
    ui_ = &ui;
    // The earlier handler is kept and still called first, so whoever listened before attach keeps
    // hearing changes; detach restores it.
    previousOnChanged_ = model.onChanged;
    model.onChanged = [this] {
        if (previousOnChanged_)
            previousOnChanged_();
        showPreview();
    };
    fromModel();
}

void LabelDialog::detach()
{
    if (model_)
        model_->onChanged = previousOnChanged_;
    previousOnChanged_ = nullptr;
    model_ = nullptr;
    ui_ = nullptr;
}

void LabelDialog::run(LabelDialogModel &model, Interaction &ui)
{
    attach(model, ui);
    // Blocks until the dialog closes. Detaching afterwards stops later model changes from reaching
    // the hidden form.
    exec();
    detach();
}

void LabelDialog::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // The Enter functions put a prompt in the text. Selecting it all on show lets the first
    // keystroke replace it.
    textEdit->setFocus(Qt::OtherFocusReason);
    textEdit->selectAll();
}

bool LabelDialog::eventFilter(QObject *watched, QEvent *e)
{
    // Whenever the text gets the focus its whole text is selected, so typing
    // replaces the prompt. Deferred, or the click that focused it would
    // place the caret and undo the selection.
    if (watched == textEdit && e->type() == QEvent::FocusIn)
        QTimer::singleShot(0, textEdit, &QLineEdit::selectAll);
    // The focus-in is only watched, never consumed, so the line edit still gets it.
    return QDialog::eventFilter(watched, e);
}

