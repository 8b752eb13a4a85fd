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
#include "placement.h"
#include "pushbutton.h"
#include "twips.h"
#include "windowshowing.h"
#include "workingballoon.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <string_view>

namespace {

// Connects the widgets to the exercise: a signal is turned into UTF-8 and handed to the exercise,
// and the effects that come back are written to the widgets. New text in an input box takes the
// short path through inputChanged(), which sets one caption; button presses, the first load and
// the return from the help window go through applyEffects(). Widgets are looked up by the names in
// the window's description, so the control table must be built before anything is connected or
// applied. The help window is made once, on demand, and kept for later visits.
std::string_view utf8View(const QByteArray &utf8)
{
    return std::string_view(utf8.constData(), std::size_t(utf8.size()));
}

QString fromUtf8(const std::string &text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

Form1::Form1(QWidget *parent)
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
            auto *statement = m_controls.control<LinedLabel>(control.name);
            QList<qreal> rowTops;
            // The tops are counted from the label's own top: with the label at y = 40 and a row at
            // y = 120, that row's paragraph starts at 80.
            for (const char *row : control.paragraphRows)
                rowTops.append(m_controls.control<QWidget>(row)->y() - statement->y());
            statement->setParagraphTops(rowTops);
        }
        if (control.input) {
            // The lambda keeps the name's pointer and not the loop's control; the characters it
            // points to must stay in place as long as the window does.
            connect(m_controls.control<QLineEdit>(control.name), &QLineEdit::textChanged, this,
                [this, box = control.name](const QString &text) { inputChanged(box, text); });
        }
        if (control.kind == exercise::ControlKind::PushButton) {
            connect(m_controls.control<QPushButton>(control.name), &QPushButton::clicked, this,
                [this, button = control.name] {
                    // The view points into a temporary byte array that lives to the end of this
                    // statement, so it is valid while press() runs. The separator is asked for at
                    // each press and not kept.
                    applyEffects(m_exercise.press(
                        exercise::mainWindow().name, button, utf8View(decimalSeparator())));
                });
        }
    }
    m_helpButton = m_controls.control<PushButton>(exercise::kHelpButton);
    connect(m_helpButton, &QPushButton::pressed, this, &Form1::prepareHelp);

    // Needs m_controls filled, as the effects find their widgets there, and comes before the
    // placement below, as they may change the window's width.
    applyEffects(m_exercise.load());

    // The window is first shown in the middle of the screen, and stays on it
    // when "Проверить>" widens it.
    m_controls.control<QWidget>(window.firstFocus)->setFocus();
    placement::centreAndKeepOnScreen(this);
}

// Defined here, where Form2 is a complete type: the header only declares it, and the unique_ptr
// needs the whole type to delete it.
Form1::~Form1() = default;

Form1::PanelMode Form1::panelMode() const
{
    return m_exercise.panelMode() == exercise::PanelMode::Expanded ? PanelMode::Expanded
                                                                   : PanelMode::Collapsed;
}

void Form1::inputChanged(const char *box, const QString &text)
{
    // Held in a variable of its own because the view passed on the next line does not own its
    // bytes.
    const QByteArray utf8 = text.toUtf8();
    const exercise::CaptionWrite caption = m_exercise.inputChanged(box, utf8View(utf8));
    m_controls.control<QLabel>(caption.caption.c_str())->setText(fromUtf8(caption.text));
}

// A part that is absent or empty changes nothing. The width is set before the visibility, so
// controls that appear do so in a window already of its new size. The way of showing in "by"
// counts for this window only; openHelp() works out its own from the help button.
void Form1::applyEffects(const exercise::Effects &effects, windowshowing::ShownBy by)
{
    for (const exercise::ResultWrite &result : effects.results)
        writeResult(result);
    if (const auto &view = effects.workingView) {
        m_workingBalloon->showIn(
            twips::rect(view->area.left, view->area.top, view->area.width, view->area.height),
            fromUtf8(view->heading), fromUtf8(view->text));
    }
    if (!effects.announcement.empty())
        m_announcer->announce(fromUtf8(effects.announcement));
    if (effects.clientWidth) {
        appearance::setFixedClientSize(
            this, clientSizeOf(*effects.clientWidth, exercise::mainWindow().clientHeight));
    }
    for (const auto &[control, visible] : effects.visibility)
        m_controls.control<QWidget>(control.c_str())->setVisible(visible);
    if (effects.window == exercise::helpWindow().name)
        openHelp();
    else if (effects.window == exercise::mainWindow().name)
        windowshowing::show(this, by);
}

void Form1::writeResult(const exercise::ResultWrite &result)
{
    // A box too narrow for the whole text shows its beginning.
    auto *box = m_controls.control<QLineEdit>(result.box.c_str());
    box->setText(fromUtf8(result.text));
    // setText() leaves the cursor at the end of the text, and the box scrolls to wherever the
    // cursor is.
    box->setCursorPosition(0);
    // An empty working clears both the tooltip and the description, so nothing of an earlier
    // result stays with the box.
    const QString working = fromUtf8(result.working);
    box->setToolTip(working);
    box->setAccessibleDescription(working);
}

QByteArray Form1::decimalSeparator()
{
    return QLocale::system().decimalPoint().toUtf8();
}

void Form1::prepareHelp()
{
    if (!m_help) {
        m_help = std::make_unique<Form2>();
        // The help window hides itself first, and the exercise shows this
        // window again, as it was left.
        connect(m_help.get(), &Form2::backRequested, this, [this](windowshowing::ShownBy by) {
            applyEffects(
                m_exercise.press(exercise::helpWindow().name, exercise::kBackButton, {}), by);
        });
        m_help->prepare();
    }
}

void Form1::openHelp()
{
    // Does nothing when the button's press has already made the window. Called again because the
    // lines below rely on m_help being set, whichever way the click came about.
    prepareHelp();
    hide();
    windowshowing::show(m_help.get(),
        m_helpButton->clickedFromKeyboard() ? windowshowing::ShownBy::Keyboard
                                            : windowshowing::ShownBy::Pointer);
}

void Form1::closeEvent(QCloseEvent *event)
{
    event->accept();
    QCoreApplication::quit();
}
