// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The SCORM packages in a learning management system: scorm-again's
// runtimes (npm) as the API of a test LMS page (scorm/lms.html) that frames
// the unzipped package, served on 127.0.0.1. What the system reads back
// after each check of "Проверь себя" and of "Формула Байеса", on a second
// launch, for two learners, from the teacher's package and from an API
// that refuses; and each package's ZIP and manifest.
import { execFileSync } from 'node:child_process';
import {
    createReadStream, existsSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync,
} from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, normalize, sep } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { loadCore } from '../../web/offline/nodecore.mjs';
import { control, expect, test } from './fixtures.mjs';

const siteDir = process.env.URN_SITE_DIR
    ?? fileURLToPath(new URL('../../build-web/site/', import.meta.url));
const buildDir = join(siteDir, '..');
const singleFile = join(buildDir, 'zadacha2.html');
const core = await loadCore(join(siteDir, 'core/zadacha2core.js'));
const runtimeDir = fileURLToPath(new URL('node_modules/scorm-again/', import.meta.url)).replace(/\/$/, '');
const runtimeVersion = JSON.parse(readFileSync(join(runtimeDir, 'package.json'), 'utf8')).version;
const lmsPage = fileURLToPath(new URL('scorm/lms.html', import.meta.url));

// Where the two versions' data models keep what the tests read.
const versions = [
    {
        name: '12',
        learner: (id, suspend) => ({ core: { student_id: id, ...(suspend && { entry: 'resume' }) },
            ...(suspend && { suspend_data: suspend }) }),
        score: (cmi) => ({ raw: cmi.core.score.raw, min: cmi.core.score.min,
            max: cmi.core.score.max }),
        status: (cmi) => [cmi.core.lesson_status],
        passed: ['passed'],
        underWay: ['incomplete'],
        response: 'student_response',
        wrong: 'wrong',
        description: false,
        sessionTime: (cmi) => cmi.core.session_time,
        timeFormat: /^\d{2,4}:\d{2}:\d{2}(\.\d{1,2})?$/,
        exit: (cmi) => cmi.core.exit,
    },
    {
        name: '2004',
        learner: (id, suspend) => ({ learner_id: id,
            ...(suspend && { entry: 'resume', suspend_data: suspend }) }),
        score: (cmi) => ({ raw: cmi.score.raw, min: cmi.score.min, max: cmi.score.max,
            scaled: cmi.score.scaled }),
        status: (cmi) => [cmi.success_status, cmi.completion_status],
        passed: ['passed', 'completed'],
        underWay: ['unknown', 'incomplete'],
        response: 'learner_response',
        wrong: 'incorrect',
        description: true,
        sessionTime: (cmi) => cmi.session_time,
        timeFormat: /^PT(\d+H)?(\d+M)?(\d+(\.\d{1,2})?S)?$/,
        exit: (cmi) => cmi.exit,
    },
];

const mediaTypes = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript',
    '.xml': 'application/xml' };

