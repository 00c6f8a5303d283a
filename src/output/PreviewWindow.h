#pragma once

#include <QDialog>

class PreviewModel;

// The preview window: the finished map alone on a maximised window. A click
// on the map steps through the three zooms, Esc closes the window.
class PreviewWindow : public QDialog {
    Q_OBJECT
public:
    explicit PreviewWindow(PreviewModel &model, QWidget *parent = nullptr);

    // The map as shown; hidden until the first layout.
    QWidget *mapView() const { return view_; }
    void LayoutPreview();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    PreviewModel &model_;
    QWidget *view_ = nullptr;
};
