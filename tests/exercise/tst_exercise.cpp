// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The exercise's rules as a front end without the toolkit meets them: the
// one-character rule with a segmentation of its own, the cut of a result to
// its box, and the state that presses change.

#include "description.h"
#include "json.h"
#include "onecharacter.h"
#include "rules.h"

#include <QTest>

#include <string>

// Qt Test runs these private slots in the order declared, filling the table of a _data slot before
// calling the test of the same name once per row. The two table-driven tests convert QString
// columns to the plain C++ strings that the exercise functions take, then compare what comes back
// with the expected column. The last two tests drive an Exercise object directly and check both
// its state and the JSON text of its effects. Each test makes its own objects, so no state passes
// from one slot to another.
class TestExercise : public QObject {
    Q_OBJECT
private slots:
    void oneCharacterRule_data();
    void oneCharacterRule();
    void cutToLength_data();
    void cutToLength();
    void panelAndWindows();
    void unknownNames();
};

namespace {

// The length is passed explicitly, so the copy does not depend on a terminating null and keeps
// lone surrogates unit for unit.
std::u16string utf16(const QString &text)
{
    return std::u16string(QStringView(text).utf16(), std::size_t(text.size()));
}

// A segmentation that keeps combining diacritical marks with the character
// before them, as a platform's grapheme clusters do.
std::size_t withMarks(std::u16string_view text)
{
    // A leading high surrogate takes the unit after it along, whatever that unit is; at the end of
    // the text it counts as 1. The text must not be empty, since the result is at least 1.
    std::size_t length = text.size() > 1 && text[0] >= 0xD800 && text[0] <= 0xDBFF ? 2 : 1;
    // For "e", U+0301, "x" the loop goes from 1 to 2 and stops at "x".
    while (length < text.size() && text[length] >= 0x0300 && text[length] <= 0x036F)
        ++length;
    return length;
}

} // namespace

void TestExercise::oneCharacterRule_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("proposed");
    QTest::addColumn<QString>("kept");
    const QString mathOne = QString::fromUcs4(U"\U0001D7D9"); // outside the BMP
    QTest::newRow("a digit typed") << ""
                                   << "7"
                                   << "7";
    QTest::newRow("deleted") << "7"
                             << ""
                             << "";
    QTest::newRow("typed into a full box") << "7"
                                           << "78"
                                           << "7";
    // The character already in the box wins over its position: "87" still contains the old 7, so
    // the new 8 is dropped.
    QTest::newRow("typed before the character") << "7"
                                                << "87"
                                                << "7";
    QTest::newRow("replacing the selection") << "7"
                                             << "8"
                                             << "8";
    QTest::newRow("pasted into an empty box") << ""
                                              << "123"
                                              << "1";
    // Here the old 7 is gone from the proposed text, so its first character is taken instead.
    QTest::newRow("a pasted text replacing the selection") << "7"
                                                           << "12"
                                                           << "1";
    QTest::newRow("a pair whole") << "" << mathOne << mathOne;
    QTest::newRow("a pair cut from a text") << "" << mathOne + "2" << mathOne;
    // withMarks measures the letter and its mark as 2 units, and the box is expected to stay empty
    // rather than keep a bare "e".
    QTest::newRow("a letter with its mark") << "" << QString::fromUtf16(u"e\u0301x") << "";
    // withMarks gives 2 here, as it looks only at the first unit, yet the surrogate must not reach
    // the box.
    QTest::newRow("a lone surrogate first") << "" << QString(QChar(0xD800)) + "1"
                                            << "";
    // Characters that show nothing are dropped from what an edit puts in.
    QTest::newRow("marks around a digit") << "" << QString::fromUtf16(u"\u200f3\u200e") << "3";
    QTest::newRow("a mark alone") << "" << QString::fromUtf16(u"\u200f") << "";
    QTest::newRow("a tab before a digit") << ""
                                          << "\t5"
                                          << "5";
    QTest::newRow("a mark after the character") << "3" << QString::fromUtf16(u"3\u200e") << "3";
}

