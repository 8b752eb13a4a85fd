// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's page: its panels, drawn from the core's descriptions as the
// exercise's page draws its own, and laid out for printing by the style.
// Its address names the sheet shown, which the core reads and writes.
import createCore from '../core/zadacha2core.js';
import { useActionFailedText } from './failure.js';
import { decimalSeparator } from './locale.js';
import { applyOperations, leftAlone } from './operations.js';
import { addressWithFragment, exerciseAddress, ownFragment } from './pages.js';
import { panelOperations, PanelView } from './panelview.js';
import { savePackage } from './scormpackage.js';

const page = 'teacher';

// The seed the sheet starts with, as a decimal text; the teacher may type
// another.
function freshSeed() {
    return crypto.getRandomValues(new BigUint64Array(1))[0].toString();
}

class TeacherPage {
    constructor(core) {
        // The single file's title is the exercise's until this page is shown.
        const texts = JSON.parse(core.pageDescription());
        document.title = texts.teacherTitle;
        useActionFailedText(texts.actionFailed);
        this.core = core;
        this.exercise = new core.Exercise();
        this.panels = new Map();
        const area = document.getElementById('panels') ?? document.body;
        // Read before the first sheet drawn writes its own.
        const opened = ownFragment(page);
        // The links of the variants lead to the exercise's page.
        this.exercise.start(exerciseAddress(), freshSeed(), this.separator());
        for (const name of JSON.parse(core.panelNamesOf(page))) {
            const description = JSON.parse(core.panelDescription(name));
            const panel = new PanelView(description,
                (control, pressed, text) => this.apply(JSON.parse(
                    this.exercise.handle(name, control, pressed, text, this.separator()))));
            this.panels.set(name, panel);
            area.append(panel.element);
            this.apply(JSON.parse(this.exercise.attach(name)));
        }
        this.follow(opened);
        addEventListener('hashchange', () => this.follow(ownFragment(page)));
    }

    separator() {
        return decimalSeparator(navigator.languages);
    }

    // The sheet the address names, if it names one.
    follow(fragment) {
        this.apply(JSON.parse(this.exercise.follow(fragment, freshSeed())));
    }

    // The operations for this page's panels and its address; those for the
    // windows, which this page does not draw, are left alone.
    apply(operations) {
        this.handlers ??= { ...panelOperations((name) => this.panels.get(name)),
            savePackage: (operation) => savePackage(this.core, operation),
            setAddress: ({ fragment }) =>
                history.replaceState(history.state, '', addressWithFragment(page, fragment)),
            ...leftAlone('setClientWidth', 'showWindow', 'openDialog', 'announce', 'showWorking',
                'copyText') };
        applyOperations(operations, this.handlers);
    }
}

document.body.classList.add('teacher-page');
const core = await createCore();
new TeacherPage(core);
document.documentElement.dataset.ready = 'true';
