#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class SizeDialogModel;

// FormSize: shows the size model's two lists; the model resizes the map.
class FormSize : public QDialog {
    Q_OBJECT
public:
    explicit FormSize(QWidget *parent = nullptr);

    // Modal until OK, cancel or the title bar's close.
    void run(SizeDialogModel &model);

    QComboBox *ComboSize[2];
    QLabel *LabelS[2];

protected:
    void closeEvent(QCloseEvent *e) override;
    void reject() override;
    void accept() override;

private:
    void fromModel();

    SizeDialogModel *model_ = nullptr;
    bool syncing_ = false;
};
