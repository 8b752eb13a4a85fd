// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's controls, one row per control, topmost first.

#include "description.h"

namespace exercise {

namespace {

    // One constant serves the window and each Label and Frame row below, so a new value here
    // recolours them together and a label does not stand out as a patch on the form. The rows set
    // it explicitly, one by one: a label or frame added without .background takes whatever default
    // ControlSpec has instead. The text box, button and line rows leave the field unset.
    constexpr Rgb kBackground { 0xC0, 0xFF, 0xC0 }; // light green, also of labels and frames

    // The statement, then the row numbers; each number is placed level with
    // its input row (paragraphRows), not by runs of spaces.
    constexpr const char *kStatementText
        = "   Определить вероятность того, что мы можем с первой попытки вынуть белый шар из "
          "урны (которая поделена на три одинаковые секции, см. (рис. 1 в справке), если в "
          "соответствующих  секциях находится:\n"
          "1:\n"
          "2:\n"
          "3:";

    // The input boxes that the statement's paragraphs "1:", "2:", "3:" lie level with.
    constexpr const char *kStatementRows[] = { "Text1", "Text3", "Text5" };

    // Shared by Line2 and Line1, which meet at (4680, 3840). In these two rows .width and .height
    // hold the x and y of the line's end point, not a size: Line2 runs straight down from (4680,
    // 0) to (4680, 3840), and Line1 runs across from (4680, 3840) to (7680, 3840), the right edge
    // of the client area. To move the corner, change both rows. The constant of the same name in
    // rules.cpp is a separate one: it holds the control name "Line2", whose visibility
    // setPanelMode switches.
    constexpr Pen kPanelEdge { kAppWorkspace, 1, PenStyle::Dash };

    using enum ControlKind;

