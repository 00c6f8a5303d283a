// A user icon file as the palette reads its slots at a page load: decoded
// whole only when small, shrunk where the decoder can, then fitted to the
// slot's 32 x 32 square.
#include "FuzzSupport.h"

#include "palette/Palette.h"
#include "palette/UserIconStore.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size)
{
    // Slot files carry no ending; the content alone picks the reader.
    const QString path = fuzz::scratch() + QStringLiteral("/vexaUserIcon00");
    fuzz::writeFile(path, data, size);
    const QImage icon = UserIconStore::fitted(UserIconStore::readPicture(path, Palette::kSlotWholeBytes));
    if (!icon.isNull() && icon.size() != QSize(32, 32))
        fuzz::fail("a slot icon was not fitted to its square");
    return 0;
}
