// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "experimentpanel.h"

#include "bayes.h"
#include "exactprobability.h"
#include "pieces.h"
#include "rules.h"
#include "shareplot.h"
#include "urnpanel.h"
#include "urnpicture.h"

#include <string>

namespace exercise {

namespace {

    // Runs the urn experiment behind one panel and answers events with the operations that bring
    // the panel up to date. Those event methods call current() first, which starts the experiment
    // again when the seed or the counts no longer match, and then shown(), which relies on
    // m_experiment being set and writes the texts and the plot. Drawing and restarting also send a
    // new picture of the urn to the urn's own panel. The status lines are rewritten only when
    // asked for, since a change in them is spoken.
    constexpr const char *kEmptyRule = "EmptyRule";
    constexpr const char *kRestart = "Restart";
    constexpr const char *kSeed = "Seed";
    constexpr const char *kPartitioned = "Partitioned";
    constexpr const char *kPartitionedLimit = "PartitionedLimit";
    constexpr const char *kPooled = "Pooled";
    constexpr const char *kPooledLimit = "PooledLimit";
    constexpr const char *kWhiteSources = "WhiteSources";
    constexpr const char *kLastDraw = "LastDraw";
    constexpr const char *kPlot = "Plot";

    struct DrawButton {
        const char *name;
        const char *text;
        std::int64_t count;
    };
    // kElements takes these rows by index, while handle() loops over them, so a new row also needs
    // its own element below or its button never appears.
    constexpr DrawButton kDrawButtons[] = {
        { "Draw1", "Вынуть шар", 1 },
        { "Draw100", "Вынуть 100 шаров", 100 },
        { "Draw10000", "Вынуть 10 000 шаров", 10000 },
    };

    constexpr PanelElement kElements[] = {
        { "Rule", ElementKind::Paragraph,
            "В каждом опыте секция выбирается наугад, каждая с вероятностью 1/3, из нее наугад "
            "вынимается шар и кладется обратно. Рядом тот же опыт без перегородок: шар "
            "вынимается наугад из всех шаров урны. С тем же зерном опыты повторяются в "
            "точности." },
        { kEmptyRule, ElementKind::Paragraph,
            "Если выбрана пустая секция, шар не вынимается, и опыт считается как «не белый»: "
            "так и формула считает Р(А|Н) = 0 для пустой секции." },
        { kDrawButtons[0].name, ElementKind::Button, kDrawButtons[0].text },
        { kDrawButtons[1].name, ElementKind::Button, kDrawButtons[1].text },
        { kDrawButtons[2].name, ElementKind::Button, kDrawButtons[2].text },
        { kRestart, ElementKind::Button, "Заново" },
        { kSeed, ElementKind::Output },
        // Only the status lines are said aloud after a press: the rest is
        // rewritten as paragraphs, which a screen reader reads when it
        // comes to them.
        { kPartitioned, ElementKind::Status },
        { kPartitionedLimit, ElementKind::Paragraph },
        { kPooled, ElementKind::Status },
        { kPooledLimit, ElementKind::Paragraph },
        { kWhiteSources, ElementKind::Status },
        { kLastDraw, ElementKind::Paragraph },
        { kPlot, ElementKind::Picture },
    };
    constexpr PanelDescription kDescription { kExperimentPanel, "Опыт", kElements };

    constexpr const char *kNothingToDraw = "В урне нет ни одного шара: вынимать нечего.";

    std::string statusText(const char *which, const Tally &tally, std::string_view separator)
    {
        const std::string tallied = joined(
            { which, ": вынуто ", countText(tally.draws), ", белых ", countText(tally.whites) });
        // No draws means no share: the fraction below would have 0 as its denominator.
        if (tally.draws == 0)
            return tallied;
        // The sign ≈ goes before the share only when rounding to three places changed it, so that
        // a share shown without it can be read as exact.
        const urn::RoundedDecimal share
            = urn::roundedDecimal(urn::Fraction(tally.whites, tally.draws), 3, separator);
        return joined({ tallied, ", доля ", share.isExact ? "" : "≈ ", share.text, " (оценка)" });
    }

