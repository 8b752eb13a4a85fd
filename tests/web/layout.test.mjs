// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every control where the core's table puts it, at the window's own size
// at 100 % and at 200 % zoom, scaled up on a laptop's and a desktop's
// screen, and folded on a phone; captions to the code point; stacking;
// frames; the statement's row numbers; the faces.
import { askCore, atOwnSize, control, description, expect, holdBackCore, pageDescription, phone,
    test, twipsToPixels, windowScale } from './fixtures.mjs';

// Shows a window in the state in which the whole table is visible: the
// main window expanded, or the help window.
async function showWhole(page, windowName) {
    await control(page, 'Form1', 'Command6').click();
    if (windowName === 'Form2')
        await control(page, 'Form1', 'Command5').click();
    await expect(page.locator(`#${windowName}`)).toBeVisible();
}

// Where each control is, in its parent's pixels divided by the window's
// scale, as the page draws it; lines by their end points.
async function measuredRectangles(page, windowName) {
    return page.evaluate((windowName) => {
        const window = document.getElementById(windowName);
        const client = window.querySelector('.client');
        const scale = client.getBoundingClientRect().width / client.offsetWidth;
        const result = {};
        for (const element of client.querySelectorAll('[data-control]')) {
            const parent = element.parentElement.closest('[data-control]') ?? client;
            const own = element.getBoundingClientRect();
            const origin = parent.getBoundingClientRect();
            const rect = {
                left: (own.left - origin.left) / scale,
                top: (own.top - origin.top) / scale,
                width: own.width / scale,
                height: own.height / scale,
            };
            const line = element.querySelector('line');
            if (line) {
                const at = (name) => Number(line.getAttribute(name));
                rect.from = { x: rect.left + at('x1'), y: rect.top + at('y1') };
                rect.to = { x: rect.left + at('x2'), y: rect.top + at('y2') };
            }
            result[element.dataset.control] = rect;
        }
        return { scale, rects: result };
    }, windowName);
}

function expectedRectangle(row) {
    return {
        left: twipsToPixels(row.left),
        top: twipsToPixels(row.top),
        width: twipsToPixels(row.width),
        height: twipsToPixels(row.height),
    };
}

// A line's end points in whole pixels, as the pixels it covers: an upright
// line runs through the pixel of its last point, so its drawn end lies at
// that pixel's far edge.
function coveredEnds(rect, row) {
    const diagonal = row.x1 !== row.x2 && row.y1 !== row.y2;
    if (diagonal)
        return [rect.from, rect.to].map(({ x, y }) => ({ x: Math.round(x), y: Math.round(y) }));
    // (a hundredth of a pixel of rounding error in a scaled window aside)
    const floor = (value) => Math.floor(value + 0.01);
    return [rect.from, rect.to].map(({ x, y }) => ({ x: floor(x), y: floor(y) }))
        .map((point, index) => (index === 0 ? point : {
            x: row.x1 === row.x2 ? point.x : point.x - 1,
            y: row.y1 === row.y2 ? point.y : point.y - 1,
        }));
}

function expectedEnds(row) {
    const ends = [{ x: twipsToPixels(row.x1), y: twipsToPixels(row.y1) },
        { x: twipsToPixels(row.x2), y: twipsToPixels(row.y2) }];
    const diagonal = row.x1 !== row.x2 && row.y1 !== row.y2;
    return diagonal ? ends : ends.sort((a, b) => a.x - b.x || a.y - b.y);
}

// moved(row): how far the page has moved a control from its place, in
// twips (the folded window's right panel).
async function expectEveryControlInPlace(page, windowName, tolerance, moved = () => [0, 0]) {
    const table = await description(page, windowName);
    const { rects } = await measuredRectangles(page, windowName);
    expect(Object.keys(rects).sort()).toEqual(table.controls.map((row) => row.name).sort());
    for (const original of table.controls) {
        const rect = rects[original.name];
        const [dx, dy] = moved(original);
        const row = original.kind === 'Line'
            ? { ...original, x1: original.x1 + dx, x2: original.x2 + dx, y1: original.y1 + dy,
                y2: original.y2 + dy }
            : { ...original, left: original.left + dx, top: original.top + dy };
        if (row.kind === 'Line') {
            const ends = coveredEnds(rect, row);
            expect(ends, `${row.name}'s ends`).toEqual(expectedEnds(row));
            continue;
        }
        const expected = expectedRectangle(row);
        for (const side of ['left', 'top', 'width', 'height'])
            expect(Math.abs(rect[side] - expected[side]), `${row.name} ${side}`)
                .toBeLessThanOrEqual(tolerance);
    }
}

