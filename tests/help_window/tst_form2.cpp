// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Tests of the help window on its own: its layout against the window's
// table of controls, the figures as they are painted, the line structure of
// the explanation texts, the letters they are written with, the focus, the
// ways back to the main window and the information box.

#include "appearance.h"
#include "circlecontrol.h"
#include "form2.h"
#include "helpalone.h"
#include "linecontrol.h"
#include "linedlabelprobe.h"
#include "twips.h"
#include "waysback.h"
#include "windowtesting.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {

// Checks one freshly built help window per test row, driven by a table of expected controls. Tests
// that look at painted pixels first show the window and take its picture into a shared image, then
// compare single pixels, label edges or text lines with fixed expectations. The text tests read
// the layout of a label through a probe and hold it against the ink the label paints. The last
// tests press keys and buttons and read from a stand-alone helper which windows were asked for.
const QColor kPink(0xFF, 0xC0, 0xFF);
const QColor kCyan(0xC0, 0xFF, 0xFF);
const QColor kBlack(0, 0, 0);

// The window's controls, topmost first, with their places in twips.
struct ExpectedControl {
    // Object name, the key by which the tests find the control in the window.
    const char *name;
    // The exact class, not a base: a plain QPushButton would not match "PushButton".
    const char *className;
    // In twips, 15 to a pixel: Label2's 840, 1320, 255, 375 become x 56, y 88, 17 wide, 25 high.
    // For a LineControl the last two are not a size but the x and y of its end point, so Line2
    // runs from (48, 112) to (16, 128) in pixels.
    int left, top, width, height;
    // Null for lines and circles, which have no text, and for the three LinedLabels, whose wording
    // textLines() checks line by line.
    const char *text;
    int pixelSize;
    bool bold;
    Qt::Alignment alignment;
    // Read for labels only; controls() returns before it reaches this field for buttons, lines and
    // circles.
    QColor background;
};

// The order is part of the expectation: stackingFollowsTheTable() compares it with the window's
// children, so a new entry belongs at its place in the stack and not simply at the end.
const ExpectedControl kControls[] = {
    { "Command2", "PushButton", 3000, 3840, 1575, 375, "О программе", 11, false, {}, {} },
    { "Command1", "PushButton", 1320, 3840, 1575, 375, "Назад", 11, false, {}, {} },
    { "Label8", "QLabel", 240, 3120, 975, 375, "1 + 2 + 3", 16, false, Qt::AlignHCenter, kCyan },
    { "Shape2", "CircleControl", 120, 2640, 1215, 1335, nullptr, 0, false, {}, {} },
    { "Line4", "LineControl", 120, 2520, 4560, 2520, nullptr, 0, false, {}, {} },
    { "Label12", "LinedLabel", 1440, 1200, 3135, 1095, nullptr, 11, false, Qt::AlignLeft, kPink },
    { "Label7", "QLabel", 480, 3960, 495, 255, "Рис. 2", 11, false, Qt::AlignHCenter, kPink },
    { "Line3", "LineControl", 720, 1680, 1200, 1920, nullptr, 0, false, {}, {} },
    { "Label2", "QLabel", 840, 1320, 255, 375, "2", 16, false, Qt::AlignHCenter, kCyan },
    { "Label3", "QLabel", 600, 1800, 255, 375, "3", 16, false, Qt::AlignHCenter, kCyan },
    { "Line1", "LineControl", 720, 1680, 720, 1080, nullptr, 0, false, {}, {} },
    { "Label4", "QLabel", 360, 1320, 255, 375, "1", 16, false, Qt::AlignHCenter, kCyan },
    { "Line2", "LineControl", 720, 1680, 240, 1920, nullptr, 0, false, {}, {} },
    { "Shape1", "CircleControl", 120, 960, 1215, 1335, nullptr, 0, false, {}, {} },
    { "Label6", "QLabel", 480, 2280, 495, 255, "Рис. 1", 11, false, Qt::AlignHCenter, kPink },
    { "Label10", "LinedLabel", 120, 240, 4455, 855, nullptr, 11, false, Qt::AlignLeft, kPink },
    { "Label1", "QLabel", 120, 0, 2895, 255, "Решение задачи:", 11, true, Qt::AlignLeft, kPink },
    { "Label16", "LinedLabel", 1440, 2760, 3135, 855, nullptr, 11, false, Qt::AlignLeft, kPink },
};

// One visible line of an explanation, with where its first character
// other than a space starts.
struct TextLine {
    QString text;
    // In the label's own coordinates, so that it can be compared with columns of the label's
    // grabbed image.
    qreal firstInkX;
};

