// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The page reloaded again and again in Chromium while new builds of the
// site are published under it (the build's last step, publish-site.mjs):
// every load comes to its ready page with no error, with the service
// worker as a learner has it and without it (every file from the server).
import { mkdirSync, mkdtempSync, realpathSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { serveSite } from '../../scripts/serve-site.mjs';
import { publish, writeGeneration } from '../webserver/rebuilds.mjs';
import { expect, test } from './fixtures.mjs';

const siteDir = realpathSync(process.env.URN_SITE_DIR
    ?? fileURLToPath(new URL('../../build-web/site/', import.meta.url)));

for (const serviceWorkers of ['allow', 'block']) {
    test(`reloads during rebuilds, service workers: ${serviceWorkers}`, async ({ browser }) => {
        test.setTimeout(90_000);
        const scratch = realpathSync(mkdtempSync(join(tmpdir(), 'zadacha2-reload-')));
        const served = join(scratch, 'site');
        const builds = [siteDir];
        for (let n = 1; n <= 4; ++n) {
            builds.push(join(scratch, `build-${n}`));
            mkdirSync(builds[n]);
            writeGeneration(siteDir, builds[n], n);
        }
        await publish(siteDir, served);
        const server = await serveSite(served);
        const context = await browser.newContext({ serviceWorkers });
        try {
            const page = await context.newPage();
            const errors = [];
            // Where workers are blocked, the page's registration says so.
            const blocked = (text) => serviceWorkers === 'block' && /blocked by Playwright/.test(text);
            page.on('console', (message) => {
                if ((message.type() === 'error' || message.type() === 'warning') && !blocked(message.text()))
                    errors.push(message.text());
            });
            page.on('pageerror', (error) => errors.push(error.message));
            await page.goto(server.address);
            await page.locator('html[data-ready]').waitFor();

            let rebuilding = true;
            const rebuild = (async () => {
                for (let round = 0; round < 3; ++round) {
                    for (const build of [...builds.slice(1), siteDir])
                        await publish(build, served);
                }
                rebuilding = false;
            })();
            const deadline = Date.now() + 60_000;
            let loads = 0;
            while ((rebuilding || loads < 5) && Date.now() < deadline) {
                await page.reload();
                await page.locator('html[data-ready]').waitFor({ timeout: 10_000 });
                ++loads;
            }
            await rebuild;
            expect(rebuilding, 'the rebuilds ended in time').toBe(false);
            expect(errors, 'errors and warnings of the page').toEqual([]);
            console.log(`figure: ${loads} loads during 15 rebuilds, service workers ${serviceWorkers}, no error`);
        } finally {
            await context.close();
            await server.close();
            rmSync(scratch, { recursive: true, force: true });
        }
    });
}
