// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The first frame in Debian's Firefox ESR (firefoxframes.mjs): Firefox does
// not hold rendering for the module that scales the first frame
// (blocking="render"), and would paint it at its own size and jump a frame
// later. The window's first painted frame is the first frame, at the scale
// it keeps.
import { paintedInFirefox } from './firefoxframes.mjs';
import { expect, test } from './fixtures.mjs';

test('Firefox ESR paints the first frame at its final scale', async ({ site }) => {
    test.setTimeout(90_000);
    const { loads } = await paintedInFirefox(site, [{ width: 1920, height: 1080 },
        { width: 1024, height: 768 }, { width: 360, height: 640 }]);
    for (const { viewport, painted, final, ownWidth } of loads) {
        const label = `${viewport.width} × ${viewport.height}: ${JSON.stringify(painted)}`;
        expect(painted[0], label).toEqual({ width: final, firstFrame: true });
        expect(painted.every(({ width }) => width === final), label).toBe(true);
        // The large screen shows the window scaled up, so the case holds.
        if (viewport.width === 1920)
            expect(final, label).toBeGreaterThan(1.5 * ownWidth);
    }
});
