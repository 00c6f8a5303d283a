#pragma once

#include <QAccessibleWidget>
#include <QPointer>
#include <QRect>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// Widgets that paint their own face are, to assistive technology, nameless
// fillers. These interfaces publish such a widget as the control it looks
// like: a role, a name, whether it is the chosen one of a group, and a press
// that runs what a click runs. Windows install a factory (QAccessible::
// installFactory) that hands them out for their painted widgets.
class PaintedControl : public QAccessibleWidget {
public:
    struct Face {
        QAccessible::Role role = QAccessible::Button;
        std::function<QString()> name;
        std::function<void()> press;                   // none: nothing to press
        std::function<std::optional<bool>()> checked; // none: not a choice
    };
    PaintedControl(QWidget *widget, Face face);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &action) override;
    QStringList keyBindingsForAction(const QString &action) const override;

    // Runs a command once the caller has returned: the command may open a
    // modal box, and the request that asked for it must not wait on that.
    static void later(QObject *context, std::function<void()> command);

private:
    Face face_;
};

// One part of a painted widget that acts as a control of its own, such as a
// colour swatch in a box of swatches: where it lies in the widget, its name,
// and its actions, the first of which is the press.
struct PaintedPart {
    QRect rect;
    QString name;
    std::vector<std::pair<QString, std::function<void()>>> actions;
};

// A painted widget made of parts, each published as a child of its own.
class PaintedGroup : public PaintedControl {
public:
    PaintedGroup(QWidget *widget, Face face, int count, std::function<PaintedPart(int)> part);
    ~PaintedGroup() override;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

    PaintedPart part(int index) const { return part_(index); }

private:
    std::function<PaintedPart(int)> part_;
    mutable std::vector<QAccessible::Id> ids_;
};
