// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The decimal separator of the browser's languages, as the browser writes
// numbers for them ("," for ru-RU, "." for en-US, "٫" for ar-EG).
export function decimalSeparator(languages) {
    const parts = new Intl.NumberFormat(languages).formatToParts(0.5);
    return parts.find((part) => part.type === 'decimal').value;
}