    const char *ballText(bool white)
    {
        return white ? "белый шар" : "черный шар";
    }

    std::string lastDrawText(const UrnExperiment &experiment)
    {
        // Tested before the last draw, because an empty urn has no last draw either and would
        // otherwise get the text that merely says nothing has been drawn yet.
        if (!experiment.canDraw())
            return joined({ kNothingToDraw, " Впишите число шаров в окне задачи." });
        const std::optional<Draw> &last = experiment.lastDraw();
        if (!last)
            return "Шары еще не вынимались.";
        // Sections count from 0 inside the experiment and from 1 on the screen. The empty section
        // is tested before the colour, as partitionedWhite is false for it too and would read as a
        // black ball.
        return joined({ "Последний опыт: секция ", std::to_string(last->partitioned.section + 1),
            ", ",
            last->partitioned.ball < 0 ? "она пуста: шар не вынут, опыт считается как «не белый»"
                                       : ballText(last->partitionedWhite),
            "; без перегородок ", ballText(last->pooledWhite), "." });
    }

    bool hasEmptySection(const UrnExperiment &experiment)
    {
        const std::array<int, 6> &balls = experiment.balls();
        for (int section = 0; section < 3; ++section) {
            if (balls[2 * section] + balls[2 * section + 1] == 0)
                return true;
        }
        return false;
    }

} // namespace

const PanelDescription &ExperimentPanel::description() const
{
    return kDescription;
}

UrnExperiment &ExperimentPanel::current(const Exercise &exercise)
{
    // Seed and counts together settle every draw, so a change in either discards the tallies, the
    // trace and the last draw. With both unchanged, the same experiment goes on from where it
    // stood.
    if (!m_experiment || m_experiment->seed() != exercise.seed()
        || !m_experiment->drawsFrom(exercise.counts()))
        m_experiment.emplace(exercise.counts(), exercise.seed());
    return *m_experiment;
}

std::optional<Draw> ExperimentPanel::lastDrawFrom(const urn::UrnCounts &counts) const
{
    // Unlike current(), this never starts an experiment: a draw made from other counts is
    // withheld, as its ball may not exist in the urn being asked about.
    if (m_experiment && m_experiment->drawsFrom(counts))
        return m_experiment->lastDraw();
    return std::nullopt;
}

Operations ExperimentPanel::attached(const Exercise &exercise)
{
    current(exercise);
    // Forgetting the seed makes shown() write its line even when the number is the same, since a
    // newly attached panel has none yet.
    m_seedShown.reset();
    return shown(exercise, true);
}

Operations ExperimentPanel::countsChanged(const Exercise &exercise)
{
    // The status lines are said aloud when they change: only when there
    // were draws to forget.
    const bool hadDraws = m_experiment && m_experiment->partitioned().draws > 0;
    // The reset is needed besides current(): counts that differ but come to the same whole balls
    // would pass its test and keep the old draws. hadDraws has to be read before it.
    m_experiment.reset();
    current(exercise);
    return shown(exercise, hadDraws);
}

Operations ExperimentPanel::revealedChanged(const Exercise &exercise)
{
    // The draws' own lines stay; the white balls' sources gain their exact
    // shares once Bayes' answers are revealed.
    const UrnExperiment &experiment = current(exercise);
    // Without the status lines, the two shares are not written again. The sources line is one of
    // those left out, so it is added on its own.
    Operations operations = shown(exercise, false);
    addText(operations, kExperimentPanel, kWhiteSources,
        whiteSourcesText(
            experiment, exercise.counts(), exercise.bayesRevealed(), exercise.decimalSeparator()));
    return operations;
}

Operations ExperimentPanel::handle(const Event &event, Exercise &exercise)
{
    if (event.kind != EventKind::Pressed)
        return {};
    UrnExperiment &experiment = current(exercise);
    if (event.control == kRestart) {
        // Started again outright, since current() has just returned an experiment that matches and
        // would keep it. The same seed makes the draws repeat from the first one.
        m_experiment.emplace(exercise.counts(), exercise.seed());
        Operations operations = shown(exercise, true);
        const std::array<int, 6> balls = wholeBalls(exercise.counts());
        // The empty second argument stands for no last draw, so the picture no longer reflects a
        // ball from before the restart.
        addPicture(
            operations, kUrnPanel, kUrnPicture, urnDescription(balls, {}), urnDrawing(balls, {}));
        return operations;
    }
    for (const DrawButton &button : kDrawButtons) {
        if (event.control != button.name)
            continue;
        // draw() would do nothing here and the tallies would stay as they are, so the reason is
        // announced instead of leaving the press without an answer.
        if (!experiment.canDraw()) {
            Operations operations = shown(exercise, false);
            operations.emplace_back(Announce { kNothingToDraw });
            return operations;
        }
        // The draws come before shown(), which reads the tallies, the trace and the last draw they
        // leave behind.
        experiment.draw(button.count);
        Operations operations = shown(exercise, true);
        addPicture(operations, kUrnPanel, kUrnPicture,
            urnDescription(experiment.balls(), experiment.lastDraw()),
            urnDrawing(experiment.balls(), experiment.lastDraw()));
        return operations;
    }
    return {};
}

Operations ExperimentPanel::shown(const Exercise &exercise, bool withStatus)
{
    // The caller must have called current() in the same event: the optional is read here without a
    // test.
    const UrnExperiment &experiment = *m_experiment;
    const std::string_view separator = exercise.decimalSeparator();
    const RevealedAnswers &revealed = exercise.revealed();
    PlotLimits limits;
    // Each limit is filled in only once its own question is revealed. The text lines and the plot
    // take the same limits, so they reveal a value together.
    if (revealed.isRevealed(Question::Total))
        limits.partitioned = urn::totalFraction(exercise.counts());
    if (revealed.isRevealed(Question::Pooled))
        limits.pooled = urn::pooledFraction(exercise.counts());
    Operations operations;
    // The seed's line is written when it changes, so that it is not said again.
    if (m_seedShown != experiment.seed()) {
        m_seedShown = experiment.seed();
        addText(operations, kExperimentPanel, kSeed,
            joined({ "Зерно: ", std::to_string(experiment.seed()) }));
    }
    // An urn with no balls at all also has empty sections, but the rule about them is hidden then,
    // and lastDrawText() says that there is nothing to draw.
    addShown(operations, kExperimentPanel, kEmptyRule,
        experiment.canDraw() && hasEmptySection(experiment));
    if (withStatus) {
        addText(operations, kExperimentPanel, kPartitioned,
            statusText("С перегородками", experiment.partitioned(), separator));
        addText(operations, kExperimentPanel, kPooled,
            statusText("Без перегородок", experiment.pooled(), separator));
        addText(operations, kExperimentPanel, kWhiteSources,
            whiteSourcesText(experiment, exercise.counts(), exercise.bayesRevealed(), separator));
    }
    addText(operations, kExperimentPanel, kPartitionedLimit,
        joined({ "Доля приближается к Р(А) = ", exactAndDecimal(limits.partitioned, separator) }));
    addText(operations, kExperimentPanel, kPooledLimit,
        joined({ "Доля приближается к ", exactAndDecimal(limits.pooled, separator),
            ": белые шары урны среди всех ее шаров" }));
    addText(operations, kExperimentPanel, kLastDraw, lastDrawText(experiment));
    addPicture(operations, kExperimentPanel, kPlot,
        sharePlotDescription(experiment, limits, separator),
        sharePlot(experiment, limits, separator));
    return operations;
}

} // namespace exercise
