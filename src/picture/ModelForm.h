#pragma once

#include <QDialog>
#include <functional>

class QCloseEvent;

// The window of a modal dialog whose state lives in a window-free model:
// a fixed border without minimise or maximise, and every way of closing it
// (the default button, Cancel, Esc, the title bar's close) ends through the
// model. The title bar's close counts as Cancel unless closeConfirms is set.
class ModelForm : public QDialog {
public:
    explicit ModelForm(QWidget *parent = nullptr);

protected:
    // Set by the form while a model is shown; empty: closing only hides.
    std::function<void()> onConfirm, onCancel;
    bool closeConfirms = false;

    // Closing ends through the model the form shows while it shows one:
    // its ok() or its cancel().
    template <class Model>
    void closeThrough(Model *const &model)
    {
        onConfirm = [&model] {
            if (model)
                model->ok();
        };
        onCancel = [&model] {
            if (model)
                model->cancel();
        };
    }

    // Fits the form to its contents, centres it on its screen and runs it
    // modally.
    void execCentred();

    void accept() override;
    void reject() override;
    void closeEvent(QCloseEvent *e) override;
};
