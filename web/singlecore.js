// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The core as the single file has it, in the place of the site's module
// (singlefile.mjs bundles it so): the same createCore(), its WebAssembly
// carried in the file instead of fetched beside it. The bytes travel
// compressed, which keeps the file small (base64 compresses badly), and the
// browser unpacks them.
import createModule from './glue.js';
import packedWasm from './zadacha2core.wasm.gz';

const unpackedWasm = () => new Response(new Blob([packedWasm]).stream()
    .pipeThrough(new DecompressionStream('gzip'))).arrayBuffer();

export default async function createCore(settings = {})
{
    return createModule({ ...settings, wasmBinary: await unpackedWasm() });
}
