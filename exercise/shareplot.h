// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "experiment.h"
#include "fraction.h"
#include "operations.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The running shares of white balls of both experiments against the number
// of draws, on a logarithmic scale of draws (every tenfold count the same
// width, so that the first draws and the ten thousandth are all seen), with
// the exact values they settle on as lines across.
namespace exercise {

// The values the shares settle on, each only once revealed: the plot
// draws the running shares alone before.
struct PlotLimits {
    std::optional<urn::Fraction> partitioned; // Р(А)
    std::optional<urn::Fraction> pooled; // all white balls over all balls
};

Drawing sharePlot(
    const UrnExperiment &experiment, const PlotLimits &limits, std::string_view decimalSeparator);
std::string sharePlotDescription(
    const UrnExperiment &experiment, const PlotLimits &limits, std::string_view decimalSeparator);

// A count as Russian writes it: "9999", "10 000" (a no-break space between
// groups from five digits on).
std::string countText(std::int64_t count);

// An exact value and its decimal to three significant digits: "7/18 ≈
// 0,389", "1/2 = 0,5"; a whole number alone: "0", "1"; "?" for a value not
// revealed.
std::string exactAndDecimal(
    const std::optional<urn::Fraction> &value, std::string_view decimalSeparator);

} // namespace exercise
