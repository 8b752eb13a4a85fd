// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The exercise in a browser. The core (C++ built to WebAssembly) holds the
// windows' descriptions and every rule; this page draws the windows from
// the descriptions, hands each event to the core and shows what it says.
import createCore from '../core/zadacha2core.js';
import { AboutBox } from './aboutbox.js';
import { Announcer } from './announcer.js';
import { cssFont } from './controls.js';
import { ViewportFit } from './fit.js';
import { decimalSeparator } from './locale.js';
import { prepareOneCharacterBoxes, wireOneCharacterBox } from './onecharacterbox.js';
import { WindowView } from './windowview.js';

const mainWindowName = 'Form1';
// The windows reached only from the main one ("Справка" opens the help).
const laterWindowNames = ['Form2'];
const iconUrl = 'icons/zadacha2-16.svg';

// Every face of the windows, loaded before anything is measured or drawn.
async function loadFonts(descriptions) {
    const fonts = descriptions.flatMap((description) => Object.values(description.fonts));
    await Promise.all(fonts.map((font) => document.fonts.load(cssFont(font))));
}

class ExercisePage {
    constructor(core, mainDescription) {
        this.core = core;
        this.exercise = new core.Exercise();
        this.screen = document.getElementById('screen');
        this.fit = new ViewportFit(this.screen);
        this.announcer = new Announcer(document.getElementById('announcer'));
        this.windows = new Map();
        this.later = null;
        const main = this.addWindow(mainDescription);
        this.apply(main, JSON.parse(this.exercise.load()));
        this.showWindow(mainWindowName);
        // The rest is made once the main window is drawn and the browser
        // has nothing else to do, so that it never delays the start; a
        // browser without idle callbacks makes each part at its first use.
        if ('requestIdleCallback' in window) {
            requestAnimationFrame(() => {
                requestIdleCallback(() => prepareOneCharacterBoxes());
                requestIdleCallback(() => this.buildLater());
            });
        }
    }

    addWindow(description) {
        const view = new WindowView(description, iconUrl);
        this.windows.set(view.name, view);
        this.screen.append(view.element);
        this.wire(view);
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
        const descriptions = laterWindowNames.map(
            (name) => JSON.parse(this.core.windowDescription(name)));
        await loadFonts(descriptions);
        for (const description of descriptions)
            this.addWindow(description);
        const mainFont = this.windows.get(mainWindowName).description.fonts.Default;
        this.aboutBox = new AboutBox(JSON.parse(this.core.aboutBoxDescription()), iconUrl,
            cssFont(mainFont));
        document.body.append(this.aboutBox.dialog);
    }

    wire(view) {
        for (const control of view.description.controls) {
            const element = view.control(control.name);
            if (control.input) {
                wireOneCharacterBox(element,
                    (before, proposed, graphemeLength) =>
                        this.core.boxTextAfterEdit(before, proposed, graphemeLength),
                    (text) => this.inputChanged(view, control.name, text));
            } else if (control.kind === 'PushButton') {
                // A click made by Enter or Space counts no mouse clicks.
                element.addEventListener('click',
                    (event) => this.press(view, control.name, event.detail === 0));
            }
        }
    }

    inputChanged(view, box, text) {
        const { caption, text: captionText } = JSON.parse(this.exercise.inputChanged(box, text));
        view.setText(caption, captionText);
    }

    press(view, button, fromKeyboard) {
        // The browser's languages as they are now, as the desktop reads its
        // regional settings at each calculation.
        const separator = decimalSeparator(navigator.languages);
        this.apply(view, JSON.parse(this.exercise.press(view.name, button, separator)),
            fromKeyboard);
    }

    // What the core says a press or the load does.
    apply(view, effects, fromKeyboard = false) {
        for (const result of effects.results ?? [])
            view.showResult(result);
        if (effects.workingView)
            view.showWorking(effects.workingView);
        if (effects.clientWidth !== undefined)
            this.windows.get(mainWindowName).setClientWidth(effects.clientWidth);
        for (const [name, shown] of Object.entries(effects.visibility ?? {}))
            view.setShown(name, shown);
        if (effects.announcement)
            this.announcer.announce(effects.announcement);
        if (effects.window)
            this.showWindow(effects.window, fromKeyboard);
        if (effects.dialog)
            this.openDialog(effects.dialog);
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
        this.fit.follow(view.element);
    }
}

// Every face of the page's style sheets starts loading at once, beside the
// core, so that the document has its faces when the window is first drawn.
document.fonts.forEach((face) => face.load());
const core = await createCore();
const mainDescription = JSON.parse(core.windowDescription(mainWindowName));
await loadFonts([mainDescription]);
new ExercisePage(core, mainDescription);
document.documentElement.dataset.ready = 'true';
