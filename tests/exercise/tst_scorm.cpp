// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the exercise tells a learning management system: the learners' urns
// and variants, the suspend data read back (awkward answers, broken data),
// the answers of "Формула Байеса" beside the five, the session's time and
// the sheet's text; the browser tests run the rest against a real runtime.

#include "rules.h"
#include "scorm.h"
#include "variants.h"

#include <QTest>

#include <array>
#include <set>
#include <string>
#include <vector>

// Plays the learning management system's part against exercise::ScormSession. A Session hands over
// three strings as read from the system, types and presses as a learner would, and the tests then
// look up single elements in the list of values the session wants set. Events go to the Exercise
// and the ScormSession is asked afterwards what to report, so an event has to come before the call
// that collects its values. Interactions 0 to 4 are the answers of "Проверь себя", 5 to 7 those of
// "Формула Байеса". The rules for seeds, variants and sheet texts are also called directly,
// without a session.
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(std::vector<std::string>)

using exercise::ScormVersion;

// Qt Test runs the private slots in the order declared, and runs a slot once for each row of the
// slot named like it with _data added, so the two names must change together.
class TestScorm : public QObject {
    Q_OBJECT
private slots:
    void learnersGetOwnUrns();
    void variantsOfASheet();
    void suspendDataReadBack_data();
    void suspendDataReadBack();
    void brokenSuspendDataIgnored_data();
    void brokenSuspendDataIgnored();
    void bayesChecksRecorded_data();
    void bayesChecksRecorded();
    void bayesBesideTheFive();
    void sessionTime_data();
    void sessionTime();
    void sheetText_data();
    void sheetText();
    void longAnswerCut();
};

namespace {

// Looks an element up in a list of values to set. The whole list is walked without stopping, so an
// element set twice gives its last value, as it would in the system that receives them in order.
std::string valueOf(const exercise::ScormValues &values, const std::string &element)
{
    // Marks an element that was not set at all, which the tests must tell apart from one set to an
    // empty string.
    std::string found = "(none)";
    for (const exercise::ScormValue &value : values) {
        if (value.element == element)
            found = value.value;
    }
    return found;
}

// Indexed by the field numbers the tests pass. The checks of the other panel use the first three.
const std::array<const char *, 5> kFields { "Answer1", "Answer2", "Answer3", "Answer4", "Answer5" };

// A session begun with these values read; its first values to set are
// taken, so that the next ones are those of the learner's events.
struct Session {
    exercise::Exercise exercise;
    exercise::ScormSession scorm;
    exercise::Operations started;

    // `read` holds the learner's id, the suspend data and a status, in that order. An empty second
    // string is a first visit, and the default sheet, with no variants, is a package without a
    // teacher's sheet.
    Session(ScormVersion version, std::vector<std::string> read, exercise::ScormSheet sheet = {})
        : scorm(version, sheet)
    {
        started = scorm.begin(exercise, read, "https://lms.example/zadacha2.html", 7, ",");
        scorm.valuesToSet(exercise);
    }

    // A field of "Проверь себя", or of another panel.
    void type(int field, const std::string &text, const char *panel = "CheckYourself")
    {
        // The index is not checked, so `field` must be 0 to 4.
        exercise.handle({ .window = panel,
            .control = kFields[std::size_t(field)],
            .kind = exercise::EventKind::TextChanged,
            .text = text });
    }

    exercise::ScormValues check(const char *panel = "CheckYourself")
    {
        // Nothing was collected while typing, so the list returned covers the fields typed since
        // the last collection as well as the press itself.
        exercise.handle(
            { .window = panel, .control = "Check", .kind = exercise::EventKind::Pressed });
        return scorm.valuesToSet(exercise);
    }

