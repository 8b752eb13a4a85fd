// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The exercise driven as a learner drives it, with keys, clicks and taps;
// what the page shows is what the core says, in the browser's language.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { askCore, atOwnSize, control, description, expect, holdBackCore, pageDescription, test,
    twipsToPixels } from './fixtures.mjs';

const inputBoxes = ['Text1', 'Text2', 'Text3', 'Text4', 'Text5', 'Text6'];
const calculations = ['Command1', 'Command2', 'Command4'];

// What a fresh core says for the same steps: each box's caption after the
// counts are typed, then each calculation's operations.
async function coreAnswers(page, counts, separator) {
    return askCore(page, ([boxes, counts, calculations, separator]) => {
        const exercise = new testCore.Exercise();
        exercise.start('', '0', separator);
        const captions = boxes.flatMap(
            (box, i) => JSON.parse(exercise.handle('Form1', box, false, counts[i], separator)))
            .filter(({ op, window }) => op === 'setText' && window === 'Form1');
        const effects = calculations.map(
            (button) => JSON.parse(exercise.handle('Form1', button, true, '', separator)));
        exercise.delete();
        return { captions, effects };
    }, [inputBoxes, counts, calculations, separator]);
}

async function typeCounts(page, counts) {
    for (const [index, box] of inputBoxes.entries()) {
        const element = control(page, 'Form1', box);
        await element.fill('');
        if (counts[index] !== '')
            await element.pressSequentially(counts[index]);
    }
}

async function accessibleDescription(locator) {
    return locator.evaluate((element) => {
        const ids = (element.getAttribute('aria-describedby') ?? '').split(/\s+/).filter(Boolean);
        return ids.map((id) => document.getElementById(id).textContent).join(' ');
    });
}

test('first focus, the typical event and the 8-character cut', async ({ exercise }) => {
    const page = exercise;
    const table = await description(page, 'Form1');
    await expect(control(page, 'Form1', table.firstFocus)).toBeFocused();
    await expect(control(page, 'Form1', 'Line2')).toBeHidden();

    await control(page, 'Form1', 'Text3').pressSequentially('2');
    await expect(control(page, 'Form1', 'Label20')).toHaveText('белых');
    await control(page, 'Form1', 'Text4').pressSequentially('1');
    await expect(control(page, 'Form1', 'Label22')).toHaveText('черный шар');
    await control(page, 'Form1', 'Command1').click();
    await expect(control(page, 'Form1', 'Text8')).toHaveValue('0,666666666666667');
    await expect(control(page, 'Form1', 'Text7')).toHaveValue('0');
    await expect(control(page, 'Form1', 'Text9')).toHaveValue('0');

    const clientWidth = () => page.locator('#Form1 .client').evaluate((e) => e.offsetWidth);
    const narrow = await clientWidth();
    await control(page, 'Form1', 'Command6').click();
    expect(await clientWidth()).toBeGreaterThan(narrow);
    await expect(control(page, 'Form1', 'Line2')).toBeVisible();
    await control(page, 'Form1', 'Command4').click();
    await expect(control(page, 'Form1', 'Text14')).toHaveValue('0,666666');
    await control(page, 'Form1', 'Command6').click(); // sets the mode, does not toggle
    await expect(control(page, 'Form1', 'Line2')).toBeVisible();
    await control(page, 'Form1', 'Command3').click();
    expect(await clientWidth()).toBe(narrow);
    await expect(control(page, 'Form1', 'Line2')).toBeHidden();
});

// Urns worked out by hand (see tests/common/workedurns.h), in four
// languages: each result, working and announcement is the core's, with the
// browser's decimal separator.
const workedUrns = [
    { counts: ['1', '1', '1', '1', '1', '1'], section1: '0*5' },
    { counts: ['2', '1', '1', '3', '0', '4'], section1: '0*666666666666667' },
    { counts: ['1', '2', '3', '4', '5', '6'], section1: '0*333333333333333' },
    { counts: ['9', '0', '9', '0', '9', '0'], section1: '1' },
    { counts: ['', '', '3', '', '', ''], section1: '0' },
    { counts: ['1', '9', '0', '9', '0', '9'], section1: '0*1' },
];
const languages = [
    { locale: 'ru-RU', separator: ',' },
    { locale: 'en-US', separator: '.' },
    { locale: 'de-DE', separator: ',' },
    { locale: 'ar-EG', separator: '\u066B' },
];

