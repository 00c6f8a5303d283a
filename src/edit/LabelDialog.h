#pragma once

#include "picture/ModelForm.h"

#include <functional>

class Interaction;
class LabelDialogModel;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The label dialog's form: shows the model's controls and preview and hands
// every change to the model, which re-renders.
class LabelDialog : public ModelForm {
    Q_OBJECT
public:
    explicit LabelDialog(QWidget *parent = nullptr);

    // Modal until OK, cancel, Esc or the title bar's close.
    void run(LabelDialogModel &model, Interaction &ui);
    // The form follows the model and hands it every change until detached;
    // run() does both around the modal loop.
    void attach(LabelDialogModel &model, Interaction &ui);
    void detach();

    QComboBox *faceBox;
    QComboBox *sizeBox;
    QCheckBox *verticalBox;
    QCheckBox *edgeBox;
    QCheckBox *backgroundBox;
    QPushButton *colourButtons[3];
    QRadioButton *alignmentButtons[3];
    QLineEdit *textEdit;
    QLabel *previewLabel;

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void fromModel();
    void showPreview();
    void showColours();
    void nameOptions();

    LabelDialogModel *model_ = nullptr;
    Interaction *ui_ = nullptr;
    bool syncing_ = false;
    std::function<void()> previousOnChanged_;
};
