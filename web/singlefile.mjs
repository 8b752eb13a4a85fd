// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// node singlefile.mjs SITE PAGE_SOURCES TEMPLATE OUTPUT
// Writes the exercise as one HTML file that opens from a folder (file://)
// and asks for nothing: the page's modules bundled by Debian's esbuild into
// one inline module, with the core in the place of the site's module
// (singlecore.js, which carries the WebAssembly), the style sheets inline
// with the faces and icons as data: addresses, both minified, and a policy
// that allows the inline script and style by their hashes only.
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { gzipSync } from 'node:zlib';

import { escaped } from './firstframe.mjs';
import { loadCore } from './offline/nodecore.mjs';

const [site, sources, template, output] = process.argv.slice(2);
if (!output) {
    console.error('usage: node singlefile.mjs SITE PAGE_SOURCES TEMPLATE OUTPUT');
    process.exit(2);
}

const mediaTypes = { '.svg': 'image/svg+xml', '.woff2': 'font/woff2' };
// The one image a module names by its address, which here is its data.
const moduleIcon = 'icons/zadacha2-16.svg';

function dataUrl(file) {
    const type = mediaTypes[path.extname(file)];
    if (!type)
        throw new Error(`no media type for ${file}`);
    return `data:${type};base64,${readFileSync(file).toString('base64')}`;
}

function esbuild(options, input) {
    return execFileSync('esbuild', [...options, '--log-level=warning'],
        { input, maxBuffer: 1 << 26 }).toString('utf8');
}

// The page's modules as the site has them, but for the core: its folder
// holds singlecore.js under the module's name, the built glue it wraps and
// the WebAssembly, compressed, which esbuild takes in as bytes.
function bundledScript() {
    const staging = mkdtempSync(path.join(tmpdir(), 'zadacha2-single-'));
    try {
        cpSync(path.join(sources, 'js'), path.join(staging, 'js'), { recursive: true });
        cpSync(path.join(sources, 'singlecore.js'), path.join(staging, 'core/zadacha2core.js'));
        cpSync(path.join(site, 'core/zadacha2core.js'), path.join(staging, 'core/glue.js'));
        writeFileSync(path.join(staging, 'core/zadacha2core.wasm.gz'),
            gzipSync(readFileSync(path.join(site, 'core/zadacha2core.wasm')), { level: 9 }));
        const script = esbuild(['--bundle', '--minify', '--format=esm', '--target=es2022',
            '--loader:.gz=binary', path.join(staging, 'js/single.js')]);
        const pieces = script.split(JSON.stringify(moduleIcon));
        if (pieces.length !== 2)
            throw new Error(`the page's modules name ${moduleIcon} ${pieces.length - 1} times, not once`);
        return pieces.join(JSON.stringify(dataUrl(path.join(site, moduleIcon))));
    } finally {
        rmSync(staging, { recursive: true, force: true });
    }
}

function styles() {
    const fontsFolder = path.join(site, 'fonts');
    const fonts = readFileSync(path.join(fontsFolder, 'fonts.css'), 'utf8')
        .replace(/url\("([^"]+\.woff2)"\)/g, (_, face) => `url("${dataUrl(path.join(fontsFolder, face))}")`);
    // The site's style sheet names the faces' files too; here they come as data.
    const style = readFileSync(path.join(site, 'style.css'), 'utf8')
        .replace(/@font-face\s*{[^}]*}\s*/g, '');
    return esbuild(['--minify', '--loader=css'], `${fonts}\n${style}`);
}

// Inside a script or style element no text may end it early.
function checkInline(text, tag) {
    if (text.toLowerCase().includes(`</${tag}`) || text.includes('<!--'))
        throw new Error(`the inline ${tag} holds text that would end it`);
    return text;
}

function sha256(text) {
    return `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;
}

const script = checkInline(bundledScript(), 'script');
const style = checkInline(styles(), 'style');
const policy = [
    "default-src 'none'",
    `script-src ${sha256(script)} 'wasm-unsafe-eval'`,
    `style-src ${sha256(style)}`,
    'font-src data:',
    'img-src data:',
    "base-uri 'none'",
    "form-action 'none'",
].join('; ');
// The page's texts from the core, as the site's page has them.
const core = await loadCore(path.join(site, 'core/zadacha2core.js'));
const texts = JSON.parse(core.pageDescription());
const page = readFileSync(template, 'utf8')
    .replace('@TITLE@', () => escaped(texts.title))
    .replace('@DESCRIPTION@', () => escaped(texts.description))
    .replace('@HEADING@', () => escaped(texts.heading))
    .replace('@INSTRUCTION@', () => escaped(texts.instruction))
    .replace('@ACTUAL_SIZE@', () => escaped(texts.actualSizeSwitch))
    .replace('@LOAD_FAILED@', () => escaped(texts.loadFailed))
    // The faces' licence goes with them, as it asks, to be read in the file.
    .replace('@FONTS_LICENCE@', () => escaped(texts.fontsLicence))
    .replace('@FONTS_LICENCE_TEXT@', () => escaped(readFileSync(path.join(site, 'fonts/LICENSE-ParaType.txt'), 'utf8')))
    .replace('@POLICY@', () => policy)
    .replace('@ICON@', () => dataUrl(path.join(site, 'icons/zadacha2.svg')))
    .replace('@STYLE@', () => style)
    .replace('@SCRIPT@', () => script);
writeFileSync(output, page);
