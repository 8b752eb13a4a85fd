// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What goes wrong is never silent: a core that does not load, a call the
// core refuses and an exception in a handler (an operation of a kind a page
// does not know among them) each show the page's alert, in the core's words.
import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { loadCore } from '../../web/offline/nodecore.mjs';
import { control, expect, test } from './fixtures.mjs';

const siteDir = process.env.URN_SITE_DIR
    ?? fileURLToPath(new URL('../../build-web/site/', import.meta.url));
const unknown = { op: 'frobnicate', window: 'Form1' };
const texts = JSON.parse((await loadCore(join(siteDir, 'core/zadacha2core.js'))).pageDescription());
const singleAddress = `file://${join(siteDir, '..', 'zadacha2.html')}`;

// The page is given the core with one of its Exercise's methods changed:
// the arguments it is called with go through args(arguments), its answer
// (as operations) through answer(operations); both are texts of functions.
async function withChangedCore(page, method,
    { args = '(values) => values', answer = '(operations) => operations' }) {
    await page.route('**/core/zadacha2core.js', (route) => route.fulfill({
        contentType: 'text/javascript',
        body: `import createUnchanged from './zadacha2core.js?unchanged';
            export default async function createCore(settings) {
                const core = await createUnchanged(settings);
                const call = core.Exercise.prototype.${method};
                core.Exercise.prototype.${method} = function (...values) {
                    const operations = JSON.parse(call.apply(this, (${args})(values)));
                    return JSON.stringify((${answer})(operations));
                };
                return core;
            }`,
    }));
}

const failure = (page) => page.getByRole('alert');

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
        await withChangedCore(page, 'handle',
            { answer: `(operations) => [...operations, ${JSON.stringify(unknown)}]` });
        const errors = errorsOf(page);
        await page.goto('/');
        await page.locator('html[data-ready]').waitFor();
        await control(page, 'Form1', 'Text3').pressSequentially('2');
        await expect(control(page, 'Form1', 'Label20')).toHaveText('белых');
        await expect.poll(() => errors.join('\n')).toContain('frobnicate');
        await expect(failure(page)).toHaveText(texts.actionFailed);
    });

test('the teacher\'s page reports a kind it does not know', async ({ page }) => {
    await withChangedCore(page, 'attach',
        { answer: `(operations) => [...operations, ${JSON.stringify(unknown)}]` });
    const errors = errorsOf(page);
    await page.goto('/teacher.html');
    await expect.poll(() => errors.join('\n')).toContain('frobnicate');
    await expect(failure(page)).toHaveText(texts.actionFailed);
});

// A count box's text that is no string, which the core refuses (TypeError).
test('a call the core refuses is said on the page', async ({ page }) => {
    await withChangedCore(page, 'handle',
        { args: '([window, control, pressed, text, ...rest]) => [window, control, pressed, '
            + 'pressed ? text : { text }, ...rest]' });
    const errors = errorsOf(page);
    await page.goto('/');
    await page.locator('html[data-ready]').waitFor();
    await expect(failure(page)).toBeHidden();
    await control(page, 'Form1', 'Text3').pressSequentially('2');
    await expect(failure(page)).toHaveText(texts.actionFailed);
    expect(errors.join('\n')).toContain('must be a string');
});

// The core's WebAssembly that does not come, or a browser that cannot unpack
// the one the single file carries: the message the build wrote into the page,
// and a first frame that takes no more keys.
for (const [edition, address, breakCore] of [
    ['the site', '/', (page) => page.route('**/core/zadacha2core.wasm', (route) => route.abort())],
    ['the teacher\'s page', '/teacher.html',
        (page) => page.route('**/core/zadacha2core.wasm', (route) => route.abort())],
    ['the single file', singleAddress,
        (page) => page.addInitScript(() => delete globalThis.DecompressionStream)],
]) {
    test(`a core that does not load is said in ${edition}`, async ({ page }) => {
        expect(texts.loadFailed).toMatch(/^Задача не загрузилась/);
        await breakCore(page);
        await page.goto(address);
        await expect(failure(page)).toHaveText(texts.loadFailed);
        await expect(page.locator('html[data-ready]')).toHaveCount(0);
        const firstBox = control(page, 'Form1', 'Text1');
        if (await firstBox.count() > 0) {
            await firstBox.press('2', { noWaitAfter: true }).catch(() => {});
            await expect(firstBox).toHaveValue('');
        }
    });
}
