// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window shown is drawn at the largest scale that fits its column of
// the page and keeps it within the viewport's height, never below its own
// size; the switch beside it shows it at its own size. The scale is the
// one of the window at its widest (both panels), so that widening it does
// not change its text size. A column too narrow for the wide window at its
// own size folds its right panel below the left one instead of scaling
// text down. The scale is CSS zoom: the browser lays the window out again
// at that size, so text, borders and lines stay sharp.
//
// view: { element, client, widestClient(folded) → { width, height } in
// CSS pixels, setFolded(folded) }.

// Zoom in 64ths, the browser's layout unit, so that every control's
// rectangle scales exactly.
const zoomSteps = 64;
// Room below the window, in CSS pixels.
const bottomMargin = 16;

export class WindowFit {
    constructor(column, actualSize) {
        this.column = column;
        this.actualSize = actualSize;
        this.view = null;
        // Each window's title bar and frame around its client area.
        this.frames = new WeakMap();
        this.observer = new ResizeObserver(() => this.update());
        this.observer.observe(column);
        addEventListener('resize', () => this.update());
        actualSize?.addEventListener('change', () => this.update());
        // The header's lines wrap differently in the faces than in the
        // fallback, which moves the window.
        document.fonts.addEventListener('loadingdone', () => this.update());
    }

    // Measured at a window's first fit, while it is at its own size: a
    // scaled border rounds to whole device pixels, so that a frame measured
    // on a scaled window would make the scale found depend on the one before.
    frameOf({ element, client }) {
        let frame = this.frames.get(element);
        if (!frame) {
            frame = { width: element.offsetWidth - client.offsetWidth,
                height: element.offsetHeight - client.offsetHeight };
            this.frames.set(element, frame);
        }
        return frame;
    }

    follow(view) {
        this.view = view;
        this.update();
    }

    update() {
        const view = this.view;
        if (!view || view.element.hidden)
            return;
        const { element } = view;
        const width = this.column.clientWidth;
        const { width: frameWidth, height: frameHeight } = this.frameOf(view);
        const folded = view.widestClient(false).width + frameWidth > width;
        view.setFolded(folded);
        const widest = view.widestClient(folded);
        const top = element.parentElement.getBoundingClientRect().top + scrollY;
        const height = innerHeight - top - bottomMargin;
        const fits = Math.min(width / (widest.width + frameWidth),
            height / (widest.height + frameHeight));
        const scale = this.actualSize?.checked ? 1
            : Math.max(1, Math.floor(fits * zoomSteps) / zoomSteps);
        element.style.zoom = String(scale);
    }
}
