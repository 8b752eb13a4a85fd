// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rules.h"
#include "workedurns.h"

#include <QString>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

// A panel of answer fields as a front end meets it through the exercise:
// the window's boxes and the panel's fields typed, its buttons pressed,
// and the texts the operations set read back.
namespace paneltest {

// The window's boxes, white then black of each section.
inline constexpr std::array<const char *, 6> kBoxes { "Text1", "Text2", "Text3", "Text4", "Text5",
    "Text6" };

inline QString qt(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The last text that operations of one kind (SetText, SetDescription) give
// a control, if any.
template <class Set>
std::optional<std::string> lastText(
    const exercise::Operations &operations, std::string_view window, std::string_view control)
{
    std::optional<std::string> text;
    for (const exercise::Operation &operation : operations) {
        if (const auto *set = std::get_if<Set>(&operation)) {
            if (set->window == window && set->control == control)
                text = set->text;
        }
    }
    return text;
}

inline std::optional<std::string> textOf(
    const exercise::Operations &operations, std::string_view window, std::string_view control)
{
    return lastText<exercise::SetText>(operations, window, control);
}

class PanelDriver {
public:
    exercise::Exercise exercise;

    // The panel and any others attached to the exercise started from the
    // seed; fields: the panel's answer fields in order.
    PanelDriver(const char *panel, std::span<const char *const> fields,
        std::initializer_list<const char *> others, std::uint64_t seed)
        : m_panel(panel)
        , m_fields(fields)
    {
        exercise.start({ .seed = seed });
        exercise.attach(panel);
        for (const char *other : others)
            exercise.attach(other);
    }

    exercise::Operations typeUrn(const urn::UrnCounts &counts)
    {
        exercise::Operations all;
        const std::array<double, 6> digits = urntest::countsInBoxOrder(counts);
        for (std::size_t i = 0; i < kBoxes.size(); ++i) {
            const exercise::Operations some = exercise.handle({ .window = "Form1",
                .control = kBoxes[i],
                .kind = exercise::EventKind::TextChanged,
                .text = std::to_string(int(digits[i])) });
            all.insert(all.end(), some.begin(), some.end());
        }
        return all;
    }

    exercise::Operations answer(std::size_t field, std::string_view text)
    {
        return exercise.handle({ .window = m_panel,
            .control = m_fields[field],
            .kind = exercise::EventKind::TextChanged,
            .text = text });
    }

    // A button of the panel, or of another one.
    exercise::Operations press(const char *button, const char *panel = nullptr)
    {
        return exercise.handle({ .window = panel ? panel : m_panel, .control = button });
    }

private:
    const char *m_panel;
    std::span<const char *const> m_fields;
};

} // namespace paneltest
