// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The WebAssembly build of the exercise says what the native build says:
// the windows' and the information box's descriptions, field by field, and
// for every urn of counts 0 to 9 with the decimal separators ",", "." and
// "٫", every caption, result text, working and announcement, byte for byte;
// and the draws of the experiment from a fixed seed, with all that the
// panels show of them (the white balls by section among them); and the
// panels' answers to a session of events: "Проверь себя" checking a table
// of answers, hinting, and drawing other urns for fixed seeds, and
// "Формула Байеса" checked, hinted and shown on those urns.
// The native lines come from exercisestream (see there for their order);
// the urns are parted among worker threads, each comparing its share with
// the native tool's stream as it comes.
//
// The same for a start from a link to an urn and the teacher's class sets.
//
// Usage: node compare_with_native.mjs MODULE.js EXERCISESTREAM WORKERS

import { spawn, spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { Worker, isMainThread, parentPort, workerData } from 'node:worker_threads';

const kUrns = 1000000;
const kInputs = ['Text1', 'Text2', 'Text3', 'Text4', 'Text5', 'Text6'];
const kSeparators = [',', '.', '٫'];
const kCalculations = ['Command1', 'Command2', 'Command4'];
const kBatch = 100; // urns turned into bytes at a time

async function loadCore(modulePath) {
  const { default: createCore } = await import(modulePath);
  // The module is built for browsers: Node hands it the bytes itself.
  return createCore({ wasmBinary: readFileSync(modulePath.replace(/\.js$/, '.wasm')) });
}

// The lines of exercisestream's "urns" for urns first .. end - 1.
function urnLines(exercise, first, end) {
  let text = '';
  for (let urn = first; urn < end; ++urn) {
    let digits = urn;
    for (const box of kInputs) {
      text += exercise.handle('Form1', box, false, String(digits % 10), ',') + '\n';
      digits = Math.floor(digits / 10);
    }
    for (const separator of kSeparators) {
      for (const button of kCalculations)
        text += exercise.handle('Form1', button, true, '', separator) + '\n';
    }
  }
  return text;
}

// The first line where two texts differ, with its number.
function firstDifferentLine(expected, actual) {
  const a = expected.split('\n');
  const b = actual.split('\n');
  for (let i = 0; i < Math.max(a.length, b.length); ++i) {
    if (a[i] !== b[i])
      return `line ${i + 1}:\n  native: ${a[i]}\n  wasm:   ${b[i]}`;
  }
  return 'no line differs';
}

// Compares the worker's share of urns with the native stream for it.
async function compareUrns({ modulePath, tool, first, count }) {
  const core = await loadCore(modulePath);
  const exercise = new core.Exercise();
  const end = first + count;
  const child = spawn(tool, ['urns', String(first), String(count)], {
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  const exited = new Promise((resolve) => child.on('close', (code) => resolve(code)));
  let next = first; // the first urn not yet made into bytes
  let batchFirst = first;
  let mine = Buffer.alloc(0);
  let offset = 0; // in mine
  let compared = 0;
  const fail = (message) => {
    child.kill();
    return { failure: message };
  };
  // Compares one urn alone, in a fresh exercise on both sides.
  const urnDifference = (urn) => {
    const native = spawnSync(tool, ['urns', String(urn), '1'], { maxBuffer: 1 << 24 });
    const alone = new core.Exercise();
    const wasm = urnLines(alone, urn, urn + 1);
    alone.delete();
    const nativeText = native.stdout.toString('utf8');
    if (nativeText === wasm)
      return null;
    const counts = String(urn).padStart(6, '0').split('').reverse().join(' ');
    return `urn ${urn} (Text1..Text6 = ${counts}) differs at ` +
      firstDifferentLine(nativeText, wasm);
  };
  for await (const chunk of child.stdout) {
    let position = 0;
    while (position < chunk.length) {
      if (offset === mine.length) {
        if (next === end)
          return fail(`the native stream goes on past urn ${end - 1}`);
        batchFirst = next;
        next = Math.min(end, next + kBatch);
        mine = Buffer.from(urnLines(exercise, batchFirst, next), 'utf8');
        offset = 0;
      }
      const length = Math.min(chunk.length - position, mine.length - offset);
      if (chunk.compare(mine, offset, offset + length, position, position + length) !== 0) {
        // The urn of the batch that differs, found one at a time.
        for (let urn = batchFirst; urn < next; ++urn) {
          const found = urnDifference(urn);
          if (found)
            return fail(found);
        }
        return fail(`urns ${batchFirst}..${next - 1} differ, but none alone`);
      }
      position += length;
      offset += length;
      compared += length;
    }
  }
  const code = await exited;
  if (code !== 0)
    return { failure: `exercisestream urns ${first} ${count} ended with ${code}` };
  if (next !== end || offset !== mine.length)
    return { failure: `the native stream ends before urn ${next - 1} is done` };
  exercise.delete();
  return { bytes: compared };
}

// The first difference between two parsed JSON values, as a path and both
// values; null when they are the same.
function difference(path, native, wasm) {
  if (typeof native !== typeof wasm || Array.isArray(native) !== Array.isArray(wasm) ||
      (native === null) !== (wasm === null))
    return `${path}: native ${JSON.stringify(native)}, wasm ${JSON.stringify(wasm)}`;
  if (Array.isArray(native)) {
    if (native.length !== wasm.length)
      return `${path}: native has ${native.length} entries, wasm ${wasm.length}`;
    for (let i = 0; i < native.length; ++i) {
      const found = difference(`${path}[${i}]`, native[i], wasm[i]);
      if (found)
        return found;
    }
    return null;
  }
  if (native !== null && typeof native === 'object') {
    const keys = new Set([...Object.keys(native), ...Object.keys(wasm)]);
    for (const key of keys) {
      if (!(key in native) || !(key in wasm))
        return `${path}.${key}: only in ${key in native ? 'native' : 'wasm'}`;
      const found = difference(`${path}.${key}`, native[key], wasm[key]);
      if (found)
        return found;
    }
    return null;
  }
  return native === wasm ? null
                         : `${path}: native ${JSON.stringify(native)}, wasm ${JSON.stringify(wasm)}`;
}

function compareDescriptions(core, tool) {
  const native = spawnSync(tool, ['descriptions'], { maxBuffer: 1 << 24 });
  if (native.status !== 0)
    return [`exercisestream descriptions ended with ${native.status}`];
  const lines = native.stdout.toString('utf8').split('\n');
  const exercise = new core.Exercise();
  const wasm = [
    ['Form1', core.windowDescription('Form1')],
    ['Form2', core.windowDescription('Form2')],
    ['AboutBox', core.aboutBoxDescription()],
    ['Page', core.pageDescription()],
    ['start', exercise.start('', '0', ',')],
    ...['Command6', 'Command3', 'Command5'].map(
      (button) => [`Form1 ${button}`, exercise.handle('Form1', button, true, '', ',')]),
    ...['Command2', 'Command1'].map(
      (button) => [`Form2 ${button}`, exercise.handle('Form2', button, true, '', ',')]),
  ];
  exercise.delete();
  // A start from a link, and the teacher's sheets of its seed and another.
  const linked = new core.Exercise();
  wasm.push(['linked start', linked.start(
    'https://example.org/zadacha2/index.html#urn=2-1-3-0-4-5&seed=18446744073709551615', '7',
    ',')]);
  wasm.push(['teacher attached', linked.attach('TeacherPanel')]);
  linked.handle('TeacherPanel', 'count', false, '40', ',');
  linked.handle('TeacherPanel', 'seed', false, '12345678901234567890', ',');
  wasm.push(['teacher composed', linked.handle('TeacherPanel', 'compose', true, '', ',')]);
  for (const address of ['#count=12&seed=99&level=simple&pooled=no',
    'https://example.org/zadacha2/index.html#urn=1-2-3-4-5-6&seed=x'])
    wasm.push([`followed ${address}`, linked.follow(address, '3')]);
  linked.delete();
  if (lines.length !== wasm.length + 1)
    return { failures: [`native gives ${lines.length - 1} descriptions, wasm ${wasm.length}`] };
  const failures = [];
  wasm.forEach(([name, json], i) => {
    const found = difference(name, JSON.parse(lines[i]), JSON.parse(json));
    if (found)
      failures.push(found);
  });
  const controls = JSON.parse(lines[0]).controls.length + JSON.parse(lines[1]).controls.length;
  return { failures, controls };
}

// The lines of exercisestream's "experiment" (see there).
const kExperimentUrns = [
  [2, 1, 1, 3, 0, 4],
  [1, 0, 0, 0, 0, 2],
  [9, 9, 0, 1, 5, 5],
  [0, 0, 0, 0, 0, 0],
];
const kExperimentPresses = ['Draw1', 'Draw100', 'Draw10000', 'Restart', 'Draw10000', 'Draw1'];
const kExperimentSeed = '18446744073709551557';

function compareExperiment(core, tool) {
  const native = spawnSync(tool, ['experiment'], { maxBuffer: 1 << 26 });
  if (native.status !== 0)
    return { failures: [`exercisestream experiment ended with ${native.status}`] };
  const lines = native.stdout.toString('utf8').split('\n');
  const wasm = [];
  for (const counts of kExperimentUrns) {
    const exercise = new core.Exercise();
    wasm.push(exercise.start('', kExperimentSeed, ','));
    for (const panel of ['UrnPanel', 'ExperimentPanel', 'BayesPanel'])
      wasm.push(exercise.attach(panel));
    counts.forEach((count, i) =>
      wasm.push(exercise.handle('Form1', kInputs[i], false, String(count), ',')));
    for (const button of kExperimentPresses)
      wasm.push(exercise.handle('ExperimentPanel', button, true, '', ','));
    wasm.push(exercise.handle('BayesPanel', 'ShowAnswers', true, '', ','));
    wasm.push(exercise.handle('ExperimentPanel', 'Draw10000', true, '', ','));
    exercise.delete();
  }
  if (lines.length !== wasm.length + 1)
    return { failures: [`native gives ${lines.length - 1} experiment lines, wasm ${wasm.length}`] };
  const failures = [];
  wasm.forEach((json, i) => {
    if (json !== lines[i])
      failures.push(difference(`experiment line ${i + 1}`, JSON.parse(lines[i]), JSON.parse(json))
        ?? `experiment line ${i + 1}: the same values, other bytes`);
  });
  return { failures };
}

// Answers of every form the check reads or refuses, typed five at a time
// into the fields of "Проверь себя" and checked with each separator.
const kAnswers = ['2/3', ' 4 / 6 ', '0,67', '0.66', '0,7', '66,7 %', '67%', '1', '0', '-1/2',
  '3/2', 'abc', '1/0', '2//3', '0,', '', '200000000000000000000000/300000000000000000000000',
  '0,388888', '1/3', '0,5', '−0,25', '25 %', '99999999999999999999999', '0,3055', '3/11'];
const kSeeds = ['0', '1', '20260103', '18446744073709551615'];
const kCheckPanel = 'CheckYourself';
const kBayesPanel = 'BayesPanel';
// Typed three at a time into "Формула Байеса" after the five of "Проверь себя".
const kBayesAnswers = ['1/3', '0,5', '0', '2/5', '1', '27 %'];

// The session, as exercisestream's "events" reads it: per seed a start,
// the panel drawn, then other urns, each answered, checked and hinted.
function panelEvents() {
  const events = [];
  for (const seed of kSeeds) {
    events.push(['start', seed, ',']);
    events.push(['attach', kCheckPanel]);
    events.push(['attach', kBayesPanel]);
    for (let draw = 0; draw < 4; ++draw) {
      events.push(['handle', kCheckPanel, 'NewUrn', 'pressed', '', ',']);
      kAnswers.forEach((answer, i) => {
        events.push(['handle', kCheckPanel, `Answer${(i % 5) + 1}`, 'text', answer, ',']);
        if (i % 5 === 4) {
          const separator = kSeparators[(i / 5 + draw) % kSeparators.length | 0];
          events.push(['handle', kCheckPanel, 'Check', 'pressed', '', separator]);
          events.push(['handle', kCheckPanel, 'Hint', 'pressed', '', separator]);
        }
      });
      for (let press = 0; press < 5; ++press)
        events.push(['handle', kCheckPanel, 'Hint', 'pressed', '', ',']);
      const separator = kSeparators[draw % kSeparators.length];
      kBayesAnswers.slice(draw % 3, draw % 3 + 3).forEach((answer, i) =>
        events.push(['handle', kBayesPanel, `Answer${i + 1}`, 'text', answer, ',']));
      for (const button of ['Check', 'Hint', 'Hint', 'ShowAnswers'])
        events.push(['handle', kBayesPanel, button, 'pressed', '', separator]);
    }
  }
  return events;
}

function comparePanelEvents(core, tool) {
  const events = panelEvents();
  const native = spawnSync(tool, ['events'], {
    input: events.map((event) => event.join('\t')).join('\n') + '\n', maxBuffer: 1 << 26,
  });
  if (native.status !== 0)
    return [`exercisestream events ended with ${native.status}`];
  const lines = native.stdout.toString('utf8').split('\n');
  const exercise = new core.Exercise();
  const failures = [];
  events.forEach((event, i) => {
    const [kind, ...rest] = event;
    let json;
    if (kind === 'start')
      json = exercise.start('', rest[0], rest[1]);
    else if (kind === 'attach')
      json = exercise.attach(rest[0]);
    else
      json = exercise.handle(rest[0], rest[1], rest[2] === 'pressed', rest[3], rest[4]);
    if (failures.length === 0 && lines[i] !== json)
      failures.push(`panel event ${i + 1} (${event.join(' ')}):\n  native: ${lines[i]}\n  wasm:   ${json}`);
  });
  exercise.delete();
  if (failures.length === 0 && lines.length !== events.length + 1)
    failures.push(`native answers ${lines.length - 1} panel events, wasm ${events.length}`);
  return failures;
}

async function main() {
  const [modulePath, tool, workersText] = process.argv.slice(2);
  const workers = Number(workersText);
  const started = process.hrtime.bigint();
  const core = await loadCore(modulePath);

  const { failures, controls } = compareDescriptions(core, tool);
  if (failures.length === 0)
    console.log(`descriptions: the same, ${controls} controls field by field`);
  const experiment = compareExperiment(core, tool);
  failures.push(...experiment.failures);
  if (experiment.failures.length === 0)
    console.log(`experiment: the same draws, shares, white balls by section, urns and plots for ${kExperimentUrns.length} urns`);
  const panelFailures = comparePanelEvents(core, tool);
  if (panelFailures.length === 0)
    console.log(`panels: the same answers to ${panelEvents().length} events`);
  failures.push(...panelFailures);

  const share = Math.ceil(kUrns / workers);
  const results = await Promise.all(Array.from({ length: workers }, (_, i) => {
    const first = i * share;
    const count = Math.max(0, Math.min(share, kUrns - first));
    return new Promise((resolve) => {
      const worker = new Worker(new URL(import.meta.url), {
        workerData: { modulePath, tool, first, count },
      });
      worker.on('message', resolve);
      worker.on('error', (error) => resolve({ failure: String(error.stack || error) }));
    });
  }));
  let bytes = 0;
  for (const result of results) {
    if (result.failure)
      failures.push(result.failure);
    else
      bytes += result.bytes;
  }
  const seconds = Number(process.hrtime.bigint() - started) / 1e9;
  for (const failure of failures)
    console.log(`FAIL: ${failure}`);
  if (failures.length > 0)
    process.exit(1);
  console.log(`figure: ${kUrns} urns x ${kSeparators.length} separators, ${bytes} bytes of ` +
    `captions, results, workings and announcements the same in WebAssembly and native ` +
    `(${workers} workers, ${seconds.toFixed(1)} s)`);
}

if (isMainThread)
  await main();
else
  parentPort.postMessage(await compareUrns(workerData));
