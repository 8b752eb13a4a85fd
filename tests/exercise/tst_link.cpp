// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The link to an urn: which addresses hold one, the fragment written back,
// and the exercise that opens with it, keeps the address in step with the
// counts and copies it.

#include "link.h"
#include "rules.h"

#include <QTest>

#include <optional>
#include <string>
#include <variant>
#include <vector>

Q_DECLARE_METATYPE(std::string)

class TestLink : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void startFillsTheBoxes();
    void brokenLinkIgnored();
    void overlongFragmentRefused();
    void addressFollowsTheCounts();
    void copyButton();
};

namespace {

exercise::Event typed(const char *box, const char *text)
{
    return {
        .window = "Form1", .control = box, .kind = exercise::EventKind::TextChanged, .text = text
    };
}

template <typename T> std::vector<T> allOf(const exercise::Operations &operations)
{
    std::vector<T> found;
    for (const exercise::Operation &operation : operations) {
        if (const T *one = std::get_if<T>(&operation))
            found.push_back(*one);
    }
    return found;
}

std::string textOf(const exercise::Operations &operations, const std::string &control)
{
    std::string text = "(none)";
    for (const exercise::SetText &set : allOf<exercise::SetText>(operations)) {
        if (set.control == control)
            text = set.text;
    }
    return text;
}

} // namespace

