// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The page offline and private, in Chromium: it works with the network gone
// after one visit, a new site (a new release or a rebuild of the same one)
// is fetched on the next visit and shown from the one after, the origin's other caches are
// left alone, another address of the site is not the page, a
// whole session asks nothing of any other origin and leaves nothing on the
// device but the service worker's cache, and its Content-Security-Policy
// keeps out any script or style that is not one of the site's own files.
import { execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { serveSite, siteAddress } from '../../scripts/serve-site.mjs';
import { loadCore } from '../../web/offline/nodecore.mjs';
import { control as controlOf, expect, test } from './fixtures.mjs';

const siteDir = process.env.URN_SITE_DIR ?? fileURLToPath(new URL('../../build-web/site/', import.meta.url));
const changelog = fileURLToPath(new URL('../../debian/changelog', import.meta.url));
const release = readFileSync(changelog, 'utf8').match(/^zadacha2 \(([^)]+)\)/)[1];
const workerTemplate = fileURLToPath(new URL('../../web/offline/sw.js.in', import.meta.url));
const workerWriter = fileURLToPath(new URL('../../web/offline/serviceworker.cmake', import.meta.url));

// The name of the cache that the worker of the site in the folder keeps
// when the site is served at the address: the worker's scope, the release
// and the digest of the files, as the build wrote them.
function cacheOf(folder, address)
{
    const worker = readFileSync(join(folder, 'sw.js'), 'utf8');
    const [, version] = worker.match(/^const cacheName = `\$\{ownPrefix\}([^`]+)`;$/m);
    expect(version).toMatch(new RegExp(`^${release.replace(/\./g, '\\.')}(\\.next)? [0-9a-f]{16}$`));
    return `zadacha2 ${address} ${version}`;
}

// The core, run here as well, says what the page must show.
const core = await loadCore(join(siteDir, 'core/zadacha2core.js'));
const mainWindow = JSON.parse(core.windowDescription('Form1'));
const helpWindow = JSON.parse(core.windowDescription('Form2'));
const control = (page, window, name) => controlOf(page, window.name, name);
const buttonsOf = (window) => window.controls.filter((item) => item.kind === 'PushButton');
const inputsOf = (window) => window.controls.filter((item) => item.input);
// What a press does in a fresh exercise: its operations' kinds.
const effectsOf = (window, button) => {
    const exercise = new core.Exercise();
    exercise.start('', '0', ',');
    const operations = JSON.parse(exercise.handle(window.name, button.name, true, '', ','));
    exercise.delete();
    return new Set(operations.map(({ op }) => op));
};

// The desktop tests' typical event: "2" white and "1" black in the second
// section, then the first frame's "Расчет".
const typicalEvent = { typed: [['Text3', '2'], ['Text4', '1']], button: 'Command1' };
function typicalResults(separator)
{
    const exercise = new core.Exercise();
    exercise.start('', '0', separator);
    for (const [box, text] of typicalEvent.typed)
        exercise.handle('Form1', box, false, text, separator);
    return JSON.parse(exercise.handle('Form1', typicalEvent.button, true, '', separator))
        .filter(({ op }) => op === 'setText');
}

async function doTypicalEvent(page)
{
    for (const [box, text] of typicalEvent.typed) {
        await control(page, mainWindow, box).click();
        await page.keyboard.type(text);
    }
    await control(page, mainWindow, typicalEvent.button).click();
    for (const result of typicalResults(','))
        await expect(control(page, mainWindow, result.control)).toHaveValue(result.text);
}

async function serviceWorkerInControl(page)
{
    await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        if (!navigator.serviceWorker.controller)
            await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve));
    });
}

const cacheNames = (page) => page.evaluate(() => caches.keys());

// Everything that goes wrong where the learner cannot see it: console
// errors, uncaught exceptions, and what the policy refused.
function watchForFaults(page)
{
    const faults = [];
    page.on('console', (message) => message.type() === 'error' && faults.push(`console: ${message.text()}`));
    page.on('pageerror', (error) => faults.push(`exception: ${error.message}`));
    page.addInitScript(() => document.addEventListener('securitypolicyviolation',
        (event) => console.error(`CSP violation: ${event.violatedDirective} ${event.blockedURI}`)));
    return faults;
}

test('after one visit the page opens and works with the network gone', async ({ context, page, site }) => {
    const faults = watchForFaults(page);
    await page.goto(site);
    await serviceWorkerInControl(page);
    expect(await cacheNames(page)).toEqual([cacheOf(siteDir, site)]);

    await context.setOffline(true);
    await page.reload();
    await doTypicalEvent(page);
    const help = buttonsOf(mainWindow).find((button) => effectsOf(mainWindow, button).has('showWindow'));
    await control(page, mainWindow, help.name).click();
    await expect(page.locator(`#${helpWindow.name}`)).toBeVisible();
    expect(faults).toEqual([]);
});

