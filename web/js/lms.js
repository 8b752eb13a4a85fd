// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page in a learning management system's frame, as a SCORM package's
// launch file: the system's API, found the standard way, carries what the
// core says to read and to set (exercise/scorm.h). A call the system
// refuses, or one that throws, changes nothing for the learner. Outside a
// system there is no API, and nothing is sent.

// Each version's API object and its calls, the newer version first.
const versions = [
    { name: '2004', api: 'API_1484_11', initialize: 'Initialize', get: 'GetValue',
        set: 'SetValue', commit: 'Commit', finish: 'Terminate' },
    { name: '12', api: 'API', initialize: 'LMSInitialize', get: 'LMSGetValue',
        set: 'LMSSetValue', commit: 'LMSCommit', finish: 'LMSFinish' },
];

// The window itself and its parents, as far as the standard looks, then
// the same from the window that opened it. A window of another origin
// ends its chain.
function apiIn(start, name) {
    let frame = start;
    for (let depth = 0; frame && depth < 8; ++depth) {
        try {
            if (frame[name])
                return frame[name];
        } catch {
            return null;
        }
        if (frame.parent === frame)
            break;
        frame = frame.parent;
    }
    return null;
}

function findApi() {
    for (const version of versions) {
        const api = apiIn(window, version.api) ?? apiIn(window.opener, version.api);
        if (api)
            return { version, api };
    }
    return null;
}

class LmsSession {
    constructor({ version, api }, exercise) {
        this.version = version;
        this.api = api;
        this.exercise = exercise;
    }

    call(method, ...args) {
        try {
            return String(this.api[method](...args) ?? '');
        } catch {
            return '';
        }
    }

    // The exercise's start, with the learner's urn or the one kept.
    start(address, seed, separator) {
        const { version, exercise } = this;
        this.call(version.initialize, '');
        const sheet = document.documentElement.dataset.sheet ?? '';
        const read = JSON.parse(exercise.scormElementsToRead(version.name, sheet))
            .map((element) => this.call(version.get, element));
        const operations = exercise.scormStart(read, address, seed, separator);
        this.began = performance.now();
        addEventListener('pagehide', () => this.finish(), { once: true });
        this.send();
        return operations;
    }

    setAll(values) {
        for (const [element, value] of values)
            this.call(this.version.set, element, value);
        this.call(this.version.commit, '');
    }

    // What an event changed in the record, if anything.
    send() {
        const values = JSON.parse(this.exercise.scormValuesToSet());
        if (values.length > 0)
            this.setAll(values);
    }

    finish() {
        this.setAll(JSON.parse(this.exercise.scormFinish(performance.now() - this.began)));
        this.call(this.version.finish, '');
    }
}

// The session in the system's frame; null outside one.
export function lmsSession(exercise) {
    const found = findApi();
    return found && new LmsSession(found, exercise);
}