// The lines of an explanation that show text, without the spaces at a break.
QList<LinedLabelProbe::Line> shownLines(const LinedLabel &label)
{
    QList<LinedLabelProbe::Line> shown;
    // Taken by value because the text is trimmed here; the line's rectangle stays as the layout
    // gave it.
    for (LinedLabelProbe::Line line : LinedLabelProbe::lines(label)) {
        while (!line.text.isEmpty() && line.text.back().isSpace())
            line.text.chop(1);
        // A line of spaces alone is empty by now and is dropped, as it leaves no ink to match.
        if (!line.text.isEmpty())
            shown.append(line);
    }
    return shown;
}

// Adds the width of the leading spaces to the left edge of the line. With three spaces of 3 pixels
// each and a line starting at 0, the first ink is expected at 9. Trailing spaces are already gone.
QList<TextLine> visibleLines(const LinedLabel *label)
{
    const QFontMetricsF metrics(label->font());
    QList<TextLine> lines;
    for (const LinedLabelProbe::Line &line : shownLines(*label)) {
        qsizetype spaces = 0;
        while (spaces < line.text.size() && line.text.at(spaces).isSpace())
            ++spaces;
        lines.append(
            { line.text, line.rect.left() + metrics.horizontalAdvance(line.text.left(spaces)) });
    }
    return lines;
}

// The bands of adjacent rows of an image that carry ink, each given by
// its leftmost column with ink.
QList<int> inkBandStarts(const QImage &image, const QColor &background)
{
    // A band ends at the first row without ink, so two text lines count separately only if a blank
    // row lies between them. Rows whose first ink is at none, 5, 3, none, 7 give the starts 3 and
    // 7.
    QList<int> starts;
    bool inBand = false;
    for (int y = 0; y < image.height(); ++y) {
        int left = -1;
        // Stops at the first pixel that differs at all from the background, so smoothed glyph
        // edges count as ink too.
        for (int x = 0; x < image.width() && left < 0; ++x) {
            if (image.pixelColor(x, y) != background)
                left = x;
        }
        if (left >= 0 && !inBand)
            starts.append(left);
        else if (left >= 0)
            starts.back() = std::min(starts.back(), left);
        inBand = left >= 0;
    }
    return starts;
}

// The number of pixels that differ from the background.
int inkPixels(const QImage &image, const QColor &background)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) != background;
    }
    return count;
}

// The label's image when it is given room to spare below.
QImage tallerGrab(QLabel *label)
{
    // Only the height changes: the width decides where the text wraps, and a different wrap would
    // make the two images incomparable. The old size is put back so that later checks see the
    // label as the window laid it out.
    const QSize size = label->size();
    label->resize(size.width(), size.height() + 40);
    QImage image = label->grab().toImage();
    label->resize(size);
    return image;
}

int channelDistance(const QColor &a, const QColor &b)
{
    // The largest difference in one channel, not a sum: kPink and kCyan are 63 apart, in red and
    // in green. A tolerance in figures_data() is a limit on this number.
    return std::max({ std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
        std::abs(a.blue() - b.blue()) });
}

// The shortest distance from a point to a rectangle (0 inside it).
qreal distanceToRect(QPointF p, const QRectF &box)
{
    // The middle value 0 wins when the point lies between the two sides, so each axis counts only
    // the part outside. For a box from 0 to 10 both ways, the point (13, 14) gives 3 and 4, hence
    // 5.
    const qreal dx = std::max({ box.left() - p.x(), 0.0, p.x() - box.right() });
    const qreal dy = std::max({ box.top() - p.y(), 0.0, p.y() - box.bottom() });
    return std::hypot(dx, dy);
}

} // namespace

// QTest calls init() and cleanup() around each data row, so no row sees a window that an earlier
// one hid or resized. The picture in m_shot is the exception: it outlives the row that took it.
class TestForm2 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void window();
    // QTest runs a _data function before init() has built the window for its rows, while m_form is
    // null. Rows therefore carry names and values, never pointers to controls.
    void controls_data();
    void controls();
    void stackingFollowsTheTable();
    void focusChain();
    void figures_data();
    void figures();
    void numbersShowNoRectangle_data();
    void numbersShowNoRectangle();
    void partitionsKeepClearOfTheNumbers();
    void textLines_data();
    void textLines();
    void captionsFit();
    void lettersAreCyrillicExceptInTheFormulas_data();
    void lettersAreCyrillicExceptInTheFormulas();
    void goesBack_data();
    void goesBack();
    void informationBox();
    void escapeClosesTheInformationBoxFirst();

