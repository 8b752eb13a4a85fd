// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "operations.h"

#include <variant>
#include <vector>

namespace urntest {

// The operations of one kind among the exercise's, in order.
template <typename T> std::vector<T> allOf(const exercise::Operations &operations)
{
    std::vector<T> found;
    for (const exercise::Operation &operation : operations) {
        if (const T *one = std::get_if<T>(&operation))
            found.push_back(*one);
    }
    return found;
}

} // namespace urntest
