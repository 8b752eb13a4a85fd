// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1.h"

#include "announcer.h"
#include "appearance.h"
#include "coredescription.h"
#include "description.h"
#include "form1layout.h"
#include "form2.h"
#include "linedlabel.h"
#include "panelswindow.h"
#include "panelview.h"
#include "placement.h"
#include "pushbutton.h"
#include "twips.h"
#include "windowshowing.h"
#include "workingballoon.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>

#include <string>
#include <utility>
#include <variant>

#include <string_view>

namespace {

// The view borrows the array's bytes, so the array must outlive it. Callers therefore keep the
// array in a named local until handle() has returned, and never pass a temporary.
std::string_view utf8View(const QByteArray &utf8)
{
    return std::string_view(utf8.constData(), std::size_t(utf8.size()));
}

QString fromUtf8(const std::string &text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// One callable of a lambda for each operation.
template <typename... Lambdas> struct Overloaded : Lambdas... {
    using Lambdas::operator()...;
};
// Lets the compiler work out the template arguments from the lambdas given in braces, since their
// types have no names to write out.
template <typename... Lambdas> Overloaded(Lambdas...) -> Overloaded<Lambdas...>;

// A control's text, whatever kind of control it is.
void setControlText(QWidget *control, const QString &text)
{
    // The first kind that matches takes the text; a widget of none of these kinds is left as it
    // was, without a report.
    if (auto *box = qobject_cast<QLineEdit *>(control)) {
        box->setText(text);
        box->setCursorPosition(0); // a box too narrow for the text shows its beginning
    } else if (auto *label = qobject_cast<QLabel *>(control)) {
        label->setText(text);
    } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        button->setText(text);
    } else if (auto *lined = qobject_cast<LinedLabel *>(control)) {
        lined->setText(text);
    }
}

} // namespace

// The order matters: the controls are built first, then their signals are connected, then the
// exercise's opening operations are applied to them, and focus and placement come last. Nothing
// here shows the window; that is left to the caller.
Form1::Form1(QWidget *parent, const std::string &address)
    : QWidget(parent)
    , m_announcer(new Announcer(this))
    , m_workingBalloon(new WorkingBalloon(*exercise::mainWindow().workingBalloon, this))
{
    const exercise::WindowSpec &window = exercise::mainWindow();
    setObjectName(QString::fromLatin1(window.name));
    // The result boxes are disabled and carry their working as tooltips,
    // which must show also while another window is active, or with no
    // window manager to make this one active.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    appearance::setUpFixedWindow(this, QString::fromUtf8(window.title),
        clientSizeOf(window.clientWidth, window.clientHeight), qColor(window.background));
    m_controls = buildControls(this, form1layout::controls());

    for (const exercise::ControlSpec &control : window.controls) {
        // The statement's paragraphs after the first lie level with their rows.
        if (!control.paragraphRows.empty()) {
            // Paragraph tops are measured from the statement's own top, not the window's: with the
            // statement at y 20 and a row at y 65, the paragraph starts at 45.
            auto *statement = m_controls.control<LinedLabel>(control.name);
            QList<qreal> rowTops;
            for (const char *row : control.paragraphRows)
                rowTops.append(m_controls.control<QWidget>(row)->y() - statement->y());
            statement->setParagraphTops(rowTops);
        }
        if (control.input) {
            // textChanged also fires when the program sets the text, so the handler has to tell
            // the two cases apart by m_writingBoxes.
            connect(m_controls.control<QLineEdit>(control.name), &QLineEdit::textChanged, this,
                [this, box = control.name](const QString &text) {
                    if (m_writingBoxes) // the exercise's own text, not the learner's
                        return;
                    const QByteArray utf8 = text.toUtf8();
                    handle({ .window = exercise::mainWindow().name,
                        .control = box,
                        .kind = exercise::EventKind::TextChanged,
                        .text = utf8View(utf8) });
                });
        }
        if (control.kind == exercise::ControlKind::PushButton) {
            auto *button = m_controls.control<PushButton>(control.name);
            // The name is captured by value because the loop's reference is gone by the time of a
            // click. The event names no kind and so keeps its default one.
            connect(button, &QPushButton::clicked, this, [this, button, name = control.name] {
                handle({ .window = exercise::mainWindow().name, .control = name },
                    button->clickedFromKeyboard() ? windowshowing::ShownBy::Keyboard
                                                  : windowshowing::ShownBy::Pointer);
            });
        }
    }
    m_helpButton = m_controls.control<PushButton>(exercise::kHelpButton);
    // pressed() comes as the button goes down and clicked() only on its release, so the help
    // window is built in between and the click itself has less to do.
    connect(m_helpButton, &QPushButton::pressed, this, &Form1::prepareHelp);

    // Applied with showing false, so that a ShowWindow among the opening operations does not show
    // a half-constructed window. The comma serves only this call; handle() puts the system's
    // separator into each later event.
    apply(m_exercise.start({
              .address = address,
              .seed = 0,
              .decimalSeparator = ",",
          }),
        windowshowing::ShownBy::Pointer, false, m_announcer);
    // By the toolkit's default the key is heard only while this window is the active one.
    new QShortcut(kPanelsKey, this, this, &Form1::showPanels);

    // The window is first shown in the middle of the screen, and stays on it
    // when "Проверить>" widens it.
    m_controls.control<QWidget>(window.firstFocus)->setFocus();
    placement::centreAndKeepOnScreen(this);
}

