// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The exercise's interface for JavaScript. Descriptions and effects travel
// as JSON strings (json.h); texts of the input boxes as JavaScript strings,
// UTF-16 as they are.

#include "description.h"
#include "jsarguments.h"
#include "json.h"
#include "look.h"
#include "offlinepage.h"
#include "onecharacter.h"
#include "panels.h"
#include "rules.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string windowDescription(const std::string &name)
{
    const exercise::WindowSpec *window = exercise::windowNamed(name);
    return window ? exercise::windowJson(*window) : exercise::errorJson("no window " + name);
}

// The names of the windows as a JSON array; the first is shown at the start.
std::string windowNames()
{
    std::vector<std::string_view> names;
    for (const exercise::WindowSpec *window : exercise::Exercise::windows())
        names.push_back(window->name);
    return exercise::namesJson(names);
}

std::string panelDescription(const std::string &name)
{
    for (const exercise::PanelDescription *panel : exercise::panelDescriptions()) {
        if (name == panel->name)
            return exercise::panelJson(*panel);
    }
    return exercise::errorJson("no panel " + name);
}

// The names of the exercise page's panels as a JSON array, in the page's
// order.
std::string panelNames()
{
    return exercise::namesJson(exercise::panelNamesOn(nullptr));
}

// The same for another page of the site ("teacher").
std::string panelNamesOf(const std::string &page)
{
    return exercise::namesJson(exercise::panelNamesOn(page.c_str()));
}

std::string lookDescription()
{
    return exercise::lookJson(exercise::look());
}

std::string aboutBoxDescription()
{
    return exercise::messageBoxJson(exercise::aboutBox());
}

std::string pageDescription()
{
    return exercise::pageJson(exercise::page());
}

// graphemeLength: a JavaScript function of a string giving the length in
// UTF-16 units of its first grapheme cluster (Intl.Segmenter on the web).
// The texts are checked before they are copied (jsarguments.h).
std::u16string boxTextAfterEdit(
    const emscripten::val &before, const emscripten::val &proposed, emscripten::val graphemeLength)
{
    return exercise::boxTextAfterEdit(exercise::js::editText(before, "before"),
        exercise::js::editText(proposed, "proposed"), [&graphemeLength](std::u16string_view text) {
            return graphemeLength(std::u16string(text)).as<std::size_t>();
        });
}

// The exercise with its operations as JSON (json.md). The seed travels as
// a decimal text, as JavaScript numbers do not hold 64 bits.
class JsExercise {
public:
    std::string start(
        const std::string &address, const std::string &seed, const std::string &separator)
    {
        return exercise::operationsJson(m_exercise.start({ .address = address,
            .seed = std::strtoull(seed.c_str(), nullptr, 10),
            .decimalSeparator = separator }));
    }

    std::string handle(const std::string &window, const std::string &control, bool pressed,
        const emscripten::val &text, const std::string &separator)
    {
        return exercise::operationsJson(m_exercise.handle({ .window = window,
            .control = control,
            .kind = pressed ? exercise::EventKind::Pressed : exercise::EventKind::TextChanged,
            .text = exercise::js::eventText(text, window, control),
            .decimalSeparator = separator }));
    }

    // What came of an operation that names this control (copyText).
    std::string outcome(const std::string &window, const std::string &control, bool succeeded)
    {
        return exercise::operationsJson(m_exercise.handle({ .window = window,
            .control = control,
            .kind = succeeded ? exercise::EventKind::Succeeded : exercise::EventKind::Failed }));
    }

    std::string follow(const std::string &address, const std::string &seed)
    {
        return exercise::operationsJson(
            m_exercise.follow(address, std::strtoull(seed.c_str(), nullptr, 10)));
    }

    std::string attach(const std::string &panel)
    {
        return exercise::operationsJson(m_exercise.attach(panel));
    }

private:
    exercise::Exercise m_exercise;
};

} // namespace

EMSCRIPTEN_BINDINGS(zadacha2core)
{
    emscripten::function("windowNames", &windowNames);
    emscripten::function("windowDescription", &windowDescription);
    emscripten::function("panelNames", &panelNames);
    emscripten::function("panelNamesOf", &panelNamesOf);
    emscripten::function("panelDescription", &panelDescription);
    emscripten::function("aboutBoxDescription", &aboutBoxDescription);
    emscripten::function("lookDescription", &lookDescription);
    emscripten::function("twipsToPixels", &exercise::twipsToPixels);
    emscripten::function("pageDescription", &pageDescription);
    emscripten::function("boxTextAfterEdit", &boxTextAfterEdit);
    emscripten::function("offlinePageText", &exercise::offlinePageText);
    emscripten::constant("longestEditText", exercise::kLongestEditText);
    emscripten::class_<JsExercise>("Exercise")
        .constructor<>()
        .function("start", &JsExercise::start)
        .function("handle", &JsExercise::handle)
        .function("outcome", &JsExercise::outcome)
        .function("follow", &JsExercise::follow)
        .function("attach", &JsExercise::attach);
}
