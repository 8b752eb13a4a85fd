// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The exercise's interface for JavaScript. Descriptions and effects travel
// as JSON strings (json.h); texts of the input boxes as JavaScript strings,
// UTF-16 as they are.

#include "description.h"
#include "json.h"
#include "onecharacter.h"
#include "rules.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

namespace {

// "" for a name that is no window.
std::string windowDescription(const std::string &name)
{
    const exercise::WindowSpec *window = exercise::windowNamed(name);
    return window ? exercise::windowJson(*window) : std::string();
}

std::string aboutBoxDescription()
{
    return exercise::messageBoxJson(exercise::aboutBox());
}

// graphemeLength: a JavaScript function of a string giving the length in
// UTF-16 units of its first grapheme cluster (Intl.Segmenter on the web).
std::u16string boxTextAfterEdit(
    const std::u16string &before, const std::u16string &proposed, emscripten::val graphemeLength)
{
    return exercise::boxTextAfterEdit(
        before, proposed, [&graphemeLength](std::u16string_view text) {
            return graphemeLength(std::u16string(text)).as<std::size_t>();
        });
}

// The exercise with its effects as JSON.
class JsExercise {
public:
    std::string load() { return exercise::effectsJson(m_exercise.load()); }

    std::string inputChanged(const std::string &box, const std::string &text)
    {
        return exercise::captionJson(m_exercise.inputChanged(box, text));
    }

    std::string press(
        const std::string &window, const std::string &button, const std::string &separator)
    {
        return exercise::effectsJson(m_exercise.press(window, button, separator));
    }

private:
    exercise::Exercise m_exercise;
};

} // namespace

EMSCRIPTEN_BINDINGS(zadacha2core)
{
    emscripten::function("windowDescription", &windowDescription);
    emscripten::function("aboutBoxDescription", &aboutBoxDescription);
    emscripten::function("boxTextAfterEdit", &boxTextAfterEdit);
    emscripten::class_<JsExercise>("Exercise")
        .constructor<>()
        .function("load", &JsExercise::load)
        .function("inputChanged", &JsExercise::inputChanged)
        .function("press", &JsExercise::press);
}
