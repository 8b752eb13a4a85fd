// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The link to an urn: which addresses hold one, the fragment written back,
// and the exercise that opens with it, keeps the address in step with the
// counts and copies it.

#include "link.h"
#include "operationsof.h"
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
    void brokenLink_data();
    void brokenLink();
    void followedLink();
    void overlongFragmentRefused();
    void addressFollowsTheCounts();
    void copyButton();
    void fileLink();
    void readableAddress_data();
    void readableAddress();
};

namespace {

exercise::Event typed(const char *box, const char *text)
{
    return {
        .window = "Form1", .control = box, .kind = exercise::EventKind::TextChanged, .text = text
    };
}

using urntest::allOf;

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

void TestLink::brokenLink_data()
{
    QTest::addColumn<std::string>("address");
    QTest::addColumn<double>("white1"); // the first box's count after it
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<std::string>("fragment"); // the address written back, "(none)"
    QTest::addColumn<QString>("remark"); // its start, "" for none
    QTest::newRow("not a link") << std::string("#teacher") << 0.0 << quint64(5)
                                << std::string("(none)") << "";
    QTest::newRow("five counts") << std::string("#urn=1-2-3-4-5") << 0.0 << quint64(5)
                                 << std::string("") << "Ссылка не открыта";
    QTest::newRow("five counts, a good seed")
        << std::string("#urn=1-2-3-4-5&seed=9") << 0.0 << quint64(9) << std::string("")
        << "Ссылка не открыта";
    QTest::newRow("a bad seed keeps the urn")
        << std::string("#urn=4-2-3-4-5-6&seed=abc") << 4.0 << quint64(5)
        << std::string("#urn=4-2-3-4-5-6&seed=5") << "Ссылка открыла урну, но зерно";
    QTest::newRow("something else after")
        << std::string("#urn=4-2-3-4-5-6&mode=x") << 4.0 << quint64(5)
        << std::string("#urn=4-2-3-4-5-6&seed=5") << "Ссылка открыла урну, но зерно";
}

// What reads is taken, the front end's seed for one that does not, and the
// link panel says in one line what was wrong; the address then says what
// the window shows. A fragment that is no link is left alone.
void TestLink::brokenLink()
{
    QFETCH(std::string, address);
    QFETCH(double, white1);
    QFETCH(quint64, seed);
    QFETCH(std::string, fragment);
    QFETCH(QString, remark);
    exercise::Exercise ex;
    const exercise::Operations operations = ex.start({ .address = address, .seed = 5 });
    QCOMPARE(ex.counts().White1, white1);
    QCOMPARE(ex.seed(), std::uint64_t(seed));
    const auto addresses = allOf<exercise::SetAddress>(operations);
    QCOMPARE(addresses.empty() ? std::string("(none)") : addresses.back().fragment, fragment);
    const std::string status = textOf(ex.attach("LinkPanel"), "status");
    QVERIFY2(QString::fromStdString(status).startsWith(remark), status.c_str());
    QCOMPARE(status.empty(), remark.isEmpty());
    // The learner's next key takes the remark away; an empty line stays.
    QCOMPARE(textOf(ex.handle(typed("Text2", "7")), "status"),
        std::string(remark.isEmpty() ? "(none)" : ""));
}

// Another link opened in the same tab goes through the boxes as the first
// did, the panels after them; a broken one keeps the urn shown and says so.
void TestLink::followedLink()
{
    exercise::Exercise ex;
    ex.start({ .address = "https://example.org/z/#urn=1-1-1-1-1-1&seed=5", .seed = 3 });
    ex.attach("LinkPanel");
    exercise::Operations operations = ex.follow("https://example.org/z/#urn=2-1-0-0-3-4&seed=5", 8);
    QCOMPARE(textOf(operations, "Text1"), std::string("2"));
    QCOMPARE(textOf(operations, "Text4"), std::string("0"));
    QCOMPARE(textOf(operations, "Label18"), std::string("белых"));
    QCOMPARE(ex.counts().White3, 3.0);
    QCOMPARE(textOf(operations, "address"),
        std::string("https://example.org/z/#urn=2-1-0-0-3-4&seed=5"));
    QCOMPARE(allOf<exercise::SetAddress>(operations).back().fragment,
        std::string("#urn=2-1-0-0-3-4&seed=5"));

    operations = ex.follow("https://example.org/z/#urn=2-1-3-0-4", 8);
    QCOMPARE(ex.counts().White3, 3.0);
    QVERIFY(textOf(operations, "status").starts_with("Ссылка не открыта"));
    QCOMPARE(allOf<exercise::SetAddress>(operations).back().fragment,
        std::string("#urn=2-1-0-0-3-4&seed=5"));

    operations = ex.follow("#urn=2-1-0-0-3-5&seed=abc", 8);
    QCOMPARE(ex.counts().Black3, 5.0);
    QCOMPARE(ex.seed(), std::uint64_t(8));
    QVERIFY(textOf(operations, "status").starts_with("Ссылка открыла урну"));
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
    // A box holding a text that counts as 0 keeps the link.
    QCOMPARE(fragments("Text4", ""), Fragments { "#urn=0-0-0-0-0-0&seed=3" });
    QCOMPARE(fragments("Text6", ""), Fragments { "" });
    QCOMPARE(ex.linkAddress(), std::string("https://example.org/z/"));

    // An urn of zeros typed, or opened, is a link like any other.
    for (const char *box : { "Text1", "Text2", "Text3", "Text4", "Text5", "Text6" })
        ex.handle(typed(box, "0"));
    QCOMPARE(ex.linkFragment(), std::string("#urn=0-0-0-0-0-0&seed=3"));
    exercise::Exercise zeros;
    const exercise::Operations opened = zeros.start({ .address = "#urn=0-0-0-0-0-0&seed=5" });
    QCOMPARE(allOf<exercise::SetAddress>(opened).back().fragment,
        std::string("#urn=0-0-0-0-0-0&seed=5"));
    QCOMPARE(zeros.linkAddress(), std::string("#urn=0-0-0-0-0-0&seed=5"));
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
    // Said only once the browser has copied it, or refused: the line stays
    // empty.
    QCOMPARE(textOf(pressed, "status"), std::string("(none)"));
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

// Opened from a file, the panel says the link opens only on this computer
// and gives what works on another one: the counts and the link after the
// file's name. Served, it says neither.
void TestLink::fileLink()
{
    exercise::Exercise file;
    file.start(
        { .address = "file:///home/%D0%A3/my%20folder/zadacha2.html#urn=2-1-0-0-3-4", .seed = 5 });
    const exercise::Operations attached = file.attach("LinkPanel");
    QVERIFY(textOf(attached, "about").find("только на этом компьютере") != std::string::npos);
    QCOMPARE(textOf(attached, "counts"), std::string("Числа шаров: 2-1-0-0-3-4"));
    QVERIFY(textOf(attached, "inFile").ends_with(": zadacha2.html#urn=2-1-0-0-3-4&seed=5"));
    QVERIFY(textOf(file.handle(typed("Text1", "9")), "inFile")
                .ends_with(": zadacha2.html#urn=9-1-0-0-3-4&seed=5"));

    exercise::Exercise site;
    site.start({ .address = "https://example.org/z/#urn=2-1-0-0-3-4", .seed = 5 });
    const exercise::Operations served = site.attach("LinkPanel");
    QVERIFY(textOf(served, "about").find("только на этом компьютере") == std::string::npos);
    for (const auto &shown : allOf<exercise::SetShown>(served))
        QVERIFY(!shown.shown);
}

void TestLink::readableAddress_data()
{
    QTest::addColumn<std::string>("address");
    QTest::addColumn<std::string>("readable");
    const auto row = [](const char *name, const char *address, const char *readable) {
        QTest::newRow(name) << std::string(address) << std::string(readable);
    };
    row("plain", "https://example.org/z/index.html#urn=1-2-3-4-5-6",
        "https://example.org/z/index.html#urn=1-2-3-4-5-6");
    row("Cyrillic and spaces",
        "file:///home/%D0%A3%D1%87%D0%B8%D1%82%D0%B5%D0%BB%D1%8C%20%D0%B0/z.html",
        "file:///home/Учитель а/z.html");
    row("lower-case hex", "file:///%d0%a3/z.html", "file:///У/z.html");
    row("a reserved character stays written", "file:///a%23b/z%25.html#urn=1",
        "file:///a%23b/z%25.html#urn=1");
    row("a byte that makes no character: as it is", "file:///a%D0/z.html", "file:///a%D0/z.html");
    row("a control: as it is", "file:///a%C2%85/z.html", "file:///a%C2%85/z.html");
    row("a cut escape", "file:///a%D", "file:///a%D");
}

// The text a slip prints for its link; its address stays as it is.
void TestLink::readableAddress()
{
    QFETCH(std::string, address);
    QFETCH(std::string, readable);
    QCOMPARE(exercise::readableAddress(address), readable);
}

QTEST_APPLESS_MAIN(TestLink)
#include "tst_link.moc"
