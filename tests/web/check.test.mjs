// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Проверь себя" on the page: the learner's answers checked for the counts
// in the window's boxes, the verdicts read with their fields, one
// announcement a check, the hints in order, another urn typed into the
// boxes; with the keyboard only, with taps on a phone, and without a WCAG
// violation in any of its states.
import { axeViolations, control, description, expect, test } from './fixtures.mjs';

const labels = ['Ваш ответ: Р(А|Н1)', 'Ваш ответ: Р(А|Н2)', 'Ваш ответ: Р(А|Н3)',
    'Ваш ответ: Р(А)', 'Ваш ответ: без перегородок'];
const inputBoxes = ['Text1', 'Text2', 'Text3', 'Text4', 'Text5', 'Text6'];
const notUnderstood = 'Не понял. Можно: целое число, дробь 1/4, десятичную дробь 0,25 или 25 %';

// Two urns worked by hand, each with a mixed set of answers and the
// verdicts they get ("" for a field left empty), and the steps of the first
// hint when nothing is answered yet.
const urns = [
    {
        counts: ['2', '1', '1', '3', '0', '4'], // 2/3, 1/4, 0, 11/36, 3/11
        answers: ['4/6', '0,3', 'abc', '', '27 %'],
        verdicts: ['Верно; дробь можно сократить: 4/6 = 2/3',
            'Неверно: нужно хотя бы два знака после запятой', notUnderstood, '',
            'Верно: 3/11 ≈ 27 %'],
        announcement: 'Верно 2 из 4; неверно: Р(А|Н2); не понял: Р(А|Н3)',
        firstHint: ['Р(А|Н1): в секции 1 белых шаров 2, а всего шаров 2 + 1 = 3.',
            'Р(А|Н1) = белые / все шары секции: дробь из этих двух чисел, сократите ее, если можно.',
            'Ход решения: Р(А|Н1) = 2 / (2 + 1) = 2/3 ≈ 0,666666666666667'],
    },
    {
        counts: ['0', '0', '3', '0', '1', '9'], // 0 (empty), 1, 1/10, 11/30, 4/13
        answers: ['0', '3/3', '0.1', '0,35', '1/0'],
        verdicts: ['Верно', 'Верно; дробь можно сократить: 3/3 = 1', 'Верно', 'Неверно',
            'Неверно: на ноль делить нельзя'],
        announcement: 'Верно 3 из 5; неверно: Р(А), без перегородок',
        firstHint: ['Р(А|Н1): секция 1 пуста, в ней нет ни одного шара, так что белый шар из нее не вынуть.',
            'Ход решения: Р(А|Н1) = 0 (секция 1 пуста)'],
    },
];

function panelOf(page) {
    return page.locator('section[data-panel="CheckYourself"]');
}

function field(page, index) {
    return panelOf(page).getByRole('textbox', { name: labels[index], exact: true });
}

function button(page, name) {
    return panelOf(page).getByRole('button', { name, exact: true });
}

async function typeCounts(page, counts) {
    for (const [index, box] of inputBoxes.entries()) {
        const element = control(page, 'Form1', box);
        await element.fill('');
        await element.pressSequentially(counts[index]);
    }
}

function statusLine(page) {
    return panelOf(page).locator('[role=status]');
}

// Each answer field's description as the browser gives it to a screen
// reader (Playwright's own computation leaves out <output> elements).
async function fieldDescriptions(page) {
    const session = await page.context().newCDPSession(page);
    const { nodes } = await session.send('Accessibility.getFullAXTree');
    await session.detach();
    return labels.map((label) => nodes.find((node) => node.role?.value === 'textbox'
        && node.name?.value === label)?.description?.value ?? '');
}

async function expectVerdicts(page, verdicts) {
    for (const [index, verdict] of verdicts.entries())
        await expect(panelOf(page).locator('output').nth(index), labels[index]).toHaveText(verdict);
    expect(await fieldDescriptions(page)).toEqual(verdicts);
}

async function expectVerdict(page, index, verdict) {
    await expect(panelOf(page).locator('output').nth(index)).toHaveText(verdict);
    expect((await fieldDescriptions(page))[index]).toMatch(verdict);
}

