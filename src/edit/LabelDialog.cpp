#include "edit/LabelDialog.h"

#include "edit/LabelDialogModel.h"
#include "picture/Interaction.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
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

Form5::Form5(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    Picture3 = new QLabel;
    Picture3->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Picture3->setLineWidth(LabelDialogModel::kPreviewBorder);
    Picture3->setFixedSize(LabelDialogModel::kPreviewSize + 2 * LabelDialogModel::kPreviewBorder,
                           LabelDialogModel::kPreviewSize + 2 * LabelDialogModel::kPreviewBorder);
    Picture3->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    ComboFont = new QComboBox;
    ComboFont->setEditable(false);
    ComboFont->setMaxVisibleItems(16);
    ComboSize = new QComboBox;
    ComboSize->setEditable(false);
    ComboSize->addItems(LabelDialogModel::sizes());
    ComboSize->setMaxVisibleItems(16);
    CheckTate = new QCheckBox(QStringLiteral("縦書き"));
    CheckFuchi = new QCheckBox(QStringLiteral("縁取色"));
    CheckHaikei = new QCheckBox(QStringLiteral("背景色"));
    for (int i = 0; i < 3; ++i) {
        Command2[i] = new QPushButton;
        Command2[i]->setAutoDefault(false);
        Command2[i]->setFixedWidth(56);
        Command2[i]->setIconSize(QSize(40, 14));
        Option1[i] = new QRadioButton;
    }
    Text1 = new QLineEdit;
    Text1->installEventFilter(this);
    Text1->setMinimumWidth(220);

    auto *form = new QGridLayout;
    int row = 0;
    form->addWidget(new QLabel(QStringLiteral("フォント")), row, 0);
    form->addWidget(ComboFont, row++, 1, 1, 2);
    form->addWidget(new QLabel(QStringLiteral("サイズ")), row, 0);
    form->addWidget(ComboSize, row, 1);
    form->addWidget(CheckTate, row++, 2);
    form->addWidget(new QLabel(QStringLiteral("文字色")), row, 0);
    form->addWidget(Command2[0], row++, 1, Qt::AlignLeft);
    form->addWidget(CheckFuchi, row, 0);
    form->addWidget(Command2[1], row++, 1, Qt::AlignLeft);
    form->addWidget(CheckHaikei, row, 0);
    form->addWidget(Command2[2], row++, 1, Qt::AlignLeft);

    auto *placement = new QGroupBox(QStringLiteral("配置"));
    auto *placementRow = new QHBoxLayout(placement);
    auto *group = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        group->addButton(Option1[i], i);
        placementRow->addWidget(Option1[i]);
    }
    form->addWidget(placement, row++, 0, 1, 3);
    form->addWidget(new QLabel(QStringLiteral("文字入力")), row++, 0, 1, 3);
    form->addWidget(Text1, row++, 0, 1, 3);
    form->setRowStretch(row++, 1);

    auto *ok = new QPushButton(QStringLiteral("OK"));
    auto *cancel = new QPushButton(QStringLiteral("キャンセル"));
    ok->setDefault(true);
    ok->setAutoDefault(true);
    cancel->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    form->addLayout(buttons, row++, 0, 1, 3);

    auto *top = new QHBoxLayout(this);
    top->addWidget(Picture3, 0, Qt::AlignTop);
    top->addLayout(form);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Top to bottom as the controls stand, whatever order the layout made them in.
    QWidget *order[] = {ComboFont, ComboSize, CheckTate, Command2[0], CheckFuchi, Command2[1], CheckHaikei,
                        Command2[2], Option1[0], Option1[1], Option1[2], Text1, ok, cancel};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(ok, &QPushButton::clicked, this, &Form5::accept);
    connect(cancel, &QPushButton::clicked, this, &Form5::reject);
    connect(ComboFont, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!syncing_ && model_)
            model_->setFaceIndex(i);
    });
    connect(ComboSize, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!syncing_ && model_)
            model_->setSizeIndex(i);
    });
    connect(CheckTate, &QCheckBox::toggled, this, [this](bool on) {
        if (!syncing_ && model_) {
            model_->setVertical(on);
            nameOptions();
        }
    });
    connect(CheckFuchi, &QCheckBox::toggled, this, [this](bool on) {
        if (!syncing_ && model_)
            model_->setEdge(on);
    });
    connect(CheckHaikei, &QCheckBox::toggled, this, [this](bool on) {
        if (!syncing_ && model_)
            model_->setBackground(on);
    });
    connect(group, &QButtonGroup::idClicked, this, [this](int i) {
        if (!syncing_ && model_)
            model_->setAlignment(i);
    });
    connect(Text1, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (!syncing_ && model_)
            model_->setText(t);
    });
    for (int i = 0; i < 3; ++i)
        connect(Command2[i], &QPushButton::clicked, this, [this, i] {
            if (!model_ || !ui_)
                return;
            model_->chooseColour(i, *ui_);
            showColours();
        });
}

