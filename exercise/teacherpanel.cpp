// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacherpanel.h"

#include "bayes.h"
#include "link.h"
#include "rules.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace exercise {

namespace {

    // Describes the teacher's page and answers its events with lists of operations. Typing,
    // ticking and following a sheet's address change the form held in the panel's members; compose
    // then reads that form, makes the variants from count, seed and level, and returns the slips,
    // the answer table, the status and the new address together. The sheet composed last is kept
    // apart from the form, and the SCORM buttons pack that one. A form that is refused clears it,
    // along with the slips and answers on the page.
    constexpr const char *kCountField = "count";
    constexpr const char *kSeedField = "seed";
    constexpr const char *kLevelChoice = "level";
    constexpr const char *kWithoutPartitions = "withoutPartitions";
    constexpr const char *kBayesBox = "bayes";
    constexpr const char *kCompose = "compose";
    constexpr const char *kStatus = "status";
    constexpr const char *kAnswersHeading = "answersHeading";
    constexpr const char *kAnswersRule = "answersRule";
    constexpr const char *kAnswers = "answers";
    constexpr const char *kDefaultCount = "10";
    // A checkbox's state travels as text: this when ticked, "" when not. On the way back handle
    // takes any text that is not empty as ticked.
    constexpr const char *kTicked = "1";
    // The sheet shown as a SCORM package, for each version.
    struct PackageButton {
        const char *name;
        ScormVersion version;
    };
    // kHead takes the button names from here by index, the first for "Скачать пакет SCORM" and the
    // second for "SCORM 2004", so the order must stay in step with those captions.
    constexpr PackageButton kPackageButtons[] = {
        { "scorm12", ScormVersion::Scorm12 },
        { "scorm2004", ScormVersion::Scorm2004 },
    };

