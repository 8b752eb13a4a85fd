// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Registers the service worker that keeps the page for offline use once the
// page is ready (the exercise sets html[data-ready]), so that its copying
// never delays the first drawing and never asks again for a file the page
// is still loading. A browser without service workers (or a page not served
// over https or from the local machine) simply works online only.
if ('serviceWorker' in navigator) {
    const register = () => navigator.serviceWorker.register('sw.js');
    const root = document.documentElement;
    if (root.dataset.ready) {
        register();
    } else {
        const watch = new MutationObserver(() => {
            if (root.dataset.ready) {
                watch.disconnect();
                register();
            }
        });
        watch.observe(root, { attributes: true, attributeFilter: ['data-ready'] });
    }
}
