#pragma once

#include "picture/ModelForm.h"

class QComboBox;
class QLabel;
class SizeDialogModel;

// The map size dialog's form: shows the size model's two lists (cells) and
// pixel labels; the model resizes the map.
class SizeDialog : public ModelForm {
    Q_OBJECT
public:
    explicit SizeDialog(QWidget *parent = nullptr);

    // Modal until OK, cancel or the title bar's close.
    void run(SizeDialogModel &model);

    QComboBox *sizeLists[2];
    QLabel *pixelLabels[2];

private:
    void fromModel();

    SizeDialogModel *model_ = nullptr;
    bool syncing_ = false;
};