    // clang-format off
    constexpr ControlSpec kControls[] = {
        // The right panel.
        {.name = "Text14", .kind = TextBox, .left = 6000, .top = 1920, .width = 1575, .height = 405,
         .tabIndex = 32, .maxLength = 8, .enabled = false, .readOnly = true,
         .accessibleName = "Вероятность без перегородок",
         .toolTip = "Вероятность без перегородок появится после нажатия кнопки «Расчет» слева, а ход "
                    "решения — вверху окна."},
        {.name = "Command4", .kind = PushButton, .left = 4800, .top = 1920, .width = 1100,
         .height = 375, .tabIndex = 31, .text = "Расчет",
         .accessibleDescription = "Рассчитать вероятность без перегородок"},
        {.name = "Command3", .kind = PushButton, .left = 4800, .top = 3960, .width = 1095,
         .height = 375, .tabIndex = 29, .text = "<- Стянуть"},
        // The left panel's buttons, the total probability and the input boxes.
        {.name = "Command6", .kind = PushButton, .left = 3480, .top = 3960, .width = 1095,
         .height = 375, .tabIndex = 22, .text = "Проверить>"},
        {.name = "Command5", .kind = PushButton, .left = 3600, .top = 2280, .width = 975,
         .height = 255, .tabIndex = 20, .text = "Справка"},
        {.name = "Command1", .kind = PushButton, .left = 240, .top = 3000, .width = 855,
         .height = 375, .tabIndex = 19, .text = "Расчет",
         .accessibleDescription = "Рассчитать Р(А|Н1), Р(А|Н2), Р(А|Н3)"},
        {.name = "Command2", .kind = PushButton, .left = 3120, .top = 2880, .width = 1100,
         .height = 375, .tabIndex = 18, .text = "Расчет",
         .accessibleDescription = "Рассчитать Р(А) по формуле полной вероятности"},
        {.name = "Text10", .kind = TextBox, .left = 3000, .top = 3360, .width = 1335, .height = 285,
         .tabIndex = 17, .maxLength = 8, .enabled = false, .readOnly = true,
         .accessibleName = "Р(А), полная вероятность",
         .toolTip = "Р(А) появится после нажатия кнопки «Расчет» в рамке Р(А), а ход решения — вверху окна."},
        {.name = "Frame2", .kind = Frame, .left = 2760, .top = 2640, .width = 1815, .height = 1215,
         .tabIndex = 16, .text = "Р(А)", .background = kBackground},
        {.name = "Text1", .kind = TextBox, .left = 480, .top = 1200, .width = 495, .height = 285,
         .tabIndex = 7, .accessibleName = "Белые шары, секция 1", .input = true},
        {.name = "Text2", .kind = TextBox, .left = 1680, .top = 1200, .width = 495, .height = 285,
         .tabIndex = 6, .accessibleName = "Черные шары, секция 1", .input = true},
        {.name = "Text3", .kind = TextBox, .left = 480, .top = 1560, .width = 495, .height = 285,
         .tabIndex = 5, .accessibleName = "Белые шары, секция 2", .input = true},
        {.name = "Text4", .kind = TextBox, .left = 1680, .top = 1560, .width = 495, .height = 285,
         .tabIndex = 4, .accessibleName = "Черные шары, секция 2", .input = true},
        {.name = "Text5", .kind = TextBox, .left = 480, .top = 1920, .width = 495, .height = 285,
         .tabIndex = 3, .accessibleName = "Белые шары, секция 3", .input = true},
        {.name = "Text6", .kind = TextBox, .left = 1680, .top = 1920, .width = 495, .height = 285,
         .tabIndex = 2, .accessibleName = "Черные шары, секция 3", .input = true},
        // The section probabilities; the frame's own controls are placed from
        // its top-left corner.
        {.name = "Frame1", .kind = Frame, .left = 120, .top = 2640, .width = 2535, .height = 1215,
         .tabIndex = 15, .text = "Р(А|Н)", .background = kBackground},
        {.name = "Text9", .kind = TextBox, .left = 1680, .top = 720, .width = 735, .height = 285,
         .tabIndex = 25, .parent = "Frame1", .enabled = false,
         .accessibleName = "Р(А|Н3), секция 3",
         .toolTip = "Р(А|Н3) появится после нажатия кнопки «Расчет» в рамке Р(А|Н), а ход решения — вверху окна."},
        {.name = "Text8", .kind = TextBox, .left = 1680, .top = 480, .width = 735, .height = 285,
         .tabIndex = 24, .parent = "Frame1", .enabled = false,
         .accessibleName = "Р(А|Н2), секция 2",
         .toolTip = "Р(А|Н2) появится после нажатия кнопки «Расчет» в рамке Р(А|Н), а ход решения — вверху окна."},
        {.name = "Text7", .kind = TextBox, .left = 1680, .top = 240, .width = 735, .height = 285,
         .tabIndex = 23, .parent = "Frame1", .enabled = false,
         .accessibleName = "Р(А|Н1), секция 1",
         .toolTip = "Р(А|Н1) появится после нажатия кнопки «Расчет» в рамке Р(А|Н), а ход решения — вверху окна."},
        {.name = "Label6", .kind = Label, .left = 1080, .top = 720, .width = 615, .height = 255,
         .tabIndex = 28, .text = "Р(А|Н3)", .parent = "Frame1", .background = kBackground},
        {.name = "Label3", .kind = Label, .left = 1080, .top = 480, .width = 615, .height = 255,
         .tabIndex = 27, .text = "Р(А|Н2)", .parent = "Frame1", .background = kBackground},
        {.name = "Label2", .kind = Label, .left = 1080, .top = 240, .width = 615, .height = 255,
         .tabIndex = 26, .text = "Р(А|Н1)", .parent = "Frame1", .background = kBackground},
        // The dashed edges of the right panel's upper area.
        {.name = "Line2", .kind = Line, .left = 4680, .top = 0, .width = 4680, .height = 3840,
         .pen = kPanelEdge},
        {.name = "Line1", .kind = Line, .left = 4680, .top = 3840, .width = 7680, .height = 3840,
         .pen = kPanelEdge},
        // Labels, painted on the window's surface below everything above.
        {.name = "Label7", .kind = Label, .left = 6000, .top = 3960, .width = 1575, .height = 495,
         .tabIndex = 33, .text = "Свернуть окно в прежний вид", .background = kBackground},
        {.name = "Label13", .kind = Label, .left = 4800, .top = 1200, .width = 2775, .height = 255,
         .tabIndex = 30, .text = "В этом случае вероятность равна:", .background = kBackground},
        {.name = "Label1", .kind = Label, .left = 120, .top = 3960, .width = 3375, .height = 495,
         .tabIndex = 21, .text = "Проверить вероятность, если перегородки в урне убрать:",
         .background = kBackground},
        {.name = "Label9", .kind = Label, .left = 1560, .top = 2280, .width = 1455, .height = 255,
         .tabIndex = 14, .text = "Решение:", .font = FontRole::TitleItalic,
         .alignment = Alignment::Center, .background = kBackground},
        // The count captions; their names do not follow the rows.
        {.name = "Label18", .kind = Label, .left = 1080, .top = 1200, .width = 615, .height = 255,
         .tabIndex = 13, .text = "белых", .background = kBackground},
        {.name = "Label19", .kind = Label, .left = 2280, .top = 1200, .width = 1095, .height = 255,
         .tabIndex = 12, .text = "черных шаров", .background = kBackground},
        {.name = "Label20", .kind = Label, .left = 1080, .top = 1560, .width = 615, .height = 255,
         .tabIndex = 11, .text = "белых", .background = kBackground},
        {.name = "Label21", .kind = Label, .left = 1080, .top = 1920, .width = 615, .height = 255,
         .tabIndex = 10, .text = "белых", .background = kBackground},
        {.name = "Label22", .kind = Label, .left = 2280, .top = 1560, .width = 1095, .height = 255,
         .tabIndex = 9, .text = "черных шаров", .background = kBackground},
        {.name = "Label23", .kind = Label, .left = 2280, .top = 1920, .width = 1095, .height = 255,
         .tabIndex = 8, .text = "черных шаров", .background = kBackground},
        {.name = "Label4", .kind = Label, .left = 120, .top = 240, .width = 4455, .height = 1935,
         .tabIndex = 1, .text = kStatementText, .background = kBackground,
         .paragraphRows = kStatementRows},
        {.name = "Label5", .kind = Label, .left = 1560, .top = 0, .width = 1455, .height = 255,
         .tabIndex = 0, .text = "Задача 2", .font = FontRole::TitleItalic,
         .alignment = Alignment::Center, .background = kBackground},
    };
    // clang-format on

