// The settings file read at start-up, and, where there is none, the user
// icons taken over from the earlier version's data folder.
#include "FuzzEditor.h"

#include "app/Editor.h"
#include "support/ScriptedInteraction.h"

namespace {
ScriptedInteraction *ui;
Editor *editor;
QString share;
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    share = fuzz::scratch() + QStringLiteral("/share");
    const fuzz::EditorUnderTest started = fuzz::startEditor();
    ui = started.ui;
    editor = started.editor;
    editor->PrepareDataFolder();
    QDir().mkpath(share + QStringLiteral("/kelvexa5"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size)
{
    const QString ini = editor->settingsPath();
    const QString oldIcon = share + QStringLiteral("/kelvexa5/vexaUserIcon00");
    const QString newIcon = editor->dataDir + QStringLiteral("/vexaUserIcon00");
    // The first byte picks which of the two the rest is.
    const bool migrate = size > 0 && (data[0] & 1);
    if (size > 0) {
        ++data;
        --size;
    }
    if (migrate) {
        QFile::remove(ini);
        fuzz::writeFile(oldIcon, data, size);
    } else {
        fuzz::writeFile(ini, data, size);
    }
    editor->ReadSettings();
    if (migrate) {
        QFile copied(newIcon);
        if (!copied.open(QIODevice::ReadOnly) || copied.readAll() != fuzz::bytes(data, size))
            fuzz::fail("a user icon was not taken over whole");
    }
    QFile::remove(oldIcon);
    QFile::remove(newIcon);
    return 0;
}
