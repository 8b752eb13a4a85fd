// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "announcer.h"

#include <QAccessibleWidget>
#include <QEvent>

namespace {

// The announcer is a notification, its message widget a label; the label
// is no QLabel, which would draw and be counted among the window's captions.
QAccessibleInterface *accessibleAnnouncer(const QString &className, QObject *object)
{
    if (className != QLatin1String(Announcer::staticMetaObject.className()))
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
}

QAccessibleInterface *accessibleMessage(const QString &className, QObject *object)
{
    if (className != QLatin1String("QWidget") || !qobject_cast<Announcer *>(object->parent()))
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::StaticText);
}

} // namespace

Announcer::Announcer(QWidget *parent)
    : QWidget(parent)
    , m_message(new QWidget(this))
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleAnnouncer);
        QAccessible::installFactory(accessibleMessage);
        return true;
    }();
    Q_UNUSED(installed);

    setObjectName(QStringLiteral("Announcer"));
    // The last message goes with its window: left shown, it would appear
    // again when the window is shown again, and be read out a second time.
    parent->installEventFilter(this);
    for (QWidget *widget : { static_cast<QWidget *>(this), m_message }) {
        widget->setFocusPolicy(Qt::NoFocus);
        widget->setAttribute(Qt::WA_TransparentForMouseEvents);
        widget->setGeometry(0, 0, 0, 0);
    }
    hide();
}

void Announcer::announce(const QString &message)
{
    // Hidden and shown again, so that a message repeated is read out again:
    // a screen reader presents a notification as it appears.
    hide();
    m_message->setAccessibleName(message);
    show();
}

bool Announcer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Hide)
        hide();
    return false;
}

QString Announcer::message() const
{
    return m_message->accessibleName();
}
