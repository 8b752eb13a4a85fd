// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What goes wrong is never silent: an operation of a kind a page does not
// know is an error on every page that applies the core's operations.
import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { control, expect, test } from './fixtures.mjs';

const siteDir = process.env.URN_SITE_DIR
    ?? fileURLToPath(new URL('../../build-web/site/', import.meta.url));
const unknown = { op: 'frobnicate', window: 'Form1' };

// The page is given the core with one of its calls changed: change(name of
// the Exercise's method, its answer as operations, its arguments) gives the
// operations the page gets instead.
async function withChangedCore(page, method, change) {
    await page.route('**/core/zadacha2core.js', (route) => route.fulfill({
        contentType: 'text/javascript',
        body: `import createUnchanged from './zadacha2core.js?unchanged';
            const change = ${change};
            export default async function createCore(settings) {
                const core = await createUnchanged(settings);
                const call = core.Exercise.prototype.${method};
                core.Exercise.prototype.${method} = function (...args) {
                    return JSON.stringify(change(JSON.parse(call.apply(this, args)), args));
                };
                return core;
            }`,
    }));
}

// The errors the page throws or logs.
function errorsOf(page) {
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    page.on('console', (message) => {
        if (message.type() === 'error')
            errors.push(message.text());
    });
    return errors;
}

// The first frame is made by Node at build time (the page's modules are
// the browser's, which this runner would load otherwise).
function firstFrameWith(extra) {
    const script = `
        import { firstFrame } from ${JSON.stringify(fileURLToPath(new URL('../../web/firstframe.mjs', import.meta.url)))};
        import { usePixelRule } from ${JSON.stringify(fileURLToPath(new URL('../../web/js/twips.js', import.meta.url)))};
        import { loadCore } from ${JSON.stringify(fileURLToPath(new URL('../../web/offline/nodecore.mjs', import.meta.url)))};
        const core = await loadCore(${JSON.stringify(join(siteDir, 'core/zadacha2core.js'))});
        usePixelRule(core.twipsToPixels);
        const exercise = new core.Exercise();
        const started = JSON.parse(exercise.start('', '0', ','));
        try {
            console.log('' + firstFrame(JSON.parse(core.windowDescription('Form1')),
                [...started, ...${JSON.stringify(extra)}], 'icon.svg').html.length);
        } catch (error) {
            console.log(error.message);
        }`;
    // Node as the build runs it, without the test runner's own loader.
    const { NODE_OPTIONS, ...environment } = process.env;
    return execFileSync(process.execPath, ['--input-type=module', '-e', script],
        { env: environment }).toString();
}

test('the first frame knows every kind of the start, and no other', () => {
    expect(Number(firstFrameWith([]))).toBeGreaterThan(1000);
    expect(firstFrameWith([unknown])).toMatch(/frobnicate/);
});

test('the exercise\'s page applies what it knows of an answer and reports the rest',
    async ({ page }) => {
        await withChangedCore(page, 'handle', '(operations) => [...operations, '
            + `${JSON.stringify(unknown)}]`);
        const errors = errorsOf(page);
        await page.goto('/');
        await page.locator('html[data-ready]').waitFor();
        await control(page, 'Form1', 'Text3').pressSequentially('2');
        await expect(control(page, 'Form1', 'Label20')).toHaveText('белых');
        await expect.poll(() => errors.join('\n')).toContain('frobnicate');
    });

test('the teacher\'s page reports a kind it does not know', async ({ page }) => {
    await withChangedCore(page, 'attach', '(operations) => [...operations, '
        + `${JSON.stringify(unknown)}]`);
    const errors = errorsOf(page);
    await page.goto('/teacher.html');
    await expect.poll(() => errors.join('\n')).toContain('frobnicate');
});
