#pragma once

#include "app/Editor.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>
#include <array>
#include <memory>

class PictureView;
class FormSize;
class KeyTextServer;

// An image button of the toolbar or a palette tab: its picture, tinted yellow
// while the pointer highlight is on it.
class ImageButton : public QWidget {
    Q_OBJECT
public:
    ImageButton(const QImage &image, QWidget *parent);
    bool highlighted = false;
    std::function<void(int button)> onRelease;
    std::function<void()> onHover;

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;

private:
    QImage image_;
    Qt::MouseButton pressed_ = Qt::NoButton;
};

// Form1: lays out and paints what the editor holds, and forwards every event
// to it.
class Form1 : public QWidget {
    Q_OBJECT
public:
    Form1(Interaction &ui, const QString &installDir, const QString &appDataDir,
               const QString &desktopDir, QWidget *parent = nullptr);
    ~Form1() override;

    Editor &editor() { return *editor_; }
    PictureView *mapView() const { return Picture1_; }

    // Re-reads the editor's state into the widgets.
    void sync();

    // Qt key and modifiers as the editor's key codes and modifier bits.
    static int keyCodeFor(int qtKey);
    static int modifierBitsFor(Qt::KeyboardModifiers m);

    bool listenForKeyText();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;

private:
    void build();
    void setHover(ImageButton *button);
    void applyScrollBar(QScrollBar *bar, const ScrollBar &model);

    std::unique_ptr<Editor> editor_;
    // The controls, named as the editor's state names them.
    QLabel *LabelVVer_ = nullptr;     // version band
    std::array<ImageButton *, 14> CommandOption_{};
    std::array<ImageButton *, 4> Image5_{};
    QWidget *Picture3_ = nullptr;     // palette viewport
    QWidget *PictureImg_ = nullptr;   // strip holding both sheets
    PictureView *PictureA_ = nullptr;
    PictureView *PictureB_ = nullptr;
    QPushButton *CommandANo_ = nullptr;
    QScrollBar *VScrollImg_ = nullptr;
    QWidget *PictureFrm_ = nullptr;   // map frame
    QLabel *LabelS_ = nullptr;
    PictureView *Picture1_ = nullptr; // the map
    QScrollBar *VScroll1_ = nullptr;
    QScrollBar *HScroll1_ = nullptr;
    KeyTextServer *keyServer_ = nullptr;
    QRect shownPaletteCursor_;
    int shownStripTop_ = 0;
    bool syncing_ = false;
    bool closing_ = false;
    // The key press whose command has run, and the control it was delivered
    // to: on its way up to the parents it must not run again.
    const QEvent *keyRun_ = nullptr;
    int keyRunKey_ = 0;
    quint64 keyRunTime_ = 0;
    QPointer<QWidget> keyRunAt_;
};
