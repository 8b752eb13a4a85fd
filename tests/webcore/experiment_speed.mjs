// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// 10^6 draws of the experiment in the WebAssembly build, under Node: a
// hundred presses of "Вынуть 10 000 шаров", each with all it answers (the
// status lines, the urn and the plot as JSON), which bounds the draws
// alone from above. The best of five rounds must stay within 50 ms.
//
// Usage: node experiment_speed.mjs MODULE.js

import { readFileSync } from 'node:fs';

const kLimitMs = 50;
const kRounds = 5;
const kPresses = 100;

const [modulePath] = process.argv.slice(2);
const { default: createCore } = await import(modulePath);
const core = await createCore({ wasmBinary: readFileSync(modulePath.replace(/\.js$/, '.wasm')) });

let best = Infinity;
let draws = 0;
for (let round = 0; round < kRounds; ++round) {
    const exercise = new core.Exercise();
    exercise.start('', '20260103', ',');
    exercise.attach('UrnPanel');
    exercise.attach('ExperimentPanel');
    ['1', '2', '3', '4', '5', '6'].forEach(
        (count, i) => exercise.handle('Form1', `Text${i + 1}`, false, count, ','));
    const started = performance.now();
    let last = '';
    for (let press = 0; press < kPresses; ++press)
        last = exercise.handle('ExperimentPanel', 'Draw10000', true, '', ',');
    best = Math.min(best, performance.now() - started);
    const status = JSON.parse(last).find((op) => op.control === 'Partitioned');
    draws = Number(status.text.match(/вынуто ([\d\u00A0]+)/)[1].replace(/\u00A0/g, ''));
    exercise.delete();
}
if (draws !== kPresses * 10000) {
    console.log(`FAIL: the status line counts ${draws} draws, not ${kPresses * 10000}`);
    process.exit(1);
}
console.log(`figure: ${draws} draws of the experiment in WebAssembly in ${best.toFixed(1)} ms ` +
    `(best of ${kRounds}, ${kPresses} presses with all they show; limit ${kLimitMs} ms)`);
if (best > kLimitMs) {
    console.log('FAIL: slower than the limit');
    process.exit(1);
}
