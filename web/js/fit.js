// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window shown is centred in the viewport; one larger than the viewport
// (a phone) is scaled down to fit it, proportions kept, and never scaled
// up. The window's frame holds the scaled size, so the page never scrolls
// sideways.
export class ViewportFit {
    constructor(frame) {
        this.frame = frame;
        this.window = null;
        this.observer = new ResizeObserver(() => this.update());
        addEventListener('resize', () => this.update());
    }

    follow(windowElement) {
        if (this.window)
            this.observer.unobserve(this.window);
        this.window = windowElement;
        this.observer.observe(windowElement);
        this.update();
    }

    update() {
        if (!this.window)
            return;
        const width = this.window.offsetWidth;
        const height = this.window.offsetHeight;
        const viewport = document.documentElement;
        const scale = Math.min(1, viewport.clientWidth / width, viewport.clientHeight / height);
        this.window.style.setProperty('--fit', String(scale));
        const [frameWidth, frameHeight] = [width * scale, height * scale];
        this.frame.style.width = `${frameWidth}px`;
        this.frame.style.height = `${frameHeight}px`;
        // Centred on whole pixels, so that lines and edges stay sharp.
        this.frame.style.left = `${Math.floor((viewport.clientWidth - frameWidth) / 2)}px`;
        this.frame.style.top = `${Math.floor((viewport.clientHeight - frameHeight) / 2)}px`;
    }
}
