// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "description.h"
#include "urncounts.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What the windows do, for every front end: a front end tells the exercise
// what the learner did (a box's new text, a button pressed) and shows the
// effects it gets back. Names are the controls' names of description.h.
namespace exercise {

enum class PanelMode { Collapsed, Expanded };

// The main window's client width in twips with the left panel only: it ends
// just right of the panels' boundary at x = 4680.
inline constexpr int kCollapsedClientWidth = 4710;

// "Справка" of the main window, which shows the help window, and "Назад" of
// the help window, which shows the main window again.
inline constexpr const char *kHelpButton = "Command5";
inline constexpr const char *kBackButton = "Command1";

// Where the working of a "Расчет" is shown in view: over the statement,
// above the input rows, where it covers no control the learner works with;
// the right panel's "Расчет" shows it over the top of that panel while the
// window is wide.
inline constexpr TwipsRect kLeftWorkingArea { 60, 30, 4560, 1140 };
inline constexpr TwipsRect kRightWorkingArea { 4740, 30, 2880, 1140 };

// The workings of the results just written, shown in view until the next
// key or click, at the top of the area.
struct WorkingView {
    TwipsRect area;
    std::string heading;
    std::string text; // one line for each result
};

// A result written into a box.
struct ResultWrite {
    std::string box;
    std::string text; // as the box shows it: cut to the box's maximum length
    // The formula with the learner's counts (working.h): the box's tooltip
    // and its description for a screen reader from now on.
    std::string working;
};

// Everything a press changes; what it leaves alone is empty.
struct Effects {
    std::vector<ResultWrite> results;
    std::string announcement; // what a screen reader is told, for results
    std::optional<WorkingView> workingView; // for results
    std::optional<int> clientWidth; // the main window's new client width, twips
    std::vector<std::pair<std::string, bool>> visibility; // controls shown or hidden
    std::string window; // the window to show now, the other one hidden
    std::string dialog; // a message box to open, modal
};

// A caption rewritten after an input box's text changed.
struct CaptionWrite {
    std::string caption; // empty: the box is no input box
    std::string text;
};

// The exercise of one learner: the counts, the panel mode and the window
// shown, changed only by what the learner does.
class Exercise {
public:
    // Before the main window is first shown: the narrow window.
    Effects load();

    // An input box's text changed, typed, deleted or pasted (UTF-8).
    CaptionWrite inputChanged(std::string_view box, std::string_view text);

    // A button of "Form1" or "Form2" was pressed. The results use the
    // decimal separator given (UTF-8), the one of the learner's settings.
    Effects press(
        std::string_view window, std::string_view button, std::string_view decimalSeparator);

    const urn::UrnCounts &counts() const { return m_counts; }
    PanelMode panelMode() const { return m_panelMode; }
    const std::string &shownWindow() const { return m_shownWindow; }

private:
    Effects pressInMainWindow(std::string_view button, std::string_view decimalSeparator);
    Effects setPanelMode(PanelMode mode);

    urn::UrnCounts m_counts;
    PanelMode m_panelMode = PanelMode::Expanded; // as designed, until loaded
    std::string m_shownWindow = "Form1";
};

// What a button of the help window does; it holds no state of its own.
Effects helpWindowPress(std::string_view button);

// The beginning of a UTF-8 text that a box of that maximum length keeps:
// at most that many UTF-16 units, whole characters. 0: no limit.
std::string cutToLength(std::string_view text, int maxLength);

} // namespace exercise