for (const { locale, separator } of languages) {
    test.describe(`in ${locale}`, () => {
        test.use({ locale });

        test('the worked urns: results, workings and announcements are the core\'s',
            async ({ exercise }) => {
                const page = exercise;
                await control(page, 'Form1', 'Command6').click();
                for (const urn of workedUrns) {
                    await typeCounts(page, urn.counts);
                    const expected = await coreAnswers(page, urn.counts, separator);
                    for (const { control: caption, text } of expected.captions)
                        await expect(control(page, 'Form1', caption)).toHaveText(text);
                    for (const [index, button] of calculations.entries()) {
                        await control(page, 'Form1', button).click();
                        const operations = expected.effects[index];
                        const texts = operations.filter(({ op }) => op === 'setText');
                        const workings = operations.filter(({ op }) => op === 'setDescription');
                        expect(texts.length).toBeGreaterThan(0);
                        for (const [i, result] of texts.entries()) {
                            const box = control(page, 'Form1', result.control);
                            await expect(box).toHaveValue(result.text);
                            await expect(box).toHaveAttribute('title', workings[i].text);
                            expect(await accessibleDescription(box)).toBe(workings[i].text);
                        }
                        const announcement = operations.find(({ op }) => op === 'announce');
                        await expect(page.locator('#announcer')).toHaveText(announcement.text);
                    }
                    await expect(control(page, 'Form1', 'Text7'))
                        .toHaveValue(urn.section1.replace('*', separator));
                }
            });
    });
}

test('each "Расчет" shows the working in a balloon until the next key or press',
    async ({ exercise }) => {
        const page = exercise;
        await atOwnSize(page);
        const counts = ['2', '1', '1', '3', '0', '4'];
        await typeCounts(page, counts);
        await control(page, 'Form1', 'Command6').click();
        const balloon = page.locator('#Form1 .working-balloon');
        await expect(balloon).toBeHidden();
        for (const button of calculations) {
            const expected = await askCore(page, ([boxes, button, counts]) => {
                const exercise = new testCore.Exercise();
                exercise.start('', '0', ',');
                exercise.handle('Form1', 'Command6', true, '', ',');
                boxes.forEach((box, i) => exercise.handle('Form1', box, false, counts[i], ','));
                const operations = JSON.parse(exercise.handle('Form1', button, true, '', ','));
                exercise.delete();
                return operations.find(({ op }) => op === 'showWorking');
            }, [inputBoxes, button, counts]);
            await control(page, 'Form1', button).focus();
            await page.keyboard.press('Enter');
            await expect(balloon, button).toBeVisible();
            expect(await balloon.evaluate((e) => e.innerText))
                .toBe(`${expected.heading}\n${expected.text}`);
            // At the top of the core's area, as tall as its text, in it.
            const [box, client] = await Promise.all([balloon.boundingBox(),
                page.locator('#Form1 .client').boundingBox()]);
            expect([box.x - client.x, box.y - client.y, box.width]).toEqual(
                [expected.left, expected.top, expected.width].map(twipsToPixels));
            expect(box.height).toBeLessThanOrEqual(twipsToPixels(expected.height));
            // It takes no pointer, and a modifier key alone leaves it.
            const under = await page.evaluate(({ x, y }) =>
                document.elementFromPoint(x, y).closest('.working-balloon') !== null,
            { x: box.x + box.width / 2, y: box.y + box.height / 2 });
            expect(under).toBe(false);
            await page.keyboard.press('Shift');
            await expect(balloon).toBeVisible();
            await page.keyboard.press('Tab');
            await expect(balloon).toBeHidden();
            await control(page, 'Form1', button).click();
            await expect(balloon).toBeVisible();
            await page.locator('#Form1 .client').click({ position: { x: 5, y: 280 } });
            await expect(balloon).toBeHidden();
        }
    });

