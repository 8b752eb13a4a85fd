// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Формула Байеса" on the page: Р(Нk|А) checked beside each field for an
// urn with an empty section, revealed in the tree and in "Опыт" once right
// or shown and hidden again at a new count, the fields disabled while no
// white ball can be drawn; by keyboard, by touch, as a screen reader gets
// it, and without a WCAG 2.1 A or AA violation in any of its states.
import { axeViolations, control, expect, test } from './fixtures.mjs';

const labels = ['Ваш ответ: Р(Н1|А)', 'Ваш ответ: Р(Н2|А)', 'Ваш ответ: Р(Н3|А)'];
const inputBoxes = ['Text1', 'Text2', 'Text3', 'Text4', 'Text5', 'Text6'];
const noBall = 'В урне нет ни одного шара: белый шар вынуть нельзя, и у вопроса нет ответа.';
const noWhite
    = 'В урне нет ни одного белого шара: белый шар вынуть нельзя, и у вопроса нет ответа.';

// Worked by hand: Р(А|Н) = 2/3, 1/4, 0 (section 3 empty), Р(А) = 11/36,
// so Р(Нk|А) = 8/11, 3/11, 0.
const emptyThird = ['2', '1', '1', '3', '0', '0'];

const panel = (page, name = 'BayesPanel') => page.locator(`section[data-panel="${name}"]`);
const field = (page, index) => panel(page).getByRole('textbox', { name: labels[index],
    exact: true });
const button = (page, name) => panel(page).getByRole('button', { name, exact: true });
const statusLine = (page) => panel(page).locator('[role=status]');
const whiteSources = (page) => panel(page, 'ExperimentPanel').locator('[data-element=WhiteSources]');
const whiteLeaves = (page) => panel(page, 'UrnPanel')
    .getByRole('group', { name: 'Дерево вероятностей', exact: true })
    .locator('li li').filter({ hasText: /^белый/ });

async function typeCounts(page, counts) {
    for (const [index, box] of inputBoxes.entries()) {
        const element = control(page, 'Form1', box);
        await element.fill('');
        await element.pressSequentially(counts[index]);
    }
}

// What the browser hands a screen reader for the panel's own nodes: each
// field's role, name, description and whether it is disabled.
async function fieldsAsRead(page) {
    const session = await page.context().newCDPSession(page);
    const { nodes } = await session.send('Accessibility.getFullAXTree');
    await session.detach();
    return labels.map((label) => {
        const node = nodes.find((n) => n.role?.value === 'textbox' && n.name?.value === label);
        return node && {
            description: node.description?.value ?? '',
            disabled: node.properties?.some((p) => p.name === 'disabled' && p.value.value) ?? false,
        };
    });
}

async function answer(page, answers) {
    for (const [index, text] of answers.entries())
        await field(page, index).fill(text);
}

test.beforeEach(async ({ exercise }) => {
    await panel(exercise).getByRole('heading', { name: 'Формула Байеса' }).waitFor();
});

test('the empty urn: fields disabled with the reason, enabled by a white ball',
    async ({ exercise: page }) => {
        await expect(panel(page)).toContainText(
            'Шар оказался белым. Какова вероятность, что он из секции 1, 2, 3?');
        for (let index = 0; index < labels.length; ++index)
            await expect(field(page, index)).toBeDisabled();
        await expect(panel(page).getByText(noBall, { exact: true })).toBeVisible();
        expect((await fieldsAsRead(page)).map((f) => f.disabled)).toEqual([true, true, true]);
        await button(page, 'Проверить ответы').click();
        await expect(statusLine(page)).toHaveText(noBall);

        await typeCounts(page, ['0', '3', '0', '2', '0', '0']);
        await expect(field(page, 0)).toBeDisabled();
        await button(page, 'Показать ответы').click();
        await expect(statusLine(page)).toHaveText(noWhite);
        // Bayes' answers shown reveal no section's own fraction.
        await expect(whiteLeaves(page).first()).toHaveText('белый: ?; 1/3 · ? = ?');

        await control(page, 'Form1', 'Text3').fill('1');
        for (let index = 0; index < labels.length; ++index)
            await expect(field(page, index)).toBeEnabled();
        await expect(panel(page).getByText(noWhite)).toBeHidden();
        await expect(statusLine(page)).toHaveText('');
    });

