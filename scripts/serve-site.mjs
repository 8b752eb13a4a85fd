// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The built web page served for the browser tests and the bench as
// `./run web` serves it: Debian's nginx with the project's configuration,
// started through serve-site.sh on a free port of 127.0.0.1 and ended by
// close().
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { connect, createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

const script = fileURLToPath(new URL('serve-site.sh', import.meta.url));

// A port that nobody listens on now: the system's choice for a socket
// opened and closed at once.
export function freePort() {
    return new Promise((done, failed) => {
        const probe = createServer();
        probe.once('error', failed);
        probe.listen(0, '127.0.0.1', () => {
            const { port } = probe.address();
            probe.close(() => done(port));
        });
    });
}

function accepts(port) {
    return new Promise((done) => {
        const socket = connect(port, '127.0.0.1');
        socket.once('connect', () => {
            socket.destroy();
            done(true);
        });
        socket.once('error', () => done(false));
    });
}

// Resolves once nginx listens, fails if the script ends first. The script
// says it serves once its own check of the port is over, which binds it too.
async function listening(child, port, output) {
    const deadline = Date.now() + 10_000;
    while (Date.now() < deadline) {
        if (child.exitCode !== null)
            throw new Error(`serve-site.sh ended with ${child.exitCode}: ${output.join('')}`);
        if (output.join('').includes('is served at') && await accepts(port))
            return;
        await new Promise((done) => setTimeout(done, 50));
    }
    throw new Error(`nginx did not listen on port ${port} within 10 s: ${output.join('')}`);
}

// Serves the folder. Options: openFiles, the limit of open files nginx
// runs under (ulimit -n); log, to keep the access log for answers().
export async function serveSite(folder, { openFiles, log = false } = {}) {
    const port = await freePort();
    const logDir = log ? mkdtempSync(join(tmpdir(), 'zadacha2-log-')) : null;
    const limit = openFiles ? `ulimit -n ${Number(openFiles)} && ` : '';
    const child = spawn('bash', ['-c', `${limit}exec "$0" "$@"`, script, folder, String(port)], {
        stdio: ['ignore', 'pipe', 'pipe'],
        env: { ...process.env, ...(logDir ? { URN_WEB_LOG_DIR: logDir } : {}) },
    });
    const output = [];
    child.stdout.on('data', (chunk) => output.push(String(chunk)));
    child.stderr.on('data', (chunk) => output.push(String(chunk)));
    const ended = new Promise((done) => child.once('exit', done));
    // A test run or bench that ends on an error still ends its server.
    const endServer = () => child.kill('SIGTERM');
    process.once('exit', endServer);
    ended.then(() => process.off('exit', endServer));
    await listening(child, port, output);
    return {
        address: `http://127.0.0.1:${port}/`,
        port,
        pid: child.pid,
        output,
        // Each answer of the access log: the path asked, the status, the
        // coding of the copy sent (null for the file itself) and its bytes.
        answers() {
            const text = readFileSync(join(logDir, 'access.log'), 'utf8');
            return text.split('\n').filter(Boolean).map((line) => {
                const [path, status, coding, bytes] = line.split(' ');
                return { path, status: Number(status), coding: coding === '-' ? null : coding, bytes: Number(bytes) };
            });
        },
        async close() {
            if (child.exitCode === null) {
                child.kill('SIGTERM');
                await ended;
            }
            if (logDir)
                rmSync(logDir, { recursive: true, force: true });
        },
    };
}

export function siteAddress(server) {
    return server.address;
}
