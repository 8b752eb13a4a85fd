// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The help window's controls, one row per control, topmost first, and the
// information box it opens.

#include "description.h"

namespace exercise {

namespace {

    constexpr Rgb kBackground { 0xFF, 0xC0, 0xFF }; // light pink
    constexpr Rgb kUrnFill { 0xC0, 0xFF, 0xFF }; // light cyan, also behind the numbers

    // The texts beside the drawings. Their lines are broken explicitly; the
    // formula lines are set in with spaces. The look-alike letters are spelled
    // out: "P(H\u0456)" has a Latin P and H and a Cyrillic і, and the sentence's
    // "\u0420(\u0410)" is written with the Cyrillic Р and А, while the formulas
    // are all Latin.
    constexpr const char *kChoosingASection
        = "   Вероятность P(H\u0456) вынуть шар из i-той секции (i = 1,2,3), равна 1/3:\n"
          "                           " // 27 spaces
          "P(H1) = P(H2) = P(H3) = 1/3";

    constexpr const char *kTotalProbability
        = "   Рассчитаем вероятность \u0420(\u0410) как сумму произведений вероятностей:\n"
          "      " // 6 spaces
          "P(A) = P(H1)*P(A|H1) + P(H2)*P(A|H2) +\n"
          "                    " // 20 spaces
          "+ P(H3)*P(A|H3)";

    constexpr const char *kRatioOfCases
        = "   Вероятность вынуть белый шар из урны равен отношению количества "
          "благоприятных случаев (m) к общему числу случаев (n).";

    constexpr Pen kPartitionPen { .colour = kWindowText, .width = 2 };
    constexpr Pen kRulePen { .colour = kWindowText, .width = 1 };
    constexpr CircleLook kUrnLook { .fill = kUrnFill, .outline = kWindowFrame, .outlineWidth = 3 };

    using enum ControlKind;

    // clang-format off
    constexpr ControlSpec kControls[] = {
        {.name = "Command2", .kind = PushButton, .left = 3000, .top = 3840, .width = 1575,
         .height = 375, .tabIndex = 11, .text = "О программе"},
        {.name = "Command1", .kind = PushButton, .left = 1320, .top = 3840, .width = 1575,
         .height = 375, .tabIndex = 10, .text = "Назад"},
        {.name = "Label8", .kind = Label, .left = 240, .top = 3120, .width = 975, .height = 375,
         .tabIndex = 6, .text = "1 + 2 + 3", .font = FontRole::Large,
         .alignment = Alignment::Center, .background = kUrnFill},
        {.name = "Shape2", .kind = Circle, .left = 120, .top = 2640, .width = 1215, .height = 1335,
         .accessibleName = "Рис. 2: урна без перегородок",
         .accessibleDescription = "Круг без перегородок, в середине надпись 1 + 2 + 3",
         .circle = kUrnLook},
        {.name = "Line4", .kind = Line, .left = 120, .top = 2520, .width = 4560, .height = 2520,
         .accessibleName = "Черта между рисунками", .pen = kRulePen},
        // The explanations step by the line spacing: by the line height,
        // 15 px, the fourth line of a four-line text would leave its 57 px.
        {.name = "Label12", .kind = Label, .left = 1440, .top = 1200, .width = 3135,
         .height = 1095, .tabIndex = 8, .text = kTotalProbability, .background = kBackground,
         .lineStep = LineStep::Spacing},
        {.name = "Label7", .kind = Label, .left = 480, .top = 3960, .width = 495, .height = 255,
         .tabIndex = 7, .text = "Рис. 2", .alignment = Alignment::Center,
         .background = kBackground},
        {.name = "Line3", .kind = Line, .left = 720, .top = 1680, .width = 1200, .height = 1920,
         .accessibleName = "Перегородка между секциями 2 и 3", .pen = kPartitionPen},
        {.name = "Label2", .kind = Label, .left = 840, .top = 1320, .width = 255, .height = 375,
         .tabIndex = 4, .text = "2", .font = FontRole::Large, .alignment = Alignment::Center,
         .background = kUrnFill, .accessibleDescription = "Номер секции"},
        {.name = "Label3", .kind = Label, .left = 600, .top = 1800, .width = 255, .height = 375,
         .tabIndex = 3, .text = "3", .font = FontRole::Large, .alignment = Alignment::Center,
         .background = kUrnFill, .accessibleDescription = "Номер секции"},
        {.name = "Line1", .kind = Line, .left = 720, .top = 1680, .width = 720, .height = 1080,
         .accessibleName = "Перегородка между секциями 1 и 2", .pen = kPartitionPen},
        {.name = "Label4", .kind = Label, .left = 360, .top = 1320, .width = 255, .height = 375,
         .tabIndex = 5, .text = "1", .font = FontRole::Large, .alignment = Alignment::Center,
         .background = kUrnFill, .accessibleDescription = "Номер секции"},
        {.name = "Line2", .kind = Line, .left = 720, .top = 1680, .width = 240, .height = 1920,
         .accessibleName = "Перегородка между секциями 1 и 3", .pen = kPartitionPen},
        {.name = "Shape1", .kind = Circle, .left = 120, .top = 960, .width = 1215, .height = 1335,
         .accessibleName = "Рис. 1: урна с перегородками, три секции",
         .accessibleDescription = "Круг, разделенный тремя перегородками из одной точки на "
                                  "секции 1 (слева вверху), 2 (справа вверху) и 3 (внизу)",
         .circle = kUrnLook},
        {.name = "Label6", .kind = Label, .left = 480, .top = 2280, .width = 495, .height = 255,
         .tabIndex = 2, .text = "Рис. 1", .alignment = Alignment::Center,
         .background = kBackground},
        {.name = "Label10", .kind = Label, .left = 120, .top = 240, .width = 4455, .height = 855,
         .tabIndex = 1, .text = kChoosingASection, .background = kBackground,
         .lineStep = LineStep::Spacing},
        {.name = "Label1", .kind = Label, .left = 120, .top = 0, .width = 2895, .height = 255,
         .tabIndex = 0, .text = "Решение задачи:", .font = FontRole::Bold,
         .background = kBackground},
        {.name = "Label16", .kind = Label, .left = 1440, .top = 2760, .width = 3135,
         .height = 855, .tabIndex = 9, .text = kRatioOfCases, .background = kBackground,
         .lineStep = LineStep::Spacing},
    };
    // clang-format on

    constexpr WindowSpec kHelpWindow { .name = "Form2",
        .title = "Справка",
        .clientWidth = 4725,
        .clientHeight = 4335,
        .background = kBackground,
        // "Назад": the lowest tab index of the controls that take the focus,
        // and what Esc presses, as in a dialog.
        .firstFocus = "Command1",
        .cancelButton = "Command1",
        .controls = kControls };

    // Two lines joined by a bare line feed.
    constexpr MessageBoxSpec kAboutBox { .name = "AboutBox",
        .title = "О программе",
        .icon = MessageIcon::Information,
        .text = "Разработчик: Ольвестин\nКуратор проекта: Кемберов",
        .button = "ОК" }; // in Cyrillic letters, like every other text of the program

} // namespace

const WindowSpec &helpWindow()
{
    return kHelpWindow;
}

const MessageBoxSpec &aboutBox()
{
    return kAboutBox;
}

} // namespace exercise
