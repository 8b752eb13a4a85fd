// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The single file's start: its fragment chooses the page it shows, the
// exercise or the teacher's, and a link to the other page opens it afresh.
import './failure.js';
import { pageOfFragment } from './pages.js';
import { keepLaunchPage } from './scormpackage.js';

const page = pageOfFragment(location.hash);
addEventListener('hashchange', () => {
    if (pageOfFragment(location.hash) !== page)
        location.reload();
});
if (page === 'teacher') {
    keepLaunchPage(); // before any part of it is taken out
    // The teacher's page has its panels only.
    for (const part of document.querySelectorAll('.page-header, .window-column'))
        part.remove();
    await import('./teacher.js');
}
else
    await import('./main.js');
