// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The WebAssembly core's interface called directly, as an attacker's or a
// careless caller's script would: texts far longer than the one-character
// rule takes, counts beyond the largest, unpaired surrogates, no strings at
// all. Each is a clear error, the module's memory does not grow, and the
// same exercise then answers as a fresh one does.
//
// Usage: node --test hostile_calls.test.mjs (URN_WEB_CORE_MODULE: the module)
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { loadCore } from '../../web/offline/nodecore.mjs';

const modulePath = process.env.URN_WEB_CORE_MODULE
    ?? fileURLToPath(new URL('../../build-web/site/core/zadacha2core.js', import.meta.url));
const core = await loadCore(modulePath);
const segmenter = new Intl.Segmenter(undefined, { granularity: 'grapheme' });
const firstGrapheme = (text) => segmenter.segment(text)[Symbol.iterator]().next().value?.segment.length ?? 0;
const memory = () => core.HEAP8.buffer.byteLength;
const MiB = 1024 * 1024;

// A learner's urn and every button of the main window, pressed in order.
const mainWindow = JSON.parse(core.windowDescription('Form1'));
const buttons = mainWindow.controls.filter((control) => control.kind === 'PushButton').map((control) => control.name);
const urn = [['Text1', '3'], ['Text2', '1'], ['Text3', '2'], ['Text4', '1'], ['Text5', '0'], ['Text6', '4']];
const typed = (exercise, box, text) => exercise.handle('Form1', box, false, text, ',');
const pressed = (exercise, button, separator = ',') => exercise.handle('Form1', button, true, '', separator);
function started() {
    const exercise = new core.Exercise();
    exercise.start('', '0', ',');
    return exercise;
}
function answers(exercise) {
    const lines = urn.map(([box, text]) => typed(exercise, box, text));
    for (const button of buttons)
        lines.push(pressed(exercise, button));
    return lines;
}

const longest = core.longestEditText;
const huge = 'x'.repeat(200_000_000);
const family = '\u{1F468}\u200D\u{1F469}\u200D\u{1F467}';

// [what, the call, the error it throws]
const hostileCalls = [
    ['a paste of 200 M characters', (exercise) => core.boxTextAfterEdit('', huge, firstGrapheme), RangeError],
    ['a paste of 10 MB', (exercise) => core.boxTextAfterEdit('', huge.slice(0, 10 * MiB), firstGrapheme), RangeError],
    ['one unit more than the rule takes', () => core.boxTextAfterEdit('', `1${'x'.repeat(longest)}`, firstGrapheme), RangeError],
    ['a long old text', () => core.boxTextAfterEdit(huge, '1', firstGrapheme), RangeError],
    ['an old text that is no string', () => core.boxTextAfterEdit(7, '1', firstGrapheme), TypeError],
    ['a box text of 200 M characters', (exercise) => typed(exercise, 'Text1', huge), RangeError],
    ['a count of 2^63', (exercise) => typed(exercise, 'Text1', '9223372036854775808'), RangeError],
    ['a count of 2^64', (exercise) => typed(exercise, 'Text2', '18446744073709551616'), RangeError],
    ['a count beyond a double', (exercise) => typed(exercise, 'Text3', '9'.repeat(longest)), RangeError],
    ['one more than the largest count', (exercise) => typed(exercise, 'Text4', '10'), RangeError],
    ['an unpaired high surrogate', (exercise) => typed(exercise, 'Text5', '\uD83D'), RangeError],
    ['an unpaired low surrogate after a digit', (exercise) => typed(exercise, 'Text6', '5\uDE00'), RangeError],
    ['a count that is no string', (exercise) => typed(exercise, 'Text1', 5), TypeError],
    ['an unknown SCORM version', () => core.scormManifest('13', ''), RangeError],
    ['a SCORM start before its elements', (exercise) => exercise.scormStart([], '', '0', ','), Error],
    ['a SCORM value that is no string', (exercise) => scormStart(exercise, [7]), TypeError],
    ['a SCORM value of 200 M characters', (exercise) => scormStart(exercise, [huge]), RangeError],
];

