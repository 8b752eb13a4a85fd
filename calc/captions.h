// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

namespace urn {

// The words after a white-ball box, in the grammatical number of its text.
std::string_view WhiteCaption(std::string_view text) noexcept;

// The words after a black-ball box, in the grammatical number of its text.
std::string_view BlackCaption(std::string_view text) noexcept;

} // namespace urn