private:
    // Looks in the current window, so it may be called only between init() and cleanup().
    template <typename T> T *control(const char *name) const
    {
        return urntest::control<T>(*m_form, name);
    }
    void showForm();

    std::unique_ptr<Form2> m_form;
    // Built on *m_form and declared after it, so that implicit destruction would also take it down
    // before the window.
    std::unique_ptr<urntest::HelpAlone> m_alone;
    // The client area as showForm() last grabbed it. A test that reads it has to call showForm()
    // first, or it would look at the picture of an earlier row.
    QImage m_shot;
};

void TestForm2::initTestCase()
{
    // Has to come before the first Form2 is built, which happens in init().
    appearance::applyToApplication(*qApp);
}

void TestForm2::init()
{
    // The window comes first, as the helper is constructed from it.
    m_form = std::make_unique<Form2>();
    m_alone = std::make_unique<urntest::HelpAlone>(*m_form);
}

void TestForm2::cleanup()
{
    // The reverse of init(): the helper goes while the window it was given still exists.
    m_alone.reset();
    m_form.reset();
}

// Waits until the window is active and not merely exposed, because focusChain() sends keys and
// asks for the focus widget right after. The grab leaves out the window frame, so pixel
// coordinates in m_shot are those of the child controls.
void TestForm2::showForm()
{
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    m_shot = m_form->grab().toImage();
}

void TestForm2::window()
{
    showForm();
    QCOMPARE(m_form->objectName(), QStringLiteral("Form2"));
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Справка"));
    // 4725 x 4335 twips are 315 x 289 pixels.
    QCOMPARE(m_form->size(), twips::rect(0, 0, 4725, 4335).size());
    // Equal limits mean that the window cannot be resized.
    QCOMPARE(m_form->minimumSize(), m_form->maximumSize());
    const Qt::WindowFlags flags = m_form->windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QCOMPARE(m_form->palette().color(QPalette::Window), kPink);
    // A bare spot of the window: the controls reach at most 4575 twips, which is x 305.
    QCOMPARE(m_shot.pixelColor(310, 5), kPink);

    // Centred on the screen when first shown; the window is placed before
    // the frame around it is known, so allow for the frame's thickness.
    const QPoint offset
        = m_form->frameGeometry().center() - m_form->screen()->availableGeometry().center();
    // The frame's total thickness, both sides together; the extra pixel below allows for centres
    // rounded to whole pixels.
    const QSize frame = m_form->frameGeometry().size() - m_form->size();
    QVERIFY2(
        std::abs(offset.x()) <= frame.width() + 1 && std::abs(offset.y()) <= frame.height() + 1,
        qPrintable(QStringLiteral("%1, %2").arg(offset.x()).arg(offset.y())));
}

void TestForm2::controls_data()
{
    urntest::addRowPerEntry(kControls);
}

void TestForm2::controls()
{
    QFETCH(int, row);
    const ExpectedControl &expected = kControls[row];
    // Fetched as a plain QWidget so that a wrong class shows up in the next comparison, with both
    // names in the message.
    auto *widget = control<QWidget>(expected.name);
    QCOMPARE(widget->metaObject()->className(), expected.className);
    QCOMPARE(widget->parentWidget(), m_form.get());

    // Lines are compared by their end points and leave early, since the table holds no widget
    // rectangle, font or text for them.
    if (auto *line = qobject_cast<LineControl *>(widget)) {
        QCOMPARE(line->from(), twips::point(expected.left, expected.top));
        QCOMPARE(line->to(), twips::point(expected.width, expected.height));
        QCOMPARE(line->pen().colour, appearance::kWindowText);
        QCOMPARE(line->pen().style, Qt::SolidLine);
        // The rule between the two figures is one pixel thick, the three partitions two.
        QCOMPARE(line->pen().width, QByteArray(expected.name) == "Line4" ? 1 : 2);
        return;
    }
    QCOMPARE(widget->geometry(),
        twips::rect(expected.left, expected.top, expected.width, expected.height));
    if (auto *circle = qobject_cast<CircleControl *>(widget)) {
        QCOMPARE(circle->look().fill, kCyan);
        QCOMPARE(circle->look().outline, appearance::kWindowFrame);
        QCOMPARE(circle->look().outlineWidth, 3);
        // A circle has no text of its own, so assistive tools depend on this name.
        QVERIFY(!widget->accessibleName().isEmpty());
        return;
    }

    QCOMPARE(widget->font().pixelSize(), expected.pixelSize);
    QCOMPARE(widget->font().bold(), expected.bold);
    QCOMPARE(widget->font().family(), QStringLiteral("PT Sans"));
    if (auto *button = qobject_cast<QPushButton *>(widget)) {
        QCOMPARE(button->text(), QString::fromUtf8(expected.text));
        QCOMPARE(button->focusPolicy(), Qt::StrongFocus);
        return;
    }
    auto *label = qobject_cast<QLabel *>(widget);
    QVERIFY(label);
    if (expected.text)
        QCOMPARE(label->text(), QString::fromUtf8(expected.text));
    // The table gives the horizontal part only; the vertical part is checked separately on the
    // next line.
    QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, expected.alignment);
    QVERIFY(label->alignment() & Qt::AlignTop);
    QVERIFY(label->wordWrap());
    // Without it the palette colour compared below would not be painted, and what lies under the
    // label would show through.
    QVERIFY(label->autoFillBackground());
    QCOMPARE(label->palette().color(QPalette::Window), expected.background);
    // Keeps labels out of the Tab order, on which focusChain() relies.
    QCOMPARE(label->focusPolicy(), Qt::NoFocus);
}

