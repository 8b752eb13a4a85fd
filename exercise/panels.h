// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "operations.h"

#include <memory>
#include <span>
#include <string_view>
#include <vector>

// What the web page shows around the windows, as data: panels in flow
// layout, each a heading and its elements in reading and tab order. A front
// end lays them out with its own flow (no twips); the texts, names and
// accessible texts are all here, and what changes them comes as operations.
namespace exercise {

enum class ElementKind {
    Heading, // a heading inside the panel, below the panel's own
    Paragraph,
    Field, // a labelled one-line field the learner types into
    Button,
    Output, // a text the exercise rewrites, beside what it is about
    Status, // a status line: its changes are announced
    List, // a nested list (SetList)
    Picture, // a drawing with its text alternative (SetPicture)
    Link, // a link to another page of the front end's, named by partner
    Choice, // a labelled choice of one of its options; its text is the option's
    Checkbox, // a labelled checkbox; its text is "1" when ticked, "" when not
    Slip, // a slip of a class set (SetSlip)
    Table, // a table of texts (SetTable)
};

// The longest text a panel's field takes, in UTF-16 units (as a browser
// counts them): a longer paste is cut to it, with a remark in the panel's
// status line.
inline constexpr int kLongestFieldText = 4096;

struct PanelElement {
    const char *name;
    ElementKind kind;
    const char *text = ""; // a heading's, paragraph's or button's text, a field's label
    const char *accessibleName = nullptr; // nullptr: the text
    // Output: the field it is about, which it describes for a screen
    // reader. Field: the button that Enter in it presses. Link: the page it
    // opens ("teacher"), which the front end knows by that name.
    const char *partner = nullptr;
    // Choice: the options, in order.
    std::span<const char *const> options = {};
};

struct PanelDescription {
    const char *name;
    const char *heading;
    std::span<const PanelElement> elements;
    // The page it is on: nullptr for the exercise's own, or another page's
    // name ("teacher").
    const char *page = nullptr;
};

class Exercise;

// The rules of one panel.
class PanelRules {
public:
    virtual ~PanelRules() = default;

    // The panel's description, which lives as long as the program.
    virtual const PanelDescription &description() const = 0;

    // What the panel shows when a front end first draws it.
    virtual Operations attached(const Exercise &exercise) = 0;

    // An event of one of the panel's elements.
    virtual Operations handle(const Event &event, Exercise &exercise) = 0;

    // The window's counts changed: typed, or set by the exercise.
    virtual Operations countsChanged(const Exercise &exercise) = 0;

    // More of the results may be shown (Exercise::revealed()); a new urn
    // hides them all, which countsChanged() tells.
    virtual Operations revealedChanged(const Exercise &) { return {}; }

    // The front end's address has a new fragment ("#…", or ""), after the
    // exercise has taken any link to an urn from it.
    virtual Operations addressFollowed(std::string_view /*fragment*/, Exercise & /*exercise*/)
    {
        return {};
    }
};

// The page's panels, in the page's order, made new for one exercise.
std::vector<std::unique_ptr<PanelRules>> makePanels();

// Their descriptions, in the same order.
std::vector<const PanelDescription *> panelDescriptions();

// The names of the panels on one page (nullptr: the exercise's), in order.
std::vector<std::string_view> panelNamesOn(const char *page);

// The names of the panels the desktop program shows beside its windows, in
// order: the exercise page's, but those about the page itself (its address).
std::vector<std::string_view> desktopPanelNames();

// The title of the desktop program's window that holds them.
inline constexpr const char *kDesktopPanelsTitle = "Учебные панели";

} // namespace exercise
