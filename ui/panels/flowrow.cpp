// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "flowrow.h"

#include <QWidget>

#include <algorithm>

FlowRow::FlowRow(QWidget *parent)
    : QLayout(parent)
{
    // arrange() starts at the rectangle's own edges and reads no margins.
    setContentsMargins(0, 0, 0, 0);
}

FlowRow::~FlowRow()
{
    // Items still in the list belong to the layout; one handed out by takeAt() has left it.
    qDeleteAll(m_items);
}

void FlowRow::addItem(QLayoutItem *item)
{
    m_items.append(item);
}

QLayoutItem *FlowRow::takeAt(int index)
{
    // A null result ends the usual loop that takes index 0 until nothing is left.
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

int FlowRow::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), false);
}

// As wide as its widest item, so that any width lays it out.
QSize FlowRow::minimumSize() const
{
    QSize size;
    for (const QLayoutItem *item : m_items)
        size = size.expandedTo(item->minimumSize());
    return size;
}

QSize FlowRow::sizeHint() const
{
    // The preferred size is a single line: widths 80 and 60 with spacing 6 give 80, then 146.
    int width = 0;
    int height = 0;
    for (const QLayoutItem *item : m_items) {
        width += item->sizeHint().width() + (width ? spacing() : 0);
        height = std::max(height, item->sizeHint().height());
    }
    return { width, height };
}

void FlowRow::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowRow::arrange(const QRect &rect, bool move) const
{
    // spacing() can be negative when none is set, which would make items overlap.
    const int gap = std::max(spacing(), 0);
    int x = rect.x();
    int y = rect.y();
    int lineHeight = 0;
    for (QLayoutItem *item : m_items) {
        // Hidden widgets take neither room nor a gap.
        if (item->isEmpty())
            continue;
        QSize size = item->sizeHint();
        // In a row of 200, a hint of 300 shrinks to 200, but to no less than the item's minimum.
        size.setWidth(std::min(size.width(), std::max(rect.width(), item->minimumSize().width())));
        // The first item of a line never wraps, so an overwide one leaves no empty line above it.
        // right() is the last pixel inside, hence the 1: in a row of 200 from 0, an item from 120
        // to 200 still fits.
        if (x > rect.x() && x + size.width() > rect.right() + 1) {
            x = rect.x();
            y += lineHeight + gap;
            lineHeight = 0;
        }
        if (move)
            item->setGeometry(QRect(QPoint(x, y), size));
        x += size.width() + gap;
        lineHeight = std::max(lineHeight, size.height());
    }
    return y + lineHeight - rect.y();
}
