/*
 * Describes the icon maker's hand-painted controls to assistive technology through a Qt
 * accessibility factory. iconMakerControls is asked about objects and answers only for children of
 * an IconMakerWindow: toolbar and tool buttons, the palette as a group of swatch parts, the two
 * colour boxes and the two icon views. Names, checked states and swatch colours are lambdas, so
 * they read the editor's state each time they are asked rather than when the interface is built.
 * Swatch actions go through the same palette press the mouse uses.
 */
#include "iconmaker/IconMakerAccessible.h"

#include "iconmaker/IconColours.h"
#include "iconmaker/IconMakerWindow.h"
#include "picture/ColourName.h"
#include "picture/PaintedAccessible.h"

#include <QLabel> // the colour boxes

namespace {

// Where swatch (column, row) lies in the palette's drawing area; its middle
// is where a press picks it.
QRect swatchRect(const Picture &swatches, int index)
{
    using namespace iconcolours;
    // Integer division shares the width among the columns without gaps: column c ends at (c + 1) *
    // w / columns - 1 and column c + 1 starts at (c + 1) * w / columns, so with w = 199 the
    // leftover pixels are spread across the columns rather than left over at the end.
    const int c = index % kSwatchColumns;
    const int r = index / kSwatchColumns;
    const int w = swatches.Width();
    const int h = swatches.Height();
    return QRect(QPoint(c * w / kSwatchColumns, r * h / kSwatchRows),
                 QPoint((c + 1) * w / kSwatchColumns - 1, (r + 1) * h / kSwatchRows - 1));
}

template <std::size_t N>
int indexIn(const std::array<IconMakerButton *, N> &buttons, const QObject *object)
{
    for (std::size_t i = 0; i < N; ++i)
        if (buttons[i] == object)
            return int(i);
    return -1;
}

QAccessibleInterface *buttonInterface(IconMakerWindow *window, IconMakerButton *button)
{
    PaintedControl::Face face;
    face.press = [button] {
        if (button->onClick)
            button->onClick();
    };
    // A button that is not one of toolButtons gets -1 here and is named by its tool tip instead.
    const int tool = indexIn(window->toolButtons, button);
    if (tool >= 0) {
        // One tool is in use at a time: a group of option buttons.
        face.role = QAccessible::RadioButton;
        face.name = [tool] { return iconToolName(tool); };
        // Compared when asked, so the checked state follows tool changes made by keys or clicks.
        face.checked = [window, tool] { return std::optional<bool>(window->maker().editor.CurrentTool == tool); };
    } else {
        face.name = [button] { return button->toolTip(); };
    }
    return new PaintedControl(button, std::move(face));
}

QAccessibleInterface *paletteInterface(IconMakerWindow *window, QWidget *box)
{
    PaintedControl::Face face;
    face.role = QAccessible::Grouping;
    face.name = [] { return QStringLiteral("色見本"); };
    const int count = iconcolours::kSwatchColumns * iconcolours::kSwatchRows;
    return new PaintedGroup(box, std::move(face), count, [window](int i) {
        IconEditor &ed = window->maker().editor;
        const QRect area = swatchRect(ed.swatches, i);
        const QPoint middle = area.center();
        PaintedPart part;
        // The box has a one-pixel border, so rects in drawing-area pixels are moved by one into
        // the box's coordinates.
        part.rect = area.translated(1, 1); // inside the box's border
        part.name = QStringLiteral("色 ") + colourDescription(ed.swatches.PixelAt(middle.x(), middle.y()));
        // Presses the swatch's middle just as a mouse press would, then syncs the window so the
        // painted colour boxes show the new colour.
        auto pick = [window, middle](int button) {
            window->maker().editor.pressPalette(button, middle);
            window->sync();
        };
        part.actions = {{QAccessibleActionInterface::pressAction(), [pick] { pick(iconbutton::Left); }},
                        {QStringLiteral("右の色にする"), [pick] { pick(iconbutton::Right); }}};
        return part;
    });
}

QAccessibleInterface *iconMakerControls(const QString &className, QObject *object)
{
    auto *window = qobject_cast<IconMakerWindow *>(object->parent());
    // Returning null for other objects leaves them to Qt's other factories and default interfaces.
    if (!window)
        return nullptr;
    if (className == QLatin1String("IconMakerButton"))
        return buttonInterface(window, static_cast<IconMakerButton *>(object));
    if (object == window->paletteBox)
        return paletteInterface(window, window->paletteBox);
    if (object == window->leftColourBox || object == window->rightColourBox) {
        const bool left = object == window->leftColourBox;
        PaintedControl::Face face;
        face.role = QAccessible::StaticText;
        face.name = [window, left] {
            const IconEditor &ed = window->maker().editor;
            return (left ? QStringLiteral("左の色 ") : QStringLiteral("右の色 "))
                + colourDescription(left ? ed.leftColour : ed.rightColour);
        };
        return new PaintedControl(static_cast<QWidget *>(object), std::move(face));
    }
    if (object == window->zoomedView || object == window->realSizeIcon) {
        const bool zoomed = object == window->zoomedView;
        PaintedControl::Face face;
        face.role = QAccessible::Graphic;
        face.name = [zoomed] { return zoomed ? QStringLiteral("アイコン（拡大）") : QStringLiteral("アイコン（実サイズ）"); };
        return new PaintedControl(static_cast<QWidget *>(object), std::move(face));
    }
    return nullptr;
}

} // namespace

QString iconToolName(int tool)
{
    // The order matches the tool indexes of CurrentTool and toolPicture; an index outside 0 to 7
    // gives an empty string.
    static const char *const names[] = {"ペン", "範囲選択", "直線", "塗りつぶし",
                                        "四角形", "塗りつぶした四角形", "円", "塗りつぶした円"};
    if (tool < 0 || tool >= int(std::size(names)))
        return {};
    return QString::fromUtf8(names[tool]);
}

void publishIconMakerControls()
{
    // A function-local static runs its initializer once, so the factory is installed only on the
    // first call and later calls do nothing.
    static const bool installed = [] {
        QAccessible::installFactory(iconMakerControls);
        return true;
    }();
    (void)installed;
}
