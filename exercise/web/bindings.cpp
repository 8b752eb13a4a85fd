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
#include "scorm.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdlib>
#include <optional>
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

// A SCORM version as the page names it ("12", "2004"); an unknown name is
// a RangeError.
exercise::ScormVersion scormVersion(const std::string &name)
{
    const std::optional<exercise::ScormVersion> version = exercise::scormVersionNamed(name);
    if (!version)
        emscripten::val::global("RangeError").new_("no SCORM version " + name).throw_();
    return *version;
}

std::string scormManifest(const std::string &version, const std::string &sheet)
{
    return exercise::scormManifest(scormVersion(version), exercise::scormSheetOf(sheet));
}

// The package's files: [manifest, launch file].
std::string scormFiles()
{
    const std::string_view files[] = { exercise::kScormManifestFile, exercise::kScormLaunchFile };
    return exercise::namesJson(files);
}

std::string scormPackageName(const std::string &version, const std::string &sheet)
{
    return exercise::scormPackageName(scormVersion(version), exercise::scormSheetOf(sheet));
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

    // A panel's field took the focus.
    std::string focused(const std::string &window, const std::string &control)
    {
        return exercise::operationsJson(m_exercise.handle(
            { .window = window, .control = control, .kind = exercise::EventKind::Focused }));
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

    // In a learning management system's frame (scorm.h): version "12" or
    // "2004", the sheet as the launch file carries it ("" for none).
    std::string scormElementsToRead(const std::string &version, const std::string &sheet)
    {
        m_scorm.emplace(scormVersion(version), exercise::scormSheetOf(sheet));
        const std::vector<std::string> elements = m_scorm->elementsToRead();
        return exercise::namesJson(std::vector<std::string_view>(elements.begin(), elements.end()));
    }

    // The values of scormElementsToRead(), in order: the exercise's start.
    std::string scormStart(const emscripten::val &read, const std::string &address,
        const std::string &seed, const std::string &separator)
    {
        scorm();
        std::vector<std::string> values;
        for (std::size_t i = 0, count = read["length"].as<std::size_t>(); i < count && i < 8; ++i)
            values.push_back(exercise::js::scormValue(read[i]));
        return exercise::operationsJson(m_scorm->begin(
            m_exercise, values, address, std::strtoull(seed.c_str(), nullptr, 10), separator));
    }

    std::string scormValuesToSet()
    {
        return exercise::scormValuesJson(scorm().valuesToSet(m_exercise));
    }

    std::string scormFinish(double milliseconds)
    {
        return exercise::scormValuesJson(
            scorm().finish(m_exercise, milliseconds > 0 ? std::uint64_t(milliseconds) : 0));
    }

private:
    exercise::ScormSession &scorm()
    {
        if (!m_scorm)
            emscripten::val::global("Error")
                .new_(std::string("no SCORM session: scormElementsToRead first"))
                .throw_();
        return *m_scorm;
    }

    exercise::Exercise m_exercise;
    std::optional<exercise::ScormSession> m_scorm;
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
    emscripten::function("scormManifest", &scormManifest);
    emscripten::function("scormPackageName", &scormPackageName);
    emscripten::function("scormFiles", &scormFiles);
    emscripten::constant("longestEditText", exercise::kLongestEditText);
    emscripten::class_<JsExercise>("Exercise")
        .constructor<>()
        .function("start", &JsExercise::start)
        .function("handle", &JsExercise::handle)
        .function("outcome", &JsExercise::outcome)
        .function("attach", &JsExercise::attach)
        .function("focused", &JsExercise::focused)
        .function("follow", &JsExercise::follow)
        .function("scormElementsToRead", &JsExercise::scormElementsToRead)
        .function("scormStart", &JsExercise::scormStart)
        .function("scormValuesToSet", &JsExercise::scormValuesToSet)
        .function("scormFinish", &JsExercise::scormFinish);
}
