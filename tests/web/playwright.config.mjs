// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser tests of the web page: Debian's chromium (no browser of
// Playwright's own), headless, against the built site served on 127.0.0.1
// by the tests themselves (see fixtures.mjs).
import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { cpus } from 'node:os';

import { defineConfig } from '@playwright/test';

// URN_CHROMIUM, else chromium on PATH.
function chromiumPath() {
    if (process.env.URN_CHROMIUM)
        return process.env.URN_CHROMIUM;
    return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
}

// The site that the web preset builds (see fixtures.mjs for the default).
const site = process.env.URN_SITE_DIR;
if (site && !existsSync(`${site}/index.html`))
    throw new Error(
        `No web page in ${site}: build it with cmake --preset web && cmake --build --preset web`);

const quiet = [
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--no-first-run',
];
// Chromium's sandbox refuses to start as root.
const sandbox = process.getuid?.() === 0 ? ['--no-sandbox'] : [];

export default defineConfig({
    testDir: '.',
    testMatch: '*.test.mjs',
    outputDir: process.env.URN_WEB_TEST_OUTPUT ?? 'test-results',
    fullyParallel: true,
    forbidOnly: true,
    workers: Number(process.env.URN_WEB_WORKERS ?? Math.min(4, cpus().length)),
    reporter: [['list']],
    timeout: 30_000,
    expect: { timeout: 5_000 },
    use: {
        browserName: 'chromium',
        headless: true,
        locale: 'ru-RU',
        viewport: { width: 1024, height: 768 },
        launchOptions: { executablePath: chromiumPath(), args: [...quiet, ...sandbox] },
        trace: 'off',
    },
});