void TestExercise::oneCharacterRule()
{
    QFETCH(QString, before);
    QFETCH(QString, proposed);
    QFETCH(QString, kept);
    QCOMPARE(exercise::boxTextAfterEdit(utf16(before), utf16(proposed), withMarks), utf16(kept));
    // A segmentation that gives nothing useful counts as the whole text.
    const auto nothing = [](std::u16string_view) { return std::size_t(0); };
    // Only the length limit is checked in this pass, because the kept text may differ from the
    // column when the segmentation returns 0.
    QVERIFY(exercise::isAtMostOneCharacter(
        exercise::boxTextAfterEdit(utf16(before), utf16(proposed), nothing)));
}

void TestExercise::cutToLength_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("kept");
    QTest::newRow("comma") << "0,666666666666667" << 8 << "0,666666";
    // The limit counts UTF-16 units, not bytes: the 8 units kept here take 9 bytes in UTF-8.
    QTest::newRow("Arabic separator, two bytes, one unit")
        << QString::fromUtf8("0٫666666666666667") << 8 << QString::fromUtf8("0٫666666");
    // A maximum of 0 means the text is not cut.
    QTest::newRow("no limit") << "0,666666666666667" << 0 << "0,666666666666667";
    QTest::newRow("shorter") << "0,5" << 8 << "0,5";
    // "a" takes 1 unit and the pair 2, so 3 would exceed the limit of 2; the pair is dropped
    // whole, never split.
    QTest::newRow("a pair that does not fit") << QString::fromUcs4(U"a\U0001F600b") << 2 << "a";
}

void TestExercise::cutToLength()
{
    QFETCH(QString, text);
    QFETCH(int, maxLength);
    QFETCH(QString, kept);
    QCOMPARE(QString::fromStdString(exercise::cutToLength(text.toStdString(), maxLength)), kept);
}

// The steps share one Exercise and depend on their order, each press starting from the state the
// previous one left.
void TestExercise::panelAndWindows()
{
    exercise::Exercise ex;
    QCOMPARE(ex.panelMode(), exercise::PanelMode::Expanded); // as designed
    // Loading collapses the panel, so the effects carry the narrow width and hide Line2; effects
    // that do not occur have no key in the JSON.
    QCOMPARE(exercise::effectsJson(ex.load()),
        std::string(R"({"clientWidth":4710,"visibility":{"Line2":false}})"));
    QCOMPARE(ex.panelMode(), exercise::PanelMode::Collapsed);
    QCOMPARE(exercise::effectsJson(ex.press("Form1", "Command6", ",")),
        std::string(R"({"clientWidth":7680,"visibility":{"Line2":true}})"));
    QCOMPARE(ex.panelMode(), exercise::PanelMode::Expanded);
    QCOMPARE(exercise::effectsJson(ex.press("Form1", exercise::kHelpButton, ",")),
        std::string(R"({"window":"Form2"})"));
    QCOMPARE(ex.shownWindow(), std::string("Form2"));
    // A dialog is reported as an effect of its own, without a "window" key.
    QCOMPARE(exercise::effectsJson(ex.press("Form2", "Command2", ",")),
        std::string(R"({"dialog":"AboutBox"})"));
    QCOMPARE(exercise::effectsJson(ex.press("Form2", exercise::kBackButton, ",")),
        std::string(R"({"window":"Form1"})"));
    QCOMPARE(ex.shownWindow(), std::string("Form1"));
    // The wide window stays wide across the visit to the help window.
    QCOMPARE(ex.panelMode(), exercise::PanelMode::Expanded);
}

void TestExercise::unknownNames()
{
    exercise::Exercise ex;
    // An unknown name is not an error: it yields an empty JSON object.
    QCOMPARE(exercise::captionJson(ex.inputChanged("Text7", "1")), std::string("{}"));
    QCOMPARE(exercise::effectsJson(ex.press("Form1", "Label4", ",")), std::string("{}"));
    QCOMPARE(exercise::effectsJson(ex.press("Form3", "Command1", ",")), std::string("{}"));
    QCOMPARE(exercise::windowNamed("Form3"), nullptr);
    QVERIFY(exercise::controlNamed(exercise::mainWindow(), "Text15") == nullptr);
    // The "1" sent to Text7 must not have landed in a count.
    QCOMPARE(ex.counts().White1, 0.0);
}

// This main creates no application object, which suffices as the tests use no widgets or event
// loop.
QTEST_APPLESS_MAIN(TestExercise)
#include "tst_exercise.moc"
