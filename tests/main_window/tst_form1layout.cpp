// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window as laid out: every control's place, text, look and state
// from one table, the stacking and the focus sequence, the statement with
// its row numbers, and what the window draws.

#include "form1.h"
#include "linecontrol.h"
#include "linedlabel.h"
#include "linedlabelprobe.h"
#include "windowtesting.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTest>

#include <map>

using urntest::applyProgramLook;
using urntest::showActive;
using namespace Qt::StringLiterals;

namespace {

const QColor kWindowColour(0xC0, 0xFF, 0xC0);

QRect fromTwips(int left, int top, int width, int height)
{
    return QRect(
        qRound(left / 15.0), qRound(top / 15.0), qRound(width / 15.0), qRound(height / 15.0));
}

const QString kStatement = QStringLiteral(
    "   Определить вероятность того, что мы можем с первой попытки вынуть белый шар из урны "
    "(которая поделена на три одинаковые секции, см. (рис. 1 в справке), если в "
    "соответствующих  секциях находится:\n1:\n2:\n3:");

// The window's controls, topmost first. Positions are from the parent's
// top-left corner, in twips. keeps: how many characters of a long text a
// box keeps (0: all of it).
struct ExpectedControl {
    const char *name;
    const char *className;
    const char *parent;
    int left, top, width, height;
    const char16_t *text;
    bool enabled = true;
    bool readOnly = false;
    int keeps = 0;
    const char16_t *accessibleName = nullptr; // checked for the boxes
};

// The look-alike letters are spelled out: Р, А and Н are Cyrillic.
// clang-format off
const ExpectedControl kControls[] = {
    {"Text14", "QLineEdit", "Form1", 6000, 1920, 1575, 405, u"", false, true, 8,
     u"Вероятность без перегородок"},
    {"Command4", "QPushButton", "Form1", 4800, 1920, 1100, 375, u"Расчет"},
    {"Command3", "QPushButton", "Form1", 4800, 3960, 1095, 375, u"<- Стянуть"},
    {"Command6", "QPushButton", "Form1", 3480, 3960, 1095, 375, u"Проверить>"},
    {"Command5", "QPushButton", "Form1", 3600, 2280, 975, 255, u"Справка"},
    {"Command1", "QPushButton", "Form1", 240, 3000, 855, 375, u"Расчет"},
    {"Command2", "QPushButton", "Form1", 3120, 2880, 1100, 375, u"Расчет"},
    {"Text10", "QLineEdit", "Form1", 3000, 3360, 1335, 285, u"", false, true, 8,
     u"\u0420(\u0410), полная вероятность"},
    {"Frame2", "QGroupBox", "Form1", 2760, 2640, 1815, 1215, u"\u0420(\u0410)"},
    {"Text1", "QLineEdit", "Form1", 480, 1200, 495, 285, u"", true, false, 1,
     u"Белые шары, секция 1"},
    {"Text2", "QLineEdit", "Form1", 1680, 1200, 495, 285, u"", true, false, 1,
     u"Черные шары, секция 1"},
    {"Text3", "QLineEdit", "Form1", 480, 1560, 495, 285, u"", true, false, 1,
     u"Белые шары, секция 2"},
    {"Text4", "QLineEdit", "Form1", 1680, 1560, 495, 285, u"", true, false, 1,
     u"Черные шары, секция 2"},
    {"Text5", "QLineEdit", "Form1", 480, 1920, 495, 285, u"", true, false, 1,
     u"Белые шары, секция 3"},
    {"Text6", "QLineEdit", "Form1", 1680, 1920, 495, 285, u"", true, false, 1,
     u"Черные шары, секция 3"},
    {"Frame1", "QGroupBox", "Form1", 120, 2640, 2535, 1215, u"\u0420(\u0410|\u041D)"},
    {"Text9", "QLineEdit", "Frame1", 1680, 720, 735, 285, u"", false, false, 0,
     u"\u0420(\u0410|\u041D3), секция 3"},
    {"Text8", "QLineEdit", "Frame1", 1680, 480, 735, 285, u"", false, false, 0,
     u"\u0420(\u0410|\u041D2), секция 2"},
    {"Text7", "QLineEdit", "Frame1", 1680, 240, 735, 285, u"", false, false, 0,
     u"\u0420(\u0410|\u041D1), секция 1"},
    {"Label6", "QLabel", "Frame1", 1080, 720, 615, 255, u"\u0420(\u0410|\u041D3)"},
    {"Label3", "QLabel", "Frame1", 1080, 480, 615, 255, u"\u0420(\u0410|\u041D2)"},
    {"Label2", "QLabel", "Frame1", 1080, 240, 615, 255, u"\u0420(\u0410|\u041D1)"},
    {"Line2", "LineControl", "Form1", 0, 0, 0, 0, nullptr},
    {"Line1", "LineControl", "Form1", 0, 0, 0, 0, nullptr},
    {"Label7", "QLabel", "Form1", 6000, 3960, 1575, 495, u"Свернуть окно в прежний вид"},
    {"Label13", "QLabel", "Form1", 4800, 1200, 2775, 255, u"В этом случае вероятность равна:"},
    {"Label1", "QLabel", "Form1", 120, 3960, 3375, 495,
     u"Проверить вероятность, если перегородки в урне убрать:"},
    {"Label9", "QLabel", "Form1", 1560, 2280, 1455, 255, u"Решение:"},
    {"Label18", "QLabel", "Form1", 1080, 1200, 615, 255, u"белых"},
    {"Label19", "QLabel", "Form1", 2280, 1200, 1095, 255, u"черных шаров"},
    {"Label20", "QLabel", "Form1", 1080, 1560, 615, 255, u"белых"},
    {"Label21", "QLabel", "Form1", 1080, 1920, 615, 255, u"белых"},
    {"Label22", "QLabel", "Form1", 2280, 1560, 1095, 255, u"черных шаров"},
    {"Label23", "QLabel", "Form1", 2280, 1920, 1095, 255, u"черных шаров"},
    {"Label4", "LinedLabel", "Form1", 120, 240, 4455, 1935, nullptr},
    {"Label5", "QLabel", "Form1", 1560, 0, 1455, 255, u"Задача 2"},
};
// clang-format on

bool isTitle(const QString &name)
{
    return name == u"Label5" || name == u"Label9";
}

// The words a count caption can show, besides its initial text.
QStringList captionForms(const QString &name)
{
    static const std::map<QString, QStringList> forms = {
        { u"Label18"_s, { u"белый"_s, u"белых"_s } },
        { u"Label20"_s, { u"белый"_s, u"белых"_s } },
        { u"Label21"_s, { u"белый"_s, u"белых"_s } },
        { u"Label19"_s, { u"черный шар"_s, u"черных шара"_s, u"черных шаров"_s } },
        { u"Label22"_s, { u"черный шар"_s, u"черных шара"_s, u"черных шаров"_s } },
        { u"Label23"_s, { u"черный шар"_s, u"черных шара"_s, u"черных шаров"_s } },
    };
    const auto found = forms.find(name);
    return found == forms.end() ? QStringList() : found->second;
}

// How much of a label's width shows: boxes and buttons stacked above it
// cover what lies under them.
int visibleWidth(const QWidget *label)
{
    int visible = label->width();
    const QObjectList &siblings = label->parentWidget()->children();
    for (qsizetype i = siblings.indexOf(label) + 1; i < siblings.size(); ++i) {
        auto *above = qobject_cast<QWidget *>(siblings[i]);
        if (!qobject_cast<QLineEdit *>(above) && !qobject_cast<QPushButton *>(above))
            continue;
        if (above->geometry().intersects(label->geometry()) && above->x() > label->x())
            visible = std::min(visible, above->x() - label->x());
    }
    return visible;
}

bool isInk(QRgb pixel)
{
    return qGray(pixel) < 128;
}

// A count of the pixels of a row or column of an image that have a colour,
// and of the changes between that colour and others along it.
struct Run {
    int matching = 0;
    int changes = 0;
};

Run scan(const QImage &image, QPoint from, QPoint step, int length, const QColor &colour)
{
    Run run;
    bool previous = false;
    for (int i = 0; i < length; ++i) {
        const QPoint at = from + i * step;
        const bool matches = image.pixelColor(at) == colour;
        run.matching += matches;
        if (i > 0 && matches != previous)
            ++run.changes;
        previous = matches;
    }
    return run;
}

QImage drawGlyph(QChar letter, const QFont &font)
{
    QImage image(24, 24, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(4, 18), QString(letter));
    return image;
}

} // namespace

