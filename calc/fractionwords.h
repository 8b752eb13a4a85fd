// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fraction.h"

#include <string>

namespace urn {

// A fraction in Russian words, as a reader says it and as a speech
// synthesiser reads it without guessing at "/": the numerator a cardinal in
// the feminine, the denominator an ordinal that agrees with it:
//   1/2     одна вторая
//   11/36   одиннадцать тридцать шестых
//   1171/3094   тысяча сто семьдесят одна три тысячи девяносто четвертая
// A whole value is its cardinal ("ноль", "один"). Numerators and
// denominators below 100 000, as the urn's fractions are; a denominator
// that is a whole number of thousands is not among them.
std::string fractionWords(const Fraction &fraction);

} // namespace urn
