// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMessageBox>

// The information box about the program: who developed it and who
// supervised the project. Modal; the help window runs it with exec().
class AboutBox : public QMessageBox {
    Q_OBJECT
public:
    explicit AboutBox(QWidget *parent = nullptr);
};
