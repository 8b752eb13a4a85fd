// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "panels.h"

#include "bayespanel.h"
#include "checkpanel.h"
#include "experimentpanel.h"
#include "linkpanel.h"
#include "teacherpanel.h"
#include "urnpanel.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace exercise {

std::vector<std::unique_ptr<PanelRules>> makePanels()
{
    std::vector<std::unique_ptr<PanelRules>> panels;
    // The learner's own work first, then what is handed out: the link to
    // this urn, and the teacher's page (a page of its own).
    panels.push_back(std::make_unique<CheckPanel>());
    panels.push_back(std::make_unique<BayesPanel>());
    // The urn's picture marks the experiment's last draw.
    auto experiment = std::make_unique<ExperimentPanel>();
    panels.push_back(std::make_unique<UrnPanel>(*experiment));
    panels.push_back(std::move(experiment));
    panels.push_back(std::make_unique<LinkPanel>());
    panels.push_back(std::make_unique<TeacherPanel>());
    return panels;
}

std::vector<const PanelDescription *> panelDescriptions()
{
    // The descriptions outlive the panels that hand them out: gathered once.
    static const std::vector<const PanelDescription *> descriptions = [] {
        std::vector<const PanelDescription *> gathered;
        for (const std::unique_ptr<PanelRules> &panel : makePanels())
            gathered.push_back(&panel->description());
        return gathered;
    }();
    return descriptions;
}

std::vector<std::string_view> panelNamesOn(const char *page)
{
    std::vector<std::string_view> names;
    for (const PanelDescription *panel : panelDescriptions()) {
        const bool here
            = page && panel->page ? std::strcmp(page, panel->page) == 0 : page == panel->page;
        if (here)
            names.push_back(panel->name);
    }
    return names;
}

std::vector<std::string_view> desktopPanelNames()
{
    // The link to the urn is the page's address, which a desktop program
    // has none of.
    constexpr std::string_view kPageOnly[] = { "LinkPanel" };
    std::vector<std::string_view> names = panelNamesOn(nullptr);
    std::erase_if(names, [&](std::string_view name) {
        return std::find(std::begin(kPageOnly), std::end(kPageOnly), name) != std::end(kPageOnly);
    });
    return names;
}

} // namespace exercise
