// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A rebuild while `./run web` serves: new builds of the site put in place
// by the build's last step (publish-site.mjs) one after another, while
// clients download every file of it in every coding, in a loop. Each
// answer is one generation's file, whole; each compressed copy decodes;
// a copy is never older than its file was before it was asked for.
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, readFileSync, realpathSync, rmSync } from 'node:fs';
import { Agent, get } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';

import { serveSite } from '../../scripts/serve-site.mjs';
import { publish, siteFiles, writeGeneration } from './rebuilds.mjs';

const siteDir = realpathSync(process.env.URN_SITE_DIR
    ?? fileURLToPath(new URL('../../build-web/site/', import.meta.url)));
const scratch = realpathSync(mkdtempSync(join(tmpdir(), 'zadacha2-rebuild-')));
const served = join(scratch, 'site');
const rebuilds = 6;
const generations = [siteDir];
const files = siteFiles(siteDir);
// Each file's bytes in each generation.
const versions = new Map(files.map((file) => [file, []]));

let server;
before(async () => {
    for (let n = 1; n <= rebuilds; ++n) {
        const folder = join(scratch, `build-${n}`);
        mkdirSync(folder);
        writeGeneration(siteDir, folder, n);
        generations.push(folder);
    }
    for (const folder of generations) {
        for (const file of files)
            versions.get(file).push(readFileSync(join(folder, file)));
    }
    await publish(siteDir, served);
    server = await serveSite(served);
});
after(async () => {
    await server?.close();
    rmSync(scratch, { recursive: true, force: true });
});

const decoders = { br: brotliDecompressSync, gzip: gunzipSync };

// One file in one coding: the generation it is, or why it is none.
function download(agent, file, coding) {
    const started = performance.now();
    return new Promise((done) => {
        const request = get(`${server.address}${file}`, { agent, headers: { 'Accept-Encoding': coding } }, (response) => {
            const chunks = [];
            response.on('data', (chunk) => chunks.push(chunk));
            response.on('error', (error) => done({ file, coding, fault: `cut short: ${error.message}` }));
            response.on('end', () => {
                const answer = { file, coding, started, ended: performance.now(), sent: response.headers['content-encoding'] };
                if (response.statusCode !== 200)
                    return done({ ...answer, fault: `status ${response.statusCode}` });
                let body = Buffer.concat(chunks);
                if (answer.sent) {
                    try {
                        body = decoders[answer.sent](body);
                    } catch (error) {
                        return done({ ...answer, fault: `${answer.sent} copy that does not decode: ${error.message}` });
                    }
                }
                const generation = versions.get(file).findIndex((version) => version.equals(body));
                done(generation < 0 ? { ...answer, fault: `torn: ${body.length} bytes of no generation` }
                    : { ...answer, generation });
            });
        });
        request.on('error', (error) => done({ file, coding, fault: error.message }));
    });
}

test('six rebuilds while eight clients download every file in every coding', async () => {
    const deadline = Date.now() + 30_000;
    const mostAnswers = 50_000;
    const answers = [];
    let rebuilding = true;
    const client = async (offset) => {
        const agent = new Agent({ keepAlive: true, maxSockets: 1 });
        for (let i = offset; (rebuilding || i < offset + files.length) && Date.now() < deadline
            && answers.length < mostAnswers; ++i) {
            const file = files[i % files.length];
            for (const coding of ['identity', 'br', 'gzip'])
                answers.push(await download(agent, file, coding));
        }
        agent.destroy();
    };
    const rebuild = async () => {
        for (let n = 1; n <= rebuilds; ++n) {
            await new Promise((done) => setTimeout(done, 200));
            await publish(generations[n], served);
        }
        await new Promise((done) => setTimeout(done, 200));
        rebuilding = false;
    };
    await Promise.all([rebuild(), ...Array.from({ length: 8 }, (_, i) => client(i * 5))]);

    assert.ok(!rebuilding, 'the rebuilds did not end in time');
    assert.deepEqual(answers.filter((answer) => answer.fault).slice(0, 10), []);
    // Each generation of the WebAssembly was seen whole, as it is and compressed.
    for (const coding of ['identity', 'br', 'gzip']) {
        const seen = new Set(answers.filter((answer) => answer.file === 'core/zadacha2core.wasm'
            && answer.coding === coding).map((answer) => answer.generation));
        assert.ok(seen.size >= 3, `${coding}: generations ${[...seen]} of the WebAssembly`);
    }
    // A copy asked after its file had come is of that generation or newer.
    const older = [];
    for (const file of files) {
        const plain = answers.filter((answer) => answer.file === file && answer.coding === 'identity')
            .sort((a, b) => a.ended - b.ended);
        const copies = answers.filter((answer) => answer.file === file && answer.sent)
            .sort((a, b) => a.started - b.started);
        let newest = 0;
        let next = 0;
        for (const copy of copies) {
            for (; next < plain.length && plain[next].ended < copy.started; ++next)
                newest = Math.max(newest, plain[next].generation);
            if (copy.generation < newest)
                older.push(`${file} (${copy.sent}): generation ${copy.generation} after ${newest}`);
        }
    }
    assert.deepEqual(older.slice(0, 10), []);
    console.log(`figure: ${answers.length} answers during ${rebuilds} rebuilds, none torn, none undecodable,`
        + ` no copy older than its file`);
});
