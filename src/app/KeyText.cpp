#include "app/KeyText.h"

#include "picture/Rounding.h"

#include <algorithm>
#include <climits>
#include <cmath>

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
