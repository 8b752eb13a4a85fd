// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A window larger than the viewport (a phone) is scaled down to fit it,
// proportions kept; it is never scaled up. The window's frame holds the
// scaled size, so the page never scrolls sideways.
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
        this.frame.style.width = `${width * scale}px`;
        this.frame.style.height = `${height * scale}px`;
    }
}
