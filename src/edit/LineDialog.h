#pragma once

#include "picture/ModelForm.h"

#include <array>
#include <functional>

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
    // The form follows the model and hands it every click until detached;
    // run() does both around the modal loop.
    void attach(LineDialogModel &model, Interaction &ui);
    void detach();

    std::array<QToolButton *, 5> widthButtons{};
    QPushButton *colourButton = nullptr;
    QPushButton *roadColourButton = nullptr;
    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;

private:
    void fromModel();

    LineDialogModel *model_ = nullptr;
    Interaction *ui_ = nullptr;
    std::function<void()> previousOnChanged_;
};
