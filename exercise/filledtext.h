// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace exercise {

// A text pattern with its places filled: "{0}" … "{9}" stand for the values
// in order, any other character for itself. Keeps the texts whole, as
// data, with the learner's numbers in them.
std::string filledText(std::string_view pattern, std::initializer_list<std::string_view> values);

} // namespace exercise