for (const windowName of ['Form1', 'Form2']) {
    test(`${windowName}: every control at its rectangle at 100 % zoom`, async ({ exercise }) => {
        await atOwnSize(exercise);
        await showWhole(exercise, windowName);
        expect(await windowScale(exercise, windowName)).toBe(1);
        await expectEveryControlInPlace(exercise, windowName, 0);
        const table = await description(exercise, windowName);
        const client = exercise.locator(`#${windowName} .client`);
        expect(await client.evaluate((element) => [element.offsetWidth, element.offsetHeight]))
            .toEqual([twipsToPixels(table.clientWidth), twipsToPixels(table.clientHeight)]);
        // On whole pixels of the viewport, where one-pixel lines are sharp.
        const corner = await client.boundingBox();
        expect([corner.x % 1, corner.y % 1]).toEqual([0, 0]);
    });

    test(`${windowName}: captions and window title as the core gives them`,
        async ({ exercise }) => {
            await showWhole(exercise, windowName);
            const table = await description(exercise, windowName);
            await expect(exercise).toHaveTitle((await pageDescription(exercise)).title);
            await expect(exercise.locator(`#${windowName}-title`)).toHaveText(table.title);
            for (const row of table.controls) {
                const element = control(exercise, windowName, row.name);
                if (row.kind === 'Label' || row.kind === 'PushButton') {
                    expect(await element.evaluate((e) => e.textContent), row.name).toBe(row.text);
                } else if (row.kind === 'Frame') {
                    expect(await element.locator('.frame-caption').evaluate((e) => e.textContent))
                        .toBe(row.text);
                } else if (row.kind === 'TextBox') {
                    await expect(element, row.name).toHaveValue(row.text);
                }
            }
        });

    test(`${windowName}: overlapping controls stack as their rows say`, async ({ exercise }) => {
        await atOwnSize(exercise);
        await showWhole(exercise, windowName);
        const table = await description(exercise, windowName);
        // Pairs of controls with the same parent whose boxes overlap. Lines
        // and circles let the pointer through; here they take it, so that
        // what lies on top can be found.
        await exercise.evaluate(() => {
            for (const figure of document.querySelectorAll('.figure'))
                figure.style.pointerEvents = 'auto';
        });
        const boxed = table.controls.map((row) => (row.kind !== 'Line' ? row : {
            ...row,
            left: Math.min(row.x1, row.x2),
            top: Math.min(row.y1, row.y2),
            width: Math.abs(row.x2 - row.x1),
            height: Math.abs(row.y2 - row.y1),
        }));
        let pairs = 0;
        for (let upper = 0; upper < boxed.length; ++upper) {
            for (let lower = upper + 1; lower < boxed.length; ++lower) {
                const [a, b] = [boxed[upper], boxed[lower]];
                if (a.parent !== b.parent || a.parent === b.name || b.parent === a.name)
                    continue;
                const left = Math.max(a.left, b.left);
                const right = Math.min(a.left + a.width, b.left + b.width);
                const top = Math.max(a.top, b.top);
                const bottom = Math.min(a.top + a.height, b.top + b.height);
                if (right - left < 30 || bottom - top < 30)
                    continue;
                ++pairs;
                const hit = await exercise.evaluate(([windowName, name, x, y]) => {
                    const parent = name
                        ? document.getElementById(`${windowName}-${name}`)
                        : document.querySelector(`#${windowName} .client`);
                    const origin = parent.getBoundingClientRect();
                    const element = document.elementFromPoint(origin.left + x, origin.top + y);
                    return element?.closest('[data-control]')?.dataset.control;
                }, [windowName, a.parent, twipsToPixels((left + right) / 2),
                    twipsToPixels((top + bottom) / 2)]);
                expect(hit, `${a.name} over ${b.name}`).toBe(a.name);
            }
        }
        expect(pairs).toBeGreaterThan(0);
    });
}

