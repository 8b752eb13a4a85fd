// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The SCORM packages that the teacher's page saves for the sheet shown:
// the core's manifest, and the single file as the launch file, told its
// sheet by an attribute of its root element (which its policy's hashes do
// not cover), so that each learner gets a variant of that sheet.
import { storedFiles, storedZip } from './storedzip.js';

let keptPage = null;
let lastDownload = null;

// The single file keeps its own text, as it was opened, before anything
// changes it: that text is the packages' launch file.
export function keepLaunchPage() {
    // A comment (the licence) is written by the serializer too.
    const box = document.createElement('div');
    keptPage = [...document.childNodes].map((node) => {
        if (node.nodeType === Node.DOCUMENT_TYPE_NODE)
            return '<!DOCTYPE html>';
        box.replaceChildren(node.cloneNode(true));
        return node.outerHTML ?? box.innerHTML;
    }).join('\n');
}

// On the site, the launch file is taken out of the site's own package.
async function launchPage(core, launchName) {
    if (keptPage !== null)
        return keptPage;
    const response = await fetch(core.scormPackageName('12', ''));
    if (!response.ok)
        throw new Error(`${response.url}: ${response.status}`);
    const files = storedFiles(new Uint8Array(await response.arrayBuffer()));
    return new TextDecoder().decode(files.get(launchName));
}

export async function savePackage(core, { fileName, manifest, sheet }) {
    const [manifestName, launchName] = JSON.parse(core.scormFiles());
    const page = (await launchPage(core, launchName))
        .replace(/<html\b/i, () => `<html data-sheet="${sheet}"`);
    const zip = storedZip([{ name: manifestName, data: manifest }, { name: launchName, data: page }]);
    if (lastDownload)
        URL.revokeObjectURL(lastDownload);
    lastDownload = URL.createObjectURL(new Blob([zip], { type: 'application/zip' }));
    const link = document.createElement('a');
    link.href = lastDownload;
    link.download = fileName;
    link.click();
}