// Defined here, where the included headers give the full types of the help and panels windows that
// the smart pointers delete.
Form1::~Form1() = default;

// The way in for every event after the start, from this window, the help window and the panels
// alike: the exercise answers with a list of operations, and apply() carries them out. The event
// is taken by value so that the separator can be filled in here.
void Form1::handle(exercise::Event event, windowshowing::ShownBy by)
{
    // The regional settings as they are now, as at each calculation.
    const QByteArray separator = decimalSeparator();
    event.decimalSeparator = utf8View(separator);
    // A window name that is neither the main nor the help window's is taken for a panel's. What
    // follows is then announced through the panels' window, where the learner is working, and
    // otherwise through this one.
    const bool fromPanel = event.window != exercise::mainWindow().name
        && event.window != exercise::helpWindow().name;
    apply(m_exercise.handle(event), by, true,
        fromPanel && m_panels ? m_panels->announcer() : m_announcer);
}

// The first call builds the panels' window, connects it, fills it and places it; later calls only
// bring the same window forward, with its contents and position kept.
void Form1::showPanels()
{
    if (!m_panels) {
        m_panels = std::make_unique<PanelsWindow>(desktopPanels());
        connect(m_panels.get(), &PanelsWindow::edited, this,
            [this](const char *panel, const char *element, const QString &text) {
                const QByteArray utf8 = text.toUtf8();
                handle({ .window = panel,
                    .control = element,
                    .kind = exercise::EventKind::TextChanged,
                    .text = utf8View(utf8) });
            });
        connect(m_panels.get(), &PanelsWindow::pressed, this,
            [this](const char *panel, const char *element) {
                handle({ .window = panel, .control = element });
            });
        connect(m_panels.get(), &PanelsWindow::focused, this,
            [this](const char *panel, const char *element) {
                handle(
                    { .window = panel, .control = element, .kind = exercise::EventKind::Focused });
            });
        connect(m_panels.get(), &PanelsWindow::backAsked, this, [this] {
            // Goes back to the window the exercise counts as shown, since the main window is
            // hidden while the help is up.
            QWidget *shown = m_exercise.shownWindow() == exercise::helpWindow().name && m_help
                ? static_cast<QWidget *>(m_help.get())
                : this;
            shown->raise();
            shown->activateWindow();
        });
        // Each panel is attached so that the exercise's answer fills it with the present state.
        // The null announcer drops whatever these operations would say.
        for (const PanelView *panel : m_panels->panels())
            apply(m_exercise.attach(panel->description().name), windowshowing::ShownBy::Pointer,
                true, nullptr);
        const exercise::WindowSpec &window = exercise::mainWindow();
        // The width comes from the description, not from the window as it is now, which a
        // SetClientWidth may have changed.
        m_panels->placeBeside(*this, clientSizeOf(window.clientWidth, window.clientHeight).width());
    }
    m_panels->show();
    m_panels->raise();
    m_panels->activateWindow();
}

// Null also stands for the help window before it is made, so operations on its controls are then
// skipped.
const BuiltControls *Form1::controlsOf(const std::string &window) const
{
    if (window == exercise::mainWindow().name)
        return &m_controls;
    if (window == exercise::helpWindow().name && m_help)
        return &m_help->controls();
    return nullptr; // a panel: the panels' window carries out what names it
}

