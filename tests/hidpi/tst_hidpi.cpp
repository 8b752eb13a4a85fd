// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Both windows at a scale factor of 2 (CTest sets QT_SCALE_FACTOR=2): the
// picture is twice as large in device pixels and scales as a whole. Lines
// and circle outlines are twice as thick and stay where they were, dashes
// keep their pattern, and every label shows the same text at twice the size,
// drawn at the screen's resolution rather than blown up, with nothing cut
// off. The comparisons are against the same controls drawn at a ratio of 1.

#include "appearance.h"
#include "circlecontrol.h"
#include "form1.h"
#include "form2.h"
#include "linecontrol.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <iterator>
#include <memory>

class TestHighDpi : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void windowPicture_data();
    void windowPicture();
    void line_data();
    void line();
    void circle_data();
    void circle();
    void label_data();
    void label();

private:
    QWidget *window(const QString &name) const;

    std::unique_ptr<Form1> m_main;
    std::unique_ptr<Form2> m_help;
};

namespace {

constexpr int kScale = 2;

QImage pictureOf(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The widget drawn at a device pixel ratio of 1, as on a 96 dpi screen.
QImage pictureAtRatioOne(QWidget *widget)
{
    QImage image(widget->size(), QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    widget->render(&image);
    return image;
}

bool isDark(QRgb pixel)
{
    return qGray(pixel) < 128;
}

// Runs of pixels of one colour along a line of the picture, as
// (first, length) pairs; x or y is the one that varies.
struct Run {
    int first;
    int length;
};

QList<Run> runsOf(const QImage &image, QPoint from, QPoint step, int count, QRgb colour)
{
    QList<Run> runs;
    for (int i = 0; i < count; ++i) {
        const QPoint at = from + step * i;
        if (!image.rect().contains(at) || image.pixel(at) != colour)
            continue;
        if (!runs.isEmpty() && runs.last().first + runs.last().length == i)
            ++runs.last().length;
        else
            runs.append({ i, 1 });
    }
    return runs;
}

// The box of the pixels that differ clearly from the background.
QRect inkBox(const QImage &image, QColor background)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            const int difference = qMax(qAbs(pixel.red() - background.red()),
                qMax(qAbs(pixel.green() - background.green()),
                    qAbs(pixel.blue() - background.blue())));
            if (difference > 96)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// Of the 2 x 2 blocks with ink, the share whose four pixels are not all
// alike. A picture drawn at ratio 1 and doubled has none.
double finerThanDoubled(const QImage &image, QColor background)
{
    const QRgb plain = background.rgb();
    int inked = 0;
    int mixed = 0;
    for (int y = 0; y + 1 < image.height(); y += 2) {
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb block[] = { image.pixel(x, y), image.pixel(x + 1, y), image.pixel(x, y + 1),
                image.pixel(x + 1, y + 1) };
            if (std::all_of(
                    std::begin(block), std::end(block), [plain](QRgb p) { return p == plain; }))
                continue;
            ++inked;
            if (!std::all_of(
                    std::begin(block), std::end(block), [&block](QRgb p) { return p == block[0]; }))
                ++mixed;
        }
    }
    return inked ? double(mixed) / inked : 0.0;
}

} // namespace

void TestHighDpi::initTestCase()
{
    appearance::applyToApplication(*qApp);
    QCOMPARE(qApp->devicePixelRatio(), qreal(kScale));

    m_main = std::make_unique<Form1>();
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    // "Проверить>" shows the right panel and its dashed edges.
    QTest::mouseClick(m_main->findChild<QPushButton *>(QStringLiteral("Command6")), Qt::LeftButton);
    QCOMPARE(m_main->size(), QSize(512, 298));

    m_help = std::make_unique<Form2>();
    m_help->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_help.get()));
}

void TestHighDpi::cleanupTestCase()
{
    m_help.reset();
    m_main.reset();
}

QWidget *TestHighDpi::window(const QString &name) const
{
    return name == QLatin1String("Form1") ? static_cast<QWidget *>(m_main.get())
                                          : static_cast<QWidget *>(m_help.get());
}