void Form5::nameOptions()
{
    const bool v = CheckTate->isChecked();
    Option1[0]->setText(v ? QStringLiteral("上") : QStringLiteral("左"));
    Option1[1]->setText(QStringLiteral("中央"));
    Option1[2]->setText(v ? QStringLiteral("下") : QStringLiteral("右"));
}

void Form5::showColours()
{
    if (!model_)
        return;
    for (int i = 0; i < 3; ++i) {
        QPixmap swatch(Command2[i]->iconSize());
        swatch.fill(toQColor(model_->colour(i)));
        QPainter p(&swatch);
        p.setPen(Qt::gray);
        p.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
        p.end();
        Command2[i]->setIcon(QIcon(swatch));
    }
}

void Form5::showPreview()
{
    if (model_)
        Picture3->setPixmap(QPixmap::fromImage(model_->preview()));
}

void Form5::fromModel()
{
    if (!model_)
        return;
    syncing_ = true;
    if (ComboFont->count() != model_->faces().size()) {
        ComboFont->clear();
        ComboFont->addItems(model_->faces());
    }
    ComboFont->setCurrentIndex(model_->faceIndex());
    ComboSize->setCurrentIndex(model_->sizeIndex());
    CheckTate->setChecked(model_->vertical());
    CheckFuchi->setChecked(model_->edge());
    CheckHaikei->setChecked(model_->background());
    Option1[model_->alignment()]->setChecked(true);
    Text1->setText(model_->text());
    setWindowTitle(model_->caption());
    syncing_ = false;
    nameOptions();
    showColours();
    showPreview();
}

void Form5::attach(LabelDialogModel &model, Interaction &ui)
{
    model_ = &model;
    ui_ = &ui;
    previousOnChanged_ = model.onChanged;
    model.onChanged = [this] {
        if (previousOnChanged_)
            previousOnChanged_();
        showPreview();
    };
    fromModel();
}

void Form5::detach()
{
    if (model_)
        model_->onChanged = previousOnChanged_;
    previousOnChanged_ = nullptr;
    model_ = nullptr;
    ui_ = nullptr;
}

void Form5::run(LabelDialogModel &model, Interaction &ui)
{
    attach(model, ui);
    exec();
    detach();
}

void Form5::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    Text1->setFocus(Qt::OtherFocusReason);
    Text1->selectAll();
}

bool Form5::eventFilter(QObject *watched, QEvent *e)
{
    // Whenever the text gets the focus its whole text is selected, so typing
    // replaces the prompt. Deferred, or the click that focused it would
    // place the caret and undo the selection.
    if (watched == Text1 && e->type() == QEvent::FocusIn)
        QTimer::singleShot(0, Text1, &QLineEdit::selectAll);
    return QDialog::eventFilter(watched, e);
}

void Form5::accept()
{
    if (model_)
        model_->ok();
    QDialog::accept();
}

void Form5::reject()
{
    if (model_)
        model_->cancel();
    QDialog::reject();
}

void Form5::closeEvent(QCloseEvent *e)
{
    // The title bar's close is a cancel.
    e->ignore();
    reject();
}
