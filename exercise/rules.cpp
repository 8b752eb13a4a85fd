// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules.h"

#include "announcement.h"
#include "captions.h"
#include "description.h"
#include "exactprobability.h"
#include "link.h"
#include "probability.h"
#include "unicodetext.h"
#include "working.h"

#include <algorithm>
#include <iterator>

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
        Question question; // the result it reveals in the panels
    };

    template <int section, double urn::UrnCounts::*white, double urn::UrnCounts::*black>
    constexpr Calculation sectionCalculation(const char *box, Question question)
    {
        return { "Command1", box,
            [](const urn::UrnCounts &c) { return urn::SectionProbability(c.*white, c.*black); },
            [](const urn::UrnCounts &c, std::string_view separator) {
                return urn::sectionWorking(section, c.*white, c.*black, separator);
            },
            [](const urn::UrnCounts &c) { return urn::sectionFraction(c.*white, c.*black); }, false,
            question };
    }

    using urn::UrnCounts;
    constexpr Calculation kCalculations[] = {
        sectionCalculation<1, &UrnCounts::White1, &UrnCounts::Black1>("Text7", Question::Section1),
        sectionCalculation<2, &UrnCounts::White2, &UrnCounts::Black2>("Text8", Question::Section2),
        sectionCalculation<3, &UrnCounts::White3, &UrnCounts::Black3>("Text9", Question::Section3),
        { "Command2", "Text10", urn::TotalProbability, urn::totalWorking, urn::totalFraction, false,
            Question::Total },
        { "Command4", "Text14", urn::PooledProbability, urn::pooledWorking, urn::pooledFraction,
            true, Question::Pooled },
    };

    // The panel switch sets the mode outright and says what it did.
    struct PanelButton {
        const char *button;
        PanelMode mode;
        const char *announcement;
    };
    constexpr PanelButton kPanelButtons[] = {
        { "Command6", PanelMode::Expanded, "Правая панель открыта" }, // "Проверить>"
        { "Command3", PanelMode::Collapsed, "Правая панель закрыта" }, // "<- Стянуть"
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

    void append(Operations &to, Operations &&from)
    {
        to.insert(
            to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
    }

} // namespace

Exercise::Exercise()
    : m_shownWindow(mainWindow().name)
{
}

Exercise::~Exercise() = default;

std::span<const WindowSpec *const> Exercise::windows()
{
    static const WindowSpec *const windows[] = { &mainWindow(), &helpWindow() };
    return windows;
}

Operations Exercise::start(const StartUp &startUp)
{
    m_drawn.forgetAll();
    m_decimalSeparator = startUp.decimalSeparator;
    m_seed = startUp.seed;
    m_pageAddress = addressWithoutFragment(startUp.address);
    Operations operations = setPanelMode(PanelMode::Collapsed);
    fillFromLink(startUp.address, startUp.seed, operations);
    m_shownWindow = mainWindow().name;
    operations.emplace_back(ShowWindow { m_shownWindow });
    return m_drawn.changesOnly(std::move(operations));
}

// A link fills the boxes as the learner would type its digits, and gives
// the seed; the address then says it in full, seed included. Of a broken
// link what reads is taken, and the link panel says what did not.
void Exercise::fillFromLink(
    std::string_view address, std::uint64_t freshSeed, Operations &operations)
{
    // One longer than any link goes from the address, which the browser
    // would otherwise carry, and the page's link line would show, whole.
    if (fragmentTooLong(address)) {
        operations.emplace_back(SetAddress { "" });
        return;
    }
    const LinkReading reading = readLink(address);
    m_linkRemark = exercise::linkRemark(reading);
    if (!reading.isLink)
        return;
    if (reading.seed)
        m_seed = *reading.seed;
    else if (reading.seedBroken)
        m_seed = freshSeed;
    if (reading.counts) {
        // The boxes' ties are in the link's order of the counts.
        for (std::size_t i = 0; i < std::size(kInputTies); ++i) {
            const std::string digit(1, static_cast<char>('0' + (*reading.counts)[i]));
            append(operations, typeIntoBox(kInputTies[i].box, digit));
        }
    }
    operations.emplace_back(SetAddress { linkFragment() });
}

Operations Exercise::follow(std::string_view address, std::uint64_t freshSeed)
{
    Operations operations;
    fillFromLink(address, freshSeed, operations);
    const std::string_view fragment = address.substr(std::min(address.find('#'), address.size()));
    for (PanelRules *panel : m_attached)
        append(operations, panel->addressFollowed(fragment, *this));
    return m_drawn.changesOnly(std::move(operations));
}

std::string Exercise::linkFragment() const
{
    if (std::none_of(m_boxFilled.begin(), m_boxFilled.end(), [](bool filled) { return filled; }))
        return {};
    return exercise::linkFragment(linkTo(m_counts, m_seed));
}

std::string Exercise::linkAddress() const
{
    return m_pageAddress + linkFragment();
}

// Whatever changes the counts, typed or set by a panel, the address follows.
// What the learner typed the front end shows already.
Operations Exercise::handle(const Event &event)
{
    if (event.kind == EventKind::TextChanged)
        m_drawn.typed(event.window, event.control);
    const std::string before = linkFragment();
    m_linkRemark.clear();
    Operations operations = dispatch(event);
    if (std::string after = linkFragment(); after != before)
        operations.emplace_back(SetAddress { std::move(after) });
    return m_drawn.changesOnly(std::move(operations));
}

Operations Exercise::dispatch(const Event &event)
{
    m_decimalSeparator = event.decimalSeparator;
    if (event.window == mainWindow().name) {
        if (event.kind == EventKind::TextChanged)
            return inputChanged(event.control, event.text);
        return event.kind == EventKind::Pressed ? pressInMainWindow(event.control) : Operations {};
    }
    if (event.window == helpWindow().name)
        return event.kind == EventKind::Pressed ? pressInHelpWindow(event.control) : Operations {};
    if (PanelRules *panel = panelNamed(event.window))
        return event.kind == EventKind::TextChanged ? fieldChanged(*panel, event)
                                                    : panel->handle(event, *this);
    return {};
}

// A field's text is cut to the longest it takes, and the panel's status
// line says so; the panel sees only the text kept.
Operations Exercise::fieldChanged(PanelRules &panel, const Event &event)
{
    const std::string kept = cutToLength(event.text, kLongestFieldText);
    if (kept.size() == event.text.size())
        return panel.handle(event, *this);
    Event cut = event;
    cut.text = kept;
    Operations operations = panel.handle(cut, *this);
    const PanelDescription &description = panel.description();
    operations.emplace_back(SetText { description.name, std::string(event.control), kept });
    const std::string remark = "В поле помещается не больше " + std::to_string(kLongestFieldText)
        + " знаков: вставленный текст обрезан.";
    for (const PanelElement &element : description.elements) {
        if (element.kind == ElementKind::Status) {
            operations.emplace_back(SetText { description.name, element.name, remark });
            return operations;
        }
    }
    operations.emplace_back(Announce { remark });
    return operations;
}

Operations Exercise::attach(std::string_view name)
{
    PanelRules *panel = panelNamed(name);
    if (!panel)
        return {};
    if (std::find(m_attached.begin(), m_attached.end(), panel) == m_attached.end())
        m_attached.push_back(panel);
    Operations operations = panel->attached(*this);
    m_drawn.redrawn(panel->description().name, operations);
    return operations;
}

Operations Exercise::typeIntoBox(std::string_view box, std::string_view text)
{
    const ControlSpec *control = controlNamed(mainWindow(), box);
    if (!control || !control->input)
        return {};
    const std::string kept = cutToLength(text, control->maxLength);
    Operations operations { SetText { mainWindow().name, std::string(box), kept } };
    append(operations, inputChanged(box, kept));
    return operations;
}

Operations Exercise::inputChanged(std::string_view box, std::string_view text)
{
    for (std::size_t i = 0; i < std::size(kInputTies); ++i) {
        const InputTie &tie = kInputTies[i];
        if (box == tie.box) {
            const double count = urn::CountFromText(text);
            // Another urn: what was tried for the old one is not this one's.
            if (m_counts.*tie.count != count)
                m_revealed.hideAll();
            m_counts.*tie.count = count;
            m_boxFilled[i] = !text.empty();
            Operations operations { SetText {
                mainWindow().name, tie.caption, std::string(tie.captionRule(text)) } };
            countsChanged(operations);
            return operations;
        }
    }
    return {};
}

void Exercise::countsChanged(Operations &operations)
{
    for (PanelRules *panel : m_attached)
        append(operations, panel->countsChanged(*this));
}

Operations Exercise::revealBayes()
{
    Operations operations;
    if (!m_revealed.revealBayes())
        return operations;
    for (PanelRules *panel : m_attached)
        append(operations, panel->revealedChanged(*this));
    return operations;
}

Operations Exercise::reveal(std::span<const Question> questions)
{
    bool changed = false;
    for (const Question question : questions)
        changed = m_revealed.reveal(question) || changed;
    Operations operations;
    if (changed) {
        for (PanelRules *panel : m_attached)
            append(operations, panel->revealedChanged(*this));
    }
    return operations;
}

Operations Exercise::clearResults() const
{
    Operations operations;
    for (const Calculation &calculation : kCalculations) {
        const ControlSpec *box = controlNamed(mainWindow(), calculation.box);
        operations.emplace_back(SetText { mainWindow().name, calculation.box, {} });
        operations.emplace_back(SetDescription { mainWindow().name, calculation.box,
            box->toolTip ? std::string(box->toolTip) : std::string() });
    }
    return operations;
}

Operations Exercise::pressInMainWindow(std::string_view button)
{
    Operations operations;
    ShowWorking view { mainWindow().name, kLeftWorkingArea, std::string(urn::kWorkingHeading), {} };
    std::string announcement;
    std::vector<Question> calculated;
    for (const Calculation &calculation : kCalculations) {
        if (button != calculation.button)
            continue;
        calculated.push_back(calculation.question);
        const ControlSpec *box = controlNamed(mainWindow(), calculation.box);
        const std::string text = cutToLength(
            urn::ResultText(calculation.value(m_counts), m_decimalSeparator), box->maxLength);
        std::string working = calculation.working(m_counts, m_decimalSeparator);
        addAnnouncement(announcement, calculation.box, calculation.exact(m_counts), text);
        if (!view.text.empty())
            view.text += '\n';
        view.text += working;
        operations.emplace_back(SetText { mainWindow().name, calculation.box, text });
        operations.emplace_back(
            SetDescription { mainWindow().name, calculation.box, std::move(working) });
        // Where it can be seen: the right panel shows only in the wide window.
        if (calculation.shownOnTheRight && m_panelMode == PanelMode::Expanded)
            view.area = kRightWorkingArea;
    }
    if (!operations.empty()) {
        operations.emplace_back(Announce { std::move(announcement) });
        operations.emplace_back(std::move(view));
        append(operations, reveal(calculated));
        return operations;
    }
    for (const PanelButton &panelButton : kPanelButtons) {
        if (button != panelButton.button)
            continue;
        if (m_panelMode == panelButton.mode)
            return {};
        Operations switched = setPanelMode(panelButton.mode);
        switched.emplace_back(Announce { panelButton.announcement });
        return switched;
    }
    if (button == kHelpButton) {
        m_shownWindow = helpWindow().name;
        operations.emplace_back(ShowWindow { m_shownWindow });
    }
    return operations;
}

Operations Exercise::pressInHelpWindow(std::string_view button)
{
    if (button == kBackButton) {
        m_shownWindow = mainWindow().name;
        return { ShowWindow { m_shownWindow } };
    }
    if (button == kAboutButton)
        return { OpenDialog { aboutBox().name } };
    return {};
}

Operations Exercise::setPanelMode(PanelMode mode)
{
    m_panelMode = mode;
    // Only the width changes; the right panel's controls stay enabled and in
    // the focus chain outside the narrow window.
    return {
        SetClientWidth { mainWindow().name,
            mode == PanelMode::Expanded ? mainWindow().clientWidth : kCollapsedClientWidth },
        SetShown { mainWindow().name, kPanelEdge, mode == PanelMode::Expanded },
    };
}

PanelRules *Exercise::panelNamed(std::string_view name)
{
    // Made when a front end first names a panel: the desktop draws none.
    if (m_panels.empty())
        m_panels = makePanels();
    for (const std::unique_ptr<PanelRules> &panel : m_panels) {
        if (name == panel->description().name)
            return panel.get();
    }
    return nullptr;
}

} // namespace exercise
