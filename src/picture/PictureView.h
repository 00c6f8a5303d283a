#pragma once

#include "picture/Overlay.h"
#include "picture/Picture.h"

#include <QWidget>
#include <functional>
#include <vector>

// Shows a picture at 1:1 with its overlays above it. Only the exposed part is
// composed, so moving a cursor repaints a few cells, not the whole map.
class PictureView : public QWidget {
    Q_OBJECT
public:
    explicit PictureView(QWidget *parent = nullptr);

    void setPicture(const Picture *picture);
    void setOverlays(std::vector<const Overlay *> overlays) { overlays_ = std::move(overlays); }
    // Follows the picture's size and repaints when its image changed: only
    // `changed` (in picture pixels) when the caller knows where it changed,
    // else all of it.
    void refresh(QRect changed = QRect());

    std::function<void(QMouseEvent *)> onPress, onMove, onRelease, onDoubleClick;

    // Composes picture and overlays for the given rectangle of the picture.
    static QImage compose(const QImage &image, const std::vector<const Overlay *> &overlays, QRect area);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;

private:
    const Picture *picture_ = nullptr;
    std::vector<const Overlay *> overlays_;
    qint64 shownKey_ = 0;
};
