// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "urnpicture.h"

#include "pieces.h"

#include <string_view>

namespace exercise {

namespace {

    // The picture's units; the page scales it to the panel's width.
    constexpr double kWidth = 360;
    constexpr double kLeft = 20;
    // The margin is taken off both sides: 360 - 2 * 20 = 320, of which each section gets a third.
    constexpr double kUrnWidth = kWidth - 2 * kLeft;
    constexpr double kSectionWidth = kUrnWidth / 3;
    constexpr double kRadius = 7;
    // Leaves a gap of 3 between balls of radius 7, which is just what addRing() needs: its ring of
    // radius 10 touches the neighbouring ball but doesn't cross it.
    constexpr double kPitch = 17; // between balls' centres
    constexpr int kSectionColumns = 5; // 4 rows hold the 18 balls a section can have
    constexpr int kPooledColumns = 17; // 4 rows hold all 54
    constexpr double kPartitionedTop = 26;
    // Has room for the fourth row: its balls end at 26 + 34 + 3 * 17 + 7 = 118, above the lower
    // wall at 122. More rows or a larger pitch need a taller urn.
    constexpr double kPartitionedHeight = 96;
    constexpr double kPooledTop = 154;
    // Here the fourth row ends at 154 + 16 + 3 * 17 + 7 = 228, above the lower wall at 236.
    constexpr double kPooledHeight = 82;
    constexpr double kHeight = kPooledTop + kPooledHeight + 6;

    // The counts alternate white and black, section after section; sections are counted from 0
    // here and from 1 in the texts.
    int inSection(const std::array<int, 6> &balls, int section)
    {
        return balls[2 * section] + balls[2 * section + 1];
    }

    struct Point {
        double x, y;
    };

    // The centre of ball `index` of a grid of balls whose first centre is at
    // `first`.
    Point ballCentre(Point first, int columns, int index)
    {
        // Fills row by row from the left: with 5 columns, ball 7 is in column 2 of row 1, both
        // counted from 0. The integer division gives the row.
        return { first.x + (index % columns) * kPitch, first.y + (index / columns) * kPitch };
    }

    // Centres a full row in the section: five balls span four pitches, and half of the remaining
    // width goes to the left. The 34 from the top leaves room for the section's label.
    Point sectionFirstBall(int section)
    {
        const double gridWidth = (kSectionColumns - 1) * kPitch;
        return { kLeft + section * kSectionWidth + (kSectionWidth - gridWidth) / 2,
            kPartitionedTop + 34 };
    }

    Point pooledFirstBall()
    {
        const double gridWidth = (kPooledColumns - 1) * kPitch;
        return { kLeft + (kUrnWidth - gridWidth) / 2, kPooledTop + 16 };
    }

    void addText(Drawing &drawing, double x, double y, const char *role, std::string text)
    {
        addShape(drawing, ShapeKind::Text, { x, y }, role, std::move(text));
    }

    void addBall(Drawing &drawing, Point centre, bool white)
    {
        addShape(drawing, ShapeKind::Circle, { centre.x, centre.y, kRadius },
            white ? "urn-ball-white" : "urn-ball-black");
    }

    void addRing(Drawing &drawing, Point centre)
    {
        addShape(drawing, ShapeKind::Circle, { centre.x, centre.y, kRadius + 3 }, "urn-last-ball");
    }

    // Russian takes the singular after numbers ending in 1, except those ending in 11: "1 белый",
    // "21 белый", but "11 белых". These adjectives have one form for all other counts, 0 included,
    // so two forms are enough.
    std::string countForm(int count, std::string_view one, std::string_view many)
    {
        const bool singular = count % 10 == 1 && count % 100 != 11;
        return std::to_string(count) + ' ' + std::string(singular ? one : many);
    }