test('an empty section: checked by the same rules, revealed in the tree and the experiment',
    async ({ exercise: page }) => {
        await typeCounts(page, emptyThird);
        // The sections' own answers shown, so that the tree has them beside
        // the shares that Bayes' panel reveals.
        await panel(page, 'CheckYourself').getByRole('button', { name: 'Показать ответы' }).click();
        await panel(page, 'ExperimentPanel').getByRole('button', { name: 'Вынуть 10 000 шаров' })
            .click();
        await expect(whiteSources(page)).toHaveText(/^Из \d+ (белых шаров|белого шара): из секции 1 — [\d ]+, из секции 2 — [\d ]+, из секции 3 — 0\. Доли \(оценки\): Р\(Н1\|А\) ≈ 0,\d+; Р\(Н2\|А\) ≈ 0,\d+; Р\(Н3\|А\) ≈ 0\.$/);
        await expect(whiteLeaves(page)).toHaveText(['белый: 2/3; 1/3 · 2/3 = 2/9',
            'белый: 1/4; 1/3 · 1/4 = 1/12',
            'белый: 0 — секция пуста, шара нет; 1/3 · 0 = 0']);

        await answer(page, ['16/22', '0,3', '']);
        await button(page, 'Проверить ответы').click();
        await expect(panel(page).locator('output').nth(0)).toHaveText(/^Верно/);
        await expect(panel(page).locator('output').nth(1)).toHaveText(/^Неверно/);
        await expect(panel(page).locator('output').nth(2)).toHaveText('');
        await expect(statusLine(page)).toHaveText('Верно 1 из 2');
        const read = await fieldsAsRead(page);
        expect(read[0].description).toMatch(/^Верно/);
        expect(read[1].description).toMatch(/^Неверно/);
        await expect(whiteSources(page)).not.toContainText('точно');

        // The hint for section 2, the field the learner is at, uses the
        // learner's numbers; section 3's says why it is 0.
        await field(page, 1).focus();
        await button(page, 'Подсказка').click();
        await expect(panel(page).locator('li')).toHaveText([
            'Р(Н2) · Р(А|Н2) = 1/3 · 1/4 = 1/12: столько от Р(А) дают белые шары секции 2.']);
        await answer(page, ['8/11', '3/11', '']);
        await button(page, 'Подсказка').click();
        await expect(panel(page).locator('li').first()).toHaveText(
            /^Р\(Н3\|А\): секция 3 пуста, в ней нет ни одного шара/);

        await field(page, 2).fill('0');
        await button(page, 'Проверить ответы').click();
        await expect(statusLine(page)).toHaveText(
            'Верно 3 из 3: ответы теперь и в дереве вероятностей, и в опыте');
        await expect(whiteLeaves(page)).toHaveText([
            'белый: 2/3; 1/3 · 2/3 = 2/9; доля в Р(А): Р(Н1|А) = 8/11',
            'белый: 1/4; 1/3 · 1/4 = 1/12; доля в Р(А): Р(Н2|А) = 3/11',
            'белый: 0 — секция пуста, шара нет; 1/3 · 0 = 0; доля в Р(А): Р(Н3|А) = 0']);
        await expect(panel(page, 'UrnPanel').locator('svg text', { hasText: 'Р(Н1|А) = 8/11' }))
            .toHaveCount(1);
        await expect(whiteSources(page)).toContainText(
            'Р(Н1|А) ≈ 0,'); // the estimate stays beside the exact value
        await expect(whiteSources(page)).toContainText('(точно 8/11 ≈ 0,727)');
        await expect(whiteSources(page)).toContainText('(точно 3/11 ≈ 0,273)');

        // A new count: hidden again, the answers kept for the learner.
        await control(page, 'Form1', 'Text5').fill('1');
        await expect(whiteLeaves(page).first()).toHaveText('белый: ?; 1/3 · ? = ?');
        await expect(panel(page, 'UrnPanel').locator('svg text', { hasText: 'Р(Н1|А)' }))
            .toHaveCount(0);
        await expect(whiteSources(page)).toHaveText(
            'Из 0 белых шаров: из секции 1 — 0, из секции 2 — 0, из секции 3 — 0.');
        await expect(statusLine(page)).toHaveText('');
        await expect(field(page, 0)).toHaveValue('8/11');
    });

