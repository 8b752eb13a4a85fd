// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "operations.h"
#include "panels.h"
#include "scorm.h"
#include "variants.h"

#include <string>
#include <string_view>

// The teacher's page: a note on the exercise, and a class set of urns with
// their links and an answer sheet, laid out for printing.
namespace exercise {

inline constexpr const char *kTeacherPanel = "TeacherPanel";
inline constexpr const char *kTeacherPage = "teacher";

class TeacherPanel final : public PanelRules {
public:
    const PanelDescription &description() const override;
    Operations attached(const Exercise &exercise) override;
    Operations handle(const Event &event, Exercise &exercise) override;
    Operations countsChanged(const Exercise &exercise) override;

private:
    Operations compose(
        const Exercise &exercise, std::string_view countText, std::string_view seedText);

    // The fields' texts as typed, read when "Составить" is pressed.
    std::string m_countText;
    std::string m_seedText;
    bool m_withBayes = false; // "Формула Байеса" ticked: its question and answers too
    ScormSheet m_shown; // the sheet last composed, for its packages
};

// A variant's urn drawn: its title, the three sections with their balls,
// the counts under each, and its link.
Drawing variantDrawing(int number, const VariantCounts &counts, std::string_view link);
std::string variantDescription(int number, const VariantCounts &counts, std::string_view link);

} // namespace exercise
