// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "offlinepage.h"

namespace exercise {

std::string offlinePageText()
{
    return "Эта страница недоступна без сети. Без сети открывается только само упражнение.";
}

} // namespace exercise
