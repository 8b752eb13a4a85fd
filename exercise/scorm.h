// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "operations.h"
#include "variants.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The exercise as a SCORM package that a learning management system runs in
// a frame: the package's manifest, and what the page tells the system's API
// (the values of its data model) when it starts, after each check of
// "Проверь себя" and when it is left. The page only carries the calls.
namespace exercise {

class Exercise;

enum class ScormVersion { Scorm12, Scorm2004 };

// A class sheet of the teacher's page that a package is made for: each
// learner gets one of its variants. No count: each learner an own urn.
struct ScormSheet {
    int count = 0;
    std::uint64_t seed = 0;
    const Level *level = &anyLevel();
};

// "12" or "2004", as the page names the versions; nothing for another text.
std::optional<ScormVersion> scormVersionNamed(std::string_view name);

// The sheet as the launch file carries it ("count-seed", then "-simple" for a
// level other than any); no count for any
// text that is not one.
ScormSheet scormSheetOf(std::string_view text);
std::string scormSheetText(const ScormSheet &sheet);

// The package's files: the manifest at its root and the launch file, the page.
inline constexpr const char *kScormManifestFile = "imsmanifest.xml";
inline constexpr const char *kScormLaunchFile = "zadacha2.html";
std::string scormManifest(ScormVersion version, const ScormSheet &sheet = {});
// "zadacha2-scorm12.zip"; for a sheet "zadacha2-scorm12-variants10-seed42.zip".
std::string scormPackageName(ScormVersion version, const ScormSheet &sheet = {});

// One value of the data model to set.
struct ScormValue {
    std::string element;
    std::string value;
};
using ScormValues = std::vector<ScormValue>;

// Where the learner's urn comes from: the learner's id through the
// program's seeded generator, so that the same id always gives the same urn.
std::uint64_t learnerSeed(std::string_view learnerId);
std::array<int, 6> learnerUrn(std::uint64_t seed, const ScormSheet &sheet);
// The variant of the sheet (1 to its count) that a learner's seed gives.
int learnerVariant(std::uint64_t seed, const ScormSheet &sheet);

// One learner's session in the system.
class ScormSession {
public:
    ScormSession(ScormVersion version, const ScormSheet &sheet);

    // The elements read once the API is initialised, in this order.
    std::vector<std::string> elementsToRead() const;

    // Starts the exercise: with the urn, seed and answers that the suspend
    // data keeps from the last session, or with the learner's own urn.
    // read: the values of elementsToRead(), "" where the system refused;
    // fallbackSeed: the learner's seed where it gives no id. The
    // exercise's operations come back.
    Operations begin(Exercise &exercise, std::span<const std::string> read,
        std::string_view address, std::uint64_t fallbackSeed, std::string_view decimalSeparator);

    // After the start and after any event, what to set and commit: at the
    // start the status of a learner under way; once "Проверить ответы" of
    // "Проверь себя" was pressed since the last call, its five answers,
    // the score, status and suspend data; once that of "Формула Байеса",
    // its three answers after the five and the suspend data, the score as
    // it was; else nothing.
    ScormValues valuesToSet(Exercise &exercise);

    // The page is left: the session's time, the suspend data, the exit.
    ScormValues finish(Exercise &exercise, std::uint64_t milliseconds) const;

private:
    std::string suspendData(Exercise &exercise) const;
    void addScore(ScormValues &values, int right) const;

    ScormVersion m_version;
    ScormSheet m_sheet;
    int m_variant = 0; // of the sheet; 0: none
    unsigned m_checksSeen = 0;
    unsigned m_bayesChecksSeen = 0;
    bool m_fiveRecorded = false; // in this session
    ScormValues m_atStart;
};

} // namespace exercise
