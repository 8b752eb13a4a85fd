// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Урна и дерево вероятностей" and "Опыт" on the page: the urn's text
// alternative and the tree's list for urns worked out by hand, the picture
// redrawn at a key, the same draws from the same seed in the page and in the
// core, no WCAG 2.1 A or AA violation, a phone's screen, nothing animated.
import { askCore, axeViolations, control, expect, test } from './fixtures.mjs';

const boxes = ['Text1', 'Text2', 'Text3', 'Text4', 'Text5', 'Text6'];

// Worked out by hand: each section's white and black, then the picture's
// text alternative, the tree's items as "depth text" and Р(А).
const workedUrns = [
    {
        counts: [2, 1, 1, 3, 0, 4],
        urn: 'Урна с перегородками. Секция 1: 2 белых, 1 черный; секция 2: 1 белый, 3 черных; '
            + 'секция 3: 0 белых, 4 черных. Без перегородок: 3 белых, 8 черных.',
        tree: [
            '0 Начало: секция выбирается наугад',
            '1 Н1: 1/3 — секция 1', '2 белый: 2/3; 1/3 · 2/3 = 2/9', '2 черный: 1/3; 1/3 · 1/3 = 1/9',
            '1 Н2: 1/3 — секция 2', '2 белый: 1/4; 1/3 · 1/4 = 1/12', '2 черный: 3/4; 1/3 · 3/4 = 1/4',
            '1 Н3: 1/3 — секция 3', '2 белый: 0; 1/3 · 0 = 0', '2 черный: 1; 1/3 · 1 = 1/3',
        ],
        total: 'Р(А) = 2/9 + 1/12 + 0 = 11/36',
    },
    {
        counts: [1, 0, 0, 0, 0, 2],
        urn: 'Урна с перегородками. Секция 1: 1 белый, 0 черных; секция 2: 0 белых, 0 черных, '
            + 'пусто; секция 3: 0 белых, 2 черных. Без перегородок: 1 белый, 2 черных.',
        tree: [
            '0 Начало: секция выбирается наугад',
            '1 Н1: 1/3 — секция 1', '2 белый: 1; 1/3 · 1 = 1/3', '2 черный: 0; 1/3 · 0 = 0',
            '1 Н2: 1/3 — секция 2', '2 белый: 0 — секция пуста, шара нет; 1/3 · 0 = 0',
            '2 черный: 0 — секция пуста, шара нет; 1/3 · 0 = 0',
            '1 Н3: 1/3 — секция 3', '2 белый: 0; 1/3 · 0 = 0', '2 черный: 1; 1/3 · 1 = 1/3',
        ],
        total: 'Р(А) = 1/3 + 0 + 0 = 1/3',
    },
];

const panel = (page, name) => page.locator(`section[data-panel="${name}"]`);

// The panels come at the first idle moment after the window.
async function panelsDrawn(page) {
    await panel(page, 'ExperimentPanel').getByRole('img').waitFor();
}

async function typeCounts(page, counts) {
    for (const [i, count] of counts.entries())
        await control(page, 'Form1', boxes[i]).fill(String(count));
}

// Each item of the tree as "depth text", its own text without its sublist's.
function treeItems(page) {
    return page.getByRole('group', { name: 'Дерево вероятностей', exact: true })
        .evaluate((list) => [...list.querySelectorAll('li')].map((item) => {
            let depth = 0;
            for (let parent = item.parentElement.closest('li'); parent;
                parent = parent.parentElement.closest('li'))
                ++depth;
            return `${depth} ${item.firstChild.textContent}`;
        }));
}

function statusLine(page, start) {
    return panel(page, 'ExperimentPanel').getByRole('status').filter({ hasText: start });
}

// K of "…: вынуто N, белых K, …".
async function whites(page, start) {
    const text = await statusLine(page, start).textContent();
    return Number(text.match(/белых ([\d\u00A0]+)/)[1].replace(/\u00A0/g, ''));
}

