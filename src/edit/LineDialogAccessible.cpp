/*
 * Installs, once per process, an accessibility factory that presents each width button of a
 * LineDialog as an option button named by its pixel width. Pressing it and reading its checked
 * state go through the button itself.
 */
#include "edit/LineDialogAccessible.h"

#include "edit/LineDialog.h"
#include "edit/LineDialogModel.h"
#include "picture/PaintedAccessible.h"

#include <QToolButton>

namespace {

QAccessibleInterface *lineWidths(const QString &className, QObject *object)
{
    // Returning null leaves every other object to other factories and to Qt's defaults.
    if (className != QLatin1String("QToolButton"))
        return nullptr;
    // The buttons are matched by pointer among the dialog's widthButtons. A tool button whose
    // parent is not a LineDialog is passed over.
    auto *dialog = qobject_cast<LineDialog *>(object->parent());
    if (!dialog)
        return nullptr;
    for (std::size_t i = 0; i < dialog->widthButtons.size(); ++i) {
        QToolButton *b = dialog->widthButtons[i];
        if (b != object)
            continue;
        // Checkable tool buttons read as check boxes, yet exactly one width is
        // chosen at a time: they are option buttons.
        PaintedControl::Face face;
        face.role = QAccessible::RadioButton;
        face.name = [i] { return lineWidthName(LineDialogModel::kWidths[i]); };
        face.press = [b] { b->click(); };
        face.checked = [b] { return std::optional<bool>(b->isChecked()); };
        return new PaintedControl(b, std::move(face));
    }
    return nullptr;
}

} // namespace

QString lineWidthName(int pixels) { return QStringLiteral("%1 ピクセル").arg(pixels); }

void publishLineWidths()
{
    static const bool installed = [] {
        QAccessible::installFactory(lineWidths);
        return true;
    }();
    (void)installed;
}
