#pragma once

// What assistive technology finds in a window: its accessibility tree walked
// through Qt's own QAccessible interface, as an AT-SPI bridge walks it.

#include <QAccessible>
#include <QStringList>
#include <QWidget>
#include <vector>

struct FoundControl {
    QAccessibleInterface *iface;
    QAccessible::Role role;
    QString name;
    QString path; // roles and names from the window down, for messages
};

inline QString roleWord(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button: return QStringLiteral("button");
    case QAccessible::RadioButton: return QStringLiteral("radio");
    case QAccessible::CheckBox: return QStringLiteral("check");
    case QAccessible::Graphic: return QStringLiteral("graphic");
    case QAccessible::EditableText: return QStringLiteral("text");
    case QAccessible::ComboBox: return QStringLiteral("combo");
    case QAccessible::StaticText: return QStringLiteral("label");
    case QAccessible::Client: return QStringLiteral("filler");
    default: return QStringLiteral("role%1").arg(int(role));
    }
}

inline void walkAccessible(QAccessibleInterface *iface, const QString &path, std::vector<FoundControl> &found)
{
    if (!iface || !iface->isValid() || found.size() > 5000)
        return;
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface *child = iface->child(i);
        if (!child || !child->isValid())
            continue;
        const QString name = child->text(QAccessible::Name);
        const QString here = path + QLatin1Char('/') + roleWord(child->role()) + QLatin1Char('"') + name
            + QLatin1Char('"');
        found.push_back({child, child->role(), name, here});
        walkAccessible(child, here, found);
    }
}

// Every object of the window's tree below the window itself.
inline std::vector<FoundControl> accessibleControls(QWidget *window)
{
    std::vector<FoundControl> found;
    walkAccessible(QAccessible::queryAccessibleInterface(window), roleWord(QAccessible::Dialog), found);
    return found;
}

inline bool pressable(QAccessibleInterface *iface)
{
    QAccessibleActionInterface *actions = iface->actionInterface();
    return actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction());
}

// Controls a user can reach, by the keyboard or by a press, that a screen
// reader could not name.
inline QStringList namelessControls(const std::vector<FoundControl> &found)
{
    QStringList nameless;
    for (const FoundControl &c : found) {
        const QAccessible::State s = c.iface->state();
        if (s.invisible || !c.name.trimmed().isEmpty())
            continue;
        if (s.focusable || pressable(c.iface))
            nameless << c.path;
    }
    return nameless;
}

// The control of that role ("button", "radio", ...) and name, or null.
inline QAccessibleInterface *findControl(const std::vector<FoundControl> &found, const QString &roleAndName)
{
    const qsizetype colon = roleAndName.indexOf(QLatin1Char(':'));
    const QString role = roleAndName.left(colon);
    const QString name = roleAndName.mid(colon + 1);
    for (const FoundControl &c : found)
        if (roleWord(c.role) == role && c.name == name && !c.iface->state().invisible)
            return c.iface;
    return nullptr;
}
