// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// node publish-site.mjs BUILT SITE
// Makes the folder SITE, which a server may be serving, the same as BUILT,
// the folder the build writes: the last step of the web build. Each file
// that is new or changed is copied beside its place under a hidden name
// (which the server refuses, as every dotfile) and renamed over it, so that
// a visitor gets the old file or the new one, whole, never one being
// written. A file's compressed copies go before it, so that no browser gets
// a copy older than the file; the pages go after the files they load, and
// the service worker, which lists them all, last. Files the build no longer
// makes go, each before its copies. Unchanged files are left alone: their
// dates, and so the server's ETags, stay.
import {
    copyFileSync, existsSync, mkdirSync, readdirSync, readFileSync, renameSync, rmSync, rmdirSync,
    statSync, utimesSync,
} from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

const copySuffix = /\.(br|gz)$/;

// The order files are put in place: copies before their file, the files a
// page loads before the pages, the service worker last.
function rank(file) {
    const original = file.replace(copySuffix, '');
    const group = original === 'sw.js' ? 2 : original.endsWith('.html') ? 1 : 0;
    return group * 2 + (original === file ? 1 : 0);
}

function byRank(a, b) {
    return rank(a) - rank(b) || (a < b ? -1 : a > b ? 1 : 0);
}

// Every regular file under folder, as paths relative to it.
function filesUnder(folder) {
    if (!existsSync(folder))
        return [];
    return readdirSync(folder, { recursive: true, withFileTypes: true })
        .filter((entry) => entry.isFile())
        .map((entry) => join(entry.parentPath ?? entry.path, entry.name).slice(folder.length + 1));
}

function sameContent(a, b) {
    return existsSync(b) && statSync(a).size === statSync(b).size && readFileSync(a).equals(readFileSync(b));
}

// Copies source over target by a rename. A file of the same size written
// within the same second would keep the server's ETag (its date and size),
// and a browser its old copy: the new one is dated a second later.
function replace(source, target) {
    mkdirSync(dirname(target), { recursive: true });
    const hidden = join(dirname(target), `.${target.slice(dirname(target).length + 1)}.publishing-${process.pid}`);
    copyFileSync(source, hidden);
    if (existsSync(target)) {
        const before = statSync(target);
        const after = statSync(hidden);
        if (before.size === after.size && Math.floor(after.mtimeMs / 1000) <= Math.floor(before.mtimeMs / 1000)) {
            const later = Math.floor(before.mtimeMs / 1000) + 1;
            utimesSync(hidden, later, later);
        }
    }
    renameSync(hidden, target);
}

// Folders left empty once their files are gone, deepest first.
function removeEmptyFolders(folder, root) {
    for (const entry of readdirSync(folder, { withFileTypes: true })) {
        if (entry.isDirectory())
            removeEmptyFolders(join(folder, entry.name), root);
    }
    if (folder !== root && readdirSync(folder).length === 0)
        rmdirSync(folder);
}

export function publishSite(builtFolder, siteFolder) {
    const built = resolve(builtFolder);
    const site = resolve(siteFolder);
    const files = filesUnder(built).sort(byRank);
    if (!files.includes('index.html'))
        throw new Error(`no web page in ${built}`);
    mkdirSync(site, { recursive: true });
    let changed = 0;
    for (const file of files) {
        if (!sameContent(join(built, file), join(site, file))) {
            replace(join(built, file), join(site, file));
            ++changed;
        }
    }
    const kept = new Set(files);
    const gone = filesUnder(site).filter((file) => !kept.has(file)).sort(byRank).reverse();
    for (const file of gone)
        rmSync(join(site, file));
    removeEmptyFolders(site, site);
    return { changed, removed: gone.length };
}

if (process.argv[1] && import.meta.url === pathToFileURL(resolve(process.argv[1])).href) {
    if (process.argv.length !== 4) {
        console.error('usage: node publish-site.mjs BUILT SITE');
        process.exit(2);
    }
    const { changed, removed } = publishSite(process.argv[2], process.argv[3]);
    console.log(`publish-site: ${changed} files put in place, ${removed} removed`);
}
