// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's look as drawn (grab() on the offscreen platform, at the
// scale factor that CTest sets): the palette is complete and legible, result
// texts and every label reach 4.5 : 1, text boxes, buttons and frames stand
// out from the window at 3 : 1, the focused control shows, frames carry
// their caption in the top border with their controls inside, and the
// palettes that a desktop theme gives the controls' classes change nothing.

#include "aboutbox.h"
#include "description.h"
#include "fonts.h"
#include "form1.h"
#include "form2.h"
#include "look.h"
#include "programpalette.h"
#include "windowtesting.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using urntest::control;

namespace {

const QColor kGreen(0xC0, 0xFF, 0xC0);
const QColor kPink(0xFF, 0xC0, 0xFF);

// WCAG 2 relative luminance and contrast ratio.
double luminance(const QColor &colour)
{
    auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
        + 0.0722 * linear(colour.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// A widget's box in the device pixels of its window's picture.
QRect deviceBox(const QWidget *widget, qreal ratio)
{
    const QRect box(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
    return QRect(qRound(box.x() * ratio), qRound(box.y() * ratio), qRound(box.width() * ratio),
        qRound(box.height() * ratio));
}

QImage picture(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The text of a box: its most common colour is the background, the colour
// furthest from that the ink.
struct Ink {
    QColor ink;
    QColor background;
    double ratio() const { return contrast(ink, background); }
};

Ink inkIn(const QImage &image, const QRect &box)
{
    std::map<QRgb, int> counts;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    const QColor background
        = std::ranges::max_element(counts, {}, [](auto entry) { return entry.second; })->first;
    QColor ink = background;
    for (const auto &[rgb, count] : counts) {
        if (contrast(rgb, background) > contrast(ink, background))
            ink = rgb;
    }
    return { ink, background };
}

// The weakest contrast against the window along a control's edge: at each
// place of each side, the better of its two outermost pixels; the rounded
// corners are left out.
double weakestOutline(const QImage &image, const QRect &box, const QColor &window, int corner)
{
    double weakest = 100;
    auto take = [&](QPoint outer, QPoint inward) {
        weakest = std::min(weakest,
            std::max(contrast(image.pixel(outer), window),
                contrast(image.pixel(outer + inward), window)));
    };
    for (int x = box.left() + corner; x <= box.right() - corner; ++x) {
        take({ x, box.top() }, { 0, 1 });
        take({ x, box.bottom() }, { 0, -1 });
    }
    for (int y = box.top() + corner; y <= box.bottom() - corner; ++y) {
        take({ box.left(), y }, { 1, 0 });
        take({ box.right(), y }, { -1, 0 });
    }
    return weakest;
}

// The part of a control's box that shows: a sibling stacked above it that
// covers its lower rows hides its lower edge, whose place the sibling's top
// edge takes.
QRect visibleBox(const QWidget *widget, qreal ratio)
{
    QRect box = deviceBox(widget, ratio);
    const QObjectList &siblings = widget->parentWidget()->children();
    for (qsizetype i = siblings.indexOf(widget) + 1; i < siblings.size(); ++i) {
        const auto *above = qobject_cast<const QWidget *>(siblings[i]);
        if (!above || !above->isVisible() || !above->geometry().intersects(widget->geometry()))
            continue;
        const QRect cover = deviceBox(above, ratio);
        if (cover.top() > box.top())
            box.setBottom(cover.top());
    }
    return box;
}

// A frame drawn on its own, without the controls that lie on it: where its
// border lines and its caption's ink are, in device pixels.
struct FrameDrawing {
    QImage image;
    int borderTop = -1, borderBottom = -1; // the top line's rows, near the right edge
    QRect outer; // the outer edges of the border lines
    QRect inner; // what the lines enclose
    QRect caption; // every pixel of the caption that is not the frame's green
};

FrameDrawing drawFrame(QGroupBox *frame)
{
    const qreal ratio = frame->devicePixelRatioF();
    FrameDrawing drawing;
    drawing.image = QImage(frame->size() * ratio, QImage::Format_RGB32);
    drawing.image.setDevicePixelRatio(ratio);
    drawing.image.fill(Qt::red);
    frame->render(&drawing.image, {}, {}, QWidget::DrawWindowBackground);
    const QImage &image = drawing.image;
    auto green = [&](int x, int y) { return image.pixelColor(x, y) == kGreen; };

    const int column = image.width() - qRound(6 * ratio);
    int y = 0;
    while (y < image.height() && green(column, y))
        ++y;
    drawing.borderTop = y;
    while (y < image.height() && !green(column, y))
        ++y;
    drawing.borderBottom = y - 1;
    // Each line on its own: at a fractional scale they need not be equally
    // thick.
    const int middle = image.height() / 2;
    int left = 0, right = image.width() - 1, bottom = image.height() - 1;
    while (left < right && green(left, middle))
        ++left;
    int innerLeft = left;
    while (innerLeft < right && !green(innerLeft, middle))
        ++innerLeft;
    while (right > left && green(right, middle))
        --right;
    int innerRight = right;
    while (innerRight > left && !green(innerRight, middle))
        --innerRight;
    while (bottom > drawing.borderBottom && green(column, bottom))
        --bottom;
    int innerBottom = bottom;
    while (innerBottom > drawing.borderBottom && !green(column, innerBottom))
        --innerBottom;
    drawing.outer = QRect(QPoint(left, drawing.borderTop), QPoint(right, bottom));
    drawing.inner
        = QRect(QPoint(innerLeft, drawing.borderBottom + 1), QPoint(innerRight, innerBottom));

    for (int y = 0; y <= drawing.inner.bottom(); ++y) {
        if (y >= drawing.borderTop && y <= drawing.borderBottom)
            continue;
        for (int x = drawing.inner.left(); x <= drawing.inner.right(); ++x) {
            if (!green(x, y))
                drawing.caption |= QRect(x, y, 1, 1);
        }
    }
    return drawing;
}

// The palette that a dark desktop theme gives the classes of the controls.
QPalette darkThemePalette()
{
    QPalette dark(QColor(0xF0, 0xF0, 0xF0), QColor(0x32, 0x32, 0x32));
    dark.setColor(QPalette::Base, QColor(0x24, 0x24, 0x24));
    dark.setColor(QPalette::Text, QColor(0xF0, 0xF0, 0xF0));
    dark.setColor(QPalette::ToolTipBase, QColor(0x24, 0x24, 0x24));
    dark.setColor(QPalette::ToolTipText, QColor(0xF0, 0xF0, 0xF0));
    return dark;
}

// Both windows and the information box as a learner sees them: the main
// window after a calculation in both frames and in the right panel (section
// 2 holds two white balls and one black one), the help window, and the
// information box over it.
struct ShownWindows {
    ShownWindows()
    {
        if (!urntest::showActive(main))
            qFatal("the main window did not become active");
        QTest::keyClicks(control<QLineEdit>(main, "Text3"), u"2"_s);
        QTest::keyClicks(control<QLineEdit>(main, "Text4"), u"1"_s);
        for (const char *button : { "Command1", "Command2", "Command6", "Command4" })
            QTest::mouseClick(control<QPushButton>(main, button), Qt::LeftButton);
        about.show();
        if (!urntest::showActive(help) || !QTest::qWaitForWindowExposed(&about))
            qFatal("the help window or the information box is not shown");
    }

    // Each window with its background colour.
    std::vector<std::pair<QWidget *, QColor>> withBackgrounds()
    {
        return { { &main, kGreen }, { &help, kPink }, { &about, programpalette::kNeutralWindow } };
    }

    Form1 main;
    Form2 help;
    AboutBox about { &help };
};

} // namespace

class TestLook : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void paletteComplete();
    void paletteLegible_data();
    void paletteLegible();
    void resultsLegible();
    void labelsLegible();
    void outlines();
    void focusShown();
    void drawnInTheCoresLook();
    void frames_data();
    void frames();
    void informationBox();
    void lineMetricsOfTheFaces_data();
    void lineMetricsOfTheFaces();
    // Last: it leaves the dark class palettes set.
    void sameUnderThemePalettes();
};

void TestLook::initTestCase()
{
    urntest::applyProgramLook();
}

void TestLook::lineMetricsOfTheFaces_data()
{
    QTest::addColumn<exercise::FontRole>("role");
    QTest::newRow("default") << exercise::FontRole::Default;
    QTest::newRow("bold") << exercise::FontRole::Bold;
    QTest::newRow("title") << exercise::FontRole::TitleItalic;
    QTest::newRow("large") << exercise::FontRole::Large;
}

// The windows' descriptions place text lines by these figures, for a front
// end that lays its text out otherwise; they are what this program's faces
// do: the step of a plain label's lines, the face's spacing, and where the
// ink of a flat-bottomed capital ends.
void TestLook::lineMetricsOfTheFaces()
{
    QFETCH(exercise::FontRole, role);
    const exercise::LineMetrics lines = exercise::fontSpec(role).lines;
    const QFont font = fonts::fontFor(role);

    QTextLayout layout(u"Н"_s, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(100);
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    QCOMPARE(int(line.height()), lines.height);
    QCOMPARE(qRound(QFontMetricsF(font).lineSpacing()), lines.spacing);

    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setPen(Qt::black);
        layout.draw(&painter, QPointF(4, 0));
    }
    int lastInkRow = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128)
                lastInkRow = y;
        }
    }
    QCOMPARE(lastInkRow + 1, lines.baseline);
}

