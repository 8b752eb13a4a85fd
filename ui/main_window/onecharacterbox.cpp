// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "onecharacterbox.h"

#include "onecharactervalidator.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>

#include <utility>

namespace {

// An entry of the standard menu: its text in the toolkit's own catalogue
// (so it is translated like the toolkit's menus), its shortcut as the
// toolkit shows it, its theme icon and its object name.
struct MenuEntry {
    const char *text;
    QKeySequence::StandardKey shortcut; // UnknownKey: none shown
    const char *name;
    const char *icon;
};

// Builds one menu entry and appends it to the menu; the caller connects the returned action, which
// the menu owns.
QAction *addEntry(QMenu *menu, const MenuEntry &entry, bool enabled)
{
    // The lookup uses QLineEdit's translation context, so the text has to match the toolkit's
    // source string exactly, ampersand included; otherwise it shows untranslated.
    QString text = QLineEdit::tr(entry.text);
    // What follows the tab is shown in the menu's shortcut column only. The action gets no
    // shortcut of its own, so the key still reaches the box as an ordinary key press.
    if (entry.shortcut != QKeySequence::UnknownKey
        && !QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus))
        text += u'\t' + QKeySequence(entry.shortcut).toString(QKeySequence::NativeText);
    QAction *action = menu->addAction(text);
    action->setEnabled(enabled);
    action->setObjectName(QString::fromLatin1(entry.name));
    const QIcon icon = QIcon::fromTheme(QString::fromLatin1(entry.icon));
    if (!icon.isNull())
        action->setIcon(icon);
    return action;
}

} // namespace

OneCharacterBox::OneCharacterBox(QWidget *parent)
    : QLineEdit(parent)
    , m_validator(new OneCharacterValidator(this))
{
}

// Runs the entry while the validator refuses texts it would have to cut. An entry that fits is
// already in the box and takeCut() gives nothing; otherwise the box still has its old text and
// undo history, and the cut character goes in now. takeCut() has to come before insert(), as it
// ends the entry and the insertion must be validated as an ordinary edit.
template <typename Entry> void OneCharacterBox::applyEntry(Entry &&entry)
{
    m_validator->beginEntry();
    entry();
    const QString cut = m_validator->takeCut();
    if (!cut.isEmpty())
        insert(cut);
}

void OneCharacterBox::keyPressEvent(QKeyEvent *event)
{
    applyEntry([&] { QLineEdit::keyPressEvent(event); });
}

void OneCharacterBox::inputMethodEvent(QInputMethodEvent *event)
{
    applyEntry([&] { QLineEdit::inputMethodEvent(event); });
}

void OneCharacterBox::dropEvent(QDropEvent *event)
{
    applyEntry([&] { QLineEdit::dropEvent(event); });
}

void OneCharacterBox::mouseReleaseEvent(QMouseEvent *event)
{
    // The hold lasts for one press; without this, later drags in the box would select nothing.
    m_holdSelection = false;
    applyEntry([&] { QLineEdit::mouseReleaseEvent(event); });
}

// The toolkit gives the focus before it delivers the press that asked for it.
void OneCharacterBox::focusInEvent(QFocusEvent *event)
{
    // Set on every focus change, so that focus by Tab also clears a mark left by an earlier one.
    m_focusedByPress = event->reason() == Qt::MouseFocusReason;
    QLineEdit::focusInEvent(event);
}

void OneCharacterBox::mousePressEvent(QMouseEvent *event)
{
    // The toolkit's handling comes first because it places the cursor, which would drop a
    // selection made before it.
    QLineEdit::mousePressEvent(event);
    // The mark is used up by whichever button was pressed, so the next press in the focused box
    // places the cursor.
    if (std::exchange(m_focusedByPress, false) && event->button() == Qt::LeftButton) {
        selectAll();
        m_holdSelection = true;
    }
}

void OneCharacterBox::mouseMoveEvent(QMouseEvent *event)
{
    // A slight movement during the focusing click would otherwise replace the whole selection with
    // one dragged from the point of the press.
    if (!m_holdSelection)
        QLineEdit::mouseMoveEvent(event);
}

void OneCharacterBox::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createContextMenu();
    // popup() returns while the menu is still open, so the menu deletes itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

QMenu *OneCharacterBox::createContextMenu()
{
    // The entries, texts, shortcuts and states of the toolkit's standard
    // menu for a text box, in its order.
    static constexpr MenuEntry kUndo { "&Undo", QKeySequence::Undo, "edit-undo", "edit-undo" };
    static constexpr MenuEntry kRedo { "&Redo", QKeySequence::Redo, "edit-redo", "edit-redo" };
    static constexpr MenuEntry kCut { "Cu&t", QKeySequence::Cut, "edit-cut", "edit-cut" };
    static constexpr MenuEntry kCopy { "&Copy", QKeySequence::Copy, "edit-copy", "edit-copy" };
    static constexpr MenuEntry kPaste { "&Paste", QKeySequence::Paste, "edit-paste", "edit-paste" };
    static constexpr MenuEntry kDelete { "Delete", QKeySequence::UnknownKey, "edit-delete",
        "edit-delete" };
    static constexpr MenuEntry kSelectAll { "Select All", QKeySequence::SelectAll, "select-all",
        "edit-select-all" };

    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    // A read-only box gets only Copy and Select All.
    const bool editable = !isReadOnly();
    const bool selected = hasSelectedText();
    const bool allSelected = !text().isEmpty() && selectedText() == text();
    if (editable) {
        connect(
            addEntry(menu, kUndo, isUndoAvailable()), &QAction::triggered, this, &QLineEdit::undo);
        connect(
            addEntry(menu, kRedo, isRedoAvailable()), &QAction::triggered, this, &QLineEdit::redo);
        menu->addSeparator();
        connect(addEntry(menu, kCut, selected), &QAction::triggered, this, &QLineEdit::cut);
    }
    connect(addEntry(menu, kCopy, selected), &QAction::triggered, this, &QLineEdit::copy);
    if (editable) {
        // Paste from the menu passes through none of the event handlers above, so it needs
        // applyEntry() here. Cut and Delete only shorten the text and connect directly.
        connect(addEntry(menu, kPaste, true), &QAction::triggered, this,
            [this] { applyEntry([this] { paste(); }); });
        connect(addEntry(menu, kDelete, selected), &QAction::triggered, this, &QLineEdit::del);
    }
    menu->addSeparator();
    connect(addEntry(menu, kSelectAll, !text().isEmpty() && !allSelected), &QAction::triggered,
        this, &QLineEdit::selectAll);
    return menu;
}
