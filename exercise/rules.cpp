// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules.h"

#include "announcement.h"
#include "captions.h"
#include "description.h"
#include "exactprobability.h"
#include "probability.h"
#include "working.h"

namespace exercise {

namespace {

    // Each input box sets one count and rewrites one caption by its rule.
    struct InputTie {
        const char *box;
        double urn::UrnCounts::*count;
        const char *caption;
        std::string_view (*captionRule)(std::string_view text) noexcept;
    };

    constexpr InputTie kInputTies[] = {
        { "Text1", &urn::UrnCounts::White1, "Label18", urn::WhiteCaption },
        { "Text2", &urn::UrnCounts::Black1, "Label19", urn::BlackCaption },
        { "Text3", &urn::UrnCounts::White2, "Label20", urn::WhiteCaption },
        { "Text4", &urn::UrnCounts::Black2, "Label22", urn::BlackCaption },
        { "Text5", &urn::UrnCounts::White3, "Label21", urn::WhiteCaption },
        { "Text6", &urn::UrnCounts::Black3, "Label23", urn::BlackCaption },
    };

    // What a "Расчет" writes into one box: the value, its working, and the
    // exact value that the announcement says in words.
    struct Calculation {
        const char *button;
        const char *box;
        double (*value)(const urn::UrnCounts &counts);
        std::string (*working)(const urn::UrnCounts &counts, std::string_view separator);
        urn::Fraction (*exact)(const urn::UrnCounts &counts);
        bool shownOnTheRight; // in view over the right panel while the window is wide
    };

    template <int section, double urn::UrnCounts::*white, double urn::UrnCounts::*black>
    constexpr Calculation sectionCalculation(const char *box)
    {
        return { "Command1", box,
            [](const urn::UrnCounts &c) { return urn::SectionProbability(c.*white, c.*black); },
            [](const urn::UrnCounts &c, std::string_view separator) {
                return urn::sectionWorking(section, c.*white, c.*black, separator);
            },
            [](const urn::UrnCounts &c) { return urn::sectionFraction(c.*white, c.*black); },
            false };
    }

    using urn::UrnCounts;
    constexpr Calculation kCalculations[] = {
        sectionCalculation<1, &UrnCounts::White1, &UrnCounts::Black1>("Text7"),
        sectionCalculation<2, &UrnCounts::White2, &UrnCounts::Black2>("Text8"),
        sectionCalculation<3, &UrnCounts::White3, &UrnCounts::Black3>("Text9"),
        { "Command2", "Text10", urn::TotalProbability, urn::totalWorking, urn::totalFraction,
            false },
        { "Command4", "Text14", urn::PooledProbability, urn::pooledWorking, urn::pooledFraction,
            true },
    };

    struct PanelButton {
        const char *button;
        PanelMode mode;
    };
    constexpr PanelButton kPanelButtons[] = {
        { "Command6", PanelMode::Expanded }, // "Проверить>"
        { "Command3", PanelMode::Collapsed }, // "<- Стянуть"
    };

    // The dashed edge on the panels' boundary, shown only in the wide window.
    constexpr const char *kPanelEdge = "Line2";
    constexpr const char *kAboutButton = "Command2"; // of the help window

    // Each box by its accessible name, with its value once (announcement.h);
    // its working is in view and in its description, not read out again.
    void addAnnouncement(
        std::string &text, const char *box, const urn::Fraction &value, std::string_view shownText)
    {
        if (!text.empty())
            text += urn::kAnnouncementSeparator;
        text += urn::resultAnnouncement(
            controlNamed(mainWindow(), box)->accessibleName, value, shownText);
    }

    // The length of the UTF-8 sequence a lead byte begins (1 for a stray byte).
    std::size_t sequenceLength(unsigned char lead)
    {
        if (lead >= 0xF0)
            return 4;
        if (lead >= 0xE0)
            return 3;
        if (lead >= 0xC0)
            return 2;
        return 1;
    }

} // namespace

Effects Exercise::load()
{
    return setPanelMode(PanelMode::Collapsed);
}

CaptionWrite Exercise::inputChanged(std::string_view box, std::string_view text)
{
    for (const InputTie &tie : kInputTies) {
        if (box == tie.box) {
            m_counts.*tie.count = urn::CountFromText(text);
            return { tie.caption, std::string(tie.captionRule(text)) };
        }
    }
    return {};
}

Effects Exercise::press(
    std::string_view window, std::string_view button, std::string_view decimalSeparator)
{
    Effects effects;
    if (window == mainWindow().name)
        effects = pressInMainWindow(button, decimalSeparator);
    else if (window == helpWindow().name)
        effects = helpWindowPress(button);
    if (!effects.window.empty())
        m_shownWindow = effects.window;
    return effects;
}

Effects Exercise::pressInMainWindow(std::string_view button, std::string_view decimalSeparator)
{
    Effects effects;
    WorkingView view { kLeftWorkingArea, std::string(urn::kWorkingHeading), {} };
    for (const Calculation &calculation : kCalculations) {
        if (button != calculation.button)
            continue;
        const ControlSpec *box = controlNamed(mainWindow(), calculation.box);
        effects.results.push_back({ calculation.box,
            cutToLength(
                urn::ResultText(calculation.value(m_counts), decimalSeparator), box->maxLength),
            calculation.working(m_counts, decimalSeparator) });
        const ResultWrite &result = effects.results.back();
        addAnnouncement(
            effects.announcement, calculation.box, calculation.exact(m_counts), result.text);
        if (!view.text.empty())
            view.text += '\n';
        view.text += result.working;
        // Where it can be seen: the right panel shows only in the wide window.
        if (calculation.shownOnTheRight && m_panelMode == PanelMode::Expanded)
            view.area = kRightWorkingArea;
    }
    if (!effects.results.empty()) {
        effects.workingView = std::move(view);
        return effects;
    }
    for (const PanelButton &panelButton : kPanelButtons) {
        if (button == panelButton.button)
            return setPanelMode(panelButton.mode);
    }
    if (button == kHelpButton)
        effects.window = helpWindow().name;
    return effects;
}

Effects Exercise::setPanelMode(PanelMode mode)
{
    m_panelMode = mode;
    // Only the width changes; the right panel's controls stay enabled and in
    // the focus chain outside the narrow window.
    Effects effects;
    effects.clientWidth
        = mode == PanelMode::Expanded ? mainWindow().clientWidth : kCollapsedClientWidth;
    effects.visibility.emplace_back(kPanelEdge, mode == PanelMode::Expanded);
    return effects;
}

Effects helpWindowPress(std::string_view button)
{
    Effects effects;
    if (button == kBackButton)
        effects.window = mainWindow().name;
    else if (button == kAboutButton)
        effects.dialog = aboutBox().name;
    return effects;
}

std::string cutToLength(std::string_view text, int maxLength)
{
    if (maxLength <= 0)
        return std::string(text);
    std::size_t end = 0;
    int units = 0;
    while (end < text.size()) {
        const std::size_t length = sequenceLength(static_cast<unsigned char>(text[end]));
        const int needed = length == 4 ? 2 : 1; // a surrogate pair outside the BMP
        if (units + needed > maxLength)
            break;
        units += needed;
        end = std::min(text.size(), end + length);
    }
    return std::string(text.substr(0, end));
}

} // namespace exercise