// Carries out the operations in the order given, but holds the announcements back until the end.
// With showing false, ShowWindow is skipped and the rest still takes effect; a null announcer
// discards the speech.
void Form1::apply(const exercise::Operations &operations, windowshowing::ShownBy by, bool showing,
    Announcer *announcer)
{
    QStringList saidOnceAtTheEnd;
    // Null when the window or the control is not found here; the handlers below test for it and
    // pass over such an operation.
    const auto controlOf = [this](const std::string &window, const std::string &name) {
        const BuiltControls *controls = controlsOf(window);
        return controls ? controls->find(fromUtf8(name)) : nullptr;
    };
    for (const exercise::Operation &operation : operations) {
        // The panels' window is asked first, and an operation it reports as carried out goes no
        // further.
        if (m_panels && m_panels->apply(operation, saidOnceAtTheEnd))
            continue;
        // std::visit needs a callable for each kind of operation, so a new kind does not compile
        // until it is named here, if only with an empty body.
        std::visit(
            Overloaded {
                [&](const exercise::SetText &o) {
                    if (QWidget *control = controlOf(o.window, o.control)) {
                        // Setting a box's text emits textChanged at once, inside this call.
                        // Without the flag the exercise's own text would come back to it as the
                        // learner's input. The earlier value is restored, not plain false, so that
                        // a nested write does not lower the flag too early.
                        const bool writing = std::exchange(m_writingBoxes, true);
                        setControlText(control, fromUtf8(o.text));
                        m_writingBoxes = writing;
                    }
                },
                [&](const exercise::SetDescription &o) {
                    if (QWidget *control = controlOf(o.window, o.control)) {
                        // The same text goes to the tooltip and to assistive technology, so that
                        // the working can be read without a pointer.
                        control->setToolTip(fromUtf8(o.text));
                        control->setAccessibleDescription(fromUtf8(o.text));
                    }
                },
                [&](const exercise::SetShown &o) {
                    if (QWidget *control = controlOf(o.window, o.control))
                        control->setVisible(o.shown);
                },
                [&](const exercise::SetEnabled &o) {
                    if (QWidget *control = controlOf(o.window, o.control))
                        control->setEnabled(o.enabled);
                },
                [&](const exercise::SetClientWidth &o) {
                    if (o.window == exercise::mainWindow().name) {
                        // Only the width changes; the height is again the description's.
                        appearance::setFixedClientSize(
                            this, clientSizeOf(o.twips, exercise::mainWindow().clientHeight));
                    }
                },
                [&](const exercise::ShowWindow &o) {
                    if (showing)
                        showWindow(o.window, by);
                },
                [&](const exercise::OpenDialog &o) {
                    // The box runs its own event loop, so the operations after this one, and the
                    // announcement, wait until it is closed.
                    if (o.dialog == exercise::aboutBox().name && m_help)
                        m_help->showAboutBox();
                },
                [&](const exercise::Announce &o) { saidOnceAtTheEnd.append(fromUtf8(o.text)); },
                [&](const exercise::ShowWorking &o) {
                    if (o.window == exercise::mainWindow().name) {
                        m_workingBalloon->showIn(
                            twips::rect(o.area.left, o.area.top, o.area.width, o.area.height),
                            fromUtf8(o.heading), fromUtf8(o.text));
                    }
                },
                // A panel not drawn, and the link, which is the web page's.
                [](const exercise::SetList &) {},
                [](const exercise::SetPicture &) {},
                [](const exercise::SetAddress &) {},
                [](const exercise::CopyText &) {},
                [](const exercise::SavePackage &) {},
                [](const exercise::SetInvalid &) {},
                [](const exercise::SetSlip &) {},
                [](const exercise::SetTable &) {},
                [](const exercise::Focus &) {},
            },
            operation);
    }
    // Said once, all of it: a second message would cut the first one short.
    if (announcer && !saidOnceAtTheEnd.isEmpty())
        announcer->announce(saidOnceAtTheEnd.join(u' '));
}

QByteArray Form1::decimalSeparator()
{
    // Returned as bytes because the separator need not be a single ASCII character: the Arabic
    // one, U+066B, takes two bytes in UTF-8, D9 AB.
    return QLocale::system().decimalPoint().toUtf8();
}

// Safe to call repeatedly: only the first call does anything. The window gets no parent, so it is
// a top-level window of its own and stays visible when this one is hidden; m_help owns it.
void Form1::prepareHelp()
{
    if (!m_help) {
        m_help = std::make_unique<Form2>();
        connect(m_help.get(), &Form2::pressed, this,
            [this](const char *button, windowshowing::ShownBy by) {
                // A press in the help window takes the same path as one here, under that window's
                // name, and the exercise decides which window follows.
                handle({ .window = exercise::helpWindow().name, .control = button }, by);
            });
        m_help->prepare();
    }
}

// One window is shown at a time: the other one is hidden first.
void Form1::showWindow(const std::string &window, windowshowing::ShownBy by)
{
    if (window == exercise::helpWindow().name) {
        // Needed even though the button's press prepares the window, as m_help is used right below
        // and must not be null.
        prepareHelp();
        hide();
        windowshowing::show(m_help.get(), by);
    } else if (window == exercise::mainWindow().name) {
        // The help window may never have been opened.
        if (m_help)
            m_help->hide();
        windowshowing::show(this, by);
    }
}

void Form1::closeEvent(QCloseEvent *event)
{
    event->accept();
    // Quits outright: the toolkit's own quitting waits for the last visible window to close, so an
    // open panels' window would keep the program running.
    QCoreApplication::quit();
}
