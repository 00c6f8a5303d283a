/*
 * Turns key text of the form "code_modifiers" into two integers: leadingNumber reads the longest
 * numeric start of each side of the first "_", and toKeyNumber rounds that into an int, with -1
 * for values outside the int range.
 */
#include "app/KeyText.h"

#include "picture/Rounding.h"

#include <algorithm>
#include <climits>
#include <cmath>

double leadingNumber(const QString &text)
{
    QString digits;
    bool seenDigit = false, seenPoint = false, seenExp = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            continue;
        if (c.isDigit() && c.unicode() < 128) {
            digits += c;
            seenDigit = true;
        } else if ((c == QLatin1Char('+') || c == QLatin1Char('-')) && digits.isEmpty()) {
            digits += c;
        } else if ((c == QLatin1Char('+') || c == QLatin1Char('-')) && seenExp
                   && (digits.endsWith(QLatin1Char('e')))) {
            digits += c;
        } else if (c == QLatin1Char('.') && !seenPoint && !seenExp) {
            digits += c;
            seenPoint = true;
        } else if ((c == QLatin1Char('e') || c == QLatin1Char('E') || c == QLatin1Char('d') || c == QLatin1Char('D'))
                   && seenDigit && !seenExp) {
            digits += QLatin1Char('e');
            seenExp = true;
        } else {
            break;
        }
    }
    while (!digits.isEmpty() && !digits.back().isDigit())
        digits.chop(1); // a trailing sign, point or exponent mark adds nothing
    bool ok = false;
    const double v = digits.toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

namespace {
int toKeyNumber(double v)
{
    // Out-of-range values cannot name a key; keep them as an unused number.
    if (!(v > INT_MIN && v < INT_MAX))
        return -1;
    return roundHalfEven(v);
}
} // namespace

std::optional<std::pair<int, int>> parseKeyText(const QString &text)
{
    const int p = text.indexOf(QLatin1Char('_'));
    if (p < 0)
        return std::nullopt;
    return std::make_pair(toKeyNumber(leadingNumber(text.left(p))), toKeyNumber(leadingNumber(text.mid(p + 1))));
}
