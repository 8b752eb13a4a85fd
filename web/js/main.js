// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's entry. The exercise's own modules are asked for only once the
// first frame is drawn, so that fetching and compiling them never competes
// with it.
import './failure.js';
import { firstFrameDrawn } from './firstframe.js';

await firstFrameDrawn();
await import('./exercisepage.js');