void TestHighDpi::windowPicture_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("clientSize");
    QTest::newRow("Form1 expanded") << "Form1" << QSize(512, 298);
    QTest::newRow("Form2") << "Form2" << QSize(315, 289);
}

void TestHighDpi::windowPicture()
{
    QFETCH(QString, window);
    QFETCH(QSize, clientSize);

    QWidget *form = this->window(window);
    QCOMPARE(form->size(), clientSize);
    const QPixmap picture = form->grab();
    QCOMPARE(picture.devicePixelRatio(), qreal(kScale));
    QCOMPARE(picture.size(), clientSize * kScale);
}

void TestHighDpi::line_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("line");
    QTest::newRow("Form1 Line1, dashed") << "Form1"
                                         << "Line1";
    QTest::newRow("Form1 Line2, dashed") << "Form1"
                                         << "Line2";
    QTest::newRow("Form2 Line1, partition") << "Form2"
                                            << "Line1";
    QTest::newRow("Form2 Line4, rule") << "Form2"
                                       << "Line4";
}

void TestHighDpi::line()
{
    QFETCH(QString, window);
    QFETCH(QString, line);

    QWidget *form = this->window(window);
    auto *control = form->findChild<LineControl *>(line);
    QVERIFY(control);
    const QPoint from = control->mapTo(form, (control->from() - control->pos()).toPoint());
    const QPoint to = control->mapTo(form, (control->to() - control->pos()).toPoint());
    const bool vertical = from.x() == to.x();
    QVERIFY(vertical || from.y() == to.y());
    const QRgb colour = control->pen().colour.rgb();
    const int width = control->pen().width;

    // The pen's pixels across the line where it is drawn (not in a gap
    // between dashes), and its dashes along it: at ratio 2 each is twice
    // the one at ratio 1, in place.
    const QPoint across = vertical ? QPoint(1, 0) : QPoint(0, 1);
    const QPoint along = vertical ? QPoint(0, 1) : QPoint(1, 0);
    const QPoint start(qMin(from.x(), to.x()), qMin(from.y(), to.y()));
    const int length = qAbs(vertical ? to.y() - from.y() : to.x() - from.x());
    const QImage pictureOne = pictureAtRatioOne(form);
    const QImage pictureTwo = pictureOf(form);
    int drawnAt = 1;
    while (drawnAt < length && pictureOne.pixel(start + along * drawnAt) != colour)
        ++drawnAt;
    struct Measure {
        QList<Run> across;
        QList<Run> along;
    };
    auto measure = [&](const QImage &picture, int scale) {
        Measure m;
        const QPoint scanFrom = (start + along * drawnAt - across * 8) * scale;
        m.across = runsOf(picture, scanFrom, across, 16 * scale, colour);
        if (m.across.size() == 1) {
            const QPoint firstCovered
                = (start - across * 8) * scale + across * m.across.first().first;
            m.along = runsOf(picture, firstCovered, along, length * scale, colour);
        }
        return m;
    };
    const Measure one = measure(pictureOne, 1);
    const Measure two = measure(pictureTwo, kScale);

    QCOMPARE(one.across.size(), 1);
    QCOMPARE(one.across.first().length, width);
    QCOMPARE(two.across.size(), 1);
    QCOMPARE(two.across.first().length, width * kScale);
    QCOMPARE(two.across.first().first, one.across.first().first * kScale);
    QCOMPARE(two.along.size(), one.along.size());
    if (control->pen().style == Qt::SolidLine)
        QCOMPARE(one.along.size(), 1);
    else
        QVERIFY(one.along.size() > 10); // dashes
    for (qsizetype i = 0; i < one.along.size(); ++i) {
        QCOMPARE(two.along[i].first, one.along[i].first * kScale);
        QCOMPARE(two.along[i].length, one.along[i].length * kScale);
    }
}