    // What stands before the slips. The range "от 1 до 40" is written out in this text and again
    // in compose's status message, while the check itself uses kMinVariants and kMaxVariants, so a
    // change of the limits has to reach all of them.
    constexpr PanelElement kHead[] = {
        { "noteHeading", ElementKind::Heading, "Что это за задача" },
        { "note1", ElementKind::Paragraph,
            "Задача учит формуле полной вероятности. Урна разделена на три равные секции; "
            "секцию выбирают наугад, каждую с вероятностью 1/3, и вынимают из нее шар. "
            "Событие А — вынут белый шар; гипотеза Нi — шар вынут из секции i. Ученик находит "
            "Р(А|Н1), Р(А|Н2) и Р(А|Н3) — вероятность вынуть белый шар из каждой секции, — а "
            "затем Р(А) = 1/3 · Р(А|Н1) + 1/3 · Р(А|Н2) + 1/3 · Р(А|Н3)." },
        { "mistakesHeading", ElementKind::Heading, "Частые ошибки" },
        { "mistakes1", ElementKind::Paragraph,
            "Забыт множитель 1/3: Р(А) складывают из Р(А|Нi), и сумма выходит больше 1, чего у "
            "вероятности не бывает." },
        { "mistakes2", ElementKind::Paragraph,
            "Белые делят на черные, а не на все шары секции: при 2 белых и 1 черном получается "
            "2 вместо 2/3." },
        { "mistakes3", ElementKind::Paragraph,
            "Складывают шары всех секций и делят белые на все — это вероятность для урны без "
            "перегородок, а не Р(А) по формуле." },
        { "mistakes4", ElementKind::Paragraph,
            "Округляют в середине расчета: Р(А|Нi), округленные до десятых, дают неверное Р(А). "
            "Считать лучше дробями и округлять только ответ." },
        { "mistakes5", ElementKind::Paragraph,
            "Путают Р(А|Нi) с 1/3 · Р(А|Нi): первое — вероятность белого шара, когда секция уже "
            "выбрана, второе — вероятность выбрать секцию i и вынуть из нее белый." },
        { "mistakes6", ElementKind::Paragraph,
            "Урна без перегородок — другой опыт: все шары лежат вместе, и вероятность вынуть "
            "белый равна доле белых среди всех шаров. Обычно это другое число, чем Р(А); "
            "совпадают они, например, когда во всех секциях поровну шаров." },
        { "useHeading", ElementKind::Heading, "Как пользоваться" },
        { "use1", ElementKind::Paragraph,
            "Ссылки. Кнопка «Скопировать ссылку» на странице задачи копирует адрес с числами "
            "шаров урны, которую видит ученик; по этому адресу задача откроется с той же урной. "
            "У каждого варианта на листе своя ссылка. Ссылка на файл на диске откроется только "
            "на этом компьютере: на другом ученик введет числа шаров или допишет ссылку после "
            "имени своего файла задачи, как указано под ссылкой." },
        { "use2", ElementKind::Paragraph,
            "Лист. Укажите число вариантов (от 1 до 40), зерно и сложность, нажмите «Составить» "
            "и напечатайте страницу на A4: сначала карточки вариантов с линиями разреза, затем "
            "на отдельной странице таблица ответов. Простая сложность — знаменатели всех ответов "
            "не больше 30, средняя — не больше 200. Зерно, число вариантов и сложность "
            "напечатаны на каждой странице и стоят в адресе страницы: то же зерно дает тот же "
            "лист на любом устройстве." },
        { "use3", ElementKind::Paragraph,
            "Проверка ответов. Ученик вписывает свои ответы в панель «Проверь себя» на странице "
            "задачи и сразу видит, верны ли они." },
        { "use4", ElementKind::Paragraph,
            "Без сети. Файл zadacha2.html содержит всю задачу; его можно раздать на флешке или "
            "отправить сообщением, и он откроется в браузере без интернета." },
        { "accessHeading", ElementKind::Heading, "Экранный диктор и клавиатура" },
        { "access1", ElementKind::Paragraph,
            "Все на страницах делается с клавиатуры: Tab переходит между полями и кнопками, "
            "Enter нажимает кнопку. Поля и кнопки подписаны для экранного диктора, результаты "
            "расчета он зачитывает вслух вместе с точной дробью, а у рисунков урн есть "
            "текстовое описание с числами шаров и ссылкой." },
        { "formHeading", ElementKind::Heading, "Варианты для класса" },
        { kCountField, ElementKind::Field, "Число вариантов", nullptr, kCompose },
        { kSeedField, ElementKind::Field, "Зерно", nullptr, kCompose },
        { kLevelChoice, ElementKind::Choice, "Сложность", nullptr, nullptr, kLevelNames },
        { kWithoutPartitions, ElementKind::Checkbox, "Вопрос об урне без перегородок" },
        { kBayesBox, ElementKind::Checkbox, "Формула Байеса" },
        { kCompose, ElementKind::Button, "Составить" },
        { kStatus, ElementKind::Status, "" },
        { kPackageButtons[0].name, ElementKind::Button, "Скачать пакет SCORM" },
        { kPackageButtons[1].name, ElementKind::Button, "Скачать пакет SCORM 2004" },
        { "back", ElementKind::Link, "К задаче", nullptr, "index" },
    };

    // What follows the last slip. compose shows or hides these three elements together, by the
    // same names.
    constexpr PanelElement kTail[] = {
        { kAnswersHeading, ElementKind::Heading, "Ответы" },
        { kAnswersRule, ElementKind::Paragraph, kRoundingRule },
        { kAnswers, ElementKind::Table, "" },
    };

    // Numbers start at 1, so slipName(3) is "variant3". The description and compose both take
    // their names from here, which is how an operation reaches the slip it is meant for.
    std::string slipName(int number)
    {
        return "variant" + std::to_string(number);
    }

