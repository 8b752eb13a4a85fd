// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Rebuilds of the site for the tests that serve one during a rebuild: the
// built site and new builds of it, each generation with every text file
// and the WebAssembly changed (a comment, a custom section) and its
// compressed copies made again, all of them still a working page; and the
// build's last step, which puts one in place.
import { spawn } from 'node:child_process';
import { cpSync, existsSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';
import { fileURLToPath } from 'node:url';

const publishScript = fileURLToPath(new URL('../../scripts/publish-site.mjs', import.meta.url));

// A WebAssembly custom section (id 0) named "generation", holding n.
function customSection(n) {
    const name = Buffer.from('generation');
    const payload = Buffer.from(String(n));
    return Buffer.from([0, 1 + name.length + payload.length, name.length, ...name, ...payload]);
}

// What generation n adds to a file of each kind, so that it still works.
const marks = {
    html: (n) => `\n<!-- generation ${n} -->\n`,
    svg: (n) => `\n<!-- generation ${n} -->\n`,
    js: (n) => `\n// generation ${n}\n`,
    mjs: (n) => `\n// generation ${n}\n`,
    css: (n) => `\n/* generation ${n} */\n`,
    txt: (n) => `\ngeneration ${n}\n`,
    // JSON takes no comment: as many spaces as the generation.
    webmanifest: (n) => `${' '.repeat(n)}\n`,
    json: (n) => `${' '.repeat(n)}\n`,
    wasm: customSection,
};

// The site's files but their compressed copies, relative to folder.
export function siteFiles(folder) {
    return readdirSync(folder, { recursive: true, withFileTypes: true })
        .filter((entry) => entry.isFile() && !/\.(br|gz)$/.test(entry.name))
        .map((entry) => join(entry.parentPath ?? entry.path, entry.name).slice(folder.length + 1))
        .sort();
}

// Writes generation n of the site in folder into target: each file's
// bytes by file, and its copies where the build made them.
export function writeGeneration(folder, target, n) {
    cpSync(folder, target, { recursive: true });
    for (const file of siteFiles(folder)) {
        const mark = marks[file.split('.').pop()];
        if (!mark)
            continue;
        const bytes = Buffer.concat([readFileSync(join(folder, file)), Buffer.from(mark(n))]);
        writeFileSync(join(target, file), bytes);
        if (existsSync(join(folder, `${file}.br`)))
            writeFileSync(join(target, `${file}.br`), brotliCompressSync(bytes, {
                params: { [constants.BROTLI_PARAM_QUALITY]: 5 },
            }));
        if (existsSync(join(folder, `${file}.gz`)))
            writeFileSync(join(target, `${file}.gz`), gzipSync(bytes));
    }
}

// The build's last step: publishes the site in built to site, in a process
// of its own, as the build runs it.
export function publish(built, site) {
    return new Promise((done, failed) => {
        const child = spawn(process.execPath, [publishScript, built, site], { stdio: ['ignore', 'ignore', 'pipe'] });
        const errors = [];
        child.stderr.on('data', (chunk) => errors.push(chunk));
        child.once('error', failed);
        child.once('exit', (status) => (status === 0 ? done()
            : failed(new Error(`publish-site.mjs ended with ${status}: ${Buffer.concat(errors)}`))));
    });
}
