// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sessionchecks.h"

#include "captions.h"
#include "form1layout.h"
#include "probability.h"
#include "rules.h"
#include "twips.h"
#include "urncounts.h"
#include "windowtesting.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <string_view>

namespace {

// Each input box with its count and caption, as the window ties them.
struct InputBox {
    // Object names, the keys under which urntest::control finds the widgets.
    const char *box;
    // A pointer to member, so one row serves both to fill a fresh UrnCounts from the texts and to
    // read the form's own.
    double urn::UrnCounts::*count;
    const char *caption;
    std::string_view (*rule)(std::string_view) noexcept;
};

// Text1 to Text6 alternate white and black, urn by urn. The label numbers do not follow the box
// numbers: Text4 goes with Label22 and Text5 with Label21.
constexpr InputBox kInputBoxes[] = {
    { "Text1", &urn::UrnCounts::White1, "Label18", urn::WhiteCaption },
    { "Text2", &urn::UrnCounts::Black1, "Label19", urn::BlackCaption },
    { "Text3", &urn::UrnCounts::White2, "Label20", urn::WhiteCaption },
    { "Text4", &urn::UrnCounts::Black2, "Label22", urn::BlackCaption },
    { "Text5", &urn::UrnCounts::White3, "Label21", urn::WhiteCaption },
    { "Text6", &urn::UrnCounts::Black3, "Label23", urn::BlackCaption },
};

// Each name here is also a key that one of the press handlers below inserts; a name without one
// would be expected to stay empty for ever.
constexpr const char *kResultBoxes[] = { "Text7", "Text8", "Text9", "Text10", "Text14" };
constexpr int kKeptCharacters = 8; // of the P(A) and pooled texts

double countOf(const QString &text)
{
    // A named local, because the string_view only points at the bytes and they must outlive the
    // call.
    const QByteArray utf8 = text.toUtf8();
    return urn::CountFromText(std::string_view(utf8.constData(), std::size_t(utf8.size())));
}

QString captionOf(const InputBox &input, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    const std::string_view caption
        = input.rule(std::string_view(utf8.constData(), std::size_t(utf8.size())));
    // Copies the caption while utf8 is still alive, so the result depends on no view.
    return QString::fromUtf8(caption.data(), qsizetype(caption.size()));
}

QString result(double value)
{
    // The system locale's decimal point counts as a character when a text is later cut:
    // 0.123456789 cut to eight is 0.123456.
    const QByteArray separator = QLocale::system().decimalPoint().toUtf8();
    return QString::fromStdString(urn::ResultText(
        value, std::string_view(separator.constData(), std::size_t(separator.size()))));
}

} // namespace

bool isAtMostOneCharacter(const QString &text)
{
    // The size is in UTF-16 units, so two units may still be one character: U+1F600 is D83D DE00
    // and passes, while "ab" has no surrogates and fails, as does a pair in the wrong order.
    switch (text.size()) {
    case 0:
        return true;
    case 1:
        return !text[0].isSurrogate();
    case 2:
        return text[0].isHighSurrogate() && text[1].isLowSurrogate();
    default:
        return false;
    }
}

// The form becomes the QObject parent and deletes this object, so it has to be created with new,
// and m_form stays valid as long as it is used.
ExpectedResults::ExpectedResults(Form1 &form)
    : QObject(&form)
    , m_form(form)
{
    const auto button
        = [&form](const char *name) { return urntest::control<QPushButton>(form, name); };
    // Qt calls slots in the order they were connected, so handlers the form connected while being
    // constructed have already run when these do.
    connect(button("Command1"), &QPushButton::clicked, this, &ExpectedResults::sectionsPressed);
    connect(button("Command2"), &QPushButton::clicked, this, &ExpectedResults::totalPressed);
    connect(button("Command4"), &QPushButton::clicked, this, &ExpectedResults::pooledPressed);
    connect(button("Command6"), &QPushButton::clicked, this,
        [this] { m_panelMode = Form1::PanelMode::Expanded; });
    connect(button("Command3"), &QPushButton::clicked, this,
        [this] { m_panelMode = Form1::PanelMode::Collapsed; });
}

// Reads the texts afresh instead of asking form.counts(), so a wrong count in the form cannot slip
// into the expected results too.
urn::UrnCounts ExpectedResults::countsOfBoxes() const
{
    urn::UrnCounts counts;
    for (const InputBox &input : kInputBoxes)
        counts.*input.count = countOf(urntest::control<QLineEdit>(m_form, input.box)->text());
    return counts;
}