void TestForm2::stackingFollowsTheTable()
{
    // Children are kept bottom-most first.
    QStringList bottomUp;
    // Prepending turns the order round, so the list ends up topmost first like kControls. Children
    // that are not widgets have no place in the stack and are skipped.
    for (QObject *child : m_form->children()) {
        if (child->isWidgetType())
            bottomUp.prepend(child->objectName());
    }
    QStringList table;
    for (const ExpectedControl &expected : kControls)
        table.append(QString::fromLatin1(expected.name));
    QCOMPARE(bottomUp, table);
}

void TestForm2::focusChain()
{
    showForm();
    auto *back = control<QPushButton>("Command1");
    auto *about = control<QPushButton>("Command2");
    // "Command1" has the focus as soon as the window is shown, without a key or a click.
    QCOMPARE(QApplication::focusWidget(), back);
    // Sent to the window and not to a button, so that the key reaches whichever widget has the
    // focus. Two Tabs returning to the start show that the chain has just two stops.
    QTest::keyClick(m_form->windowHandle(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), about);
    QTest::keyClick(m_form->windowHandle(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), back);
    QTest::keyClick(m_form->windowHandle(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), about);
}

void TestForm2::figures_data()
{
    // Pixels of the window's client area. Figure 1's circle spans x 8..88,
    // y 68..148 around (48.5, 108.5); figure 2's y 180..260. The partitions
    // meet at (48, 112), a little below the circle's middle.
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QColor>("colour");
    // The most that one colour channel may differ; 0 asks for the exact colour.
    QTest::addColumn<int>("tolerance");

    // Shape1's box is 81 x 89 pixels and begins at row 64. The circle takes the full width and is
    // centred in the height, which leaves 4 rows above it: 64 + 4 = 68.
    QTest::newRow("section 1 filled") << QPoint(16, 100) << kCyan << 0;
    QTest::newRow("section 2 filled") << QPoint(80, 100) << kCyan << 0;
    QTest::newRow("section 3 filled") << QPoint(30, 135) << kCyan << 0;
    QTest::newRow("figure 2 filled above the sum") << QPoint(48, 190) << kCyan << 0;
    QTest::newRow("figure 2 filled below the sum") << QPoint(48, 250) << kCyan << 0;

    // At the outline's edges the circle is smoothed by a few steps of colour.
    QTest::newRow("outline, outer pixel at the left") << QPoint(8, 108) << kBlack << 8;
    // The outline covers columns 8, 9 and 10 here; the innermost is still plain black, and column
    // 11 belongs to the fill.
    QTest::newRow("outline, inner pixel at the left") << QPoint(10, 108) << kBlack << 0;
    QTest::newRow("fill just inside the 3-pixel outline") << QPoint(11, 108) << kCyan << 8;
    QTest::newRow("window just outside the outline") << QPoint(7, 108) << kPink << 0;
    // The middle one of the outline's columns 86 to 88, away from both smoothed edges, hence no
    // tolerance.
    QTest::newRow("outline at the right") << QPoint(87, 108) << kBlack << 0;
    QTest::newRow("outline at the bottom") << QPoint(48, 147) << kBlack << 0;
    QTest::newRow("figure 2 outline at the top") << QPoint(48, 181) << kBlack << 0;
    QTest::newRow("figure 2 outline at the bottom") << QPoint(48, 259) << kBlack << 0;
    // Row 150 is inside the control's box, which runs to row 152, but below the circle, which ends
    // at 148.
    QTest::newRow("corner of the circle's box shows the window") << QPoint(10, 150) << kPink << 0;

    QTest::newRow("Line1 reaches the meeting point") << QPoint(47, 111) << kBlack << 0;
    // Line1 lies at x 48, and its 2-pixel pen covers columns 47 and 48. The row after this one
    // makes sure that column 49 is fill again.
    QTest::newRow("Line1 is two pixels wide") << QPoint(48, 100) << kBlack << 0;
    QTest::newRow("Line1 has no third pixel") << QPoint(49, 100) << kCyan << 0;
    QTest::newRow("section 3 below the meeting point") << QPoint(47, 116) << kCyan << 0;
    // Half way between (48, 112) and (16, 128) is (32, 120); the pen also covers the row above.
    // The tolerance is for pixels that a slanted line covers only in part.
    QTest::newRow("Line2 half way") << QPoint(32, 119) << kBlack << 0x30;
    QTest::newRow("Line2 at its end") << QPoint(16, 127) << kBlack << 0x60;
    QTest::newRow("Line3 half way") << QPoint(63, 119) << kBlack << 0x30;
    QTest::newRow("Line3 at its end") << QPoint(79, 127) << kBlack << 0x60;

    // Label10 ends with row 72; the circle and Line1 are drawn over it.
    QTest::newRow("outline over Label10") << QPoint(48, 69) << kBlack << 0;
    QTest::newRow("fill over Label10") << QPoint(52, 72) << kCyan << 0;
    QTest::newRow("Line1's upper end over Label10") << QPoint(47, 72) << kBlack << 0;
    // Line1 stops 60 twips short of the circle's top, clear of its outline.
    QTest::newRow("fill between Line1 and the outline") << QPoint(47, 71) << kCyan << 0x30;

    // Label6 ends with row 168, which Line4 covers.
    QTest::newRow("Line4 over Label6") << QPoint(48, 168) << kBlack << 0;
    QTest::newRow("Label6 above Line4") << QPoint(48, 167) << kPink << 0;
    // Both ends are inclusive: 120 and 4560 twips are columns 8 and 304, and their outer
    // neighbours 7 and 305 show the window.
    QTest::newRow("Line4 at its left end") << QPoint(8, 168) << kBlack << 0;
    QTest::newRow("Line4 stops at its left end") << QPoint(7, 168) << kPink << 0;
    QTest::newRow("Line4 at its right end") << QPoint(304, 168) << kBlack << 0;
    QTest::newRow("Line4 stops at its right end") << QPoint(305, 168) << kPink << 0;
    QTest::newRow("Line4 is one pixel high") << QPoint(200, 169) << kPink << 0;
}