    // The elements with a slip for every variant there can be, made once:
    // the names they point to live as long as the program.
    struct TeacherDescription {
        // Declared before the elements, which hold pointers into these strings, so that the
        // strings are destroyed after them.
        std::vector<std::string> slipNames;
        std::vector<PanelElement> elements;
        PanelDescription panel;

        TeacherDescription()
            : elements(std::begin(kHead), std::end(kHead))
            , panel { kTeacherPanel, "Для учителя", {}, kTeacherPage }
        {
            // All the names are made before the next loop takes a c_str() from any of them.
            // Growing the vector may move the strings, and a short string may keep its characters
            // inside the object, so a pointer taken earlier could be left dangling.
            for (int number = 1; number <= kMaxVariants; ++number)
                slipNames.push_back(slipName(number));
            for (const std::string &name : slipNames)
                elements.push_back({ name.c_str(), ElementKind::Slip, "" });
            elements.insert(elements.end(), std::begin(kTail), std::end(kTail));
            // Done last, when the list is complete: elements inserted later might not reach the
            // panel, or might move the storage it refers to.
            panel.elements = elements;
        }
    };

    // A field's number, with the spaces around it left out.
    std::optional<std::uint64_t> fieldNumber(std::string_view text)
    {
        // Only the space character is trimmed; what is left goes to parseDecimal. For " 12 " first
        // is 1 and the last digit is at 2, so the piece is 2 + 1 - 1 = 2 characters long, "12". An
        // empty or blank field returns early, so the search from the end does find a character.
        const std::size_t first = text.find_first_not_of(' ');
        if (first == std::string_view::npos)
            return std::nullopt;
        return parseDecimal(text.substr(first, text.find_last_not_of(' ') + 1 - first));
    }

    // Where the drawing puts things, in its own units.
    constexpr double kWidth = 360, kHeight = 124;
    // The urn leaves the same margin of 8 on both sides of the 360. Its bottom edge is at 4 + 80 =
    // 84, and the two lines of counts stand below it at 102 and 118, inside the height of 124.
    constexpr double kUrnLeft = 8, kUrnTop = 4, kUrnWidth = 344, kUrnHeight = 80;
    constexpr double kSectionWidth = kUrnWidth / 3;
    // Six balls in a row have their centres from 15 to 100 past the section's left edge, so the
    // last ends at 106.5 of about 114.7. Rows are centred at 18, 35, 52 and 69, and the fourth
    // ends at 75.5, above the urn's bottom at 84; a fifth would cross it. A section thus has room
    // for 24 balls, which matters if the radius, the step or the number of balls changes.
    constexpr double kBallRadius = 6.5, kBallStep = 17;
    constexpr int kBallsPerRow = 6;

    std::string countsWords(int white, int black)
    {
        return "белых: " + std::to_string(white) + ", черных: " + std::to_string(black);
    }

    // Bayes' answers, after the others on the slip and in the table.
    constexpr const char *kBayesColumns[kBayesSections] = { "Р(Н1|А)", "Р(Н2|А)", "Р(Н3|А)" };
    // In the order of the column names above, which is also the order in which compose asks
    // bayesAnswer for sections 1, 2 and 3.
    constexpr const char *kBayesBlanks[kBayesSections] = { "Р(Н1|А) =", "Р(Н2|А) =", "Р(Н3|А) =" };
    constexpr const char *kNoAnswer = "—"; // no white ball: Р(А) = 0

    // The task, one sentence naming the answers asked.
    std::string taskOf(bool withoutPartitions)
    {
        // The full stop is added at the very end, so that the optional clause still belongs to the
        // same sentence. compose puts the Bayes question after it as a sentence of its own.
        std::string task = "Секцию урны выбирают наугад, каждую с вероятностью 1/3, и вынимают "
                           "из нее шар; найдите вероятности вынуть белый шар: Р(А|Н1), Р(А|Н2), "
                           "Р(А|Н3) — из каждой секции, Р(А) — из урны";
        if (withoutPartitions)
            task += " и вероятность вынуть белый шар, если убрать перегородки";
        return task + ".";
    }

