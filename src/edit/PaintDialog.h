#pragma once

#include "picture/ModelForm.h"

#include <array>
#include <functional>

class Interaction;
class PaintDialogModel;
class QLabel;
class QPushButton;

// The paint dialog's window: shows the model and forwards clicks to it.
class PaintDialog : public ModelForm {
    Q_OBJECT
public:
    explicit PaintDialog(QWidget *parent = nullptr);

    // Modal until OK, cancel, Esc or the close box; colours are chosen
    // through ui.
    void run(PaintDialogModel &model, Interaction &ui);
    // The form follows the model and hands it every click until detached;
    // run() does both around the modal loop.
    void attach(PaintDialogModel &model, Interaction &ui);
    void detach();

    std::array<QPushButton *, 2> colourButtons{};
    std::array<QPushButton *, 4> sideButtons{}; // top, right, bottom, left
    QLabel *preview = nullptr;
    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;

private:
    void fromModel();

    PaintDialogModel *model_ = nullptr;
    Interaction *ui_ = nullptr;
    std::function<void()> previousOnChanged_;
};