test('"Показать ответы" shows them beside the fields and reveals them',
    async ({ exercise: page }) => {
        await typeCounts(page, emptyThird);
        await button(page, 'Показать ответы').click();
        await expect(panel(page).locator('output')).toHaveText(['Ответ: Р(Н1|А) = 8/11 ≈ 0,727',
            'Ответ: Р(Н2|А) = 3/11 ≈ 0,273', 'Ответ: Р(Н3|А) = 0']);
        await expect(statusLine(page)).toHaveText(
            'Ответы показаны рядом с полями, в дереве вероятностей и в опыте');
        await expect(whiteLeaves(page).nth(1)).toHaveText(/доля в Р\(А\): Р\(Н2\|А\) = 3\/11$/);
        await panel(page, 'ExperimentPanel').getByRole('button', { name: 'Вынуть шар' }).click();
        await expect(whiteSources(page)).toHaveText(/^Из [01] бел/);
    });

test('keyboard only: Tab through the fields and buttons, Enter in a field checks',
    async ({ exercise: page }) => {
        await typeCounts(page, emptyThird);
        await field(page, 0).focus();
        for (const [index, text] of ['8/11', '3/11', '0'].entries()) {
            await expect(field(page, index)).toBeFocused();
            await page.keyboard.type(text);
            await page.keyboard.press('Tab');
        }
        await expect(button(page, 'Проверить ответы')).toBeFocused();
        await page.keyboard.press('Tab');
        await expect(button(page, 'Подсказка')).toBeFocused();
        await page.keyboard.press('Tab');
        await expect(button(page, 'Показать ответы')).toBeFocused();

        await field(page, 1).focus();
        await page.keyboard.press('Enter');
        await expect(statusLine(page)).toHaveText(/^Верно 3 из 3/);
        await expect(field(page, 1)).toBeFocused();

        await field(page, 0).fill('');
        await button(page, 'Подсказка').focus();
        await page.keyboard.press('Enter');
        await expect(panel(page).locator('li')).toHaveCount(1);
        await expect(page.locator('#announcer')).toHaveText(
            'Р(Н1) · Р(А|Н1) = 1/3 · 2/3 = 2/9: столько от Р(А) дают белые шары секции 1.');
        await page.keyboard.press('Space');
        await expect(panel(page).locator('li')).toHaveCount(2);
        await expect(button(page, 'Подсказка')).toBeFocused();
    });

test('touch: on a 360 × 640 phone the fields and buttons work with taps',
    async ({ phonePage: page }) => {
        await typeCounts(page, emptyThird);
        await field(page, 0).tap();
        await expect(field(page, 0)).toBeFocused();
        await page.keyboard.type('0,727');
        await button(page, 'Проверить ответы').tap();
        await expect(statusLine(page)).toHaveText('Верно 1 из 1');
        await button(page, 'Показать ответы').tap();
        await expect(panel(page).locator('output').nth(2)).toHaveText('Ответ: Р(Н3|А) = 0');
        const box = await panel(page).boundingBox();
        expect(box.x).toBeGreaterThanOrEqual(0);
        expect(box.x + box.width).toBeLessThanOrEqual(360);
    });

