// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Handing the exercise out: the single file opened from a folder, the link
// to an urn and its copy, and the teacher's sheet printed and read back.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';

import { loadCore } from '../../web/offline/nodecore.mjs';
import { axeViolations, control, expect, test } from './fixtures.mjs';

const siteDir = process.env.URN_SITE_DIR
    ?? fileURLToPath(new URL('../../build-web/site/', import.meta.url));
const singleFile = join(siteDir, '..', 'zadacha2.html');
const singleAddress = pathToFileURL(singleFile).href;

const core = await loadCore(join(siteDir, 'core/zadacha2core.js'));
const inputBoxes = ['Text1', 'Text2', 'Text3', 'Text4', 'Text5', 'Text6'];

// What a fresh core does for a list of events: their operations, joined.
function coreOperations(events, separator = ',') {
    const exercise = new core.Exercise();
    exercise.start('', '0', separator);
    const operations = events.flatMap(([window, name, pressed, text]) =>
        JSON.parse(exercise.handle(window, name, pressed, text, separator)));
    exercise.delete();
    return operations;
}

// The page opened, with every request it makes and every error it logs.
async function open(page, address) {
    const requests = [];
    const errors = [];
    page.on('request', (request) => requests.push(request.url()));
    page.on('console', (message) => {
        if (message.type() === 'error' || message.type() === 'warning')
            errors.push(message.text());
    });
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(address);
    await page.locator('html[data-ready]').waitFor();
    return { requests, errors };
}

test('the single file is small enough to send', () => {
    const bytes = readFileSync(singleFile);
    expect(bytes.length).toBeLessThanOrEqual(400_000);
    expect(gzipSync(bytes, { level: 9 }).length).toBeLessThanOrEqual(160_000);
});

