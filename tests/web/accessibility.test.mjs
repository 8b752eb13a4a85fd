// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader finds: no WCAG 2.2 A or AA violation nor of the best
// practices (axe-core) on either window or in the information box, light
// and dark; the desktop's names, roles and descriptions; the announcements
// after each "Расчет" and of the right panel; a focus ring on every
// focusable control; legible results in the greyed boxes.
import { askCore, axeResults, axeViolations, control, description, expect, pageDescription,
    test, wcag21 } from './fixtures.mjs';

// WCAG 2.2 A and AA, and axe-core's best practices.
const wcag22 = [...wcag21, 'wcag22aa', 'best-practice'];
const pageViolations = (page) => axeViolations(page, { tags: wcag22 });

for (const colorScheme of ['light', 'dark']) {
    test.describe(`${colorScheme} preference`, () => {
        test.use({ colorScheme });
        test('no WCAG 2.2 A or AA violation, nor of axe-core\'s best practices, in every state',
            async ({ exercise }) => {
                const page = exercise;
                expect(await pageViolations(page), 'main window, narrow').toEqual([]);
                await page.locator('#actual-size').check();
                expect(await pageViolations(page), 'at its own size').toEqual([]);
                await page.locator('#actual-size').uncheck();
                await control(page, 'Form1', 'Command6').click();
                await control(page, 'Form1', 'Command1').click();
                expect(await pageViolations(page), 'main window, wide, with results').toEqual([]);
                await control(page, 'Form1', 'Command5').click();
                expect(await pageViolations(page), 'help window').toEqual([]);
                await control(page, 'Form2', 'Command2').click();
                await expect(page.locator('dialog[open]')).toBeVisible();
                expect(await pageViolations(page), 'information box').toEqual([]);
            });
    });
}

test('on a 360 × 640 phone with the wide window: text at its own size, targets large enough',
    async ({ phonePage: page }) => {
        await control(page, 'Form1', 'Command6').tap();
        await control(page, 'Form1', 'Command4').tap();
        const table = await description(page, 'Form1');
        const scale = await page.locator('#Form1 .client').evaluate(
            (client) => client.getBoundingClientRect().width / client.offsetWidth);
        expect(scale).toBeGreaterThanOrEqual(1);
        for (const row of table.controls.filter((row) => row.kind === 'Label')) {
            const size = await control(page, 'Form1', row.name).evaluate(
                (e) => parseFloat(getComputedStyle(e).fontSize));
            expect(size * scale, row.name).toBeGreaterThanOrEqual(table.fonts[row.font].pixelSize);
        }
        const results = await axeResults(page, { rules: ['target-size'] });
        expect(results.violations.flatMap((v) => v.nodes.map((n) => n.target.join(' '))))
            .toEqual([]);
        // The rule really ran.
        expect(results.passes.length + results.incomplete.length).toBeGreaterThan(0);
    });

test('the static page has the core\'s title, description, heading and instruction',
    async ({ exercise }) => {
        const page = exercise;
        const texts = await pageDescription(page);
        // As sent, before any script runs.
        const html = await (await page.request.get('/')).text();
        const decoded = (text) => text.replace(/&quot;/g, '"').replace(/&lt;/g, '<')
            .replace(/&gt;/g, '>').replace(/&amp;/g, '&');
        const found = (pattern) => decoded(html.match(pattern)?.[1] ?? '');
        expect(found(/<title>([^<]*)<\/title>/)).toBe(texts.title);
        expect(found(/<meta name="description" content="([^"]*)">/)).toBe(texts.description);
        expect(found(/<h1[^>]*>([^<]*)<\/h1>/)).toBe(texts.heading);
        expect(texts.title).toContain('Задача 2');
        await expect(page).toHaveTitle(texts.title);
        await expect(page.getByRole('heading', { level: 1 })).toHaveText(texts.heading);
        await expect(page.locator('.instruction')).toHaveText(texts.instruction);
        await expect(page.getByRole('checkbox', { name: texts.actualSizeSwitch, exact: true }))
            .toBeVisible();
    });

