// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// node staticpage.mjs CORE_MODULE TEMPLATE OUTPUT FONTS STYLE STYLE_OUTPUT ICON
//     TEACHER_TEMPLATE TEACHER_OUTPUT
// Writes the page as the browser first gets it, from the core: the title
// and description that browsers and search engines read before any script
// runs, the heading, the instruction, the label of the switch to the
// window's own size, and the main window's first frame (firstframe.mjs);
// and the page's one style sheet, so that the first frame waits for one
// file only: its rules (STYLE) after the exercise's look from the core
// (look.mjs), the faces (FONTS, whose files are in fonts/), the first
// frame's places.
import { readFileSync, writeFileSync } from 'node:fs';

import { escaped, firstFrame } from './firstframe.mjs';
import { withLook } from './look.mjs';
import { usePixelRule } from './js/twips.js';
import { loadCore } from './offline/nodecore.mjs';

const [coreModule, template, output, fonts, style, styleOutput, iconUrl, teacherTemplate,
    teacherOutput] = process.argv.slice(2);
if (!teacherOutput) {
    console.error('usage: node staticpage.mjs CORE_MODULE TEMPLATE OUTPUT FONTS STYLE STYLE_OUTPUT '
        + 'ICON TEACHER_TEMPLATE TEACHER_OUTPUT');
    process.exit(2);
}

const core = await loadCore(coreModule);
usePixelRule(core.twipsToPixels);
const page = JSON.parse(core.pageDescription());
// The window shown first, as the exercise starts with no address.
const mainWindow = JSON.parse(core.windowDescription(JSON.parse(core.windowNames())[0]));
const exercise = new core.Exercise();
const frame = firstFrame(mainWindow, JSON.parse(exercise.start('', '0', ',')), iconUrl);
exercise.delete();

const texts = {
    URN_PAGE_TITLE: escaped(page.title),
    URN_PAGE_DESCRIPTION: escaped(page.description),
    URN_PAGE_HEADING: escaped(page.heading),
    URN_PAGE_INSTRUCTION: escaped(page.instruction),
    URN_PAGE_ACTUAL_SIZE: escaped(page.actualSizeSwitch),
    URN_PAGE_LOAD_FAILED: escaped(page.loadFailed),
    URN_PAGE_FIRST_FRAME: frame.html,
    URN_PAGE_TEACHER_TITLE: escaped(page.teacherTitle),
    URN_PAGE_TEACHER_DESCRIPTION: escaped(page.teacherDescription),
};
function filledIn(file) {
    return readFileSync(file, 'utf8').replace(/@(URN_PAGE_[A-Z_]+)@/g, (whole, name) => {
        if (!(name in texts))
            throw new Error(`${file}: nothing for ${whole}`);
        return texts[name];
    });
}
writeFileSync(output, filledIn(template));
writeFileSync(teacherOutput, filledIn(teacherTemplate));
const look = JSON.parse(core.lookDescription());
const faces = readFileSync(fonts, 'utf8').replace(/url\("([^"/]+)"\)/g, 'url("fonts/$1")');
writeFileSync(styleOutput, `${withLook(look, readFileSync(style, 'utf8'))}\n${faces}\n`
    + `/* The first frame (web/firstframe.mjs). */\n${frame.css}`);
