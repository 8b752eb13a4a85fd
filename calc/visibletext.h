// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace urn {

// True for a character that shows nothing of its own: a control (Unicode
// category Cc, such as NUL, TAB or ESC) or a format character (Cf, such as
// the bidirectional marks, the zero-width joiners and the byte order mark).
bool ShowsNothing(char32_t character) noexcept;

// A UTF-8 text without the characters that show nothing. Bytes that are not
// well-formed UTF-8 are kept as they are: only whole characters are dropped.
std::string VisibleText(std::string_view utf8);

} // namespace urn
