// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacherpanel.h"

#include "bayes.h"
#include "link.h"
#include "pieces.h"
#include "rules.h"
#include "scorm.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace exercise {

namespace {

    constexpr const char *kCountField = "count";
    constexpr const char *kSeedField = "seed";
    constexpr const char *kBayesBox = "bayes";
    constexpr const char *kCompose = "compose";
    constexpr const char *kStatus = "status";
    constexpr const char *kAnswersHeading = "answersHeading";
    constexpr const char *kAnswers = "answers";
    constexpr const char *kDefaultCount = "10";
    // The sheet shown as a SCORM package, for each version.
    struct PackageButton {
        const char *name;
        ScormVersion version;
    };
    constexpr PackageButton kPackageButtons[] = {
        { "scorm12", ScormVersion::Scorm12 },
        { "scorm2004", ScormVersion::Scorm2004 },
    };

    constexpr PanelElement kHead[] = {
        { "noteHeading", ElementKind::Heading, "Что это за задача" },
        { "note1", ElementKind::Paragraph,
            "Задача учит формуле полной вероятности. Урна разделена на три равные секции; "
            "секцию выбирают наугад, каждую с вероятностью 1/3, и вынимают из нее шар. Ученик "
            "находит Р(А|Н1), Р(А|Н2) и Р(А|Н3) — вероятность вынуть белый шар из каждой "
            "секции, — а затем Р(А) = 1/3 · Р(А|Н1) + 1/3 · Р(А|Н2) + 1/3 · Р(А|Н3)." },
        { "mistakesHeading", ElementKind::Heading, "Частые ошибки" },
        { "mistakes1", ElementKind::Paragraph,
            "Р(А) как среднее трех вероятностей секций здесь верно только потому, что секции "
            "выбирают с равной вероятностью; при других вероятностях выбора среднее дает "
            "неверный ответ." },
        { "mistakes2", ElementKind::Paragraph,
            "Урна без перегородок — другой опыт: все шары лежат вместе, и вероятность вынуть "
            "белый равна доле белых среди всех шаров. Обычно это другое число, чем Р(А); "
            "совпадают они, например, когда во всех секциях поровну шаров." },
        { "useHeading", ElementKind::Heading, "Как пользоваться" },
        { "use1", ElementKind::Paragraph,
            "Ссылки. Кнопка «Скопировать ссылку» на странице задачи копирует адрес с числами "
            "шаров урны, которую видит ученик; по этому адресу задача откроется с той же урной. "
            "У каждого варианта на листе своя ссылка." },
        { "use2", ElementKind::Paragraph,
            "Лист. Укажите число вариантов (от 1 до 40) и зерно, нажмите «Составить» и "
            "напечатайте страницу на A4: сначала варианты, затем на отдельной странице ответы. "
            "Одно и то же зерно дает один и тот же лист на любом устройстве. Ссылки листа "
            "ведут на задачу там, откуда открыта эта страница: на сайт или на этот файл на "
            "этом компьютере; числа шаров под каждой урной можно ввести и вручную." },
        { "use3", ElementKind::Paragraph,
            "Проверка ответов. Ученик вписывает свои ответы в панель «Проверь себя» на странице "
            "задачи и сразу видит, верны ли они; ответы листа — точные дроби и десятичные числа "
            "так, как их показывает окно задачи." },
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
        { kBayesBox, ElementKind::Checkbox, "Формула Байеса" },
        { kCompose, ElementKind::Button, "Составить" },
        { kStatus, ElementKind::Status, "" },
        { kPackageButtons[0].name, ElementKind::Button, "Скачать пакет SCORM" },
        { kPackageButtons[1].name, ElementKind::Button, "Скачать пакет SCORM 2004" },
        { "back", ElementKind::Link, "К задаче", nullptr, "index" },
    };

    constexpr PanelElement kTail[] = {
        { kAnswersHeading, ElementKind::Heading, "Ответы" },
        { kAnswers, ElementKind::List, "" },
    };

    std::string pictureName(int number)
    {
        return "variant" + std::to_string(number);
    }

    // The elements with a picture for every variant there can be, made
    // once: the names they point to live as long as the program.
    struct TeacherDescription {
        std::vector<std::string> pictureNames;
        std::vector<PanelElement> elements;
        PanelDescription panel;

        TeacherDescription()
            : elements(std::begin(kHead), std::end(kHead))
            , panel { kTeacherPanel, "Для учителя", {}, kTeacherPage }
        {
            for (int number = 1; number <= kMaxVariants; ++number)
                pictureNames.push_back(pictureName(number));
            for (const std::string &name : pictureNames)
                elements.push_back({ name.c_str(), ElementKind::Picture, "" });
            elements.insert(elements.end(), std::begin(kTail), std::end(kTail));
            panel.elements = elements;
        }
    };

    // A field's number, with the spaces around it left out.
    std::optional<std::uint64_t> fieldNumber(std::string_view text)
    {
        const std::size_t first = text.find_first_not_of(' ');
        if (first == std::string_view::npos)
            return std::nullopt;
        return parseDecimal(text.substr(first, text.find_last_not_of(' ') + 1 - first));
    }

    // Where the drawing puts things, in its own units.
    constexpr double kWidth = 360, kHeight = 204;
    constexpr double kUrnLeft = 8, kUrnTop = 34, kUrnWidth = 344, kUrnHeight = 80;
    constexpr double kSectionWidth = kUrnWidth / 3;
    constexpr double kBallRadius = 6.5, kBallStep = 17;
    constexpr int kBallsPerRow = 6;

    std::string countsLine(int white, int black)
    {
        return "белых: " + std::to_string(white) + ", черных: " + std::to_string(black);
    }

} // namespace