// A copy of the built site in a new folder, with the copies in its
// sub-folders, served as `./run web` serves it; ended and removed after use.
async function withSiteCopy(subfolders, use)
{
    const folder = mkdtempSync(join(tmpdir(), 'zadacha2-site-'));
    cpSync(siteDir, folder, { recursive: true });
    for (const subfolder of subfolders)
        cpSync(siteDir, join(folder, subfolder), { recursive: true });
    const server = await serveSite(folder);
    try {
        await use(folder, siteAddress(server));
    } finally {
        await server.close();
        rmSync(folder, { recursive: true, force: true });
    }
}

// The site in the folder built again with a changed page: the page and
// the worker as the build writes them, their compressed copies gone.
function rebuild(folder, newRelease)
{
    const index = readFileSync(join(folder, 'index.html'), 'utf8');
    writeFileSync(join(folder, 'index.html'), index.replace('</head>', '<meta name="release" content="next">\n</head>'));
    for (const file of ['sw.js', 'index.html'])
        for (const suffix of ['.br', '.gz'])
            rmSync(join(folder, file + suffix), { force: true });
    execFileSync('cmake', [`-DSITE=${folder}`, `-DTEMPLATE=${workerTemplate}`, `-DRELEASE=${newRelease}`,
        '-P', workerWriter]);
}

// Chromium checks for the new worker a while after the page has loaded, not
// at once: the old cache went 3 to 4 s after the visit, idle or busy, which
// the usual 5 s wait left too little room for.
const updateCheck = { timeout: 20_000 };

for (const [change, newRelease] of [['a new release', `${release}.next`], ['a rebuild of the same release', release]]) {
    test(`${change} is fetched on the next visit and shown from the one after`, async ({ context, page }) => {
        await withSiteCopy([], async (folder, address) => {
            await page.goto(address);
            await serviceWorkerInControl(page);
            const oldCache = cacheOf(folder, address);
            expect(await cacheNames(page)).toEqual([oldCache]);

            rebuild(folder, newRelease);
            const newCache = cacheOf(folder, address);
            expect(newCache).not.toBe(oldCache);
            // The next visit is the old page, from the cache, while the
            // browser finds the new worker, which copies the new site.
            const visit = Date.now();
            await page.goto(address);
            await expect(page.locator('meta[name="release"]')).toHaveCount(0);
            await expect.poll(() => cacheNames(page), updateCheck).toEqual([newCache]);
            console.log(`figure: ${change}: the new site copied ${Date.now() - visit} ms after the next visit began`);
            await context.setOffline(true);
            await page.reload();
            await expect(page.locator('meta[name="release"]')).toHaveAttribute('content', 'next');
            await doTypicalEvent(page);
        });
    });
}

test('the caches of another app and of another copy of the site are kept', async ({ context, page }) => {
    await withSiteCopy(['a', 'b'], async (folder, address) => {
        const [first, second] = [`${address}a/`, `${address}b/`];
        await page.goto(first);
        await serviceWorkerInControl(page);
        await page.evaluate(async () => (await caches.open('another app')).put('/another', new Response('kept')));
        await page.goto(second);
        await serviceWorkerInControl(page);
        const firstCache = cacheOf(join(folder, 'a'), first);
        expect((await cacheNames(page)).sort()).toEqual(['another app', firstCache, cacheOf(join(folder, 'b'), second)].sort());

        // The second copy's next site replaces its own cache only.
        rebuild(join(folder, 'b'), release);
        await page.goto(second);
        await expect.poll(async () => (await cacheNames(page)).sort(), updateCheck)
            .toEqual(['another app', firstCache, cacheOf(join(folder, 'b'), second)].sort());

        await context.setOffline(true);
        await page.goto(first);
        await doTypicalEvent(page);
        expect(await page.evaluate(async () => (await (await caches.open('another app')).match('/another')).text()))
            .toBe('kept');
    });
});

test('another address of the site is not the page: the server\'s answer, offline a page that says so', async ({ context, page, site }) => {
    await page.goto(site);
    await serviceWorkerInControl(page);
    const deeper = `${site}deeper/path`;
    const online = await page.goto(deeper);
    expect(online.status()).toBe(404);
    expect(online.fromServiceWorker()).toBe(true);

    await context.setOffline(true);
    const offline = await page.goto(deeper);
    expect(offline.status()).toBe(503);
    await expect(page).toHaveTitle(mainWindow.title);
    await expect(page.locator('body')).toHaveText(core.offlinePageText());
    // The page itself, with a query, is still the page.
    await page.goto(`${site}index.html?from=bookmark`);
    await doTypicalEvent(page);
});

