// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form2layout.h"

#include "appearance.h"
#include "explanationlabel.h"

namespace {

using form2layout::kBackground;
using form2layout::kUrnFill;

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

QWidget *newExplanationLabel(QWidget *parent)
{
    return new ExplanationLabel(parent);
}

const LineControl::Pen kPartitionPen { .colour = appearance::kWindowText, .width = 2 };
const LineControl::Pen kRulePen { .colour = appearance::kWindowText, .width = 1 };
const CircleControl::Look kUrnLook {
    .fill = kUrnFill, .outline = appearance::kWindowFrame, .outlineWidth = 3
};

} // namespace

namespace form2layout {

std::span<const ControlRow> controls()
{
    using enum ControlKind;
    // One row per control, topmost first.
    // clang-format off
    static const ControlRow table[] = {
        {.name = "Command2", .kind = PushButton, .left = 3000, .top = 3840, .width = 1575,
         .height = 375, .tabIndex = 11, .text = "О программе"},
        {.name = "Command1", .kind = PushButton, .left = 1320, .top = 3840, .width = 1575,
         .height = 375, .tabIndex = 10, .text = "Назад"},
        {.name = "Label8", .kind = Label, .left = 240, .top = 3120, .width = 975, .height = 375,
         .tabIndex = 6, .text = "1 + 2 + 3", .font = FontRole::Large,
         .alignment = Qt::AlignHCenter, .background = kUrnFill},
        {.name = "Shape2", .kind = Circle, .left = 120, .top = 2640, .width = 1215, .height = 1335,
         .accessibleName = "Рис. 2: урна без перегородок",
         .accessibleDescription = "Круг без перегородок, в середине надпись 1 + 2 + 3",
         .circle = kUrnLook},
        {.name = "Line4", .kind = Line, .left = 120, .top = 2520, .width = 4560, .height = 2520,
         .accessibleName = "Черта между рисунками", .pen = kRulePen},
        {.name = "Label12", .kind = Label, .left = 1440, .top = 1200, .width = 3135,
         .height = 1095, .tabIndex = 8, .text = kTotalProbability, .background = kBackground,
         .create = newExplanationLabel},
        {.name = "Label7", .kind = Label, .left = 480, .top = 3960, .width = 495, .height = 255,
         .tabIndex = 7, .text = "Рис. 2", .alignment = Qt::AlignHCenter,
         .background = kBackground},
        {.name = "Line3", .kind = Line, .left = 720, .top = 1680, .width = 1200, .height = 1920,
         .accessibleName = "Перегородка между секциями 2 и 3", .pen = kPartitionPen},
        {.name = "Label2", .kind = Label, .left = 840, .top = 1320, .width = 255, .height = 375,
         .tabIndex = 4, .text = "2", .font = FontRole::Large, .alignment = Qt::AlignHCenter,
         .background = kUrnFill, .accessibleDescription = "Номер секции"},
        {.name = "Label3", .kind = Label, .left = 600, .top = 1800, .width = 255, .height = 375,
         .tabIndex = 3, .text = "3", .font = FontRole::Large, .alignment = Qt::AlignHCenter,
         .background = kUrnFill, .accessibleDescription = "Номер секции"},
        {.name = "Line1", .kind = Line, .left = 720, .top = 1680, .width = 720, .height = 1080,
         .accessibleName = "Перегородка между секциями 1 и 2", .pen = kPartitionPen},
        {.name = "Label4", .kind = Label, .left = 360, .top = 1320, .width = 255, .height = 375,
         .tabIndex = 5, .text = "1", .font = FontRole::Large, .alignment = Qt::AlignHCenter,
         .background = kUrnFill, .accessibleDescription = "Номер секции"},
        {.name = "Line2", .kind = Line, .left = 720, .top = 1680, .width = 240, .height = 1920,
         .accessibleName = "Перегородка между секциями 1 и 3", .pen = kPartitionPen},
        {.name = "Shape1", .kind = Circle, .left = 120, .top = 960, .width = 1215, .height = 1335,
         .accessibleName = "Рис. 1: урна с перегородками, три секции",
         .accessibleDescription = "Круг, разделенный тремя перегородками из одной точки на "
                                  "секции 1 (слева вверху), 2 (справа вверху) и 3 (внизу)",
         .circle = kUrnLook},
        {.name = "Label6", .kind = Label, .left = 480, .top = 2280, .width = 495, .height = 255,
         .tabIndex = 2, .text = "Рис. 1", .alignment = Qt::AlignHCenter,
         .background = kBackground},
        {.name = "Label10", .kind = Label, .left = 120, .top = 240, .width = 4455, .height = 855,
         .tabIndex = 1, .text = kChoosingASection, .background = kBackground,
         .create = newExplanationLabel},
        {.name = "Label1", .kind = Label, .left = 120, .top = 0, .width = 2895, .height = 255,
         .tabIndex = 0, .text = "Решение задачи:", .font = FontRole::Bold,
         .background = kBackground},
        {.name = "Label16", .kind = Label, .left = 1440, .top = 2760, .width = 3135,
         .height = 855, .tabIndex = 9, .text = kRatioOfCases, .background = kBackground,
         .create = newExplanationLabel},
    };
    // clang-format on
    return table;
}

} // namespace form2layout