class Form1Layout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void controls_data();
    void controls();
    void stacking();
    void lines();
    void window();
    void focusSequence_data();
    void focusSequence();

    void statementLayout();
    void rowNumbersDrawnLevelWithRows();
    void captionsFit();
    void faceHasEveryLetter();

    void backgrounds();
    void dashedEdgesOnlyWhileExpanded();
    void cyrillicDrawnAsLetters();

private:
    std::unique_ptr<Form1> m_form;
};

void Form1Layout::initTestCase()
{
    applyProgramLook();
    m_form = std::make_unique<Form1>();
}

void Form1Layout::controls_data()
{
    urntest::addRowPerEntry(kControls);
}

void Form1Layout::controls()
{
    QFETCH(int, row);
    const ExpectedControl &expected = kControls[row];
    Form1 form; // its own, as the check of the kept length writes to it
    auto *control = urntest::control(form, QString::fromLatin1(expected.name));

    QVERIFY2(control->inherits(expected.className), control->metaObject()->className());
    QCOMPARE(control->parentWidget()->objectName(), QString::fromLatin1(expected.parent));
    if (qobject_cast<LineControl *>(control))
        return; // see lines()
    QCOMPARE(control->geometry(),
        fromTwips(expected.left, expected.top, expected.width, expected.height));
    QCOMPARE(control->isEnabled(), expected.enabled);
    QVERIFY(!control->isHidden());

    const QString expectedText = expected.text ? QString::fromUtf16(expected.text) : kStatement;
    if (auto *label = qobject_cast<QLabel *>(control)) {
        QCOMPARE(label->text(), expectedText);
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask,
            isTitle(label->objectName()) ? Qt::AlignHCenter : Qt::AlignLeft);
    } else if (auto *button = qobject_cast<QPushButton *>(control)) {
        QCOMPARE(button->text(), expectedText);
    } else if (auto *frame = qobject_cast<QGroupBox *>(control)) {
        QCOMPARE(frame->title(), expectedText);
    } else if (auto *box = qobject_cast<QLineEdit *>(control)) {
        QCOMPARE(box->text(), expectedText);
        QCOMPARE(box->isReadOnly(), expected.readOnly);
        QCOMPARE(box->accessibleName(), QString::fromUtf16(expected.accessibleName));
        // A long text set into the box keeps its first characters only.
        const QString longText(40, QLatin1Char('7'));
        box->setText(longText);
        QCOMPARE(box->text(), expected.keeps ? longText.left(expected.keeps) : longText);
    }

    // Labels and frames are opaque in the window's colour.
    if (qobject_cast<QLabel *>(control) || qobject_cast<QGroupBox *>(control)) {
        QVERIFY(control->autoFillBackground());
        QCOMPARE(control->palette().color(QPalette::Window), kWindowColour);
    }

    // The distribution's PT Sans at 8.25 pt (11 px); the titles at 9.75 pt (13 px),
    // bold and italic.
    const QFontInfo face(control->font());
    QCOMPARE(face.family(), QStringLiteral("PT Sans"));
    const bool title = isTitle(control->objectName());
    QCOMPARE(face.pixelSize(), title ? 13 : 11);
    QCOMPARE(face.bold(), title);
    QCOMPARE(face.italic(), title);
}