    std::vector<std::string> slipNotes(const Exercise &exercise, const VariantCounts &counts)
    {
        std::vector<std::string> notes { countsLine(counts) };
        // A link to a file on disk is of no use on another computer, so the slip also gives the
        // file's name and the fragment to put after it there. The fragment is built from the same
        // counts as the slip's link.
        if (isFileAddress(exercise.pageAddress())) {
            notes.push_back("Ссылка выше откроется только на этом компьютере. "
                + std::string(kInOwnFile) + std::string(fileNameOf(exercise.pageAddress()))
                + linkFragment({ counts, std::nullopt }));
        }
        return notes;
    }

    std::vector<std::string> slipBlanks(
        const std::vector<const AnswerColumn *> &columns, bool withBayes)
    {
        // The answer blanks follow the same columns as the answer table, so the slip asks for the
        // answers in the order in which the table lists them.
        std::vector<std::string> blanks { "Фамилия, имя:", "Класс:" };
        for (const AnswerColumn *column : columns)
            blanks.emplace_back(column->blank);
        if (withBayes)
            blanks.insert(blanks.end(), std::begin(kBayesBlanks), std::end(kBayesBlanks));
        return blanks;
    }

    // "key=value" of a fragment's "&"-separated parts; "" for a key not in it.
    std::string_view fragmentValue(std::string_view fragment, std::string_view key)
    {
        // Looks at the parts from the left, and the first match wins. In "count=10&seed=5" the key
        // "seed" fails on "count=10", nine characters are dropped with the "&", and "seed=5" gives
        // "5". The result is a view into the fragment and lives no longer than its text.
        while (!fragment.empty()) {
            const std::size_t end = fragment.find('&');
            const std::string_view part = fragment.substr(0, end);
            // The size is tested first so that the character after the key exists. Asking for "="
            // there keeps "seed" from matching "seeds=5". A part such as "seed=" gives "", the
            // same as a missing key.
            if (part.size() > key.size() && part.starts_with(key) && part[key.size()] == '=')
                return part.substr(key.size() + 1);
            if (end == std::string_view::npos)
                break;
            fragment.remove_prefix(end + 1);
        }
        return {};
    }

} // namespace

Drawing variantDrawing(const VariantCounts &counts)
{
    Drawing drawing { kWidth, kHeight, {} };
    std::vector<Shape> &shapes = drawing.shapes;
    shapes.push_back({ ShapeKind::Rect, { kUrnLeft, kUrnTop, kUrnWidth, kUrnHeight }, "urn" });
    for (int section = 0; section < 3; ++section) {
        // The counts lie in pairs, white then black, section by section: the second section (index
        // 1) reads counts[2] and counts[3].
        const double left = kUrnLeft + section * kSectionWidth;
        // The first section's left edge is the urn's own side, so just two partitions are drawn.
        if (section > 0)
            shapes.push_back(
                { ShapeKind::Line, { left, kUrnTop, left, kUrnTop + kUrnHeight }, "partition" });
        const int white = counts[2 * section], black = counts[2 * section + 1];
        // White balls take the first places and black ones follow without a gap, filling rows from
        // the left. Ball 7, counted from 0, is in column 1 of row 1, at left + 32 and y = 35. An
        // empty section draws no balls but still gets its two counts.
        for (int ball = 0; ball < white + black; ++ball) {
            const double x = left + 15 + (ball % kBallsPerRow) * kBallStep;
            const double y = kUrnTop + 14 + (ball / kBallsPerRow) * kBallStep;
            shapes.push_back({ ShapeKind::Circle, { x, y, kBallRadius },
                ball < white ? "ball-white" : "ball-black" });
        }
        shapes.push_back({ ShapeKind::Text, { left + 8, kUrnTop + kUrnHeight + 18 }, "count",
            "белых: " + std::to_string(white) });
        shapes.push_back({ ShapeKind::Text, { left + 8, kUrnTop + kUrnHeight + 34 }, "count",
            "черных: " + std::to_string(black) });
    }
    return drawing;
}

