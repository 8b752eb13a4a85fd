// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "linkpanel.h"

#include "link.h"
#include "rules.h"

#include <string>

namespace exercise {

namespace {

    // Shows the link to the current urn and copies it on request. Each handler returns a list of
    // operations for the front end and keeps nothing itself; the link is read afresh from the
    // exercise each time. Attaching, changed counts and a followed address all go through
    // showAddress. Copying takes two rounds: a press asks for the copy, and a later event brings
    // the result to the status line.
    constexpr const char *kPanelName = "LinkPanel";
    constexpr const char *kAbout = "about";
    constexpr const char *kAddress = "address";
    constexpr const char *kCounts = "counts";
    constexpr const char *kInFile = "inFile";
    constexpr const char *kCopy = "copy";
    constexpr const char *kStatus = "status";

    constexpr const char *kAboutLink = "По этой ссылке задача откроется с теми же числами шаров; "
                                       "ее можно отправить ученику или классу.";

    // The operations below find their elements by these names, so the two must agree.
    constexpr PanelElement kElements[] = {
        { kAbout, ElementKind::Paragraph, kAboutLink },
        // Not an output, which a screen reader would read at every key.
        { kAddress, ElementKind::Paragraph, "" },
        // Opened from a file: what works on another computer.
        { kCounts, ElementKind::Paragraph, "" },
        { kInFile, ElementKind::Paragraph, "" },
        { kCopy, ElementKind::Button, "Скопировать ссылку" },
        { kStatus, ElementKind::Status, "" },
        { "teacher", ElementKind::Link, "Для учителя: варианты для класса и ответы", nullptr,
            "teacher" },
    };

    constexpr PanelDescription kDescription { kPanelName, "Ссылка на эту урну", kElements };

    Operations showAddress(const Exercise &exercise)
    {
        // The status is written even when there is no remark, which clears an old message about
        // copying: that one spoke of the previous link.
        Operations operations { SetText { kPanelName, kAddress, exercise.linkAddress() },
            SetText { kPanelName, kStatus, exercise.linkRemark() } };
        const bool file = isFileAddress(exercise.pageAddress());
        if (file) {
            const UrnLink link = linkTo(exercise.counts(), exercise.seed());
            operations.emplace_back(SetText { kPanelName, kCounts, countsLine(link.counts) });
            // Gives, for example, "zadacha2.html#urn=2-1-0-0-3-4" after the label, to be added to
            // wherever the other copy lies.
            operations.emplace_back(SetText { kPanelName, kInFile,
                kInOwnFile + std::string(fileNameOf(exercise.pageAddress()))
                    + exercise.linkFragment() });
        }
        // Sent in both cases, so the two lines are also hidden when the page is not a file; their
        // texts are then left alone.
        operations.emplace_back(SetShown { kPanelName, kCounts, file });
        operations.emplace_back(SetShown { kPanelName, kInFile, file });
        return operations;
    }

} // namespace

const PanelDescription &LinkPanel::description() const
{
    return kDescription;
}

Operations LinkPanel::attached(const Exercise &exercise)
{
    // Only this method sets the text above the link; showAddress leaves it as it is.
    Operations operations { SetText { kPanelName, kAbout,
        isFileAddress(exercise.pageAddress()) ? kOnlyOnThisComputer : kAboutLink } };
    Operations shown = showAddress(exercise);
    operations.insert(operations.end(), shown.begin(), shown.end());
    return operations;
}

Operations LinkPanel::handle(const Event &event, Exercise &exercise)
{
    // The results of copying must also carry the button's name to get past this check, which is
    // why CopyText is given it.
    if (event.control != kCopy)
        return {};
    switch (event.kind) {
    // Emptying the status removes the result of an earlier press while the new one is pending.
    case EventKind::Pressed:
        // Said only once the browser has done it, or refused.
        return { SetText { kPanelName, kStatus, "" },
            CopyText { exercise.linkAddress(), kPanelName, kCopy } };
    case EventKind::Succeeded:
        return { SetText { kPanelName, kStatus, "Ссылка скопирована в буфер обмена." } };
    case EventKind::Failed:
        return { SetText { kPanelName, kStatus,
            "Браузер не дал скопировать ссылку. Выделите ее выше и скопируйте сами." } };
    // Listed instead of a default, so that a compiler can warn when a new kind of event is not
    // handled.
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

Operations LinkPanel::addressFollowed(std::string_view, Exercise &exercise)
{
    // The address itself is not needed, as showAddress takes everything from the exercise.
    return showAddress(exercise);
}

} // namespace exercise
