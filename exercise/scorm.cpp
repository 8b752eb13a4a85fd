// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scorm.h"

#include "answercheck.h"
#include "answerfields.h"
#include "bayes.h"
#include "bayespanel.h"
#include "checkhints.h"
#include "checkpanel.h"
#include "link.h"
#include "page.h"
#include "randomdraws.h"
#include "rules.h"
#include "unicodetext.h"
#include "variants.h"

namespace exercise {

namespace {

    // The data model's names and words where the two versions differ.
    struct Status {
        const char *element;
        const char *passed; // all five answers right
        const char *otherwise;
    };

    struct DataModel {
        const char *learnerId;
        const char *suspendData;
        const char *exit;
        const char *sessionTime;
        const char *scorePrefix; // then "raw", "min", "max" (and "scaled")
        bool scaledScore;
        std::array<Status, 2> status; // the second may be unused (no element)
        const char *response; // of an interaction
        const char *wrong; // an interaction's result for "Неверно"
        bool interactionDescription;
        // The manifest's namespaces and the words it differs in.
        const char *manifestNamespaces;
        const char *schemaVersion;
        const char *scormTypeAttribute;
    };

    constexpr DataModel kScorm12 {
        "cmi.core.student_id",
        "cmi.suspend_data",
        "cmi.core.exit",
        "cmi.core.session_time",
        "cmi.core.score.",
        false,
        { { { "cmi.core.lesson_status", "passed", "incomplete" }, { nullptr, nullptr, nullptr } } },
        "student_response",
        "wrong",
        false,
        "xmlns=\"http://www.imsproject.org/xsd/imscp_rootv1p1p2\"\n"
        "    xmlns:adlcp=\"http://www.adlnet.org/xsd/adlcp_rootv1p2\"",
        "1.2",
        "adlcp:scormtype",
    };

    constexpr DataModel kScorm2004 {
        "cmi.learner_id",
        "cmi.suspend_data",
        "cmi.exit",
        "cmi.session_time",
        "cmi.score.",
        true,
        { { { "cmi.success_status", "passed", "unknown" },
            { "cmi.completion_status", "completed", "incomplete" } } },
        "learner_response",
        "incorrect",
        true,
        "xmlns=\"http://www.imsglobal.org/xsd/imscp_v1p1\"\n"
        "    xmlns:adlcp=\"http://www.adlnet.org/xsd/adlcp_v1p3\"",
        "2004 4th Edition",
        "adlcp:scormType",
    };

    const DataModel &model(ScormVersion version)
    {
        return version == ScormVersion::Scorm12 ? kScorm12 : kScorm2004;
    }

    // The status that says whether the learner is under way or done: 1.2's
    // lesson status, 2004's completion.
    const Status &progress(const DataModel &m)
    {
        return m.status.back().element ? m.status.back() : m.status.front();
    }

    // Each question's identifier in the record, in question order: no
    // spaces, and ASCII only, as SCORM 1.2 takes; its name in a description
    // is the answer sheet's (variants.h).
    constexpr const char *kQuestionIds[] = { "p_a_h1", "p_a_h2", "p_a_h3", "p_a", "p_pooled" };
    static_assert(std::size(kQuestionIds) == kQuestions.size());
    // "Формула Байеса"'s three, recorded after the five.
    constexpr const char *kBayesIds[] = { "p_h1_a", "p_h2_a", "p_h3_a" };
    static_assert(std::size(kBayesIds) == kBayesSections);

    // The longest text an interaction's response takes (SCORM 2004's 250).
    constexpr int kLongestResponse = 250;
    constexpr char kSuspendSeparator = '|';
    // SCORM 2004's score from -1 to 1, for 0 to 5 answers right.
    constexpr const char *kScaledScores[] = { "0", "0.2", "0.4", "0.6", "0.8", "1" };
    static_assert(std::size(kScaledScores) == kQuestions.size() + 1);

