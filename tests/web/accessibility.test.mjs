// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader finds: no WCAG 2.1 A or AA violation (axe-core) on
// either window or in the information box; the desktop's names, roles and
// descriptions; the announcement after each "Расчет"; a focus ring on
// every focusable control; legible results in the greyed boxes.
import { readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';

import { askCore, control, description, expect, test } from './fixtures.mjs';

const axeSource = await readFile(createRequire(import.meta.url).resolve('axe-core/axe.min.js'),
    'utf8');

async function axeViolations(page) {
    await page.evaluate(axeSource);
    const results = await page.evaluate(() => window.axe.run(document, {
        runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] },
    }));
    return results.violations.map((violation) => ({
        rule: violation.id,
        nodes: violation.nodes.map((node) => node.target.join(' ')),
    }));
}

test('no WCAG 2.1 A or AA violation on the main window, the help window or the information box',
    async ({ exercise }) => {
        const page = exercise;
        expect(await axeViolations(page), 'main window, narrow').toEqual([]);
        await control(page, 'Form1', 'Command6').click();
        await control(page, 'Form1', 'Command1').click();
        expect(await axeViolations(page), 'main window, wide, with results').toEqual([]);
        await control(page, 'Form1', 'Command5').click();
        expect(await axeViolations(page), 'help window').toEqual([]);
        await control(page, 'Form2', 'Command2').click();
        await expect(page.locator('dialog[open]')).toBeVisible();
        expect(await axeViolations(page), 'information box').toEqual([]);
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
            const ring = await element.evaluate((e) => {
                const style = getComputedStyle(e);
                return { style: style.outlineStyle, width: parseFloat(style.outlineWidth),
                    colour: style.outlineColor };
            });
            expect(ring.style, name).not.toBe('none');
            expect(ring.width, name).toBeGreaterThanOrEqual(1);
        }
    }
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
