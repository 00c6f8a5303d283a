#pragma once

#include "app/Editor.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>
#include <array>
#include <memory>

class PictureView;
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

// The main window: lays out and paints what the editor holds, and forwards every event
// to it.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    MainWindow(Interaction &ui, const QString &installDir, const QString &appDataDir,
               const QString &desktopDir, QWidget *parent = nullptr);
    ~MainWindow() override;

    Editor &editor() { return *editor_; }
    PictureView *mapView() const { return mapPicture_; }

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
    QLabel *versionBand_ = nullptr;
    std::array<ImageButton *, 14> toolbarButtons_{};
    std::array<ImageButton *, 4> tabs_{};
    QWidget *paletteFrame_ = nullptr; // the palette's viewport
    QWidget *sheetStrip_ = nullptr;   // holds both sheets, scrolled inside the frame
    PictureView *sheetA_ = nullptr;
    PictureView *sheetB_ = nullptr;
    QPushButton *pageButton_ = nullptr;
    QScrollBar *paletteBar_ = nullptr;
    QWidget *mapFrame_ = nullptr;
    QLabel *sizeLabel_ = nullptr;
    PictureView *mapPicture_ = nullptr; // the map
    QScrollBar *verticalBar_ = nullptr;
    QScrollBar *horizontalBar_ = nullptr;
    KeyTextServer *keyServer_ = nullptr;
    QRect shownPaletteCursor_;
    int shownStripTop_ = 0;
    bool syncing_ = false;
    bool closing_ = false;
};
