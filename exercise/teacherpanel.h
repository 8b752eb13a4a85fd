// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "operations.h"
#include "panels.h"
#include "scorm.h"
#include "variants.h"

#include <string>
#include <string_view>

// The teacher's page: a note on the exercise, and a class set of slips with
// their urns and links and an answer table, laid out for printing. The
// sheet is named by its address, "#count=N&seed=S&level=L" (and
// "&pooled=no" without the question of the urn without partitions).
namespace exercise {

inline constexpr const char *kTeacherPanel = "TeacherPanel";
inline constexpr const char *kTeacherPage = "teacher";

class TeacherPanel final : public PanelRules {
public:
    const PanelDescription &description() const override;
    Operations attached(const Exercise &exercise) override;
    Operations handle(const Event &event, Exercise &exercise) override;
    Operations countsChanged(const Exercise &exercise) override;
    Operations addressFollowed(std::string_view fragment, Exercise &exercise) override;

private:
    Operations compose(const Exercise &exercise);
    Operations fieldsShown() const;

    // The form as the teacher left it, read when "Составить" is pressed.
    std::string m_countText;
    std::string m_seedText;
    const Level *m_level = &anyLevel();
    bool m_withoutPartitions = true;
    bool m_withBayes = false; // "Формула Байеса" ticked: its question and answers too
    ScormSheet m_shown; // the sheet last composed, for its packages
};

// A variant's urn drawn: the three sections with their balls and the counts
// under each; and the same in words, with its link.
Drawing variantDrawing(const VariantCounts &counts);
std::string variantDescription(int number, const VariantCounts &counts, std::string_view link);

// "Зерно S, вариантов N, сложность L", and whether the question without
// partitions is left out: on every printed page of the sheet.
std::string sheetIdentity(
    std::uint64_t seed, int count, const Level &level, bool withoutPartitions);

// "#count=N&seed=S&level=L", "&pooled=no" added without that question.
std::string sheetFragment(
    std::uint64_t seed, int count, const Level &level, bool withoutPartitions);

} // namespace exercise