test('a failed copy of the site leaves no cache behind', async ({ page }) => {
    await withSiteCopy([], async (folder, address) => {
        rmSync(join(folder, 'icons', 'zadacha2-512.png'));
        await page.goto(address);
        await page.locator('html[data-ready]').waitFor();
        // The page's own registration, or its next try if that one is over;
        // a registration left with no worker at all has failed too.
        const state = await page.evaluate(async () => {
            const worker = (await navigator.serviceWorker.register('sw.js')).installing;
            if (worker && worker.state !== 'redundant')
                await new Promise((done) => worker.addEventListener('statechange', () => worker.state === 'redundant' && done()));
            return worker?.state ?? 'redundant';
        });
        expect(state).toBe('redundant');
        expect(await cacheNames(page)).toEqual([]);
    });
});

// Buttons in an order that leaves the window last: each button of the window
// that is shown and enabled is pressed, those that open a dialog next to
// last and those that show the other window at the end.
function buttonsInSessionOrder(window)
{
    const rank = (button) => {
        const effects = effectsOf(window, button);
        return effects.has('showWindow') ? 2 : effects.has('openDialog') ? 1 : 0;
    };
    return buttonsOf(window).sort((first, second) => rank(first) - rank(second));
}

// Whether a learner can reach the button now: shown, enabled, and what lies
// at its centre is the button itself (not clipped by the window as wide as it
// is, nor covered). Asked at once, so that a busy machine cannot make a
// button that is there look as if it were not.
async function reachable(element)
{
    if (!await element.isVisible() || !await element.isEnabled())
        return false;
    return element.evaluate((node) => {
        const box = node.getBoundingClientRect();
        const hit = document.elementFromPoint(box.x + box.width / 2, box.y + box.height / 2);
        return hit !== null && node.contains(hit);
    });
}

// Presses each of the buttons that a learner can reach now.
async function pressShownButtons(page, window, buttons, pressed)
{
    for (const button of buttons) {
        const element = control(page, window, button.name);
        if (await reachable(element)) {
            await element.click();
            pressed.add(button.name);
        }
    }
}

test('a whole session asks only the page\'s origin and stores nothing but the offline copy', async ({ context, page, site }) => {
    const faults = watchForFaults(page);
    const requests = [];
    context.on('request', (request) => requests.push({ url: request.url(), worker: !!request.serviceWorker() }));

    await page.goto(site);
    await serviceWorkerInControl(page);
    let digit = 0;
    for (const box of inputsOf(mainWindow)) {
        await control(page, mainWindow, box.name).click();
        await page.keyboard.type(String(++digit % 10));
    }
    // Twice: the first pass opens the panel whose buttons the second presses.
    const pressed = new Set();
    const mainButtons = buttonsInSessionOrder(mainWindow);
    await pressShownButtons(page, mainWindow, mainButtons.slice(0, -1), pressed);
    await pressShownButtons(page, mainWindow, mainButtons, pressed);
    expect([...pressed].sort()).toEqual(mainButtons.map((button) => button.name).sort());
    await expect(page.locator(`#${helpWindow.name}`)).toBeVisible();

    const aboutBox = JSON.parse(core.aboutBoxDescription());
    let dialogs = 0;
    for (const button of buttonsInSessionOrder(helpWindow)) {
        await control(page, helpWindow, button.name).click();
        const dialog = page.locator('dialog[open]');
        if (await dialog.isVisible()) {
            await dialog.getByRole('button', { name: aboutBox.button }).click();
            await expect(dialog).toBeHidden();
            ++dialogs;
        }
    }
    expect(dialogs).toBe(1);
    await expect(page.locator(`#${mainWindow.name}`)).toBeVisible();
    await page.reload();
    await expect(control(page, mainWindow, mainWindow.firstFocus)).toBeFocused();

    const origin = new URL(site).origin;
    // The service worker's own requests are among those watched.
    expect(requests.filter((request) => request.worker).length).toBeGreaterThan(0);
    expect(requests.filter((request) => new URL(request.url).origin !== origin)).toEqual([]);
    expect(await context.cookies()).toEqual([]);
    expect(await page.evaluate(async () => ({
        localStorage: localStorage.length,
        sessionStorage: sessionStorage.length,
        indexedDB: (await indexedDB.databases()).length,
        caches: await caches.keys(),
    }))).toEqual({ localStorage: 0, sessionStorage: 0, indexedDB: 0, caches: [cacheOf(siteDir, site)] });
    expect(faults).toEqual([]);
});

