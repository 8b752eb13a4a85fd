// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "experiment.h"
#include "operations.h"

#include <array>
#include <optional>
#include <string>

// The learner's urn as a picture: three equal sections side by side, each
// numbered and holding its white and black balls as typed (the white ones
// first), and below them the same balls without the partitions. The last
// draw of the experiment, if any, is marked: its section and its ball in
// the urn with partitions, its ball in the urn without.
namespace exercise {

Drawing urnDrawing(const std::array<int, 6> &balls, const std::optional<Draw> &last);

// Its text alternative: "Урна с перегородками. Секция 1: 2 белых, 1 черный;
// секция 2: …", the urn without partitions, then the last draw.
std::string urnDescription(const std::array<int, 6> &balls, const std::optional<Draw> &last);

// "1 белый", "2 белых", "1 черный", "5 черных".
std::string whiteCount(int count);
std::string blackCount(int count);

} // namespace exercise
