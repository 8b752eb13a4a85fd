// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A static file server for the built web page, on 127.0.0.1 only: what
// `./run web` serves, and what the browser tests and the bench start and end
// themselves. Any static web host does the same job; this one knows the
// types of the page's files, serves the compressed copy the build left
// beside a file (.br, .gz) to a browser that takes that coding, sends the
// policy that only a header can carry, and lets the browser revalidate its
// copies (ETag), so that a new release is seen on the next visit.
import { createReadStream } from 'node:fs';
import { stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { pathToFileURL } from 'node:url';

const types = {
    '.html': 'text/html; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.json': 'application/json',
    '.webmanifest': 'application/manifest+json',
    '.wasm': 'application/wasm',
    '.woff2': 'font/woff2',
    '.svg': 'image/svg+xml',
    '.png': 'image/png',
    '.txt': 'text/plain; charset=utf-8',
};

// The page's policy is in its meta tag; the header repeats it for the files
// that have none (the service worker) and adds who may frame the page,
// which a meta tag cannot say. The other headers keep the browser from
// guessing types, sending the address elsewhere or sharing the window.
export const policyHeaders = {
    'Content-Security-Policy': "default-src 'none'; script-src 'self' 'wasm-unsafe-eval'; "
        + "style-src 'self'; font-src 'self'; img-src 'self'; connect-src 'self'; "
        + "manifest-src 'self'; worker-src 'self'; base-uri 'none'; form-action 'none'; "
        + "frame-ancestors 'none'",
    'X-Content-Type-Options': 'nosniff',
    'Referrer-Policy': 'no-referrer',
    'Cross-Origin-Opener-Policy': 'same-origin',
    'Cross-Origin-Resource-Policy': 'same-origin',
};

// The copies the build writes beside a file, best first.
const codings = [['br', '.br'], ['gzip', '.gz']];

function acceptedCodings(header = '') {
    return new Set(header.split(',')
        .map((item) => item.trim().split(';'))
        .filter(([, quality]) => !/^\s*q=0(\.0*)?\s*$/.test(quality ?? ''))
        .map(([name]) => name.trim().toLowerCase()));
}

async function copyFor(file, acceptEncoding) {
    const accepted = acceptedCodings(acceptEncoding);
    for (const [coding, suffix] of codings) {
        const info = accepted.has(coding)
            ? await stat(file + suffix, { bigint: true }).catch(() => null)
            : null;
        if (info?.isFile())
            return { coding, path: file + suffix, info };
    }
    return { coding: null, path: file, info: await stat(file, { bigint: true }) };
}

async function fileFor(root, url) {
    const path = decodeURIComponent(new URL(url, 'http://localhost').pathname);
    const file = resolve(join(root, normalize(path)));
    if (file !== root && !file.startsWith(root + sep))
        return null;
    const info = await stat(file).catch(() => null);
    if (info?.isDirectory())
        return fileFor(root, `${path.replace(/\/?$/, '/')}index.html`);
    return info?.isFile() && !/\.(br|gz)$/.test(file) ? file : null;
}

// Serves the folder on 127.0.0.1 at the port (0: any free one); resolves
// to the server once it listens. onAnswer({ path, status, coding, bytes }),
// if given, hears of every answer and the bytes of its body.
export async function serveSite(folder, port = 0, onAnswer = () => {}) {
    const root = resolve(folder);
    const server = createServer(async (request, response) => {
        const file = request.method === 'GET' || request.method === 'HEAD'
            ? await fileFor(root, request.url)
            : null;
        const path = new URL(request.url, 'http://localhost').pathname;
        if (!file) {
            response.writeHead(404, policyHeaders).end();
            onAnswer({ path, status: 404, coding: null, bytes: 0 });
            return;
        }
        const copy = await copyFor(file, request.headers['accept-encoding']);
        // The copy's own time to the nanosecond and size: a file rewritten
        // within the same second is still a new file.
        const tag = `"${copy.info.mtimeNs.toString(16)}-${copy.info.size.toString(16)}"`;
        const headers = {
            ...policyHeaders,
            'Cache-Control': 'no-cache',
            'ETag': tag,
            'Vary': 'Accept-Encoding',
        };
        const known = (request.headers['if-none-match'] ?? '').split(',').map((item) => item.trim());
        if (known.includes(tag)) {
            response.writeHead(304, headers).end();
            onAnswer({ path, status: 304, coding: copy.coding, bytes: 0 });
            return;
        }
        response.writeHead(200, {
            ...headers,
            'Content-Type': types[extname(file)] ?? 'application/octet-stream',
            'Content-Length': String(copy.info.size),
            ...(copy.coding ? { 'Content-Encoding': copy.coding } : {}),
        });
        const sent = request.method === 'HEAD' ? 0 : Number(copy.info.size);
        onAnswer({ path, status: 200, coding: copy.coding, bytes: sent });
        if (request.method === 'HEAD')
            response.end();
        else
            createReadStream(copy.path).pipe(response);
    });
    await new Promise((done, failed) => {
        server.once('error', failed);
        server.listen(port, '127.0.0.1', done);
    });
    return server;
}

export function siteAddress(server) {
    return `http://127.0.0.1:${server.address().port}/`;
}

// node serve-site.mjs FOLDER [PORT]
if (import.meta.url === pathToFileURL(process.argv[1]).href) {
    const [folder, port = '8000'] = process.argv.slice(2);
    const server = await serveSite(folder, Number(port));
    console.log(`The exercise is served at ${siteAddress(server)} (Ctrl+C ends it)`);
}