for (const [number, urn] of urns.entries()) {
    test(`urn ${number + 1}: a verdict beside each answer, one announcement, focus kept`,
        async ({ exercise }) => {
            const page = exercise;
            await typeCounts(page, urn.counts);
            for (const [index, answer] of urn.answers.entries())
                await field(page, index).fill(answer);
            const check = button(page, 'Проверить ответы');
            await check.click();
            await expectVerdicts(page, urn.verdicts);
            await expect(statusLine(page)).toHaveText(urn.announcement);
            await expect(check).toBeFocused();
            // The verdicts are no live regions: the status line is the one
            // thing announced.
            const live = await panelOf(page).evaluate((panel) => [...panel.querySelectorAll('*')]
                .filter((e) => getComputedStyle(e).display !== 'none'
                    && (e.getAttribute('aria-live') ?? (e.matches('[role=status], output')
                        ? 'polite' : 'off')) !== 'off').length);
            expect(live).toBe(1);
            // Typing into the window's boxes makes the verdicts stale.
            await typeCounts(page, ['9', '0', '9', '0', '9', '0']);
            await expectVerdicts(page, ['', '', '', '', '']);
            await expect(field(page, 0)).toHaveValue(urn.answers[0]);
        });

    test(`urn ${number + 1}: hints one step a press, then the next field's`,
        async ({ exercise }) => {
            const page = exercise;
            await typeCounts(page, urn.counts);
            const items = panelOf(page).locator('li');
            const region = page.locator('#announcer');
            const noMore = 'Для Р(А|Н1) подсказок больше нет.';
            for (let press = 1; press <= urn.firstHint.length + 2; ++press) {
                await button(page, 'Подсказка').click();
                const shown = press <= urn.firstHint.length ? urn.firstHint.slice(0, press)
                    : [...urn.firstHint, noMore];
                await expect(items).toHaveText(shown);
                await expect(region).toHaveText(shown.at(-1));
            }
            await field(page, 0).fill(urn.answers[0]);
            await button(page, 'Подсказка').click();
            await expect(items).toHaveCount(1);
            await expect(items.first()).toHaveText(/^Р\(А\|Н2\): в секции 2 белых шаров \d/);
        });
}

test('"Другая урна": six digits through the window\'s rules, answers and verdicts cleared',
    async ({ exercise, browser, site }) => {
        const page = exercise;
        await field(page, 0).fill('1/2');
        await button(page, 'Проверить ответы').click();
        const newUrn = button(page, 'Другая урна');
        await newUrn.click();
        await expect(newUrn).toBeFocused();
        const digits = [];
        for (const box of inputBoxes)
            digits.push(await control(page, 'Form1', box).inputValue());
        expect(digits.join('')).toMatch(/^\d{6}$/);
        for (let section = 0; section < 3; ++section)
            expect(digits.slice(2 * section, 2 * section + 2)).not.toEqual(['0', '0']);
        for (let index = 0; index < labels.length; ++index)
            await expect(field(page, index)).toHaveValue('');
        await expectVerdicts(page, ['', '', '', '', '']);
        await expect(statusLine(page)).toHaveText(
            `Другая урна в окне, белые и черные шары по секциям: ${digits[0]} и ${digits[1]}, `
            + `${digits[2]} и ${digits[3]}, ${digits[4]} и ${digits[5]}`);
        const captions = await page.locator('#Form1 .label').allTextContents();

        // The same digits typed by hand give the same captions.
        const typed = await browser.newPage();
        await typed.goto(site);
        await typed.locator('html[data-ready]').waitFor();
        await typeCounts(typed, digits);
        expect(await typed.locator('#Form1 .label').allTextContents()).toEqual(captions);
        await typed.close();

        // The answers are for the new counts.
        await control(page, 'Form1', 'Command1').click();
        const shown = await control(page, 'Form1', 'Text7').inputValue();
        await field(page, 0).fill(shown);
        await button(page, 'Проверить ответы').click();
        await expectVerdict(page, 0, /^Верно/);
    });