// The order in which a screen reader meets the learner's boxes: Chromium's
// accessibility tree, walked from its root.
test('a screen reader meets the input boxes from section 1 down; Tab keeps the tab indexes',
    async ({ exercise }) => {
        const page = exercise;
        const table = await description(page, 'Form1');
        const session = await page.context().newCDPSession(page);
        const { nodes } = await session.send('Accessibility.getFullAXTree');
        const byId = new Map(nodes.map((node) => [node.nodeId, node]));
        const order = [];
        const walk = (node) => {
            if (node.role?.value === 'textbox')
                order.push(node.name?.value);
            for (const child of node.childIds ?? [])
                walk(byId.get(child));
        };
        walk(nodes.find((node) => !node.parentId));
        const inputs = table.controls.filter((row) => row.input);
        const byRow = [...inputs].sort((a, b) => a.top - b.top || a.left - b.left);
        expect(order.filter((name) => inputs.some((row) => row.accessibleName === name)))
            .toEqual(byRow.map((row) => row.accessibleName));
        // Results after their buttons: each result box after the buttons.
        const names = [];
        const walkAll = (node) => {
            names.push(`${node.role?.value}:${node.name?.value}`);
            for (const child of node.childIds ?? [])
                walkAll(byId.get(child));
        };
        walkAll(nodes.find((node) => !node.parentId));
        const first = (row) => names.indexOf(`${row.kind === 'PushButton' ? 'button' : 'textbox'}:${
            row.accessibleName ?? row.text}`);
        const named = (name) => table.controls.find((row) => row.name === name);
        expect(first(named('Command1'))).toBeLessThan(first(named('Text7')));
        expect(first(named('Command2'))).toBeLessThan(first(named('Text10')));
        expect(first(named('Command4'))).toBeLessThan(first(named('Text14')));
        // Tab still goes by the tab indexes: the box with the lowest first.
        const byTab = [...inputs].sort((a, b) => a.tabIndex - b.tabIndex);
        await control(page, 'Form1', byTab[0].name).focus();
        await page.keyboard.press('Tab');
        await expect(control(page, 'Form1', byTab[1].name)).toBeFocused();
    });

// The accessibility tree's role of each kind of control that the learner
// works with, as a screen reader gets it.
const roles = { TextBox: 'textbox', PushButton: 'button', Frame: 'group' };

for (const windowName of ['Form1', 'Form2']) {
    test(`${windowName}: names, roles and descriptions are the core's`, async ({ exercise }) => {
        const page = exercise;
        await control(page, 'Form1', 'Command6').click();
        if (windowName === 'Form2')
            await control(page, 'Form1', 'Command5').click();
        const table = await description(page, windowName);
        const window = page.locator(`#${windowName}`);
        for (const row of table.controls) {
            const role = roles[row.kind];
            if (role) {
                const name = row.accessibleName ?? row.text;
                const found = window.getByRole(role, { name, exact: true });
                await expect(found.and(control(page, windowName, row.name)),
                    `${row.name}: ${role} "${name}"`).toHaveCount(1);
            }
            if (row.kind === 'Circle' || (row.kind === 'Line' && row.accessibleName)) {
                await expect(window.getByRole('img', { name: row.accessibleName, exact: true }))
                    .toHaveAttribute('id', `${windowName}-${row.name}`);
            }
            if (row.kind === 'TextBox') {
                const box = control(page, windowName, row.name);
                await (row.enabled ? expect(box).toBeEnabled() : expect(box).toBeDisabled());
                await (row.readOnly || !row.enabled ? expect(box).not.toBeEditable()
                    : expect(box).toBeEditable());
            }
            if (row.accessibleDescription) {
                await expect(control(page, windowName, row.name))
                    .toHaveAccessibleDescription(row.accessibleDescription);
            }
            if (row.toolTip) {
                await expect(control(page, windowName, row.name))
                    .toHaveAttribute('title', row.toolTip);
            }
        }
    });
}

test('after each "Расчет" the live region says the core\'s announcement',
    async ({ exercise }) => {
        const page = exercise;
        const region = page.locator('#announcer');
        await expect(region).toHaveAttribute('aria-live', 'polite');
        await control(page, 'Form1', 'Text3').pressSequentially('2');
        await control(page, 'Form1', 'Text4').pressSequentially('1');
        await control(page, 'Form1', 'Command6').click();
        const buttons = ['Command1', 'Command2', 'Command4'];
        const expected = await askCore(page, (buttons) => {
            const exercise = new testCore.Exercise();
            exercise.start('', '0', ',');
            exercise.handle('Form1', 'Text3', false, '2', ',');
            exercise.handle('Form1', 'Text4', false, '1', ',');
            return buttons.map((button) => JSON.parse(exercise.handle('Form1', button, true, '', ','))
                .find(({ op }) => op === 'announce').text);
        }, buttons);
        for (const [index, button] of buttons.entries()) {
            await control(page, 'Form1', button).click();
            expect(expected[index], button).toBeTruthy();
            await expect(region).toHaveText(expected[index]);
            // The same announcement again is a new paragraph, read again.
            const paragraph = await region.locator('p').elementHandle();
            await control(page, 'Form1', button).click();
            expect(await paragraph.evaluate((p) => p.isConnected)).toBe(false);
            await expect(region).toHaveText(expected[index]);
        }
    });

