// The .ico reader: its directory walk, the PNG entries' chunk check and the
// costliest entry's decoded size, as the icon maker and the map reach it.
#include "FuzzSupport.h"

#include "picture/PictureFile.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size)
{
    const QString path = fuzz::scratch() + QStringLiteral("/picture.ico");
    fuzz::writeFile(path, data, size);
    const QImage kept = picturefile::decodeWithAlpha(path, QByteArray(), QSize(2048, 2048));
    if (kept.width() > 2048 || kept.height() > 2048)
        fuzz::fail("more than the corner asked for");
    const QImage fitted = picturefile::decodeFitted(path, QByteArray(), QSize(32, 32), picturefile::kMaxDecodedBytes,
                                                    picturefile::kMaxDecodedBytes, true);
    (void)fitted;
    return 0;
}
