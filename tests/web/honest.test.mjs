// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Answers shown only once tried: the tree, the experiment's values and the
// plot's lines say nothing exact before a right check, a "Расчет" or
// "Показать ответы", and nothing again for a new urn; "Другая урна" clears
// the window; a hint for the field with the focus; the status line names
// the wrong fields, marked invalid; a long paste is cut, with no error;
// no WCAG violation in any of these states.
import { axeViolations, control, description, expect, test } from './fixtures.mjs';

const boxes = ['Text1', 'Text2', 'Text3', 'Text4', 'Text5', 'Text6'];
const resultBoxes = ['Text7', 'Text8', 'Text9', 'Text10', 'Text14'];
const counts = ['2', '1', '1', '3', '0', '4']; // 2/3, 1/4, 0, 11/36, 3/11
const labels = ['Ваш ответ: Р(А|Н1)', 'Ваш ответ: Р(А|Н2)', 'Ваш ответ: Р(А|Н3)',
    'Ваш ответ: Р(А)', 'Ваш ответ: без перегородок'];

const panel = (page, name) => page.locator(`section[data-panel="${name}"]`);
const field = (page, index) => panel(page, 'CheckYourself')
    .getByRole('textbox', { name: labels[index], exact: true });
const button = (page, name) => panel(page, 'CheckYourself')
    .getByRole('button', { name, exact: true });
const statusLine = (page) => panel(page, 'CheckYourself').locator('[role=status]');

async function typeCounts(page, digits) {
    for (const [index, box] of boxes.entries())
        await control(page, 'Form1', box).fill(digits[index]);
}

// What the two panels say of the values: the tree's text (list, total and
// picture), the experiment's lines and the plot's exact lines (the legend's
// two strokes aside).
async function shown(page) {
    const urnPanel = panel(page, 'UrnPanel');
    const experiment = panel(page, 'ExperimentPanel');
    const paragraphs = await experiment.locator('p').allTextContents();
    return {
        tree: await urnPanel.evaluate((section) => section.textContent),
        treePicture: await urnPanel.locator('svg').nth(1).evaluate((svg) => svg.textContent),
        limits: paragraphs.filter((text) => text.startsWith('Доля приближается')),
        exactLines: await experiment.locator('line[class^="shape-plot-exact"]').evaluateAll(
            (lines) => lines.filter((line) => line.getAttribute('x1') !== '200').length),
    };
}

// No fraction but the branches' 1/3, no value of Р(А) or without partitions.
function expectNothingExact(seen) {
    expect(seen.tree.replaceAll('1/3', '').match(/\d+\/\d+/g)).toBeNull();
    expect(seen.treePicture.replaceAll('1/3', '').match(/\d+\/\d+/g)).toBeNull();
    expect(seen.tree).toContain('Р(А) = ? + ? + ? = ?');
    expect(seen.limits).toEqual(['Доля приближается к Р(А) = ?',
        'Доля приближается к ?: белые шары урны среди всех ее шаров']);
    expect(seen.exactLines).toBe(0);
}

