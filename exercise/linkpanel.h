// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "panels.h"

// The link to the urn the learner sees, to copy and send, and the way to
// the teacher's page.
namespace exercise {

class LinkPanel final : public PanelRules {
public:
    const PanelDescription &description() const override;
    Operations attached(const Exercise &exercise) override;
    Operations handle(const Event &event, Exercise &exercise) override;
    Operations countsChanged(const Exercise &exercise) override;
    Operations addressFollowed(std::string_view fragment, Exercise &exercise) override;
};

} // namespace exercise
