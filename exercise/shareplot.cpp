// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shareplot.h"

#include "pieces.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace exercise {

namespace {

    // Turns an urn experiment into a plot of the running shares of white balls, and into a
    // sentence that tells the same in words. sharePlot first picks how many powers of ten the
    // horizontal axis spans, then adds grid, labels, exact lines, running lines and legend to one
    // Drawing, placing data through Scale. Both public views read the same experiment and limits
    // and change neither. An unknown limit loses its line and is shown as "?".
    constexpr double kWidth = 360;
    constexpr double kLeft = 40, kRight = 336, kTop = 22, kBottom = 176;
    // Keeps the axis reaching at least 100, so Scale never divides by zero decades when there are
    // few draws or none.
    constexpr int kMinimumDecades = 2;
    constexpr double kCharacterWidth = 7; // a digit of the page's face, about

    // Counts code points by skipping UTF-8 continuation bytes (10xxxxxx). The byte length would
    // make a label with no-break spaces, two bytes each, look wider than it is.
    std::size_t characters(std::string_view utf8)
    {
        std::size_t count = 0;
        for (const char byte : utf8)
            count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
        return count;
    }

    constexpr const char *kNoBreakSpace = "\u00A0";

    // Maps data to drawing units. draws must be at least 1, as the logarithm of 0 is not finite; 1
    // lands on kLeft, and with 2 decades 10 lands halfway, at 40 + 1/2 * 296 = 188. Vertical units
    // grow downwards, so a share is subtracted from kBottom: 0.5 gives 176 - 77 = 99.
    struct Scale {
        int decades;
        double x(std::int64_t draws) const
        {
            return kLeft + std::log10(double(draws)) / decades * (kRight - kLeft);
        }
        static double y(double share) { return kBottom - share * (kBottom - kTop); }
    };

    // The running shares at the trace's counts and at the last draw.
    std::vector<SharePoint> plottedPoints(const UrnExperiment &experiment)
    {
        // The trace may end before the latest draw, so the current totals are appended to bring
        // the lines up to date. Comparing with the last point avoids adding it twice. With no
        // trace and no draws the result is empty.
        std::vector<SharePoint> points = experiment.trace();
        const std::int64_t draws = experiment.partitioned().draws;
        if (draws > 0 && (points.empty() || points.back().draws != draws))
            points.push_back(
                { draws, experiment.partitioned().whites, experiment.pooled().whites });
        return points;
    }

    std::string shownFraction(const std::optional<urn::Fraction> &value)
    {
        return value ? urn::fractionText(*value) : "?";
    }

    // draws must not be 0, as it is the fraction's denominator; sharePlotDescription returns early
    // in that case.
    std::string shareText(std::int64_t whites, std::int64_t draws, std::string_view separator)
    {
        const urn::RoundedDecimal share
            = urn::roundedDecimal(urn::Fraction(whites, draws), 3, separator);
        return share.isExact ? share.text : "≈ " + share.text;
    }

} // namespace

std::string countText(std::int64_t count)
{
    const std::string digits = std::to_string(count);
    // Four digits stay together: 1000 is unspaced, while 10000 becomes "10 000".
    if (digits.size() < 5)
        return digits;
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // size - i is the number of digits still to write, so a space goes in wherever a multiple
        // of three remains. For 1000000 that is before i = 1 and i = 4; i = 0 is excluded so that
        // 100000 gets no leading space.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += kNoBreakSpace;
        text += digits[i];
    }
    return text;
}

std::string exactAndDecimal(
    const std::optional<urn::Fraction> &value, std::string_view decimalSeparator)
{
    if (!value)
        return "?";
    // A whole value needs no decimal after it, which would only repeat it.
    if (value->isWhole())
        return urn::fractionText(*value);
    const urn::RoundedDecimal rounded = urn::roundedDecimal(*value, 3, decimalSeparator);
    return urn::fractionText(*value) + (rounded.isExact ? " = " : " ≈ ") + rounded.text;
}

