// The printer settings file: its first line names the printer last picked,
// kept only when that printer is still installed.
#include "FuzzSupport.h"

#include "output/PrintDialogModel.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size)
{
    const QString path = fuzz::scratch() + QStringLiteral("/kelmorokelvexa");
    fuzz::writeFile(path, data, size);
    const QStringList installed{QStringLiteral("PDF"), QStringLiteral("レーザー"), QStringLiteral("Office_A4")};
    PrintDialogModel model;
    if (!model.load(installed, QStringLiteral("PDF"), path))
        fuzz::fail("installed printers refused");
    if (!installed.contains(model.chosenPrinter()))
        fuzz::fail("the chosen printer is not an installed one");
    return 0;
}