    // Finishes the session with no time spent and picks out the suspend data. The tests go on
    // checking answers after this call, so finishing must leave the session able to report.
    std::string suspendData() { return valueOf(scorm.finish(exercise, 0), "cmi.suspend_data"); }
};

const char *const kBayes = "BayesPanel";

// Kept by a package before "Формула Байеса": the urn whose answers are
// Р(Н1|А) = 8/11, Р(Н2|А) = 3/11, Р(Н3|А) = 0.
const std::string kBayesUrn = "urn=2-1-1-3-0-4&seed=5|||||";

// SCORM 2004 renamed the element that SCORM 1.2 calls student_response.
const char *responseOf(ScormVersion version)
{
    return version == ScormVersion::Scorm12 ? "student_response" : "learner_response";
}

// Builds an element's full name: 5 and "id" give "cmi.interactions.5.id".
std::string interaction(int index, const std::string &part)
{
    return "cmi.interactions." + std::to_string(index) + "." + part;
}

// Two sessions are taken to have the same urn when their link fragments are equal.
std::string urnOf(const exercise::Exercise &exercise)
{
    return exercise.linkFragment();
}

} // namespace

// The same id the same urn, every section with a ball; few ids alike.
void TestScorm::learnersGetOwnUrns()
{
    std::set<std::string> urns;
    const int learners = 300;
    for (int i = 0; i < learners; ++i) {
        const std::string id = "learner-" + std::to_string(i);
        // The empty sheet makes the urn come from the learner's seed alone, not from a set of
        // variants.
        const std::array<int, 6> counts = exercise::learnerUrn(exercise::learnerSeed(id), {});
        QCOMPARE(exercise::learnerUrn(exercise::learnerSeed(id), {}), counts);
        // The counts lie in pairs, section by section: section 2 here is counts[4] and counts[5].
        for (int section = 0; section < 3; ++section)
            QVERIFY(counts[std::size_t(2 * section)] + counts[std::size_t(2 * section + 1)] > 0);
        Session session(ScormVersion::Scorm12, { id, "", "" });
        const std::string fragment = urnOf(session.exercise);
        QVERIFY(fragment.starts_with("#urn="));
        // Six one-digit counts with their hyphens take 11 characters and "#urn=" takes 5, so 16
        // characters hold the urn and nothing that may follow it.
        urns.insert(fragment.substr(0, 16));
    }
    // Chance repeats are allowed for: 300 * 98 / 100 asks for at least 294 different urns.
    QVERIFY2(urns.size() >= learners * 98 / 100, std::to_string(urns.size()).c_str());
    QVERIFY(exercise::learnerSeed("anna") != exercise::learnerSeed("annb"));
    // The second id is one zero byte long. Built from a "\0" literal it would be empty too, and
    // the two ids would be the same.
    QVERIFY(exercise::learnerSeed("") != exercise::learnerSeed(std::string(1, '\0')));
}

// Every variant of a sheet goes to some learner, each the sheet's urn.
void TestScorm::variantsOfASheet()
{
    const exercise::ScormSheet sheet { 12, 2026 };
    std::set<int> given;
    for (int i = 0; i < 400; ++i) {
        const std::uint64_t seed = exercise::learnerSeed("pupil " + std::to_string(i));
        const int variant = exercise::learnerVariant(seed, sheet);
        // Variants are numbered from 1, hence the - 1 when indexing the set below.
        QVERIFY(variant >= 1 && variant <= sheet.count);
        QCOMPARE(exercise::learnerUrn(seed, sheet),
            exercise::makeVariants(sheet.count, sheet.seed)[std::size_t(variant - 1)]);
        given.insert(variant);
    }
    // With each number already held to 1..12, twelve different ones mean that none was left out.
    QCOMPARE(int(given.size()), sheet.count);
    // Without a sheet the variant is 0, which no real variant uses.
    QCOMPARE(exercise::learnerVariant(1, {}), 0);
}

void TestScorm::suspendDataReadBack_data()
{
    QTest::addColumn<std::string>("answer");
    QTest::newRow("fraction") << std::string("2/3");
    // "|" parts the answers in the suspend data and "%" begins an escape, so both must be escaped
    // when kept. Otherwise the text would split in two, or "%41" would come back as "A".
    QTest::newRow("separator and escape") << std::string("1|2 %41 100%");
    QTest::newRow("Cyrillic and controls") << std::string("треть\t\n");
    QTest::newRow("empty") << std::string();
}