Drawing sharePlot(
    const UrnExperiment &experiment, const PlotLimits &limits, std::string_view decimalSeparator)
{
    const std::int64_t draws = experiment.partitioned().draws;
    int decades = kMinimumDecades;
    // Finds the smallest power of ten not below draws, so the last point stays within kRight: 100
    // draws keep 2 decades, 101 need 3.
    for (std::int64_t power = 100; power < draws; power *= 10)
        ++decades;
    const Scale scale { decades };
    Drawing drawing { kWidth, 250, {} };

    addShape(drawing, ShapeKind::Text, { 4, 12 }, "plot-label", "доля белых");
    for (const double share : { 0.0, 0.5, 1.0 }) {
        addShape(drawing, ShapeKind::Line, { kLeft, Scale::y(share), kRight, Scale::y(share) },
            "plot-grid");
        // Comparing doubles with == works here because 0, 0.5 and 1 are exact in binary.
        const std::string label
            = share == 0.5 ? "0" + std::string(decimalSeparator) + "5" : (share == 0 ? "0" : "1");
        // Right-aligns the label 6 units from the axis by its estimated width: "0,5" is 21 wide
        // and starts at 40 - 6 - 21 = 13.
        addShape(drawing, ShapeKind::Text,
            { kLeft - 6 - kCharacterWidth * double(characters(label)), Scale::y(share) + 4 },
            "plot-label", label);
    }
    // A tick at each power of ten, labelled; every other one once they
    // would crowd.
    std::int64_t power = 1;
    for (int decade = 0; decade <= decades; ++decade, power *= 10) {
        const double x = scale.x(power);
        addShape(drawing, ShapeKind::Line, { x, kTop, x, kBottom + 4 }, "plot-grid");
        // Comes after the grid line is added, so a skipped decade loses its label but keeps its
        // tick.
        if (decades > 6 && decade % 2 == 1)
            continue;
        // Centred under the tick by its estimated width, inside the picture.
        const std::string label = countText(power);
        const double halfWidth = kCharacterWidth / 2 * double(characters(label));
        // The minimum stops the last label from running off the right edge. "1 000 000" at x = 336
        // would start at 304.5 and is moved to 360 - 63 - 2 = 295.
        addShape(drawing, ShapeKind::Text,
            { std::min(x - halfWidth, kWidth - 2 * halfWidth - 2), kBottom + 16 }, "plot-label",
            label);
    }
    addShape(drawing, ShapeKind::Text, { kLeft, kBottom + 32 }, "plot-label",
        "вынуто шаров (логарифмическая шкала)");

    const struct {
        const std::optional<urn::Fraction> &value;
        const char *role;
    } exactLines[] = { { limits.partitioned, "plot-exact-partitioned" },
        { limits.pooled, "plot-exact-pooled" } };
    for (const auto &line : exactLines) {
        // Tests for a value, not for a nonzero one: a known limit of 0 still gets its line, on the
        // bottom of the plot.
        if (line.value) {
            const double y = Scale::y(line.value->value());
            addShape(drawing, ShapeKind::Line, { kLeft, y, kRight, y }, line.role);
        }
    }

    const std::vector<SharePoint> points = plottedPoints(experiment);
    if (!points.empty()) {
        std::vector<double> partitioned;
        std::vector<double> pooled;
        for (const SharePoint &point : points) {
            const double x = scale.x(point.draws);
            // Coordinates go in as a flat list, x then y for each point; both lines share the same
            // x.
            partitioned.insert(partitioned.end(),
                { x, Scale::y(double(point.partitionedWhites) / double(point.draws)) });
            pooled.insert(
                pooled.end(), { x, Scale::y(double(point.pooledWhites) / double(point.draws)) });
        }
        drawing.shapes.push_back({ ShapeKind::Polyline, std::move(pooled), "plot-pooled" });
        drawing.shapes.push_back(
            { ShapeKind::Polyline, std::move(partitioned), "plot-partitioned" });
    }

    // The legend, two rows: each running share beside the value it settles on.
    const double rowY[] = { 228, 246 };
    // Legend samples reuse the roles of the plotted lines, so their looks always agree. The legend
    // is added even before the first draw.
    addShape(drawing, ShapeKind::Line, { kLeft, rowY[0] - 4, kLeft + 22, rowY[0] - 4 },
        "plot-partitioned");
    addShape(drawing, ShapeKind::Text, { kLeft + 28, rowY[0] }, "plot-label", "с перегородками");
    addShape(
        drawing, ShapeKind::Line, { 200, rowY[0] - 4, 222, rowY[0] - 4 }, "plot-exact-partitioned");
    addShape(drawing, ShapeKind::Text, { 228, rowY[0] }, "plot-label",
        "Р(А) = " + shownFraction(limits.partitioned));
    addShape(
        drawing, ShapeKind::Line, { kLeft, rowY[1] - 4, kLeft + 22, rowY[1] - 4 }, "plot-pooled");
    addShape(drawing, ShapeKind::Text, { kLeft + 28, rowY[1] }, "plot-label", "без перегородок");
    addShape(drawing, ShapeKind::Line, { 200, rowY[1] - 4, 222, rowY[1] - 4 }, "plot-exact-pooled");
    addShape(
        drawing, ShapeKind::Text, { 228, rowY[1] }, "plot-label", shownFraction(limits.pooled));
    return drawing;
}

std::string sharePlotDescription(
    const UrnExperiment &experiment, const PlotLimits &limits, std::string_view decimalSeparator)
{
    std::string text = "График доли белых шаров по числу вынутых, шкала числа логарифмическая. ";
    const std::string lines
        = "Линии: Р(А) = " + exactAndDecimal(limits.partitioned, decimalSeparator)
        + ", без перегородок " + exactAndDecimal(limits.pooled, decimalSeparator) + '.';
    const std::int64_t draws = experiment.partitioned().draws;
    // Must come before the shares are worked out, since they divide by draws. The exact values are
    // still told.
    if (draws == 0)
        return text + "Шары еще не вынимались. " + lines;
    return text + "После " + countText(draws) + ": с перегородками доля "
        + shareText(experiment.partitioned().whites, draws, decimalSeparator) + ", без перегородок "
        + shareText(experiment.pooled().whites, draws, decimalSeparator) + ". " + lines;
}

} // namespace exercise
