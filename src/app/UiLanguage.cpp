#include "app/UiLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const QLocale kJapanese(QLocale::Japanese, QLocale::Japan);

// Texts newer than the installed translation: the file dialog's type column.
class MissingTexts : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0)
            return QString();
        static const struct {
            const char *source;
            const char *text;
        } texts[] = {{"Folder", "フォルダー"}, {"Drive", "ドライブ"},
                     {"Shortcut", "ショートカット"}, {"Unknown", "不明"}};
        for (const auto &t : texts) {
            if (qstrcmp(sourceText, t.source) == 0)
                return QString::fromUtf8(t.text);
        }
        return QString();
    }
};

} // namespace

void useJapaneseSystemLocale()
{
    // Qt reads the system's locale from the environment once, on first use.
    // It reads a Japanese one; then the environment is put back, so the C
    // library and the programs started from here keep the user's settings.
    const char *names[] = {"LC_ALL", "LANGUAGE"};
    const char *values[] = {"ja_JP.UTF-8", "ja"};
    QByteArray saved[2];
    bool had[2];
    for (int i = 0; i < 2; ++i) {
        had[i] = qEnvironmentVariableIsSet(names[i]);
        saved[i] = qgetenv(names[i]);
        qputenv(names[i], values[i]);
    }
    (void)QLocale::system().name();
    for (int i = 0; i < 2; ++i) {
        if (had[i])
            qputenv(names[i], saved[i]);
        else
            qunsetenv(names[i]);
    }
}

bool useJapaneseUi(QCoreApplication &app, const QString &translationsDir)
{
    QLocale::setDefault(kJapanese);
    // Installed first, so that the translation proper wins where it has a text.
    QCoreApplication::installTranslator(new MissingTexts(&app));
    auto *translator = new QTranslator(&app);
    if (!translator->load(kJapanese, QStringLiteral("qtbase"), QStringLiteral("_"),
                          translationsDir.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath)
                                                    : translationsDir)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}