void TestForm2::figures()
{
    QFETCH(QPoint, pixel);
    QFETCH(QColor, colour);
    QFETCH(int, tolerance);
    showForm();
    const QColor seen = m_shot.pixelColor(pixel);
    // The message names the colour found, since a failed row otherwise tells only that the
    // distance was too large.
    QVERIFY2(channelDistance(seen, colour) <= tolerance, qPrintable(seen.name()));
}

void TestForm2::numbersShowNoRectangle_data()
{
    QTest::addColumn<QByteArray>("name");
    for (const char *name : { "Label4", "Label2", "Label3", "Label8" })
        QTest::newRow(name) << QByteArray(name);
}

void TestForm2::numbersShowNoRectangle()
{
    // Every pixel along the label's edge is the circle's fill, as is the
    // circle around it: no rectangle shows and no line runs across it.
    QFETCH(QByteArray, name);
    showForm();
    // The labels are direct children of the window, so their geometry can be used on m_shot
    // without conversion.
    const QRect box = control<QLabel>(name.constData())->geometry();
    // Returns an empty text for a good pixel and otherwise its place and colour, which doubles as
    // the failure message.
    auto edgeIsFill = [&](int x, int y) {
        return m_shot.pixelColor(x, y) == kCyan
            ? QString()
            : QStringLiteral("%1,%2 is %3").arg(x).arg(y).arg(m_shot.pixelColor(x, y).name());
    };
    // QRect's right() and bottom() are the last pixels inside, so the loops include them: Label2
    // covers columns 56 to 72.
    for (int x = box.left(); x <= box.right(); ++x) {
        for (int y : { box.top(), box.bottom() })
            QVERIFY2(edgeIsFill(x, y).isEmpty(), qPrintable(edgeIsFill(x, y)));
    }
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x : { box.left(), box.right() })
            QVERIFY2(edgeIsFill(x, y).isEmpty(), qPrintable(edgeIsFill(x, y)));
    }
}