std::string variantDescription(int number, const VariantCounts &counts, std::string_view link)
{
    // The link is passed in by the caller; compose gives the readable form of it, the same text
    // that the slip shows.
    std::string description = variantTitle(number) + ". ";
    for (int section = 0; section < 3; ++section) {
        description += (section == 0 ? "Секция " : "; секция ") + std::to_string(section + 1)
            + " — " + countsWords(counts[2 * section], counts[2 * section + 1]);
    }
    return description + ". Ссылка: " + std::string(link);
}

// Knows nothing of the Bayes question: compose adds that to the identity itself, and to the
// address after sheetFragment.
std::string sheetIdentity(std::uint64_t seed, int count, const Level &level, bool withoutPartitions)
{
    std::string identity = "Зерно " + std::to_string(seed) + ", вариантов " + std::to_string(count)
        + ", сложность " + level.name;
    if (!withoutPartitions)
        identity += ", без вопроса об урне без перегородок";
    return identity;
}

// The result has to start with "#count=", the mark by which addressFollowed knows a sheet's
// address. The level is written by its key, whereas the identity and the status show its name.
// Only a question left out is written down, since a missing "pooled" is read as asked.
std::string sheetFragment(std::uint64_t seed, int count, const Level &level, bool withoutPartitions)
{
    std::string fragment = "#count=" + std::to_string(count) + "&seed=" + std::to_string(seed)
        + "&level=" + level.key;
    if (!withoutPartitions)
        fragment += "&pooled=no";
    return fragment;
}

const PanelDescription &TeacherPanel::description() const
{
    // Built on the first call and kept until the program ends, so the returned reference and the
    // name pointers inside it stay good for the callers.
    static const TeacherDescription teacher;
    return teacher.panel;
}

Operations TeacherPanel::fieldsShown() const
{
    // The whole form as text, for the times when the members change without the teacher typing: on
    // attaching and on following an address. handle does not need it, as the controls already show
    // what was entered there.
    const std::pair<const char *, std::string_view> fields[] = { { kCountField, m_countText },
        { kSeedField, m_seedText }, { kLevelChoice, m_level->name },
        { kWithoutPartitions, m_withoutPartitions ? kTicked : "" },
        { kBayesBox, m_withBayes ? kTicked : "" } };
    Operations operations;
    for (const auto &[field, text] : fields)
        operations.emplace_back(SetText { kTeacherPanel, field, std::string(text) });
    return operations;
}

Operations TeacherPanel::attached(const Exercise &exercise)
{
    // Only the count and the seed are set; the level and the boxes keep the values they have. The
    // sheet is composed straight away, so the page opens with ten variants from the exercise's
    // seed instead of an empty form.
    m_countText = kDefaultCount;
    m_seedText = std::to_string(exercise.seed());
    Operations operations = fieldsShown();
    Operations sheet = compose(exercise);
    operations.insert(operations.end(), sheet.begin(), sheet.end());
    return operations;
}

Operations TeacherPanel::handle(const Event &event, Exercise &exercise)
{
    // Typing is only remembered. The sheet on the page stays as it was until "Составить" is
    // pressed, so a half-typed number is not reported as an error.
    if (event.kind == EventKind::TextChanged) {
        if (event.control == kCountField)
            m_countText = event.text;
        else if (event.control == kSeedField)
            m_seedText = event.text;
        else if (event.control == kLevelChoice) {
            // A name that is not known leaves the former level in place. The pointer starts at
            // anyLevel() and is replaced only by one that was found, so it is never null and
            // compose can use it without a test.
            if (const Level *level = levelNamed(event.text))
                m_level = level;
        } else if (event.control == kWithoutPartitions)
            m_withoutPartitions = !event.text.empty();
        else if (event.control == kBayesBox)
            m_withBayes = !event.text.empty();
        return {};
    }
    for (const PackageButton &button : kPackageButtons) {
        // The package is made from the sheet composed last, not from the form, so numbers typed
        // since then do not slip into it. With no sheet standing the button falls through and
        // returns no operations.
        if (event.control == button.name && m_shown.count > 0)
            return { SavePackage { scormPackageName(button.version, m_shown),
                scormManifest(button.version, m_shown), scormSheetText(m_shown) } };
    }
    if (event.control != kCompose)
        return {};
    return compose(exercise);
}

