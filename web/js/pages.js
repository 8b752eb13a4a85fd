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

// The page a fragment shows in the single file ("#teacher", or a sheet's
// "#teacher&count=…"), 'index' for any other fragment, a link to an urn
// among them.
export function pageOfFragment(fragment) {
    return /^#teacher(&|$)/.test(fragment) ? 'teacher' : 'index';
}

// The page's own part of the address's fragment: in the single file
// without the name of the page ("#count=…" of "#teacher&count=…").
export function ownFragment(page) {
    if (!singleFile || page === 'index')
        return location.hash;
    if (pageOfFragment(location.hash) !== page)
        return '';
    const rest = location.hash.slice(`#${page}`.length).replace(/^&/, '');
    return rest ? `#${rest}` : '';
}

// The address with a page's own fragment ("" for none), as the page has it.
export function addressWithFragment(page, fragment) {
    const own = singleFile && page !== 'index'
        ? `#${page}${fragment ? `&${fragment.slice(1)}` : ''}`
        : fragment;
    return own || `${location.pathname}${location.search}`;
}

// The exercise's own address, to which the links to urns are added.
export function exerciseAddress() {
    if (singleFile)
        return location.href.replace(/#.*$/, '');
    return new URL(pageHref('index'), location.href).href;
}
