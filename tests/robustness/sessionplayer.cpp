// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sessionplayer.h"

#include "form1.h"
#include "sessionchecks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <cstdio>

namespace {

// This limit covers only the wait after a close request on the main window, so the length of a
// session does not matter to it.
constexpr int kEndWithinMs = 5000;

// The key that a keyboard sends with a piece of text: the letter or digit
// key for one ASCII letter or digit, the space bar for a blank, and no
// particular key for anything else (as an input method or compose key).
Qt::Key keyFor(const QString &piece)
{
    // A surrogate pair has size 2 and falls through to the unknown key; its text still travels
    // with the event.
    if (piece.size() == 1) {
        const char16_t c = piece[0].unicode();
        if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z'))
            return Qt::Key(c);
        // Qt's letter keys have the codes of the capitals, so 'c' becomes 'c' - 'a' + 'A', which
        // is Qt::Key_C.
        if (c >= u'a' && c <= u'z')
            return Qt::Key(c - u'a' + u'A');
        if (c == u' ')
            return Qt::Key_Space;
    }
    return Qt::Key_unknown;
}

// The widgets of a window that a pointer can reach: shown, and at least
// partly inside the window (the right panel lies outside the narrow main
// window), in the window's own order.
template <typename Control> QList<Control *> reachable(QWidget *window)
{
    QList<Control *> reachable;
    for (Control *control : window->findChildren<Control *>()) {
        // Position and size are brought into the window's coordinates, since a control may sit
        // inside a nested container.
        const QRect area(control->mapTo(window, QPoint(0, 0)), control->size());
        if (control->isVisibleTo(window) && window->rect().intersects(area))
            reachable.append(control);
    }
    return reachable;
}

QPoint pointAt(const QWidget *widget, int hundredths)
{
    // Multiplying before dividing keeps the fraction: a width of 80 at 25 hundredths gives x = 20,
    // where 25 / 100 alone would be 0.
    return QPoint(widget->width() * hundredths / 100, widget->height() / 2);
}

QString kindName(SessionAction::Kind kind)
{
    switch (kind) {
    case SessionAction::Kind::TypeText:
        return QStringLiteral("type");
    case SessionAction::Kind::CommitText:
        return QStringLiteral("input method commits");
    case SessionAction::Kind::PasteText:
        return QStringLiteral("paste");
    case SessionAction::Kind::PasteBytes:
        return QStringLiteral("paste bytes");
    case SessionAction::Kind::Key:
        return QStringLiteral("key");
    case SessionAction::Kind::Click:
        return QStringLiteral("click");
    case SessionAction::Kind::DragSelect:
        return QStringLiteral("drag across");
    case SessionAction::Kind::SpaceOnButton:
        return QStringLiteral("Space");
    case SessionAction::Kind::CloseRequest:
        return QStringLiteral("close request");
    }
    return {};
}

} // namespace

SessionPlayer::SessionPlayer(std::vector<SessionAction> actions, std::vector<int> order, bool trace)
    : m_actions(std::move(actions))
    , m_order(std::move(order))
    , m_trace(trace)
{
    // The first failure is recorded before exit(1) makes exec() in play() return, so a stuck
    // program ends the session instead of hanging it.
    m_endWatchdog.setSingleShot(true);
    m_endWatchdog.setInterval(kEndWithinMs);
    connect(&m_endWatchdog, &QTimer::timeout, this, [this] {
        fail(QStringLiteral("the program did not end after the close request on its main window"));
        QCoreApplication::exit(1);
    });
}

// Defined here, where Form1 is a complete type, as the unique_ptr to it needs for deletion.
SessionPlayer::~SessionPlayer() = default;

bool SessionPlayer::play()
{
    // m_next lives across runs, so a new run goes on with the action after the one that closed the
    // last. An empty order starts no run and counts as success.
    while (m_next < m_order.size() && m_failure.isEmpty()) {
        m_form = std::make_unique<Form1>();
        // The form and its expected results are made anew together, so both start from their
        // initial state in each run.
        m_expected = new ExpectedResults(*m_form);
        m_mainCloseRequested = false;
        m_helpWasShown = false;
        ++m_figures.programRuns;
        m_form->show();
        if (!checkNow(nullptr))
            break;

        // The zero timer fires only once exec() is running; an exit() called before that would
        // have no effect on the loop.
        QTimer::singleShot(0, this, &SessionPlayer::playProgramRun);
        const int exitCode = QApplication::exec();
        // A watchdog left running would fire during the next run and report a failure there.
        m_endWatchdog.stop();
        // Read before the form is reset, because the form owns the expected results and deletes
        // them.
        m_figures.calculations += m_expected->calculations();
        // The exit code tells something only after a close request; otherwise playProgramRun()
        // chose it itself.
        if (m_failure.isEmpty() && m_mainCloseRequested) {
            if (exitCode != 0)
                fail(QStringLiteral("the program ended with %1").arg(exitCode));
            for (const QWidget *window : QApplication::topLevelWidgets()) {
                if (window->isVisible())
                    fail(QStringLiteral("%1 still shows after the program ended")
                             .arg(window->objectName()));
            }
        }
        m_expected = nullptr;
        m_form.reset();
    }
    return m_failure.isEmpty();
}