Operations TeacherPanel::countsChanged(const Exercise &)
{
    return {}; // the sheet's urns are its own
}

// A sheet's address fills the form as it says, and composes it; a part it
// does not give keeps what the form holds.
Operations TeacherPanel::addressFollowed(std::string_view fragment, Exercise &exercise)
{
    // Any other fragment is not a sheet's address and changes nothing here.
    if (!fragment.starts_with("#count="))
        return {};
    // Drops the "#", so that the first part reads "count=..." like the others and its key can be
    // matched.
    fragment.remove_prefix(1);
    // Unlike the seed, the count is taken even when it is empty: "#count=&seed=5" clears the
    // field, and compose then refuses the form.
    m_countText = fragmentValue(fragment, "count");
    if (const std::string_view seed = fragmentValue(fragment, "seed"); !seed.empty())
        m_seedText = seed;
    if (const Level *level = levelNamed(fragmentValue(fragment, "level")))
        m_level = level;
    // These two do not keep what the form holds. The address names them only when they differ from
    // the usual, so a missing "pooled" ticks the question and a missing "bayes" clears the box.
    // Otherwise a box ticked earlier would alter the sheet that the address stands for.
    m_withoutPartitions = fragmentValue(fragment, "pooled") != "no";
    m_withBayes = fragmentValue(fragment, "bayes") == "yes";
    Operations operations = fieldsShown();
    Operations sheet = compose(exercise);
    operations.insert(operations.end(), sheet.begin(), sheet.end());
    return operations;
}

