// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// node offlinepage.mjs CORE_MODULE OUTPUT
// Writes the short page that the service worker shows, with the network
// gone, for an address of the site that is not the exercise: the core's
// text under the main window's title. Nothing but the text: the page is
// shown at any depth of the site, where no relative address would hold.
import { writeFileSync } from 'node:fs';

import { loadCore } from './nodecore.mjs';

const [coreModule, output] = process.argv.slice(2);
if (!coreModule || !output) {
    console.error('usage: node offlinepage.mjs CORE_MODULE OUTPUT');
    process.exit(2);
}

const core = await loadCore(coreModule);
const mainWindow = JSON.parse(core.windowDescription('Form1'));
const escaped = (text) => text.replace(/[&<>"]/g, (c) => `&#${c.charCodeAt(0)};`);
writeFileSync(output, `<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="default-src 'none'">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>${escaped(mainWindow.title)}</title>
</head>
<body>
<p>${escaped(core.offlinePageText())}</p>
</body>
</html>
`);
