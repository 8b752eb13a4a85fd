// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the web page says around the windows: its title and description
// for the browser and for search engines, the heading and the instruction
// above the main window, and the switch that shows the window at its own
// size; and where the main window may be folded when it does not fit.
namespace exercise {

struct PageDescription {
    const char *title; // the document's title: the program's name and the exercise
    const char *description; // one sentence on what the exercise is
    const char *heading;
    const char *instruction; // one paragraph: what to do with the window
    const char *actualSizeSwitch; // the label of the switch to the window's own size
    const char *fontsLicence; // the single file's line that opens its faces' licence
    const char *teacherTitle; // the teacher's page: its title and description
    const char *teacherDescription;
    // What a page says when it cannot go on: the core did not load (the
    // build writes it into the page, which has no core to ask then), or an
    // action failed once it had.
    const char *loadFailed;
    const char *actionFailed;
    // Where the main window's right panel begins, in twips: on a screen too
    // narrow for the wide window, the page lays that panel out below the
    // left one, its inner geometry kept, rather than scaling text down.
    int rightPanelLeft;
};

const PageDescription &page();

} // namespace exercise