// Returns the full state of the sheet rather than the changes since the last one, so it can follow
// any earlier sheet, good or refused. It reads the form from the members, which must be up to date
// before the call.
Operations TeacherPanel::compose(const Exercise &exercise)
{
    const std::optional<std::uint64_t> count = fieldNumber(m_countText);
    const std::optional<std::uint64_t> seed = fieldNumber(m_seedText);
    // The range is checked on the 64-bit number, before it becomes an int: 4294967306 is refused
    // here, while cut to 32 bits it would pass for 10.
    const bool countGood
        = count && *count >= std::uint64_t(kMinVariants) && *count <= std::uint64_t(kMaxVariants);
    // From here on 0 stands for a refused form, whichever field is at fault. A count above 0 also
    // means that the seed is present, which is what allows *seed below.
    const int variantCount = countGood && seed ? int(*count) : 0;

    Operations operations;
    // Sent for both fields each time, with false as well, to clear a mark left by an earlier
    // attempt. Both fields may be marked at once, though the status names just one.
    operations.emplace_back(SetInvalid { kTeacherPanel, kCountField, !countGood });
    operations.emplace_back(SetInvalid { kTeacherPanel, kSeedField, !seed });
    // One list serves the table's head, its rows and the blanks on the slips, which keeps the
    // answers under their own headings.
    const std::vector<const AnswerColumn *> columns = sheetColumns(m_withoutPartitions);
    const std::vector<VariantCounts> variants = variantCount > 0
        ? makeVariants(variantCount, *seed, *m_level)
        : std::vector<VariantCounts> {};
    std::string identity = variantCount > 0
        ? sheetIdentity(*seed, variantCount, *m_level, m_withoutPartitions)
        : std::string();
    if (variantCount > 0 && m_withBayes)
        identity += ", с формулой Байеса";
    // Replaced on a refusal too, so that no package can be saved for a sheet that is no longer on
    // the page.
    m_shown = variantCount > 0 ? ScormSheet { variantCount, *seed, m_level } : ScormSheet {};
    SetTable table { kTeacherPanel, kAnswers, identity, { "Вариант" }, {} };
    for (const AnswerColumn *column : columns)
        table.columns.emplace_back(column->name);
    if (m_withBayes)
        table.columns.insert(
            table.columns.end(), std::begin(kBayesColumns), std::end(kBayesColumns));
    std::string task = taskOf(m_withoutPartitions);
    if (m_withBayes)
        task += std::string(" ") + kBayesQuestion;
    // Runs over all the slips there can be, not just those in use: after a sheet of 30, a sheet of
    // 10 has to hide slips 11 to 30.
    for (int number = 1; number <= kMaxVariants; ++number) {
        const std::string name = slipName(number);
        const bool shown = number <= variantCount;
        if (shown) {
            const VariantCounts &counts = variants[std::size_t(number - 1)];
            // The link itself and its readable form go to the slip separately; the readable one is
            // also used in the description.
            const std::string link
                = exercise.pageAddress() + linkFragment({ counts, std::nullopt });
            const std::string linkText = readableAddress(link);
            operations.emplace_back(SetSlip { kTeacherPanel, name, variantTitle(number), task,
                variantDescription(number, counts, linkText), variantDrawing(counts), link,
                linkText, slipNotes(exercise, counts), slipBlanks(columns, m_withBayes),
                identity });
            std::vector<std::string> row { std::to_string(number) };
            const urn::UrnCounts urnCounts = urnCountsOf(counts);
            for (const AnswerColumn *column : columns)
                row.push_back(answerText(column->exact(urnCounts), exercise.decimalSeparator()));
            // Runs no times when the box is clear, matching the columns added above. A section
            // without an answer still gets a cell, the dash, so the row stays as long as the
            // table's head.
            for (int section = 1; m_withBayes && section <= kBayesSections; ++section) {
                const std::optional<urn::Fraction> share = bayesAnswer(section, urnCounts);
                row.push_back(share ? answerText(*share, exercise.decimalSeparator()) : kNoAnswer);
            }
            table.rows.push_back(std::move(row));
        }
        operations.emplace_back(SetShown { kTeacherPanel, name, shown });
    }
    // A sheet refused leaves none behind, on the screen or on paper.
    for (const char *part : { kAnswersHeading, kAnswersRule, kAnswers })
        operations.emplace_back(SetShown { kTeacherPanel, part, variantCount > 0 });
    // Sent even after a refusal, when it has no rows, so that the former answers are replaced.
    operations.emplace_back(std::move(table));
    // Only the first fault is told and gets the focus, the count before the seed. The address is
    // left alone in both cases and is set only for a sheet that was composed.
    if (!countGood) {
        operations.emplace_back(
            SetText { kTeacherPanel, kStatus, "Число вариантов — целое число от 1 до 40." });
        operations.emplace_back(Focus { kTeacherPanel, kCountField });
    } else if (!seed) {
        operations.emplace_back(SetText { kTeacherPanel, kStatus,
            "Зерно — целое неотрицательное число, не больше 18446744073709551615." });
        operations.emplace_back(Focus { kTeacherPanel, kSeedField });
    } else {
        operations.emplace_back(SetText { kTeacherPanel, kStatus,
            "Составлено вариантов: " + std::to_string(variantCount) + ", зерно "
                + std::to_string(*seed) + ", сложность " + m_level->name + "." });
        // Carries all five settings of the form, directly or by leaving out the usual ones, so
        // addressFollowed can restore the same form from it.
        operations.emplace_back(
            SetAddress { sheetFragment(*seed, variantCount, *m_level, m_withoutPartitions)
                + (m_withBayes ? "&bayes=yes" : "") });
    }
    return operations;
}

} // namespace exercise
