#pragma once

#include "picture/ModelForm.h"

#include <array>

class Interaction;
class LineDialogModel;
class QPushButton;
class QToolButton;

// The line dialog's window: shows the model and forwards clicks to it.
class LineDialog : public ModelForm {
    Q_OBJECT
public:
    explicit LineDialog(QWidget *parent = nullptr);

    // Modal until OK, cancel, Esc or the close box; colours are chosen
    // through ui.
    void run(LineDialogModel &model, Interaction &ui);

    std::array<QToolButton *, 5> widthButtons{};
    QPushButton *colourButton = nullptr;
    QPushButton *roadColourButton = nullptr;
    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;

private:
    void fromModel();

    LineDialogModel *model_ = nullptr;
    Interaction *ui_ = nullptr;
};
