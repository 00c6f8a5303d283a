// The pick-up at start-up of maps left by editors that died: a data folder
// laid out from the input, then OfferLeftoverMap as start-up calls it.
//
// The input is a list of files, each one byte naming it, two bytes (little
// end first) of length and its contents. The name byte's low three bits pick
// the kind: a recovery file (raw rows, or PNG as earlier versions wrote it),
// its marker, last-map.png, or a write cut short beside a recovery file; the
// next two bits the editor's process id. Bit 5 answers the question "No"
// instead of "Yes".
#include "FuzzEditor.h"

#include "app/Editor.h"
#include "output/Recovery.h"
#include "support/ScriptedInteraction.h"

#include <algorithm>
#include <dirent.h>

namespace {
ScriptedInteraction *ui;
Editor *editor;
QString folder;

int openDescriptors()
{
    int count = 0;
    if (DIR *d = ::opendir("/proc/self/fd")) {
        while (::readdir(d))
            ++count;
        ::closedir(d);
    }
    return count;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    const fuzz::EditorUnderTest started = fuzz::startEditor();
    ui = started.ui;
    editor = started.editor;
    folder = fuzz::scratch() + QStringLiteral("/share/kelvexa6");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size)
{
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    bool answerNo = false;
    size_t at = 0;
    for (int files = 0; files < 8 && at + 3 <= size; ++files) {
        const int kind = data[at] & 7, pid = 100 + ((data[at] >> 3) & 3);
        answerNo = answerNo || (data[at] & 32);
        const size_t length = std::min<size_t>(data[at + 1] | (data[at + 2] << 8), size - at - 3);
        at += 3;
        static const char *const names[] = {"recovery-%1.raw",    "recovery-%1.lock",   "last-map.png",
                                            "recovery-%1.raw.w1", "recovery-%1.png",    "recovery-%1.png.w1",
                                            "recovery-%1.raw",    "recovery-%1.lock"};
        QString name = QString::fromLatin1(names[kind]);
        if (name.contains(QLatin1String("%1")))
            name = name.arg(pid);
        fuzz::writeFile(folder + QLatin1Char('/') + name, data + at, length);
        at += length;
    }
    ui->messages.clear();
    ui->answers.clear();

    const int before = openDescriptors();
    const auto leftovers = [] {
        return QDir(folder).entryList({QStringLiteral("recovery-*")}, QDir::AllEntries | QDir::Hidden | QDir::System);
    };
    // Every leftover is offered, kept as the last map or dropped, by this
    // start or, for the second file of one editor (an earlier version's PNG
    // beside a raw file, which share a marker), by the next.
    for (int start = 0; start < 2 && (start == 0 || !leftovers().isEmpty()); ++start) {
        ui->answers.push_back(answerNo ? Interaction::Answer::No : Interaction::Answer::Yes);
        OfferLeftoverMap(editor->ctx, folder);
        if (openDescriptors() != before)
            fuzz::fail("a marker's descriptor was left open");
    }
    if (!leftovers().isEmpty())
        fuzz::fail("a leftover recovery file or marker stayed behind");
    return 0;
}