test('nothing exact before a try; revealed by a right check, a "Расчет" or "Показать ответы"; '
    + 'hidden again on a new urn', async ({ exercise }) => {
    const page = exercise;
    await panel(page, 'ExperimentPanel').getByRole('img').waitFor();
    await typeCounts(page, counts);
    expectNothingExact(await shown(page));
    // The urn and the draws are never hidden.
    await expect(panel(page, 'UrnPanel').getByRole('img', { name: /^Урна/ }))
        .toHaveAccessibleName(/Секция 1: 2 белых, 1 черный;/);
    await panel(page, 'ExperimentPanel').getByRole('button', { name: 'Вынуть 100 шаров' }).click();
    await expect(panel(page, 'ExperimentPanel').getByRole('status')
        .filter({ hasText: 'С перегородками' })).toHaveText(/^С перегородками: вынуто 100, белых \d+, доля/);
    expectNothingExact(await shown(page));

    // A wrong answer reveals nothing, a right one its value.
    await field(page, 3).fill('0,30');
    await button(page, 'Проверить ответы').click();
    expectNothingExact(await shown(page));
    await field(page, 3).fill('11/36');
    await button(page, 'Проверить ответы').click();
    let seen = await shown(page);
    expect(seen.tree).toContain('Р(А) = ? + ? + ? = 11/36');
    expect(seen.limits[0]).toBe('Доля приближается к Р(А) = 11/36 ≈ 0,306');
    expect(seen.limits[1]).toMatch(/^Доля приближается к \?/);
    expect(seen.exactLines).toBe(1);
    expect(await axeViolations(page), 'one value revealed').toEqual([]);

    // The window's "Расчет" of the sections reveals their branches.
    await control(page, 'Form1', 'Command1').click();
    seen = await shown(page);
    expect(seen.tree).toContain('белый: 2/3; 1/3 · 2/3 = 2/9');
    expect(seen.treePicture).toContain('= 2/9');
    expect(seen.tree).toContain('Р(А) = 2/9 + 1/12 + 0 = 11/36');

    // A new urn hides them all again.
    await control(page, 'Form1', 'Text1').fill('5');
    expectNothingExact(await shown(page));

    await button(page, 'Показать ответы').click();
    await expect(statusLine(page)).toHaveText('Ответы показаны в дереве, в опыте и на графике: '
        + 'Р(А|Н1) = 5/6, Р(А|Н2) = 1/4, Р(А|Н3) = 0, Р(А) = 13/36, без перегородок = 3/7');
    seen = await shown(page);
    expect(seen.tree).toContain('Р(А) = 5/18 + 1/12 + 0 = 13/36');
    expect(seen.limits).toEqual(['Доля приближается к Р(А) = 13/36 ≈ 0,361',
        'Доля приближается к 3/7 ≈ 0,429: белые шары урны среди всех ее шаров']);
    expect(seen.exactLines).toBe(2);
    expect(await axeViolations(page), 'all revealed').toEqual([]);

    await button(page, 'Другая урна').click();
    expectNothingExact(await shown(page));
});

test('a decimal that rounds two answers alike asks for more, and reveals nothing',
    async ({ exercise }) => {
        const page = exercise;
        await typeCounts(page, ['1', '1', '1', '3', '3', '2']); // Р(А) 9/20, without 5/11
        await field(page, 4).fill('0,45');
        await button(page, 'Проверить ответы').click();
        await expect(panel(page, 'CheckYourself').locator('output').nth(4))
            .toHaveText('Уточните: так же округляется и другой ответ задачи (Р(А)); впишите еще '
                + 'один знак после запятой или дробь');
        await expect(statusLine(page)).toHaveText('Верно 0 из 1; уточните: без перегородок');
        expect((await shown(page)).limits[1]).toMatch(/^Доля приближается к \?/);
        await field(page, 4).fill('0,455');
        await button(page, 'Проверить ответы').click();
        await expect(statusLine(page)).toHaveText('Верно 1 из 1');
        expect((await shown(page)).limits[1]).toMatch(/^Доля приближается к 5\/11 ≈ 0,455/);
        expect(await axeViolations(page), '"Уточните" and then right').toEqual([]);
    });

test('"Другая урна" clears the window\'s results and working', async ({ exercise }) => {
    const page = exercise;
    await typeCounts(page, counts);
    const window = await description(page, 'Form1');
    const toolTip = (name) => window.controls.find((row) => row.name === name).toolTip ?? '';
    // "Проверить>" opens the right panel, with its own "Расчет".
    for (const name of ['Command1', 'Command2', 'Command6', 'Command4'])
        await control(page, 'Form1', name).click();
    await expect(control(page, 'Form1', 'Text10')).not.toHaveValue('');
    const balloon = page.locator('#Form1 .working-balloon');
    await expect(balloon).toBeVisible();
    await button(page, 'Другая урна').click();
    await expect(balloon).toBeHidden();
    for (const name of resultBoxes) {
        await expect(control(page, 'Form1', name)).toHaveValue('');
        await expect(control(page, 'Form1', name)).toHaveAttribute('title', toolTip(name));
    }
    // Typed by hand, a count leaves the results as the window's rules do.
    await control(page, 'Form1', 'Command2').click();
    const total = await control(page, 'Form1', 'Text10').inputValue();
    await control(page, 'Form1', 'Text1').fill('7');
    await expect(control(page, 'Form1', 'Text10')).toHaveValue(total);
});

