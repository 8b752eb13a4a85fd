// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What goes wrong is said on the page, in its alert (#failure), never kept
// silent: an exception that nothing caught, in a handler, a promise or the
// loading of the page's modules and the core. Until the core has loaded, the
// alert says what the build wrote into it from the core (the exercise did not
// load) and the first frame takes no more keys; after, the core's text of a
// failed action. The browser still logs the error itself.
let actionFailed = null;

// The core's text for what fails from now on.
export function useActionFailedText(text) {
    actionFailed = text;
}

export function showFailure() {
    const alert = document.getElementById('failure');
    if (!alert)
        return;
    if (actionFailed === null)
        document.querySelector('.first-frame')?.setAttribute('inert', '');
    else
        alert.textContent = actionFailed;
    alert.hidden = false;
}

addEventListener('error', showFailure);
addEventListener('unhandledrejection', showFailure);
