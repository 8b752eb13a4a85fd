// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The first frame in Debian's Firefox ESR, driven through WebDriver BiDi by
// puppeteer-core: Firefox does not hold rendering for the module that scales
// the first frame (blocking="render"), and would paint it at its own size
// and jump a frame later. Every frame painted until the page is ready is
// recorded: the window's first is at the scale it keeps.
import puppeteer from 'puppeteer-core';

import { expect, test } from './fixtures.mjs';

const firefox = process.env.URN_FIREFOX ?? '/usr/bin/firefox-esr';

// Runs before the page's own scripts: after each frame, the width of the
// window's client area as that frame painted it (seen: not transparent),
// and whether it was the first frame's.
function recordPaintedWindows() {
    window.paintedWindows = [];
    const afterFrame = () => requestAnimationFrame(() => {
        const channel = new MessageChannel();
        channel.port1.onmessage = () => {
            const client = document.querySelector('.window:not([hidden]) .client');
            const painted = client && client.getBoundingClientRect().width > 0
                && getComputedStyle(client.closest('.window')).opacity !== '0';
            if (painted) {
                window.paintedWindows.push({ width: client.getBoundingClientRect().width,
                    firstFrame: client.closest('.first-frame') !== null });
            }
            if (!document.documentElement.dataset.ready)
                afterFrame();
        };
        channel.port2.postMessage(null);
    });
    afterFrame();
}

test('Firefox ESR paints the first frame at its final scale', async ({ site }) => {
    test.setTimeout(90_000);
    const browser = await puppeteer.launch({ browser: 'firefox', executablePath: firefox,
        headless: true, protocol: 'webDriverBiDi' });
    try {
        for (const viewport of [{ width: 1920, height: 1080 }, { width: 1024, height: 768 },
            { width: 360, height: 640 }]) {
            const page = await browser.newPage();
            await page.setViewport(viewport);
            await page.evaluateOnNewDocument(recordPaintedWindows);
            await page.goto(site);
            await page.waitForSelector('html[data-ready]');
            const painted = await page.evaluate(() => window.paintedWindows);
            const final = await page.evaluate(
                () => document.querySelector('#Form1 .client').getBoundingClientRect().width);
            const ownWidth = await page.evaluate(
                () => document.querySelector('#Form1 .client').offsetWidth);
            const label = `${viewport.width} × ${viewport.height}: ${JSON.stringify(painted)}`;
            expect(painted[0], label).toEqual({ width: final, firstFrame: true });
            expect(painted.every(({ width }) => width === final), label).toBe(true);
            // The large screen shows the window scaled up, so the case holds.
            if (viewport.width === 1920)
                expect(final, label).toBeGreaterThan(1.5 * ownWidth);
            await page.close();
        }
    } finally {
        await browser.close();
    }
});
