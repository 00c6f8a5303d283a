#pragma once

#include <QPoint>
#include <QString>

class QMimeData;

// What a file dragged over the main window would do where it is. The window
// asks on every move, so the pointer shows at once whether it may be let go:
// one picture file (a regular file, by its extension) onto the map frame
// opens as the map; onto a user slot of sheet A it is registered into that
// slot. Several files, other kinds of file, text and every other place are
// refused.
struct FileDrop {
    enum class Target { MapFrame, SheetA };
    enum class Action { Refuse, OpenAsMap, RegisterUserIcon };
    Action action = Action::Refuse;
    QString path;
    int slot = -1; // for RegisterUserIcon

    // pos: the pointer in sheet pixels, for sheet A.
    static FileDrop decide(const QMimeData *mime, Target target, QPoint pos = QPoint());
};