// The test LMS: its page, scorm-again's files and the package's, each from
// its folder, and nothing outside them.
async function serveLms(packageFolder) {
    const roots = { '/scorm-again/': join(runtimeDir, 'dist'), '/package/': packageFolder };
    const server = createServer((request, response) => {
        const path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
        let file = path === '/lms.html' ? lmsPage : null;
        for (const [prefix, root] of Object.entries(roots)) {
            if (path.startsWith(prefix)) {
                const candidate = normalize(join(root, path.slice(prefix.length)));
                if (candidate.startsWith(root + sep))
                    file = candidate;
            }
        }
        if (!file || !existsSync(file) || !statSync(file).isFile()) {
            response.writeHead(404).end();
            return;
        }
        response.writeHead(200, { 'Content-Type': mediaTypes[extname(file)]
            ?? 'application/octet-stream' });
        createReadStream(file).pipe(response);
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    return {
        address: `http://127.0.0.1:${server.address().port}`,
        close: () => new Promise((resolve) => server.close(resolve)),
    };
}

function unzip(zip) {
    const folder = mkdtempSync(join(tmpdir(), 'zadacha2 scorm Пакет '));
    execFileSync('unzip', ['-q', zip, '-d', folder]);
    return folder;
}

// The package of a version served, for one test.
async function withPackage(zip, run) {
    const folder = unzip(zip);
    const lms = await serveLms(folder);
    try {
        await run(lms);
    } finally {
        await lms.close();
        rmSync(folder, { recursive: true });
    }
}

// The package launched in the test LMS; the frame once the exercise is
// drawn, and the page's errors.
async function launch(page, lms, version, cmi, api = 'scorm-again') {
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    page.on('console', (message) => {
        if (message.type() === 'error' && !message.text().startsWith('Test LMS'))
            errors.push(message.text());
    });
    const query = new URLSearchParams({ version: version.name, cmi: JSON.stringify(cmi), api });
    await page.goto(`${lms.address}/lms.html?${query}`);
    const frame = page.frameLocator('#content');
    await frame.locator('html[data-ready]').waitFor();
    await frame.locator('section[data-panel="CheckYourself"] [data-element="Check"]').waitFor();
    return { frame, errors };
}

// The data model as the system holds it, and the calls the package made.
async function record(page) {
    return page.evaluate(() => JSON.parse(JSON.stringify((window.API ?? window.API_1484_11).cmi)));
}

function interactions(cmi) {
    const list = cmi.interactions;
    return Array.isArray(list) ? list : Object.values(list.childArray ?? list).filter(
        (item) => item && typeof item === 'object' && 'id' in item);
}

const inputBoxes = ['Text1', 'Text2', 'Text3', 'Text4', 'Text5', 'Text6'];

async function urnOf(frame) {
    const counts = [];
    for (const box of inputBoxes)
        counts.push(Number(await control(frame, 'Form1', box).inputValue()));
    return counts;
}

function answerField(frame, index, panel = 'CheckYourself') {
    return frame.locator(`section[data-panel="${panel}"] input[id$="-Answer${index + 1}"]`);
}

async function check(frame, answers, panel = 'CheckYourself') {
    for (const [index, answer] of answers.entries())
        await answerField(frame, index, panel).fill(answer);
    await frame.locator(`section[data-panel="${panel}"] [data-element="Check"]`).click();
}

// The five exact answers of an urn, worked out here: each section's
// share of white, their mean, and the share of white in the whole urn.
function gcd(a, b) {
    return b === 0 ? a : gcd(b, a % b);
}
function fraction(numerator, denominator) {
    const d = gcd(numerator, denominator);
    return denominator / d === 1 ? String(numerator / d) : `${numerator / d}/${denominator / d}`;
}
function exactAnswers([w1, b1, w2, b2, w3, b3]) {
    const [n1, n2, n3] = [w1 + b1, w2 + b2, w3 + b3];
    return [fraction(w1, n1), fraction(w2, n2), fraction(w3, n3),
        fraction(w1 * n2 * n3 + w2 * n1 * n3 + w3 * n1 * n2, 3 * n1 * n2 * n3),
        fraction(w1 + w2 + w3, n1 + n2 + n3)];
}

// Р(Нk|А) of an urn with a white ball: each section's share of Р(А).
function bayesAnswers([w1, b1, w2, b2, w3, b3]) {
    const [n1, n2, n3] = [w1 + b1, w2 + b2, w3 + b3];
    const leaves = [w1 * n2 * n3, w2 * n1 * n3, w3 * n1 * n2];
    const total = leaves[0] + leaves[1] + leaves[2];
    return leaves.map((leaf) => fraction(leaf, total));
}

// A wrong answer for any of them: a value that no probability has.
const wrongAnswer = '2';

test.use({ viewport: { width: 1400, height: 900 } });

for (const version of versions) {
    const zip = join(buildDir, `zadacha2-scorm${version.name}.zip`);

    test(`SCORM ${version.name}: each check reaches the system, and a second launch resumes`,
        async ({ page }, testInfo) => {
            await withPackage(zip, async (lms) => {
                const learner = 'student-0042';
                let { frame, errors } = await launch(page, lms, version, version.learner(learner));
                const urn = await urnOf(frame);
                const right = exactAnswers(urn);
                const urnText = urn.join('-');

                // Started: under way, nothing answered yet.
                let cmi = await record(page);
                expect(version.status(cmi)[version.status(cmi).length - 1])
                    .toBe(version.underWay.at(-1));
                expect(interactions(cmi)).toEqual([]);

                const steps = [
                    { answers: ['', '', '', '', ''], right: 0,
                        results: Array(5).fill('neutral') },
                    { answers: [right[0], right[1], right[2], wrongAnswer, 'abc'], right: 3,
                        results: ['correct', 'correct', 'correct', version.wrong,
                            'unanticipated'] },
                    { answers: right, right: 5, results: Array(5).fill('correct') },
                ];
                const seen = [];
                for (const step of steps) {
                    await check(frame, step.answers);
                    await expect.poll(async () => version.score(await record(page)).raw)
                        .toBe(String(20 * step.right));
                    cmi = await record(page);
                    const score = version.score(cmi);
                    expect(score).toEqual({ raw: String(20 * step.right), min: '0', max: '100',
                        ...(version.description && { scaled: String(step.right / 5) }) });
                    expect(version.status(cmi))
                        .toEqual(step.right === 5 ? version.passed : version.underWay);
                    const recorded = interactions(cmi);
                    expect(recorded).toHaveLength(5);
                    expect(recorded.map((item) => item.id))
                        .toEqual(['p_a_h1', 'p_a_h2', 'p_a_h3', 'p_a', 'p_pooled']);
                    expect(recorded.map((item) => item.type)).toEqual(Array(5).fill('fill-in'));
                    expect(recorded.map((item) => item[version.response])).toEqual(step.answers);
                    expect(recorded.map((item) => item.result)).toEqual(step.results);
                    expect(recorded.map((item) => interactionPattern(item))).toEqual(right);
                    if (version.description) {
                        expect(recorded.map((item) => item.description)).toEqual(
                            ['Р(А|Н1)', 'Р(А|Н2)', 'Р(А|Н3)', 'Р(А)', 'Без перегородок']
                                .map((name) => `${name}, урна ${urnText}`));
                    }
                    seen.push({ score, status: version.status(cmi),
                        interactions: recorded.map((item) => [item.id, item[version.response],
                            item.result, interactionPattern(item)]) });
                }

                // "Формула Байеса" checked: its three after the five, the
                // five and the score as they were.
                const bayesRight = bayesAnswers(urn);
                const bayesTyped = [bayesRight[0], wrongAnswer, 'abc'];
                const before = interactions(cmi);
                await check(frame, bayesTyped, 'BayesPanel');
                await expect.poll(async () => interactions(await record(page)).length).toBe(8);
                cmi = await record(page);
                expect(version.score(cmi)).toEqual(seen.at(-1).score);
                expect(version.status(cmi)).toEqual(version.passed);
                const recorded = interactions(cmi);
                expect(recorded.slice(0, 5)).toEqual(before);
                const bayes = recorded.slice(5);
                expect(bayes.map((item) => item.id)).toEqual(['p_h1_a', 'p_h2_a', 'p_h3_a']);
                expect(bayes.map((item) => item.type)).toEqual(Array(3).fill('fill-in'));
                expect(bayes.map((item) => item[version.response])).toEqual(bayesTyped);
                expect(bayes.map((item) => item.result))
                    .toEqual(['correct', version.wrong, 'unanticipated']);
                expect(bayes.map((item) => interactionPattern(item))).toEqual(bayesRight);
                if (version.description) {
                    expect(bayes.map((item) => item.description)).toEqual(
                        ['Р(Н1|А)', 'Р(Н2|А)', 'Р(Н3|А)'].map((name) => `${name}, урна ${urnText}`));
                }
                seen.push({ score: version.score(cmi), status: version.status(cmi),
                    interactions: bayes.map((item) => [item.id, item[version.response],
                        item.result, interactionPattern(item)]) });
                // What the system read back, kept with a picture of the page.
                const readBack = JSON.stringify({ runtime: `scorm-again ${runtimeVersion}`,
                    urn: urnText, steps: seen }, null, 1);
                writeFileSync(testInfo.outputPath(`scorm${version.name}-values.json`), readBack);
                await page.evaluate((text) => {
                    document.getElementById('record').textContent = text;
                    window.scrollTo(0, 0);
                }, JSON.stringify(seen.at(-1).score) + ' ' + seen.at(-1).status.join(', ')
                    + ' ' + seen.at(-1).interactions.map(([id, , result]) => `${id}: ${result}`)
                        .join(', '));
                await page.screenshot({ path: testInfo.outputPath(`scorm${version.name}.png`) });

                // Left with one answer changed: the time, the exit and the
                // suspend data with what is typed now.
                await answerField(frame, 4).fill('1/2');
                await page.evaluate(() => {
                    document.getElementById('content').src = 'about:blank';
                });
                await expect.poll(async () => version.exit(await record(page))).toBe('suspend');
                cmi = await record(page);
                expect(version.sessionTime(cmi)).toMatch(version.timeFormat);
                const calls = await page.evaluate(() => window.calls.map(([name]) => name));
                expect(calls.at(-1)).toMatch(/^(LMSFinish|Terminate)$/);
                expect(errors).toEqual([]);

                // The second launch, given the first's suspend data: the same
                // urn, the answers as typed.
                ({ frame, errors } = await launch(page, lms, version,
                    version.learner(learner, cmi.suspend_data)));
                expect(await urnOf(frame)).toEqual(urn);
                for (const [index, answer] of [...right.slice(0, 4), '1/2'].entries())
                    await expect(answerField(frame, index)).toHaveValue(answer);
                for (const [index, answer] of bayesTyped.entries())
                    await expect(answerField(frame, index, 'BayesPanel')).toHaveValue(answer);
                expect(errors).toEqual([]);
            });
        });

    test(`SCORM ${version.name}: each learner an own urn, the same on every launch`,
        async ({ page }) => {
            await withPackage(zip, async (lms) => {
                const urns = [];
                for (const learner of ['anna', 'boris', 'anna', 'Ученик 7', 'boris']) {
                    const { frame, errors } = await launch(page, lms, version,
                        version.learner(learner));
                    urns.push((await urnOf(frame)).join('-'));
                    expect(errors).toEqual([]);
                }
                expect(urns[2]).toBe(urns[0]);
                expect(urns[4]).toBe(urns[1]);
                expect(new Set(urns).size).toBe(3);
            });
        });

    for (const api of ['refusing', 'throwing']) {
        test(`SCORM ${version.name}: an API ${api} every call leaves the exercise working`,
            async ({ page }) => {
                await withPackage(zip, async (lms) => {
                    const { frame, errors } = await launch(page, lms, version,
                        version.learner('carl'), api);
                    const right = exactAnswers(await urnOf(frame));
                    await check(frame, right);
                    await expect(frame.locator('section[data-panel="CheckYourself"] [role="status"]'))
                        .not.toBeEmpty();
                    const calls = await page.evaluate(() => window.calls.map(([name]) => name));
                    expect(calls.some((name) => /SetValue$/.test(name))).toBe(true);
                    expect(errors).toEqual([]);
                });
            });
    }
}

function interactionPattern(item) {
    const responses = item.correct_responses;
    const list = Array.isArray(responses) ? responses : Object.values(responses.childArray
        ?? responses).filter((entry) => entry && typeof entry === 'object');
    return list[0]?.pattern;
}

// The teacher's package of a sheet: a learner gets variant K of it, and
// the interactions name it with the sheet's answers.
for (const [edition, address] of [['the site', (site) => `${site}/teacher.html`],
    ['the single file', () => `${pathToFileURL(singleFile).href}#teacher`]]) {
    test(`the teacher's packages of ${edition} give each learner a variant of the sheet`,
        async ({ page, site }, testInfo) => {
            await page.goto(address(site));
            await page.locator('html[data-ready]').waitFor();
            const teacher = JSON.parse(core.panelDescription('TeacherPanel'));
            const text = (name) => teacher.elements.find((e) => e.name === name).text;
            const count = 7;
            const seed = '4242';
            await page.getByLabel(text('count')).fill(String(count));
            await page.getByLabel(text('seed')).fill(seed);
            await page.getByLabel(text('seed')).press('Enter');
            const sheet = await page.locator('[data-element="answers"] tbody tr').evaluateAll(
                (rows) => rows.map((row) => [...row.cells].map((cell) => cell.textContent)));
            expect(sheet).toHaveLength(count);
            for (const version of versions) {
                const button = version.name === '12' ? 'scorm12' : 'scorm2004';
                const [download] = await Promise.all([page.waitForEvent('download'),
                    page.getByRole('button', { name: text(button), exact: true }).click()]);
                expect(download.suggestedFilename())
                    .toBe(`zadacha2-scorm${version.name}-variants${count}-seed${seed}.zip`);
                const zip = testInfo.outputPath(download.suggestedFilename());
                await download.saveAs(zip);
                expect(execFileSync('unzip', ['-Z1', zip], { encoding: 'utf8' }).split('\n')
                    .filter(Boolean)).toEqual(['imsmanifest.xml', 'zadacha2.html']);
                const lmsPageOwn = await page.context().newPage();
                await withPackage(zip, async (lms) => {
                    const { frame, errors } = await launch(lmsPageOwn, lms, version,
                        version.learner('dana'));
                    const urn = await urnOf(frame);
                    await check(frame, exactAnswers(urn));
                    await expect.poll(async () => version.score(await record(lmsPageOwn)).raw)
                        .toBe('100');
                    await check(frame, bayesAnswers(urn), 'BayesPanel');
                    await expect.poll(async () => interactions(await record(lmsPageOwn)).length)
                        .toBe(8);
                    const recorded = interactions(await record(lmsPageOwn));
                    const variant = Number(/^variant(\d+)_/.exec(recorded[0].id)?.[1]);
                    expect(variant).toBeGreaterThanOrEqual(1);
                    expect(variant).toBeLessThanOrEqual(count);
                    for (const item of recorded) {
                        expect(item.id).toMatch(new RegExp(`^variant${variant}_`));
                        if (version.description)
                            expect(item.description).toMatch(new RegExp(`^Вариант ${variant}: `));
                    }
                    // The sheet's row of that variant gives the same fractions.
                    const [number, ...answers] = sheet[variant - 1];
                    expect(number).toBe(String(variant));
                    const fractions = answers.map((answer) => /^(\d+(?:\/\d+)?)/.exec(answer)?.[1]);
                    expect(fractions).toEqual(recorded.slice(0, 5).map(interactionPattern));
                    expect(errors).toEqual([]);
                });
                await lmsPageOwn.close();
            }
        });
}

// Each package's ZIP holds exactly the manifest and the launch file, the
// single file as it is; its manifest is well-formed XML with what its
// version requires.
const manifestRules = {
    12: [
        ['/*[local-name()="manifest"]/namespace::*[.="http://www.imsproject.org/xsd/imscp_rootv1p1p2"]', 1],
        ['/*[local-name()="manifest"]/@identifier', 1],
        ['//*[local-name()="metadata"]/*[local-name()="schema"][.="ADL SCORM"]', 1],
        ['//*[local-name()="metadata"]/*[local-name()="schemaversion"][.="1.2"]', 1],
        ['//*[local-name()="organizations"]/@default', 1],
        ['//*[local-name()="organization"][@identifier=//*[local-name()="organizations"]/@default]/*[local-name()="title"]', 1],
        ['//*[local-name()="organization"]/*[local-name()="item"][@identifier][@identifierref]/*[local-name()="title"]', 1],
        ['//*[local-name()="resource"][@identifier=//*[local-name()="item"]/@identifierref][@type="webcontent"][@*[local-name()="scormtype" and namespace-uri()="http://www.adlnet.org/xsd/adlcp_rootv1p2"]="sco"][@href="zadacha2.html"]', 1],
        ['//*[local-name()="resource"]/*[local-name()="file"][@href="zadacha2.html"]', 1],
    ],
    2004: [
        ['/*[local-name()="manifest"]/namespace::*[.="http://www.imsglobal.org/xsd/imscp_v1p1"]', 1],
        ['/*[local-name()="manifest"]/@identifier', 1],
        ['//*[local-name()="metadata"]/*[local-name()="schema"][.="ADL SCORM"]', 1],
        ['//*[local-name()="metadata"]/*[local-name()="schemaversion"][.="2004 4th Edition"]', 1],
        ['//*[local-name()="organizations"]/@default', 1],
        ['//*[local-name()="organization"][@identifier=//*[local-name()="organizations"]/@default]/*[local-name()="title"]', 1],
        ['//*[local-name()="organization"]/*[local-name()="item"][@identifier][@identifierref]/*[local-name()="title"]', 1],
        ['//*[local-name()="resource"][@identifier=//*[local-name()="item"]/@identifierref][@type="webcontent"][@*[local-name()="scormType" and namespace-uri()="http://www.adlnet.org/xsd/adlcp_v1p3"]="sco"][@href="zadacha2.html"]', 1],
        ['//*[local-name()="resource"]/*[local-name()="file"][@href="zadacha2.html"]', 1],
    ],
};

for (const version of versions) {
    test(`the SCORM ${version.name} package holds its manifest and the single file only`, () => {
        const zip = join(buildDir, `zadacha2-scorm${version.name}.zip`);
        const folder = unzip(zip);
        try {
            expect(execFileSync('unzip', ['-Z1', zip], { encoding: 'utf8' }).split('\n')
                .filter(Boolean)).toEqual(['imsmanifest.xml', 'zadacha2.html']);
            expect(readFileSync(join(folder, 'zadacha2.html')).equals(readFileSync(singleFile)))
                .toBe(true);
            const manifest = join(folder, 'imsmanifest.xml');
            execFileSync('xmllint', ['--noout', manifest]);
            for (const [path, count] of manifestRules[version.name]) {
                const found = execFileSync('xmllint', ['--xpath', `count(${path})`, manifest],
                    { encoding: 'utf8' }).trim();
                expect(Number(found), path).toBe(count);
            }
            // Every file the manifest names is in the package.
            const named = execFileSync('xmllint', ['--xpath',
                '//*[local-name()="file"]/@href', manifest], { encoding: 'utf8' })
                .match(/href="([^"]+)"/g).map((attribute) => attribute.slice(6, -1));
            for (const file of named)
                expect(existsSync(join(folder, file)), file).toBe(true);
        } finally {
            rmSync(folder, { recursive: true });
        }
    });
}
