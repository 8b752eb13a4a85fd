// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace urn {

// Conversions between doubles and decimal text worked out exactly in
// integers, so that every build gives the same bytes whatever its C library
// or its <charconv> has.

// The value in the general form of printf's "%.*g" (and of std::to_chars
// with chars_format::general and a precision): rounded half to even to that
// many significant digits, fixed notation for decimal exponents from -4 to
// below the precision and exponent notation ("1e+20", "2.5e-07") outside,
// no trailing zeros, "." as the point; "inf", "nan", a minus for a negative
// sign. significantDigits: 1 or more.
std::string generalText(double value, int significantDigits);

// The value of a run of ASCII decimal digits, rounded once to the nearest
// double (ties to even); infinity beyond the range of a double. Empty: 0.
double digitRunValue(std::string_view digits) noexcept;

} // namespace urn
