#pragma once

#include "picture/ModelForm.h"

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class PrintDialogModel;

// The print dialog's window: shows the model's printer list, paper and
// copies; every close, by button, Esc or the title bar, goes through the model.
class PrintDialog : public ModelForm {
    Q_OBJECT
public:
    explicit PrintDialog(QWidget *parent = nullptr);

    // Modal until "印刷開始", "キャンセル", Esc or the title bar's close.
    void run(PrintDialogModel &model);
    // Shows the model without a loop of its own; run uses it.
    void attach(PrintDialogModel *model);

    // "プロパティ" asks for the chosen printer's own setup.
    std::function<void(const QString &printer)> onProperties;

    QComboBox *printerList;
    QPushButton *propertiesButton;
    QLabel *borderlessNote;
    QComboBox *paperList;
    QLineEdit *copiesField;
    QPushButton *printButton;
    QPushButton *cancelButton;

private:
    void fromModel();

    PrintDialogModel *model_ = nullptr;
    bool syncing_ = false;
};
