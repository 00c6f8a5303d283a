#pragma once

#include <QString>

// The leading number of a text as a decimal reader takes it: blanks are
// skipped, the number ends at the first character that cannot continue it,
// and a text that does not start with a number reads as 0.
double leadingNumber(const QString &text);
