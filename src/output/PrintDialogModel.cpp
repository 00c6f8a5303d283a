/*
 * Holds the print dialog's state and stores the chosen printer in a small settings file. load
 * takes the file's first line as the preferred printer when that printer is installed, and
 * otherwise falls back to the current one. pickPrinter writes the picked name back. The copies
 * value is kept as typed text and only read as a number on demand. close records the result,
 * normalises the copies text and makes the chosen printer current.
 */
#include "output/PrintDialogModel.h"

#include "picture/FileWrite.h"
#include "picture/PictureFile.h"
#include "picture/Rounding.h"
#include "picture/TextNumber.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <optional>

namespace {

// Only the first line counts; a name is short.
constexpr qint64 kSettingsReadCap = 64 * 1024;

// Reads at most kSettingsReadCap bytes. The line ends at the first LF, and a trailing CR is
// removed, so a CRLF file yields the bare name. A file that cannot be opened gives nullopt.
std::optional<QString> readFirstLine(const QString &path)
{
    QFile f;
    if (!picturefile::openRegularFile(f, path))
        return std::nullopt;
    QByteArray bytes = f.read(kSettingsReadCap);
    const qsizetype end = bytes.indexOf('\n');
    if (end >= 0)
        bytes.truncate(end);
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    return QString::fromUtf8(bytes);
}

} // namespace

QString toHalfWidth(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        const char16_t u = c.unicode();
        // U+FF01 to U+FF5E map onto 0x21 to 0x7E; for example, full-width "１" (U+FF11) becomes
        // "1".
        if (u >= 0xFF01 && u <= 0xFF5E)
            c = QChar(u - 0xFF01 + 0x21);
        else if (u == 0x3000)
            c = QLatin1Char(' ');
    }
    return out;
}

QString PrintDialogModel::settingsPath(const QString &dataDir, const QString &programPath)
{
    // There is no separator after "kelmoro". completeBaseName drops only the last extension, so
    // "a.b.exe" gives "kelmoroa.b".
    return dataDir + QStringLiteral("/kelmoro") + QFileInfo(programPath).completeBaseName();
}

bool PrintDialogModel::load(const QStringList &installed, const QString &currentPrinter,
                            const QString &settingsPath)
{
    loaded_ = true;
    settingsPath_ = settingsPath;
    current_ = currentPrinter;
    QString preferred = currentPrinter;
    if (const auto saved = readFirstLine(settingsPath))
        preferred = *saved;
    printers_ = installed;
    // When neither the saved printer nor the current one is installed, indexOf gives -1 and
    // chosenPrinter returns an empty string.
    if (!printers_.contains(preferred))
        preferred = currentPrinter;
    printerIndex_ = printers_.indexOf(preferred);
    paperIndex_ = 0;
    return !printers_.isEmpty();
}

QString PrintDialogModel::chosenPrinter() const
{
    return printerIndex_ >= 0 && printerIndex_ < printers_.size() ? printers_[printerIndex_] : QString();
}

bool PrintDialogModel::pickPrinter(int index)
{
    // An out-of-range index, such as -1 from an emptied list, changes nothing and writes nothing.
    if (index < 0 || index >= printers_.size())
        return true;
    printerIndex_ = index;
    // Five lines, the first naming the printer.
    return writeWholeFile(settingsPath_, printers_[index].toUtf8() + "\r\n\r\n\r\n\r\n\r\n");
}

void PrintDialogModel::setPaperIndex(int index)
{
    if (index >= 0 && index < paperItems().size())
        paperIndex_ = index;
}

void PrintDialogModel::setCopiesText(const QString &text)
{
    copies_ = text.left(kCopiesMaxLength);
}

int PrintDialogModel::copies() const
{
    // Three characters can still spell "9e9"; no more pages than three
    // digits can ask for.
    return roundHalfEven(std::clamp(leadingNumber(copies_), 0.0, double(kMaxCopies)));
}

void PrintDialogModel::close(Result result)
{
    result_ = result;
    copies_ = toHalfWidth(copies_);
    // Empty text, or text that reads as "0", becomes "1" when the dialog closes.
    if (leadingNumber(copies_) < 1)
        copies_ = QStringLiteral("1");
    const QString chosen = chosenPrinter();
    // current_ changes only to an installed printer, so an empty choice leaves it as it was.
    if (chosen != current_ && printers_.contains(chosen))
        current_ = chosen;
    visible_ = false;
}
