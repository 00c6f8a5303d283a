#pragma once

#include "picture/TextNumber.h"

#include <QString>
#include <optional>
#include <utility>

// Key text "code_modifiers" (for example "37_0") as key code and modifier
// state; nothing for a text without "_".
std::optional<std::pair<int, int>> parseKeyText(const QString &text);
