// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "filledtext.h"

namespace exercise {

// Copies the pattern in one pass and puts values in place of their numbered marks; inserted text
// is not searched again, and with one value "{1}" stays as written.
std::string filledText(std::string_view pattern, std::initializer_list<std::string_view> values)
{
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool place = pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 1] >= '0'
            && pattern[i + 1] <= '9' && pattern[i + 2] == '}';
        // values.size() means no place here, so ordinary characters and numbers without a value
        // share the copying branch.
        const std::size_t index = place ? std::size_t(pattern[i + 1] - '0') : values.size();
        if (index < values.size()) {
            text += values.begin()[index];
            i += 2;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

} // namespace exercise
