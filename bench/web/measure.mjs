// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// node measure.mjs SITE REFERENCE [--rounds N] [--actions N]
// Measures the web page (the folder SITE) against the bare reference page
// (REFERENCE, made by reference.mjs) in Debian's chromium, headless, both
// served by the project's nginx configuration on 127.0.0.1, and prints the figures with
// their targets:
//   1. the bytes a first visit transfers, file by file, as sent (compressed);
//   2. navigation to the main window completely drawn (every control in the
//      document, the faces it uses loaded, and the frame that shows them),
//      cold (a fresh browser context each time), page and reference taking
//      turns, median of N rounds after one warm-up each;
//   3. the longest task of the page's main thread, from Chromium's trace,
//      over a load and the whole session of 4 and 5 (with the thread's CPU
//      time in it), and how many tasks took over 50 ms;
//   4. key to frame, "Расчет" to frame and a press of "Опыт"'s
//      "Вынуть 10 000 шаров" to frame (the draws, the status lines, the
//      urn and the plot redrawn): from the input event's time stamp until
//      the first frame after the page has changed has been drawn (the task
//      that follows that frame's rendering);
//   5. the JavaScript heap (after a full garbage collection) after 10 and
//      after 1,000 random actions: keys typed into the boxes, any button a
//      learner can reach, the information box closed by its button or Esc;
//      the same actions end the traced session of 3 and 4;
//   6. with the CPU slowed down by CDP 1x and 4x: key to frame in the page
//      against the reference's bare input box, rounds of ten keys taking
//      turns, and at 4x the presses of 4;
//   7. the largest answer of the core to a key (JSON), the first frame's
//      scale in Firefox ESR (tests/web/firefoxframes.mjs), and the single
//      file compressed.
import { createRequire } from 'node:module';
import { readFileSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import { cpus, loadavg } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

import { serveSite, siteAddress } from '../../scripts/serve-site.mjs';
import { paintedInFirefox } from '../../tests/web/firefoxframes.mjs';
import { loadCore } from '../../web/offline/nodecore.mjs';

const sourceDir = resolve(import.meta.dirname, '../..');
const playwright = createRequire(join(sourceDir, 'tests/web/package.json')).resolve('@playwright/test');
const { chromium } = (await import(pathToFileURL(playwright).href)).default;

const args = process.argv.slice(2);
const option = (name, fallback) => {
    const at = args.indexOf(name);
    return at < 0 ? fallback : Number(args.splice(at, 2)[1]);
};
const rounds = option('--rounds', 15);
const actionCount = option('--actions', 1000);
const [siteDir, referenceDir] = args;
if (!siteDir || !referenceDir) {
    console.error('usage: node measure.mjs SITE REFERENCE [--rounds N] [--actions N]');
    process.exit(2);
}

const core = await loadCore(join(siteDir, 'core/zadacha2core.js'));
const mainWindow = JSON.parse(core.windowDescription('Form1'));
const controlNames = mainWindow.controls.map((control) => control.name);
// The faces the main window's texts are drawn in (one per weight and style).
const faceCount = new Set(mainWindow.controls.map((control) => {
    const font = mainWindow.fonts[control.font ?? 'Default'];
    return `${font.bold} ${font.italic}`;
})).size;

// The experiment's press of 10 000 draws, by the text the core gives it.
const experimentButton = JSON.parse(core.panelDescription('ExperimentPanel')).elements
    .find((element) => element.name === 'Draw10000');

// The two pages name their controls differently; the rest is alike.
const subjects = {
    page: { folder: siteDir, control: (name) => `#Form1-${name}` },
    reference: { folder: referenceDir, control: (name) => `#${name}` },
};

const browser = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: [
        '--disable-background-networking',
        '--disable-component-update',
        '--disable-sync',
        '--no-first-run',
        ...(process.getuid?.() === 0 ? ['--no-sandbox'] : []),
    ],
});
const contextOptions = { locale: 'ru-RU', viewport: { width: 1024, height: 768 } };

