// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "announcer.h"

#include <QAccessibleWidget>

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

QString Announcer::message() const
{
    return m_message->accessibleName();
}
