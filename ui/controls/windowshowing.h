// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace windowshowing {

// What asked for a window to be shown.
enum class ShownBy { Pointer, Keyboard };

// Shows a top-level window. Shown by the keyboard, it draws the focus ring
// on its focused control as soon as it is active, as after a Tab: the
// toolkit draws rings only once the keyboard has moved the focus in a
// window, and forgets that whenever the window is activated.
void show(QWidget *window, ShownBy by);

} // namespace windowshowing