void Form1Layout::stacking()
{
    // Within each parent the table's order holds: a row lies above the rows
    // after it. The toolkit lists children bottom first.
    for (int row = 0; row + 1 < int(std::size(kControls)); ++row) {
        for (int below = row + 1; below < int(std::size(kControls)); ++below) {
            if (qstrcmp(kControls[row].parent, kControls[below].parent) != 0)
                continue;
            auto *upper = urntest::control(*m_form, QString::fromLatin1(kControls[row].name));
            auto *lower = urntest::control(*m_form, QString::fromLatin1(kControls[below].name));
            const QObjectList &children = upper->parentWidget()->children();
            QVERIFY2(children.indexOf(upper) > children.indexOf(lower),
                qPrintable(upper->objectName() + u" under "_s + lower->objectName()));
        }
    }
}

void Form1Layout::lines()
{
    auto *line2 = urntest::control<LineControl>(*m_form, u"Line2"_s);
    auto *line1 = urntest::control<LineControl>(*m_form, u"Line1"_s);
    QCOMPARE(line2->from(), QPointF(312, 0));
    QCOMPARE(line2->to(), QPointF(312, 256));
    QCOMPARE(line1->from(), QPointF(312, 256));
    QCOMPARE(line1->to(), QPointF(512, 256));
    for (LineControl *line : { line1, line2 }) {
        QCOMPARE(line->pen().colour, appearance::kAppWorkspace);
        QCOMPARE(line->pen().width, 1);
        QCOMPARE(line->pen().style, Qt::DashLine);
    }
    // Narrowed before the window is first shown: Line2 hidden, Line1 not.
    QVERIFY(line2->isHidden());
    QVERIFY(!line1->isHidden());
}

