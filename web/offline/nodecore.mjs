// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The core's WebAssembly module, run by Node at build time (for what the
// site says about itself) and by the bench. The module is built for
// browsers: Node is given its text as a module (it would take a .js file
// for CommonJS) and the bytes of the .wasm beside it, which a browser
// fetches.
import { readFileSync } from 'node:fs';

export async function loadCore(modulePath)
{
    const text = readFileSync(modulePath).toString('base64');
    const { default: createCore } = await import(`data:text/javascript;base64,${text}`);
    return createCore({
        wasmBinary: readFileSync(modulePath.replace(/\.js$/, '.wasm')),
        locateFile: (file) => file,
    });
}
