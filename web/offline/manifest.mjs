// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// node manifest.mjs CORE_MODULE OUTPUT ICON...   (ICON: path:size, e.g. icons/zadacha2-192.png:192,
//                                                 or icons/zadacha2.svg:any)
// Writes the web app manifest from the core's description of the main
// window: the name under which the page is installed is the window's
// title, and the colour behind it while it starts is the window's.
import { writeFileSync } from 'node:fs';

import { loadCore } from './nodecore.mjs';

const [coreModule, output, ...icons] = process.argv.slice(2);
if (!coreModule || !output || icons.length === 0) {
    console.error('usage: node manifest.mjs CORE_MODULE OUTPUT ICON:SIZE...');
    process.exit(2);
}

const core = await loadCore(coreModule);
// The window shown first names the app and gives its colour.
const mainWindow = JSON.parse(core.windowDescription(JSON.parse(core.windowNames())[0]));

const iconTypes = { png: 'image/png', svg: 'image/svg+xml' };
function iconEntry(argument)
{
    const [src, size] = argument.split(':');
    const type = iconTypes[src.split('.').pop()];
    return { src, sizes: size === 'any' ? 'any' : `${size}x${size}`, type };
}

const manifest = {
    id: './',
    name: mainWindow.title,
    short_name: mainWindow.title,
    lang: 'ru',
    dir: 'ltr',
    start_url: './',
    scope: './',
    display: 'standalone',
    background_color: mainWindow.background,
    theme_color: mainWindow.background,
    icons: icons.map(iconEntry),
};
writeFileSync(output, `${JSON.stringify(manifest, null, 2)}\n`);
