#pragma once

#include "app/Editor.h"
#include "support/ScriptedInteraction.h"

#include <QTemporaryDir>
#include <memory>

// An editor started as the program starts it, over the sheets the build
// generated and a temporary data location, laid out in a 1280 x 1000 window.
struct EditorFixture {
    QTemporaryDir home;
    ScriptedInteraction ui;
    std::unique_ptr<Editor> ed;

    explicit EditorFixture(const QString &installDir = QStringLiteral(KELVEXA_APP_DIR))
    {
        ed = std::make_unique<Editor>(ui, installDir, home.path() + QStringLiteral("/share"),
                                      home.path() + QStringLiteral("/Desktop"));
        ed->startUp();
        layout(1280, 1000);
    }
    void layout(int w, int h) { ed->ResizeMainWindow(w, h, w + 2, h + 24); }
    // The map made cols x rows cells through the size dialog's lists, as a
    // user picks them.
    void resizeMap(int cols, int rows)
    {
        ui.sizeDialogScript = [cols, rows](SizeDialogModel &d) {
            d.setListIndex(0, cols - 3);
            d.setListIndex(1, rows - 3);
            d.ok();
        };
        ed->RunToolbarCommand(ToolbarButton::Size, 1);
    }
    Editor &operator*() { return *ed; }
    Editor *operator->() { return ed.get(); }
};
