// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "description.h"
#include "drawnstate.h"
#include "operations.h"
#include "panels.h"
#include "revealedanswers.h"
#include "urncounts.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What the windows and the page's panels do, for every front end: a front
// end tells the exercise each event (operations.h) and carries out the
// operations it gets back. Names are those of description.h and panels.h.
namespace exercise {

enum class PanelMode { Collapsed, Expanded };

// The main window's client width in twips with the left panel only: it ends
// just right of the panels' boundary at x = 4680.
inline constexpr int kCollapsedClientWidth = 4710;

// "Справка" of the main window, which shows the help window, and "Назад" of
// the help window, which shows the main window again.
inline constexpr const char *kHelpButton = "Command5";
inline constexpr const char *kBackButton = "Command1";

// Where the working of a "Расчет" is shown in view: over the statement,
// above the input rows, where it covers no control the learner works with;
// the right panel's "Расчет" shows it over the top of that panel while the
// window is wide.
inline constexpr TwipsRect kLeftWorkingArea { 60, 30, 4560, 1140 };
inline constexpr TwipsRect kRightWorkingArea { 4740, 30, 2880, 1140 };

// How a front end starts an exercise.
struct StartUp {
    // The address the page or program was opened with: a link to an urn
    // fills the window's boxes. Empty: none.
    std::string_view address = {};
    // The seed of the random draws, for one that the address does not give.
    std::uint64_t seed = 0;
    std::string_view decimalSeparator = ",";
};

// The exercise of one learner: the counts, the panel mode, the window shown
// and the panels' own state, changed only by what the learner does. What a
// front end calls (start, handle, attach, follow) answers only what changed
// since its last answer (drawnstate.h); the other calls that give
// operations are for the panels' rules, inside an event.
class Exercise {
public:
    Exercise();
    ~Exercise();
    Exercise(const Exercise &) = delete;
    Exercise &operator=(const Exercise &) = delete;

    // The windows there are; the first is the one shown at the start.
    static std::span<const WindowSpec *const> windows();

    // Before the first window is first shown, every window as its
    // description draws it: the narrow main window.
    Operations start(const StartUp &startUp = {});

    // Everything the learner does in a window or a panel.
    Operations handle(const Event &event);

    // A front end begins to draw a panel, or draws it anew: all it shows
    // now. From then on the panel's operations come with the events that
    // change it.
    Operations attach(std::string_view panel);

    // Types a text into an input box of the main window, as the learner
    // would: its count and caption follow, and every panel drawn. For the
    // panels' rules (a new urn) and for links.
    Operations typeIntoBox(std::string_view box, std::string_view text);

    // The address changed under the front end (another link opened in the
    // same tab): its urn and seed taken as at the start, freshSeed for a
    // seed that does not read, and every panel drawn told of it. The
    // address then says what the window shows.
    Operations follow(std::string_view address, std::uint64_t freshSeed);

    const urn::UrnCounts &counts() const { return m_counts; }
    PanelMode panelMode() const { return m_panelMode; }
    const std::string &shownWindow() const { return m_shownWindow; }
    std::uint64_t seed() const { return m_seed; }
    // The link to the urn as it is now: the fragment ("" for an empty urn,
    // as the page starts) and the whole address to hand out.
    std::string linkFragment() const;
    std::string linkAddress() const;
    // What was wrong with the last link opened, until the learner's next
    // event: one line for the link panel, "" when nothing was.
    const std::string &linkRemark() const { return m_linkRemark; }
    // The address the exercise was started with, without its fragment.
    const std::string &pageAddress() const { return m_pageAddress; }
    // A panel's rules by its name, for what keeps a record of its state
    // (scorm.h); nullptr for a name of none.
    PanelRules *panel(std::string_view name) { return panelNamed(name); }
    // The decimal separator of the event being handled.
    std::string_view decimalSeparator() const { return m_decimalSeparator; }

    // The results the panels may show for this urn, and more of them
    // revealed: what the panels that show them draw anew.
    const RevealedAnswers &revealed() const { return m_revealed; }
    Operations reveal(std::span<const Question> questions);
    // Whether the tree and "Опыт" show Р(Нk|А): once "Формула Байеса" was
    // answered right or its answers shown, until the urn changes.
    bool bayesRevealed() const { return m_revealed.isBayesRevealed(); }
    Operations revealBayes();

    // The window's results and their working forgotten, as before any
    // "Расчет": for a new urn that a panel types in.
    Operations clearResults() const;

private:
    Operations inputChanged(std::string_view box, std::string_view text);
    Operations pressInMainWindow(std::string_view button);
    Operations pressInHelpWindow(std::string_view button);
    Operations dispatch(const Event &event);
    Operations fieldChanged(PanelRules &panel, const Event &event);
    void fillFromLink(std::string_view address, std::uint64_t freshSeed, Operations &operations);
    Operations setPanelMode(PanelMode mode);
    void countsChanged(Operations &operations);
    PanelRules *panelNamed(std::string_view name);

    urn::UrnCounts m_counts;
    PanelMode m_panelMode = PanelMode::Expanded; // as designed, until started
    std::string m_shownWindow;
    std::uint64_t m_seed = 0;
    std::string m_pageAddress;
    std::string m_linkRemark;
    // Which boxes hold a text: an urn of zeros typed is a link, empty boxes
    // are none.
    std::array<bool, 6> m_boxFilled {};
    std::string m_decimalSeparator = ",";
    RevealedAnswers m_revealed;
    std::vector<std::unique_ptr<PanelRules>> m_panels;
    std::vector<PanelRules *> m_attached; // drawn by the front end
    DrawnState m_drawn;
};

} // namespace exercise