    // An answer in the suspend data: the separator, the escape and the
    // controls written as %XX.
    std::string escaped(std::string_view text)
    {
        std::string out;
        for (const char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 0x20 || c == '%' || c == kSuspendSeparator) {
                out += '%';
                out += "0123456789ABCDEF"[byte / 16];
                out += "0123456789ABCDEF"[byte % 16];
            } else {
                out += c;
            }
        }
        return out;
    }

    int hexDigit(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    std::optional<std::string> unescaped(std::string_view text)
    {
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] != '%') {
                out += text[i];
                continue;
            }
            const int high = i + 2 < text.size() ? hexDigit(text[i + 1]) : -1;
            const int low = high < 0 ? -1 : hexDigit(text[i + 2]);
            if (low < 0)
                return std::nullopt;
            out += static_cast<char>(high * 16 + low);
            i += 2;
        }
        return out;
    }

    // What the suspend data keeps: the link to the urn with its seed, then
    // the five answers as typed, then the three of "Формула Байеса" (none
    // in the data of a package that had no such panel).
    struct Kept {
        UrnLink link;
        std::array<std::string, kQuestions.size()> answers;
        std::array<std::string, kBayesSections> bayesAnswers;
    };

    std::optional<Kept> keptIn(std::string_view data)
    {
        std::vector<std::string_view> parts;
        for (std::size_t start = 0;;) {
            const std::size_t end = data.find(kSuspendSeparator, start);
            parts.push_back(data.substr(start, end - start));
            if (end == std::string_view::npos)
                break;
            start = end + 1;
        }
        const std::size_t withoutBayes = kQuestions.size() + 1;
        if (parts.size() != withoutBayes && parts.size() != withoutBayes + kBayesSections)
            return std::nullopt;
        const std::optional<UrnLink> link = parseLink("#" + std::string(parts[0]));
        if (!link || !link->seed)
            return std::nullopt;
        Kept kept { *link, {}, {} };
        for (std::size_t i = 1; i < parts.size(); ++i) {
            std::optional<std::string> answer = unescaped(parts[i]);
            if (!answer)
                return std::nullopt;
            (i < withoutBayes ? kept.answers[i - 1] : kept.bayesAnswers[i - withoutBayes])
                = std::move(*answer);
        }
        return kept;
    }

    std::string escapedXml(std::string_view text)
    {
        std::string out;
        for (const char c : text) {
            switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
            }
        }
        return out;
    }

    std::string twoDigits(std::uint64_t value)
    {
        return (value < 10 ? "0" : "") + std::to_string(value);
    }

    // The session's length as each version writes it: 1.2's HHHH:MM:SS.SS
    // (hours up to 9999), 2004's duration PT#H#M#S.
    std::string sessionTime(ScormVersion version, std::uint64_t milliseconds)
    {
        const std::uint64_t centiseconds = milliseconds / 10;
        const std::uint64_t hours = std::min<std::uint64_t>(centiseconds / 360000, 9999);
        const std::uint64_t minutes = centiseconds / 6000 % 60;
        const std::uint64_t seconds = centiseconds / 100 % 60;
        const std::string hundredths = twoDigits(centiseconds % 100);
        if (version == ScormVersion::Scorm12)
            return twoDigits(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(seconds) + "."
                + hundredths;
        return "PT" + std::to_string(hours) + "H" + std::to_string(minutes) + "M"
            + std::to_string(seconds) + "." + hundredths + "S";
    }

    CheckPanel &checkPanel(Exercise &exercise)
    {
        return *static_cast<CheckPanel *>(exercise.panel(kCheckPanel));
    }

    BayesPanel &bayesPanel(Exercise &exercise)
    {
        return *static_cast<BayesPanel *>(exercise.panel(kBayesPanel));
    }

    // The interactions of one check, for the learner's urn and variant.
    class Interactions {
    public:
        Interactions(const DataModel &m, const Exercise &exercise, int variant)
            : m_model(m)
            , m_urn(linkFragment(linkTo(exercise.counts(), std::nullopt)).substr(5))
            , m_variant(variant)
            , m_separator(exercise.decimalSeparator())
        {
        }

        // The interaction at index: the question's id, type, description
        // and exact answer; with the learner's answer, also the response
        // and the result. Whether the answer is right.
        bool add(ScormValues &values, std::size_t index, const char *id, std::string_view name,
            const urn::Fraction &exact, const std::string *answer) const
        {
            const std::string prefix = "cmi.interactions." + std::to_string(index) + ".";
            values.push_back({ prefix + "id",
                m_variant > 0 ? "variant" + std::to_string(m_variant) + "_" + id
                              : std::string(id) });
            values.push_back({ prefix + "type", "fill-in" });
            if (m_model.interactionDescription)
                values.push_back({ prefix + "description",
                    (m_variant > 0 ? variantTitle(m_variant) + ": " : std::string())
                        + std::string(name) + ", урна " + m_urn });
            values.push_back({ prefix + "correct_responses.0.pattern", urn::fractionText(exact) });
            if (!answer)
                return false;
            const char *result = resultOf(*answer, exact);
            values.push_back({ prefix + m_model.response, cutToLength(*answer, kLongestResponse) });
            values.push_back({ prefix + "result", result });
            return std::string_view(result) == "correct";
        }

    private:
        // Blank, or a verdict that asks for more: neutral.
        const char *resultOf(const std::string &answer, const urn::Fraction &exact) const
        {
            if (answer.find_first_not_of(" \t") == std::string::npos)
                return "neutral";
            switch (checkAnswer(answer, exact, m_separator).verdict) {
            case Verdict::Right:
                return "correct";
            case Verdict::Wrong:
                return m_model.wrong;
            case Verdict::NotUnderstood:
                return "unanticipated";
            default:
                return "neutral";
            }
        }

        const DataModel &m_model;
        std::string m_urn; // "1-2-3-4-5-6"
        int m_variant; // 0: none
        std::string_view m_separator;
    };

} // namespace