test('a screen reader gets a region with its heading, named fields, buttons and a status',
    async ({ exercise: page }) => {
        await expect(page.getByRole('region', { name: 'Формула Байеса', exact: true }))
            .toBeVisible();
        for (const name of ['Проверить ответы', 'Подсказка', 'Показать ответы'])
            await expect(button(page, name)).toBeVisible();
        await expect(statusLine(page)).toHaveCount(1);
        await expect(panel(page).getByRole('group', { name: 'Подсказки', exact: true }))
            .toHaveCount(1);
        await typeCounts(page, emptyThird);
        await button(page, 'Показать ответы').click();
        expect((await fieldsAsRead(page)).map((f) => f.description)).toEqual([
            'Ответ: Р(Н1|А) = 8/11 ≈ 0,727', 'Ответ: Р(Н2|А) = 3/11 ≈ 0,273',
            'Ответ: Р(Н3|А) = 0']);
        // The verdicts are read with their fields: the status line is the one
        // live region of the panel.
        const live = await panel(page).evaluate((section) => [...section.querySelectorAll('*')]
            .filter((e) => getComputedStyle(e).display !== 'none'
                && (e.getAttribute('aria-live') ?? (e.matches('[role=status], output')
                    ? 'polite' : 'off')) !== 'off').length);
        expect(live).toBe(1);
    });

for (const colorScheme of ['light', 'dark']) {
    test(`no WCAG 2.1 A or AA violation in every state, ${colorScheme}`,
        async ({ exercise: page }) => {
            await page.emulateMedia({ colorScheme });
            expect(await axeViolations(page), 'disabled, at the start').toEqual([]);
            await typeCounts(page, emptyThird);
            await answer(page, ['8/11', 'abc', '']);
            await button(page, 'Проверить ответы').click();
            expect(await axeViolations(page), 'checked').toEqual([]);
            await button(page, 'Подсказка').click();
            await button(page, 'Подсказка').click();
            expect(await axeViolations(page), 'hinted').toEqual([]);
            await button(page, 'Показать ответы').click();
            await panel(page, 'ExperimentPanel').getByRole('button', { name: 'Вынуть 100 шаров' })
                .click();
            expect(await axeViolations(page), 'shown and revealed').toEqual([]);
        });
}

test('the teacher\'s page: "Формула Байеса" adds the question to each slip and the answers',
    async ({ page }) => {
        await page.goto('/teacher.html');
        await page.locator('html[data-ready]').waitFor();
        const box = page.getByRole('checkbox', { name: 'Формула Байеса', exact: true });
        const table = page.locator('[data-element="answers"]');
        const rows = () => table.locator('tbody tr').evaluateAll(
            (all) => all.map((row) => [...row.cells].map((cell) => cell.textContent)));
        const slip = page.locator('[data-element="variant1"]');
        const seed = page.getByLabel('Зерно', { exact: true });
        // A fixed sheet: its first urn has white balls.
        await seed.fill('20260903');
        await seed.press('Enter');
        await expect(page.getByRole('status')).toHaveText(/зерно 20260903, /);
        await expect(box).not.toBeChecked();
        await expect(table.locator('thead')).not.toContainText('Р(Н1|А)');
        const plain = await rows();

        // By keyboard: Space ticks it, Enter in a field composes the sheet.
        await box.focus();
        await page.keyboard.press('Space');
        await expect(box).toBeChecked();
        await seed.press('Enter');
        await expect(table.locator('thead tr').last()).toContainText('Р(Н1|А)Р(Н2|А)Р(Н3|А)');
        const ticked = await rows();
        expect(ticked.map((row) => row.slice(0, plain[0].length))).toEqual(plain);
        expect(ticked[0].slice(plain[0].length)).toHaveLength(3);
        for (const share of ticked[0].slice(plain[0].length))
            expect(share).toMatch(/^(0|1|\d+\/\d+)( ≈ 0,\d{3}| = \S+)?$/);
        await expect(slip.locator('.slip-task')).toHaveText(
            /Шар оказался белым\. Какова вероятность, что он из секции 1, 2, 3\?$/);
        await expect(slip.locator('.slip-blanks li').last()).toHaveText('Р(Н3|А) =');
        expect(page.url()).toMatch(/&bayes=yes$/);
        expect(await axeViolations(page), 'ticked').toEqual([]);

        await box.click();
        await seed.press('Enter');
        expect(await rows()).toEqual(plain);
    });
