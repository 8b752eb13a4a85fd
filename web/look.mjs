// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the page's style sheet: the exercise's look (colours, the
// balloon's padding, the frames' caption indent) as custom properties, from
// the core, then the page's own rules, which use them.
//
// Usage: node look.mjs CORE.js STYLE.css OUTPUT.css
import { readFileSync, writeFileSync } from 'node:fs';

import { loadCore } from './offline/nodecore.mjs';

const [modulePath, stylePath, outputPath] = process.argv.slice(2);
const core = await loadCore(modulePath);
const look = JSON.parse(core.lookDescription());
const kebab = (name) => name.replace(/[A-Z]/g, (letter) => `-${letter.toLowerCase()}`);
const properties = Object.entries(look)
    .filter(([name]) => name !== 'twipsPerPixel')
    .map(([name, value]) => `    --${kebab(name)}: ${typeof value === 'number' ? `${value}px` : value};`);
const style = readFileSync(stylePath, 'utf8');
// The page's licence header stays first.
const headerEnd = style.indexOf('*/') + 2;
writeFileSync(outputPath, `${style.slice(0, headerEnd)}\n\n/* The exercise's look, from the core. */\n`
    + `:root {\n${properties.join('\n')}\n}\n${style.slice(headerEnd)}`);
