// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "linkpanel.h"

#include "rules.h"

namespace exercise {

namespace {

    constexpr const char *kPanelName = "LinkPanel";
    constexpr const char *kAddress = "address";
    constexpr const char *kCopy = "copy";
    constexpr const char *kStatus = "status";

    constexpr PanelElement kElements[] = {
        { "about", ElementKind::Paragraph,
            "По этой ссылке задача откроется с теми же числами шаров; ее можно отправить "
            "ученику или классу." },
        // Not an output, which a screen reader would read at every key.
        { kAddress, ElementKind::Paragraph, "" },
        { kCopy, ElementKind::Button, "Скопировать ссылку" },
        { kStatus, ElementKind::Status, "" },
        { "teacher", ElementKind::Link, "Для учителя: варианты для класса и ответы", nullptr,
            "teacher" },
    };

    constexpr PanelDescription kDescription { kPanelName, "Ссылка на эту урну", kElements };

    Operations showAddress(const Exercise &exercise)
    {
        return { SetText { kPanelName, kAddress, exercise.linkAddress() },
            SetText { kPanelName, kStatus, "" } };
    }

} // namespace

const PanelDescription &LinkPanel::description() const
{
    return kDescription;
}

Operations LinkPanel::attached(const Exercise &exercise)
{
    return showAddress(exercise);
}

Operations LinkPanel::handle(const Event &event, Exercise &exercise)
{
    if (event.control != kCopy)
        return {};
    switch (event.kind) {
    case EventKind::Pressed:
        // Said only once the browser has done it, or refused.
        return { SetText { kPanelName, kStatus, "" },
            CopyText { exercise.linkAddress(), kPanelName, kCopy } };
    case EventKind::Succeeded:
        return { SetText { kPanelName, kStatus, "Ссылка скопирована в буфер обмена." } };
    case EventKind::Failed:
        return { SetText { kPanelName, kStatus,
            "Браузер не дал скопировать ссылку. Выделите ее выше и скопируйте сами." } };
    case EventKind::TextChanged:
    case EventKind::Focused:
        break;
    }
    return {};
}

Operations LinkPanel::countsChanged(const Exercise &exercise)
{
    return showAddress(exercise);
}

} // namespace exercise