for (const worked of workedUrns) {
    test(`the urn and its tree for ${worked.counts.join(' ')}`, async ({ exercise }) => {
        const page = exercise;
        await panelsDrawn(page);
        await typeCounts(page, worked.counts);
        // The tree's values, once asked for.
        await panel(page, 'CheckYourself').getByRole('button', { name: 'Показать ответы', exact: true })
            .click();
        const urnPanel = panel(page, 'UrnPanel');
        await expect(urnPanel.getByRole('img', { name: worked.urn, exact: true })).toHaveCount(1);
        await expect.poll(() => treeItems(page)).toEqual(worked.tree);
        await expect(urnPanel.getByText(worked.total, { exact: true })).toBeVisible();
    });
}

test('the urn is drawn again at every key', async ({ exercise }) => {
    const page = exercise;
    await panelsDrawn(page);
    const picture = panel(page, 'UrnPanel').getByRole('img', { name: /^Урна/ });
    // Each ball twice: in its section, and in the urn without partitions.
    const balls = () => picture.locator('circle.shape-urn-ball-white, circle.shape-urn-ball-black').count();
    await typeCounts(page, [2, 1, 0, 0, 1, 3]);
    expect(await balls()).toBe(14);
    await control(page, 'Form1', 'Text3').focus();
    await page.keyboard.press('Backspace');
    await page.keyboard.press('4');
    expect(await balls()).toBe(22);
    await expect(picture).toHaveAccessibleName(/секция 2: 4 белых, 0 черных;/);
    await expect(picture.locator('text', { hasText: 'пусто' })).toHaveCount(0);
    await page.keyboard.press('Backspace');
    expect(await balls()).toBe(14);
    await expect(picture.locator('text', { hasText: 'пусто' })).toHaveCount(1);
});

test('10 000 draws from the seed shown give the same whites again and in the core',
    async ({ exercise }) => {
        const page = exercise;
        await panelsDrawn(page);
        const counts = [1, 2, 0, 0, 5, 1];
        await typeCounts(page, counts);
        const experiment = panel(page, 'ExperimentPanel');
        const seed = (await experiment.getByText(/^Зерно: \d+$/).textContent()).slice(7);
        const drawMany = experiment.getByRole('button', { name: 'Вынуть 10 000 шаров', exact: true });
        await drawMany.click();
        await expect(statusLine(page, 'С перегородками')).toContainText('вынуто 10\u00A0000');
        const first = { with: await whites(page, 'С перегородками'),
            without: await whites(page, 'Без перегородок') };
        await experiment.getByRole('button', { name: 'Заново', exact: true }).click();
        await expect(statusLine(page, 'С перегородками')).toHaveText(
            'С перегородками: вынуто 0, белых 0');
        await drawMany.click();
        await expect(statusLine(page, 'С перегородками')).toContainText('вынуто 10\u00A0000');
        expect({ with: await whites(page, 'С перегородками'),
            without: await whites(page, 'Без перегородок') }).toEqual(first);
        // The same seed in a fresh core, as another device would draw.
        const core = await askCore(page, ({ seed, counts }) => {
            const exercise = new testCore.Exercise();
            exercise.start('', seed, ',');
            counts.forEach((count, i) =>
                exercise.handle('Form1', `Text${i + 1}`, false, String(count), ','));
            const operations = JSON.parse(
                exercise.handle('ExperimentPanel', 'Draw10000', true, '', ','));
            exercise.delete();
            return operations.filter((op) => op.op === 'setText').map((op) => op.text);
        }, { seed, counts });
        expect(core).toContain(await statusLine(page, 'С перегородками').textContent());
        expect(core).toContain(await statusLine(page, 'Без перегородок').textContent());
    });

