#include "output/PreviewWindow.h"

#include "output/PreviewModel.h"

#include <QKeyEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QPainter>
#include <functional>

namespace {

// Stretches the map to its own size with hard-edged pixels, the way the
// map is edited, rather than blurring it.
class MapView : public QWidget {
public:
    MapView(const QImage &map, QWidget *parent)
        : QWidget(parent)
        , map_(map)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    std::function<void()> onClick;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.setClipRect(event->rect());
        p.drawImage(rect(), map_);
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClick)
            onClick();
    }

private:
    const QImage &map_;
};

} // namespace

PreviewWindow::PreviewWindow(PreviewModel &model, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint)
    , model_(model)
{
    setWindowTitle(model_.caption());
    auto *view = new MapView(model_.map(), this);
    view->onClick = [this] {
        model_.clickMap();
        LayoutPreview();
    };
    view->hide();
    view_ = view;
    // Maximised behind a fixed border: the size is fixed, before the window
    // is mapped, to the area a maximised window gets, so a window manager
    // offers neither resizing nor maximise and restore. That area is the
    // screen's work area less the window manager's frame, which the main
    // window shows (no frame at all without a window manager).
    QRect area;
    if (QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    if (parent && parent->window()->isVisible()) {
        const QWidget *main = parent->window();
        const QRect outer = main->frameGeometry(), inner = main->geometry();
        area.adjust(inner.left() - outer.left(), inner.top() - outer.top(),
                    inner.right() - outer.right(), inner.bottom() - outer.bottom());
    }
    if (!area.isEmpty()) {
        setGeometry(area);
        setFixedSize(area.size());
    }
    setWindowState(Qt::WindowMaximized);
}

void PreviewWindow::LayoutPreview()
{
    view_->hide();
    view_->setGeometry(model_.imageRect(size()));
    view_->show();
}

void PreviewWindow::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    if (!PreviewModel::laysOut(frameGeometry().height()))
        return;
    LayoutPreview();
}

void PreviewWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    // Enter and every other key do nothing here.
    event->accept();
}
