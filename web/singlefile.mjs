// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// node singlefile.mjs SITE PAGE_SOURCES TEMPLATE OUTPUT
// Writes the exercise as one HTML file that opens from a folder (file://)
// and asks for nothing: the page's modules joined into one inline module
// (each module a function that the others await, its imports rewritten),
// the core's WebAssembly handed to it as bytes, the style sheets inline with
// the faces and icons as data: addresses, both minified, and a policy that
// allows the inline script and style by their hashes only.
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { gzipSync } from 'node:zlib';

import { escaped } from './firstframe.mjs';
import { loadCore } from './offline/nodecore.mjs';

const [site, sources, template, output] = process.argv.slice(2);
if (!output) {
    console.error('usage: node singlefile.mjs SITE PAGE_SOURCES TEMPLATE OUTPUT');
    process.exit(2);
}

const entry = 'js/single.js';
const coreModule = 'core/zadacha2core.js';
const mediaTypes = { '.svg': 'image/svg+xml', '.woff2': 'font/woff2' };

function dataUrl(file) {
    const type = mediaTypes[path.extname(file)];
    if (!type)
        throw new Error(`no media type for ${file}`);
    return `data:${type};base64,${readFileSync(file).toString('base64')}`;
}

// The page's own modules are its sources; the core is the built one.
function moduleText(name) {
    return readFileSync(name === coreModule ? path.join(site, name) : path.join(sources, name),
        'utf8');
}

// A module's imports and exports, as this page writes them: one statement
// on one line, relative paths only.
const staticImport = /^import\s+(?:(\w+)|\{([^}]*)\})\s+from\s+'([^']+)';$/gm;
const dynamicImport = /\bimport\('([^']+)'\)/g;
const exportDeclaration = /^export\s+(default\s+)?(async\s+function|function|class|const|let)\s+(\w+)/gm;
const exportDefault = /^export\s+default\s+(\w+);$/gm;

function resolve(from, importPath) {
    if (!importPath.startsWith('.'))
        throw new Error(`${from}: only relative imports can be joined, not ${importPath}`);
    return path.posix.normalize(path.posix.join(path.posix.dirname(from), importPath));
}

// One module as a function of the module loader's, which gives back its
// exports. The page's modules name their images by address; each becomes
// its data.
function wrapModule(name, modules, pending) {
    const exports = [];
    let code = moduleText(name)
        .replace(staticImport, (_, defaultName, names, importPath) => {
            const target = resolve(name, importPath);
            pending.push(target);
            if (defaultName)
                return `const ${defaultName} = (await __import('${target}')).default;`;
            const bindings = names.split(',').map((binding) => binding.trim()).filter(Boolean)
                .map((binding) => binding.replace(/\s+as\s+/, ': '));
            return `const { ${bindings.join(', ')} } = await __import('${target}');`;
        })
        .replace(dynamicImport, (_, importPath) => {
            const target = resolve(name, importPath);
            pending.push(target);
            return `__import('${target}')`;
        })
        .replace(exportDefault, (_, value) => {
            exports.push(`default: ${value}`);
            return '';
        })
        .replace(exportDeclaration, (_, isDefault, kind, declared) => {
            exports.push(isDefault ? `default: ${declared}` : declared);
            return `${kind} ${declared}`;
        })
        .replace(/'(icons\/[\w.-]+\.svg)'/g, (_, icon) => `'${dataUrl(path.join(site, icon))}'`);
    if (/^\s*(import|export)\b/m.test(code))
        throw new Error(`${name}: an import or export this joiner does not know`);
    if (name === coreModule) {
        // The core instantiates its WebAssembly from these bytes instead
        // of fetching the file beside it; they travel compressed, which
        // keeps the file small (base64 compresses badly), and the browser
        // unpacks them.
        const wasm = gzipSync(readFileSync(path.join(site, coreModule.replace(/\.js$/, '.wasm'))),
            { level: 9 });
        code += `\nconst __packedWasm = Uint8Array.from(atob('${wasm.toString('base64')}'),`
            + ' (c) => c.charCodeAt(0));\n'
            + 'const __unpackWasm = () => new Response(new Blob([__packedWasm]).stream()'
            + ".pipeThrough(new DecompressionStream('gzip'))).arrayBuffer();\n";
        exports.length = 0;
        exports.push('default: async (settings = {}) => '
            + 'createCore({ ...settings, wasmBinary: await __unpackWasm() })');
    }
    modules.set(name, `__modules.set('${name}', async () => {\n${code}\nreturn { ${exports.join(', ')} };\n});`);
}

function joinModules() {
    const modules = new Map();
    const pending = [entry];
    while (pending.length > 0) {
        const name = pending.pop();
        if (!modules.has(name))
            wrapModule(name, modules, pending);
    }
    const loader = [
        'const __modules = new Map();',
        'const __loaded = new Map();',
        // Each module runs once, at its first import, as ES modules do.
        'function __import(name) {',
        '    if (!__loaded.has(name))',
        '        __loaded.set(name, __modules.get(name)());',
        '    return __loaded.get(name);',
        '}',
    ].join('\n');
    return `${loader}\n${[...modules.values()].join('\n')}\nawait __import('${entry}');\n`;
}

function styles() {
    const fontsFolder = path.join(site, 'fonts');
    const fonts = readFileSync(path.join(fontsFolder, 'fonts.css'), 'utf8')
        .replace(/url\("([^"]+\.woff2)"\)/g, (_, face) => `url("${dataUrl(path.join(fontsFolder, face))}")`);
    // The site's style sheet names the faces' files too; here they come as data.
    const style = readFileSync(path.join(site, 'style.css'), 'utf8')
        .replace(/@font-face\s*{[^}]*}\s*/g, '');
    return `${fonts}\n${style}`;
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

// Debian's esbuild takes out what only a reader needs (spaces, comments,
// long local names): the file is handed out and opened, not read.
function minified(text, loader) {
    const options = ['--minify', `--loader=${loader}`, '--log-level=warning'];
    if (loader === 'js')
        options.push('--format=esm', '--target=es2022');
    return execFileSync('esbuild', options, { input: text, maxBuffer: 1 << 26 }).toString('utf8');
}

const script = checkInline(minified(joinModules(), 'js'), 'script');
const style = checkInline(minified(styles(), 'css'), 'style');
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
    // The faces' licence goes with them, as it asks, to be read in the file.
    .replace('@FONTS_LICENCE@', () => escaped(texts.fontsLicence))
    .replace('@FONTS_LICENCE_TEXT@', () => escaped(readFileSync(path.join(site, 'fonts/LICENSE-ParaType.txt'), 'utf8')))
    .replace('@POLICY@', () => policy)
    .replace('@ICON@', () => dataUrl(path.join(site, 'icons/zadacha2.svg')))
    .replace('@STYLE@', () => style)
    .replace('@SCRIPT@', () => script);
writeFileSync(output, page);
