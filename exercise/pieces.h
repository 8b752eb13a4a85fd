// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "operations.h"

#include <initializer_list>
#include <string>
#include <string_view>

// What the panels' operations, texts and pictures are built from, out of
// line: the panels build dozens of each, and a copy of this code at every
// use would grow the WebAssembly module the page loads first.
namespace exercise {

void addShape(Drawing &drawing, ShapeKind kind, std::initializer_list<double> coordinates,
    const char *role, std::string text = {});

void addText(Operations &operations, const char *window, const char *control, std::string text);
void addShown(Operations &operations, const char *window, const char *control, bool shown);
void addPicture(Operations &operations, const char *window, const char *control,
    std::string accessibleName, Drawing drawing);

// The pieces one after another, as one text.
std::string joined(std::initializer_list<std::string_view> pieces);

} // namespace exercise
