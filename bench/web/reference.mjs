// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// node reference.mjs SITE OUTPUT
// Writes the bench's bare reference page into the folder OUTPUT: the main
// window as the page first shows it (the core's description, with the
// effects of the window's load), every control as a plain static HTML
// element at its place with its caption, in the page's own faces (its
// @font-face rules and font files, copied), one style sheet, and no script
// at all. It is served as the page is, under the same policy.
import { copyFileSync, mkdirSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';

import { loadCore } from '../../web/offline/nodecore.mjs';

const [site, output] = process.argv.slice(2);
if (!site || !output) {
    console.error('usage: node reference.mjs SITE OUTPUT');
    process.exit(2);
}

const twipsPerPixel = 15;
const px = (twips) => `${Math.round(twips / twipsPerPixel)}px`;

const core = await loadCore(join(site, 'core/zadacha2core.js'));
const window = JSON.parse(core.windowDescription('Form1'));
// The window as the exercise starts it: its width and the controls it hides.
const started = JSON.parse(new core.Exercise().start('', '0', ','));
const clientWidth = started.find((op) => op.op === 'setClientWidth')?.twips ?? window.clientWidth;
const visibility = Object.fromEntries(started.filter((op) => op.op === 'setShown')
    .map((op) => [op.control, op.shown]));

// The page's faces: every @font-face rule of its style sheets, with the
// files they name copied beside the reference, under the same relative path.
function fontFaces()
{
    const rules = [];
    const sheets = readdirSync(site, { recursive: true }).filter((name) => name.endsWith('.css'));
    for (const sheet of sheets) {
        const text = readFileSync(join(site, sheet), 'utf8');
        for (const rule of text.match(/@font-face\s*{[^}]*}/g) ?? []) {
            rules.push(rule.replace(/url\(\s*['"]?([^'")]+)['"]?\s*\)/g, (whole, url) => {
                const file = join(dirname(sheet), url);
                mkdirSync(dirname(join(output, file)), { recursive: true });
                copyFileSync(join(site, file), join(output, file));
                return `url("${file}")`;
            }));
        }
    }
    if (rules.length === 0)
        throw new Error(`no @font-face rule in the style sheets of ${site}`);
    return rules;
}

const escapeHtml = (text) =>
    text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');

function fontCss(role, family)
{
    const font = window.fonts[role];
    return `font: ${font.italic ? 'italic ' : ''}${font.bold ? 'bold ' : ''}${font.pixelSize}px "${family}"`;
}

function placeCss(control)
{
    if (control.kind === 'Line') {
        const left = Math.min(control.x1, control.x2);
        const top = Math.min(control.y1, control.y2);
        const vertical = control.x1 === control.x2;
        const edge = `${control.pen.width}px ${control.pen.style === 'Dash' ? 'dashed' : 'solid'} ${
            control.pen.colour}`;
        return `left: ${px(left)}; top: ${px(top)}; ${vertical ? 'height' : 'width'}: ${
            px(vertical ? Math.abs(control.y2 - control.y1) : Math.abs(control.x2 - control.x1))}; border-${
            vertical ? 'left' : 'top'}: ${edge}`;
    }
    const rules = [`left: ${px(control.left)}`, `top: ${px(control.top)}`, `width: ${px(control.width)}`,
        `height: ${px(control.height)}`];
    if (control.background)
        rules.push(`background: ${control.background}`);
    if (control.alignment === 'Center')
        rules.push('text-align: center');
    if (control.circle) {
        rules.push(`border-radius: 50%; background: ${control.circle.fill}`,
            `border: ${control.circle.outlineWidth}px solid ${control.circle.outline}`);
    }
    return rules.join('; ');
}

function element(control, children)
{
    const id = `id="${control.name}"`;
    const hidden = visibility[control.name] === false ? ' hidden' : '';
    const text = escapeHtml(control.text ?? '');
    switch (control.kind) {
    case 'TextBox':
        return `<input ${id} value="${text}"${control.maxLength ? ` maxlength="${control.maxLength}"` : ''}${
            control.enabled ? '' : ' disabled'}${control.readOnly ? ' readonly' : ''}${hidden}>`;
    case 'PushButton':
        return `<button ${id}${control.enabled ? '' : ' disabled'}${hidden}>${text}</button>`;
    case 'Frame':
        return `<fieldset ${id}${hidden}><legend>${text}</legend>${children.join('')}</fieldset>`;
    default:
        return `<div ${id}${hidden}>${text}</div>`;
    }
}

const faces = fontFaces();
const family = faces[0].match(/font-family:\s*['"]?([^'";]+)['"]?/)[1];
const controls = window.controls;
// Topmost first in the table: the document lists them bottom first, so that
// each later element lies above the earlier ones, as on the desktop.
const bottomFirst = [...controls].reverse();
const childrenOf = (parent) =>
    bottomFirst.filter((control) => control.parent === parent).map((control) => element(control, childrenOf(control.name)));

const css = [
    ...faces,
    'body { margin: 0 }',
    `.window { position: relative; overflow: hidden; width: ${px(clientWidth)}; height: ${px(window.clientHeight)}; background: ${
        window.background}; ${fontCss('Default', family)} }`,
    '.window * { position: absolute; box-sizing: border-box; margin: 0; padding: 0; white-space: pre-line }',
    '.window [hidden] { display: none }',
    '.window legend { position: static }',
    ...controls.map((control) => `#${control.name} { ${placeCss(control)}; ${fontCss(control.font ?? 'Default', family)} }`),
];

const html = `<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>${escapeHtml(window.title)}</title>
<link rel="stylesheet" href="style.css">
</head>
<body>
<div class="window">${childrenOf(null).join('\n')}</div>
</body>
</html>
`;
mkdirSync(output, { recursive: true });
writeFileSync(join(output, 'index.html'), html);
writeFileSync(join(output, 'style.css'), `${css.join('\n')}\n`);