// "Проверить>" and "<- Стянуть" open and close the right panel: the live
// region says so once, in the core's words.
test('the right panel\'s opening and closing are announced once each', async ({ exercise }) => {
    const page = exercise;
    const said = await askCore(page, () => {
        const exercise = new testCore.Exercise();
        exercise.start('', '0', ',');
        const announced = (button) => JSON.parse(exercise.handle('Form1', button, true, '', ','))
            .filter(({ op }) => op === 'announce').map(({ text }) => text);
        const texts = { opened: announced('Command6'), closed: announced('Command3') };
        exercise.delete();
        return texts;
    });
    expect(said.opened).toHaveLength(1);
    expect(said.closed).toHaveLength(1);
    expect(said.opened).not.toEqual(said.closed);
    const paragraphs = page.locator('#announcer p');
    await control(page, 'Form1', 'Command6').click();
    await expect(paragraphs).toHaveText(said.opened);
    await control(page, 'Form1', 'Command3').click();
    await expect(paragraphs).toHaveText(said.closed);
});

test('a visible focus ring on every focusable control', async ({ exercise }) => {
    const page = exercise;
    for (const windowName of ['Form1', 'Form2']) {
        if (windowName === 'Form2')
            await control(page, 'Form1', 'Command5').click();
        const names = await page.locator(`#${windowName} .client`).evaluate((client) =>
            [...client.querySelectorAll('input:not([aria-disabled="true"]), button:enabled')]
                .map((element) => element.dataset.control));
        expect(names.length).toBeGreaterThan(1);
        for (const name of names) {
            const element = control(page, windowName, name);
            await element.focus();
            await page.keyboard.press('Shift+Tab'); // come to it with the keyboard
            await page.keyboard.press('Tab');
            await expect(element).toBeFocused();
            // In CSS pixels of the page: the window's scale times its own.
            const ring = await element.evaluate((e) => {
                const style = getComputedStyle(e);
                const client = e.closest('.client');
                const scale = client.getBoundingClientRect().width / client.offsetWidth;
                return { style: style.outlineStyle, width: parseFloat(style.outlineWidth) * scale,
                    colour: style.outlineColor };
            });
            expect(ring.style, name).not.toBe('none');
            expect(ring.width, name).toBeGreaterThanOrEqual(1.999);
        }
    }
    // The page's own switch, reached with the keyboard.
    await control(page, 'Form2', 'Command1').click();
    await control(page, 'Form1', 'Text6').focus();
    await page.keyboard.press('Shift+Tab');
    const actualSize = page.locator('#actual-size');
    await expect(actualSize).toBeFocused();
    const ring = await actualSize.evaluate((e) => {
        const style = getComputedStyle(e);
        return { style: style.outlineStyle, width: parseFloat(style.outlineWidth) };
    });
    expect(ring.style).not.toBe('none');
    expect(ring.width).toBeGreaterThanOrEqual(2);
});

// WCAG's relative luminance and contrast of two CSS colours "rgb(r, g, b)".
function contrast(first, second) {
    const luminance = (colour) => {
        const [r, g, b] = colour.match(/\d+(\.\d+)?/g).slice(0, 3).map(Number).map((value) => {
            const c = value / 255;
            return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
        });
        return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const [light, dark] = [luminance(first), luminance(second)].sort((a, b) => b - a);
    return (light + 0.05) / (dark + 0.05);
}

test('results are legible (4.5 : 1) in their greyed boxes', async ({ exercise }) => {
    const page = exercise;
    const table = await description(page, 'Form1');
    const results = table.controls.filter((row) => row.kind === 'TextBox' && !row.enabled);
    expect(results.length).toBe(5);
    for (const row of results) {
        const colours = await control(page, 'Form1', row.name).evaluate((e) => {
            const style = getComputedStyle(e);
            return [style.webkitTextFillColor || style.color, style.backgroundColor];
        });
        expect(contrast(...colours), row.name).toBeGreaterThanOrEqual(4.5);
    }
});
