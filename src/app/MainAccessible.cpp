/*
 * Installs an accessibility factory that gives Qt interfaces for the main window's own widget
 * classes, chosen by class name.
 */
#include "app/MainAccessible.h"

#include "app/MainWindow.h"
#include "picture/PaintedAccessible.h"
#include "picture/PictureView.h"

namespace {

// Returning null leaves any other class to the interfaces Qt finds otherwise.
QAccessibleInterface *mainWindowControls(const QString &className, QObject *object)
{
    if (className == QLatin1String("ImageButton")) {
        auto *button = static_cast<ImageButton *>(object);
        PaintedControl::Face face;
        face.name = [button] { return button->toolTip(); };
        // Pressing through assistive technology runs the button's release handler as a left-button
        // release, the same as a click.
        face.press = [button] {
            if (button->onRelease)
                button->onRelease(1);
        };
        return new PaintedControl(button, std::move(face));
    }
    if (className == QLatin1String("MainWindow")) {
        // A plain widget as top-level window reads as a filler; it is the
        // application's frame, and its caption is its name.
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    }
    if (className == QLatin1String("PictureView")) {
        PaintedControl::Face face;
        face.role = QAccessible::Graphic;
        return new PaintedControl(static_cast<QWidget *>(object), std::move(face));
    }
    return nullptr;
}

} // namespace

QString tabCaption(int index)
{
    static const char *const captions[] = {"道路", "記号", "登録", "スタンプ"};
    // Indices outside 0 to 3 give an empty caption.
    if (index < 0 || index >= int(std::size(captions)))
        return {};
    return QString::fromUtf8(captions[index]);
}

void publishMainWindowControls()
{
    // The static's initialiser runs once, so the factory is installed on the first call only.
    static const bool installed = [] {
        QAccessible::installFactory(mainWindowControls);
        return true;
    }();
    (void)installed;
}