test('results stay until their own button, whatever is typed', async ({ exercise }) => {
    const page = exercise;
    await typeCounts(page, ['2', '1', '1', '3', '0', '4']);
    await control(page, 'Form1', 'Command1').click();
    await control(page, 'Form1', 'Command2').click();
    const shown = async () => Promise.all(['Text7', 'Text8', 'Text9', 'Text10']
        .map((box) => control(page, 'Form1', box).inputValue()));
    const before = await shown();
    await typeCounts(page, ['9', '0', '9', '0', '9', '0']);
    await expect(control(page, 'Form1', 'Label18')).toHaveText('белых');
    expect(await shown()).toEqual(before);
    await control(page, 'Form1', 'Command2').click();
    const after = await shown();
    expect(after.slice(0, 3)).toEqual(before.slice(0, 3));
    expect(after[3]).toBe('1');
});

test('a click on a label or a frame keeps the focus and selects nothing',
    async ({ exercise }) => {
        const page = exercise;
        await control(page, 'Form1', 'Command1').click();
        await control(page, 'Form1', 'Text3').click();
        for (const name of ['Label4', 'Frame2', 'Label19']) {
            await control(page, 'Form1', name).click({ position: { x: 3, y: 12 }, force: true });
            await control(page, 'Form1', name).dblclick({ position: { x: 6, y: 12 }, force: true });
            await expect(control(page, 'Form1', 'Text3'), name).toBeFocused();
            expect(await page.evaluate(() => String(getSelection())), name).toBe('');
        }
    });

// The selection of a text box: its selected text.
const selectedText = (box) => box.evaluate((e) => e.value.slice(e.selectionStart, e.selectionEnd));

test('a click that focuses a box selects its character, so that the next one replaces it',
    async ({ exercise }) => {
        const page = exercise;
        const box = control(page, 'Form1', 'Text1');
        await box.click();
        await page.keyboard.type('7');
        await control(page, 'Form1', 'Text2').click();
        await box.click({ position: { x: 30, y: 8 } }); // right of the character
        expect(await selectedText(box)).toBe('7');
        await page.keyboard.type('3');
        await expect(box).toHaveValue('3');
        await expect(control(page, 'Form1', 'Label18')).toHaveText('белых');
        // A click into the box that has the focus places the caret.
        await box.click({ position: { x: 30, y: 8 } });
        expect(await selectedText(box)).toBe('');
    });

test('a result is selected by a click and copied with Ctrl+C, read-only and greyed',
    async ({ exercise, context }) => {
        const page = exercise;
        await context.grantPermissions(['clipboard-read', 'clipboard-write']);
        await typeCounts(page, ['2', '1', '', '', '', '']);
        await control(page, 'Form1', 'Command1').click();
        const result = control(page, 'Form1', 'Text7');
        await expect(result).toHaveValue('0,666666666666667');
        // (force: the pointer presses it wherever Playwright finds it disabled)
        await result.click({ force: true });
        expect(await selectedText(result)).toBe('0,666666666666667');
        await page.keyboard.press('Control+C');
        expect(await page.evaluate(() => navigator.clipboard.readText())).toBe('0,666666666666667');
        await page.keyboard.type('5');
        await expect(result).toHaveValue('0,666666666666667');
        await expect(result).toHaveAttribute('aria-disabled', 'true');
        // A double click selects it too.
        await control(page, 'Form1', 'Text8').dblclick({ force: true });
        await page.keyboard.press('Control+C');
        expect(await page.evaluate(() => navigator.clipboard.readText())).toBe('0');
    });

test('one character a box: the core\'s rule for typing, replacing, pasting and emoji',
    async ({ exercise }) => {
        const page = exercise;
        const box = control(page, 'Form1', 'Text1');
        await box.pressSequentially('7');
        await box.pressSequentially('8'); // a second character is refused
        await expect(box).toHaveValue('7');
        await box.selectText();
        await box.pressSequentially('5'); // but it replaces a selected one
        await expect(box).toHaveValue('5');
        await expect(control(page, 'Form1', 'Label18')).toHaveText('белых');
        await box.press('Backspace');
        await expect(box).toHaveValue('');
        await box.pressSequentially('1');
        await expect(control(page, 'Form1', 'Label18')).toHaveText('белый');

        // Pasted and composed texts go through the same rule as in the core.
        const family = '\u{1F468}\u200D\u{1F469}\u200D\u{1F467}'; // one grapheme
        for (const proposed of ['45', '\u{1F600}', `${family}x`, 'ё']) {
            await box.fill('');
            await box.evaluate((element, text) => {
                element.value = text;
                element.dispatchEvent(new InputEvent('input', { bubbles: true, data: text,
                    inputType: 'insertFromPaste' }));
            }, proposed);
            const kept = await askCore(page, ([text]) => testCore.boxTextAfterEdit('', text,
                (t) => new Intl.Segmenter(undefined, { granularity: 'grapheme' })
                    .segment(t)[Symbol.iterator]().next().value?.segment.length ?? 0), [proposed]);
            await expect(box, `pasting ${proposed}`).toHaveValue(kept);
        }
    });