// A second session given the first's suspend data: its urn, seed and answers.
void TestScorm::suspendDataReadBack()
{
    QFETCH(std::string, answer);
    for (const ScormVersion version : { ScormVersion::Scorm12, ScormVersion::Scorm2004 }) {
        Session first(version, { "id-1", kBayesUrn, "" });
        // These answers are typed but not checked; the suspend data has to hold them all the same.
        first.type(0, answer);
        first.type(4, "x");
        first.type(2, answer, kBayes);
        const std::string kept = first.suspendData();

        // Under another id the learner's own urn would normally differ, so equality below shows
        // that the kept urn won.
        Session second(version, { "another id", kept, "incomplete" });
        QCOMPARE(urnOf(second.exercise), urnOf(first.exercise));
        QCOMPARE(second.exercise.seed(), first.exercise.seed());
        // Nothing is typed in this session, so the response it reports can only come from the
        // suspend data. For the empty row the element must be set to "", not left out.
        const exercise::ScormValues values = second.check();
        QCOMPARE(valueOf(values, interaction(0, responseOf(version))), answer);
        QCOMPARE(second.suspendData(), kept);
        // Field 2 of this panel is interaction 5 + 2 = 7.
        QCOMPARE(valueOf(second.check(kBayes), interaction(7, responseOf(version))), answer);
    }
}

void TestScorm::brokenSuspendDataIgnored_data()
{
    QTest::addColumn<std::string>("data");
    QTest::newRow("words") << std::string("garbage");
    // The accepted older form is the urn, the seed and five answers, each after a "|". This row
    // has its five bars and lacks just the seed.
    QTest::newRow("no seed") << std::string("urn=1-2-3-4-5-6|||||");
    QTest::newRow("four answers") << std::string("urn=1-2-3-4-5-6&seed=3||||");
    // The number of answers is right here, so the row fails by its escape alone: "%4" has one hex
    // digit where two are needed.
    QTest::newRow("cut escape") << std::string("urn=1-2-3-4-5-6&seed=3|%4||||");
    QTest::newRow("bad escape") << std::string("urn=1-2-3-4-5-6&seed=3|%G1||||");
    QTest::newRow("six answers") << std::string("urn=1-2-3-4-5-6&seed=3||||||");
    QTest::newRow("bad escape in the last three") << std::string("urn=1-2-3-4-5-6&seed=3||||||%4|");
}

// Data that does not read as the program's gives the learner's own urn.
void TestScorm::brokenSuspendDataIgnored()
{
    QFETCH(std::string, data);
    Session fresh(ScormVersion::Scorm2004, { "id-9", "", "" });
    Session broken(ScormVersion::Scorm2004, { "id-9", data, "" });
    // Both sessions have the same id. Had the data been taken, the urn would be the 1-2-3-4-5-6
    // written in it.
    QCOMPARE(urnOf(broken.exercise), urnOf(fresh.exercise));
}

void TestScorm::bayesChecksRecorded_data()
{
    QTest::addColumn<std::vector<std::string>>("answers");
    QTest::addColumn<std::vector<std::string>>("results"); // "wrong": the version's word
    QTest::newRow("right, wrong, not understood") << std::vector<std::string> { "8/11", "2",
        "abc" } << std::vector<std::string> { "correct", "wrong", "unanticipated" };
    // 16/22 is 8/11 not reduced, and 0,273 is 3/11 = 0.2727… to three places with a decimal comma.
    // A blank counts as neutral, not as an answer that could not be understood.
    QTest::newRow("other forms, blank") << std::vector<std::string> { "16/22", "0,273",
        " " } << std::vector<std::string> { "correct", "correct", "neutral" };
}

