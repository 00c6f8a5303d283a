#pragma once

#include <QDialog>
#include <QImage>

// The preview window: the finished map alone on a maximised window. A click
// on the map steps through the three zooms, Esc closes the window.
class Form2 : public QDialog {
    Q_OBJECT
public:
    Form2(const QImage &map, const QString &caption, QWidget *parent = nullptr);

    int zoomMode() const { return mode_; }
    // The map as shown (Image1); hidden until the first layout.
    QWidget *mapView() const { return view_; }
    void LayoutPreview();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void mapClicked();

    QImage map_;
    QWidget *view_ = nullptr;
    int mode_ = 0;
};