test('tab order and Enter and Space on buttons', async ({ exercise }) => {
    const page = exercise;
    const table = await description(page, 'Form1');
    // The focusable controls in the order of their tab indexes: the
    // learner's boxes and the buttons, also those outside the narrow window.
    const expected = table.controls
        .filter((row) => row.tabIndex >= 0 && row.enabled
            && (row.kind === 'PushButton' || (row.kind === 'TextBox' && !row.readOnly)))
        .sort((a, b) => a.tabIndex - b.tabIndex)
        .map((row) => row.name);
    const focused = () => page.evaluate(() => document.activeElement?.dataset.control);
    const forward = [await focused()];
    for (let step = 1; step <= expected.length; ++step) {
        await page.keyboard.press('Tab');
        forward.push(await focused());
    }
    // The window's sequence is the tab indexes'; at its ends Tab leaves it
    // for the rest of the page, as a page must let the keyboard go on.
    expect(forward.slice(0, -1)).toEqual(expected);
    const inWindow = () => page.evaluate(() => document.activeElement?.closest('#Form1') !== null);
    expect(await inWindow()).toBe(false);
    await page.keyboard.press('Shift+Tab');
    expect(await focused()).toBe(expected.at(-1));
    await control(page, 'Form1', expected[0]).focus();
    await page.keyboard.press('Shift+Tab');
    expect(await inWindow()).toBe(false);

    // Enter and Space press a button: "Проверить>" widens the window,
    // "<- Стянуть" (outside the narrow window) narrows it again.
    const clientWidth = () => page.locator('#Form1 .client').evaluate((e) => e.offsetWidth);
    const narrow = await clientWidth();
    await control(page, 'Form1', 'Command6').focus();
    await page.keyboard.press('Enter');
    expect(await clientWidth()).toBeGreaterThan(narrow);
    await control(page, 'Form1', 'Command3').focus();
    await page.keyboard.press('Space');
    expect(await clientWidth()).toBe(narrow);
    // Reaching a control outside the narrow window does not scroll it.
    expect(await page.locator('#Form1 .client').evaluate((e) => e.scrollLeft)).toBe(0);
});

test('help round trip: one window at a time, focus on "Назад", the main window as left',
    async ({ exercise }) => {
        const page = exercise;
        const main = await description(page, 'Form1');
        const help = await description(page, 'Form2');
        await typeCounts(page, ['2', '1', '1', '3', '0', '4']);
        await control(page, 'Form1', 'Command6').click();
        await control(page, 'Form1', 'Command1').click();
        await control(page, 'Form1', 'Command5').click();
        await expect(page.locator('#Form1')).toBeHidden();
        await expect(page.locator('#Form2')).toBeVisible();
        await expect(control(page, 'Form2', help.firstFocus)).toBeFocused();
        await page.keyboard.press('Tab');
        await expect(control(page, 'Form2', 'Command2')).toBeFocused();
        await page.keyboard.press('Shift+Tab');
        await expect(control(page, 'Form2', help.firstFocus)).toBeFocused();
        const ringed = (locator) => locator.evaluate((e) => e.matches(':focus-visible'));
        expect(await ringed(control(page, 'Form2', help.firstFocus))).toBe(true);
        await page.keyboard.press('Space'); // "Назад"
        await expect(page.locator('#Form2')).toBeHidden();
        await expect(page.locator('#Form1')).toBeVisible();
        await expect(control(page, 'Form1', 'Text8')).toHaveValue('0,25');
        await expect(control(page, 'Form1', 'Text1')).toHaveValue('2');
        await expect(control(page, 'Form1', 'Line2')).toBeVisible();
        await expect(control(page, 'Form1', 'Command5')).toBeFocused();
        // Shown from the keyboard, the window rings its focused control;
        // shown by a click, it does not.
        expect(await ringed(control(page, 'Form1', 'Command5'))).toBe(true);
        await control(page, 'Form1', 'Command5').click();
        expect(await ringed(control(page, 'Form2', help.firstFocus))).toBe(false);
        // Esc presses the help window's cancel button, "Назад".
        expect(help.cancelButton).toBe(help.firstFocus);
        await page.keyboard.press('Escape');
        await expect(page.locator('#Form1')).toBeVisible();
        await expect(page.locator('#Form2')).toBeHidden();
        expect(await ringed(control(page, 'Form1', 'Command5'))).toBe(true);
        // The main window has no cancel button: Esc there changes nothing.
        expect(main.cancelButton).toBeNull();
        await page.keyboard.press('Escape');
        await expect(page.locator('#Form1')).toBeVisible();
        await expect(page.locator('section.window:not([hidden])')).toHaveCount(1);
    });

