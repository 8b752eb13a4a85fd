// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Registers the service worker that keeps the page for offline use, once the
// page has loaded, so that its copying never delays the first drawing. A
// browser without service workers (or a page not served over https or from
// the local machine) simply works online only.
if ('serviceWorker' in navigator) {
    window.addEventListener('load', () => navigator.serviceWorker.register('sw.js'), { once: true });
}