void TestForm2::partitionsKeepClearOfTheNumbers()
{
    // No partition, with its pen, passes over or under a section number:
    // every point of the line keeps more than half the pen's width away
    // from the pixels the number covers.
    for (const char *lineName : { "Line1", "Line2", "Line3" }) {
        auto *line = control<LineControl>(lineName);
        for (const char *labelName : { "Label4", "Label2", "Label3" }) {
            // As a QRectF the box ends at left + width, the outer edge of its last pixel: 73 for
            // Label2, where QRect would say 72.
            const QRectF box = control<QLabel>(labelName)->geometry();
            qreal nearest = std::numeric_limits<qreal>::max();
            for (int step = 0; step <= 256; ++step) {
                // 257 points including both ends. Line1 is 40 pixels long, so they lie about 0.16
                // pixels apart, too close to step over a label.
                const QPointF p = line->from() + (step / 256.0) * (line->to() - line->from());
                nearest = std::min(nearest, distanceToRect(p, box));
            }
            // For the 2-pixel partitions the centre line has to stay more than 1 pixel away. Line1
            // at x 48 passes Label4, which ends at 41, at a distance of 7, and Label2, which
            // starts at 56, at 8.
            QVERIFY2(nearest > line->pen().width / 2.0,
                qPrintable(QStringLiteral("%1 %2: %3").arg(lineName, labelName).arg(nearest)));
        }
    }
}

void TestForm2::textLines_data()
{
    // Each segment begins a line: the sentences are set in by three spaces,
    // the formulas further from the left edge.
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QStringList>("segments");
    // One flag for each segment, in the same order; textLines() indexes both lists with the same
    // number.
    QTest::addColumn<QList<bool>>("formula");

    QTest::newRow("Label10")
        << QByteArray("Label10")
        << QStringList { u"Вероятность P(H\u0456) вынуть шар из i-той секции (i = 1,2,3), равна 1/3:"_qs,
               QStringLiteral("P(H1) = P(H2) = P(H3) = 1/3") }
        << QList<bool> { false, true };
    // U+0420 and U+0410 are Cyrillic letters that look like the Latin P and A of the formula
    // below. The comparison is by character code, so swapping one for its look-alike fails the
    // row.
    QTest::newRow("Label12")
        << QByteArray("Label12")
        << QStringList { u"Рассчитаем вероятность \u0420(\u0410) как сумму произведений вероятностей:"_qs,
               QStringLiteral("P(A) = P(H1)*P(A|H1) + P(H2)*P(A|H2) +"),
               QStringLiteral("+ P(H3)*P(A|H3)") }
        << QList<bool> { false, true, true };
    QTest::newRow("Label16")
        << QByteArray("Label16")
        << QStringList { u"Вероятность вынуть белый шар из урны равен отношению количества "
                         u"благоприятных случаев (m) к общему числу случаев (n)."_qs }
        << QList<bool> { false };
}

void TestForm2::textLines()
{
    QFETCH(QByteArray, name);
    QFETCH(QStringList, segments);
    QFETCH(QList<bool>, formula);
    showForm();
    auto *label = control<LinedLabel>(name.constData());
    const QList<TextLine> lines = visibleLines(label);
    const qreal spaceWidth = QFontMetricsF(label->font()).horizontalAdvance(QLatin1Char(' '));

    // Index of the first line not yet matched. It runs on across the segments, so lines that are
    // out of order or left over are noticed.
    qsizetype next = 0;
    for (qsizetype s = 0; s < segments.size(); ++s) {
        QVERIFY2(next < lines.size(), qPrintable(segments[s]));
        const TextLine &first = lines[next];
        // A formula only has to start further right than a sentence does, by more than half a
        // pixel. For a sentence exactly three spaces are required; reading the fourth character is
        // within bounds because visibleLines() leaves no line that ends in a space.
        if (formula[s])
            QVERIFY2(first.firstInkX > 3 * spaceWidth + 0.5, qPrintable(first.text));
        else
            QVERIFY2(first.text.startsWith(QStringLiteral("   ")) && !first.text.at(3).isSpace(),
                qPrintable(first.text));
        // The segment fills this line and the lines that it wraps onto.
        QString rest = segments[s];
        // Each line must be the beginning of what is left of the segment. "abc def ghi" shown as
        // "abc def" and "ghi" leaves " ghi" after the first line, trimmed to "ghi", and nothing
        // after the second.
        while (!rest.isEmpty()) {
            QVERIFY2(next < lines.size(), qPrintable(rest));
            const QString shown = lines[next++].text.trimmed();
            // The test for empty text matters because every string starts with an empty one, which
            // would let a line pass without matching anything.
            QVERIFY2(!shown.isEmpty() && rest.startsWith(shown),
                qPrintable(shown + QStringLiteral(" | ") + rest));
            rest = rest.mid(shown.size()).trimmed();
        }
    }
    QCOMPARE(next, lines.size()); // nothing visible follows the last segment

    // The label paints what the layout says: one band of ink per line,
    // each starting where the line's first character does.
    const QList<int> bands = inkBandStarts(label->grab().toImage(), kPink);
    QCOMPARE(bands.size(), lines.size());
    // Two pixels of play, as a glyph's ink need not begin exactly at the position the layout gives
    // it.
    for (qsizetype i = 0; i < bands.size(); ++i)
        QVERIFY2(std::abs(bands[i] - lines[i].firstInkX) <= 2,
            qPrintable(QStringLiteral("line %1 ink at %2, layout at %3")
                           .arg(i)
                           .arg(bands[i])
                           .arg(lines[i].firstInkX)));
}