void Form1Layout::window()
{
    Form1 form;
    QCOMPARE(form.objectName(), u"Form1"_s);
    QCOMPARE(form.windowTitle(), u"Задача2"_s);
    QCOMPARE(form.panelMode(), Form1::PanelMode::Collapsed);

    // Fixed single border: no resizing, no maximise button.
    QCOMPARE(form.minimumSize(), QSize(314, 298));
    QCOMPARE(form.maximumSize(), QSize(314, 298));
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(form.autoFillBackground());
    QCOMPARE(form.palette().color(QPalette::Window), kWindowColour);

    // The window icon in the two sizes of the title bar and the task bar.
    const QList<QSize> sizes = form.windowIcon().availableSizes();
    QVERIFY(sizes.contains(QSize(16, 16)));
    QVERIFY(sizes.contains(QSize(32, 32)));

    // First shown narrow, centred on the screen, with the focus in Text6.
    QVERIFY(showActive(form));
    QCOMPARE(form.size(), QSize(314, 298));
    // Placed before the window system adds its frame, so the frame's
    // margins are all it may be off by.
    const QPoint offCentre
        = form.frameGeometry().center() - form.screen()->availableGeometry().center();
    const QMargins frame = form.windowHandle()->frameMargins();
    const int slack = 1 + std::max({ frame.left(), frame.top(), frame.right(), frame.bottom() });
    QVERIFY2(std::abs(offCentre.x()) <= slack && std::abs(offCentre.y()) <= slack,
        qPrintable(QString::number(offCentre.x()) + u", "_s + QString::number(offCentre.y())));
    QCOMPARE(QApplication::focusWidget(), urntest::control(form, u"Text6"_s));
}

void Form1Layout::focusSequence_data()
{
    QTest::addColumn<bool>("expanded");
    QTest::addColumn<bool>("forward");
    QTest::newRow("collapsed, Tab") << false << true;
    QTest::newRow("collapsed, Shift+Tab") << false << false;
    QTest::newRow("expanded, Tab") << true << true;
    QTest::newRow("expanded, Shift+Tab") << true << false;
}

