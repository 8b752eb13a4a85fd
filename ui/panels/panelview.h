// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "operations.h"
#include "panels.h"

#include <QGroupBox>
#include <QHash>
#include <QString>
#include <QStringList>

class QLineEdit;
class QEvent;

// One panel of the exercise, drawn from its description (panels.h) in a
// column: a frame captioned with the panel's heading, and its elements in
// reading and tab order, each kind of element as one kind of widget. It
// holds no text of its own: the exercise's operations change it, and it
// tells every edit and press as a signal. Each element's widget is named
// by the element.
class PanelView : public QGroupBox {
    Q_OBJECT
public:
    explicit PanelView(const exercise::PanelDescription &description, QWidget *parent = nullptr);

    const exercise::PanelDescription &description() const { return m_description; }

    // Carries out an operation that names this panel; false for any other.
    // A status line's new text is added to what is to be said.
    bool apply(const exercise::Operation &operation, QStringList &said);

    // The widget of an element, nullptr for a name the panel does not have.
    QWidget *element(const QString &name) const { return m_elements.value(name); }

signals:
    // A field's new text, typed, deleted or pasted by the learner.
    void edited(const char *element, const QString &text);
    void pressed(const char *element);
    // A field took the focus, from the keyboard or the pointer.
    void focused(const char *element);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *create(const exercise::PanelElement &element, QWidget *parent);
    QWidget *createField(const exercise::PanelElement &element, QWidget *parent);
    void link(const exercise::PanelElement &element);
    bool owns(const std::string &panel) const;
    void setText(const std::string &name, const QString &text, QStringList &said);
    void setShown(const std::string &name, bool shown);
    void setEnabled(const std::string &name, bool enabled);
    // An output or status line, or a list, takes no room while empty.
    void updateShown(QWidget *widget);

    const exercise::PanelDescription &m_description;
    QHash<QString, QWidget *> m_elements;
    QHash<QWidget *, const exercise::PanelElement *> m_elementOf;
    QHash<QWidget *, bool> m_hiddenByExercise;
};