void TestLook::paletteComplete()
{
    // Resolved against a desktop's palette, it takes none of its colours.
    const QPalette own = programPalette(kGreen);
    const QPalette resolved = own.resolve(QPalette(Qt::magenta, Qt::darkMagenta));
    for (auto group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            if (role == QPalette::NoRole)
                continue;
            const auto colourRole = QPalette::ColorRole(role);
            QVERIFY2(resolved.color(group, colourRole) == own.color(group, colourRole)
                    && own.isBrushSet(group, colourRole),
                qPrintable(u"group %1, role %2"_s.arg(group).arg(role)));
        }
    }
    QCOMPARE(
        own.color(QPalette::Inactive, QPalette::Text), own.color(QPalette::Active, QPalette::Text));
    QCOMPARE(own.color(QPalette::Disabled, QPalette::Window), kGreen);
}

void TestLook::paletteLegible_data()
{
    QTest::addColumn<QColor>("window");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("text");
    QTest::addColumn<int>("background");

    const struct {
        const char *name;
        QColor window;
        QPalette::ColorGroup group;
        QPalette::ColorRole text, background;
    } rows[] = {
        { "labels, main window", kGreen, QPalette::Active, QPalette::WindowText, QPalette::Window },
        { "labels, help window", kPink, QPalette::Active, QPalette::WindowText, QPalette::Window },
        { "information box", programpalette::kNeutralWindow, QPalette::Active, QPalette::WindowText,
            QPalette::Window },
        { "disabled label", kGreen, QPalette::Disabled, QPalette::WindowText, QPalette::Window },
        { "text box", kGreen, QPalette::Active, QPalette::Text, QPalette::Base },
        { "disabled text box", kGreen, QPalette::Disabled, QPalette::Text, QPalette::Base },
        { "placeholder", kGreen, QPalette::Active, QPalette::PlaceholderText, QPalette::Base },
        { "button", kGreen, QPalette::Active, QPalette::ButtonText, QPalette::Button },
        { "disabled button", kGreen, QPalette::Disabled, QPalette::ButtonText, QPalette::Button },
        { "selection", kGreen, QPalette::Active, QPalette::HighlightedText, QPalette::Highlight },
        { "tooltip", kGreen, QPalette::Active, QPalette::ToolTipText, QPalette::ToolTipBase },
        { "link", kGreen, QPalette::Active, QPalette::Link, QPalette::Base },
    };
    for (const auto &row : rows)
        QTest::newRow(row.name) << row.window << int(row.group) << int(row.text)
                                << int(row.background);
}

