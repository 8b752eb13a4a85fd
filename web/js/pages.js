// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pages of the exercise, which a panel's link names: in the site each
// is a file of its own, in the single file a view chosen by the fragment.
const singleFile = document.documentElement.dataset.edition === 'single';

export function pageHref(page) {
    if (singleFile)
        return page === 'index' ? '#' : `#${page}`;
    return `${page}.html`;
}

// The page a fragment shows in the single file ("#teacher"), 'index' for
// any other fragment, a link to an urn among them.
export function pageOfFragment(fragment) {
    return fragment === '#teacher' ? 'teacher' : 'index';
}

// The exercise's own address, to which the links to urns are added.
export function exerciseAddress() {
    if (singleFile)
        return location.href.replace(/#.*$/, '');
    return new URL(pageHref('index'), location.href).href;
}