// Runs in the measured document before any of its own scripts: checks, at
// every frame, whether the window is complete, and notes the time of the
// first frame at which it is.
function watchForDrawn({ selectors, faces })
{
    const complete = () => selectors.every((selector) => document.querySelector(selector))
        && document.fonts.status === 'loaded'
        && [...document.fonts].filter((face) => face.status === 'loaded').length >= faces;
    const frame = () => {
        if (complete())
            window.drawnAt = performance.now();
        else
            requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
}

async function timeColdLoad(subject, address)
{
    const context = await browser.newContext(contextOptions);
    const page = await context.newPage();
    await page.addInitScript(watchForDrawn,
        { selectors: controlNames.map(subject.control), faces: faceCount });
    await page.goto(address, { waitUntil: 'commit' });
    const drawnAt = await (await page.waitForFunction(() => window.drawnAt, null, { timeout: 20_000 })).jsonValue();
    await context.close();
    return drawnAt;
}

// The bytes of each file the server sends during a first visit, the
// service worker's copying included (it asks for what the page has just
// loaded again, which costs only a revalidation).
async function firstVisitTransfer()
{
    const server = await serveSite(siteDir, { log: true });
    const context = await browser.newContext(contextOptions);
    const page = await context.newPage();
    await page.goto(siteAddress(server));
    await page.locator('html[data-ready]').waitFor();
    // Until the service worker has copied every file it lists.
    const listed = [...readFileSync(join(siteDir, 'sw.js'), 'utf8').matchAll(/^ {4}'\.\/([^']*)',$/gm)]
        .map((match) => `/${match[1]}`);
    // Asked here, not with waitForFunction, which takes the promise of an
    // async predicate for a true answer and so would not wait at all.
    const copied = (count) => page.evaluate(async (count) => {
        const names = await caches.keys();
        return names.length === 1 && (await (await caches.open(names[0])).keys()).length === count;
    }, count);
    const deadline = Date.now() + 20_000;
    while (!await copied(listed.length)) {
        if (Date.now() > deadline)
            throw new Error('the service worker did not copy the site within 20 s');
        await new Promise((done) => setTimeout(done, 100));
    }
    await context.close();
    const answers = server.answers();
    await server.close();
    const unanswered = listed.filter((path) => !answers.some((answer) => answer.path === path));
    if (unanswered.length > 0)
        throw new Error(`the first visit did not ask for ${unanswered.join(', ')}`);
    const files = new Map();
    for (const { path, status, coding, bytes } of answers) {
        const file = files.get(path) ?? { path, coding, bytes: 0, answers: [] };
        file.bytes += bytes;
        file.answers.push(status);
        files.set(path, file);
    }
    return [...files.values()].sort((first, second) => second.bytes - first.bytes);
}

// Arms a listener for the next event of the type: frameTime() then resolves
// to the time from the event's time stamp until the task after the next
// frame.
function armFrameTimer(page, type)
{
    return page.evaluate((eventType) => {
        window.toFrame = new Promise((done) => addEventListener(eventType, (event) => {
            const start = event.timeStamp;
            requestAnimationFrame(() => {
                const after = new MessageChannel();
                after.port1.onmessage = () => done(performance.now() - start);
                after.port2.postMessage(null);
            });
        }, { once: true, capture: true }));
    }, type);
}
const frameTime = (page) => page.evaluate(() => window.toFrame);

// Key to frame for count keys into the first input box of a page open at the
// subject: "1", then BackSpace, in turn.
const inputs = mainWindow.controls.filter((item) => item.input).map((item) => item.name);
async function keysToFrame(page, subject, count)
{
    const box = page.locator(subject.control(inputs[0]));
    const keys = [];
    await box.click();
    for (let index = 0; index < count; ++index) {
        const key = index % 2 === 0 ? '1' : 'Backspace';
        await armFrameTimer(page, 'keydown');
        await page.keyboard.press(key);
        keys.push(await frameTime(page));
        const expected = key === '1' ? '1' : '';
        if (await box.inputValue() !== expected)
            throw new Error(`the key ${key} did not reach ${inputs[0]}`);
    }
    return keys;
}

// A new page of the context, its CPU slowed down rate times (CDP).
async function slowedPage(context, rate)
{
    const page = await context.newPage();
    if (rate !== 1)
        await (await context.newCDPSession(page)).send('Emulation.setCPUThrottlingRate', { rate });
    return page;
}

// Key to frame in the page and in the reference's bare input box, with the
// CPU slowed down rate times: rounds of ten keys into each, taking turns,
// each in a fresh page.
async function throttledKeys(rate)
{
    const keys = { page: [], reference: [] };
    for (let round = 0; round < rounds; ++round) {
        for (const name of ['page', 'reference']) {
            const context = await browser.newContext(contextOptions);
            const page = await slowedPage(context, rate);
            await page.goto(addresses[name]);
            if (name === 'page')
                await page.locator('html[data-ready]').waitFor();
            keys[name].push(...await keysToFrame(page, subjects[name], 10));
            await context.close();
        }
    }
    return keys;
}

// The interactive figures, in one session of the page, traced throughout:
// keys, presses of "Расчет", then the random actions; with rate, the CPU
// slowed down that many times, and no random actions.
async function session(address, rate = 1)
{
    const context = await browser.newContext(contextOptions);
    const page = await slowedPage(context, rate);
    await browser.startTracing(page, { categories: ['toplevel'] });
    await page.goto(address);
    await page.locator('html[data-ready]').waitFor();
    const control = (name) => page.locator(subjects.page.control(name));
    const arm = (type) => armFrameTimer(page, type);
    const toFrame = () => frameTime(page);
    const keys = await keysToFrame(page, subjects.page, 2 * rounds);

    // Each "Расчет" of the main window, pressed with the pointer, with a
    // count changed before each press so that every press changes a result.
    const operationsOf = (button) => {
        const exercise = new core.Exercise();
        const width = (operations) => operations.find(({ op }) => op === 'setClientWidth')?.twips;
        const narrow = width(JSON.parse(exercise.start('', '0', ',')));
        const operations = JSON.parse(exercise.handle('Form1', button, true, '', ','));
        exercise.delete();
        return { operations, widens: width(operations) > narrow };
    };
    const calculations = mainWindow.controls.filter((item) => item.kind === 'PushButton'
        && operationsOf(item.name).operations.some(({ op }) => op === 'showWorking'));
    const widen = mainWindow.controls.find((item) => item.kind === 'PushButton'
        && operationsOf(item.name).widens);
    await control(widen.name).click();
    const presses = [];
    for (let index = 0; index < rounds; ++index) {
        for (const button of calculations) {
            await control(inputs[0]).fill(String(1 + (index % 2)));
            const box = await control(button.name).boundingBox();
            await arm('click');
            await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
            presses.push(await toFrame());
        }
    }

    // The experiment's largest press, with the urn as the presses above
    // left it; its panel is built at the first idle moment.
    const drawMany = page.getByRole('button', { name: experimentButton.text, exact: true });
    await drawMany.scrollIntoViewIfNeeded();
    const draws = [];
    for (let index = 0; index < rounds; ++index) {
        const box = await drawMany.boundingBox();
        await arm('click');
        await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
        draws.push(await toFrame());
    }

    const random = seededRandom(2);
    for (let done = 0; rate === 1 && done < actionCount; ++done)
        await randomAction(page, random);

    const trace = JSON.parse((await browser.stopTracing()).toString());
    await context.close();
    return { keys, presses, draws, tasks: mainThreadTasks(trace) };
}

// The heap after 10 and after all the random actions (the same ones as in
// the traced session), in a session of its own: the garbage collections
// forced before each reading are the bench's tasks, not the page's.
async function heapGrowth(address)
{
    const context = await browser.newContext(contextOptions);
    const page = await context.newPage();
    await page.goto(address);
    await page.locator('html[data-ready]').waitFor();
    const devtools = await context.newCDPSession(page);
    const heap = async () => {
        await devtools.send('HeapProfiler.collectGarbage');
        await devtools.send('HeapProfiler.collectGarbage');
        return (await devtools.send('Runtime.getHeapUsage')).usedSize;
    };
    const random = seededRandom(2);
    let after10;
    for (let done = 0; done < actionCount; ++done) {
        await randomAction(page, random);
        if (done + 1 === 10)
            after10 = await heap();
    }
    const afterAll = await heap();
    await context.close();
    return { after10, afterAll };
}

function seededRandom(seed)
{
    let state = seed >>> 0;
    return () => {
        state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
        return state / 2 ** 32;
    };
}

// What a learner could do next in the windows: type a key into a box or
// press a button that is shown and not covered; with the information box
// open, close it. The panels beside the windows have their own presses in
// the session, and a link there would leave the page.
const typed = ['1', '2', '7', '0', 'a', 'Я', ' ', '-', 'Backspace', 'Delete', 'Tab'];
async function randomAction(page, random)
{
    const reachable = await page.evaluate(() => {
        const dialog = document.querySelector('dialog[open]');
        const scope = dialog ?? document.getElementById('screen');
        return [...scope.querySelectorAll('input, button')].flatMap((element) => {
            const box = element.getBoundingClientRect();
            const x = box.left + box.width / 2;
            const y = box.top + box.height / 2;
            const top = document.elementFromPoint(x, y);
            const shown = box.width > 0 && !element.disabled && top && element.contains(top);
            return shown ? [{ x, y, input: element.tagName === 'INPUT', dialog: !!dialog }] : [];
        });
    });
    const pick = (list) => list[Math.floor(random() * list.length)];
    const target = pick(reachable);
    if (!target || (target.dialog && random() < 0.5)) {
        await page.keyboard.press('Escape');
        return;
    }
    await page.mouse.click(target.x, target.y);
    if (target.input) {
        const key = pick(typed);
        await (key.length === 1 ? page.keyboard.type(key) : page.keyboard.press(key));
    }
}

// The tasks of the renderer's main thread of the traced page: the longest
// (ms, as it took, and the thread's own CPU time in it, which the machine's
// other load does not stretch) and how many took over 50 ms.
function mainThreadTasks(trace)
{
    const events = trace.traceEvents ?? trace;
    const mainThreads = new Set(events
        .filter((event) => event.ph === 'M' && event.name === 'thread_name'
            && event.args?.name === 'CrRendererMain')
        .map((event) => `${event.pid}:${event.tid}`));
    const tasks = events.filter((event) => event.ph === 'X' && mainThreads.has(`${event.pid}:${event.tid}`)
        && (event.name === 'ThreadControllerImpl::RunTask' || event.name === 'RunTask'));
    let longest = { dur: 0, tdur: 0 };
    for (const task of tasks) {
        if (task.dur > longest.dur)
            longest = task;
    }
    return {
        longest: longest.dur / 1000,
        longestCpu: (longest.tdur ?? 0) / 1000,
        over50: tasks.filter((task) => task.dur > 50_000).length,
    };
}

const median = (values) => {
    const sorted = [...values].sort((first, second) => first - second);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const spread = (values, digits = 1) =>
    `${median(values).toFixed(digits)} [${Math.min(...values).toFixed(digits)}–${Math.max(...values).toFixed(digits)}]`;

// Measuring.
const began = Date.now();
const loadBefore = loadavg()[0];
const servers = {};
for (const [name, subject] of Object.entries(subjects))
    servers[name] = await serveSite(subject.folder);
const addresses = Object.fromEntries(Object.entries(servers).map(([name, server]) => [name, siteAddress(server)]));

process.stderr.write('first visit\n');
const transfer = await firstVisitTransfer();

const drawn = { page: [], reference: [] };
for (let round = -1; round < rounds; ++round) {
    process.stderr.write(`\rcold loads ${round + 2}/${rounds + 1}`);
    for (const name of ['page', 'reference']) {
        const time = await timeColdLoad(subjects[name], addresses[name]);
        if (round >= 0)
            drawn[name].push(time);
    }
}
process.stderr.write(`\nsession: ${2 * rounds} keys, ${rounds} rounds of "Расчет", ${rounds} presses of "${experimentButton.text}", ${actionCount} random actions\n`);
const interactive = await session(addresses.page);
process.stderr.write(`heap: ${actionCount} random actions\n`);
const heap = await heapGrowth(addresses.page);
process.stderr.write('CPU slowed down 4x: keys and presses\n');
const slowed = await session(addresses.page, 4);
process.stderr.write(`CPU slowed down 1x and 4x: ${rounds} rounds of ten keys into each page\n`);
const keysAt = { 1: await throttledKeys(1), 4: await throttledKeys(4) };
process.stderr.write('Firefox ESR: the first frame\n');
const firefox = await paintedInFirefox(addresses.page, [{ width: 1920, height: 1080 }]);
const [firefoxLoad] = firefox.loads;
const firefoxFinal = firefoxLoad.painted[0]?.firstFrame
    && firefoxLoad.painted.every(({ width }) => width === firefoxLoad.final);

const browserVersion = browser.version();
await browser.close();
for (const server of Object.values(servers))
    await server.close();

// The largest answer of the core to a key: each digit typed into each box,
// every panel of the page drawn, as the page has them.
function largestKeyAnswer()
{
    let largest = 0;
    for (const box of inputs) {
        for (const digit of '0123456789') {
            const exercise = new core.Exercise();
            exercise.start('', '0', ',');
            for (const panel of JSON.parse(core.panelNames()))
                exercise.attach(panel);
            largest = Math.max(largest, exercise.handle('Form1', box, false, digit, ',').length);
            exercise.delete();
        }
    }
    return largest;
}
const keyAnswer = largestKeyAnswer();
const singleFileGzip = gzipSync(readFileSync(join(siteDir, '..', 'zadacha2.html')),
    { level: 9 }).length;

// Reporting.
const kB = (bytes) => (bytes / 1000).toFixed(1);
const total = transfer.reduce((sum, file) => sum + file.bytes, 0);
const lines = [];
lines.push('First visit, bytes sent per file (body as transferred):', '');
lines.push('| file | coding | bytes | answers |', '|---|---|---|---|');
for (const file of transfer)
    lines.push(`| ${file.path} | ${file.coding ?? '-'} | ${file.bytes} | ${file.answers.join(', ')} |`);
lines.push('');

const ratio = median(drawn.page) / median(drawn.reference);
// Key to frame with the CPU slowed down, against the bare input box: at 1x
// at most 1.5x it; at 4x at most 2.5x it and at most 16 ms.
function throttledKeyRows()
{
    return [[1, 1.5, Infinity], [4, 2.5, 16]].map(([rate, most, mostMs]) => {
        const { page, reference } = keysAt[rate];
        const keyRatio = median(page) / median(reference);
        const target = `<= ${most}x reference${mostMs < Infinity ? `, <= ${mostMs} ms` : ''}`;
        return [`key to frame at ${rate}x CPU, ms`, spread(page), spread(reference),
            `${keyRatio.toFixed(2)}x`, target, met(keyRatio <= most && median(page) <= mostMs)];
    });
}
const growth = heap.afterAll - heap.after10;
const met = (ok) => (ok ? 'met' : 'NOT met');
const rows = [
    ['first visit transfer, kB', kB(total), '-', '-', '<= 200 kB', met(total <= 200_000)],
    ['navigation to drawn, ms', spread(drawn.page), spread(drawn.reference), `${ratio.toFixed(2)}x`, '<= 1.10x reference', met(ratio <= 1.10)],
    ['longest main-thread task, ms (CPU ms in it)', `${interactive.tasks.longest.toFixed(1)} (${interactive.tasks.longestCpu.toFixed(1)})`, '-', '-', '<= 50 ms', met(interactive.tasks.longest <= 50)],
    ['main-thread tasks over 50 ms', String(interactive.tasks.over50), '-', '-', '0', met(interactive.tasks.over50 === 0)],
    ['key to frame, ms', spread(interactive.keys), '-', '-', '<= 16 ms median', met(median(interactive.keys) <= 16)],
    ['"Расчет" to frame, ms', spread(interactive.presses), '-', '-', '<= 16 ms median', met(median(interactive.presses) <= 16)],
    [`"${experimentButton.text}" to frame, ms`, spread(interactive.draws), '-', '-', '<= 16 ms median', met(median(interactive.draws) <= 16)],
    [`JS heap after 10 / ${actionCount} actions, MB`, `${(heap.after10 / 1e6).toFixed(2)} / ${(heap.afterAll / 1e6).toFixed(2)}`, '-', '-', '<= +1 MB', met(growth <= 1e6)],
    ...throttledKeyRows(),
    ['"Расчет" to frame at 4x CPU, ms', spread(slowed.presses), '-', '-', '<= 16 ms median', met(median(slowed.presses) <= 16)],
    [`"${experimentButton.text}" to frame at 4x CPU, ms`, spread(slowed.draws), '-', '-', '<= 16 ms median', met(median(slowed.draws) <= 16)],
    ['largest answer to a key, bytes of JSON', String(keyAnswer), '-', '-', '<= 1000', met(keyAnswer <= 1000)],
    [`first frame's width painted first / final in ${firefox.version} at 1920 × 1080, px`, `${firefoxLoad.painted[0]?.width} / ${firefoxLoad.final}`, '-', '-', 'final from the first frame', met(firefoxFinal)],
    ['single file, kB gzip -9', kB(singleFileGzip), '-', '-', '<= 160 kB', met(singleFileGzip <= 160_000)],
];
lines.push(`Chromium ${browserVersion} headless, ${rounds} cold loads of each, interleaved; `
    + `median [min–max]; ${cpus().length} cores, load average ${loadBefore.toFixed(1)} before and `
    + `${loadavg()[0].toFixed(1)} after:`, '');
lines.push('| figure | page | reference | page / reference | target | |', '|---|---|---|---|---|---|');
for (const row of rows)
    lines.push(`| ${row.join(' | ')} |`);
console.log(lines.join('\n'));
process.stderr.write(`(measured in ${((Date.now() - began) / 1000).toFixed(0)} s)\n`);