std::optional<ScormVersion> scormVersionNamed(std::string_view name)
{
    if (name == "12")
        return ScormVersion::Scorm12;
    if (name == "2004")
        return ScormVersion::Scorm2004;
    return std::nullopt;
}

ScormSheet scormSheetOf(std::string_view text)
{
    const std::size_t dash = text.find('-');
    if (dash == std::string_view::npos)
        return {};
    // "count-seed", and "-level" after them for a level other than any.
    std::string_view seedText = text.substr(dash + 1);
    const Level *level = &anyLevel();
    if (const std::size_t levelDash = seedText.find('-'); levelDash != std::string_view::npos) {
        level = levelNamed(seedText.substr(levelDash + 1));
        seedText = seedText.substr(0, levelDash);
    }
    const std::optional<std::uint64_t> count = parseDecimal(text.substr(0, dash));
    const std::optional<std::uint64_t> seed = parseDecimal(seedText);
    if (!count || !seed || !level || *count < std::uint64_t(kMinVariants)
        || *count > std::uint64_t(kMaxVariants))
        return {};
    return { int(*count), *seed, level };
}

namespace {

    // "-simple" for a sheet of a level other than any: in its text, its
    // package's name and identifier.
    std::string levelSuffix(const ScormSheet &sheet)
    {
        return sheet.level == &anyLevel() ? std::string() : std::string("-") + sheet.level->key;
    }

} // namespace

std::string scormSheetText(const ScormSheet &sheet)
{
    return std::to_string(sheet.count) + "-" + std::to_string(sheet.seed) + levelSuffix(sheet);
}

