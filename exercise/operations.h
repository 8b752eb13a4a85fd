// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "description.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The one way between the exercise and a front end: the front end tells the
// exercise each event of its windows and panels, and the exercise answers
// with what to do, in order. Every operation names its window or panel and
// its control as the descriptions do (description.h, panels.h); a front end
// that does not draw that window or panel leaves the operation alone. The
// Set... kinds are states of a control, sent only when they change
// (drawnstate.h); the others are actions, carried out each time they come.
namespace exercise {

enum class EventKind {
    TextChanged, // a box's or field's new text: typed, deleted or pasted
    Pressed, // a button pressed, by a click, a key or a tap
    // What came of an operation that the platform may refuse (CopyText),
    // told for the control the operation names.
    Succeeded,
    Failed,
    Focused, // a panel's field took the focus: what a hint is for
};

struct Event {
    std::string_view window; // a window's or a panel's name
    std::string_view control;
    EventKind kind = EventKind::Pressed;
    std::string_view text = {}; // TextChanged: the new text, UTF-8
    // The decimal separator of the learner's settings as they are now
    // (UTF-8), for whatever the event writes in numbers.
    std::string_view decimalSeparator = ",";
};

// A control's text: a caption, a box's contents, a status line.
struct SetText {
    std::string window, control, text;
};

// What a control says beyond its text: its tooltip, and its description for
// a screen reader.
struct SetDescription {
    std::string window, control, text;
};

struct SetShown {
    std::string window, control;
    bool shown = true;
};

// Whether the learner can use a control; one that cannot is greyed, out of
// the focus sequence, and said to be unavailable.
struct SetEnabled {
    std::string window, control;
    bool enabled = true;
};

// A field marked as holding an answer found wrong, for assistive
// technology, or no longer.
struct SetInvalid {
    std::string window, control;
    bool invalid = false;
};

struct SetClientWidth {
    std::string window;
    int twips = 0;
};

// This window shown, every other one hidden.
struct ShowWindow {
    std::string window;
};

// A message box opened, modal, over the window shown.
struct OpenDialog {
    std::string dialog;
};

// Told to a screen reader once, politely.
struct Announce {
    std::string text;
};

// The working of the results just written, in view over an area of the
// window until the next key or click.
struct ShowWorking {
    std::string window;
    TwipsRect area;
    std::string heading;
    std::string text; // one line for each result
};

// A list's items, each with its depth (0: the top level), in order.
struct ListItem {
    int depth = 0;
    std::string text;
};
struct SetList {
    std::string window, control;
    std::vector<ListItem> items;
};

// A picture in a coordinate space of its own, drawn by shapes in order; a
// shape's role names its look (ink, fill) for the front end's theme.
enum class ShapeKind {
    Rect, // x, y, width, height
    Circle, // centre x, centre y, radius
    Line, // x1, y1, x2, y2
    Polyline, // x, y pairs
    Text, // x, y of the baseline's start
};
struct Shape {
    ShapeKind kind = ShapeKind::Rect;
    std::vector<double> coordinates;
    std::string role;
    std::string text = {}; // Text
};
struct Drawing {
    double width = 0, height = 0;
    std::vector<Shape> shapes;
};
struct SetPicture {
    std::string window, control;
    std::string accessibleName; // the picture's text alternative
    Drawing drawing;
};

// One slip of a class set, to hand to a learner: its title, the task, the
// urn drawn, the link that opens it (a real link on the screen, the whole
// address on paper), the lines under the link, the blanks to fill in by
// hand (each a label with a line after it), and the sheet it belongs to.
struct SetSlip {
    std::string window, control;
    std::string title, task;
    std::string pictureName; // the drawing's text alternative
    Drawing drawing;
    std::string link; // the address
    std::string linkText; // as it reads, written out
    std::vector<std::string> notes;
    std::vector<std::string> blanks;
    std::string sheet;
};

// A table: a heading line above its columns' names, repeated on every page
// it runs over on paper, then its rows, each a text per column.
struct SetTable {
    std::string window, control;
    std::string heading;
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
};

// The focus put on a control, for the learner to mend what it holds.
struct Focus {
    std::string window, control;
};

// The page's address fragment ("#…", or "" for none): the link to what the
// learner sees, kept without adding to the history.
struct SetAddress {
    std::string fragment;
};

// A text put on the clipboard, as the learner asked. The browser may
// refuse it: the front end tells the outcome as an event (Succeeded or
// Failed) of the window's or panel's control named here.
struct CopyText {
    std::string text;
    std::string window, control;
};

// A SCORM package to save, made by the front end: this manifest at its
// root and the page as its launch file, told the sheet ("" for none) that
// gives each learner a variant (scorm.h).
struct SavePackage {
    std::string fileName;
    std::string manifest;
    std::string sheet;
};

using Operation = std::variant<SetText, SetDescription, SetShown, SetEnabled, SetClientWidth,
    ShowWindow, OpenDialog, Announce, ShowWorking, SetList, SetPicture, SetAddress, CopyText,
    SavePackage, SetInvalid, SetSlip, SetTable, Focus>;
using Operations = std::vector<Operation>;

} // namespace exercise
