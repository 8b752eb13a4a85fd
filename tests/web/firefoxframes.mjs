// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The frames Debian's Firefox ESR paints of the page's main window until
// the page is ready, driven through WebDriver BiDi by puppeteer-core: for
// the test of the first frame and for the bench.
import puppeteer from 'puppeteer-core';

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

// For each viewport, the page at address loaded afresh: { viewport, painted
// (each frame's { width, firstFrame }), final (the width once ready),
// ownWidth (the window's own, unscaled) }. Firefox's version as well.
export async function paintedInFirefox(address, viewports) {
    const browser = await puppeteer.launch({ browser: 'firefox', executablePath: firefox,
        headless: true, protocol: 'webDriverBiDi' });
    try {
        const loads = [];
        for (const viewport of viewports) {
            const page = await browser.newPage();
            await page.setViewport(viewport);
            await page.evaluateOnNewDocument(recordPaintedWindows);
            await page.goto(address);
            await page.waitForSelector('html[data-ready]');
            loads.push({ viewport, ...await page.evaluate(() => {
                const client = document.querySelector('#Form1 .client');
                return { painted: window.paintedWindows,
                    final: client.getBoundingClientRect().width, ownWidth: client.offsetWidth };
            }) });
            await page.close();
        }
        return { version: await browser.version(), loads };
    } finally {
        await browser.close();
    }
}
