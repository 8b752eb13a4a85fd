// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "aboutbox.h"

#include "description.h"

namespace {

QMessageBox::Icon iconOf(exercise::MessageIcon icon)
{
    switch (icon) {
    case exercise::MessageIcon::Information:
        break;
    }
    return QMessageBox::Information;
}

} // namespace

AboutBox::AboutBox(QWidget *parent)
    : QMessageBox(parent)
{
    const exercise::MessageBoxSpec &box = exercise::aboutBox();
    setObjectName(QString::fromLatin1(box.name));
    setWindowTitle(QString::fromUtf8(box.title));
    setIcon(iconOf(box.icon));
    // The standard button, whose text is the description's (appearance.cpp).
    setStandardButtons(QMessageBox::Ok);
    setTextFormat(Qt::PlainText);
    setText(QString::fromUtf8(box.text));
}