void TestLook::paletteLegible()
{
    QFETCH(QColor, window);
    QFETCH(int, group);
    QFETCH(int, text);
    QFETCH(int, background);
    const QPalette palette = programPalette(window);
    const auto colourGroup = QPalette::ColorGroup(group);
    const double ratio = contrast(palette.color(colourGroup, QPalette::ColorRole(text)),
        palette.color(colourGroup, QPalette::ColorRole(background)));
    QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio)));
}

void TestLook::resultsLegible()
{
    ShownWindows windows;
    const QImage image = picture(&windows.main);
    const qreal ratio = image.devicePixelRatio();
    for (const char *name : { "Text7", "Text8", "Text9", "Text10", "Text14" }) {
        auto *box = control<QLineEdit>(windows.main, name);
        QVERIFY2(!box->text().isEmpty(), name);
        // Still disabled: no focus, no caret, no editing, the greyed look.
        QVERIFY(!box->isEnabled());
        const int inset = qRound(3 * ratio);
        const QRect inside = deviceBox(box, ratio).adjusted(inset, inset, -inset, -inset);
        const Ink ink = inkIn(image, inside);
        QCOMPARE(ink.background, box->palette().color(QPalette::Disabled, QPalette::Base));
        QVERIFY2(ink.background != box->palette().color(QPalette::Active, QPalette::Base), name);
        QVERIFY2(ink.ratio() >= 4.5, qPrintable(u"%1: %2"_s.arg(name).arg(ink.ratio())));
        // Neutral greys, not tinted by the window's green.
        for (const QColor &colour : { ink.ink, ink.background }) {
            QVERIFY2(colour.red() == colour.green() && colour.green() == colour.blue(),
                qPrintable(u"%1: %2"_s.arg(name, colour.name())));
        }
    }
}