test('the policy runs no inline script and applies no inline style, even without the server\'s header', async ({ page, site }) => {
    const faults = watchForFaults(page);
    // As if the page had been tampered with on its way, on a host that sends
    // no policy header: only the page's meta tag stands in the way.
    await page.route(site, async (route) => {
        const response = await route.fetch();
        const headers = { ...response.headers() };
        delete headers['content-security-policy'];
        delete headers['content-encoding'];
        delete headers['content-length'];
        const body = (await response.text()).replace('</body>',
            '<script>document.documentElement.dataset.injected = "script";</script>'
            + '<style>body { outline: 7px solid rgb(255, 0, 0) }</style></body>');
        await route.fulfill({ response, headers, body });
    });
    await page.goto(site);
    await expect(control(page, mainWindow, mainWindow.firstFocus)).toBeFocused();
    await page.evaluate(() => {
        const script = document.createElement('script');
        script.textContent = 'document.documentElement.dataset.injected = "added script";';
        document.head.append(script);
    });
    expect(await page.evaluate(() => document.documentElement.dataset.injected)).toBeUndefined();
    expect(await page.evaluate(() => getComputedStyle(document.body).outlineWidth)).not.toBe('7px');
    // Each refusal is reported, and nothing else went wrong.
    expect(faults.filter((fault) => !fault.includes('Content Security Policy') && !fault.includes('CSP violation')))
        .toEqual([]);
    expect(faults.filter((fault) => fault.startsWith('console: CSP violation: script-src-elem')).length).toBe(2);
    expect(faults.filter((fault) => fault.startsWith('console: CSP violation: style-src-elem')).length).toBe(1);

    // The project's server sends the same policy, with what only a header can say.
    const meta = await page.locator('meta[http-equiv="Content-Security-Policy"]').getAttribute('content');
    const header = (await page.request.get(site)).headers()['content-security-policy'];
    expect(header).toBe(`${meta}; frame-ancestors 'none'`);
});

test('no page of another origin may show the page in a frame', async ({ page, site }) => {
    // Another origin of the same machine (a page fulfilled by the test would
    // count as a public one, which may not reach the machine at all).
    const framer = createServer((request, response) => response.writeHead(200, { 'Content-Type': 'text/html' })
        .end(`<!DOCTYPE html><iframe src="${site}" width="800" height="600"></iframe>`));
    await new Promise((done) => framer.listen(0, '127.0.0.1', done));
    try {
        const messages = [];
        page.on('console', (message) => messages.push(message.text()));
        const refused = page.waitForEvent('requestfailed', (request) => request.url() === site);
        await page.goto(`http://127.0.0.1:${framer.address().port}/`);
        expect((await refused).failure().errorText).toBe('net::ERR_BLOCKED_BY_RESPONSE');
        expect(messages.join('\n')).toContain("violates the following Content Security Policy directive: \"frame-ancestors 'none'\"");
        expect(page.frames().map((frame) => frame.url())).not.toContain(site);
    } finally {
        framer.close();
    }
});

test('the page is installable, under the main window\'s title and colour, with the program\'s icon', async ({ page, site }) => {
    await page.goto(site);
    await serviceWorkerInControl(page);
    const devtools = await page.context().newCDPSession(page);
    expect((await devtools.send('Page.getAppManifest')).errors).toEqual([]);
    // The tests' browser contexts are private windows, where nothing installs.
    const { installabilityErrors } = await devtools.send('Page.getInstallabilityErrors');
    expect(installabilityErrors.filter((error) => error.errorId !== 'in-incognito')).toEqual([]);
    const fields = await page.evaluate(async () => {
        const link = document.querySelector('link[rel="manifest"]');
        return (await fetch(link.href)).json();
    });
    expect(fields).toMatchObject({
        name: mainWindow.title,
        short_name: mainWindow.title,
        display: 'standalone',
        background_color: mainWindow.background,
    });
    // Each icon is a picture of the size the manifest says.
    for (const icon of fields.icons.filter((entry) => entry.type === 'image/png')) {
        const size = await page.evaluate(async (src) => {
            const bitmap = await createImageBitmap(await (await fetch(src)).blob());
            return `${bitmap.width}x${bitmap.height}`;
        }, icon.src);
        expect(size).toBe(icon.sizes);
    }
});

test('the page asks at once for every script, face and the core it draws with, and for nothing it does not use', async ({ page, site }) => {
    const fetched = new Set();
    page.on('request', (request) => {
        if (!['document', 'stylesheet', 'image', 'manifest'].includes(request.resourceType()))
            fetched.add(new URL(request.url()).pathname);
    });
    await page.goto(site);
    await page.locator('html[data-ready]').waitFor();
    const { preloaded, named } = await page.evaluate(() => ({
        preloaded: [...document.querySelectorAll('link[rel="preload"], link[rel="modulepreload"]')]
            .map((link) => new URL(link.href).pathname),
        named: [...document.querySelectorAll('script[src], link[rel="icon"]')]
            .map((element) => new URL(element.src ?? element.href).pathname),
    }));
    // What the document names itself needs no hint; the rest does.
    expect([...fetched].filter((path) => !named.includes(path)).sort()).toEqual([...preloaded].sort());
});
