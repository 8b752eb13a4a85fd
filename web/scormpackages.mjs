// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// node scormpackages.mjs CORE_MODULE SINGLE_FILE OUTPUT_FOLDER...
// Writes the exercise's SCORM packages, one a version, into each folder:
// the core's manifest at the root and the single file as the launch file,
// which finds the learning management system's API by itself.
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';

import { storedZip } from './js/storedzip.js';
import { loadCore } from './offline/nodecore.mjs';

const [coreModule, singleFile, ...folders] = process.argv.slice(2);
if (!singleFile || folders.length === 0) {
    console.error('usage: node scormpackages.mjs CORE_MODULE SINGLE_FILE OUTPUT_FOLDER...');
    process.exit(2);
}

const core = await loadCore(coreModule);
const [manifestName, launchName] = JSON.parse(core.scormFiles());
const page = readFileSync(singleFile);
for (const version of ['12', '2004']) {
    const zip = storedZip([{ name: manifestName, data: core.scormManifest(version, '') },
        { name: launchName, data: page }]);
    for (const folder of folders)
        writeFileSync(path.join(folder, core.scormPackageName(version, '')), zip);
}