test('a hint for the field with the focus; the status names the wrong field, marked invalid',
    async ({ exercise }) => {
        const page = exercise;
        await typeCounts(page, counts);
        await field(page, 3).focus();
        await button(page, 'Подсказка').click();
        await expect(panel(page, 'CheckYourself').locator('li').first()).toHaveText(/^Р\(А\): /);
        await field(page, 4).focus();
        await button(page, 'Подсказка').click();
        await expect(panel(page, 'CheckYourself').locator('li').first())
            .toHaveText(/^Р\(А\) без перегородок: /);

        for (const [index, answer] of ['2/3', '0,25', '0', '0,30', '3/11'].entries())
            await field(page, index).fill(answer);
        await button(page, 'Проверить ответы').click();
        await expect(statusLine(page)).toHaveText('Верно 4 из 5; неверно: Р(А)');
        await expect(panel(page, 'CheckYourself').locator('output').nth(3))
            .toHaveText('Неверно: 11/36 ≈ 0,31');
        await expect(field(page, 3)).toHaveAttribute('aria-invalid', 'true');
        for (const index of [0, 1, 2, 4])
            await expect(field(page, index)).not.toHaveAttribute('aria-invalid');
        expect(await axeViolations(page), 'a field marked invalid').toEqual([]);
        await field(page, 3).fill('0,306');
        await expect(field(page, 3)).not.toHaveAttribute('aria-invalid');
    });

test('a paste of 10 000 characters is cut to the field\'s limit with a remark, no error',
    async ({ exercise }) => {
        const page = exercise;
        const input = field(page, 0);
        const limit = Number(await input.getAttribute('maxlength'));
        expect(limit).toBe(4096);
        // As a script sets it, past the field's own limit.
        await input.evaluate((element) => {
            element.value = '1'.repeat(10000);
            element.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: 'insertFromPaste' }));
        });
        await expect(input).toHaveValue('1'.repeat(limit));
        await expect(statusLine(page))
            .toHaveText('В поле помещается не больше 4096 знаков: вставленный текст обрезан.');
        await button(page, 'Проверить ответы').click();
        await expect(panel(page, 'CheckYourself').locator('output').first())
            .toHaveText('Неверно: вероятность не бывает больше 1');
        expect(await axeViolations(page), 'after a long paste').toEqual([]);

        // Ten megabytes, a key after it in time.
        const started = Date.now();
        await input.evaluate((element) => {
            element.value = '2'.repeat(10 * 1024 * 1024);
            element.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: 'insertFromPaste' }));
        });
        await expect(input).toHaveValue('2'.repeat(limit));
        await input.press('End');
        await input.press('Backspace');
        await expect(input).toHaveValue('2'.repeat(limit - 1));
        expect(Date.now() - started).toBeLessThan(2000);
    });

test('the teacher\'s fields are bounded too: 10 MB in one is cut with a remark, a key at once',
    async ({ page }) => {
        const errors = [];
        page.on('pageerror', (error) => errors.push(error.message));
        await page.goto('/teacher.html');
        const seed = page.getByRole('textbox', { name: 'Зерно', exact: true });
        await expect(seed).toHaveAttribute('maxlength', '4096');
        const started = Date.now();
        await seed.evaluate((element) => {
            element.value = '5'.repeat(10 * 1024 * 1024);
            element.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: 'insertFromPaste' }));
        });
        await expect(seed).toHaveValue('5'.repeat(4096));
        await expect(page.locator('section[data-panel="TeacherPanel"] [role=status]'))
            .toHaveText('В поле помещается не больше 4096 знаков: вставленный текст обрезан.');
        await seed.press('End');
        await seed.press('Backspace');
        await expect(seed).toHaveValue('5'.repeat(4095));
        expect(Date.now() - started).toBeLessThan(2000);
        expect(errors).toEqual([]);
    });
