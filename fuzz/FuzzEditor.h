#pragma once

// The editor for the targets that read through it: built as start-up builds
// it, with a scripted user, its folders in the scratch folder.
#include "FuzzSupport.h"

#include "app/Editor.h"
#include "support/ScriptedInteraction.h"

namespace fuzz {

struct EditorUnderTest {
    ScriptedInteraction *ui;
    Editor *editor;
};

inline EditorUnderTest startEditor()
{
    startQt();
    auto *ui = new ScriptedInteraction;
    auto *editor = new Editor(*ui, scratch() + QStringLiteral("/kelvexa6"), scratch() + QStringLiteral("/share"),
                              scratch() + QStringLiteral("/Desktop"));
    return {ui, editor};
}

} // namespace fuzz
