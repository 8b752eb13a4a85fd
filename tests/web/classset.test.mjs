// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's class set as a teacher hands it out: the site under a deep
// folder and the single file in a long folder with Cyrillic and spaces in
// its name, the sheet printed on A4 and read back from the PDF, in
// chromium and in Firefox ESR.
import { execFileSync } from 'node:child_process';
import { copyFileSync, cpSync, mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

import puppeteer from 'puppeteer-core';

import { loadCore } from '../../web/offline/nodecore.mjs';
import { serveSite } from '../../scripts/serve-site.mjs';
import { expect, test } from './fixtures.mjs';

const siteDir = process.env.URN_SITE_DIR
    ?? fileURLToPath(new URL('../../build-web/site/', import.meta.url));
const singleFile = join(siteDir, '..', 'zadacha2.html');
const core = await loadCore(join(siteDir, 'core/zadacha2core.js'));
const teacher = JSON.parse(core.panelDescription('TeacherPanel'));
const textOf = (name) => teacher.elements.find((e) => e.name === name).text;

// Folders as a school's site or a teacher's disk has them.
const siteFolders = ['uchitelya', 'ivanova-m-p', 'matematika', '9-klass',
    'veroyatnost-i-statistika', 'formula-polnoj-veroyatnosti', 'urok-12', 'zadacha2'];
const diskFolders = ['Учителя', 'Иванова Мария Петровна', 'Математика 9 класс',
    'Теория вероятностей и статистика', 'Полная вероятность — урок 12 (к четвергу)'];

// The class set asked for: the count, the seed, the level as chosen, and
// its key in the sheet's address.
const sheet = { count: 14, seed: '20260903', level: 'средняя', key: 'medium' };
const identity = `Зерно ${sheet.seed}, вариантов ${sheet.count}, сложность ${sheet.level}`;

// Each answer worked out here apart from the core: the exact fraction in
// lowest terms, the decimal rounded half up to three places.
function gcd(a, b) {
    return b === 0 ? a : gcd(b, a % b);
}

function answerText(numerator, denominator) {
    const divisor = gcd(numerator, denominator);
    const [n, d] = [numerator / divisor, denominator / divisor];
    if (d === 1)
        return String(n);
    let thousandths = Math.floor((n * 1000) / d);
    const remainder = (n * 1000) % d;
    if (2 * remainder >= d)
        thousandths += 1;
    // Rounded, every place is written; exact, no trailing zero.
    let places = String(thousandths % 1000).padStart(3, '0');
    if (remainder === 0)
        places = places.replace(/0+$/, '');
    const decimal = `${Math.floor(thousandths / 1000)}${places ? `,${places}` : ''}`;
    return `${n}/${d} ${remainder === 0 ? '=' : '≈'} ${decimal}`;
}

// The five answers of an urn "W1-B1-W2-B2-W3-B3".
function answersOf(urn) {
    const c = urn.split('-').map(Number);
    const sizes = [c[0] + c[1], c[2] + c[3], c[4] + c[5]];
    const sections = sizes.map((size, i) => answerText(c[2 * i], size));
    const [n1, n2, n3] = sizes;
    const total = answerText(c[0] * n2 * n3 + c[2] * n1 * n3 + c[4] * n1 * n2, 3 * n1 * n2 * n3);
    const pooled = answerText(c[0] + c[2] + c[4], n1 + n2 + n3);
    return [...sections, total, pooled];
}

// The PDF's pages as pdftotext reads them: plain, and laid out as printed.
function pdfPages(pdf, layout = false) {
    const text = execFileSync('pdftotext', ['-enc', 'UTF-8', ...(layout ? ['-layout'] : []), pdf, '-'],
        { encoding: 'utf8' });
    return text.split('\f').filter((p) => p.trim() !== '');
}

const flat = (text) => text.replace(/\s+/g, ' ');
const joined = (text) => text.replace(/\s+/g, '');
const titleOf = (number) => new RegExp(`Вариант ${number}(?!\\d)`);

// What the printed sheet must hold, whichever browser printed it: every
// page with the sheet's identity, "Ответы" starting a page of its own, every
// slip whole on one page with its link in full, the blanks and the counts,
// and every answer right. urns: each variant's counts, in order; links:
// each variant's address.
function checkPrintedSheet(pdf, { urns, links, notes = [] }) {
    const pages = pdfPages(pdf);
    const laidOut = pdfPages(pdf, true);
    for (const page of pages)
        expect(flat(page)).toContain(identity);
    const answersFrom = pages.findIndex((page) => page.trim().startsWith(textOf('answersHeading')));
    expect(answersFrom).toBeGreaterThan(0);
    expect(pages.slice(0, answersFrom).join('\n')).not.toContain(textOf('answersHeading'));
    const slipPages = pages.slice(0, answersFrom);
    for (const [i, urn] of urns.entries()) {
        const on = slipPages.flatMap((p, n) => (titleOf(i + 1).test(p) ? [n] : []));
        expect(on, `Вариант ${i + 1} is on one page`).toHaveLength(1);
        // Read as laid out: plain reading joins a line broken after "-"
        // and drops the dash.
        const page = laidOut[on[0]];
        expect(joined(page)).toContain(joined(decodeURI(links[i])));
        expect(flat(page)).toContain(`Числа шаров: ${urn}`);
        for (const note of notes)
            expect(joined(page)).toContain(joined(note(urn)));
    }
    const slips = flat(slipPages.join(' '));
    for (const blank of ['Фамилия, имя:', 'Класс:', 'Р(А|Н1) =', 'Р(А|Н2) =', 'Р(А|Н3) =',
        'Р(А) =', 'Без перегородок:'])
        expect(slips.split(blank).length - 1, blank).toBe(urns.length);
    // A row of the table for each variant, its answers in order, whole.
    const rows = laidOut.slice(answersFrom).flatMap((page) => page.split('\n')).map(flat)
        .map((line) => line.trim());
    for (const [i, urn] of urns.entries())
        expect(rows).toContain([String(i + 1), ...answersOf(urn)].join(' '));
    expect(flat(laidOut.slice(answersFrom).join(' ')))
        .toContain(flat(teacher.elements.find((e) => e.name === 'answersRule').text));
    return pages;
}

// The sheet composed through the page's form, as a teacher would.
async function composeSheet(page) {
    await page.getByLabel(textOf('count')).fill(String(sheet.count));
    await page.getByLabel(textOf('seed')).fill(sheet.seed);
    await page.getByLabel(textOf('level')).selectOption(sheet.level);
    await page.getByLabel(textOf('seed')).press('Enter');
    await expect(page.locator('.panel-slip:visible')).toHaveCount(sheet.count);
}

// Each slip's link, as its address, and as it reads (the same written
// out: spaces and Cyrillic).
async function slipLinks(page) {
    const links = await page.locator('.panel-slip:visible .slip-link a').evaluateAll(
        (anchors) => anchors.map((a) => [a.getAttribute('href'), a.textContent]));
    for (const [address, text] of links)
        expect(text).toBe(decodeURI(address));
    return links.map(([address]) => address);
}

const urnOf = (link) => link.slice(link.indexOf('#urn=') + 5);

// A folder of its own for the test's files, removed after it.
async function withFolder(use) {
    const folder = mkdtempSync(join(tmpdir(), 'zadacha2-class-set-'));
    try {
        return await use(folder);
    } finally {
        rmSync(folder, { recursive: true, force: true });
    }
}

async function openTeacherPage(page, address) {
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    page.on('console', (message) => {
        if (message.type() === 'error' || message.type() === 'warning')
            errors.push(message.text());
    });
    await page.goto(address);
    await page.locator('html[data-ready]').waitFor();
    return errors;
}

test('the sheet of a site under a deep folder prints whole', async ({ page }, testInfo) => {
    await withFolder(async (root) => {
        const folder = join(root, ...siteFolders);
        mkdirSync(folder, { recursive: true });
        cpSync(siteDir, folder, { recursive: true });
        writeFileSync(join(root, 'index.html'), '<!DOCTYPE html><title>Школа</title>');
        const server = await serveSite(root);
        try {
            const folderAddress = `${server.address}${siteFolders.join('/')}/`;
            expect(folderAddress.length).toBeGreaterThan(120);
            const errors = await openTeacherPage(page, `${folderAddress}teacher.html`);
            await composeSheet(page);
            await expect(page).toHaveURL(new RegExp(
                `teacher\\.html#count=${sheet.count}&seed=${sheet.seed}&level=${sheet.key}$`));
            const links = await slipLinks(page);
            for (const link of links)
                expect(link).toMatch(new RegExp(`^${folderAddress}index\\.html#urn=\\d(-\\d){5}$`));
            // On the screen each is a link that opens its variant.
            await page.locator('.panel-slip .slip-link a').first().click();
            await page.locator('html[data-ready]').waitFor();
            await expect(page.locator('#Form1-Text1')).toHaveValue(urnOf(links[0])[0]);
            await page.goBack();
            await page.locator('html[data-ready]').waitFor();
            await expect(page.locator('.panel-slip:visible')).toHaveCount(sheet.count);

            const pdf = testInfo.outputPath('sheet-site-chromium.pdf');
            writeFileSync(pdf, await page.pdf({ format: 'A4', preferCSSPageSize: true }));
            checkPrintedSheet(pdf, { urns: links.map(urnOf), links });
            expect(errors).toEqual([]);
        } finally {
            await server.close();
        }
    });
});

test('the sheet of the single file in a long Cyrillic folder prints whole', async ({ page }, testInfo) => {
    await withFolder(async (root) => {
        const folder = join(root, ...diskFolders);
        mkdirSync(folder, { recursive: true });
        const file = join(folder, 'zadacha2.html');
        copyFileSync(singleFile, file);
        expect(file.length).toBeGreaterThan(150);
        const address = pathToFileURL(file).href;
        const requests = [];
        page.on('request', (request) => requests.push(request.url()));
        const errors = await openTeacherPage(page, `${address}#teacher`);
        await composeSheet(page);
        await expect(page).toHaveURL(`${address}#teacher&count=${sheet.count}&seed=${sheet.seed}&level=${sheet.key}`);
        const links = await slipLinks(page);
        for (const link of links)
            expect(link).toMatch(new RegExp(`^${address.replace(/[.()]/g, '\\$&')}#urn=\\d(-\\d){5}$`));
        const pdf = testInfo.outputPath('sheet-single-file-chromium.pdf');
        writeFileSync(pdf, await page.pdf({ format: 'A4', preferCSSPageSize: true }));
        // The slip says the link opens only here, and gives the link
        // after the file's name for a learner's own copy.
        const pages = checkPrintedSheet(pdf, {
            urns: links.map(urnOf), links,
            notes: [() => 'только на этом компьютере', (urn) => `zadacha2.html#urn=${urn}`],
        });
        expect(pages.join('\n')).not.toContain(textOf('compose'));
        // The sheet's address gives the same sheet.
        const again = await page.context().newPage();
        await openTeacherPage(again, page.url());
        expect(await again.locator('[data-element="answers"]').innerText())
            .toBe(await page.locator('[data-element="answers"]').innerText());
        expect(requests.filter((url) => !url.startsWith(address))).toEqual([]);
        expect(errors).toEqual([]);
    });
});

// A count or seed the form cannot take leaves no sheet to print: the field
// is marked and has the focus, the status says why.
for (const [field, value] of [['count', '0'], ['count', '41'], ['seed', '-1'], ['seed', 'сорок']]) {
    test(`a ${field} of "${value}" takes the sheet away`, async ({ page }) => {
        await openTeacherPage(page, '/teacher.html');
        await expect(page.locator('.panel-slip:visible')).not.toHaveCount(0);
        const input = page.getByLabel(textOf(field));
        await input.fill(value);
        await page.getByRole('button', { name: textOf('compose') }).click();
        await expect(page.locator('.panel-slip:visible')).toHaveCount(0);
        await expect(page.locator('[data-element="answers"]')).toBeHidden();
        await expect(input).toHaveAttribute('aria-invalid', 'true');
        await expect(input).toBeFocused();
        await expect(page.locator('.panel[data-panel="TeacherPanel"] [role="status"]'))
            .toHaveText(field === 'count' ? /^Число вариантов/ : /^Зерно/);
        await page.emulateMedia({ media: 'print' });
        await expect(page.locator('.panel-slip:visible, [data-element="answers"]:visible')).toHaveCount(0);
        await page.emulateMedia({ media: 'screen' });
        await input.fill(field === 'count' ? '3' : '7');
        await input.press('Enter');
        await expect(input).not.toHaveAttribute('aria-invalid');
        await expect(page.locator('.panel-slip:visible')).toHaveCount(field === 'count' ? 3 : 10);
    });
}

// Without the question of the urn without partitions, the slips and the
// table leave it out; the address says so.
test('the question without partitions can be left out', async ({ page }) => {
    await openTeacherPage(page, '/teacher.html#count=3&seed=11&level=simple');
    await expect(page.getByLabel(textOf('level'))).toHaveValue('простая');
    const box = page.getByLabel(textOf('withoutPartitions'));
    await expect(box).toBeChecked();
    await expect(page.locator('.panel-slip:visible').first()).toContainText('Без перегородок:');
    await box.uncheck();
    await page.getByRole('button', { name: textOf('compose') }).click();
    await expect(page).toHaveURL(/#count=3&seed=11&level=simple&pooled=no$/);
    await expect(page.locator('.panel-slip:visible').first()).not.toContainText('Без перегородок');
    await expect(page.locator('[data-element="answers"] thead tr').last().locator('th'))
        .toHaveText(['Вариант', 'Р(А|Н1)', 'Р(А|Н2)', 'Р(А|Н3)', 'Р(А)']);
    // A new sheet's address in the same tab is followed.
    await page.evaluate(() => { location.hash = '#count=2&seed=11&level=any'; });
    await expect(page.locator('.panel-slip:visible')).toHaveCount(2);
    await expect(box).toBeChecked();
});

// Each level holds its denominators over three seeds of forty variants, the
// table's fractions read back and reduced here.
test('every level keeps its denominators', () => {
    for (const [key, largest] of [['simple', 30], ['medium', 200], ['any', Infinity]]) {
        let seen = 0;
        for (const seed of ['1', '20260903', '18446744073709551615']) {
            const exercise = new core.Exercise();
            exercise.start('https://example.org/z/index.html', '0', ',');
            exercise.attach('TeacherPanel');
            const operations = JSON.parse(exercise.follow(`#count=40&seed=${seed}&level=${key}`, '0'));
            exercise.delete();
            const rows = operations.find(({ op }) => op === 'setTable').rows;
            expect(rows).toHaveLength(40);
            const urns = operations.filter(({ op }) => op === 'setSlip').map(({ link }) => urnOf(link));
            for (const [i, [, ...answers]] of rows.entries()) {
                expect(answers).toEqual(answersOf(urns[i]));
                for (const answer of answers) {
                    const denominator = Number(answer.match(/^\d+(?:\/(\d+))?/)[1] ?? 1);
                    seen = Math.max(seen, denominator);
                    expect(denominator).toBeLessThanOrEqual(largest);
                }
            }
        }
        if (largest === Infinity)
            expect(seen).toBeGreaterThan(200);
    }
});

// Debian's Firefox ESR, driven through WebDriver BiDi, prints the same
// sheet with the answers on a page of their own, from the site and from
// the single file.
function firefoxPath() {
    return process.env.URN_FIREFOX
        ?? execFileSync('sh', ['-c', 'command -v firefox-esr'], { encoding: 'utf8' }).trim();
}

test('Firefox ESR prints the same sheet, the answers on their own page', async ({ site }, testInfo) => {
    test.setTimeout(90_000);
    const fragment = `count=${sheet.count}&seed=${sheet.seed}&level=${sheet.key}`;
    const browser = await puppeteer.launch({
        browser: 'firefox', protocol: 'webDriverBiDi', executablePath: firefoxPath(), headless: true,
        // Russian, as the sheet is read with a decimal comma.
        extraPrefsFirefox: { 'intl.accept_languages': 'ru-RU, ru' },
    });
    try {
        await withFolder(async (folder) => {
            const file = join(folder, 'zadacha2.html');
            copyFileSync(singleFile, file);
            for (const [edition, address] of [['site', `${site}teacher.html#${fragment}`],
                ['single-file', `${pathToFileURL(file).href}#teacher&${fragment}`]]) {
                const page = await browser.newPage();
                const errors = [];
                page.on('pageerror', (error) => errors.push(error.message));
                await page.goto(address);
                await page.waitForSelector('html[data-ready]');
                const links = await page.$$eval('.panel-slip:not([hidden]) .slip-link a',
                    (anchors) => anchors.map((a) => a.getAttribute('href')));
                expect(links).toHaveLength(sheet.count);
                const pdf = testInfo.outputPath(`sheet-${edition}-firefox.pdf`);
                writeFileSync(pdf, await page.pdf({ format: 'A4', preferCSSPageSize: true }));
                checkPrintedSheet(pdf, { urns: links.map(urnOf), links });
                expect(errors).toEqual([]);
                await page.close();
            }
        });
    } finally {
        await browser.close();
    }
});
