// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "placement.h"

#include <QEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace {

// Follows the window's resizes; it lives as the window's child.
class WidthFollower : public QObject {
public:
    explicit WidthFollower(QWidget *window)
        : QObject(window)
        , m_window(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Resizes of a hidden window are passed over.
        if (watched == m_window && event->type() == QEvent::Resize && m_window->isVisible())
            follow(static_cast<QResizeEvent *>(event)->oldSize().width());
        return false;
    }

private:
    // Moves the window after its width changed from oldWidth, and keeps in m_movedLeft how far it
    // now stands left of where it would be.
    void follow(int oldWidth)
    {
        const QScreen *screen = m_window->screen();
        const int width = m_window->width();
        if (!screen || oldWidth <= 0 || width == oldWidth)
            return;
        QRect frame = m_window->frameGeometry();
        const int startX = frame.x();
        // Having moved 50 left, a window that narrows by 30 goes back 30 and has 20 left to
        // return.
        if (width < oldWidth) // back by what it moved for the wider window
            frame.translate(std::min(m_movedLeft, oldWidth - width), 0);
        const QPoint kept = placement::keptOn(screen->availableGeometry(), frame);
        // On a screen 1000 wide, a frame at 700 that grows to 400 is put at 600, which adds 100
        // here. A move to the right takes away from the sum, never below zero.
        m_movedLeft = std::max(0, m_movedLeft + startX - kept.x());
        if (kept != m_window->pos())
            m_window->move(kept);
    }

    QWidget *m_window;
    int m_movedLeft = 0;
};

} // namespace

namespace placement {

QPoint keptOn(const QRect &available, const QRect &frame)
{
    QPoint corner = frame.topLeft();
    // QRect::right() is the last pixel inside, so the edge lies one further.
    corner.setX(std::min(corner.x(), available.right() + 1 - frame.width()));
    corner.setY(std::min(corner.y(), available.bottom() + 1 - frame.height()));
    // The left and top limits come last so that they win: a frame 1000 wide on an 800 wide screen
    // is first put at -200, then back at 0.
    corner.setX(std::max(corner.x(), available.left()));
    corner.setY(std::max(corner.y(), available.top()));
    return corner;
}

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    // Before the first showing the frame is not known: the client area
    // stands for it.
    const QRect available = screen->availableGeometry();
    const QRect centred
        = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window->size(), available);
    window->move(keptOn(available, centred));
}

void centreAndKeepOnScreen(QWidget *window)
{
    centreOnScreen(window);
    // The window owns the follower and deletes it; call this once for a window, as each call adds
    // another.
    new WidthFollower(window);
}

} // namespace placement