test('at 200 % zoom every control keeps its rectangle in CSS pixels, twice as many device pixels',
    async ({ browser, site }) => {
        const context = await browser.newContext({
            viewport: { width: 640, height: 400 }, deviceScaleFactor: 2, locale: 'ru-RU',
        });
        const page = await context.newPage();
        await page.goto(site);
        await page.locator('html[data-ready]').waitFor();
        await atOwnSize(page);
        expect(await page.evaluate(() => devicePixelRatio)).toBe(2);
        for (const windowName of ['Form1', 'Form2']) {
            await (windowName === 'Form1' ? showWhole(page, 'Form1')
                : control(page, 'Form1', 'Command5').click());
            await expectEveryControlInPlace(page, windowName, 0);
        }
        await context.close();
    });

// On a laptop's and a desktop's screen the window is drawn larger, every
// control in proportion, beside the panels, and whole in the viewport.
for (const [width, height] of [[1366, 768], [1920, 1080]]) {
    test(`at ${width} × ${height} the window is scaled up, every control in proportion`,
        async ({ browser, site }) => {
            const context = await browser.newContext({ viewport: { width, height },
                locale: 'ru-RU' });
            const page = await context.newPage();
            await page.goto(site);
            await page.locator('html[data-ready]').waitFor();
            const narrowScale = await windowScale(page, 'Form1');
            await showWhole(page, 'Form1');
            const scale = await windowScale(page, 'Form1');
            expect(scale).toBeGreaterThan(1.4);
            expect(scale, 'widening keeps the scale').toBe(narrowScale);
            await expectEveryControlInPlace(page, 'Form1', 0.05);
            const window = await page.locator('#Form1').boundingBox();
            expect(window.y + window.height, 'the whole window in view').toBeLessThanOrEqual(height);
            const panels = await page.locator('#panels').boundingBox();
            expect(panels.x, 'the panels beside the window').toBeGreaterThanOrEqual(
                window.x + window.width);
            // Text scaled with the boxes: a caption's text as wide as the
            // scale makes it.
            const textWidth = () => control(page, 'Form1', 'Label19').evaluate((label) => {
                const range = document.createRange();
                range.selectNodeContents(label);
                return range.getBoundingClientRect().width;
            });
            const scaledWidth = await textWidth();
            await atOwnSize(page);
            expect(await windowScale(page, 'Form1')).toBe(1);
            expect(scaledWidth / await textWidth()).toBeCloseTo(scale, 1);
            await context.close();
        });
}