// The link carries the urn and the seed: two visits of it draw alike.
test('the same link gives the same draws on every visit', async ({ context }) => {
    const seed = '987654321';
    const counts = [1, 2, 0, 0, 5, 1];
    const seen = [];
    for (let visit = 0; visit < 2; ++visit) {
        const page = await context.newPage();
        await page.goto(`/#urn=${counts.join('-')}&seed=${seed}`);
        await page.locator('html[data-ready]').waitFor();
        test.skip(await control(page, 'Form1', 'Text2').inputValue() !== '2',
            'this page takes no link to an urn');
        await panelsDrawn(page);
        const experiment = panel(page, 'ExperimentPanel');
        await expect(experiment.getByText(/^Зерно: /)).toHaveText(`Зерно: ${seed}`);
        await experiment.getByRole('button', { name: 'Вынуть 10 000 шаров', exact: true }).click();
        await expect(statusLine(page, 'С перегородками')).toContainText('вынуто 10\u00A0000');
        seen.push([await whites(page, 'С перегородками'), await whites(page, 'Без перегородок')]);
        await page.close();
    }
    expect(seen[1]).toEqual(seen[0]);
});

test('the last draw is marked on the urn; an empty urn draws nothing and says why',
    async ({ exercise }) => {
        const page = exercise;
        await panelsDrawn(page);
        const experiment = panel(page, 'ExperimentPanel');
        const drawOne = experiment.getByRole('button', { name: 'Вынуть шар', exact: true });
        await drawOne.click();
        await expect(experiment.getByText('В урне нет ни одного шара: вынимать нечего.',
            { exact: false })).toBeVisible();
        await expect(page.locator('#announcer'))
            .toHaveText('В урне нет ни одного шара: вынимать нечего.');
        await expect(statusLine(page, 'С перегородками')).toHaveText(
            'С перегородками: вынуто 0, белых 0');
        await typeCounts(page, [3, 0, 0, 0, 0, 0]);
        await drawOne.click();
        const picture = panel(page, 'UrnPanel').getByRole('img', { name: /^Урна/ });
        await expect(picture).toHaveAccessibleName(/ Последний опыт: секция \d, /);
        await expect(picture.locator('.shape-urn-last-section')).toHaveCount(1);
        // A count typed starts the experiment again, and the mark goes.
        await control(page, 'Form1', 'Text2').fill('1');
        await expect(statusLine(page, 'С перегородками')).toHaveText(
            'С перегородками: вынуто 0, белых 0');
        await expect(picture.locator('.shape-urn-last-section')).toHaveCount(0);
    });

test('no WCAG 2.1 A or AA violation in the panels after draws', async ({ exercise }) => {
    const page = exercise;
    await panelsDrawn(page);
    await typeCounts(page, [2, 1, 0, 0, 1, 3]);
    await panel(page, 'ExperimentPanel').getByRole('button', { name: 'Вынуть 10 000 шаров' })
        .click();
    expect(await axeViolations(page, {
        within: ['section[data-panel="UrnPanel"]', 'section[data-panel="ExperimentPanel"]'],
    })).toEqual([]);
});

test.describe('on a phone', () => {
    test.use({ viewport: { width: 360, height: 640 }, hasTouch: true, isMobile: true,
        reducedMotion: 'reduce' });

    test('the panels fit the screen, answer taps and animate nothing', async ({ exercise }) => {
        const page = exercise;
        await panelsDrawn(page);
        await typeCounts(page, [2, 1, 0, 0, 1, 3]);
        const drawMany = panel(page, 'ExperimentPanel')
            .getByRole('button', { name: 'Вынуть 10 000 шаров' });
        await drawMany.scrollIntoViewIfNeeded();
        await drawMany.tap();
        await expect(statusLine(page, 'С перегородками')).toContainText('вынуто 10\u00A0000');
        expect(await page.evaluate(() => document.getAnimations().length)).toBe(0);
        for (const name of ['UrnPanel', 'ExperimentPanel']) {
            const section = panel(page, name);
            const overflow = await section.evaluate((element) => element.scrollWidth - element.clientWidth);
            expect(overflow, `${name} overflows sideways`).toBeLessThanOrEqual(0);
            for (const picture of await section.getByRole('img').all()) {
                const box = await picture.boundingBox();
                expect(box.width, `${name}: a picture wider than the screen`).toBeLessThanOrEqual(360);
                expect(box.width, `${name}: a picture too small to see`).toBeGreaterThan(250);
            }
        }
    });
});