// One press fills three boxes but adds one to the calculations. Each insert replaces the text of
// the previous press, and later edits of the input boxes leave it alone until the next one.
void ExpectedResults::sectionsPressed()
{
    const urn::UrnCounts c = countsOfBoxes();
    m_texts.insert(QStringLiteral("Text7"), result(urn::SectionProbability(c.White1, c.Black1)));
    m_texts.insert(QStringLiteral("Text8"), result(urn::SectionProbability(c.White2, c.Black2)));
    m_texts.insert(QStringLiteral("Text9"), result(urn::SectionProbability(c.White3, c.Black3)));
    ++m_calculations;
}

void ExpectedResults::totalPressed()
{
    // left() returns a shorter text whole, so only texts over eight characters lose their end, cut
    // off without rounding.
    m_texts.insert(QStringLiteral("Text10"),
        result(urn::TotalProbability(countsOfBoxes())).left(kKeptCharacters));
    ++m_calculations;
}

void ExpectedResults::pooledPressed()
{
    m_texts.insert(QStringLiteral("Text14"),
        result(urn::PooledProbability(countsOfBoxes())).left(kKeptCharacters));
    ++m_calculations;
}

// The checks run in a fixed order and the first broken one is returned, so a report names one
// fault even when several hold at once.
QString checkInvariants(
    const Form1 &form, const ExpectedResults &expected, const QWidget *informationBox)
{
    // Exactly one of the two windows shows; the information box only over
    // the help window.
    QStringList shown;
    const QWidget *help = nullptr;
    // The list includes hidden windows, so help is found even while it does not show; it stays
    // null if no Form2 exists.
    for (const QWidget *window : QApplication::topLevelWidgets()) {
        // The information box is judged separately below. Any other visible top-level window lands
        // in the list and breaks the count of one.
        if (window->isVisible() && window != informationBox)
            shown += window->objectName();
        if (window->objectName() == QLatin1String("Form2"))
            help = window;
    }
    // The size is tested first, which keeps shown[0] from being read on an empty list.
    if (shown.size() != 1
        || (shown[0] != QLatin1String("Form1") && shown[0] != QLatin1String("Form2")))
        return QStringLiteral("windows shown: [%1], not exactly one of Form1 and Form2")
            .arg(shown.join(u','));
    if (informationBox && !(informationBox->isVisible() && help && help->isVisible()))
        return QStringLiteral("the information box is open, but not over the help window");

    for (const InputBox &input : kInputBoxes) {
        const QString text = urntest::control<QLineEdit>(form, input.box)->text();
        if (!isAtMostOneCharacter(text))
            return QStringLiteral("%1 holds %2 UTF-16 units, not at most one whole character")
                .arg(QLatin1String(input.box))
                .arg(text.size());
        // Compared exactly, with no tolerance: the same text put through the same function must
        // give the same double.
        const double count = form.counts().*input.count;
        if (count != countOf(text))
            return QStringLiteral("the count of %1 is %2, not CountFromText of its text")
                .arg(QLatin1String(input.box))
                .arg(count);
        const QString caption = urntest::control<QLabel>(form, input.caption)->text();
        if (caption != captionOf(input, text))
            return QStringLiteral("%1 reads \"%2\" after %3")
                .arg(QLatin1String(input.caption), caption, QLatin1String(input.box));
    }

    for (const char *box : kResultBoxes) {
        const QString text = urntest::control<QLineEdit>(form, box)->text();
        // Before the first press of its button this is a null QString, which compares equal to an
        // empty text, so the box must still be empty.
        const QString wanted = expected.resultText(QString::fromLatin1(box));
        if (text != wanted)
            return QStringLiteral("%1 shows \"%2\", but its button last computed \"%3\"")
                .arg(QLatin1String(box), text, wanted);
    }

    // The panel mode is the one the last panel button set, and the width and
    // Line2 follow it.
    const bool expanded = expected.panelMode() == Form1::PanelMode::Expanded;
    const int width = twips::toPixels(
        expanded ? exercise::mainWindow().clientWidth : exercise::kCollapsedClientWidth);
    // isHidden() tells whether Line2 itself was hidden, while isVisible() would also be false
    // whenever the help window shows in place of the main one. Equality is the fault: hidden while
    // expanded, or not hidden while collapsed.
    if (form.panelMode() != expected.panelMode() || form.width() != width
        || urntest::control<QWidget>(form, "Line2")->isHidden() == expanded)
        return QStringLiteral(
            "the window is %1 px wide with Line2 %2, after the panel buttons made it %3")
            .arg(form.width())
            .arg(urntest::control<QWidget>(form, "Line2")->isHidden() ? u"hidden" : u"shown")
            .arg(expanded ? u"expanded" : u"collapsed");
    return {};
}
