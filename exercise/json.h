// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "description.h"
#include "rules.h"

#include <string>

// The descriptions and the effects as JSON (UTF-8, keys in a fixed order),
// for a front end that reads the exercise across a language boundary, and
// for the test that compares two builds of it.
namespace exercise {

std::string windowJson(const WindowSpec &window);
std::string messageBoxJson(const MessageBoxSpec &box);
// Keys only for what the press changes: {} when nothing.
std::string effectsJson(const Effects &effects);
// {} for a box that is no input box.
std::string captionJson(const CaptionWrite &caption);

} // namespace exercise