void Form1Layout::focusSequence()
{
    QFETCH(bool, expanded);
    QFETCH(bool, forward);
    // Labels, frames and the disabled boxes never take the focus; the right
    // panel's buttons stay in the sequence while they are out of sight.
    QStringList sequence = { u"Text5"_s, u"Text4"_s, u"Text3"_s, u"Text2"_s, u"Text1"_s,
        u"Command2"_s, u"Command1"_s, u"Command5"_s, u"Command6"_s, u"Command3"_s, u"Command4"_s,
        u"Text6"_s };
    if (!forward) {
        std::reverse(sequence.begin(), sequence.end());
        sequence.removeFirst();
        sequence.append(u"Text6"_s);
    }

    Form1 form;
    QVERIFY(showActive(form));
    if (expanded)
        urntest::control<QPushButton>(form, u"Command6"_s)->click();
    urntest::control(form, u"Text6"_s)->setFocus();

    QStringList visited;
    for (qsizetype step = 0; step < sequence.size(); ++step) {
        QTest::keyClick(
            QApplication::focusWidget(), Qt::Key_Tab, forward ? Qt::NoModifier : Qt::ShiftModifier);
        visited.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(visited, sequence);
}

void Form1Layout::statementLayout()
{
    auto *label = urntest::control<LinedLabel>(*m_form, u"Label4"_s);
    const QList<LinedLabelProbe::Line> lines = LinedLabelProbe::lines(*label);
    const QString statement = kStatement.section(QLatin1Char('\n'), 0, 0);

    // The statement fills the first lines, set in by its three spaces, and
    // ends above the first input row.
    QString joined;
    qreal bottom = 0;
    int statementLines = 0;
    for (const LinedLabelProbe::Line &line : lines) {
        if (line.paragraph != 0)
            continue;
        // Line after line, from the top, without a gap.
        QVERIFY(line.rect.top() >= bottom && line.rect.top() < bottom + 1);
        QVERIFY(line.rect.right() <= label->width());
        bottom = line.rect.bottom();
        joined += line.text;
        ++statementLines;
    }
    QCOMPARE(joined, statement);
    QVERIFY(lines.first().text.startsWith(u"   Определить"_s));
    QVERIFY2(statementLines >= 2, "the statement wraps within the label");
    const int firstRow = urntest::control(*m_form, u"Text1"_s)->y() - label->y();
    QVERIFY2(bottom <= firstRow, qPrintable(QString::number(bottom)));

    // "1:", "2:", "3:" each begin a line at the label's left edge, at the
    // height of their input row, left of the white-ball box.
    const QStringList rows = { u"Text1"_s, u"Text3"_s, u"Text5"_s };
    for (int row = 0; row < rows.size(); ++row) {
        QList<LinedLabelProbe::Line> numbered;
        for (const LinedLabelProbe::Line &line : lines) {
            if (line.paragraph == row + 1)
                numbered.append(line);
        }
        QCOMPARE(numbered.size(), 1);
        const LinedLabelProbe::Line &line = numbered.first();
        const QWidget *box = urntest::control(*m_form, rows[row]);
        QCOMPARE(line.text, QString::number(row + 1) + u":"_s);
        QCOMPARE(label->x() + line.rect.left(), 8.0); // x = 120 twips
        QCOMPARE(label->y() + line.rect.top(), qreal(box->y()));
        QVERIFY(label->x() + line.rect.right() < box->x());
        QVERIFY(line.rect.bottom() <= label->height());
    }
}

void Form1Layout::rowNumbersDrawnLevelWithRows()
{
    // What is drawn left of the white-ball boxes, below the statement: the
    // three row numbers, each within the height of its row, nothing else.
    Form1 form;
    QVERIFY(showActive(form));
    const QImage image = form.grab().toImage();
    const QList<std::pair<int, int>> rows = { { 80, 99 }, { 104, 123 }, { 128, 147 } };
    QList<int> inkPerRow(rows.size(), 0);
    for (int y = 78; y < 150; ++y) {
        for (int x = 8; x < 32; ++x) {
            if (!isInk(image.pixel(x, y)))
                continue;
            const auto row = std::find_if(rows.begin(), rows.end(),
                [y](const auto &band) { return y >= band.first && y < band.second; });
            QVERIFY2(row != rows.end(),
                qPrintable(u"ink outside the rows at y "_s + QString::number(y)));
            ++inkPerRow[row - rows.begin()];
        }
    }
    for (int ink : inkPerRow)
        QVERIFY(ink > 10);
}

void Form1Layout::captionsFit()
{
    for (QLabel *label : m_form->findChildren<QLabel *>()) {
        if (qobject_cast<LinedLabel *>(label))
            continue; // see statementLayout()
        const QFontMetrics metrics(label->font());
        const int lineHeight
            = metrics.boundingRect(QRect(0, 0, 1000, 1000), Qt::TextWordWrap, u"Ж"_s).height();
        for (const QString &text :
            QStringList { label->text() } + captionForms(label->objectName())) {
            const QRect needed = metrics.boundingRect(
                label->contentsRect(), int(label->alignment()) | Qt::TextWordWrap, text);
            QVERIFY2(needed.width() <= visibleWidth(label) && needed.height() <= label->height(),
                qPrintable(label->objectName() + u": "_s + text));
            // Only these two wrap, onto two lines.
            const bool twoLines
                = label->objectName() == u"Label1" || label->objectName() == u"Label7";
            QCOMPARE(needed.height(), twoLines ? 2 * lineHeight : lineHeight);
        }
    }
    for (QPushButton *button : m_form->findChildren<QPushButton *>()) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect room
            = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QFontMetrics metrics(button->font());
        QVERIFY2(metrics.horizontalAdvance(button->text()) <= room.width()
                && metrics.height() <= room.height(),
            qPrintable(button->objectName()));
    }
    for (QGroupBox *frame : m_form->findChildren<QGroupBox *>())
        QVERIFY(QFontMetrics(frame->font()).horizontalAdvance(frame->title()) < frame->width());
    // The widest result that the total and pooled boxes hold.
    for (const QString &name : { u"Text10"_s, u"Text14"_s }) {
        auto *box = urntest::control<QLineEdit>(*m_form, name);
        const QFontMetrics metrics(box->font());
        QVERIFY(metrics.horizontalAdvance(u"0,405483"_s) < box->width() - 8);
    }
}

