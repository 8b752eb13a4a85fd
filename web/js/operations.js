// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The core's operations (exercise/json.md) carried out by a page: handlers
// holds one function for each kind the page knows, named by the kind, and
// a page that leaves a kind alone says so with a handler that does nothing.
// A kind with no handler is an error, thrown once the others are applied:
// a new kind of the core is never dropped without a word.
export function applyOperations(operations, handlers) {
    const unknown = new Set();
    for (const operation of operations) {
        if (Object.hasOwn(handlers, operation.op))
            handlers[operation.op](operation);
        else
            unknown.add(operation.op);
    }
    if (unknown.size > 0)
        throw new Error(`No handler for the core's operation ${[...unknown].join(', ')}`);
}

// Kinds a page leaves alone: handlers that do nothing for each name.
export function leftAlone(...kinds) {
    return Object.fromEntries(kinds.map((kind) => [kind, () => {}]));
}
