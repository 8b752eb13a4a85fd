// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// The two windows and the information box as data, for every front end: what
// each control is, where it sits (in twips) and how it looks, with colours as
// RGB values and fonts and alignments as roles. A front end draws these and
// chooses its own widgets for them; it adds no caption, place or colour.
namespace exercise {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend constexpr bool operator==(const Rgb &, const Rgb &) = default;
};

// The colours of the windows' drawings, the same under every desktop theme.
inline constexpr Rgb kWindowFrame { 0x00, 0x00, 0x00 }; // circle outlines
inline constexpr Rgb kWindowText { 0x00, 0x00, 0x00 }; // partitions and rules
inline constexpr Rgb kAppWorkspace { 0xAB, 0xAB, 0xAB }; // dashed panel edges

// A rectangle in twips, from its parent's top-left corner.
struct TwipsRect {
    int left, top, width, height;
};

enum class ControlKind { Label, TextBox, PushButton, Frame, Line, Circle };

// The few faces the windows use.
enum class FontRole {
    Default, // 8.25 pt regular: 11 px
    Bold, // 8.25 pt bold
    TitleItalic, // 9.75 pt bold italic: 13 px
    Large, // 12 pt regular: 16 px
};
inline constexpr FontRole kFontRoles[]
    = { FontRole::Default, FontRole::Bold, FontRole::TitleItalic, FontRole::Large };

// PT Sans: narrow enough that every caption fits its control, with Cyrillic.
inline constexpr const char *kFontFamily = "PT Sans";

// Where a face's lines of text fall, in device-independent pixels, as the
// desktop's text layout puts them: a front end that measures its face
// differently places its lines by these.
struct LineMetrics {
    int baseline; // below the top of a line: the ascent, rounded
    int height; // ascent plus descent, rounded up: a plain label's line step
    int spacing; // the line spacing, rounded to whole pixels
};

struct FontSpec {
    const char *family;
    int pixelSize; // device-independent pixels, so text keeps its size beside the twips
    bool bold;
    bool italic;
    LineMetrics lines;
};
FontSpec fontSpec(FontRole role);

// How far below each other a label's wrapped lines lie.
enum class LineStep {
    Height, // the face's line height (LineMetrics::height)
    Spacing, // the face's line spacing (LineMetrics::spacing), a pixel or so less
};

enum class Alignment { Left, Center }; // horizontal; text always starts at the top

enum class PenStyle { Solid, Dash };

struct Pen {
    Rgb colour;
    int width = 1; // device-independent pixels
    PenStyle style = PenStyle::Solid;
};

struct CircleLook {
    Rgb fill;
    Rgb outline;
    int outlineWidth = 1; // device-independent pixels, inside the circle's edge
};

// One control, as a row of its window's table.
struct ControlSpec {
    const char *name;
    ControlKind kind;
    int left, top, width, height; // twips from the parent's corner; a line: x1, y1, x2, y2
    int tabIndex = -1; // -1: none
    const char *text = ""; // caption or initial text, UTF-8
    const char *parent = nullptr; // the frame that holds it; nullptr: the window
    FontRole font = FontRole::Default;
    Alignment alignment = Alignment::Left;
    std::optional<Rgb> background = {}; // labels and frames; none: the parent's
    int maxLength = 0; // text boxes, in characters; 0: no limit
    bool enabled = true;
    bool readOnly = false;
    const char *accessibleName = nullptr; // nullptr: the caption
    const char *accessibleDescription = nullptr; // nullptr: none
    const char *toolTip = nullptr; // nullptr: none
    Pen pen = {}; // lines
    CircleLook circle = {}; // circles
    bool input = false; // a box the learner types one character into
    // The statement label: its paragraphs after the first begin level with
    // the tops of these controls.
    std::span<const char *const> paragraphRows = {};
    LineStep lineStep = LineStep::Height; // labels
};

// Where a line control is painted, in device-independent pixels: the box it
// is drawn in, placed in its parent, and its pen's path inside that box. A
// pixel line at x covers the pixel column x .. x + 1; the box covers the pen
// on both sides. Across itself an odd width is centred on a pixel's middle,
// an even one on the boundary between two, so that an upright line fills
// whole pixels and stays sharp at any scale; along itself an upright line
// covers the pixels of both end points with flat ends, so that it and its
// dashes begin and end on pixel boundaries. A slanted line is smoothed and
// has round ends.
struct LineDrawing {
    int left, top, width, height;
    double x1, y1, x2, y2;
    bool slanted;
};
LineDrawing lineDrawing(const ControlSpec &line);

// A line step of a face in device-independent pixels.
int lineStepPixels(FontRole font, LineStep step);
// A label's line step in device-independent pixels.
int lineStepPixels(const ControlSpec &control);

// A balloon that shows the working of the results just calculated: a heading
// line, then the working wrapped.
struct WorkingBalloonSpec {
    FontRole headingFont;
    LineStep headingLineStep; // the height of the heading's line
    FontRole textFont;
    LineStep textLineStep;
};

struct WindowSpec {
    const char *name; // "Form1", "Form2"
    const char *title;
    int clientWidth, clientHeight; // twips, as designed
    Rgb background;
    const char *firstFocus; // the control that has the focus when the window is made
    const char *cancelButton; // the button that Esc presses; nullptr: none
    std::span<const ControlSpec> controls; // topmost first
    std::optional<WorkingBalloonSpec> workingBalloon = {}; // none: the window shows no working
    // Every control once, in the order a reader meets them on the screen
    // (rows from the top, the results after their buttons), which the tab
    // order does not follow; empty: the tab order.
    std::span<const char *const> readingOrder = {};
};

// The main window, as designed: wide, both panels. It loads narrow (rules.h).
const WindowSpec &mainWindow();
const WindowSpec &helpWindow();
// "Form1" or "Form2"; nullptr for any other name.
const WindowSpec *windowNamed(std::string_view name);
// A control of a window by name; nullptr when it has none of that name.
const ControlSpec *controlNamed(const WindowSpec &window, std::string_view name);

enum class MessageIcon { Information };

struct MessageBoxSpec {
    const char *name;
    const char *title;
    MessageIcon icon;
    const char *text; // lines parted by "\n"
    const char *button;
};

// The information box that "О программе" opens.
const MessageBoxSpec &aboutBox();

} // namespace exercise
