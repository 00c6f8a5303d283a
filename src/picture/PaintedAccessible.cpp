/*
 * Publishes a self-painted widget to assistive technology as the control it looks like.
 * PaintedControl answers the name, the checked state and the press action from its Face, and
 * leaves everything else to the widget's own accessible interface. PaintedGroup adds one child per
 * part, each a PartInterface created and registered with QAccessible the first time it is asked
 * for, and deleted with the group. Every press or part action is deferred through later, so the
 * accessibility request returns before the command runs.
 */
#include "picture/PaintedAccessible.h"

#include <QTimer>
#include <QWidget>

namespace {

// A part has no widget or QObject of its own: it reads its name, rectangle and actions from the
// group on each call, and it becomes invalid once the widget is gone.
class PartInterface : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    PartInterface(PaintedGroup *group, QWidget *widget, int index)
        : group_(group)
        , widget_(widget)
        , index_(index)
    {
    }

    bool isValid() const override { return !widget_.isNull(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return widget_ ? widget_->window()->windowHandle() : nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return widget_ ? group_ : nullptr; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && widget_ ? group_->part(index_).name : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!widget_)
            return {};
        const QRect r = group_->part(index_).rect;
        // Part rectangles are widget-local, while assistive technology expects screen coordinates,
        // so only the corner is mapped and the size is kept.
        return QRect(widget_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!widget_ || !widget_->isVisible())
            s.invisible = true;
        if (widget_ && !widget_->isEnabled())
            s.disabled = true;
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (widget_)
            for (const auto &a : group_->part(index_).actions)
                names << a.first;
        return names;
    }
    void doAction(const QString &action) override
    {
        if (!widget_ || !widget_->isEnabled())
            return;
        // Every action with a matching name runs, each deferred so that a modal box it opens does
        // not block the caller.
        for (auto &a : group_->part(index_).actions)
            if (a.first == action)
                PaintedControl::later(widget_, a.second);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    PaintedGroup *group_;
    QPointer<QWidget> widget_;
    int index_;
};

} // namespace

PaintedControl::PaintedControl(QWidget *widget, Face face)
    : QAccessibleWidget(widget, face.role)
    , face_(std::move(face))
{
}

QString PaintedControl::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && face_.name) {
        // A name set on the widget itself wins over the name the Face computes.
        const QString own = widget()->accessibleName();
        return own.isEmpty() ? face_.name() : own;
    }
    return QAccessibleWidget::text(t);
}

QAccessible::State PaintedControl::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    if (face_.checked) {
        // A checked function that returns no value marks the control as neither checkable nor
        // checked.
        if (const std::optional<bool> on = face_.checked()) {
            s.checkable = true;
            s.checked = *on;
        }
    }
    return s;
}

QStringList PaintedControl::actionNames() const
{
    QStringList names;
    if (face_.press && widget()->isEnabled())
        names << pressAction();
    return names + QAccessibleWidget::actionNames();
}

void PaintedControl::doAction(const QString &action)
{
    if (action == pressAction() && face_.press) {
        if (widget()->isEnabled())
            later(widget(), face_.press);
        return;
    }
    QAccessibleWidget::doAction(action);
}

QStringList PaintedControl::keyBindingsForAction(const QString &action) const
{
    // The press action reports no key binding; other actions keep the bindings of the base
    // interface.
    if (action == pressAction())
        return {};
    return QAccessibleWidget::keyBindingsForAction(action);
}

void PaintedControl::later(QObject *context, std::function<void()> command)
{
    QTimer::singleShot(0, context, std::move(command));
}

PaintedGroup::PaintedGroup(QWidget *widget, Face face, int count, std::function<PaintedPart(int)> part)
    : PaintedControl(widget, std::move(face))
    , part_(std::move(part))
    , ids_(std::size_t(count), QAccessible::Id(0))
{
}

PaintedGroup::~PaintedGroup()
{
    // Only parts that were asked for hold an id, and only those are unregistered.
    for (QAccessible::Id id : ids_)
        if (id)
            QAccessible::deleteAccessibleInterface(id);
}

int PaintedGroup::childCount() const { return int(ids_.size()); }

QAccessibleInterface *PaintedGroup::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // Ids start at zero and are filled in lazily; the cached id makes repeated requests return the
    // same registered interface.
    QAccessible::Id &id = ids_[std::size_t(index)];
    if (!id)
        id = QAccessible::registerAccessibleInterface(
            new PartInterface(const_cast<PaintedGroup *>(this), widget(), index));
    return QAccessible::accessibleInterface(id);
}

int PaintedGroup::indexOfChild(const QAccessibleInterface *child) const
{
    // A part that was never requested has no interface yet, so it cannot be the one asked about.
    for (std::size_t i = 0; i < ids_.size(); ++i)
        if (ids_[i] && QAccessible::accessibleInterface(ids_[i]) == child)
            return int(i);
    return -1;
}

QAccessibleInterface *PaintedGroup::childAt(int x, int y) const
{
    // Assistive technology asks in screen coordinates, but the parts' rectangles are widget-local;
    // the first part that contains the point wins.
    const QPoint at = widget()->mapFromGlobal(QPoint(x, y));
    for (int i = 0; i < childCount(); ++i)
        if (part_(i).rect.contains(at))
            return child(i);
    return nullptr;
}
