#pragma once

#include "controlrow.h"

#include <span>

class QFont;
class QWidget;

// Registers the embedded face of a role with the toolkit, once. The program
// carries its own face, so the picture does not depend on the fonts a user
// has installed; every text has Cyrillic letters. It is registered from the
// bytes where it lies in the program, when a window first asks for it.
void RegisterFace(FontRole role);

// The font of a role, its face registered on first use; in device-independent
// pixels so that text keeps its size relative to the twip-based layout
// whatever the screen's dpi.
QFont FontFor(FontRole role);

// Creates the controls of a table on a window. The table lists them topmost
// first; they are created and raised from the bottom row up, so the
// toolkit's sibling order is the table's. The focus chain follows the tab
// indexes; controls that cannot take the focus are skipped by the toolkit.
void BuildControls(QWidget *window, std::span<const ControlRow> table);