void TestHighDpi::circle_data()
{
    QTest::addColumn<QString>("shape");
    QTest::newRow("Shape1") << "Shape1";
    QTest::newRow("Shape2") << "Shape2";
}

void TestHighDpi::circle()
{
    QFETCH(QString, shape);

    auto *circle = m_help->findChild<CircleControl *>(shape);
    QVERIFY(circle);
    const QRectF logical = circle->circleRect().translated(circle->mapTo(m_help.get(), QPoint()));
    const QRect device((logical.topLeft() * kScale).toPoint(), (logical.size() * kScale).toSize());
    const QImage picture = pictureOf(m_help.get());
    const int outline = circle->look().outlineWidth * kScale;

    // Across the middle the circle spans twice its diameter, and its
    // outline at both ends and at the bottom is twice as thick. (A partition
    // meets the outline at the top of figure 1.)
    const QPoint middle = device.center();
    QList<bool> across;
    for (int x = device.left() - 4; x <= device.right() + 4; ++x)
        across << isDark(picture.pixel(x, middle.y()));
    const qsizetype left = across.indexOf(true);
    const qsizetype right = across.lastIndexOf(true);
    QCOMPARE(left, 4);
    QCOMPARE(right - left + 1, device.width());
    QCOMPARE(across.indexOf(false, left) - left, outline);
    QCOMPARE(right - across.lastIndexOf(false, right), outline);

    QList<bool> down;
    for (int y = middle.y(); y <= device.bottom() + 4; ++y)
        down << isDark(picture.pixel(middle.x(), y));
    const qsizetype bottom = down.lastIndexOf(true);
    QCOMPARE(middle.y() + bottom, device.bottom());
    QCOMPARE(bottom - down.lastIndexOf(false, bottom), outline);
}

void TestHighDpi::label_data()
{
    QTest::addColumn<QLabel *>("label");
    for (QWidget *form :
        { static_cast<QWidget *>(m_main.get()), static_cast<QWidget *>(m_help.get()) }) {
        for (QLabel *label : form->findChildren<QLabel *>()) {
            QTest::addRow("%s %s", qPrintable(form->objectName()), qPrintable(label->objectName()))
                << label;
        }
    }
}

void TestHighDpi::label()
{
    QFETCH(QLabel *, label);

    const QColor background = label->palette().color(label->backgroundRole());
    const QImage atOne = pictureAtRatioOne(label);
    const QImage atTwo = pictureOf(label);
    QCOMPARE(atTwo.size(), label->size() * kScale);

    // The text's ink covers twice the box, to within a pixel at ratio 1 a
    // side (hinting places edges on whole pixels at each size): the same
    // lines, wrapped at the same words, none pushed out of the label.
    const QRect inkOne = inkBox(atOne, background);
    const QRect inkTwo = inkBox(atTwo, background);
    QVERIFY(!inkOne.isEmpty());
    const QRect expected(inkOne.topLeft() * kScale, inkOne.size() * kScale);
    const int slack = kScale;
    const auto near = [slack](int actual, int wanted) { return qAbs(actual - wanted) <= slack; };
    QVERIFY2(near(inkTwo.left(), expected.left()) && near(inkTwo.top(), expected.top())
            && near(inkTwo.right(), expected.right()) && near(inkTwo.bottom(), expected.bottom()),
        qPrintable(QStringLiteral("ink at 1: %1,%2 %3x%4; at 2: %5,%6 %7x%8")
                       .arg(inkOne.x())
                       .arg(inkOne.y())
                       .arg(inkOne.width())
                       .arg(inkOne.height())
                       .arg(inkTwo.x())
                       .arg(inkTwo.y())
                       .arg(inkTwo.width())
                       .arg(inkTwo.height())));

    // Drawn at the screen's resolution: the glyphs have detail finer than
    // the doubled pixels of a ratio-1 picture.
    const double finer = finerThanDoubled(atTwo, background);
    QVERIFY2(finer > 0.5, qPrintable(QString::number(finer)));
}

QTEST_MAIN(TestHighDpi)
#include "tst_hidpi.moc"