std::string scormManifest(ScormVersion version, const ScormSheet &sheet)
{
    const DataModel &m = model(version);
    std::string title = page().title;
    std::string identifier = "zadacha2";
    if (sheet.count > 0) {
        title += ", варианты: " + std::to_string(sheet.count) + ", зерно "
            + std::to_string(sheet.seed) + ", сложность " + sheet.level->name;
        identifier += "-variants" + std::to_string(sheet.count) + "-seed"
            + std::to_string(sheet.seed) + levelSuffix(sheet);
    }
    title = escapedXml(title);
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + "<manifest identifier=\""
        + identifier + "\" version=\"1\"\n    " + m.manifestNamespaces + ">\n"
        + "  <metadata>\n"
          "    <schema>ADL SCORM</schema>\n"
          "    <schemaversion>"
        + m.schemaVersion
        + "</schemaversion>\n"
          "  </metadata>\n"
          "  <organizations default=\"organization\">\n"
          "    <organization identifier=\"organization\">\n"
          "      <title>"
        + title
        + "</title>\n"
          "      <item identifier=\"item\" identifierref=\"exercise\">\n"
          "        <title>"
        + title
        + "</title>\n"
          "      </item>\n"
          "    </organization>\n"
          "  </organizations>\n"
          "  <resources>\n"
          "    <resource identifier=\"exercise\" type=\"webcontent\" "
        + m.scormTypeAttribute + "=\"sco\" href=\"" + kScormLaunchFile + "\">\n"
        + "      <file href=\"" + kScormLaunchFile + "\"/>\n"
        + "    </resource>\n"
          "  </resources>\n"
          "</manifest>\n";
}

std::string scormPackageName(ScormVersion version, const ScormSheet &sheet)
{
    std::string name = version == ScormVersion::Scorm12 ? "zadacha2-scorm12" : "zadacha2-scorm2004";
    if (sheet.count > 0)
        name += "-variants" + std::to_string(sheet.count) + "-seed" + std::to_string(sheet.seed)
            + levelSuffix(sheet);
    return name + ".zip";
}

std::uint64_t learnerSeed(std::string_view learnerId)
{
    // Each byte stirred in by the generator's own mixing step.
    std::uint64_t seed = learnerId.size();
    for (const char c : learnerId)
        seed = urn::SplitMix64(seed ^ static_cast<unsigned char>(c)).next();
    return seed;
}

int learnerVariant(std::uint64_t seed, const ScormSheet &sheet)
{
    if (sheet.count <= 0)
        return 0;
    urn::RandomDraws draws(seed);
    return int(draws.below(std::uint64_t(sheet.count))) + 1;
}

std::array<int, 6> learnerUrn(std::uint64_t seed, const ScormSheet &sheet)
{
    if (sheet.count > 0)
        return makeVariants(
            sheet.count, sheet.seed, *sheet.level)[std::size_t(learnerVariant(seed, sheet) - 1)];
    return makeVariants(1, seed).front();
}

ScormSession::ScormSession(ScormVersion version, const ScormSheet &sheet)
    : m_version(version)
    , m_sheet(sheet)
{
}

std::vector<std::string> ScormSession::elementsToRead() const
{
    const DataModel &m = model(m_version);
    return { m.learnerId, m.suspendData, progress(m).element };
}

Operations ScormSession::begin(Exercise &exercise, std::span<const std::string> read,
    std::string_view address, std::uint64_t fallbackSeed, std::string_view decimalSeparator)
{
    const DataModel &m = model(m_version);
    const std::string_view learnerId = read.size() > 0 ? read[0] : std::string_view {};
    const std::uint64_t ownSeed = learnerId.empty() ? fallbackSeed : learnerSeed(learnerId);
    m_variant = learnerVariant(ownSeed, m_sheet);
    std::optional<Kept> kept = read.size() > 1 ? keptIn(read[1]) : std::nullopt;
    if (!kept)
        kept = Kept { { learnerUrn(ownSeed, m_sheet), ownSeed }, {}, {} };
    const std::string start
        = std::string(addressWithoutFragment(address)) + linkFragment(kept->link);
    Operations operations = exercise.start(
        { .address = start, .seed = *kept->link.seed, .decimalSeparator = decimalSeparator });
    append(operations, checkPanel(exercise).typeAnswers(kept->answers));
    append(operations, bayesPanel(exercise).typeAnswers(kept->bayesAnswers));
    m_checksSeen = checkPanel(exercise).checks();
    m_bayesChecksSeen = bayesPanel(exercise).checks();

    // A learner who has not passed yet is under way.
    const std::string_view status = read.size() > 2 ? read[2] : std::string_view {};
    if (status != progress(m).passed)
        m_atStart.push_back({ progress(m).element, progress(m).otherwise });
    return operations;
}

