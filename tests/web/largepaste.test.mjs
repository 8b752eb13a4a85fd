// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// What a learner can paste into a box: a text of many megabytes keeps its
// first character, as a short one does, and reaches the core only as far as
// the one-character rule looks, so that the WebAssembly memory stays as it
// was; a family emoji, one character of several code points, is refused
// whole.
import { control, expect, test } from './fixtures.mjs';

const MiB = 1024 * 1024;

// The WebAssembly memories of the page, as it instantiates its module.
async function watchWebAssemblyMemory(page) {
    await page.addInitScript(() => {
        globalThis.webAssemblyMemories = [];
        const keep = (result) => {
            const { exports } = result.instance ?? result;
            for (const value of Object.values(exports)) {
                if (value instanceof WebAssembly.Memory)
                    globalThis.webAssemblyMemories.push(value);
            }
            return result;
        };
        for (const name of ['instantiate', 'instantiateStreaming']) {
            const original = WebAssembly[name];
            WebAssembly[name] = (...args) => original(...args).then(keep);
        }
    });
}
const memorySizes = (page) => page.evaluate(() => globalThis.webAssemblyMemories.map((memory) => memory.buffer.byteLength));

async function paste(box, text) {
    await box.fill('');
    await box.evaluate((element, pasted) => {
        element.value = pasted;
        element.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: 'insertFromPaste' }));
    }, text);
}

test('a 10 MB paste keeps one character and leaves the WebAssembly memory under 32 MiB', async ({ page }) => {
    await watchWebAssemblyMemory(page);
    await page.goto('/');
    await page.locator('html[data-ready]').waitFor();
    const [before] = await memorySizes(page);
    expect(before).toBeGreaterThan(0);

    const box = control(page, 'Form1', 'Text1');
    await box.evaluate((element) => {
        element.value = '';
        element.value = `4${'5'.repeat(10 * 1024 * 1024)}`;
        element.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: 'insertFromPaste' }));
    });
    await expect(box).toHaveValue('4');
    await expect(control(page, 'Form1', 'Label18')).not.toHaveText('');
    const [after] = await memorySizes(page);
    expect(after).toBe(before);
    expect(after).toBeLessThan(32 * MiB);
    console.log(`figure: WebAssembly memory ${before / MiB} MiB before and ${after / MiB} MiB after a 10 MB paste`);
});

// [pasted, kept]: refused whole, or the first character that shows something.
const pastes = [
    ['\u{1F468}\u200D\u{1F469}\u200D\u{1F467}', ''],
    ['\u{1F468}\u200D\u{1F469}\u200D\u{1F467}3', ''],
    ['\u200F3\u200E', '3'],
    [`\u200F${'\u200E'.repeat(100)}7`, '7'],
    [`6${'x'.repeat(100)}`, '6'],
];
for (const [pasted, kept] of pastes) {
    test(`pasting ${JSON.stringify(pasted.slice(0, 10))}… into an empty box keeps ${JSON.stringify(kept)}`, async ({ exercise }) => {
        const box = control(exercise, 'Form1', 'Text2');
        await paste(box, pasted);
        await expect(box).toHaveValue(kept);
    });
}
