// A picture opened as the map ("開く", a file given at start or let go over
// the window): the choice of reader by name, the header checks and the
// decode of the top-left corner the map can hold.
#include "FuzzEditor.h"

#include "app/Editor.h"
#include "output/MapFiles.h"
#include "output/Output.h"
#include "support/ScriptedInteraction.h"

namespace {
ScriptedInteraction *ui;
Editor *editor;
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    const fuzz::EditorUnderTest started = fuzz::startEditor();
    ui = started.ui;
    editor = started.editor;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size)
{
    static const char *const endings[] = {".png", ".bmp", ".jpg", ".gif", ".PNG", ".jpeg"};
    const QByteArray input = fuzz::bytes(data, size);
    const QString path = fuzz::scratch() + QStringLiteral("/map") + fuzz::pictureEnding(input, endings, 6);
    fuzz::writeFile(path, data, size);
    ui->messages.clear();
    const bool opened = OpenPictureFileAsMap(editor->ctx, path);
    const QSize map = editor->canvas.mapPicture.size();
    if (opened) {
        // Whatever the picture, the map is whole cells within its limits.
        if (map.width() % 32 || map.height() % 32 || map.width() < 96 || map.height() < 96
            || map.width() > kMaxLoadedSide || map.height() > kMaxLoadedSide)
            fuzz::fail("opened picture gave a map outside 3 to 64 whole cells");
        if (!ui->messages.empty())
            fuzz::fail("opened picture and also reported a failure");
    } else if (ui->messages.size() != 1) {
        fuzz::fail("refused picture without exactly one message");
    }
    QFile::remove(path);
    return 0;
}