    std::string ballWord(bool white)
    {
        return white ? "белый шар" : "черный шар";
    }

} // namespace

std::string whiteCount(int count)
{
    return countForm(count, "белый", "белых");
}

std::string blackCount(int count)
{
    return countForm(count, "черный", "черных");
}

// Expects at most 18 balls in a section, as the grids have four rows for them. The white balls
// take the first places of each section, and the ring relies on the draw numbering the balls the
// same way.
Drawing urnDrawing(const std::array<int, 6> &balls, const std::optional<Draw> &last)
{
    Drawing drawing { kWidth, kHeight, {} };
    addText(drawing, kLeft, kPartitionedTop - 8, "urn-label", "С перегородками");
    if (last) {
        const double x = kLeft + last->partitioned.section * kSectionWidth;
        // Set 2 inside the section on each side, so that the mark keeps clear of the walls. It is
        // drawn for an empty section too, since that section was still the one chosen.
        addShape(drawing, ShapeKind::Rect,
            { x + 2, kPartitionedTop + 2, kSectionWidth - 4, kPartitionedHeight - 4 },
            "urn-last-section");
    }
    addShape(drawing, ShapeKind::Rect, { kLeft, kPartitionedTop, kUrnWidth, kPartitionedHeight },
        "urn-wall");
    for (int partition = 1; partition < 3; ++partition) {
        const double x = kLeft + partition * kSectionWidth;
        addShape(drawing, ShapeKind::Line,
            { x, kPartitionedTop, x, kPartitionedTop + kPartitionedHeight }, "urn-partition");
    }
    for (int section = 0; section < 3; ++section) {
        const double x = kLeft + section * kSectionWidth;
        addText(drawing, x + 8, kPartitionedTop + 17, "urn-label",
            "Секция " + std::to_string(section + 1));
        if (inSection(balls, section) == 0)
            addText(
                drawing, x + kSectionWidth / 2 - 18, kPartitionedTop + 62, "urn-empty", "пусто");
        // Balls numbered below the white count are white: with 2 white and 1 black, balls 0 and 1
        // are white and ball 2 is black.
        for (int ball = 0; ball < inSection(balls, section); ++ball)
            addBall(drawing, ballCentre(sectionFirstBall(section), kSectionColumns, ball),
                ball < balls[2 * section]);
    }
    // A negative ball means that the chosen section was empty: its mark stays, but there is no
    // ball to ring.
    if (last && last->partitioned.ball >= 0)
        addRing(drawing,
            ballCentre(sectionFirstBall(last->partitioned.section), kSectionColumns,
                last->partitioned.ball));

    addText(drawing, kLeft, kPooledTop - 8, "urn-label", "Без перегородок");
    addShape(drawing, ShapeKind::Rect, { kLeft, kPooledTop, kUrnWidth, kPooledHeight }, "urn-wall");
    // The same balls in the same order, section after section.
    int index = 0;
    // Stays -1 when there is no draw, and then no ring is added.
    int lastIndex = -1;
    for (int section = 0; section < 3; ++section) {
        // The draw names its ball by section and place within it. At this point index is the
        // number of balls in the earlier sections, so the sum is the place in the common grid:
        // after a section of 3, ball 2 of the next is ball 5.
        if (last && last->pooled.section == section)
            lastIndex = index + last->pooled.ball;
        // Unlike ball, index isn't reset between sections, so the balls run on without gaps.
        for (int ball = 0; ball < inSection(balls, section); ++ball, ++index)
            addBall(drawing, ballCentre(pooledFirstBall(), kPooledColumns, index),
                ball < balls[2 * section]);
    }
    // After the loops index is the number of all balls, so 0 means the whole urn is empty.
    if (index == 0)
        addText(drawing, kWidth / 2 - 18, kPooledTop + 46, "urn-empty", "пусто");
    if (lastIndex >= 0)
        addRing(drawing, ballCentre(pooledFirstBall(), kPooledColumns, lastIndex));
    return drawing;
}

// Takes the same counts and draw as urnDrawing(), so that the words and the picture tell the same;
// a section without balls is named empty in both.
std::string urnDescription(const std::array<int, 6> &balls, const std::optional<Draw> &last)
{
    std::string text = "Урна с перегородками. ";
    // Summed along the way for the urn without partitions, which holds the same balls.
    int white = 0;
    int black = 0;
    for (int section = 0; section < 3; ++section) {
        text += section == 0 ? "Секция " : "; секция ";
        text += std::to_string(section + 1) + ": " + whiteCount(balls[2 * section]) + ", "
            + blackCount(balls[2 * section + 1]);
        if (inSection(balls, section) == 0)
            text += ", пусто";
        white += balls[2 * section];
        black += balls[2 * section + 1];
    }
    text += ". Без перегородок: " + whiteCount(white) + ", " + blackCount(black) + '.';
    if (last) {
        // The draw counts sections from 0, the text from 1.
        text += " Последний опыт: секция " + std::to_string(last->partitioned.section + 1) + ", ";
        text += last->partitioned.ball < 0 ? std::string("она пуста, шара нет")
                                           : ballWord(last->partitionedWhite);
        text += "; без перегородок " + ballWord(last->pooledWhite) + '.';
    }
    return text;
}

} // namespace exercise
