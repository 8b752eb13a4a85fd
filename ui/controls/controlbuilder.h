#pragma once

#include "controlspec.h"

#include <span>

class QFont;
class QWidget;

// The font of a role, in device-independent pixels so that text keeps its
// size relative to the twip-based layout whatever the screen's dpi.
QFont FontFor(FontRole role);

// Creates the controls of a table on a window. The table lists them topmost
// first; they are created and raised from the bottom row up, so the
// toolkit's sibling order is the table's. The focus chain follows the tab
// indexes; controls that cannot take the focus are skipped by the toolkit.
void BuildControls(QWidget *window, std::span<const ControlSpec> table);
