// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The exercise in a browser. The core (C++ built to WebAssembly) holds the
// windows' and the panels' descriptions and every rule; this page draws
// them, hands each event to the core and carries out the operations it
// answers with (exercise/json.md), one switch for all of them. It starts
// once the first frame is on the screen (main.js).
import { AboutBox } from './aboutbox.js';
import { Announcer } from './announcer.js';
import { cssFont } from './controls.js';
import { takeOver, windowFit } from './firstframe.js';
import { lmsSession } from './lms.js';
import { decimalSeparator } from './locale.js';
import { prepareOneCharacterBoxes, wireOneCharacterBox } from './onecharacterbox.js';
import { useActionFailedText } from './failure.js';
import { applyOperations } from './operations.js';
import { addressWithFragment } from './pages.js';
import { panelOperations, PanelView } from './panelview.js';
import { PrintWorking } from './printworking.js';
import { usePixelRule } from './twips.js';
import { WindowView } from './windowview.js';

const iconUrl = 'icons/zadacha2-16.svg';

// Every face of the windows, loaded before anything is measured or drawn.
async function loadFonts(descriptions) {
    const fonts = descriptions.flatMap((description) => Object.values(description.fonts));
    await Promise.all(fonts.map((font) => document.fonts.load(cssFont(font))));
}

// The browser's languages as they are now, as the desktop reads its
// regional settings at each calculation.
function currentSeparator() {
    return decimalSeparator(navigator.languages);
}

// A seed for the random draws when the address gives none, as a decimal text.
function freshSeed() {
    const words = crypto.getRandomValues(new BigUint64Array(1));
    return words[0].toString();
}

class ExercisePage {
    constructor(core, fit, windowNames, firstDescription) {
        this.core = core;
        this.exercise = new core.Exercise();
        this.screen = document.getElementById('screen');
        this.panelArea = document.getElementById('panels') ?? document.body;
        this.page = JSON.parse(core.pageDescription());
        useActionFailedText(this.page.actionFailed);
        this.fit = fit;
        this.printWorking = new PrintWorking(document.getElementById('print-working'));
        this.announcer = new Announcer(document.getElementById('announcer'));
        this.windows = new Map();
        this.panels = new Map();
        this.firstWindowName = windowNames[0];
        this.laterWindowNames = windowNames.slice(1);
        this.later = null;
        this.addWindow(firstDescription);
        // In a learning management system's frame the system's record of
        // the learner chooses the urn and follows every event.
        this.lms = lmsSession(this.exercise);
        const start = this.lms ? this.lms.start.bind(this.lms)
            : this.exercise.start.bind(this.exercise);
        this.apply(JSON.parse(start(location.href, freshSeed(), currentSeparator())));
        // Another link opened in this tab: the core takes it as it took the
        // first one.
        addEventListener('hashchange', () =>
            this.apply(JSON.parse(this.exercise.follow(location.href, freshSeed()))));
        // The rest is made once the first window is drawn and the browser
        // has nothing else to do, so that it never delays the start; a
        // browser without idle callbacks makes each part at its first use.
        if ('requestIdleCallback' in window) {
            requestAnimationFrame(() => {
                requestIdleCallback(() => prepareOneCharacterBoxes());
                requestIdleCallback(() => this.buildLater());
                requestIdleCallback(() => this.buildPanels());
            });
        } else {
            this.buildPanels();
        }
    }

    addWindow(description) {
        // Only the first window has a right panel to fold.
        const view = new WindowView(description, iconUrl,
            description.name === this.firstWindowName ? this.page.rightPanelLeft : undefined);
        this.windows.set(view.name, view);
        this.wire(view);
        // A key typed into the first frame is typed again here.
        if (!takeOver(view, (box, text) => {
            box.value = text;
            box.dispatchEvent(new InputEvent('input', { inputType: 'insertText', data: text }));
        }))
            this.screen.append(view.element);
        return view;
    }

    // The help window and the information box, built once, at the first
    // idle moment or when the learner asks for one of them, whichever
    // comes first.
    buildLater() {
        this.later ??= this.buildLaterParts();
        return this.later;
    }

