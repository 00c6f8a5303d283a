#pragma once

#include <QDialog>
#include <array>

class Interaction;
class LineDialogModel;
class QPushButton;
class QToolButton;

// The line dialog's window: shows the model and forwards clicks to it.
class LineDialog : public QDialog {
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

protected:
    void closeEvent(QCloseEvent *e) override;
    void reject() override;
    void accept() override;

private:
    void fromModel();

    LineDialogModel *model_ = nullptr;
    Interaction *ui_ = nullptr;
};