// The page makes the help window, the information box and the boxes'
// grapheme rules when it is idle after the start; a browser without idle
// callbacks makes each when it is first reached.
test('without idle callbacks: the help, the information box and emoji at first use',
    async ({ page }) => {
        const errors = [];
        page.on('pageerror', (error) => errors.push(error.message));
        page.on('console', (message) => {
            if (message.type() === 'error' || message.type() === 'warning')
                errors.push(message.text());
        });
        await page.addInitScript(() => {
            delete window.requestIdleCallback;
            delete Window.prototype.requestIdleCallback;
        });
        await page.goto('/');
        await page.locator('html[data-ready]').waitFor();
        expect(await page.evaluate(() => 'requestIdleCallback' in window)).toBe(false);
        await expect(page.locator('#Form2')).toHaveCount(0);

        const box = control(page, 'Form1', 'Text1');
        const family = '\u{1F468}\u200D\u{1F469}\u200D\u{1F467}'; // one grapheme
        await box.evaluate((element, text) => {
            element.value = text;
            element.dispatchEvent(new InputEvent('input', { bubbles: true, data: text,
                inputType: 'insertFromPaste' }));
        }, `${family}x`);
        const kept = await askCore(page, ([text]) => testCore.boxTextAfterEdit('', text,
            (t) => new Intl.Segmenter(undefined, { granularity: 'grapheme' })
                .segment(t)[Symbol.iterator]().next().value?.segment.length ?? 0), [`${family}x`]);
        await expect(box).toHaveValue(kept);

        const help = await description(page, 'Form2');
        await control(page, 'Form1', 'Command5').click();
        await expect(page.locator('#Form1')).toBeHidden();
        await expect(page.locator('#Form2')).toBeVisible();
        await expect(control(page, 'Form2', help.firstFocus)).toBeFocused();
        await control(page, 'Form2', 'Command2').click();
        await expect(page.getByRole('alertdialog')).toBeVisible();
        expect(errors, 'errors and warnings of the page').toEqual([]);
    });

test('the information box: modal, its title, icon, two lines and button; Esc and Enter close it',
    async ({ exercise }) => {
        const page = exercise;
        const about = await askCore(page, () => JSON.parse(testCore.aboutBoxDescription()));
        await control(page, 'Form1', 'Command5').click();
        for (const key of ['Escape', 'Enter', 'Space']) {
            await control(page, 'Form2', 'Command2').click();
            const dialog = page.getByRole('alertdialog', { name: about.title });
            await expect(dialog).toBeVisible();
            expect(await dialog.evaluate((d) => d.open && d.matches(':modal'))).toBe(true);
            await expect(dialog.locator('.message-text')).toHaveText(about.text);
            expect(await dialog.locator('.message-text').evaluate((e) => e.innerText))
                .toBe(about.text);
            await expect(dialog.locator('.information-icon')).toBeVisible();
            await expect(dialog.getByRole('button', { name: about.button, exact: true }))
                .toBeFocused();
            // Modal: the window below takes no click.
            await expect(control(page, 'Form2', 'Command1')).not.toBeInViewport({ ratio: 2 });
            await page.keyboard.press(key);
            await expect(dialog).toBeHidden();
            await expect(page.locator('#Form2')).toBeVisible();
            await expect(control(page, 'Form2', 'Command2')).toBeFocused();
        }
    });

