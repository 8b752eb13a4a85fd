// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "panelslip.h"

#include "fonts.h"
#include "panelpicture.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// The size is passed along, so text holding a NUL character is not cut short there.
QString fromUtf8(const std::string &text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Plain text keeps a "<" or "&" in the exercise's words from being read as markup.
QLabel *wrappedLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

PanelSlip::PanelSlip(QWidget *parent)
    : QFrame(parent)
    , m_title(wrappedLabel(this))
    , m_task(wrappedLabel(this))
    , m_picture(new PanelPicture(this))
    , m_link(new QLabel(this))
    , m_lines(new QWidget(this))
{
    setFrameShape(QFrame::StyledPanel);
    m_title->setFont(fonts::fontFor(exercise::FontRole::Bold));
    // The link opens in the desktop's browser.
    m_link->setTextFormat(Qt::RichText);
    m_link->setOpenExternalLinks(true);
    m_link->setWordWrap(true);
    m_link->setTextInteractionFlags(Qt::TextBrowserInteraction);
    auto *layout = new QVBoxLayout(this);
    // This order is the slip's order from top to bottom; the casts give the list one element type.
    for (QWidget *part : { static_cast<QWidget *>(m_title), static_cast<QWidget *>(m_task),
             static_cast<QWidget *>(m_picture), static_cast<QWidget *>(m_link), m_lines })
        layout->addWidget(part);
    (new QVBoxLayout(m_lines))->setContentsMargins(0, 0, 0, 0);
}

// May be called again: the fixed parts are overwritten, the lines rebuilt.
void PanelSlip::setSlip(const exercise::SetSlip &slip)
{
    m_title->setText(fromUtf8(slip.title));
    setAccessibleName(m_title->text());
    m_task->setText(fromUtf8(slip.task));
    m_picture->setDrawing(fromUtf8(slip.pictureName), slip.drawing);
    // Escaping keeps a quote in the address from ending the attribute. Both values go in one arg()
    // call, so a "%20" in the address is not taken for a place marker.
    m_link->setText(
        QStringLiteral("<a href=\"%1\">%2</a>")
            .arg(fromUtf8(slip.link).toHtmlEscaped(), fromUtf8(slip.linkText).toHtmlEscaped()));
    // Deleting a label also takes it out of the layout, which itself stays for the new lines.
    qDeleteAll(m_lines->findChildren<QLabel *>(Qt::FindDirectChildrenOnly));
    // A copy, as the slip is const. Two notes and the blank "Name" make four lines, the third
    // "Name ______", the sheet last.
    std::vector<std::string> lines = slip.notes;
    for (const std::string &blank : slip.blanks)
        lines.push_back(blank + " ______");
    lines.push_back(slip.sheet);
    for (const std::string &text : lines) {
        // Made on m_lines, where the next call finds it to delete.
        QLabel *line = wrappedLabel(m_lines);
        line->setText(fromUtf8(text));
        m_lines->layout()->addWidget(line);
    }
}
