// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace exercise {

// What the web page's service worker shows, offline, for an address of the
// site that is not the exercise itself (the exercise opens offline; no
// other page of the site was kept). The page's title is the main window's.
std::string offlinePageText();

} // namespace exercise
