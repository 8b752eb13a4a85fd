// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "experiment.h"
#include "operations.h"
#include "panels.h"
#include "urncounts.h"

#include <cstdint>
#include <optional>

// "Опыт": balls drawn from the learner's urn, one, a hundred or ten
// thousand at a press, with the partitions and without them in the same
// count; the two running shares of white balls with the exact values they
// settle on, and a plot of them. The draws come from the exercise's seed,
// so the same seed and the same presses give the same draws on every
// device; "Заново", and any change of a count, start again from the seed.
namespace exercise {

inline constexpr const char *kExperimentPanel = "ExperimentPanel";

class ExperimentPanel : public PanelRules {
public:
    const PanelDescription &description() const override;
    Operations attached(const Exercise &exercise) override;
    Operations handle(const Event &event, Exercise &exercise) override;
    Operations countsChanged(const Exercise &exercise) override;
    Operations revealedChanged(const Exercise &exercise) override;

    // The last draw, while the experiment draws from these counts.
    std::optional<Draw> lastDrawFrom(const urn::UrnCounts &counts) const;

private:
    // The experiment of the exercise's counts and seed, started again when
    // either differs from the one it draws with.
    UrnExperiment &current(const Exercise &exercise);
    Operations shown(const Exercise &exercise, bool withStatus);

    std::optional<UrnExperiment> m_experiment;
    std::optional<std::uint64_t> m_seedShown; // what the seed's line says
};

} // namespace exercise
