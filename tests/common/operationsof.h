// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "operations.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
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

// What a front end shows once it has carried out every answer given to
// it: for each control, the last operation of a kind. An answer holds only
// what changed, so what a control shows may come from an earlier one.
class Shown {
public:
    // Carried out; handed back for the checks of the answer itself.
    const exercise::Operations &operator()(const exercise::Operations &answer)
    {
        m_all.insert(m_all.end(), answer.begin(), answer.end());
        return answer;
    }

    // The state of kind T of each control, in the order first set.
    template <typename T> std::vector<T> allOf() const
    {
        std::vector<T> found;
        for (const T &one : urntest::allOf<T>(m_all)) {
            const auto same = std::find_if(found.begin(), found.end(), [&](const T &earlier) {
                return earlier.window == one.window && earlier.control == one.control;
            });
            if (same == found.end())
                found.push_back(one);
            else
                *same = one;
        }
        return found;
    }

    // What a control's text or description is, if it was ever set.
    std::optional<std::string> text(std::string_view window, std::string_view control) const
    {
        return last<exercise::SetText>(window, control);
    }
    std::optional<std::string> description(std::string_view window, std::string_view control) const
    {
        return last<exercise::SetDescription>(window, control);
    }

private:
    template <typename T>
    std::optional<std::string> last(std::string_view window, std::string_view control) const
    {
        std::optional<std::string> text;
        for (const T &one : urntest::allOf<T>(m_all)) {
            if (one.window == window && one.control == control)
                text = one.text;
        }
        return text;
    }

    exercise::Operations m_all;
};

} // namespace urntest