void Form1Layout::faceHasEveryLetter()
{
    // PT Sans itself has a glyph for every character of every text
    // on the window, so none is drawn as a box or in a fallback face.
    for (QWidget *control : m_form->findChildren<QWidget *>()) {
        QString text;
        if (auto *label = qobject_cast<QLabel *>(control))
            text = label->text() + captionForms(label->objectName()).join(QString());
        else if (auto *button = qobject_cast<QPushButton *>(control))
            text = button->text();
        else if (auto *frame = qobject_cast<QGroupBox *>(control))
            text = frame->title();
        const QFontMetrics metrics(control->font());
        for (const char32_t character : text.toUcs4()) {
            if (character != U'\n')
                QVERIFY2(metrics.inFontUcs4(character),
                    qPrintable(control->objectName() + u": "_s + QString::number(character, 16)));
        }
    }
}

void Form1Layout::backgrounds()
{
    Form1 form;
    QVERIFY(showActive(form));
    const QImage image = form.grab().toImage();
    // The window's own surface, where no control lies.
    QCOMPARE(image.pixelColor(2, 2), kWindowColour);
    QCOMPARE(image.pixelColor(310, 290), kWindowColour);
    // Each label paints its own background: drawn alone it is opaque and
    // light green where it has no text.
    for (QLabel *label : form.findChildren<QLabel *>()) {
        const QImage drawn = label->grab().toImage();
        std::map<QRgb, int> counts;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x)
                ++counts[drawn.pixel(x, y)];
        }
        const auto mostCommon = std::max_element(
            counts.begin(), counts.end(), [](auto a, auto b) { return a.second < b.second; });
        QVERIFY2(mostCommon->first == kWindowColour.rgba(), qPrintable(label->objectName()));
    }
}

void Form1Layout::dashedEdgesOnlyWhileExpanded()
{
    Form1 form;
    QVERIFY(showActive(form));
    const QColor edge = appearance::kAppWorkspace;

    // Collapsed: the window ends at x = 314; Line2 (x = 312) is not drawn,
    // Line1 shows its first pixels only.
    QImage image = form.grab().toImage();
    QCOMPARE(image.width(), 314);
    QCOMPARE(scan(image, QPoint(312, 0), QPoint(0, 1), 250, edge).matching, 0);

    urntest::control<QPushButton>(form, u"Command6"_s)->click();
    image = form.grab().toImage();
    QCOMPARE(image.width(), 512);
    // Dashed: the workspace colour alternating with the window's.
    const Run line2 = scan(image, QPoint(312, 0), QPoint(0, 1), 256, edge);
    QVERIFY2(
        line2.matching > 64 && line2.matching < 224, qPrintable(QString::number(line2.matching)));
    QVERIFY(line2.changes >= 16);
    const Run line1 = scan(image, QPoint(312, 256), QPoint(1, 0), 200, edge);
    QVERIFY2(
        line1.matching > 50 && line1.matching < 175, qPrintable(QString::number(line1.matching)));
    QVERIFY(line1.changes >= 16);
    // Nothing else of the workspace colour beside the lines.
    QCOMPARE(scan(image, QPoint(314, 0), QPoint(0, 1), 250, edge).matching, 0);

    urntest::control<QPushButton>(form, u"Command3"_s)->click();
    image = form.grab().toImage();
    QCOMPARE(image.width(), 314);
    QCOMPARE(scan(image, QPoint(312, 0), QPoint(0, 1), 250, edge).matching, 0);
}

void Form1Layout::cyrillicDrawnAsLetters()
{
    Form1 form;
    QVERIFY(showActive(form));
    auto *title = urntest::control<QLabel>(form, u"Label5"_s);

    // The title is drawn: dark pixels on the light green.
    const QImage drawn = title->grab().toImage();
    int ink = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x)
            ink += isInk(drawn.pixel(x, y));
    }
    QVERIFY2(ink > 40, qPrintable(QString::number(ink)));

    // Its letters come out as different shapes; a face without Cyrillic
    // would draw them all as the same box.
    const QString letters = u"ЗадчРН"_s;
    QList<QImage> glyphs;
    for (QChar letter : letters)
        glyphs.append(drawGlyph(letter, title->font()));
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        for (qsizetype j = i + 1; j < glyphs.size(); ++j)
            QVERIFY2(glyphs[i] != glyphs[j], qPrintable(QString(letters[i]) + letters[j]));
    }
}

QTEST_MAIN(Form1Layout)
#include "tst_form1layout.moc"
