// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawnstate.h"

#include "json.h"
#include "panels.h"

#include <algorithm>
#include <type_traits>

namespace exercise {

namespace {

    template <class T, class... Kinds> constexpr bool kIsOneOf = (std::is_same_v<T, Kinds> || ...);

    // The kinds that set a state of an element; the others are actions,
    // which do something each time they come.
    template <class T>
    constexpr bool kSetsState = kIsOneOf<T, SetText, SetDescription, SetShown, SetEnabled,
        SetInvalid, SetClientWidth, SetList, SetPicture, SetSlip, SetTable>;

    // The window and control whose state an operation sets (no control for
    // the window's own); no window for an action.
    struct Element {
        const std::string *window = nullptr;
        std::string_view control;
    };

    Element elementOf(const Operation &operation)
    {
        return std::visit(
            [](const auto &o) {
                using T = std::decay_t<decltype(o)>;
                if constexpr (!kSetsState<T>)
                    return Element {};
                else if constexpr (requires { o.control; })
                    return Element { &o.window, o.control };
                else
                    return Element { &o.window, {} };
            },
            operation);
    }

    constexpr std::size_t kTextKind = 0; // SetText's place in Operation

    // Whether a panel's element is a status line, said when written.
    bool isStatusLine(std::string_view panel, std::string_view element)
    {
        for (const PanelDescription *description : panelDescriptions()) {
            for (const PanelElement &each : description->elements) {
                if (panel == description->name && element == each.name)
                    return each.kind == ElementKind::Status;
            }
        }
        return false;
    }

    // A status line's text that is not empty, which is said when written.
    bool isSaid(const Operation &operation)
    {
        const auto *text = std::get_if<SetText>(&operation);
        return text && !text->text.empty() && isStatusLine(text->window, text->control);
    }

    // A key that no two elements share, beginning with the window's name:
    // names hold no control characters.
    std::string stateKey(std::string_view window, std::string_view control, std::size_t kind)
    {
        std::string key(window);
        key.append(1, '\x1f').append(control).append(1, '\x1f').append(1, char('A' + kind));
        return key;
    }

} // namespace

Operations DrawnState::changesOnly(Operations operations)
{
    Operations changed;
    changed.reserve(operations.size());
    for (Operation &operation : operations) {
        if (changes(operation))
            changed.push_back(std::move(operation));
    }
    return changed;
}

void DrawnState::redrawn(std::string_view panel, const Operations &operations)
{
    forget(std::string(panel) + '\x1f');
    for (const Operation &operation : operations)
        changes(operation);
}

void DrawnState::typed(std::string_view window, std::string_view control)
{
    static_assert(std::is_same_v<std::variant_alternative_t<kTextKind, Operation>, SetText>);
    forget(stateKey(window, control, kTextKind));
}

void DrawnState::forget(std::string_view keys)
{
    auto end = m_sent.lower_bound(keys);
    while (end != m_sent.end() && end->first.starts_with(keys))
        ++end;
    m_sent.erase(m_sent.lower_bound(keys), end);
}

// Whether the operation changes what the front end shows; remembered if so.
// Two operations of a kind set the same state when their JSON is the same.
bool DrawnState::changes(const Operation &operation)
{
    const Element element = elementOf(operation);
    if (!element.window)
        return true;
    std::string json = operationJson(operation);
    std::string &last = m_sent[stateKey(*element.window, element.control, operation.index())];
    if (last == json && !isSaid(operation))
        return false;
    last = std::move(json);
    return true;
}

} // namespace exercise
