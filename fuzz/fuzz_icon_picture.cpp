// A picture read for a user icon: by the icon maker's "開く" (with its
// transparency, shrunk to the icon) and by "登録（読込）" in the user icon
// menu (whole up to the decoded-size limit, then fitted to the slot).
#include "FuzzSupport.h"

#include "iconmaker/IconMaker.h"
#include "palette/UserIconStore.h"
#include "picture/PictureFile.h"
#include "support/ScriptedInteraction.h"

namespace {
ScriptedInteraction *ui;
IconMakerMemory *memory;
IconMaker *maker;
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startQt();
    ui = new ScriptedInteraction;
    memory = new IconMakerMemory;
    maker = new IconMaker(*ui, *memory, fuzz::scratch(), 0, QImage(), [](int, const QImage &) { return true; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size)
{
    static const char *const endings[] = {".bmp", ".jpg", ".gif", ".ico", ".png", ".PNG", ".ICO"};
    const QByteArray input = fuzz::bytes(data, size);
    const QString path = fuzz::scratch() + QStringLiteral("/icon") + fuzz::pictureEnding(input, endings, 7);
    fuzz::writeFile(path, data, size);

    ui->messages.clear();
    maker->OpenPictureFile(path);
    if (maker->editor.icon.Image().size() != QSize(32, 32))
        fuzz::fail("the icon maker's icon is no longer 32 x 32");

    const QImage registered = UserIconStore::fitted(UserIconStore::readPicture(path, picturefile::kMaxDecodedBytes));
    if (!registered.isNull() && registered.size() != QSize(32, 32))
        fuzz::fail("a registered picture was not fitted to its slot");
    QFile::remove(path);
    return 0;
}