test('touch: a tap into a box focuses it for typing, a tap on a button presses it',
    async ({ phonePage: page }) => {
        await control(page, 'Form1', 'Text1').tap();
        await expect(control(page, 'Form1', 'Text1')).toBeFocused();
        await page.keyboard.type('3');
        await expect(control(page, 'Form1', 'Text1')).toHaveValue('3');
        // A tap that focuses a box selects its character: typing replaces it.
        await control(page, 'Form1', 'Text2').tap();
        await control(page, 'Form1', 'Text1').tap();
        await page.keyboard.type('1');
        await expect(control(page, 'Form1', 'Text1')).toHaveValue('1');
        await control(page, 'Form1', 'Command1').tap();
        await expect(control(page, 'Form1', 'Text7')).toHaveValue('1');
        await control(page, 'Form1', 'Command6').tap();
        await expect(control(page, 'Form1', 'Line2')).toBeVisible();
    });

// The page printed on A4 (Chromium's PDF, read back with poppler's tools):
// one page with the statement, the results and their working, the panels
// with them; an empty section adds a line to the working and a note to the
// experiment, and draws fill the plot.
const printedUrns = [
    { counts: ['2', '1', '1', '3', '0', '4'], draws: false },
    { counts: ['2', '1', '0', '0', '1', '3'], draws: false },
    { counts: ['0', '0', '1', '0', '0', '0'], draws: true },
];
for (const { counts, draws } of printedUrns) {
    test(`printed on A4 for ${counts.join(' ')}${draws ? ' after draws' : ''}: one page with the `
        + 'statement, the results and the working', async ({ exercise }) => {
        const page = exercise;
        const table = await description(page, 'Form1');
        await typeCounts(page, counts);
        await control(page, 'Form1', 'Command6').click();
        const expected = await coreAnswers(page, counts, ',');
        for (const button of calculations)
            await control(page, 'Form1', button).click();
        if (draws)
            await page.locator('[data-panel="ExperimentPanel"] [data-element="Draw10000"]').click();
        const folder = mkdtempSync(join(tmpdir(), 'zadacha2-print-'));
        try {
            const pdf = join(folder, 'page.pdf');
            writeFileSync(pdf, await page.pdf({ format: 'A4' }));
            const info = execFileSync('pdfinfo', [pdf], { encoding: 'utf8' });
            expect(info).toMatch(/^Pages:\s+1$/m);
            const text = execFileSync('pdftotext', ['-layout', pdf, '-'], { encoding: 'utf8' })
                .replace(/\s+/g, ' ');
            const statement = table.controls.find((row) => row.paragraphRows).text.split('\n')[0];
            expect(text).toContain(statement.trim().split(' ').slice(0, 6).join(' '));
            // Each result's text and working (its description).
            for (const operation of expected.effects.flat()) {
                if (operation.op === 'setText' || operation.op === 'setDescription')
                    expect(text, `${operation.control}: ${operation.op}`).toContain(operation.text);
            }
        } finally {
            rmSync(folder, { recursive: true, force: true });
        }
    });
}

// The page shows the window's first frame, written by the build, before the
// core is ready; what is typed into it then is not lost.
test('the first frame is drawn before the core is ready, and takes keys already',
    async ({ page }) => {
        const release = await holdBackCore(page);
        await page.goto('/', { waitUntil: 'commit' });
        await expect(page.locator('#Form1.first-frame')).toBeVisible();
        await expect(page.locator('html[data-ready]')).toHaveCount(0);
        const firstFocus = page.locator('#Form1.first-frame [autofocus]');
        await expect(firstFocus).toBeFocused();
        const name = await firstFocus.getAttribute('data-control');
        await page.keyboard.type('3');
        release();
        await page.locator('html[data-ready]').waitFor();
        await expect(page.locator('#Form1.first-frame')).toHaveCount(0);
        const box = control(page, 'Form1', name);
        await expect(box).toHaveValue('3');
        await expect(box).toBeFocused();
        const main = await description(page, 'Form1');
        const operations = await askCore(page, (name) => {
            const exercise = new testCore.Exercise();
            exercise.start('', '0', ',');
            return JSON.parse(exercise.handle('Form1', name, false, '3', ','));
        }, name);
        const captions = operations.filter((operation) => operation.op === 'setText');
        expect(captions.length).toBeGreaterThan(0);
        for (const caption of captions)
            await expect(control(page, 'Form1', caption.control)).toHaveText(caption.text);
        expect(main.firstFocus).toBe(name);
    });
