// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the native build of the exercise says, as JSON lines, for the test
// that holds the WebAssembly build to it (compare_with_native.mjs makes the
// same lines through the module's JavaScript interface):
//
//   exercisestream descriptions
//     the two windows' and the information box's descriptions, then the
//     effects of the buttons that calculate nothing, then a start from a
//     link to an urn and the teacher's sheets it and another seed give;
//   exercisestream urns FIRST COUNT
//     for each urn FIRST .. FIRST + COUNT - 1 (its six counts are the
//     number's decimal digits, the lowest in Text1): the caption of each
//     input box given its count, then the effects of the three "Расчет"
//     with each decimal separator;
//   exercisestream experiment
//     for a few urns, in an exercise started with a fixed seed, both
//     panels of the experiment and "Формула Байеса" drawn, then the
//     counts typed and each of the experiment's buttons pressed in turn,
//     then the answers of "Формула Байеса" shown and more balls drawn: the
//     draws, their shares, the white balls by section, the urn and the
//     plot;
//   exercisestream events
//     for each line of its input, tab-separated, one line of operations:
//       start SEED SEPARATOR
//       attach PANEL
//       handle WINDOW CONTROL pressed|text TEXT SEPARATOR
//     (the events that compare_with_native.mjs makes for the panels).

#include "description.h"
#include "json.h"
#include "rules.h"
#include "teacherpanel.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr std::array<const char *, 6> kInputs { "Text1", "Text2", "Text3", "Text4", "Text5",
    "Text6" };
constexpr std::array<std::string_view, 3> kSeparators { ",", ".", "٫" };
constexpr std::array<const char *, 3> kCalculations { "Command1", "Command2", "Command4" };
constexpr const char *kLinkedAddress
    = "https://example.org/zadacha2/index.html#urn=2-1-3-0-4-5&seed=18446744073709551615";
constexpr const char *kFollowedAddresses[] { "#count=12&seed=99&level=simple&pooled=no",
    "https://example.org/zadacha2/index.html#urn=1-2-3-4-5-6&seed=x" };
constexpr std::pair<const char *, const char *> kTeacherFields[] { { "count", "40" },
    { "seed", "12345678901234567890" } };

void line(std::string &out, const std::string &json)
{
    out += json;
    out += '\n';
}

void flush(std::string &out)
{
    std::fwrite(out.data(), 1, out.size(), stdout);
    out.clear();
}

int descriptions()
{
    std::string out;
    line(out, exercise::windowJson(exercise::mainWindow()));
    line(out, exercise::windowJson(exercise::helpWindow()));
    line(out, exercise::messageBoxJson(exercise::aboutBox()));
    line(out, exercise::pageJson(exercise::page()));
    exercise::Exercise exercise;
    line(out, exercise::operationsJson(exercise.start()));
    for (const char *button : { "Command6", "Command3", "Command5" })
        line(out,
            exercise::operationsJson(exercise.handle({ .window = "Form1", .control = button })));
    for (const char *button : { "Command2", "Command1" })
        line(out,
            exercise::operationsJson(exercise.handle({ .window = "Form2", .control = button })));

    // The draws of the class set from the largest seed and from another.
    exercise::Exercise linked;
    line(out, exercise::operationsJson(linked.start({ .address = kLinkedAddress, .seed = 7 })));
    line(out, exercise::operationsJson(linked.attach(exercise::kTeacherPanel)));
    for (const auto &[field, text] : kTeacherFields)
        linked.handle({ .window = exercise::kTeacherPanel,
            .control = field,
            .kind = exercise::EventKind::TextChanged,
            .text = text });
    line(out,
        exercise::operationsJson(
            linked.handle({ .window = exercise::kTeacherPanel, .control = "compose" })));
    // A sheet's address and a broken link, followed.
    for (const char *address : kFollowedAddresses)
        line(out, exercise::operationsJson(linked.follow(address, 3)));
    flush(out);
    return 0;
}

