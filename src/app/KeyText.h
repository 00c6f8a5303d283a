#pragma once

#include <QString>
#include <optional>
#include <utility>

// The leading number of a text as a decimal reader takes it: blanks are
// skipped, the number ends at the first character that cannot continue it,
// and a text that does not start with a number reads as 0.
double leadingNumber(const QString &text);

// Key text "code_modifiers" (for example "37_0") as key code and modifier
// state; nothing for a text without "_".
std::optional<std::pair<int, int>> parseKeyText(const QString &text);