Drawing variantDrawing(int number, const VariantCounts &counts, std::string_view link)
{
    Drawing drawing { kWidth, kHeight, {} };
    std::vector<Shape> &shapes = drawing.shapes;
    shapes.push_back({ ShapeKind::Text, { kUrnLeft, 22 }, "variant-title", variantTitle(number) });
    shapes.push_back({ ShapeKind::Rect, { kUrnLeft, kUrnTop, kUrnWidth, kUrnHeight }, "urn" });
    for (int section = 0; section < 3; ++section) {
        const double left = kUrnLeft + section * kSectionWidth;
        if (section > 0)
            shapes.push_back(
                { ShapeKind::Line, { left, kUrnTop, left, kUrnTop + kUrnHeight }, "partition" });
        const int white = counts[2 * section], black = counts[2 * section + 1];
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
    shapes.push_back({ ShapeKind::Text, { kUrnLeft, kUrnTop + kUrnHeight + 54 }, "counts-digits",
        "Числа шаров: " + linkFragment({ counts, std::nullopt }).substr(5) });
    shapes.push_back({ ShapeKind::Text, { kUrnLeft, kHeight - 8 }, "link", std::string(link) });
    return drawing;
}

std::string variantDescription(int number, const VariantCounts &counts, std::string_view link)
{
    std::string description = variantTitle(number) + ". ";
    for (int section = 0; section < 3; ++section) {
        description += (section == 0 ? "Секция " : "; секция ") + std::to_string(section + 1)
            + " — " + countsLine(counts[2 * section], counts[2 * section + 1]);
    }
    return description + ". Ссылка: " + std::string(link);
}

const PanelDescription &TeacherPanel::description() const
{
    static const TeacherDescription teacher;
    return teacher.panel;
}

Operations TeacherPanel::attached(const Exercise &exercise)
{
    m_countText = kDefaultCount;
    m_seedText = std::to_string(exercise.seed());
    Operations operations { SetText { kTeacherPanel, kCountField, m_countText },
        SetText { kTeacherPanel, kSeedField, m_seedText },
        SetText { kTeacherPanel, kBayesBox, m_withBayes ? "1" : "" } };
    Operations sheet = compose(exercise, m_countText, m_seedText);
    operations.insert(operations.end(), sheet.begin(), sheet.end());
    return operations;
}

Operations TeacherPanel::handle(const Event &event, Exercise &exercise)
{
    if (event.kind == EventKind::TextChanged) {
        if (event.control == kCountField)
            m_countText = event.text;
        else if (event.control == kSeedField)
            m_seedText = event.text;
        // The sheet follows the box at once.
        if (event.control != kBayesBox)
            return {};
        m_withBayes = !event.text.empty();
        return compose(exercise, m_countText, m_seedText);
    }
    for (const PackageButton &button : kPackageButtons) {
        if (event.control == button.name && m_shown.count > 0)
            return { SavePackage { scormPackageName(button.version, m_shown),
                scormManifest(button.version, m_shown), scormSheetText(m_shown) } };
    }
    if (event.control != kCompose)
        return {};
    return compose(exercise, m_countText, m_seedText);
}

Operations TeacherPanel::countsChanged(const Exercise &)
{
    return {}; // the sheet's urns are its own
}

Operations TeacherPanel::compose(
    const Exercise &exercise, std::string_view countText, std::string_view seedText)
{
    const std::optional<std::uint64_t> count = fieldNumber(countText);
    if (!count || *count < std::uint64_t(kMinVariants) || *count > std::uint64_t(kMaxVariants))
        return { SetText { kTeacherPanel, kStatus, "Число вариантов — целое число от 1 до 40." } };
    const int variantCount = int(*count);
    const std::optional<std::uint64_t> seed = fieldNumber(seedText);
    if (!seed)
        return { SetText { kTeacherPanel, kStatus,
            "Зерно — целое неотрицательное число, не больше 18446744073709551615." } };

    m_shown = { variantCount, *seed };
    Operations operations;
    std::vector<ListItem> answers;
    const std::vector<VariantCounts> variants = makeVariants(variantCount, *seed);
    for (int number = 1; number <= kMaxVariants; ++number) {
        const std::string name = pictureName(number);
        const bool shown = number <= variantCount;
        if (shown) {
            const VariantCounts &counts = variants[std::size_t(number - 1)];
            const std::string link
                = exercise.pageAddress() + linkFragment({ counts, std::nullopt });
            std::string description = variantDescription(number, counts, link);
            Drawing slip = variantDrawing(number, counts, link);
            std::string answerText = answerLine(number, counts, exercise.decimalSeparator());
            if (m_withBayes) {
                // The question below the link, and its answers after the others.
                description += joined({ ". ", kBayesQuestion });
                slip.height += 18;
                addShape(
                    slip, ShapeKind::Text, { kUrnLeft, slip.height - 8 }, "count", kBayesQuestion);
                answerText
                    += ", " + bayesAnswersText(urnCountsOf(counts), exercise.decimalSeparator());
            }
            addPicture(
                operations, kTeacherPanel, name.c_str(), std::move(description), std::move(slip));
            answers.push_back({ 0, std::move(answerText) });
        }
        operations.emplace_back(SetShown { kTeacherPanel, name, shown });
    }
    operations.emplace_back(SetList { kTeacherPanel, kAnswers, std::move(answers) });
    operations.emplace_back(SetText { kTeacherPanel, kStatus,
        "Составлено вариантов: " + std::to_string(variantCount) + ", зерно " + std::to_string(*seed)
            + "." });
    return operations;
}

} // namespace exercise
