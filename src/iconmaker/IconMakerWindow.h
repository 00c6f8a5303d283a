#pragma once

#include "iconmaker/IconMaker.h"
#include "iconmaker/IconMakerPictures.h"

#include <QDialog>
#include <QMargins>
#include <array>
#include <functional>

class QLabel;

// A picture button of the icon maker: its picture, and the yellow tint of
// the hover highlight.
class IconMakerButton : public QWidget {
    Q_OBJECT
public:
    IconMakerButton(const QImage &picture, QSize size, QWidget *parent);
    bool highlighted = false;
    std::function<void()> onClick, onHover;

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *) override;

private:
    QImage picture_;
    bool pressed_ = false;
};

// The icon maker's window: lays out the controls, forwards presses, moves,
// keys and dropped files to the icon maker, and paints what it describes.
// Opened modally on an icon maker that outlives it; closing it always offers
// to register the icon.
class IconMakerWindow : public QDialog {
    Q_OBJECT
public:
    IconMakerWindow(IconMaker &maker, const IconMakerPictures &pictures, QWidget *parent = nullptr);
    ~IconMakerWindow() override;

    IconMaker &maker() { return maker_; }

    // The controls, for the layout and for tests.
    QLabel *versionBand = nullptr; // dark band across the top
    QLabel *toolBand = nullptr;    // light green band behind tools and colours
    std::array<IconMakerButton *, 12> toolbarButtons{}; // by command index
    std::array<IconMakerButton *, 8> toolButtons{};
    QWidget *toolFrame = nullptr; // frames the current tool
    QLabel *leftColourBox = nullptr;
    QLabel *rightColourBox = nullptr;
    QWidget *paletteBox = nullptr;
    std::array<QLabel *, 2> positionLabels{};
    std::array<QLabel *, 4> captions{}; // 選択色, 左：, 右：, 実サイズ
    QWidget *zoomedView = nullptr;
    QWidget *shadow = nullptr;
    QWidget *iconFrame = nullptr;
    QWidget *realSizeIcon = nullptr;

    // The button the hover highlight lies on, or none.
    IconMakerButton *highlightedButton() const { return hovered_; }

    // Brings the widgets in line with the icon maker after every event.
    void sync();

    // The top-left of the window's frame (what move() places) that centres
    // the framed window on the screen, given the client size and the frame
    // the window manager adds.
    static QPoint centredFramePosition(const QRect &screen, QSize client, const QMargins &frame);

    void setVisible(bool visible) override;

protected:
    void moveEvent(QMoveEvent *e) override;

private:
    void centreOnScreen(const QMargins &frame);
    // Moves still to check while the window manager frames the window.
    int placing_ = 0;
    QMargins placedFrame_;

public:

protected:
    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build(const IconMakerPictures &pictures);
    void setHover(IconMakerButton *button);
    void openDropped(const QList<QUrl> &urls);

    IconMaker &maker_;
    IconMakerButton *hovered_ = nullptr;
};
