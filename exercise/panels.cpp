// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "panels.h"

#include "linkpanel.h"

namespace exercise {

std::vector<std::unique_ptr<PanelRules>> makePanels()
{
    std::vector<std::unique_ptr<PanelRules>> panels;
    panels.push_back(std::make_unique<LinkPanel>());
    return panels;
}

std::vector<const PanelSpec *> panelSpecs()
{
    std::vector<const PanelSpec *> specs;
    for (const std::unique_ptr<PanelRules> &panel : makePanels())
        specs.push_back(&panel->spec());
    return specs;
}

} // namespace exercise
