// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The exercise's rules as a front end without the toolkit meets them: the
// one-character rule with a segmentation of its own, the cut of a result to
// its box, the operations that typing and presses give, and the state they
// change.

#include "description.h"
#include "json.h"
#include "onecharacter.h"
#include "page.h"
#include "panels.h"
#include "rules.h"
#include "unicodetext.h"
#include "urnpanel.h"
#include "workedurns.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

class TestExercise : public QObject {
    Q_OBJECT
private slots:
    void oneCharacterRule_data();
    void oneCharacterRule();
    void cutToLength_data();
    void cutToLength();
    void panelAndWindows();
    void unknownNames();
    void typingRewritesCaptions();
    void calculations_data();
    void calculations();
    void readingOrder();
    void onlyChanges_data();
    void onlyChanges();
    void attachDrawsWhole();
};

namespace {

// The length is passed explicitly, so the copy does not depend on a terminating null and keeps
// lone surrogates unit for unit.
std::u16string utf16(const QString &text)
{
    return std::u16string(QStringView(text).utf16(), std::size_t(text.size()));
}

std::size_t codePointLength(std::u16string_view text, std::size_t at)
{
    return at + 1 < text.size() && text[at] >= 0xD800 && text[at] <= 0xDBFF ? 2 : 1;
}

// A segmentation that keeps combining diacritical marks with the character
// before them, and a joiner with the characters on both sides, as a
// platform's grapheme clusters do.
std::size_t withMarks(std::u16string_view text)
{
    std::size_t length = codePointLength(text, 0);
    while (length < text.size()) {
        if (text[length] >= 0x0300 && text[length] <= 0x036F)
            ++length;
        else if (text[length] == 0x200D && length + 1 < text.size())
            length += 1 + codePointLength(text, length + 1);
        else
            break;
    }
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
    QTest::newRow("typed before the character") << "7"
                                                << "87"
                                                << "7";
    QTest::newRow("replacing the selection") << "7"
                                             << "8"
                                             << "8";
    QTest::newRow("pasted into an empty box") << ""
                                              << "123"
                                              << "1";
    QTest::newRow("a pasted text replacing the selection") << "7"
                                                           << "12"
                                                           << "1";
    QTest::newRow("a pair whole") << "" << mathOne << mathOne;
    QTest::newRow("a pair cut from a text") << "" << mathOne + "2" << mathOne;
    QTest::newRow("a letter with its mark") << "" << QString::fromUtf16(u"e\u0301x") << "";
    QTest::newRow("a lone surrogate first") << "" << QString(QChar(0xD800)) + "1"
                                            << "";
    // Characters that show nothing are dropped from what an edit puts in.
    QTest::newRow("marks around a digit") << "" << QString::fromUtf16(u"\u200f3\u200e") << "3";
    QTest::newRow("a mark alone") << "" << QString::fromUtf16(u"\u200f") << "";
    QTest::newRow("a tab before a digit") << ""
                                          << "\t5"
                                          << "5";
    QTest::newRow("a mark after the character") << "3" << QString::fromUtf16(u"3\u200e") << "3";
    // Emoji held together by joiners are one character of several code points.
    const QString family = QString::fromUcs4(U"\U0001F468\u200D\U0001F469\u200D\U0001F467");
    QTest::newRow("a family of joined emoji") << "" << family + "x"
                                              << "";
    QTest::newRow("a family replacing the selection") << "7" << family << "7";
    QTest::newRow("a joiner after a digit") << "" << QString::fromUtf16(u"3\u200d") << "3";
    // A paste much longer than the web page hands over keeps its first character.
    QTest::newRow("a long paste") << ""
                                  << "1" + QString(1000, u'x') << "1";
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

namespace {

exercise::Event press(const char *window, const char *button, std::string_view separator = ",")
{
    return { .window = window, .control = button, .decimalSeparator = separator };
}

exercise::Event typed(const char *box, std::string_view text)
{
    return {
        .window = "Form1", .control = box, .kind = exercise::EventKind::TextChanged, .text = text
    };
}

std::string json(const exercise::Operations &operations)
{
    return exercise::operationsJson(operations);
}

// Each operation of an answer as "op window.control", in order.
QStringList kinds(const exercise::Operations &operations)
{
    QStringList kinds;
    for (const QJsonValue &value :
        QJsonDocument::fromJson(QByteArray::fromStdString(json(operations))).array()) {
        const QJsonObject operation = value.toObject();
        kinds << operation["op"].toString() + ' ' + operation["window"].toString() + '.'
                + operation["control"].toString();
    }
    return kinds;
}

// An event written "Window/Control" (pressed), "Window/Control=text"
// (typed) or "Window/Control!" (what the front end was asked succeeded).
exercise::Operations handled(exercise::Exercise &ex, const QString &event)
{
    const QByteArray utf8 = event.toUtf8();
    const qsizetype slash = utf8.indexOf('/'), equals = utf8.indexOf('=');
    const std::string window = utf8.left(slash).toStdString();
    const std::string control
        = utf8.mid(slash + 1, (equals < 0 ? utf8.size() : equals) - slash - 1).toStdString();
    exercise::Event e { .window = window, .control = control };
    std::string text;
    if (equals >= 0) {
        text = utf8.mid(equals + 1).toStdString();
        e.kind = exercise::EventKind::TextChanged;
        e.text = text;
    } else if (control.ends_with('!')) {
        e.control = std::string_view(control).substr(0, control.size() - 1);
        e.kind = exercise::EventKind::Succeeded;
    }
    return ex.handle(e);
}

} // namespace

void TestExercise::panelAndWindows()
{
    exercise::Exercise ex;
    QCOMPARE(ex.panelMode(), exercise::PanelMode::Expanded); // as designed
    QCOMPARE(json(ex.start()),
        std::string(R"([{"op":"setClientWidth","window":"Form1","twips":4710},)"
                    R"({"op":"setShown","window":"Form1","control":"Line2","shown":false},)"
                    R"({"op":"showWindow","window":"Form1"}])"));
    QCOMPARE(ex.panelMode(), exercise::PanelMode::Collapsed);
    QCOMPARE(json(ex.handle(press("Form1", "Command6"))),
        std::string(R"([{"op":"setClientWidth","window":"Form1","twips":7680},)"
                    R"({"op":"setShown","window":"Form1","control":"Line2","shown":true},)"
                    R"({"op":"announce","text":"Правая панель открыта"}])"));
    QCOMPARE(ex.panelMode(), exercise::PanelMode::Expanded);
    // The switch sets the mode outright: pressed again, it changes nothing.
    QCOMPARE(json(ex.handle(press("Form1", "Command6"))), std::string("[]"));
    QCOMPARE(json(ex.handle(press("Form1", exercise::kHelpButton))),
        std::string(R"([{"op":"showWindow","window":"Form2"}])"));
    QCOMPARE(ex.shownWindow(), std::string("Form2"));
    QCOMPARE(json(ex.handle(press("Form2", "Command2"))),
        std::string(R"([{"op":"openDialog","dialog":"AboutBox"}])"));
    QCOMPARE(json(ex.handle(press("Form2", exercise::kBackButton))),
        std::string(R"([{"op":"showWindow","window":"Form1"}])"));
    QCOMPARE(ex.shownWindow(), std::string("Form1"));
    // The wide window stays wide across the visit to the help window.
    QCOMPARE(ex.panelMode(), exercise::PanelMode::Expanded);
    QCOMPARE(json(ex.handle(press("Form1", "Command3"))),
        std::string(R"([{"op":"setClientWidth","window":"Form1","twips":4710},)"
                    R"({"op":"setShown","window":"Form1","control":"Line2","shown":false},)"
                    R"({"op":"announce","text":"Правая панель закрыта"}])"));
    QCOMPARE(exercise::Exercise::windows().front()->name, std::string_view("Form1"));
}

void TestExercise::unknownNames()
{
    exercise::Exercise ex;
    QCOMPARE(json(ex.handle(typed("Text7", "1"))), std::string("[]"));
    QCOMPARE(json(ex.handle(press("Form1", "Label4"))), std::string("[]"));
    QCOMPARE(json(ex.handle(press("Form3", "Command1"))), std::string("[]"));
    QCOMPARE(json(ex.attach("Panel9")), std::string("[]"));
    QCOMPARE(exercise::windowNamed("Form3"), nullptr);
    QVERIFY(exercise::controlNamed(exercise::mainWindow(), "Text15") == nullptr);
    QCOMPARE(ex.counts().White1, 0.0);
    QCOMPARE(exercise::errorJson("no window Form3"), std::string(R"({"error":"no window Form3"})"));
}

void TestExercise::typingRewritesCaptions()
{
    exercise::Exercise ex;
    QCOMPARE(json(ex.handle(typed("Text4", "1"))),
        std::string(R"([{"op":"setText","window":"Form1","control":"Label22","text":"черный шар"},)"
                    R"({"op":"setAddress","fragment":"#urn=0-0-0-1-0-0&seed=0"}])"));
    QCOMPARE(ex.counts().Black2, 1.0);
    // Typed by the exercise itself: the box, then its caption.
    QCOMPARE(json(ex.typeIntoBox("Text1", "3")),
        std::string(R"([{"op":"setText","window":"Form1","control":"Text1","text":"3"},)"
                    R"({"op":"setText","window":"Form1","control":"Label18","text":"белых"}])"));
    QCOMPARE(ex.counts().White1, 3.0);
    QCOMPARE(json(ex.typeIntoBox("Text7", "1")), std::string("[]"));
}

void TestExercise::calculations_data()
{
    QTest::addColumn<int>("urn");
    for (int i = 0; i < int(std::size(urntest::kWorkedUrns)); ++i)
        QTest::newRow(urntest::kWorkedUrns[i].name) << i;
}

// Each "Расчет" over the worked urns: what it writes into each box, the
// working that goes with it, what a screen reader is told and the working
// in view, in that order, and nothing else.
void TestExercise::calculations()
{
    QFETCH(int, urn);
    const urntest::WorkedUrn &worked = urntest::kWorkedUrns[urn];
    exercise::Exercise ex;
    ex.start();
    const auto counts = urntest::countsInBoxOrder(worked.counts);
    const char *boxes[] = { "Text1", "Text2", "Text3", "Text4", "Text5", "Text6" };
    for (int i = 0; i < 6; ++i)
        ex.handle(typed(boxes[i], std::to_string(int(counts[i]))));

    struct Expected {
        const char *button;
        std::vector<std::pair<const char *, std::string>> boxes; // box, text
        std::vector<int> workings; // indexes into the worked urn's workings
        int announcement;
    };
    const Expected presses[] = {
        { "Command1",
            { { "Text7", worked.sections[0] }, { "Text8", worked.sections[1] },
                { "Text9", worked.sections[2] } },
            { 0, 1, 2 }, 0 },
        { "Command2", { { "Text10", worked.totalBox } }, { 3 }, 1 },
        { "Command4", { { "Text14", worked.pooledBox } }, { 4 }, 2 },
    };
    for (const Expected &expected : presses) {
        const exercise::Operations operations = ex.handle(press("Form1", expected.button));
        QCOMPARE(operations.size(), expected.boxes.size() * 2 + 2);
        std::string inView;
        for (std::size_t i = 0; i < expected.boxes.size(); ++i) {
            const auto &text = std::get<exercise::SetText>(operations[2 * i]);
            QCOMPARE(text.control, std::string(expected.boxes[i].first));
            QCOMPARE(text.text, expected.boxes[i].second);
            const auto &working = std::get<exercise::SetDescription>(operations[2 * i + 1]);
            QCOMPARE(working.control, std::string(expected.boxes[i].first));
            QCOMPARE(working.text, std::string(worked.workings[expected.workings[i]]));
            inView += (inView.empty() ? "" : "\n") + working.text;
        }
        const auto &announce = std::get<exercise::Announce>(operations.at(operations.size() - 2));
        QCOMPARE(announce.text, std::string(worked.announcements[expected.announcement]));
        const auto &view = std::get<exercise::ShowWorking>(operations.back());
        QCOMPARE(view.heading, std::string("Ход решения:"));
        QCOMPARE(view.text, inView);
        // Collapsed, every working is in view over the left panel.
        QCOMPARE(view.area.left, exercise::kLeftWorkingArea.left);
    }
}

// The main window's reading order names every control once, reads the left
// panel before the right one and each "Расчет" before the results it writes.
void TestExercise::readingOrder()
{
    const exercise::WindowSpec &window = exercise::mainWindow();
    const auto order = window.readingOrder;
    QCOMPARE(order.size(), window.controls.size());
    const auto position = [&order](std::string_view name) {
        return std::find_if(order.begin(), order.end(), [name](const char *listed) {
            return name == listed;
        }) - order.begin();
    };
    for (const exercise::ControlSpec &control : window.controls)
        QVERIFY2(position(control.name) < std::ptrdiff_t(order.size()), control.name);

    const int boundary = exercise::page().rightPanelLeft;
    bool inRightPanel = false;
    for (const char *name : order) {
        const exercise::ControlSpec *control = exercise::controlNamed(window, name);
        const bool right = !control->parent && control->left >= boundary;
        QVERIFY2(right || !inRightPanel, name);
        inRightPanel = right;
    }
    QVERIFY(inRightPanel);

    exercise::Exercise ex;
    ex.start();
    for (const char *button : { "Command1", "Command2", "Command4" }) {
        int written = 0;
        for (const exercise::Operation &operation : ex.handle(press("Form1", button))) {
            if (const auto *text = std::get_if<exercise::SetText>(&operation)) {
                QVERIFY2(position(text->control) > position(button), text->control.c_str());
                ++written;
            }
        }
        QVERIFY(written > 0);
    }
}

QTEST_APPLESS_MAIN(TestExercise)
// An answer holds only what changed since the last one, with every panel
// drawn: a state set again is left out, an action is always there, and a
// status line is said again.
void TestExercise::onlyChanges_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("about"); // the operations naming it, "" for all
    QTest::addColumn<QStringList>("answer");
    const QStringList urn { "Form1/Text1=2", "Form1/Text2=1" };
    QTest::newRow("a key that changes nothing") << urn << "Form1/Text2=1"
                                                << "" << QStringList {};
    // The caption, the urn and the link change; the tree (no answer shown
    // yet), the plot, its limits and the link panel's empty line do not.
    QTest::newRow("a key that changes the urn")
        << urn << "Form1/Text2=2"
        << ""
        << QStringList { "setText Form1.Label19", "setPicture UrnPanel.UrnPicture",
               "setText LinkPanel.address", "setAddress ." };
    QTest::newRow("\"Расчет\" again: said and shown again")
        << (urn + QStringList { "Form1/Command1" }) << "Form1/Command1"
        << "" << QStringList { "announce .", "showWorking Form1." };
    QTest::newRow("the same check again: its status line said again")
        << (urn + QStringList { "CheckYourself/Answer1=2/3", "CheckYourself/Check" })
        << "CheckYourself/Check"
        << "" << QStringList { "setText CheckYourself.Status" };
    // What the learner typed is the front end's: cleared, though the
    // exercise itself last wrote an empty field.
    QTest::newRow("a typed field cleared by a new urn")
        << QStringList { "CheckYourself/Answer1=1/2" } << "CheckYourself/NewUrn"
        << "CheckYourself.Answer1" << QStringList { "setText CheckYourself.Answer1" };
    QTest::newRow("an empty field left by a new urn")
        << QStringList { "CheckYourself/Answer1=1/2" } << "CheckYourself/NewUrn"
        << "CheckYourself.Answer2" << QStringList {};
    QTest::newRow("the help window shown again")
        << QStringList { "Form1/Command5", "Form2/Command1" } << "Form1/Command5"
        << "" << QStringList { "showWindow Form2." };
    QTest::newRow("the link copied again")
        << QStringList { "LinkPanel/copy", "LinkPanel/copy!" } << "LinkPanel/copy"
        << "" << QStringList { "setText LinkPanel.status", "copyText LinkPanel.copy" };
    QTest::newRow("a status line said again after a copy")
        << QStringList { "LinkPanel/copy", "LinkPanel/copy!", "LinkPanel/copy" }
        << "LinkPanel/copy!"
        << "" << QStringList { "setText LinkPanel.status" };
}

void TestExercise::onlyChanges()
{
    QFETCH(QStringList, before);
    QFETCH(QString, event);
    QFETCH(QString, about);
    QFETCH(QStringList, answer);
    exercise::Exercise ex;
    ex.start({ .seed = 3 });
    for (const std::string_view panel : exercise::panelNamesOn(nullptr))
        ex.attach(panel);
    for (const QString &earlier : before)
        handled(ex, earlier);
    const QStringList kindsOf = kinds(handled(ex, event));
    QCOMPARE(about.isEmpty() ? kindsOf : kindsOf.filter(' ' + about), answer);
}

// A panel drawn anew gets all it shows, twice alike; what it was sent is
// then what it shows.
void TestExercise::attachDrawsWhole()
{
    exercise::Exercise ex;
    ex.start({ .seed = 3 });
    const exercise::Operations first = ex.attach(exercise::kUrnPanel);
    QVERIFY(kinds(first).contains("setPicture UrnPanel.UrnPicture"));
    QCOMPARE(json(ex.attach(exercise::kUrnPanel)), json(first));
    QCOMPARE(kinds(ex.handle(typed("Text1", "0"))),
        (QStringList { "setText Form1.Label18", "setAddress ." }));
    QCOMPARE(kinds(ex.handle(typed("Text1", "0"))), QStringList {});
}

#include "tst_exercise.moc"