// A check of "Формула Байеса" alone: its three after the five, which are
// written without answers; no score; the suspend data.
void TestScorm::bayesChecksRecorded()
{
    QFETCH(std::vector<std::string>, answers);
    QFETCH(std::vector<std::string>, results);
    // For the urn 2-1-1-3-0-4 the sections give 2/3, 1/4 and 0, which add up to 11/12. Each
    // divided by that sum is 8/11, 3/11 and 0.
    const std::vector<std::string> exact { "8/11", "3/11", "0" };
    for (const ScormVersion version : { ScormVersion::Scorm12, ScormVersion::Scorm2004 }) {
        const bool v2004 = version == ScormVersion::Scorm2004;
        Session session(version, { "id-2", kBayesUrn, "" });
        // Typed in the other panel and left unchecked, so that the check below can show it is not
        // reported.
        session.type(0, "1/2");
        for (int i = 0; i < 3; ++i)
            session.type(i, answers[std::size_t(i)], kBayes);
        const exercise::ScormValues values = session.check(kBayes);
        for (int i = 0; i < 3; ++i) {
            const std::string section = std::to_string(i + 1);
            QCOMPARE(valueOf(values, interaction(5 + i, "id")), "p_h" + section + "_a");
            QCOMPARE(valueOf(values, interaction(5 + i, "type")), "fill-in");
            QCOMPARE(valueOf(values, interaction(5 + i, "correct_responses.0.pattern")),
                exact[std::size_t(i)]);
            QCOMPARE(
                valueOf(values, interaction(5 + i, responseOf(version))), answers[std::size_t(i)]);
            const std::string result = results[std::size_t(i)];
            QCOMPARE(valueOf(values, interaction(5 + i, "result")),
                result == "wrong" && v2004 ? "incorrect" : result);
            QCOMPARE(valueOf(values, interaction(5 + i, "description")),
                v2004 ? "Р(Н" + section + "|А), урна 2-1-1-3-0-4" : "(none)");
        }
        // SCORM wants interactions set without gaps in their numbers, so 0 to 4 need their ids
        // before 5 can be written, though they carry no response or result yet.
        QCOMPARE(valueOf(values, interaction(0, "id")), "p_a_h1");
        QCOMPARE(valueOf(values, interaction(4, "id")), "p_pooled");
        QCOMPARE(valueOf(values, interaction(0, responseOf(version))), "(none)");
        QCOMPARE(valueOf(values, interaction(0, "result")), "(none)");
        QCOMPARE(valueOf(values, v2004 ? "cmi.score.raw" : "cmi.core.score.raw"), "(none)");
        QCOMPARE(
            valueOf(values, v2004 ? "cmi.success_status" : "cmi.core.lesson_status"), "(none)");
        QCOMPARE(valueOf(values, "cmi.suspend_data"), session.suspendData());
    }
}

// The five's checks set the score and leave the three alone; the three's
// leave the five and the score; Р(А) = 0 records nothing; a teacher's
// package names the variant in the three too.
void TestScorm::bayesBesideTheFive()
{
    const exercise::ScormSheet sheet { 7, 4242 };
    const int variant = exercise::learnerVariant(exercise::learnerSeed("dana"), sheet);
    // The kept urn is used although the sheet has one for this learner; the variant's number still
    // comes from the sheet.
    Session session(ScormVersion::Scorm2004, { "dana", kBayesUrn, "" }, sheet);
    // Worked from 2-1-1-3-0-4: white balls are 2 of 3, 1 of 4 and 0 of 4; their mean is (2/3 + 1/4
    // + 0) / 3 = 11/36; without partitions 3 of all 11 balls are white.
    const std::array<const char *, 5> five { "2/3", "1/4", "0", "11/36", "3/11" };
    for (int i = 0; i < 5; ++i)
        session.type(i, five[std::size_t(i)]);
    exercise::ScormValues values = session.check();
    QCOMPARE(valueOf(values, "cmi.score.raw"), "100");
    QCOMPARE(valueOf(values, interaction(4, "result")), "correct");
    QCOMPARE(valueOf(values, interaction(5, "id")), "(none)");

    session.type(1, "3/11", kBayes);
    values = session.check(kBayes);
    const std::string title = "Вариант " + std::to_string(variant);
    QCOMPARE(
        valueOf(values, interaction(6, "id")), "variant" + std::to_string(variant) + "_p_h2_a");
    QCOMPARE(valueOf(values, interaction(6, "description")), title + ": Р(Н2|А), урна 2-1-1-3-0-4");
    QCOMPARE(valueOf(values, interaction(6, "result")), "correct");
    // The five were recorded by the first check, so this one has no gap to fill before interaction
    // 6.
    QCOMPARE(valueOf(values, interaction(0, "id")), "(none)");
    QCOMPARE(valueOf(values, "cmi.score.raw"), "(none)");
    QVERIFY(session.check().size() > values.size());

    // No section has a white ball, so the formula would divide by zero. The list must be empty
    // altogether, without even the suspend data.
    Session noWhite(ScormVersion::Scorm12, { "erik", "urn=0-1-0-2-0-3&seed=5|||||", "" });
    noWhite.type(0, "0", kBayes);
    QVERIFY(noWhite.check(kBayes).empty());
}

