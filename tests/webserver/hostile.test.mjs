// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The server of `./run web` (serve-site.sh: nginx with the shipped
// configuration) against what an attacker or an unlucky teacher sends:
// malformed requests, traversal, links, hidden and backup files, a thousand
// aborted downloads under the usual limit of open files, files replaced
// while twenty clients ask for them, connections that never finish their
// headers or never read their answer, bad ports. After each the page is
// still served, and every answer carries the policy headers.
import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import {
    cpSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, realpathSync, renameSync, rmSync,
    symlinkSync, truncateSync, writeFileSync,
} from 'node:fs';
import { connect, createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { freePort, serveSite } from '../../scripts/serve-site.mjs';

const siteDir = process.env.URN_SITE_DIR ?? fileURLToPath(new URL('../../build-web/site/', import.meta.url));
const script = fileURLToPath(new URL('../../scripts/serve-site.sh', import.meta.url));
const secret = 'the content of a file outside the site';

// The site as a host would hold it, with what must never be served planted
// in it: hidden files, links out of it, a folder whose name is an escape.
const scratch = realpathSync(mkdtempSync(join(tmpdir(), 'zadacha2-hostile-')));
const root = join(scratch, 'site');
const outside = join(scratch, 'outside');
cpSync(siteDir, root, { recursive: true });
cpSync(siteDir, join(root, 'zadacha2'), { recursive: true });
mkdirSync(outside);
writeFileSync(join(outside, 'secret.txt'), secret);
writeFileSync(join(root, '.hidden.txt'), secret);
mkdirSync(join(root, '.git'));
writeFileSync(join(root, '.git', 'config'), secret);
writeFileSync(join(root, 'zadacha2', '.env'), secret);
symlinkSync(outside, join(root, 'outside-link'));
symlinkSync(join(outside, 'secret.txt'), join(root, 'linked.txt'));
symlinkSync(join(outside, 'secret.txt'), join(root, 'fonts', 'linked.woff2'));
// An editor's and a package tool's backups of the site's files.
const backups = ['index.html~', 'index.html.~1~', '#index.html#', 'js/#main.js#', 'index.html.bak',
    'style.css.orig', 'js/main.js.swp', 'sw.js.old', 'index.html.save', 'index.html.tmp',
    'index.html.dpkg-old', 'fonts/fonts.css.BAK'];
for (const backup of backups)
    writeFileSync(join(root, backup), secret);
mkdirSync(join(root, '%41'));
writeFileSync(join(root, '%41', 'index.html'), 'decoded once');
const page = readFileSync(join(root, 'index.html'));

let server;
before(async () => {
    server = await serveSite(root, { openFiles: 1024 });
});
after(async () => {
    await server?.close();
    rmSync(scratch, { recursive: true, force: true });
});

// One request written as it is, byte for byte; the answer's status,
// headers and body once the server has closed the connection.
function rawRequest(text, { timeout = 5000 } = {}) {
    return new Promise((done, failed) => {
        const socket = connect(server.port, '127.0.0.1');
        const chunks = [];
        socket.setTimeout(timeout, () => socket.destroy(new Error(`no answer within ${timeout} ms`)));
        socket.on('data', (chunk) => chunks.push(chunk));
        socket.on('error', failed);
        socket.on('end', () => {
            const answer = Buffer.concat(chunks);
            const split = answer.indexOf('\r\n\r\n');
            const head = answer.subarray(0, split).toString('latin1').split('\r\n');
            const headers = Object.fromEntries(head.slice(1).map((line) => {
                const colon = line.indexOf(':');
                return [line.slice(0, colon).toLowerCase(), line.slice(colon + 1).trim()];
            }));
            done({ status: Number(head[0].split(' ')[1]), headers, body: answer.subarray(split + 4) });
        });
        socket.end(text);
    });
}

const get = (target, headers = '') =>
    rawRequest(`GET ${target} HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n${headers}\r\n`);

async function assertPageServed() {
    const answer = await get('/');
    assert.equal(answer.status, 200);
    assert.deepEqual(answer.body, page);
}

// What each request gets: its possible statuses, and never the secret.
const hostileRequests = [
    ['a lone percent sign', 'GET /% HTTP/1.1', [400]],
    ['a cut escape', 'GET /%E0%A4%A HTTP/1.1', [400]],
    ['an overlong slash', 'GET /%C0%AF HTTP/1.1', [404]],
    ['a byte that is no UTF-8', 'GET /%FF HTTP/1.1', [404]],
    ['an escape that is no hexadecimal', 'GET /%zz HTTP/1.1', [400]],
    ['an absolute-form target with a broken host', 'GET http://[/ HTTP/1.1', [400]],
    ['an absolute-form target out of the site', 'GET http://127.0.0.1/../../etc/passwd HTTP/1.1', [400]],
    ['a target with no slash', 'GET index.html HTTP/1.1', [400]],
    ['dot segments', 'GET /../../../../etc/passwd HTTP/1.1', [400]],
    ['escaped dot segments', 'GET /%2e%2e/%2e%2e/%2e%2e/etc/passwd HTTP/1.1', [400]],
    ['escaped slashes', 'GET /..%2f..%2f..%2fetc%2fpasswd HTTP/1.1', [400, 404]],
    ['backslashes', 'GET /fonts/..%5c..%5c..%5cetc%5cpasswd HTTP/1.1', [404]],
    ['a NUL byte', 'GET /index.html%00.js HTTP/1.1', [400, 404]],
    ['a hidden file', 'GET /.hidden.txt HTTP/1.1', [404]],
    ['a version control folder', 'GET /.git/config HTTP/1.1', [404]],
    ['a hidden file in a sub-folder', 'GET /zadacha2/.env HTTP/1.1', [404]],
    ['an escaped hidden file', 'GET /%2ehidden.txt HTTP/1.1', [404]],
    ...backups.map((backup) => [`a backup, ${backup}`, `GET /${encodeURI(backup).replace(/#/g, '%23')} HTTP/1.1`, [404]]),
    ['a compressed copy by its own name', 'GET /index.html.br HTTP/1.1', [404]],
    ['a link to a folder out of the site', 'GET /outside-link/secret.txt HTTP/1.1', [403, 404]],
    ['a link to a file out of the site', 'GET /linked.txt HTTP/1.1', [403, 404]],
    ['a link among the fonts', 'GET /fonts/linked.woff2 HTTP/1.1', [403, 404]],
    ['the page as a folder', 'GET /index.html/ HTTP/1.1', [404]],
    ['a folder listing', 'GET /fonts/ HTTP/1.1', [403, 404]],
    ['another method', 'POST / HTTP/1.1', [405]],
    ['a method that is no method', 'BREW / HTTP/1.1', [400, 405]],
    ['a header too long', `GET / HTTP/1.1\r\nX-Long: ${'a'.repeat(70_000)}`, [400]],
    ['HTTP/2 spoken to HTTP/1', 'PRI * HTTP/2.0\r\n\r\nSM', [400]],
];

describe('one hostile request, then the page', () => {
    for (const [name, line, statuses] of hostileRequests) {
        test(name, async () => {
            const answer = await rawRequest(`${line}\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n`);
            assert.ok(statuses.includes(answer.status), `status ${answer.status}`);
            assert.ok(!answer.body.includes(secret), 'the secret was served');
            await assertPageServed();
        });
    }
});

describe('what is served as asked', () => {
    test('an absolute-form target of the site is the page', async () => {
        const answer = await get(`http://127.0.0.1:${server.port}/`);
        assert.equal(answer.status, 200);
        assert.deepEqual(answer.body, page);
    });

    test('a folder without its slash is redirected to it', async () => {
        const answer = await get('/zadacha2');
        assert.equal(answer.status, 301);
        assert.equal(answer.headers.location, '/zadacha2/');
        const folder = await get('/zadacha2/');
        assert.equal(folder.status, 200);
        assert.deepEqual(folder.body, page);
    });

    test('a folder\'s name is decoded once', async () => {
        const answer = await get('/%2541/');
        assert.equal(answer.status, 200);
        assert.equal(answer.body.toString(), 'decoded once');
    });

    // [Accept-Encoding, the coding sent]
    const codings = [
        ['br, gzip', 'br'],
        ['gzip', 'gzip'],
        ['br;q=0, gzip', 'gzip'],
        ['br;q=0.0, gzip;q=0', undefined],
        ['identity', undefined],
    ];
    for (const [accepted, coding] of codings) {
        test(`Accept-Encoding: ${accepted}`, async () => {
            const answer = await get('/js/main.js', `Accept-Encoding: ${accepted}\r\n`);
            assert.equal(answer.status, 200);
            assert.equal(answer.headers['content-encoding'], coding);
            assert.equal(answer.headers.vary, 'Accept-Encoding');
        });
    }

    test('a copy the browser has, strong or weak, is not sent again', async () => {
        const { headers } = await get('/sw.js');
        assert.equal(headers['cache-control'], 'no-cache');
        for (const tag of [headers.etag, `W/${headers.etag}`, `"other", ${headers.etag}`])
            assert.equal((await get('/sw.js', `If-None-Match: ${tag}\r\n`)).status, 304, tag);
    });

    test('every file has its type and the policy headers', async () => {
        const types = { html: 'text/html; charset=utf-8', js: 'text/javascript; charset=utf-8',
            css: 'text/css; charset=utf-8', wasm: 'application/wasm', woff2: 'font/woff2',
            webmanifest: 'application/manifest+json', svg: 'image/svg+xml', png: 'image/png',
            txt: 'text/plain; charset=utf-8', zip: 'application/zip' };
        const files = readdirSync(siteDir, { recursive: true })
            .filter((file) => /\.[a-z0-9]+$/.test(file) && !/\.(br|gz)$/.test(file));
        assert.ok(files.length > 10);
        for (const file of files) {
            const { status, headers } = await get(`/${file}`);
            assert.equal(status, 200, file);
            assert.equal(headers['content-type'], types[file.split('.').pop()], file);
            assert.equal(headers['x-content-type-options'], 'nosniff', file);
            assert.equal(headers['referrer-policy'], 'no-referrer', file);
            assert.match(headers['content-security-policy'], /frame-ancestors 'none'$/, file);
        }
    });
});

// The headers that every answer carries, errors included, and no version
// of the server in its headers or its page.
function assertPolicyHeaders({ headers, body }, what) {
    assert.equal(headers['cache-control'], 'no-cache', what);
    assert.equal(headers['x-content-type-options'], 'nosniff', what);
    assert.equal(headers['referrer-policy'], 'no-referrer', what);
    assert.equal(headers['cross-origin-opener-policy'], 'same-origin', what);
    assert.match(headers['content-security-policy'] ?? '', /frame-ancestors 'none'$/, what);
    assert.equal(headers.server, 'nginx', what);
    assert.doesNotMatch(body.toString('latin1'), /nginx\/[0-9]/, what);
}

describe('every answer has the policy headers and no version', () => {
    // [what, request line, status]: the first ones answered before a location is chosen.
    const answers = [
        ['an escape that is no hexadecimal', 'GET /%zz HTTP/1.1', 400],
        ['TRACE', 'TRACE / HTTP/1.1', 405],
        ['a target too long', `GET /${'a'.repeat(10_000)} HTTP/1.1`, 414],
        ['a version of HTTP that is not 1', 'GET / HTTP/3.0', 505],
        ['a header too long', `GET / HTTP/1.1\r\nX-Long: ${'a'.repeat(70_000)}`, 400],
        ['a file that is not there', 'GET /nothing.html HTTP/1.1', 404],
        ['a hidden file', 'GET /.hidden.txt HTTP/1.1', 404],
        ['a folder listing', 'GET /fonts/ HTTP/1.1', 403],
        ['another method', 'POST / HTTP/1.1', 405],
        ['a folder without its slash', 'GET /zadacha2 HTTP/1.1', 301],
        ['the page', 'GET / HTTP/1.1', 200],
        ['the page\'s Brotli copy', 'GET /index.html HTTP/1.1\r\nAccept-Encoding: br', 200],
    ];
    for (const [what, line, status] of answers) {
        test(what, async () => {
            const answer = await rawRequest(`${line}\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n`);
            assert.equal(answer.status, status);
            assertPolicyHeaders(answer, what);
        });
    }
});

test('the Brotli copy every time, whatever was asked before', async () => {
    const copies = readdirSync(root, { recursive: true }).filter((file) => file.endsWith('.br'))
        .map((file) => file.slice(0, -3)).filter((file) => !file.startsWith('zadacha2/'));
    assert.ok(copies.includes('index.html'));
    const others = ['/', '/nothing', '/js/', '/fonts/', '/zadacha2', '/%2541/', '/.git/config'];
    let sent = 0;
    for (let round = 0; round < 5; ++round) {
        for (const [i, file] of copies.entries()) {
            await get(others[(i + round) % others.length], 'Accept-Encoding: br\r\n');
            const answer = await get(`/${file}`, 'Accept-Encoding: gzip, deflate, br\r\n');
            assert.equal(answer.headers['content-encoding'], 'br', file);
            assert.deepEqual(answer.body, readFileSync(join(root, `${file}.br`)), file);
            assert.equal(answer.headers.vary, 'Accept-Encoding', file);
            ++sent;
        }
    }
    const page = await get('/', 'Accept-Encoding: br\r\n');
    assert.equal(page.headers['content-encoding'], 'br');
    assert.equal(page.headers['content-type'], 'text/html; charset=utf-8');
    console.log(`figure: ${sent} Brotli copies asked for after another request, ${sent} sent`);
});

// A connection that sends part of its headers and no more, until the
// server closes it: how long that took, in ms.
function unfinishedHeaders() {
    return new Promise((done, failed) => {
        const socket = connect(server.port, '127.0.0.1');
        const start = performance.now();
        // Closed, or reset (the server frees a timed-out connection at once).
        socket.on('error', (error) => (error.code === 'ECONNRESET' ? undefined : failed(error)));
        socket.on('close', () => done(performance.now() - start));
        socket.on('connect', () => socket.write('GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n'));
    });
}

test('connections that never finish their headers are closed within 15 s, and the page served meanwhile', async () => {
    const closed = Array.from({ length: 300 }, () => unfinishedHeaders());
    await new Promise((done) => setTimeout(done, 500));
    await assertPageServed();
    const durations = await Promise.all(closed);
    assert.ok(Math.max(...durations) < 18_000, `the last closed after ${Math.max(...durations)} ms`);
    console.log(`figure: 300 unfinished requests closed after ${Math.round(Math.min(...durations))}`
        + `-${Math.round(Math.max(...durations))} ms`);
});

test('more connections than the server can hold, none finishing its headers: served again within 15 s', async () => {
    // The server's limit of open files is 1,024: 1,100 take every place.
    const sockets = [];
    for (let i = 0; i < 1100; ++i) {
        const socket = connect(server.port, '127.0.0.1');
        socket.on('error', () => {});
        socket.on('connect', () => socket.write('GET / HTTP/1.1\r\n'));
        sockets.push(socket);
    }
    const start = Date.now();
    try {
        let answer;
        while (!answer && Date.now() - start < 25_000) {
            answer = await rawRequest('GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n',
                { timeout: 3000 }).catch(() => undefined);
        }
        assert.equal(answer?.status, 200);
        assert.ok(Date.now() - start < 20_000, `served after ${Date.now() - start} ms`);
        console.log(`figure: with 1,100 unfinished requests, the page served after ${Date.now() - start} ms`);
    } finally {
        for (const socket of sockets)
            socket.destroy();
    }
    await assertPageServed();
});

test('one client holds at most 64 answers at a time', async () => {
    // A file far larger than the sockets' buffers, asked for and not read;
    // sparse, so that writing it costs the disk nothing.
    const large = 'large.txt';
    writeFileSync(join(root, large), '');
    truncateSync(join(root, large), 64 << 20);
    const stalled = [];
    try {
        for (let i = 0; i < 70; ++i) {
            const socket = connect(server.port, '127.0.0.1');
            socket.on('error', () => {});
            const head = new Promise((done) => socket.once('data', (chunk) => {
                socket.pause();
                done(Number(chunk.toString('latin1').split(' ')[1]));
            }));
            socket.write(`GET /${large} HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept-Encoding: identity\r\n\r\n`);
            stalled.push({ socket, head });
        }
        const statuses = await Promise.all(stalled.map(({ head }) => head));
        assert.equal(statuses.filter((status) => status === 200).length, 64);
        assert.equal(statuses.filter((status) => status === 503).length, 6);
        const refused = await get('/');
        assert.equal(refused.status, 503);
        assertPolicyHeaders(refused, 'the refusal');
    } finally {
        for (const { socket } of stalled)
            socket.destroy();
        rmSync(join(root, large));
    }
    for (let wait = 0; wait < 50 && (await get('/')).status !== 200; ++wait)
        await new Promise((done) => setTimeout(done, 100));
    await assertPageServed();
});

// The descriptors the server's worker holds now.
function workerDescriptors() {
    const children = (pid) => readFileSync(`/proc/${pid}/task/${pid}/children`, 'utf8').trim().split(/\s+/).filter(Boolean);
    const [master] = children(server.pid);
    const workers = children(master);
    assert.equal(workers.length, 1);
    return readdirSync(`/proc/${workers[0]}/fd`).length;
}

// Asks for the file and hangs up at its first bytes.
function abortedDownload(path) {
    return new Promise((done, failed) => {
        const socket = connect(server.port, '127.0.0.1');
        socket.on('error', failed);
        socket.once('data', () => {
            socket.destroy();
            done();
        });
        socket.write(`GET ${path} HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n`);
    });
}

test('1,000 aborted downloads under a limit of 1,024 open files, twice, leave nothing open', async () => {
    const limit = readFileSync(`/proc/${server.pid}/limits`, 'utf8').match(/Max open files\s+(\d+)/)[1];
    assert.equal(limit, '1024');
    const before = workerDescriptors();
    for (let round = 0; round < 2; ++round) {
        for (let batch = 0; batch < 20; ++batch)
            await Promise.all(Array.from({ length: 50 }, () => abortedDownload('/core/zadacha2core.wasm')));
        // The worker notices each hang-up as it writes; give it a moment.
        for (let wait = 0; wait < 50 && workerDescriptors() > before + 4; ++wait)
            await new Promise((done) => setTimeout(done, 100));
        assert.ok(workerDescriptors() <= before + 4, `${workerDescriptors()} descriptors, ${before} before`);
        await assertPageServed();
    }
    console.log(`figure: nginx worker descriptors ${before} before, ${workerDescriptors()} after 2,000 aborted downloads`);
});

test('files replaced, removed and rewritten while 20 clients ask for them', async () => {
    const targets = ['js/main.js', 'core/zadacha2core.wasm', 'style.css', 'sw.js'];
    const original = Object.fromEntries(targets.map((file) => [file, readFileSync(join(root, file))]));
    const untouched = ['index.html', 'manifest.webmanifest', 'js/controls.js'];
    const asked = [...targets, ...untouched];
    const end = Date.now() + 3000;
    const failures = { touched: 0, untouched: [] };
    const statuses = new Set();
    let answers = 0;

    const client = async () => {
        for (let i = 0; Date.now() < end; ++i) {
            const file = asked[(i * 7 + answers) % asked.length];
            try {
                const response = await fetch(`${server.address}${file}`, { headers: { 'Accept-Encoding': 'identity' } });
                await response.arrayBuffer();
                statuses.add(response.status);
                ++answers;
            } catch (error) {
                if (untouched.includes(file))
                    failures.untouched.push(`${file}: ${error.cause?.code ?? error.message}`);
                else
                    ++failures.touched; // cut short by a rewrite in place: the client's loss only
            }
        }
    };
    // What a rebuild does to a file: replace it, remove it, rewrite it in place.
    const rewriter = async () => {
        for (let i = 0; Date.now() < end; ++i) {
            const file = targets[i % targets.length];
            const path = join(root, file);
            const content = Buffer.concat([original[file], Buffer.from(`\n/* ${i} */\n`)]);
            if (i % 3 === 0) {
                writeFileSync(`${path}.new`, content);
                renameSync(`${path}.new`, path);
            } else if (i % 3 === 1) {
                rmSync(path);
                await new Promise((done) => setTimeout(done, 2));
                writeFileSync(path, content);
            } else {
                writeFileSync(path, content);
            }
            await new Promise((done) => setTimeout(done, 5));
        }
    };
    await Promise.all([rewriter(), ...Array.from({ length: 20 }, client)]);
    for (const file of targets)
        writeFileSync(join(root, file), original[file]);

    assert.deepEqual(failures.untouched, []);
    assert.deepEqual([...statuses].filter((status) => ![200, 404].includes(status)), []);
    assert.ok(answers > 1000, `${answers} answers`);
    await assertPageServed();
    console.log(`figure: ${answers} answers to 20 clients while files were replaced, ${failures.touched} cut short`);
});

describe('a bad port is one line', () => {
    const run = (port) => spawnSync(script, [root, port], { encoding: 'utf8', timeout: 10_000 });
    for (const port of [' ', '', '0', 'junk', '70000', '-1', '8000x', '1e3']) {
        test(`port "${port}"`, () => {
            const result = run(port);
            assert.equal(result.status, 2);
            assert.equal(result.stdout, '');
            assert.match(result.stderr, /^serve-site: [^\n]+\n$/);
        });
    }

    test('a port that another program listens on', async () => {
        const port = await freePort();
        const other = createServer();
        await new Promise((done) => other.listen(port, '127.0.0.1', done));
        try {
            const result = run(String(port));
            assert.equal(result.status, 2);
            assert.match(result.stderr, new RegExp(`^serve-site: port ${port} on 127.0.0.1 is taken[^\\n]+\\n$`));
        } finally {
            other.close();
        }
    });

    test('a port that another program holds without listening', async () => {
        const port = await freePort();
        // Bound and never listening: no connection reaches it, nginx cannot bind it.
        const holder = spawn('python3', ['-c', `import socket, sys, time
s = socket.socket()
s.bind(("127.0.0.1", ${port}))
print("bound", flush=True)
time.sleep(60)`], { stdio: ['ignore', 'pipe', 'inherit'] });
        try {
            await new Promise((done) => holder.stdout.once('data', done));
            const result = run(String(port));
            assert.equal(result.status, 2);
            assert.equal(result.stdout, '');
            assert.match(result.stderr, new RegExp(`^serve-site: port ${port} on 127.0.0.1 is taken[^\\n]+\\n$`));
        } finally {
            holder.kill();
        }
    });

    test('the server of the tests still serves the page', assertPageServed);
});

// The user of the worker process of a server started by this test.
function workerUser(pid) {
    const [master] = readFileSync(`/proc/${pid}/task/${pid}/children`, 'utf8').trim().split(/\s+/);
    const [worker] = readFileSync(`/proc/${master}/task/${master}/children`, 'utf8').trim().split(/\s+/);
    return Number(readFileSync(`/proc/${worker}/status`, 'utf8').match(/^Uid:\s+(\d+)/m)[1]);
}

describe('the worker runs as a user who can read the site, and not as root', () => {
    const uid = process.getuid();
    test(uid === 0 ? 'under root: another user, who can read it' : 'the user who started it', async () => {
        const readable = realpathSync(mkdtempSync(join(tmpdir(), 'zadacha2-readable-')));
        try {
            cpSync(siteDir, join(readable, 'site'), { recursive: true });
            spawnSync('chmod', ['-R', 'a+rX', readable]);
            const other = await serveSite(join(readable, 'site'));
            try {
                const user = workerUser(other.pid);
                if (uid === 0)
                    assert.notEqual(user, 0);
                else
                    assert.equal(user, uid);
                const answer = await fetch(other.address);
                assert.equal(answer.status, 200);
                assert.deepEqual(Buffer.from(await answer.arrayBuffer()), page);
                assert.deepEqual(other.output.filter((line) => line.startsWith('serve-site:')), []);
                console.log(`figure: started by uid ${uid}, the worker runs as uid ${user}`);
            } finally {
                await other.close();
            }
        } finally {
            rmSync(readable, { recursive: true, force: true });
        }
    });

    test('under root, a site that only root can read: root, and a line that says so', { skip: uid !== 0 }, async () => {
        const closed = realpathSync(mkdtempSync(join(tmpdir(), 'zadacha2-closed-')));
        try {
            cpSync(siteDir, join(closed, 'site'), { recursive: true });
            const other = await serveSite(join(closed, 'site'));
            try {
                assert.equal(workerUser(other.pid), 0);
                assert.match(other.output.join(''), /^serve-site: no user but root can read [^\n]+\n/m);
                assert.equal((await fetch(other.address)).status, 200);
            } finally {
                await other.close();
            }
        } finally {
            rmSync(closed, { recursive: true, force: true });
        }
    });
});
