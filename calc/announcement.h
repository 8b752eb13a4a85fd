// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fraction.h"

#include <string>
#include <string_view>

namespace urn {

// What a screen reader says of a result just written: its name, then its
// value once, as a fraction in words and as the box shows it,
//   Р(А при Н1), секция 1: две третьих, в поле 0,666666666666667
// and a whole value only as the box shows it ("…: 0"). The name is the
// result box's accessible name, in which "|" (read out as a sign) becomes
// the words it stands for. The box's own text keeps its signs.
std::string resultAnnouncement(
    std::string_view name, const Fraction &value, std::string_view shownText);

// Between the announcements of the results of one press.
inline constexpr std::string_view kAnnouncementSeparator = ". ";

} // namespace urn