int urns(long first, long count)
{
    exercise::Exercise exercise;
    std::string out;
    for (long urn = first; urn < first + count; ++urn) {
        long digits = urn;
        for (const char *box : kInputs) {
            const std::string text(1, char('0' + digits % 10));
            digits /= 10;
            line(out,
                exercise::operationsJson(exercise.handle({ .window = "Form1",
                    .control = box,
                    .kind = exercise::EventKind::TextChanged,
                    .text = text })));
        }
        for (const std::string_view separator : kSeparators) {
            for (const char *button : kCalculations)
                line(out,
                    exercise::operationsJson(exercise.handle(
                        { .window = "Form1", .control = button, .decimalSeparator = separator })));
        }
        if (out.size() > (1 << 20))
            flush(out);
    }
    flush(out);
    return 0;
}

// Section 1's white and black, then 2's, then 3's; one with an empty
// section, and the empty urn.
constexpr std::array<std::array<int, 6>, 4> kExperimentUrns { {
    { 2, 1, 1, 3, 0, 4 },
    { 1, 0, 0, 0, 0, 2 },
    { 9, 9, 0, 1, 5, 5 },
    { 0, 0, 0, 0, 0, 0 },
} };
constexpr std::array<const char *, 6> kExperimentPresses { "Draw1", "Draw100", "Draw10000",
    "Restart", "Draw10000", "Draw1" };
constexpr std::uint64_t kExperimentSeed = 18446744073709551557u; // beyond 2^53

int experiment()
{
    std::string out;
    for (const std::array<int, 6> &counts : kExperimentUrns) {
        exercise::Exercise exercise;
        line(out, exercise::operationsJson(exercise.start({ .seed = kExperimentSeed })));
        for (const char *panel : { "UrnPanel", "ExperimentPanel", "BayesPanel" })
            line(out, exercise::operationsJson(exercise.attach(panel)));
        for (std::size_t i = 0; i < counts.size(); ++i) {
            const std::string text(1, char('0' + counts[i]));
            line(out,
                exercise::operationsJson(exercise.handle({ .window = "Form1",
                    .control = kInputs[i],
                    .kind = exercise::EventKind::TextChanged,
                    .text = text })));
        }
        for (const char *button : kExperimentPresses)
            line(out,
                exercise::operationsJson(
                    exercise.handle({ .window = "ExperimentPanel", .control = button })));
        // Р(Нk|А) revealed beside the white balls by section.
        line(out,
            exercise::operationsJson(
                exercise.handle({ .window = "BayesPanel", .control = "ShowAnswers" })));
        line(out,
            exercise::operationsJson(
                exercise.handle({ .window = "ExperimentPanel", .control = "Draw10000" })));
    }
    flush(out);
    return 0;
}

std::vector<std::string> tabFields(const std::string &line)
{
    std::vector<std::string> fields(1);
    for (const char c : line) {
        if (c == '\t')
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

int events()
{
    exercise::Exercise exercise;
    std::string out;
    for (std::string input; std::getline(std::cin, input);) {
        const std::vector<std::string> f = tabFields(input);
        if (f[0] == "start" && f.size() == 3) {
            line(out,
                exercise::operationsJson(
                    exercise.start({ .seed = std::strtoull(f[1].c_str(), nullptr, 10),
                        .decimalSeparator = f[2] })));
        } else if (f[0] == "attach" && f.size() == 2) {
            line(out, exercise::operationsJson(exercise.attach(f[1])));
        } else if (f[0] == "handle" && f.size() == 6) {
            const bool pressed = f[3] == "pressed";
            line(out,
                exercise::operationsJson(exercise.handle({ .window = f[1],
                    .control = f[2],
                    .kind
                    = pressed ? exercise::EventKind::Pressed : exercise::EventKind::TextChanged,
                    .text = f[4],
                    .decimalSeparator = f[5] })));
        } else {
            std::fprintf(stderr, "exercisestream events: cannot read \"%s\"\n", input.c_str());
            return 2;
        }
    }
    flush(out);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const std::string_view mode = argc > 1 ? argv[1] : "";
    if (mode == "descriptions" && argc == 2)
        return descriptions();
    if (mode == "experiment" && argc == 2)
        return experiment();
    if (mode == "events" && argc == 2)
        return events();
    if (mode == "urns" && argc == 4)
        return urns(std::strtol(argv[2], nullptr, 10), std::strtol(argv[3], nullptr, 10));
    std::fprintf(
        stderr, "usage: exercisestream descriptions | urns FIRST COUNT | experiment | events\n");
    return 2;
}
