// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "aboutbox.h"

AboutBox::AboutBox(QWidget *parent)
    : QMessageBox(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("О программе"));
    setIcon(QMessageBox::Information);
    setStandardButtons(QMessageBox::Ok);
    setTextFormat(Qt::PlainText);
    // Two lines joined by a bare line feed.
    setText(QStringLiteral("Разработчик: Ольвестин") + QChar(u'\n')
        + QStringLiteral("Куратор проекта: Кемберов"));
}