    // The statement, the input rows from section 1 down, then each
    // "Расчет" before the results it writes; a frame's own controls follow
    // it. The right panel comes after the left one.
    constexpr const char *kReadingOrder[] = { "Label5", "Label4", "Text1", "Label18", "Text2",
        "Label19", "Text3", "Label20", "Text4", "Label22", "Text5", "Label21", "Text6", "Label23",
        "Label9", "Command5", "Command1", "Frame1", "Label2", "Text7", "Label3", "Text8", "Label6",
        "Text9", "Frame2", "Command2", "Text10", "Label1", "Command6", "Line2", "Label13",
        "Command4", "Text14", "Command3", "Label7", "Line1" };

    // Client area in twips as designed, both panels showing.
    constexpr WindowSpec kMainWindow { .name = "Form1",
        .title = "Задача2", // the title label reads "Задача 2"
        .clientWidth = 7680,
        .clientHeight = 4470,
        .background = kBackground,
        .firstFocus = "Text6", // the focusable control with the lowest tab index
        .cancelButton = nullptr,
        .controls = kControls,
        // The heading's line is as tall as its face's spacing, as a line of
        // the heading font with nothing below it.
        .workingBalloon = WorkingBalloonSpec { .headingFont = FontRole::Bold,
            .headingLineStep = LineStep::Spacing,
            .textFont = FontRole::Default,
            .textLineStep = LineStep::Height },
        .readingOrder = kReadingOrder };

} // namespace

// The names in the table are keys for rules.cpp, so a rename must be made in both places.
// Exercise::press compares its window argument with .name; inputChanged and press look for the box
// and button names in their own tables. pressInMainWindow uses the row that controlNamed finds
// without a check, so Text7 to Text10 and Text14 must stay in the table. It takes two things from
// that row: .accessibleName begins the spoken result, and .maxLength limits the shown text. With
// the 8 of Text10 and Text14, cutToLength would turn "0,333333333" into "0,333333".
const WindowSpec &mainWindow()
{
    // The caller gets a reference to a constant with static storage, as are the control and
    // paragraph row arrays it is built from, so the reference and pointers to its rows stay valid
    // for the whole run. It describes the design and does not follow the running window: the panel
    // mode lives in Exercise, and changes reach the front end as Effects. So .clientWidth stays
    // 7680 while the window is collapsed to 4710, and setPanelMode reads it back as the width to
    // restore on expanding. Widening the design here therefore also changes what "Command6" opens
    // to.
    return kMainWindow;
}

} // namespace exercise
