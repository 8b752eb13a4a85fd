// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "panelswindow.h"

#include "announcer.h"
#include "panels.h"
#include "panelview.h"
#include "placement.h"
#include "programpalette.h"

#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The width that holds a drawing of the panels at its own size, and the
// height most screens have room for.
constexpr QSize kSize { 430, 640 };
constexpr int kGap = 8; // pixels between the two windows' frames

} // namespace

std::vector<const exercise::PanelDescription *> desktopPanels()
{
    const std::vector<const exercise::PanelDescription *> all = exercise::panelDescriptions();
    std::vector<const exercise::PanelDescription *> shown;
    for (std::string_view name : exercise::desktopPanelNames()) {
        const auto found = std::find_if(all.begin(), all.end(),
            [name](const exercise::PanelDescription *panel) { return panel->name == name; });
        if (found != all.end())
            shown.push_back(*found);
    }
    return shown;
}

PanelsWindow::PanelsWindow(
    const std::vector<const exercise::PanelDescription *> &panels, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_announcer(new Announcer(this))
{
    setObjectName(QStringLiteral("PanelsWindow"));
    setWindowTitle(QString::fromUtf8(exercise::kDesktopPanelsTitle));
    setPalette(programPalette());
    setAutoFillBackground(true);
    resize(kSize);

    // Everything made on the window, as no screen reader is to take any of
    // it for a window of its own.
    auto *scroll = new QScrollArea(this);
    auto *column = new QWidget(scroll);
    auto *layout = new QVBoxLayout(column);
    for (const exercise::PanelDescription *description : panels) {
        auto *view = new PanelView(*description, column);
        connect(view, &PanelView::edited, this,
            [this, panel = description->name](
                const char *element, const QString &text) { emit edited(panel, element, text); });
        connect(view, &PanelView::pressed, this,
            [this, panel = description->name](
                const char *element) { emit pressed(panel, element); });
        connect(view, &PanelView::focused, this,
            [this, panel = description->name](
                const char *element) { emit focused(panel, element); });
        layout->addWidget(view);
        m_panels.push_back(view);
    }
    layout->addStretch();

    scroll->setWidget(column);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    // The column takes the focus chain, not its frame.
    scroll->setFocusPolicy(Qt::NoFocus);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);

    auto *back = new QShortcut(kPanelsKey, this);
    connect(back, &QShortcut::activated, this, &PanelsWindow::backAsked);
}

PanelsWindow::~PanelsWindow() = default;

bool PanelsWindow::apply(const exercise::Operation &operation, QStringList &said)
{
    return std::any_of(m_panels.begin(), m_panels.end(),
        [&](PanelView *panel) { return panel->apply(operation, said); });
}

void PanelsWindow::placeBeside(const QWidget &window, int windowWidestClientWidth)
{
    const QScreen *screen = window.screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QRect main = window.frameGeometry();
    const int frameExtra = main.width() - window.width();
    const int frameHeight = main.height() - window.height();
    resize(width(), std::min(kSize.height(), available.height() - frameHeight));
    const int outerWidth = width() + frameExtra;
    // Right of the main window at its widest, else left of it, else where
    // it fits.
    const int right = main.x() + windowWidestClientWidth + frameExtra + kGap;
    const int left = main.x() - kGap - outerWidth;
    QRect frame(QPoint(right, main.y()), QSize(outerWidth, height() + frameHeight));
    if (frame.right() > available.right() && left >= available.left())
        frame.moveLeft(left);
    move(placement::keptOn(available, frame));
}
