// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "urncounts.h"

#include <array>

namespace urntest {

// Urns worked out by hand, with the texts of their result boxes written
// with a comma. Every count is a single digit, so each urn can be typed.
struct WorkedUrn {
    const char *name;
    urn::UrnCounts counts;
    std::array<const char *, 3> sections; // P(A|H1), P(A|H2), P(A|H3)
    const char *total; // P(A), whole text
    const char *pooled; // whole text
    const char *totalBox; // what the 8-character boxes show
    const char *pooledBox;
};

inline const WorkedUrn kWorkedUrns[] = {
    { "(1,1) (1,1) (1,1)", { 1, 1, 1, 1, 1, 1 }, { "0,5", "0,5", "0,5" }, "0,5", "0,5", "0,5",
        "0,5" },
    { "(2,1) (1,3) (0,4)", { 2, 1, 1, 3, 0, 4 }, { "0,666666666666667", "0,25", "0" },
        "0,305555555555556", "0,272727272727273", "0,305555", "0,272727" },
    { "(1,2) (3,4) (5,6)", { 1, 2, 3, 4, 5, 6 },
        { "0,333333333333333", "0,428571428571429", "0,454545454545455" }, "0,405483405483405",
        "0,428571428571429", "0,405483", "0,428571" },
    { "(9,0) (9,0) (9,0)", { 9, 0, 9, 0, 9, 0 }, { "1", "1", "1" }, "1", "1", "1", "1" },
    { "(0,0) (3,0) (0,0)", { 0, 0, 3, 0, 0, 0 }, { "0", "1", "0" }, "0,333333333333333", "1",
        "0,333333", "1" },
    { "(1,9) (0,9) (0,9)", { 1, 9, 0, 9, 0, 9 }, { "0,1", "0", "0" }, "0,0333333333333333",
        "0,0357142857142857", "0,033333", "0,035714" },
    { "all zero", { 0, 0, 0, 0, 0, 0 }, { "0", "0", "0" }, "0", "0", "0", "0" },
};

// The six counts in the order of the input boxes Text1 ... Text6.
inline std::array<double, 6> countsInBoxOrder(const urn::UrnCounts &c)
{
    return { c.White1, c.Black1, c.White2, c.Black2, c.White3, c.Black3 };
}

} // namespace urntest
