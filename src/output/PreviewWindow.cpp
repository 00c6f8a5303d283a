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
    // Without a window manager the maximise request is not honoured; the
    // screen's available area is what maximised means anyway.
    if (QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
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
