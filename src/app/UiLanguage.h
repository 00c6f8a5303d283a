#pragma once

#include <QString>

class QCoreApplication;

// Every word on screen is Japanese, whatever the machine's locale: Qt's own
// texts (standard buttons, file and colour dialogs, text field menus) come
// from its Japanese translation, and numbers and dates follow Japanese rules.

// Makes Qt take Japanese as the system's locale (the file dialog dates its
// files by it). Call before the application object exists.
void useJapaneseSystemLocale();

// Loads Qt's Japanese translation (from Qt's own folder unless another is
// named) and makes Japanese the default locale. Returns false when the
// translation is not installed; the program then runs with Qt's English texts.
bool useJapaneseUi(QCoreApplication &app, const QString &translationsDir = QString());