void TestLink::parse_data()
{
    QTest::addColumn<std::string>("address");
    QTest::addColumn<bool>("good");
    QTest::addColumn<QString>("counts"); // the six digits
    QTest::addColumn<QString>("seed"); // "" for none
    QTest::addColumn<std::string>("written"); // the fragment written back

    const auto good = [](const char *name, const char *address, const char *counts,
                          const char *seed, const char *written) {
        QTest::newRow(name) << std::string(address) << true << QString(counts) << QString(seed)
                            << std::string(written);
    };
    const auto bad = [](const char *name, const char *address) {
        QTest::newRow(name) << std::string(address) << false << QString() << QString()
                            << std::string();
    };
    good("fragment", "#urn=2-1-3-0-4-5", "213045", "", "#urn=2-1-3-0-4-5");
    good("with a seed", "#urn=2-1-3-0-4-5&seed=42", "213045", "42", "#urn=2-1-3-0-4-5&seed=42");
    good("whole address", "https://example.org/zadacha2/index.html#urn=9-9-0-0-1-8&seed=7",
        "990018", "7", "#urn=9-9-0-0-1-8&seed=7");
    good("file address", "file:///media/usb/zadacha2.html#urn=0-0-0-0-0-0", "000000", "",
        "#urn=0-0-0-0-0-0");
    good("largest seed", "#urn=1-1-1-1-1-1&seed=18446744073709551615", "111111",
        "18446744073709551615", "#urn=1-1-1-1-1-1&seed=18446744073709551615");
    good("seed with leading zeros", "#urn=1-2-3-4-5-6&seed=007", "123456", "7",
        "#urn=1-2-3-4-5-6&seed=7");

    bad("empty", "");
    bad("no fragment", "https://example.org/zadacha2/");
    bad("other fragment", "#teacher");
    bad("five counts", "#urn=1-2-3-4-5");
    bad("seven counts", "#urn=1-2-3-4-5-6-7");
    bad("two digits", "#urn=10-2-3-4-5-6");
    bad("a letter", "#urn=1-2-x-4-5-6");
    bad("a minus", "#urn=-1-2-3-4-5-6");
    bad("commas", "#urn=1,2,3,4,5,6");
    bad("spaces", "#urn= 1-2-3-4-5-6");
    bad("trailing dash", "#urn=1-2-3-4-5-6-");
    bad("other script's digit", "#urn=1-2-3-4-5-\xd9\xa3");
    bad("seed too large", "#urn=1-2-3-4-5-6&seed=18446744073709551616");
    bad("negative seed", "#urn=1-2-3-4-5-6&seed=-1");
    bad("empty seed", "#urn=1-2-3-4-5-6&seed=");
    bad("seed with a sign", "#urn=1-2-3-4-5-6&seed=+5");
    bad("hexadecimal seed", "#urn=1-2-3-4-5-6&seed=0x10");
    bad("something after", "#urn=1-2-3-4-5-6&mode=fast");
    bad("seed first", "#seed=5&urn=1-2-3-4-5-6");
    bad("upper case key", "#URN=1-2-3-4-5-6");
    bad("percent-encoded", "#urn=1%2D2-3-4-5-6");

    // The longest fragment read, and one byte more (the seed's leading zeros).
    const std::string seedKey = "#urn=1-2-3-4-5-6&seed=";
    const std::string longest
        = seedKey + std::string(exercise::kLongestLinkFragment - seedKey.size() - 1, '0') + '7';
    const std::string tooLong = seedKey + '0' + longest.substr(seedKey.size());
    const std::string longAddress = "https://example.org/" + std::string(100'000, 'a') + "/";
    QTest::newRow("longest fragment") << longest << true << QString("123456") << QString("7")
                                      << std::string("#urn=1-2-3-4-5-6&seed=7");
    QTest::newRow("long address before it")
        << longAddress + longest << true << QString("123456") << QString("7")
        << std::string("#urn=1-2-3-4-5-6&seed=7");
    QTest::newRow("a byte too long") << tooLong << false << QString() << QString() << std::string();
    QTest::newRow("a pasted page") << seedKey + std::string(2'000'000, '0') + '7' << false
                                   << QString() << QString() << std::string();
}

void TestLink::parse()
{
    QFETCH(std::string, address);
    QFETCH(bool, good);
    const std::optional<exercise::UrnLink> link = exercise::parseLink(address);
    QCOMPARE(link.has_value(), good);
    if (!good)
        return;
    QFETCH(QString, counts);
    QFETCH(QString, seed);
    QFETCH(std::string, written);
    QString digits;
    for (int count : link->counts)
        digits += QString::number(count);
    QCOMPARE(digits, counts);
    QCOMPARE(link->seed ? QString::number(*link->seed) : QString(), seed);
    QCOMPARE(exercise::linkFragment(*link), written);
    // What is written back reads as the same link.
    const std::optional<exercise::UrnLink> again = exercise::parseLink(written);
    QVERIFY(again);
    QCOMPARE(again->counts, link->counts);
    QCOMPARE(again->seed, link->seed);
}

// The boxes filled as if typed: each box's text and caption, the counts, the
// link's seed over the front end's, and the address said in full.
void TestLink::startFillsTheBoxes()
{
    exercise::Exercise ex;
    const exercise::Operations operations
        = ex.start({ .address = "https://example.org/z/#urn=2-1-0-1-5-3&seed=99", .seed = 5 });
    QCOMPARE(ex.seed(), std::uint64_t(99));
    QCOMPARE(ex.counts().White1, 2.0);
    QCOMPARE(ex.counts().Black2, 1.0);
    QCOMPARE(ex.counts().White3, 5.0);
    QCOMPARE(ex.counts().Black3, 3.0);
    QCOMPARE(textOf(operations, "Text1"), std::string("2"));
    QCOMPARE(textOf(operations, "Text3"), std::string("0"));
    QCOMPARE(textOf(operations, "Label18"), std::string("белых"));
    QCOMPARE(textOf(operations, "Label19"), std::string("черный шар"));
    QCOMPARE(textOf(operations, "Label22"), std::string("черный шар"));
    const auto addresses = allOf<exercise::SetAddress>(operations);
    QCOMPARE(addresses.size(), std::size_t(1));
    QCOMPARE(addresses.front().fragment, std::string("#urn=2-1-0-1-5-3&seed=99"));
    QCOMPARE(ex.linkAddress(), std::string("https://example.org/z/#urn=2-1-0-1-5-3&seed=99"));

    // Without a seed in the link, the front end's.
    exercise::Exercise unseeded;
    unseeded.start({ .address = "#urn=0-0-0-0-0-1", .seed = 5 });
    QCOMPARE(unseeded.seed(), std::uint64_t(5));
    QCOMPARE(unseeded.linkFragment(), std::string("#urn=0-0-0-0-0-1&seed=5"));
}

void TestLink::brokenLinkIgnored()
{
    const exercise::Operations plain = exercise::Exercise().start({ .seed = 5 });
    for (const char *address : { "#urn=1-2-3", "#urn=1-2-3-4-5-6&seed=x", "#teacher" }) {
        exercise::Exercise ex;
        const exercise::Operations operations = ex.start({ .address = address, .seed = 5 });
        QCOMPARE(operations.size(), plain.size());
        QVERIFY(allOf<exercise::SetAddress>(operations).empty());
        QCOMPARE(ex.counts().White1, 0.0);
        QCOMPARE(ex.seed(), std::uint64_t(5));
    }
}

// A fragment longer than any link is not read, and goes from the address.
void TestLink::overlongFragmentRefused()
{
    const exercise::Operations plain = exercise::Exercise().start({ .seed = 5 });
    exercise::Exercise ex;
    const exercise::Operations operations = ex.start({ .address
        = "https://example.org/z/#urn=1-2-3-4-5-6&seed=" + std::string(2'000'000, '0') + '7',
        .seed = 5 });
    QCOMPARE(operations.size(), plain.size() + 1);
    const auto addresses = allOf<exercise::SetAddress>(operations);
    QCOMPARE(addresses.size(), std::size_t(1));
    QCOMPARE(addresses.front().fragment, std::string());
    QCOMPARE(ex.counts().White1, 0.0);
    QCOMPARE(ex.seed(), std::uint64_t(5));
    QCOMPARE(ex.linkAddress(), std::string("https://example.org/z/"));
}

// Each change of a count moves the address once; a change that leaves the
// counts as they were moves nothing; the empty urn has no fragment.
void TestLink::addressFollowsTheCounts()
{
    exercise::Exercise ex;
    ex.start({ .address = "https://example.org/z/", .seed = 3 });
    const auto fragments = [&](const char *box, const char *text) {
        std::vector<std::string> found;
        for (const auto &address : allOf<exercise::SetAddress>(ex.handle(typed(box, text))))
            found.push_back(address.fragment);
        return found;
    };
    using Fragments = std::vector<std::string>;
    QCOMPARE(fragments("Text3", "2"), Fragments { "#urn=0-0-2-0-0-0&seed=3" });
    QCOMPARE(fragments("Text4", "1"), Fragments { "#urn=0-0-2-1-0-0&seed=3" });
    QCOMPARE(fragments("Text4", "1"), Fragments {});
    QCOMPARE(fragments("Text6", "x"), Fragments {}); // counts as 0, as it was
    QCOMPARE(fragments("Text3", ""), Fragments { "#urn=0-0-0-1-0-0&seed=3" });
    QCOMPARE(fragments("Text4", ""), Fragments { "" });
    QCOMPARE(ex.linkAddress(), std::string("https://example.org/z/"));
}

void TestLink::copyButton()
{
    exercise::Exercise ex;
    ex.start({ .address = "file:///media/usb/zadacha2.html#urn=3-0-0-2-1-1", .seed = 8 });
    const exercise::Operations attached = ex.attach("LinkPanel");
    const std::string address = "file:///media/usb/zadacha2.html#urn=3-0-0-2-1-1&seed=8";
    QCOMPARE(textOf(attached, "address"), address);
    const exercise::Operations pressed = ex.handle(
        { .window = "LinkPanel", .control = "copy", .kind = exercise::EventKind::Pressed });
    const auto copies = allOf<exercise::CopyText>(pressed);
    QCOMPARE(copies.size(), std::size_t(1));
    QCOMPARE(copies.front().text, address);
    // Said only once the browser has copied it, or refused.
    QCOMPARE(textOf(pressed, "status"), std::string());
    const auto outcome = [&ex, &copies](exercise::EventKind kind) {
        return textOf(ex.handle({ .window = copies.front().window,
                          .control = copies.front().control,
                          .kind = kind }),
            "status");
    };
    QCOMPARE(
        outcome(exercise::EventKind::Succeeded), std::string("Ссылка скопирована в буфер обмена."));
    QVERIFY(outcome(exercise::EventKind::Failed).starts_with("Браузер не дал скопировать"));
    // Typing rewrites the shown link and clears the last copy's line.
    const exercise::Operations retyped = ex.handle(typed("Text1", "4"));
    QCOMPARE(textOf(retyped, "address"),
        std::string("file:///media/usb/zadacha2.html#urn=4-0-0-2-1-1&seed=8"));
    QCOMPARE(textOf(retyped, "status"), std::string());
}

QTEST_APPLESS_MAIN(TestLink)
#include "tst_link.moc"
