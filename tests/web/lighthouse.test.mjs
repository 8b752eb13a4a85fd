// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Lighthouse (pinned in package-lock.json) on the served page, as a phone
// and as a desktop sees it, in Debian's chromium: accessibility, best
// practices and search engines in full, performance 95 or more.
import { launch } from 'chrome-launcher';
import lighthouse from 'lighthouse';
import desktopConfig from 'lighthouse/core/config/desktop-config.js';

import { expect, test } from './fixtures.mjs';


const flags = ['--headless=new', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--no-first-run', ...(process.getuid?.() === 0 ? ['--no-sandbox'] : [])];

const targets = { accessibility: 1, 'best-practices': 1, seo: 1, performance: 0.95 };

for (const [form, config] of [['mobile', undefined], ['desktop', desktopConfig]]) {
    test(`Lighthouse, ${form}: accessibility, best practices and SEO 100, performance 95 or more`,
        async ({ site }, testInfo) => {
            test.setTimeout(120_000);
            const chrome = await launch({
                chromePath: testInfo.project.use.launchOptions?.executablePath,
                chromeFlags: flags,
            });
            try {
                const result = await lighthouse(site, {
                    port: chrome.port, output: 'json', logLevel: 'error',
                    onlyCategories: Object.keys(targets),
                }, config);
                const scores = Object.fromEntries(Object.entries(result.lhr.categories)
                    .map(([name, category]) => [name, category.score]));
                const failing = Object.values(result.lhr.audits)
                    .filter((audit) => audit.score !== null && audit.score < 1
                        && audit.scoreDisplayMode === 'binary')
                    .map((audit) => audit.id);
                console.log(`figure: Lighthouse ${result.lhr.lighthouseVersion} ${form}: ${
                    Object.entries(scores).map(([name, score]) => `${name} ${Math.round(score * 100)}`)
                        .join(', ')}`);
                for (const [name, least] of Object.entries(targets))
                    expect(scores[name], `${name} (failing audits: ${failing.join(', ')})`)
                        .toBeGreaterThanOrEqual(least);
            } finally {
                await chrome.kill();
            }
        });
}
