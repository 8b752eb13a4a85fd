// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pieces.h"

#include <utility>

namespace exercise {

void addShape(Drawing &drawing, ShapeKind kind, std::initializer_list<double> coordinates,
    const char *role, std::string text)
{
    drawing.shapes.push_back({ kind, coordinates, role, std::move(text) });
}

void addText(Operations &operations, const char *window, const char *control, std::string text)
{
    operations.emplace_back(SetText { window, control, std::move(text) });
}

void addShown(Operations &operations, const char *window, const char *control, bool shown)
{
    operations.emplace_back(SetShown { window, control, shown });
}

void addPicture(Operations &operations, const char *window, const char *control,
    std::string accessibleName, Drawing drawing)
{
    operations.emplace_back(
        SetPicture { window, control, std::move(accessibleName), std::move(drawing) });
}

std::string joined(std::initializer_list<std::string_view> pieces)
{
    std::size_t size = 0;
    for (const std::string_view piece : pieces)
        size += piece.size();
    std::string text;
    text.reserve(size);
    for (const std::string_view piece : pieces)
        text += piece;
    return text;
}

} // namespace exercise