void TestForm2::captionsFit()
{
    showForm();
    // Finds the LinedLabels as well, since they are QLabels.
    for (QLabel *label : m_form->findChildren<QLabel *>()) {
        // Nothing of the text is cut off at the bottom: with room to spare
        // the label paints no more than at its own size.
        const QColor background = label->palette().color(QPalette::Window);
        const int ink = inkPixels(label->grab().toImage(), background);
        // A label that paints nothing would pass the comparison below with 0 on both sides.
        QVERIFY2(ink > 0, qPrintable(label->objectName()));
        // Text cut off at the bottom would gain ink in the taller image. The labels are aligned to
        // the top, so the added room lies below the text.
        QVERIFY2(ink == inkPixels(tallerGrab(label), background), qPrintable(label->objectName()));
        // Nor at the side: no line is wider than the label.
        const QFontMetricsF metrics(label->font());
        if (auto *explanation = qobject_cast<LinedLabel *>(label)) {
            // The explanations wrap, so each laid-out line is measured. The added 1 turns QRect's
            // last pixel inside into the right edge proper.
            for (const LinedLabelProbe::Line &line : shownLines(*explanation))
                QVERIFY2(
                    line.rect.right() <= label->contentsRect().right() + 1, qPrintable(line.text));
        } else {
            // The whole text measured as one line: these captions have word wrap on but must not
            // need it. "Рис. 1" has 33 pixels.
            QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->contentsRect().width(),
                qPrintable(label->text()));
        }
    }
    for (QPushButton *button : m_form->findChildren<QPushButton *>()) {
        // The size hint is what the style wants for the caption and its margins; the buttons have
        // 105 x 25 pixels.
        QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(button->text()));
        QVERIFY2(button->sizeHint().height() <= button->height(), qPrintable(button->text()));
    }
}

void TestForm2::lettersAreCyrillicExceptInTheFormulas_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("latin"); // the Latin letters that may occur
    // Letters are listed once, however often they occur, and case counts: a lower-case h would
    // fail here.
    QTest::newRow("Label10") << QByteArray("Label10") << QStringLiteral("PHi");
    QTest::newRow("Label12") << QByteArray("Label12") << QStringLiteral("PAH");
    QTest::newRow("Label16") << QByteArray("Label16") << QStringLiteral("mn");
    for (const char *name : { "Label1", "Label6", "Label7", "Command1", "Command2" })
        QTest::newRow(name) << QByteArray(name) << QString();
}

void TestForm2::lettersAreCyrillicExceptInTheFormulas()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, latin);
    // Only the stored text is read, so the window need not be shown.
    auto *widget = control<QWidget>(name.constData());
    QString text;
    if (auto *label = qobject_cast<QLabel *>(widget))
        text = label->text();
    else
        text = qobject_cast<QPushButton *>(widget)->text();
    for (QChar c : text) {
        // Digits, brackets, signs and spaces belong to no alphabet and are passed over.
        if (!c.isLetter())
            continue;
        QVERIFY2(c.script() == QChar::Script_Cyrillic || latin.contains(c),
            qPrintable(
                QStringLiteral("U+%1 in %2").arg(c.unicode(), 4, 16, QLatin1Char('0')).arg(text)));
    }
}

void TestForm2::goesBack_data()
{
    QTest::addColumn<urntest::WayBack>("way");
    // One row for each entry of the shared list, so a way added there is tested here as well.
    for (const auto &[way, name] : urntest::kWaysBack)
        QTest::newRow(name) << way;
}

