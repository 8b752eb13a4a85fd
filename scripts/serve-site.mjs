// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A static file server for the built web page, on 127.0.0.1 only: what
// `./run web` serves, and what the browser tests start and end themselves.
// Any static web host does the same job; this one only has to know the
// types of the page's files.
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
    '.wasm': 'application/wasm',
    '.woff2': 'font/woff2',
    '.svg': 'image/svg+xml',
    '.png': 'image/png',
    '.txt': 'text/plain; charset=utf-8',
};

async function fileFor(root, url) {
    const path = decodeURIComponent(new URL(url, 'http://localhost').pathname);
    const file = resolve(join(root, normalize(path)));
    if (file !== root && !file.startsWith(root + sep))
        return null;
    const info = await stat(file).catch(() => null);
    if (info?.isDirectory())
        return fileFor(root, `${path.replace(/\/?$/, '/')}index.html`);
    return info?.isFile() ? file : null;
}

// Serves the folder on 127.0.0.1 at the port (0: any free one); resolves
// to the server once it listens.
export async function serveSite(folder, port = 0) {
    const root = resolve(folder);
    const server = createServer(async (request, response) => {
        const file = request.method === 'GET' || request.method === 'HEAD'
            ? await fileFor(root, request.url)
            : null;
        if (!file) {
            response.writeHead(404).end();
            return;
        }
        response.writeHead(200, {
            'Content-Type': types[extname(file)] ?? 'application/octet-stream',
            'Cache-Control': 'no-cache',
        });
        if (request.method === 'HEAD')
            response.end();
        else
            createReadStream(file).pipe(response);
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