// One run of the program, from inside its event loop.
void SessionPlayer::playProgramRun()
{
    while (m_next < m_order.size()) {
        // m_next moves on before the action is played, because an action that opens the
        // information box plays further ones from the same list before it returns. This loop then
        // resumes after those.
        playAction(m_order[m_next++]);
        QCoreApplication::processEvents();
        if (!m_failure.isEmpty()) {
            QCoreApplication::exit(1);
            return;
        }
        // Tested before the invariants, so they are not checked on a main window that was just
        // asked to close. Returning hands control back to the event loop, which has to end by
        // itself.
        if (m_mainCloseRequested) {
            // The event loop must return now; the watchdog says if it does not.
            m_endWatchdog.start();
            return;
        }
        if (!checkNow(nullptr)) {
            QCoreApplication::exit(1);
            return;
        }
    }
    QCoreApplication::exit(0); // the session is over with the program still running
}

// Armed before each action on the help window: if the action opened the
// information box, the following actions are played on the box, from
// inside its event loop, until one of them closes it.
void SessionPlayer::playInsideInformationBox()
{
    // When the action opened no box, the timer fires in a later processEvents() and finds no
    // message box here.
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box)
        return;
    ++m_figures.informationBoxes;
    if (checkNow(box)) {
        while (m_next < m_order.size() && box->isVisible()) {
            playAction(m_order[m_next++]);
            QCoreApplication::processEvents();
            if (!box->isVisible())
                return; // its event loop ends, and the checks go on over the help window
            if (!m_failure.isEmpty() || !checkNow(box))
                break;
        }
    }
    // Closing the box lets the blocked action return to playProgramRun(), which then sees the
    // failure or the end of the list and leaves the main loop.
    box->done(QMessageBox::Ok); // out of actions, or broken: unwind
}

QWidget *SessionPlayer::shownWindow() const
{
    // A modal window comes first because it blocks the others, which may still be visible behind
    // it.
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            return window;
    }
    return m_form.get();
}

// Where the keyboard's events go: the focus widget of the shown window.
QWidget *SessionPlayer::focusTarget() const
{
    QWidget *window = shownWindow();
    QWidget *focus = QApplication::focusWidget();
    // The application's focus may still be in another window; then the shown window's own
    // remembered focus widget is used, or the window itself, so that the keys have a receiver.
    if (focus && focus->window() == window)
        return focus;
    return window->focusWidget() ? window->focusWidget() : window;
}

QWidget *SessionPlayer::targetOf(const SessionAction &action, QWidget *window) const
{
    switch (action.kind) {
    case SessionAction::Kind::Click: {
        QList<QWidget *> candidates;
        for (QPushButton *button : reachable<QPushButton>(window))
            candidates.append(button);
        for (QLineEdit *box : reachable<QLineEdit>(window))
            candidates.append(box);
        // The target number wraps around the controls reachable now, buttons before boxes: with 4
        // buttons and 3 boxes, target 12 gives index 5, the second box. An action thus stays
        // playable when a shortened list brings it to another window.
        return candidates.isEmpty() ? window : candidates[action.target % candidates.size()];
    }
    case SessionAction::Kind::DragSelect: {
        const QList<QLineEdit *> boxes = reachable<QLineEdit>(window);
        return boxes.isEmpty() ? window : boxes[action.target % boxes.size()];
    }
    case SessionAction::Kind::SpaceOnButton: {
        // Every button takes the focus through the focus chain, the right
        // panel's too while it lies outside the narrow window.
        const QList<QPushButton *> buttons = window->findChildren<QPushButton *>();
        return buttons.isEmpty() ? window : buttons[action.target % buttons.size()];
    }
    case SessionAction::Kind::CloseRequest:
        return window;
    default:
        return focusTarget();
    }
}

void SessionPlayer::playAction(int index)
{
    const SessionAction &action = m_actions[std::size_t(index)];
    QWidget *window = shownWindow();
    // Set before the action is performed, so a failure points to it. Actions played inside the
    // information box overwrite it, and a failure found after the box closes is put down to the
    // last of them.
    m_lastPlayed = index;
    ++m_figures.actions;
    const bool onHelp = window->objectName() == QLatin1String("Form2");
    if (onHelp) {
        // Counts changes to the help window, not actions on it: main, help, help, main, help adds
        // 2.
        if (!m_helpWasShown)
            ++m_figures.helpShown;
        // Armed before perform(), which may not return until the box has closed.
        QTimer::singleShot(0, this, &SessionPlayer::playInsideInformationBox);
    }
    // Actions on the information box leave the flag alone, so coming back from the box to the help
    // window is not counted as a new showing.
    if (onHelp || window == m_form.get())
        m_helpWasShown = onHelp;

    QWidget *target = targetOf(action, window);
    if (m_trace) {
        // Printed and flushed before the action, so that after a crash the last line of the trace
        // names the action that was being played.
        std::printf("%s\n", qPrintable(describe(index, window, target)));
        std::fflush(stdout);
    }
    QMetaObject::Connection pressed;
    if (auto *button = qobject_cast<QAbstractButton *>(target)) {
        // The name is taken before the press, which may change or close the window. A button
        // without an object name goes by its text.
        const QString name = window->objectName() + u'/'
            + (button->objectName().isEmpty() ? button->text() : button->objectName());
        // A button is noted only if it really emits clicked, so a key it ignores does not count.
        // The connection lasts for this one action; for other targets it stays empty and
        // disconnecting it does nothing.
        pressed = connect(button, &QAbstractButton::clicked, this,
            [this, name] { m_figures.buttonsPressed.insert(name); });
    }
    perform(action, window, target);
    disconnect(pressed);
}