void TestLook::labelsLegible()
{
    Form1 main;
    Form2 help;
    for (QWidget *window : std::initializer_list<QWidget *> { &main, &help }) {
        for (QLabel *label : window->findChildren<QLabel *>()) {
            const QImage image = picture(label);
            const Ink ink = inkIn(image, image.rect());
            QCOMPARE(ink.background, label->palette().color(QPalette::Window));
            QVERIFY2(ink.ratio() >= 4.5,
                qPrintable(u"%1 %2: %3"_s.arg(window->objectName(), label->objectName())
                               .arg(ink.ratio())));
        }
    }
}

void TestLook::outlines()
{
    ShownWindows windows;
    int measured = 0;
    for (const auto &[window, colour] : windows.withBackgrounds()) {
        const QImage image = picture(window);
        const qreal ratio = image.devicePixelRatio();
        QList<QWidget *> controls;
        for (auto *box : window->findChildren<QLineEdit *>())
            controls.append(box);
        for (auto *button : window->findChildren<QPushButton *>())
            controls.append(button);
        for (QWidget *widget : controls) {
            if (!widget->isVisible() || widget->window() != window)
                continue;
            const QRect box = visibleBox(widget, ratio);
            if (!image.rect().contains(box))
                continue; // the right panel of a narrow window
            const double outline = weakestOutline(image, box, colour, qRound(3 * ratio));
            QVERIFY2(outline >= 3,
                qPrintable(
                    u"%1 %2: %3"_s.arg(window->objectName(), widget->objectName()).arg(outline)));
            ++measured;
        }
    }
    QCOMPARE(measured, 6 + 5 + 6 + 2 + 1); // inputs, results, buttons; help; OK
}

void TestLook::focusShown()
{
    // A focused text box, and a button reached with Tab, against the same
    // kind of control without the focus: the ring just inside the outline.
    Form1 form;
    QVERIFY(urntest::showActive(form));
    auto ringPixel = [&form](const char *name) {
        const QImage image = picture(&form);
        const qreal ratio = image.devicePixelRatio();
        const QRect box = deviceBox(control(form, name), ratio);
        return image.pixelColor(box.left() + int(1.5 * ratio), box.center().y());
    };
    // The first focus is in Text6; Tab from Text1 reaches Command2.
    const QColor focusedBox = ringPixel("Text6");
    const QColor otherBox = ringPixel("Text5");
    control(form, "Text1")->setFocus();
    QTest::keyClick(control(form, "Text1"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control(form, "Command2"));
    const QColor focusedButton = ringPixel("Command2");
    const QColor otherButton = ringPixel("Command1");
    QVERIFY2(contrast(focusedBox, otherBox) >= 3,
        qPrintable(focusedBox.name() + u" against "_s + otherBox.name()));
    QVERIFY2(contrast(focusedButton, otherButton) >= 3,
        qPrintable(focusedButton.name() + u" against "_s + otherButton.name()));
}

// The colours the web page draws too come from the exercise's look, on the
// screen as in the palette.
void TestLook::drawnInTheCoresLook()
{
    Form1 form;
    QVERIFY(urntest::showActive(form));
    const QImage image = picture(&form);
    const qreal ratio = image.devicePixelRatio();
    const auto at = [&](const char *name, qreal dx) {
        const QRect box = deviceBox(control(form, name), ratio);
        return image.pixelColor(box.left() + int(dx * ratio), box.center().y());
    };
    const exercise::Look &look = exercise::look();
    const auto colour = [](exercise::Rgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); };
    QCOMPARE(at("Text5", 0.5), colour(look.outline)); // an outline
    QCOMPARE(at("Text6", 1.5), colour(look.focus)); // the ring of the first focus
    QCOMPARE(at("Text5", 6), colour(look.base)); // an input box, empty
    QCOMPARE(at("Text7", 6), colour(look.disabledBase)); // a result box, empty
    const QPalette palette = control(form, "Text7")->palette();
    QCOMPARE(palette.color(QPalette::Disabled, QPalette::Text), colour(look.disabledText));
    QCOMPARE(palette.color(QPalette::Active, QPalette::ToolTipBase), colour(look.balloonBase));
}

void TestLook::frames_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QStringList>("inside");
    QTest::newRow("Frame1") << u"Frame1"_s
                            << QStringList { u"Command1"_s, u"Text7"_s, u"Text8"_s, u"Text9"_s,
                                   u"Label2"_s, u"Label3"_s, u"Label6"_s };
    QTest::newRow("Frame2") << u"Frame2"_s << QStringList { u"Command2"_s, u"Text10"_s };
}

