// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "form2.h"
#include "rules.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <variant>

namespace urntest {

// The help window alone, without the main window that normally carries
// out what the exercise says of its presses: hands them to an exercise of
// its own and does what concerns this window, hidden when another window is
// to be shown and opening the information box. The windows asked for are
// kept, in order.
class HelpAlone : public QObject {
public:
    explicit HelpAlone(Form2 &help)
    {
        connect(&help, &Form2::pressed, this, [this, &help](const char *button) {
            for (const exercise::Operation &operation :
                m_exercise.handle({ .window = "Form2", .control = button })) {
                if (const auto *show = std::get_if<exercise::ShowWindow>(&operation)) {
                    shownWindows.append(QString::fromStdString(show->window));
                    help.hide();
                } else if (std::holds_alternative<exercise::OpenDialog>(operation)) {
                    help.showAboutBox();
                }
            }
        });
    }

    QStringList shownWindows;

private:
    exercise::Exercise m_exercise;
};

} // namespace urntest