void TestForm2::goesBack()
{
    QFETCH(urntest::WayBack, way);
    showForm();
    QStringList pressed;
    // Connected before the window is left, so that the press itself is recorded; the name is
    // copied into a QString for the comparison.
    connect(m_form.get(), &Form2::pressed, this,
        [&](const char *button) { pressed.append(QString::fromLatin1(button)); });
    // Hiding the help window must not count as closing the last window, because by default Qt ends
    // the application then.
    QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);

    urntest::goBack(*m_form, way);
    // Every way back is "Назад", once.
    QCOMPARE(pressed, QStringList { QStringLiteral("Command1") });
    QCOMPARE(m_alone->shownWindows, QStringList { QStringLiteral("Form1") });
    QVERIFY(m_form->isHidden());
    QCOMPARE(lastWindowClosed.count(), 0);

    // Hidden, not closed: shown again, it is the same window as before.
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    // The two buttons are still there, neither lost nor created a second time.
    QCOMPARE(m_form->findChildren<QPushButton *>().size(), 2);
}

void TestForm2::informationBox()
{
    showForm();
    // Values are copied out while the box is open and checked after it has closed. A QVERIFY
    // inside the timer's function would leave only that function and not the test.
    struct Seen {
        bool found = false;
        // Kept for its address alone, to be compared with the help window.
        QWidget *parent = nullptr;
        QString title, text;
        Qt::TextFormat format = Qt::AutoText;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        bool iconShown = false;
        QList<QMessageBox::StandardButton> buttons;
    } seen;
    // Set up before the click, because the click does not return while the box is open; the timer
    // fires from the events handled in the meantime.
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // No message box leaves found false, which fails the test after the click.
        if (!box)
            return;
        seen.found = true;
        seen.parent = box->parentWidget();
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.format = box->textFormat();
        seen.icon = box->icon();
        seen.iconShown = !box->iconPixmap().isNull();
        for (QAbstractButton *button : box->buttons())
            seen.buttons.append(box->standardButton(button));
        // Closes the box through its default button; otherwise the click below would never return.
        QTest::keyClick(box, Qt::Key_Return);
    });
    QTest::mouseClick(control<QPushButton>("Command2"), Qt::LeftButton);

    QVERIFY(seen.found);
    QCOMPARE(seen.parent, m_form.get());
    QCOMPARE(seen.title, QStringLiteral("О программе"));
    QCOMPARE(seen.icon, QMessageBox::Information);
    QVERIFY(seen.iconShown);
    QCOMPARE(seen.buttons, QList<QMessageBox::StandardButton> { QMessageBox::Ok });
    QCOMPARE(seen.text, u"Разработчик: Ольвестин\nКуратор проекта: Кемберов"_qs);
    QCOMPARE(seen.format, Qt::PlainText);
    // Closing the box changes nothing.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(m_form->isVisible());
    // Closing the box must not be taken for a way back to the main window.
    QVERIFY(m_alone->shownWindows.isEmpty());
}

// Esc goes back from the help window, but while the information box is
// open it closes the box alone, as in any dialog.
void TestForm2::escapeClosesTheInformationBoxFirst()
{
    showForm();
    bool boxOpen = false;
    QTimer::singleShot(0, this, [&] {
        QWidget *box = QApplication::activeModalWidget();
        // Recorded separately, since the checks after the click would also hold if no box had ever
        // opened.
        boxOpen = box != nullptr;
        if (box)
            QTest::keyClick(box, Qt::Key_Escape);
    });
    QTest::mouseClick(control<QPushButton>("Command2"), Qt::LeftButton);
    QVERIFY(boxOpen);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(m_form->isVisible());
    // The first Esc was used up by the box and did not reach the help window behind it.
    QVERIFY(m_alone->shownWindows.isEmpty());

    // The offscreen platform leaves the closed box active.
    m_form->activateWindow();
    // Activation may take effect only after some events, so this keeps trying until the help
    // window has the focus before the second Esc is sent.
    QTRY_COMPARE(QGuiApplication::focusWindow(), m_form->windowHandle());
    QTest::keyClick(m_form->windowHandle(), Qt::Key_Escape);
    // The same key now goes back, and as the list was empty before, the single entry comes from
    // this press.
    QCOMPARE(m_alone->shownWindows, QStringList { QStringLiteral("Form1") });
    QVERIFY(m_form->isHidden());
}

// Creates the QApplication before any test runs, so qApp is valid in initTestCase().
QTEST_MAIN(TestForm2)
#include "tst_form2.moc"