void TestLook::frames()
{
    QFETCH(QString, frame);
    QFETCH(QStringList, inside);
    Form1 form;
    QVERIFY(urntest::showActive(form));
    auto *box = control<QGroupBox>(form, frame);
    const FrameDrawing drawing = drawFrame(box);
    const QImage &image = drawing.image;
    const qreal ratio = image.devicePixelRatio();
    const QRect &caption = drawing.caption;
    const QString where = u"border rows %1 to %2, caption rows %3 to %4"_s.arg(drawing.borderTop)
                              .arg(drawing.borderBottom)
                              .arg(caption.top())
                              .arg(caption.bottom());
    QVERIFY2(drawing.inner.isValid() && !caption.isEmpty(), qPrintable(where));

    // The top border runs through the caption, near the middle of its ink.
    QVERIFY2(caption.top() < drawing.borderTop && drawing.borderBottom < caption.bottom(),
        qPrintable(where));
    const double offCentre = std::abs((caption.top() + caption.bottom()) / 2.0
        - (drawing.borderTop + drawing.borderBottom) / 2.0);
    QVERIFY2(offCentre <= caption.height() / 4.0, qPrintable(where));
    // The frame's rectangle is its outer edge.
    QCOMPARE(drawing.outer.left(), 0);
    QCOMPARE(drawing.outer.right(), image.width() - 1);
    QCOMPARE(drawing.outer.bottom(), image.height() - 1);
    for (const QPoint at : { QPoint(image.width() - qRound(6 * ratio), drawing.borderTop),
             QPoint(0, image.height() / 2), QPoint(image.width() / 2, image.height() - 1) }) {
        const QColor border = image.pixelColor(at);
        QVERIFY2(contrast(border, kGreen) >= 3, qPrintable(border.name()));
    }

    // What the lines enclose, apart from the caption, is C0FFC0.
    const QRect captionPatch = caption.adjusted(-1, -1, 1, 1);
    for (int y = drawing.inner.top(); y <= drawing.inner.bottom(); ++y) {
        for (int x = drawing.inner.left(); x <= drawing.inner.right(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (!captionPatch.contains(x, y) && colour != kGreen)
                QFAIL(qPrintable(u"%1 at %2, %3"_s.arg(colour.name()).arg(x).arg(y)));
        }
    }

    // Every control that the table puts in the frame lies below the top
    // border and inside the others.
    for (const QString &name : inside) {
        const QWidget *widget = control(form, name);
        const QPoint topLeft = box->mapFrom(&form, widget->mapTo(&form, QPoint(0, 0)));
        const QRect device(QPoint(qFloor(topLeft.x() * ratio), qFloor(topLeft.y() * ratio)),
            QPoint(qCeil((topLeft.x() + widget->width()) * ratio) - 1,
                qCeil((topLeft.y() + widget->height()) * ratio) - 1));
        QVERIFY2(drawing.inner.contains(device), qPrintable(name + u": "_s + where));
    }
}

void TestLook::informationBox()
{
    Form2 help;
    AboutBox about(&help);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QAbstractButton *ok = about.button(QMessageBox::Ok);
    QVERIFY(ok);
    QVERIFY(ok->icon().isNull());
    QCOMPARE(ok->text(), u"ОК"_s);
    // The toolkit's own information icon, whatever the desktop's icon theme.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(u"Fusion"_s));
    QCOMPARE(about.iconPixmap().toImage(),
        fusion->standardPixmap(QStyle::SP_MessageBoxInformation).toImage());
    // It brings no palette of its own, so it gets the program's.
    QCOMPARE(about.palette().color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(about.palette().color(QPalette::Window), programpalette::kNeutralWindow);
}

void TestLook::sameUnderThemePalettes()
{
    // A desktop theme gives the classes of the controls palettes of their
    // own, as Qt's GTK theme does under a dark theme, also while the program
    // runs; every picture stays as it was.
    ShownWindows windows;
    QList<QImage> before;
    for (const auto &[window, colour] : windows.withBackgrounds())
        before.append(picture(window));

    for (const char *className : { "QWidget", "QLabel", "QLineEdit", "QAbstractButton", "QGroupBox",
             "QMessageBoxLabel", "QDialog", "QMessageBox" })
        QApplication::setPalette(darkThemePalette(), className);
    for (const auto &[window, colour] : windows.withBackgrounds()) {
        QCOMPARE(window->palette().color(QPalette::WindowText), QColor(Qt::black));
        QVERIFY2(picture(window) == before.takeFirst(), qPrintable(window->objectName()));
    }
}

QTEST_MAIN(TestLook)
#include "tst_look.moc"
