// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's first frame, which the build writes into the page from
// the core's description: scaled here in the page's first frame, before it
// is painted (this module blocks rendering, and waits for nothing), then
// replaced by the page's own window when the core is ready. What the
// learner typed into it by then goes to the new window's boxes as if typed
// there, and the focus stays on the same control.
import { WindowFit } from './fit.js';

// This module is asynchronous, so that it runs as soon as it has come: on
// a slow network that may be before the whole page has been read.
const pageRead = document.readyState === 'loading'
    ? new Promise((resolve) => document.addEventListener('DOMContentLoaded', resolve,
        { once: true }))
    : Promise.resolve();

// Every face of the page's style sheets starts loading as soon as the page
// is read, with the files its hints have already asked for: a face would
// otherwise load only once a layout asks for it, which is the first frame's
// own, and that frame would be drawn without it.
pageRead.then(() => document.fonts.forEach((face) => face.load()));

// What fits the window shown to the page's column; a page without one (the
// single file) gives the window the width of its body. A promise, as the
// column is there only once the page is read.
export const windowFit = pageRead.then(() => new WindowFit(
    document.getElementById('window-column') ?? document.body,
    document.getElementById('actual-size')));

const firstFrameOf = (name) => document.querySelector(`.window.first-frame#${name}`);

// What fit.js needs of a window: the first frame is the narrow window,
// whose widest sizes the build wrote beside it.
function firstFrameView(element) {
    const size = (text) => {
        const [width, height] = text.split(' ').map(Number);
        return { width, height };
    };
    return {
        element,
        client: element.querySelector('.client'),
        widestClient: (folded) => size(folded ? element.dataset.widestFolded
            : element.dataset.widest),
        setFolded() {},
    };
}

// Scaled at the start of the first frame: the layout read then is the one
// that frame makes anyway, and the frame is painted at the scale found.
windowFit.then((fit) => requestAnimationFrame(() => {
    const mainFrame = document.querySelector('.window.first-frame');
    if (mainFrame) {
        fit.follow(firstFrameView(mainFrame));
        mainFrame.dataset.fitted = '';
    }
}));

// The hints for the core and the page's modules, which the build holds back
// in a template so that the first frame does not wait behind them: asked
// for as soon as it is drawn, all at once.
pageRead.then(() => {
    const laterPreloads = document.getElementById('later-preloads');
    if (laterPreloads)
        firstFrameDrawn().then(() => document.head.append(laterPreloads.content));
});

// Puts view (a WindowView, its boxes wired) in the place of its first
// frame, if the page has one; typeInto(element, text) types a text into
// one of its boxes.
export function takeOver(view, typeInto) {
    const frame = firstFrameOf(view.name);
    if (!frame)
        return false;
    const focused = frame.contains(document.activeElement) ? document.activeElement : null;
    const typed = [...frame.querySelectorAll('input:not([aria-disabled])')]
        .filter((box) => box.value !== '');
    frame.replaceWith(view.element);
    for (const box of typed)
        typeInto(view.control(box.dataset.control), box.value);
    if (focused?.dataset.control)
        view.lastFocus = view.control(focused.dataset.control);
    return true;
}

// Resolves once the page has drawn a frame with its faces loaded. The
// faces are asked after only once a frame has begun: asked before, the
// question alone lays the page out. Asked for by the page and by the hints
// above, it is waited for once.
let drawn = null;
export function firstFrameDrawn() {
    drawn ??= (async () => {
        await new Promise((resolve) => requestAnimationFrame(resolve));
        await document.fonts.ready;
        await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
    })();
    return drawn;
}