    async buildLaterParts() {
        const descriptions = this.laterWindowNames.map(
            (name) => JSON.parse(this.core.windowDescription(name)));
        await loadFonts(descriptions);
        for (const description of descriptions)
            this.addWindow(description);
        const mainFont = this.windows.values().next().value.description.fonts.Default;
        this.aboutBox = new AboutBox(JSON.parse(this.core.aboutBoxDescription()), iconUrl,
            cssFont(mainFont));
        document.body.append(this.aboutBox.dialog);
    }

    // The panels around the windows, in the core's order, each showing at
    // once what the core says it shows now.
    buildPanels() {
        for (const name of JSON.parse(this.core.panelNames())) {
            const panel = new PanelView(JSON.parse(this.core.panelDescription(name)),
                (control, pressed, text) => this.handle(name, control, pressed, text),
                (control) => this.apply(JSON.parse(this.exercise.focused(name, control))));
            this.panels.set(name, panel);
            this.panelArea.append(panel.element);
            this.apply(JSON.parse(this.exercise.attach(name)));
        }
    }

    wire(view) {
        for (const control of view.description.controls) {
            const element = view.control(control.name);
            if (control.input) {
                wireOneCharacterBox(element,
                    (before, proposed, graphemeLength) =>
                        this.core.boxTextAfterEdit(before, proposed, graphemeLength),
                    (text) => this.handle(view.name, control.name, false, text),
                    this.core.longestEditText);
            } else if (control.kind === 'PushButton') {
                // A click made by Enter or Space counts no mouse clicks.
                element.addEventListener('click',
                    (event) => this.handle(view.name, control.name, true, '',
                        event.detail === 0));
            }
        }
    }

    handle(window, control, pressed, text, fromKeyboard = false) {
        this.apply(JSON.parse(this.exercise.handle(window, control, pressed, text,
            currentSeparator())), fromKeyboard);
        this.lms?.send();
    }

    // The window or panel an operation names; undefined for one not drawn
    // (yet): what it shows comes with its attachment.
    view(name) {
        return this.windows.get(name) ?? this.panels.get(name);
    }

    apply(operations, fromKeyboard = false) {
        applyOperations(operations, {
            // Windows and panels alike have captions, descriptions and
            // elements shown or hidden.
            ...panelOperations((name) => this.view(name)),
            setClientWidth: ({ window, twips }) => this.windows.get(window)?.setClientWidth(twips),
            showWindow: ({ window }) => this.showWindow(window, fromKeyboard),
            openDialog: ({ dialog }) => this.openDialog(dialog),
            announce: ({ text }) => this.announcer.announce(text),
            showWorking: (operation) => {
                const view = this.windows.get(operation.window);
                view?.showWorking(operation);
                this.printWorking.show(operation.heading, view?.shownWorkings() ?? []);
            },
            // The address follows what the learner sees, adding no entry to
            // the history.
            setAddress: ({ fragment }) =>
                history.replaceState(history.state, '', addressWithFragment('index', fragment)),
            copyText: (operation) => this.copy(operation),
        });
    }

    // The browser may refuse the clipboard: the core is told what came of it.
    async copy({ text, window, control }) {
        let succeeded = true;
        try {
            await navigator.clipboard.writeText(text);
        } catch {
            succeeded = false;
        }
        this.apply(JSON.parse(this.exercise.outcome(window, control, succeeded)));
    }

    async openDialog(id) {
        await this.buildLater();
        if (id === this.aboutBox.dialog.id)
            this.aboutBox.open();
    }

    // One window is shown at a time. One shown from the keyboard rings the
    // control that gets the focus, one shown by a click does not.
    async showWindow(name, fromKeyboard = false) {
        if (!this.windows.has(name))
            await this.buildLater();
        for (const [other, view] of this.windows) {
            if (other !== name)
                view.hide();
        }
        const view = this.windows.get(name);
        view.show(fromKeyboard);
        this.fit.follow(view);
    }
}

// The core (fetched meanwhile, by the page's hints) is started now that the
// first frame with its texts is on the screen: before, it would only have
// held that frame back.
const { default: createCore } = await import('../core/zadacha2core.js');
const core = await createCore();
usePixelRule(core.twipsToPixels);
const windowNames = JSON.parse(core.windowNames());
const firstDescription = JSON.parse(core.windowDescription(windowNames[0]));
await loadFonts([firstDescription]);
new ExercisePage(core, await windowFit, windowNames, firstDescription);
document.documentElement.dataset.ready = 'true';
