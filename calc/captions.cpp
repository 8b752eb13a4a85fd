// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "captions.h"

namespace urn {

// The whole text is compared, so "11" or "1 " take the plural forms.

std::string_view WhiteCaption(std::string_view text) noexcept
{
    if (text == "1")
        return "белый";
    return "белых";
}

std::string_view BlackCaption(std::string_view text) noexcept
{
    if (text == "1")
        return "черный шар";
    if (text == "2" || text == "3" || text == "4")
        return "черных шара";
    return "черных шаров";
}

} // namespace urn
