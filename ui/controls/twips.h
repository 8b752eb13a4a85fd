// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "look.h"

#include <QPointF>
#include <QRect>

// Layouts are given in twips, 15 to a device-independent pixel at 96 dpi.
// Qt scales device-independent pixels on high-DPI screens by itself.
namespace twips {

constexpr int kPerPixel = exercise::kTwipsPerPixel;

// The exercise's one rule (look.h).
constexpr int toPixels(int value)
{
    return exercise::twipsToPixels(value);
}

constexpr QRect rect(int left, int top, int width, int height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

constexpr QPointF point(int x, int y)
{
    return QPointF(toPixels(x), toPixels(y));
}

} // namespace twips
