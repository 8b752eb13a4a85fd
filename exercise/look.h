// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "description.h"

// What both front ends draw beyond the descriptions' own colours: the
// outlines, the focus ring, the text boxes and buttons, the greyed results,
// the working's balloon, the frames' captions; and the one rule that turns
// twips into device-independent pixels. Outlines reach 3 : 1 against both
// windows' backgrounds, text 4.5 : 1 (disabled text against the disabled
// base too, so that the read-only results stay legible).
namespace exercise {

struct Look {
    Rgb text; // captions, contents and the balloon's text
    Rgb outline; // text boxes, buttons, frames
    Rgb focus; // the ring inside the outline of the control with the focus
    Rgb buttonFace;
    Rgb base; // a text box's background
    Rgb disabledBase;
    Rgb disabledText;
    Rgb neutralWindow; // a window without a colour of its own (the information box)
    Rgb balloonBase; // the working's balloon, as a tooltip
    int balloonPadding; // pixels from the balloon's outline's outer edge to its text
    int frameCaptionIndent; // pixels from a frame's left edge to its caption's text
    int frameCaptionGap; // pixels the border leaves clear on either side of the caption
};

// One look for every front end.
inline constexpr Look kProgramLook {
    .text = { 0x00, 0x00, 0x00 },
    .outline = { 0x70, 0x70, 0x70 },
    .focus = { 0x2A, 0x6F, 0xA8 },
    .buttonFace = { 0xEF, 0xEF, 0xEF },
    .base = { 0xFF, 0xFF, 0xFF },
    .disabledBase = { 0xEF, 0xEF, 0xEF },
    .disabledText = { 0x55, 0x55, 0x55 },
    .neutralWindow = { 0xEF, 0xEF, 0xEF },
    .balloonBase = { 0xFF, 0xFF, 0xDC },
    .balloonPadding = 4,
    .frameCaptionIndent = 8,
    .frameCaptionGap = 2,
};
constexpr const Look &look()
{
    return kProgramLook;
}

inline constexpr int kTwipsPerPixel = 15;

// Twips to device-independent pixels, rounded to the nearest (every place
// and size of the layouts is at least 0).
constexpr int twipsToPixels(int twips)
{
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

} // namespace exercise