ScormValues ScormSession::valuesToSet(Exercise &exercise)
{
    ScormValues values = std::move(m_atStart);
    m_atStart.clear();
    const CheckPanel &panel = checkPanel(exercise);
    const BayesPanel &bayes = bayesPanel(exercise);
    const bool checked = panel.checks() != m_checksSeen;
    if (!checked && bayes.checks() == m_bayesChecksSeen)
        return values;
    m_checksSeen = panel.checks();
    m_bayesChecksSeen = bayes.checks();
    const DataModel &m = model(m_version);
    const Interactions interactions(m, exercise, m_variant);
    // The answers' names as the teacher's sheet heads its columns.
    const std::span<const AnswerColumn> names = answerColumns();
    // The five come first, with their answers once checked; a check of
    // "Формула Байеса" alone writes them without, so that its three
    // follow at their own indices.
    if (checked || !m_fiveRecorded) {
        int right = 0;
        for (std::size_t i = 0; i < kQuestions.size(); ++i) {
            right += interactions.add(values, i, kQuestionIds[i], names[i].name,
                exactAnswer(kQuestions[i], exercise.counts()),
                checked ? &panel.answers()[i] : nullptr);
        }
        m_fiveRecorded = true;
        if (checked)
            addScore(values, right);
    }
    // The panel checks only while the question has an answer (Р(А) > 0).
    for (std::size_t i = 0; i < std::size(kBayesIds) && !checked; ++i) {
        const int section = int(i) + 1;
        if (const std::optional<urn::Fraction> exact = bayesAnswer(section, exercise.counts()))
            interactions.add(values, kQuestions.size() + i, kBayesIds[i], bayesAnswerName(section),
                *exact, &bayes.answers()[i]);
    }
    values.push_back({ m.suspendData, suspendData(exercise) });
    return values;
}

void ScormSession::addScore(ScormValues &values, int right) const
{
    const DataModel &m = model(m_version);
    const std::string score = m.scorePrefix;
    values.push_back({ score + "min", "0" });
    values.push_back({ score + "max", "100" });
    values.push_back({ score + "raw", std::to_string(20 * right) });
    if (m.scaledScore)
        values.push_back({ score + "scaled", kScaledScores[std::size_t(right)] });
    const bool passed = right == int(kQuestions.size());
    for (const Status &status : m.status) {
        if (status.element)
            values.push_back({ status.element, passed ? status.passed : status.otherwise });
    }
}

ScormValues ScormSession::finish(Exercise &exercise, std::uint64_t milliseconds) const
{
    const DataModel &m = model(m_version);
    return { { m.suspendData, suspendData(exercise) },
        { m.sessionTime, sessionTime(m_version, milliseconds) }, { m.exit, "suspend" } };
}

std::string ScormSession::suspendData(Exercise &exercise) const
{
    std::string data = linkFragment(linkTo(exercise.counts(), exercise.seed())).substr(1);
    for (const std::string &answer : checkPanel(exercise).answers())
        data += kSuspendSeparator + escaped(cutToLength(answer, kLongestResponse));
    for (const std::string &answer : bayesPanel(exercise).answers())
        data += kSuspendSeparator + escaped(cutToLength(answer, kLongestResponse));
    return data;
}

} // namespace exercise
