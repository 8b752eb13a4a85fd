// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the browser tests share: the site served on 127.0.0.1 by each
// worker with the shipped nginx configuration (started and ended by the
// test run), the page opened and drawn,
// and the core itself, loaded a second time beside the page, to ask it
// what the page must show.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';

import { test as base, expect } from '@playwright/test';

import { serveSite, siteAddress } from '../../scripts/serve-site.mjs';

// The web preset's site, unless URN_SITE_DIR names another.
const siteFolder = process.env.URN_SITE_DIR
    ?? fileURLToPath(new URL('../../build-web/site/', import.meta.url));

export const test = base.extend({
    site: [async ({}, use) => {
        const server = await serveSite(siteFolder);
        await use(siteAddress(server));
        await server.close();
    }, { scope: 'worker' }],

    baseURL: async ({ site }, use) => use(site),

    // The page with its windows drawn (fonts loaded, every control placed);
    // the test fails if the page logs an error or throws.
    exercise: async ({ page }, use) => {
        const errors = [];
        page.on('console', (message) => {
            if (message.type() === 'error' || message.type() === 'warning')
                errors.push(message.text());
        });
        page.on('pageerror', (error) => errors.push(error.message));
        await page.goto('/');
        await page.locator('html[data-ready]').waitFor();
        await use(page);
        expect(errors, 'errors and warnings of the page').toEqual([]);
    },

    // The page drawn on a phone taken in the hand (phone below).
    phonePage: async ({ browser, site }, use) => {
        const context = await browser.newContext(phone);
        const page = await context.newPage();
        await page.goto(site);
        await page.locator('html[data-ready]').waitFor();
        await use(page);
        await context.close();
    },
});

export { expect };

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'),
    'utf8');

// WCAG 2.1 A and AA, as axe-core tags its rules.
export const wcag21 = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'];

// axe-core's results on the page, or on the elements that the selectors of
// within name: the rules of the tags, or the rules named.
export async function axeResults(page, { tags = wcag21, rules, within } = {}) {
    if (!await page.evaluate(() => 'axe' in window))
        await page.evaluate(axeSource);
    return page.evaluate(({ tags, rules, within }) => window.axe.run(within ?? document, {
        runOnly: rules ? { type: 'rule', values: rules } : { type: 'tag', values: tags },
    }), { tags, rules, within });
}

// What axe-core finds wrong: each rule broken, with the elements breaking it.
export async function axeViolations(page, options) {
    const { violations } = await axeResults(page, options);
    return violations.map((violation) => ({
        rule: violation.id,
        nodes: violation.nodes.map((node) => node.target.join(' ')),
    }));
}

// Evaluates fn(argument) in the page, where globalThis.testCore is a
// fresh instance of the core, apart from the one that the page drives.
export async function askCore(page, fn, argument) {
    await page.evaluate(async () => {
        const { default: createCore } = await import('/core/zadacha2core.js');
        globalThis.testCore ??= await createCore();
    });
    return page.evaluate(fn, argument);
}

export async function description(page, windowName) {
    return askCore(page, (name) => JSON.parse(testCore.windowDescription(name)), windowName);
}

export async function pageDescription(page) {
    return askCore(page, () => JSON.parse(testCore.pageDescription()));
}

// Holds the core's module back from the page until the function returned
// is called: the page meanwhile shows only its first frame.
export async function holdBackCore(page) {
    let release;
    const held = new Promise((resolve) => { release = resolve; });
    await page.route('**/core/zadacha2core.js', async (route) => {
        await held;
        await route.continue();
    });
    return release;
}

// The window at its own size, through the page's switch beside it.
export async function atOwnSize(page) {
    await page.locator('#actual-size').check();
}

// The scale the page draws a window at.
export async function windowScale(page, windowName) {
    return page.locator(`#${windowName} .client`).evaluate(
        (client) => client.getBoundingClientRect().width / client.offsetWidth);
}

// A control of a window, by its name in the description.
export function control(page, windowName, controlName) {
    return page.locator(`#${windowName}-${controlName}`);
}

// A 360 × 640 phone taken in the hand: touch, a dense screen, Russian.
export const phone = {
    viewport: { width: 360, height: 640 }, isMobile: true, hasTouch: true,
    deviceScaleFactor: 2, locale: 'ru-RU',
};

export const twipsToPixels = (twips) => Math.floor((twips + 7) / 15);