test('keyboard only: Tab through the fields, Enter in a field checks, keys on the buttons',
    async ({ exercise }) => {
        const page = exercise;
        await typeCounts(page, urns[0].counts);
        // The fields come by Tab after the window's last control.
        const last = (await description(page, 'Form1')).controls
            .filter((row) => row.tabIndex >= 0 && row.enabled
                && (row.kind === 'PushButton' || (row.kind === 'TextBox' && !row.readOnly)))
            .sort((a, b) => a.tabIndex - b.tabIndex).at(-1);
        await control(page, 'Form1', last.name).focus();
        await page.keyboard.press('Tab');
        for (const [index, answer] of urns[0].answers.entries()) {
            await expect(field(page, index)).toBeFocused();
            await page.keyboard.type(answer);
            await page.keyboard.press('Tab');
        }
        await expect(button(page, 'Проверить ответы')).toBeFocused();
        await page.keyboard.press('Space');
        await expectVerdicts(page, urns[0].verdicts);
        await expect(button(page, 'Проверить ответы')).toBeFocused();

        // Enter in a field checks, and the focus stays in the field.
        await field(page, 3).focus();
        await page.keyboard.type('11/36');
        await page.keyboard.press('Enter');
        await expectVerdict(page, 3, /^Верно$/);
        await expect(statusLine(page)).toHaveText('Верно 3 из 5; неверно: Р(А|Н2); не понял: Р(А|Н3)');
        await expect(field(page, 3)).toBeFocused();

        await field(page, 4).focus();
        await page.keyboard.press('Tab');
        await page.keyboard.press('Tab');
        await expect(button(page, 'Подсказка')).toBeFocused();
        await page.keyboard.press('Enter');
        await expect(panelOf(page).locator('li').first())
            .toHaveText('Р(А|Н2): в секции 2 белых шаров 1, а всего шаров 1 + 3 = 4.');
        await page.keyboard.press('Tab');
        await expect(button(page, 'Другая урна')).toBeFocused();
        await page.keyboard.press('Enter');
        await expect(field(page, 0)).toHaveValue('');
        await expect(panelOf(page).locator('li')).toHaveCount(0);
        await expect(button(page, 'Другая урна')).toBeFocused();
    });

test('touch: on a 360 × 640 phone the fields and buttons work with taps',
    async ({ phonePage: page }) => {
        await button(page, 'Другая урна').tap();
        const digits = [];
        for (const box of inputBoxes)
            digits.push(await control(page, 'Form1', box).inputValue());
        expect(digits.join('')).toMatch(/^\d{6}$/);
        await field(page, 0).tap();
        await expect(field(page, 0)).toBeFocused();
        await page.keyboard.type('abc');
        await field(page, 1).tap();
        await page.keyboard.type('-1');
        await button(page, 'Проверить ответы').tap();
        await expectVerdicts(page,
            [notUnderstood, 'Неверно: вероятность не бывает меньше 0', '', '', '']);
        await expect(statusLine(page)).toHaveText('Верно 0 из 2; неверно: Р(А|Н2); не понял: Р(А|Н1)');
        // The hint is for the field tapped last.
        await button(page, 'Подсказка').tap();
        await expect(panelOf(page).locator('li').first()).toHaveText(/^Р\(А\|Н2\): в секции 2/);
    });

for (const colorScheme of ['light', 'dark']) {
    test(`no WCAG 2.1 A or AA violation with the panel in every state, ${colorScheme}`,
        async ({ exercise }) => {
            const page = exercise;
            await page.emulateMedia({ colorScheme });
            expect(await axeViolations(page), 'at the start').toEqual([]);
            await typeCounts(page, urns[0].counts);
            for (const [index, answer] of urns[0].answers.entries())
                await field(page, index).fill(answer);
            await button(page, 'Проверить ответы').click();
            expect(await axeViolations(page), 'checked').toEqual([]);
            for (let press = 0; press < urns[0].firstHint.length; ++press)
                await button(page, 'Подсказка').click();
            expect(await axeViolations(page), 'every step of a hint').toEqual([]);
            for (const [index, answer] of ['2/3', '1/4', '0', '11/36', '3/11'].entries())
                await field(page, index).fill(answer);
            await button(page, 'Подсказка').click();
            expect(await axeViolations(page), 'all right').toEqual([]);
            await button(page, 'Другая урна').click();
            expect(await axeViolations(page), 'another urn').toEqual([]);
        });
}