void TestScorm::sessionTime_data()
{
    QTest::addColumn<qulonglong>("milliseconds");
    QTest::addColumn<std::string>("scorm12");
    QTest::addColumn<std::string>("scorm2004");
    QTest::newRow("none") << 0ULL << std::string("00:00:00.00") << std::string("PT0H0M0.00S");
    // 3723456 ms is 1 h, 2 min and 3.456 s. The hundredths are cut, not rounded, which gives 3.45.
    QTest::newRow("an hour and more")
        << 3723456ULL << std::string("01:02:03.45") << std::string("PT1H2M3.45S");
    // These are 10000 hours, one more than four digits can hold. Both versions stop at 9999 hours
    // with minutes and seconds at zero.
    QTest::newRow("beyond 1.2's hours")
        << 36000000000ULL << std::string("9999:00:00.00") << std::string("PT9999H0M0.00S");
}

void TestScorm::sessionTime()
{
    QFETCH(qulonglong, milliseconds);
    QFETCH(std::string, scorm12);
    QFETCH(std::string, scorm2004);
    Session one(ScormVersion::Scorm12, { "a", "", "" });
    QCOMPARE(
        valueOf(one.scorm.finish(one.exercise, milliseconds), "cmi.core.session_time"), scorm12);
    Session other(ScormVersion::Scorm2004, { "a", "", "" });
    QCOMPARE(
        valueOf(other.scorm.finish(other.exercise, milliseconds), "cmi.session_time"), scorm2004);
}

void TestScorm::sheetText_data()
{
    QTest::addColumn<std::string>("text");
    QTest::addColumn<int>("count");
    QTest::newRow("a sheet") << std::string("10-42") << 10;
    // The seed is the largest 64-bit unsigned number, so it must be read without passing through a
    // signed type.
    QTest::newRow("the largest") << std::string("40-18446744073709551615") << 40;
    QTest::newRow("none") << std::string() << 0;
    QTest::newRow("no variants") << std::string("0-1") << 0;
    QTest::newRow("too many") << std::string("41-1") << 0;
    QTest::newRow("no seed") << std::string("10") << 0;
    // After the first hyphen "-1" is left, and a seed takes no sign.
    QTest::newRow("a sign") << std::string("10--1") << 0;
}

void TestScorm::sheetText()
{
    QFETCH(std::string, text);
    QFETCH(int, count);
    const exercise::ScormSheet sheet = exercise::scormSheetOf(text);
    QCOMPARE(sheet.count, count);
    // A refused text comes back as a sheet of 0 variants, so there is nothing to write back and
    // compare.
    if (count > 0)
        QCOMPARE(exercise::scormSheetText(sheet), text);
}

// An interaction's response and the kept answer stop at 250 UTF-16 units.
void TestScorm::longAnswerCut()
{
    Session session(ScormVersion::Scorm2004, { "b", "", "" });
    std::string answer;
    for (int i = 0; i < 300; ++i)
        answer += "д";
    session.type(1, answer);
    const std::string response = valueOf(session.check(), "cmi.interactions.1.learner_response");
    // "д" is one UTF-16 unit but two bytes in UTF-8, so the 250 units kept are the first 500 bytes
    // of the std::string. A cut counted in bytes would keep half as many letters.
    QCOMPARE(response, answer.substr(0, 500));
}

// The class is defined in a .cpp file, so the output of moc has to be included at the end, after
// the definition.
QTEST_APPLESS_MAIN(TestScorm)
#include "tst_scorm.moc"