// Its policy allows its one script and one style by their hashes, faces and
// images only as data, and nothing else; no service worker comes with it.
test('the single file keeps the page\'s policy', async ({ page }) => {
    const { errors } = await open(page, singleAddress);
    const policy = await page.locator('meta[http-equiv="Content-Security-Policy"]')
        .getAttribute('content');
    const directives = Object.fromEntries(policy.split(';').map((d) => d.trim().split(/\s+/))
        .map(([name, ...values]) => [name, values]));
    expect(directives['default-src']).toEqual(["'none'"]);
    expect(directives['script-src']).toEqual([expect.stringMatching(/^'sha256-/), "'wasm-unsafe-eval'"]);
    expect(directives['style-src']).toEqual([expect.stringMatching(/^'sha256-/)]);
    expect(directives['font-src']).toEqual(['data:']);
    expect(directives['img-src']).toEqual(['data:']);
    expect(policy).not.toContain('unsafe-inline');
    // A script or style the file did not bring is refused.
    const refused = [];
    page.on('console', (message) => refused.push(message.text()));
    await page.evaluate(() => {
        const script = document.createElement('script');
        script.textContent = 'document.documentElement.dataset.injected = "yes"';
        document.head.append(script);
    });
    expect(await page.evaluate(() => document.documentElement.dataset.injected)).toBeUndefined();
    expect(refused.join('\n')).toContain('Content Security Policy');
    expect(await page.evaluate(() => navigator.serviceWorker?.controller ?? null)).toBeNull();
    expect(errors.filter((e) => !e.includes('Content Security Policy'))).toEqual([]);
});

// The faces it carries come with their licence, as it asks, to be read in
// the file itself: a line at its foot opens it.
test('the single file shows the licence of its faces', async ({ page }) => {
    const { errors } = await open(page, singleAddress);
    const texts = JSON.parse(core.pageDescription());
    const licence = readFileSync(join(siteDir, 'fonts/LICENSE-ParaType.txt'), 'utf8');
    expect(licence).toContain('ParaType');
    const line = page.locator('footer summary');
    await expect(line).toHaveText(texts.fontsLicence);
    await expect(page.locator('footer pre')).toBeHidden();
    await line.click();
    await expect(page.locator('footer pre')).toBeVisible();
    expect(await page.locator('footer pre').textContent()).toBe(licence);
    expect(errors).toEqual([]);
});

test('the single file by file:// does the typical event and asks for nothing', async ({ page }) => {
    const { requests, errors } = await open(page, singleAddress);
    await control(page, 'Form1', 'Text3').pressSequentially('2');
    await control(page, 'Form1', 'Text4').pressSequentially('1');
    await control(page, 'Form1', 'Command1').click();
    const expected = coreOperations([['Form1', 'Text3', false, '2'], ['Form1', 'Text4', false, '1'],
        ['Form1', 'Command1', true, '']]).filter(({ op }) => op === 'setText');
    expect(expected.length).toBeGreaterThan(3);
    for (const { window, control: name, text } of expected) {
        const element = control(page, window, name);
        if (await element.evaluate((e) => e instanceof HTMLInputElement))
            await expect(element).toHaveValue(text);
        else
            await expect(element).toHaveText(text);
    }
    // Every panel of the served page is drawn here too.
    for (const name of JSON.parse(core.panelNames()))
        await expect(page.locator(`.panel[data-panel="${name}"]`)).toBeAttached();
    expect(requests).toEqual([singleAddress]);
    expect(errors).toEqual([]);
});

const linkStatus = (page) => page.locator('.panel[data-panel="LinkPanel"] [role="status"]');

// A link fills the boxes and their captions as typing would; of a broken
// one what reads is kept and the link panel says in one line what did not,
// both on the site and in the single file.
for (const [edition, base] of [['the site', '/'], ['the single file', singleAddress]]) {
    test(`a link to an urn opens it in ${edition}, a broken one keeps what reads`, async ({ page }) => {
        const counts = ['2', '1', '0', '3', '9', '4'];
        const { errors } = await open(page, `${base}#urn=${counts.join('-')}&seed=12`);
        const typed = coreOperations(inputBoxes.map((box, i) => ['Form1', box, false, counts[i]]));
        for (const [i, box] of inputBoxes.entries())
            await expect(control(page, 'Form1', box)).toHaveValue(counts[i]);
        for (const { control: caption, text } of typed.filter(({ op }) => op === 'setText'))
            await expect(control(page, 'Form1', caption)).toHaveText(text);
        await expect(page).toHaveURL(/#urn=2-1-0-3-9-4&seed=12$/);

        // Typing moves the address along, with no new history entry.
        const length = await page.evaluate(() => history.length);
        await control(page, 'Form1', 'Text1').fill('');
        await control(page, 'Form1', 'Text1').pressSequentially('7');
        await expect(page).toHaveURL(/#urn=7-1-0-3-9-4&seed=12$/);
        expect(await page.evaluate(() => history.length)).toBe(length);

        // [fragment, the boxes after it ('' each for none), the address's
        // fragment then (a RegExp), the status line's start ('' for none)]
        for (const [fragment, boxes, address, status] of [
            ['#urn=2-1-0-3-9', '', /^[^#]*$/, 'Ссылка не открыта'],
            ['#urn=2-1-0-3-9-44', '', /^[^#]*$/, 'Ссылка не открыта'],
            ['#urn=a-1-0-3-9-4', '', /^[^#]*$/, 'Ссылка не открыта'],
            ['#urn=2-1-0-3-9-4&seed=-3', '210394', /#urn=2-1-0-3-9-4&seed=\d+$/, 'Ссылка открыла урну'],
            ['#urn=0-0-0-0-0-0&seed=5', '000000', /#urn=0-0-0-0-0-0&seed=5$/, ''],
        ]) {
            await page.goto('about:blank');
            await page.goto(`${base}${fragment}`);
            await page.locator('html[data-ready]').waitFor();
            for (const [i, box] of inputBoxes.entries())
                await expect(control(page, 'Form1', box)).toHaveValue(boxes[i] ?? '');
            await expect(page).toHaveURL(address);
            expect(page.url()).not.toContain('seed=-3');
            if (status)
                await expect(linkStatus(page)).toHaveText(new RegExp(`^${status}[^\\n]*$`));
            else
                await expect(linkStatus(page)).toBeEmpty();
        }
        // A fragment longer than any link, a pasted page: not read, and out of the address.
        await page.goto('about:blank');
        await page.goto(`${base}#urn=2-1-0-3-9-4&seed=${'9'.repeat(1_900_000)}`);
        await page.locator('html[data-ready]').waitFor();
        console.log(`figure: ${edition} ready ${Math.round(await page.evaluate(() => performance.now()))} ms`
            + ' after a 1.9 MB fragment');
        await expect(control(page, 'Form1', 'Text1')).toHaveValue('');
        expect(new URL(page.url()).hash).toBe('');
        expect(errors).toEqual([]);
    });

    // A second link opened in the same tab goes through the window's rules
    // as the first did; a broken one keeps the urn shown and says so.
    test(`${edition} follows a new link in the same tab`, async ({ page }) => {
        const { errors } = await open(page, `${base}#urn=1-1-1-1-1-1&seed=5`);
        await expect(page.locator('.panel[data-panel="LinkPanel"]')).toBeAttached();
        const expectBoxes = async (digits) => {
            for (const [i, box] of inputBoxes.entries())
                await expect(control(page, 'Form1', box)).toHaveValue(digits[i]);
        };
        await page.evaluate(() => { location.hash = '#urn=2-1-0-0-3-4&seed=5'; });
        await expectBoxes('210034');
        const captions = coreOperations(inputBoxes.map((box, i) => ['Form1', box, false, '210034'[i]]))
            .filter(({ op, window }) => op === 'setText' && window === 'Form1');
        for (const { control: caption, text } of captions)
            await expect(control(page, 'Form1', caption)).toHaveText(text);
        await expect(page.locator('[data-element="address"]')).toHaveText(/#urn=2-1-0-0-3-4&seed=5$/);
        // The next key writes the new urn on, not the old one.
        await control(page, 'Form1', 'Text6').fill('');
        await control(page, 'Form1', 'Text6').pressSequentially('5');
        await expect(page).toHaveURL(/#urn=2-1-0-0-3-5&seed=5$/);

        await page.evaluate(() => { location.hash = '#urn=2-1-3-0-4'; });
        await expect(linkStatus(page)).toHaveText(/^Ссылка не открыта/);
        await expectBoxes('210035');
        await expect(page).toHaveURL(/#urn=2-1-0-0-3-5&seed=5$/);

        await page.evaluate(() => { location.hash = '#urn=3-1-0-0-3-4&seed=abc'; });
        await expectBoxes('310034');
        await expect(linkStatus(page)).toHaveText(/^Ссылка открыла урну/);
        await expect(page).toHaveURL(/#urn=3-1-0-0-3-4&seed=\d+$/);
        expect(errors).toEqual([]);
    });
}

// Opened from a file, the link panel says that its link opens only on this
// computer and gives what works on another: the counts, and the link after
// the file's name. The site's panel says neither.
test('the link panel of the single file says where its link opens', async ({ page }) => {
    await open(page, `${singleAddress}#urn=2-1-0-0-3-4&seed=5`);
    const panel = page.locator('.panel[data-panel="LinkPanel"]');
    await expect(panel).toContainText('только на этом компьютере');
    await expect(panel.locator('[data-element="counts"]')).toHaveText('Числа шаров: 2-1-0-0-3-4');
    await expect(panel.locator('[data-element="inFile"]'))
        .toHaveText(/: zadacha2\.html#urn=2-1-0-0-3-4&seed=5$/);
    await open(page, '/#urn=2-1-0-0-3-4&seed=5');
    await expect(page.locator('.panel[data-panel="LinkPanel"]')).toBeAttached();
    await expect(page.locator('.panel[data-panel="LinkPanel"]')).not.toContainText('только на этом');
    await expect(page.locator('[data-element="counts"]')).toBeHidden();
});

// An urn of zeros is a link like any other.
test('"Скопировать ссылку" puts the address on the clipboard', async ({ page, context }) => {
    await context.grantPermissions(['clipboard-read', 'clipboard-write']);
    for (const urn of ['1-0-0-2-3-3', '0-0-0-0-0-0']) {
        await open(page, `/#urn=${urn}&seed=5`);
        const panel = JSON.parse(core.panelDescription('LinkPanel'));
        const copy = panel.elements.find(({ kind }) => kind === 'Button');
        await page.getByRole('button', { name: copy.text }).click();
        const expected = `${new URL('/', page.url()).href}#urn=${urn}&seed=5`;
        await expect.poll(() => page.evaluate(() => navigator.clipboard.readText())).toBe(expected);
        await expect(page).toHaveURL(expected);
        await expect(page.locator('.panel[data-panel="LinkPanel"] [role="status"]')).not.toBeEmpty();
    }
});

test('a copy the browser refuses is said as refused, not as done', async ({ page }) => {
    await page.addInitScript(() => {
        navigator.clipboard.writeText = () => Promise.reject(new DOMException('no', 'NotAllowedError'));
    });
    await open(page, '/#urn=1-0-0-2-3-3&seed=5');
    const panel = JSON.parse(core.panelDescription('LinkPanel'));
    const copy = panel.elements.find(({ kind }) => kind === 'Button');
    const exercise = new core.Exercise();
    const refused = JSON.parse(exercise.outcome('LinkPanel', copy.name, false))
        .find(({ op }) => op === 'setText').text;
    const done = JSON.parse(exercise.outcome('LinkPanel', copy.name, true))
        .find(({ op }) => op === 'setText').text;
    exercise.delete();
    expect(refused).not.toBe(done);
    await page.getByRole('button', { name: copy.text }).click();
    await expect(page.locator('.panel[data-panel="LinkPanel"] [role="status"]')).toHaveText(refused);
});

// The exercise's page and the teacher's lead to each other: files of the
// site, views of the single file chosen by the fragment.
for (const [edition, start, teacherAddress] of [
    ['the site', '/', /\/teacher\.html#count=10&seed=\d+&level=any$/],
    ['the single file', singleAddress, /zadacha2\.html#teacher&count=10&seed=\d+&level=any$/]]) {
    test(`the pages of ${edition} lead to each other`, async ({ page }) => {
        const { errors } = await open(page, start);
        const linkOf = (panel) => JSON.parse(core.panelDescription(panel)).elements
            .find(({ kind }) => kind === 'Link');
        await page.getByRole('link', { name: linkOf('LinkPanel').text }).click();
        await expect(page).toHaveURL(teacherAddress);
        await expect(page.locator('.panel[data-panel="TeacherPanel"]')).toBeVisible();
        await expect(page.locator('[data-element="answers"] tbody tr')).toHaveCount(10);
        await page.getByRole('link', { name: linkOf('TeacherPanel').text }).click();
        await expect(control(page, 'Form1', 'Text1')).toBeVisible();
        await expect(page.locator('.panel[data-panel="TeacherPanel"]')).toHaveCount(0);
        expect(errors).toEqual([]);
    });
}

for (const colorScheme of ['light', 'dark']) {
    test(`no WCAG 2.1 A or AA violation on the teacher's page, ${colorScheme}`, async ({ page }) => {
        await page.emulateMedia({ colorScheme });
        await open(page, '/teacher.html');
        expect(await axeViolations(page)).toEqual([]);
    });
}