// Runs in the page before its own scripts: notes every layout shift, and
// the time of the frame after the first one drawn with every face loaded
// (that one may still move, as the faces came in).
function watchShifts() {
    window.shifts = [];
    new PerformanceObserver((list) => {
        for (const entry of list.getEntries()) {
            window.shifts.push({ at: entry.startTime, value: entry.value,
                moved: entry.sources.map(({ node }) => node?.id || node?.className || node?.nodeName) });
        }
    }).observe({ type: 'layout-shift', buffered: true });
    let facesOn = false;
    const frame = () => {
        if (facesOn) {
            window.settledAt = performance.now();
            return;
        }
        facesOn = document.fonts.size > 0
            && [...document.fonts].every((face) => face.status === 'loaded');
        requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
}

// The first frame, drawn before the core has come, is at the scale at which
// the page's own window takes its place, whole in view (or at its own size)
// and within its column; once its faces are on, nothing on the page moves,
// the takeover included.
for (const [width, height] of [[1366, 768], [1366, 560], [1920, 1080], [360, 640]]) {
    test(`at ${width} × ${height} the first frame is drawn as the page's window goes on, nothing moves`,
        async ({ browser, site }) => {
            const context = await browser.newContext(width === phone.viewport.width ? phone
                : { viewport: { width, height }, locale: 'ru-RU' });
            const page = await context.newPage();
            await page.addInitScript(watchShifts);
            const release = await holdBackCore(page);
            await page.goto(site, { waitUntil: 'commit' });
            const settledAt = await (await page.waitForFunction(() => window.settledAt)).jsonValue();
            await expect(page.locator('#Form1.first-frame')).toBeVisible();
            const firstScale = await windowScale(page, 'Form1');
            const window = await page.locator('#Form1').boundingBox();
            const column = await page.locator('#window-column').boundingBox();
            if (firstScale > 1)
                expect(window.y + window.height, 'the whole window in view').toBeLessThanOrEqual(height);
            expect(window.x).toBeGreaterThanOrEqual(column.x);
            expect(window.x + window.width, 'within its column').toBeLessThanOrEqual(
                column.x + column.width + 0.01);

            release();
            await page.locator('html[data-ready]').waitFor();
            await expect(page.locator('#Form1.first-frame')).toHaveCount(0);
            expect(await windowScale(page, 'Form1'), 'the scale taken over').toBe(firstScale);
            // Two frames more, for any shift of the takeover to be noted.
            await page.evaluate(() => new Promise((done) =>
                requestAnimationFrame(() => requestAnimationFrame(done))));
            const shifts = await page.evaluate(() => window.shifts);
            expect(shifts.filter(({ at }) => at >= settledAt), 'layout shifts').toEqual([]);
            await context.close();
        });
}

// On a phone the narrow window is at least its own size; the wide one folds
// its right panel below the left one, with no sideways scroll.
test('on a 360 × 640 phone the wide window folds its right panel below, nothing scaled down',
    async ({ browser, site }) => {
        const context = await browser.newContext({
            viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, isMobile: true,
            hasTouch: true, locale: 'ru-RU',
        });
        const page = await context.newPage();
        await page.goto(site);
        await page.locator('html[data-ready]').waitFor();
        const { rightPanelLeft } = await pageDescription(page);
        const table = await description(page, 'Form1');
        for (const windowName of ['Form1', 'Form2']) {
            await (windowName === 'Form1' ? control(page, 'Form1', 'Command6').tap()
                : control(page, 'Form1', 'Command5').tap());
            await expect(page.locator(`#${windowName}`)).toBeVisible();
            expect(await windowScale(page, windowName)).toBeGreaterThanOrEqual(1);
            const box = await page.locator(`#${windowName}`).boundingBox();
            expect(box.x).toBeGreaterThanOrEqual(0);
            expect(box.x + box.width).toBeLessThanOrEqual(360.01);
            const moved = (row) => {
                const left = row.kind === 'Line' ? Math.min(row.x1, row.x2) : row.left;
                return windowName === 'Form1' && !row.parent && left >= rightPanelLeft
                    ? [-rightPanelLeft, table.clientHeight] : [0, 0];
            };
            await expectEveryControlInPlace(page, windowName, 0.01, moved);
            const [scrollWidth, width] = await page.evaluate(
                () => [document.scrollingElement.scrollWidth, innerWidth]);
            expect(scrollWidth).toBeLessThanOrEqual(width);
        }
        await context.close();
    });

test('the statement\'s row numbers lie level with the input rows', async ({ exercise }) => {
    const table = await description(exercise, 'Form1');
    const statement = table.controls.find((row) => row.paragraphRows);
    const paragraphs = control(exercise, 'Form1', statement.name).locator('.paragraph');
    const texts = statement.text.split('\n');
    await expect(paragraphs).toHaveText(texts);
    for (const [index, rowName] of statement.paragraphRows.entries()) {
        const paragraph = await paragraphs.nth(index + 1).boundingBox();
        const row = await control(exercise, 'Form1', rowName).boundingBox();
        const label = await control(exercise, 'Form1', statement.name).boundingBox();
        expect(paragraph.y, `${texts[index + 1]} level with ${rowName}`).toBe(row.y);
        expect(paragraph.x, `${texts[index + 1]} at the label's left edge`).toBe(label.x);
    }
});

// The lines of each paragraph of a label, by the tops of their text, and
// where its first baseline lies below the paragraph's top (for the first
// paragraph, the label's): a mark with no content sits on the baseline.
function labelLines(label) {
    const scale = label.closest('.client').getBoundingClientRect().width
        / label.closest('.client').offsetWidth;
    const placed = [...label.querySelectorAll('.paragraph')];
    const paragraphs = placed.length ? placed : [label];
    return paragraphs.map((paragraph, index) => {
        const range = document.createRange();
        range.selectNodeContents(paragraph);
        const tops = [...new Set([...range.getClientRects()].map((rect) => rect.top))]
            .map((top) => top / scale);
        const mark = document.createElement('span');
        mark.className = 'baseline-mark';
        paragraph.prepend(mark);
        const origin = index === 0 ? label : paragraph;
        const baseline = (mark.getBoundingClientRect().bottom
            - origin.getBoundingClientRect().top) / scale;
        mark.remove();
        return { tops, baseline };
    });
}

test('every label\'s lines step as the core says, their baselines where its faces put them',
    async ({ exercise }) => {
        await atOwnSize(exercise);
        for (const windowName of ['Form1', 'Form2']) {
            await showWhole(exercise, windowName);
            const table = await description(exercise, windowName);
            let wrapped = 0;
            for (const row of table.controls.filter((control) => control.kind === 'Label')) {
                const paragraphs = await control(exercise, windowName, row.name)
                    .evaluate(labelLines);
                for (const { tops, baseline } of paragraphs) {
                    const steps = tops.slice(1).map((top, index) => top - tops[index]);
                    expect(steps, `${windowName} ${row.name}: line steps`)
                        .toEqual(steps.map(() => row.lineStep));
                    expect(baseline, `${windowName} ${row.name}: first baseline`)
                        .toBeCloseTo(table.fonts[row.font].lines.baseline, 1);
                    wrapped += steps.length > 0 ? 1 : 0;
                }
            }
            // The statement and the explanations wrap, at least.
            expect(wrapped, `${windowName}: paragraphs of more than one line`)
                .toBeGreaterThanOrEqual(3);
        }
    });

test('the working balloon\'s heading and wrapped lines fall as the core says',
    async ({ exercise }) => {
        await atOwnSize(exercise);
        const table = await description(exercise, 'Form1');
        const { workingBalloon: balloon, fonts } = table;
        await control(exercise, 'Form1', 'Text3').pressSequentially('2');
        await control(exercise, 'Form1', 'Text4').pressSequentially('1');
        await control(exercise, 'Form1', 'Command2').click();
        const shown = exercise.locator('#Form1 .working-balloon');
        await expect(shown).toBeVisible();
        const [[heading], [text]] = await Promise.all(['.working-heading', '.working-text']
            .map((part) => shown.locator(part).evaluate(labelLines)));
        expect(heading.baseline).toBeCloseTo(fonts[balloon.headingFont].lines.baseline, 1);
        expect(text.baseline).toBeCloseTo(fonts[balloon.textFont].lines.baseline, 1);
        expect(text.tops.length, 'the working wraps').toBeGreaterThan(1);
        const steps = text.tops.slice(1).map((top, index) => top - text.tops[index]);
        expect(steps).toEqual(steps.map(() => balloon.textLineStep));
        const [headingBox, textBox] = await Promise.all(['.working-heading', '.working-text']
            .map((part) => shown.locator(part).boundingBox()));
        expect(textBox.y - headingBox.y).toBe(balloon.headingLineHeight);
    });

test('frames are groups named by their captions, with the caption set into the border',
    async ({ exercise }) => {
        const table = await description(exercise, 'Form1');
        for (const row of table.controls.filter((row) => row.kind === 'Frame')) {
            await expect(exercise.getByRole('group', { name: row.text, exact: true }))
                .toHaveAttribute('id', `Form1-${row.name}`);
            const frame = control(exercise, 'Form1', row.name);
            const caption = await frame.locator('.frame-caption').boundingBox();
            const border = await frame.locator('.frame-border').boundingBox();
            // The border's top runs through the caption, not above or below it.
            expect(border.y).toBeGreaterThan(caption.y);
            expect(border.y).toBeLessThan(caption.y + caption.height);
        }
    });

test('every text is drawn in the page\'s own PT Sans, the panels\' controls at their text\'s size',
    async ({ exercise }) => {
        for (const button of ['Command6', 'Command1', 'Command2', 'Command4'])
            await control(exercise, 'Form1', button).click();
        await expect(exercise.locator('.panels button').first()).toBeVisible();
        const session = await exercise.context().newCDPSession(exercise);
        await session.send('DOM.enable');
        await session.send('CSS.enable');
        const { root } = await session.send('DOM.getDocument', { depth: -1 });
        // (The link's address is in the platform's monospace, where 1, l and
        // I differ.)
        const selector = '.label, .push-button, .frame-caption, .title, .text-box, .working-balloon, '
            + '.panels :is(h2, h3, p, label, button, output, li, a):not([data-element="address"])';
        const { nodeIds } = await session.send('DOM.querySelectorAll',
            { nodeId: root.nodeId, selector });
        expect(nodeIds.length).toBeGreaterThan(20);
        for (const nodeId of nodeIds) {
            const { fonts } = await session.send('CSS.getPlatformFontsForNode', { nodeId });
            for (const font of fonts)
                expect(font.isCustomFont, `${font.familyName} drawn in a control`).toBe(true);
        }
        // The panels' buttons and fields at the size of the text around
        // them, not the platform's small control font.
        const sizes = await exercise.locator('.panels section').evaluateAll((sections) =>
            sections.flatMap((section) => [...section.querySelectorAll('button, input')]
                .map((element) => ({
                    control: `${section.dataset.panel} ${element.textContent || element.id}`,
                    size: getComputedStyle(element).fontSize,
                    text: getComputedStyle(section).fontSize,
                }))));
        expect(sizes.length).toBeGreaterThan(5);
        for (const { control: name, size, text } of sizes)
            expect(size, name).toBe(text);
    });

// The colours and spacings that the desktop draws too are the core's look.
test('outlines, boxes, focus, greyed results, balloon and captions are the core\'s look',
    async ({ exercise }) => {
        await atOwnSize(exercise);
        const look = await askCore(exercise, () => JSON.parse(testCore.lookDescription()));
        const rgb = (hex) => `rgb(${[1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16))
            .join(', ')})`;
        await control(exercise, 'Form1', 'Command1').click();
        await control(exercise, 'Form1', 'Text1').focus(); // neither a key nor a click
        const styles = await exercise.evaluate(() => {
            const style = (selector) => getComputedStyle(document.querySelector(selector));
            const captionStyle = style('#Form1 .frame-caption');
            return {
                inputBorder: style('#Form1-Text2').borderTopColor,
                inputBase: style('#Form1-Text2').backgroundColor,
                focused: style('#Form1-Text1').borderTopColor,
                resultBase: style('#Form1-Text7').backgroundColor,
                resultText: style('#Form1-Text7').webkitTextFillColor,
                buttonBorder: style('#Form1-Command1').borderTopColor,
                balloonBase: style('#Form1 .working-balloon').backgroundColor,
                balloonInset: parseFloat(style('#Form1 .working-balloon').paddingTop)
                    + parseFloat(style('#Form1 .working-balloon').borderTopWidth),
                captionIndent: parseFloat(captionStyle.left) + parseFloat(captionStyle.paddingLeft),
            };
        });
        expect(styles).toEqual({
            inputBorder: rgb(look.outline),
            inputBase: rgb(look.base),
            focused: rgb(look.focus),
            resultBase: rgb(look.disabledBase),
            resultText: rgb(look.disabledText),
            buttonBorder: rgb(look.outline),
            balloonBase: rgb(look.balloonBase),
            balloonInset: look.balloonPadding,
            captionIndent: look.frameCaptionIndent,
        });
    });