// A learning management system's session begun with these values read.
function scormStart(exercise, read) {
    exercise.scormElementsToRead('2004', '');
    return exercise.scormStart(read, '', '0', ',');
}

for (const [what, call, error] of hostileCalls) {
    test(`${what}: a clear error, and the core as it was`, () => {
        const exercise = started();
        const before = memory();
        assert.throws(() => call(exercise), (thrown) => thrown instanceof error && thrown.message.length > 0);
        assert.equal(memory(), before);
        assert.ok(memory() < 32 * MiB, `${memory() / MiB} MiB`);
        assert.deepEqual(answers(exercise), answers(started()));
        assert.equal(core.boxTextAfterEdit('', '7', firstGrapheme), '7');
    });
}

// Every field of every panel, of the exercise's page and of the teacher's:
// a text of any length is cut to the core's limit with a remark in the
// panel's status line, no error, and no more of it copied into the module.
const panelFields = [...JSON.parse(core.panelNames()), ...JSON.parse(core.panelNamesOf('teacher'))]
    .flatMap((panel) => JSON.parse(core.panelDescription(panel)).elements
        .filter((element) => element.kind === 'Field').map((field) => [panel, field]));
assert.ok(panelFields.length >= 7);
for (const [panel, field] of panelFields) {
    test(`${panel} ${field.name}: 200 M characters cut to the field's limit, no error`, () => {
        assert.equal(field.maxLength, 4096);
        const exercise = started();
        exercise.attach(panel);
        const before = memory();
        const operations = JSON.parse(exercise.handle(panel, field.name, false, huge, ','));
        const kept = operations.find((operation) => operation.op === 'setText' && operation.control === field.name);
        assert.equal(kept?.text, 'x'.repeat(field.maxLength));
        assert.ok(operations.some((operation) => operation.op === 'setText'
            && operation.text === 'В поле помещается не больше 4096 знаков: вставленный текст обрезан.'),
        JSON.stringify(operations).slice(0, 300));
        assert.equal(memory(), before);
    });
}

test('the largest counts are taken, and every probability stays at most 1', () => {
    const exercise = started();
    const counts = ['9', '8', '1', '9', '9', '0'];
    urn.forEach(([box], i) => typed(exercise, box, counts[i]));
    const operations = buttons.flatMap((button) => JSON.parse(pressed(exercise, button, '.')));
    // Every decimal a box shows, and every exact fraction of the working.
    const decimals = operations.filter((operation) => operation.op === 'setText' && /^\d+(\.\d+)?$/.test(operation.text))
        .map((operation) => Number(operation.text));
    const fractions = operations.filter((operation) => operation.op === 'setDescription')
        .flatMap((operation) => [...operation.text.matchAll(/= (\d+)\/(\d+)(?= ≈| =|$)/g)])
        .map(([, top, bottom]) => Number(top) / Number(bottom));
    assert.ok(decimals.length >= 3 && fractions.length >= 3, JSON.stringify(operations));
    for (const value of [...decimals, ...fractions])
        assert.ok(value >= 0 && value <= 1, `${value} in ${JSON.stringify(operations)}`);
});

// [before, proposed, kept]
const edits = [
    ['', `${family}x`, ''],
    ['7', family, '7'],
    ['', '3\u200D', '3'],
    ['', '\u200F3\u200E', '3'],
    ['', `5${'x'.repeat(longest - 1)}`, '5'],
];
for (const [before, proposed, kept] of edits) {
    test(`${JSON.stringify(before)} edited to ${JSON.stringify(proposed.slice(0, 12))}… keeps ${JSON.stringify(kept)}`, () => {
        assert.equal(core.boxTextAfterEdit(before, proposed, firstGrapheme), kept);
    });
}
