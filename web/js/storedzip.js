// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A ZIP archive with its files stored as they are (method 0), which every
// unzip and every learning management system reads: a package holds one
// page that is already as small as it gets and a short manifest, so
// compressing them would need a library for next to nothing. Written out
// here in a few lines, for the build (Node) and the teacher's page alike.

const crcTable = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; ++k)
        c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
});

function crc32(bytes) {
    let crc = 0xffffffff;
    for (const byte of bytes)
        crc = crcTable[(crc ^ byte) & 0xff] ^ (crc >>> 8);
    return (crc ^ 0xffffffff) >>> 0;
}

// Each file's fields: the version needed (2.0), the UTF-8 flag for the
// names, no compression, and the time 1980-01-01 00:00, so that the same
// files give the same bytes.
function header(signature, file, extra) {
    const fixed = [[signature, 4], [20, 2], [0x0800, 2], [0, 2], [0, 2], [0x21, 2],
        [file.crc, 4], [file.data.length, 4], [file.data.length, 4], [file.name.length, 2],
        [0, 2], ...extra];
    const bytes = new Uint8Array(fixed.reduce((size, [, width]) => size + width, 0)
        + file.name.length);
    const view = new DataView(bytes.buffer);
    let at = 0;
    for (const [value, width] of fixed) {
        if (width === 4)
            view.setUint32(at, value, true);
        else
            view.setUint16(at, value, true);
        at += width;
    }
    bytes.set(file.name, at);
    return bytes;
}

// files: [{ name, data }], data a Uint8Array or a text (UTF-8).
export function storedZip(files) {
    const encoder = new TextEncoder();
    const entries = files.map(({ name, data }) => {
        const bytes = typeof data === 'string' ? encoder.encode(data) : data;
        return { name: encoder.encode(name), data: bytes, crc: crc32(bytes) };
    });
    const parts = [];
    const central = [];
    let offset = 0;
    for (const entry of entries) {
        const local = header(0x04034b50, entry, []);
        // Central record: made by (2.0), then comment, disk, attributes, offset.
        const record = header(0x02014b50, entry, [[0, 2], [0, 2], [0, 2], [0, 4], [offset, 4]]);
        // The central record has "made by" before "needed": shift one field in.
        central.push(Uint8Array.of(...record.subarray(0, 4), 20, 0, ...record.subarray(4)));
        parts.push(local, entry.data);
        offset += local.length + entry.data.length;
    }
    const centralSize = central.reduce((size, record) => size + record.length, 0);
    const end = new Uint8Array(22);
    const view = new DataView(end.buffer);
    view.setUint32(0, 0x06054b50, true);
    view.setUint16(8, entries.length, true);
    view.setUint16(10, entries.length, true);
    view.setUint32(12, centralSize, true);
    view.setUint32(16, offset, true);
    return concat([...parts, ...central, end]);
}

function concat(chunks) {
    const bytes = new Uint8Array(chunks.reduce((size, chunk) => size + chunk.length, 0));
    let at = 0;
    for (const chunk of chunks) {
        bytes.set(chunk, at);
        at += chunk.length;
    }
    return bytes;
}

// The files of a stored ZIP such as storedZip() writes, by name.
export function storedFiles(zip) {
    const view = new DataView(zip.buffer, zip.byteOffset, zip.byteLength);
    const decoder = new TextDecoder();
    const files = new Map();
    for (let at = 0; view.getUint32(at, true) === 0x04034b50;) {
        const size = view.getUint32(at + 18, true);
        const nameLength = view.getUint16(at + 26, true);
        const start = at + 30 + nameLength + view.getUint16(at + 28, true);
        files.set(decoder.decode(zip.subarray(at + 30, at + 30 + nameLength)),
            zip.subarray(start, start + size));
        at = start + size;
    }
    return files;
}