void SessionPlayer::perform(const SessionAction &action, QWidget *window, QWidget *target)
{
    switch (action.kind) {
    case SessionAction::Kind::TypeText:
        // One key event carries a whole piece, so a surrogate pair arrives as one text and not as
        // two halves.
        for (const QString &piece : action.pieces)
            QTest::sendKeyEvent(QTest::Click, target, keyFor(piece), piece, Qt::NoModifier);
        break;
    case SessionAction::Kind::CommitText: {
        QInputMethodEvent event;
        event.setCommitString(action.text());
        QCoreApplication::sendEvent(target, &event);
        break;
    }
    case SessionAction::Kind::PasteText:
    case SessionAction::Kind::PasteBytes: {
        // The clipboard takes ownership of the data object, so it is not deleted here.
        auto *data = new QMimeData;
        if (action.kind == SessionAction::Kind::PasteText)
            data->setText(action.text());
        else
            data->setData(QStringLiteral("text/plain"), action.bytes);
        QGuiApplication::clipboard()->setMimeData(data);
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        break;
    }
    case SessionAction::Kind::Key:
        QTest::keyClick(target, Qt::Key(action.key), Qt::KeyboardModifiers(action.modifiers));
        break;
    case SessionAction::Kind::Click:
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, pointAt(target, action.from));
        break;
    case SessionAction::Kind::DragSelect:
        // Press and release use separate points, so a drag with `to` below `from` selects
        // leftwards.
        QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, pointAt(target, action.from));
        QTest::mouseMove(target, pointAt(target, action.to));
        QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, pointAt(target, action.to));
        break;
    case SessionAction::Kind::SpaceOnButton:
        target->setFocus(Qt::TabFocusReason);
        QTest::keyClick(target, Qt::Key_Space);
        break;
    case SessionAction::Kind::CloseRequest:
        // Set before closing and whether or not the window accepts, so a refused close leads to
        // the watchdog's failure.
        if (window == m_form.get())
            m_mainCloseRequested = true;
        window->windowHandle()->close(); // as the window manager's close button delivers it
        break;
    }
}

bool SessionPlayer::checkNow(const QWidget *informationBox)
{
    const QString broken = checkInvariants(*m_form, *m_expected, informationBox);
    if (broken.isEmpty())
        return true;
    fail(broken);
    return false;
}

void SessionPlayer::fail(const QString &what)
{
    // The first failure is kept; later ones, met while the loops unwind, may only follow from it.
    if (!m_failure.isEmpty())
        return;
    m_failedAction = m_lastPlayed;
    m_failure = what;
}

QString SessionPlayer::describe(int index, const QWidget *window, const QWidget *target) const
{
    const SessionAction &action = m_actions[std::size_t(index)];
    // The name and the kind are filled in by one call, so a percent sign in the name is not taken
    // for a placeholder. A full line reads like "12 Form1: click on Command4".
    QString line
        = QStringLiteral("%1 %2: %3").arg(index).arg(window->objectName(), kindName(action.kind));
    switch (action.kind) {
    case SessionAction::Kind::TypeText: {
        QStringList pieces;
        for (const QString &piece : action.pieces)
            pieces += readable(piece);
        line += QStringLiteral(" [%1]").arg(pieces.join(u' '));
        break;
    }
    case SessionAction::Kind::CommitText:
    case SessionAction::Kind::PasteText:
        line += QStringLiteral(" [%1]").arg(readable(action.text()));
        break;
    case SessionAction::Kind::PasteBytes:
        line += QStringLiteral(" [%1]").arg(QString::fromLatin1(action.bytes.toHex(' ')));
        break;
    case SessionAction::Kind::Key:
        line += QStringLiteral(" %1").arg(QKeySequence(action.modifiers | action.key).toString());
        break;
    default:
        break;
    }
    // A target that is the window itself is left out, as the line already begins with the window's
    // name.
    if (target && target != window) {
        const QString name = target->objectName();
        line += QStringLiteral(" on %1").arg(
            name.isEmpty() ? QString::fromLatin1(target->metaObject()->className()) : name);
    }
    return line;
}
