// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Lines and circles, drawn as the desktop draws them: each is a small SVG
// element of its own, so that it stacks among the labels as its row says.
import { toPixels } from './twips.js';

const svgNamespace = 'http://www.w3.org/2000/svg';

// The desktop's dashes: 4 pen widths drawn, 2 left out.
const dashPattern = [4, 2];

function svgElement(name, attributes = {}) {
    const element = document.createElementNS(svgNamespace, name);
    for (const [key, value] of Object.entries(attributes))
        element.setAttribute(key, String(value));
    return element;
}

function placeSvg(svg, left, top, width, height) {
    svg.style.left = `${left}px`;
    svg.style.top = `${top}px`;
    svg.setAttribute('width', String(width));
    svg.setAttribute('height', String(height));
    svg.setAttribute('viewBox', `0 0 ${width} ${height}`);
}

// A line between two points in twips. A pixel line at x covers the pixel
// column x .. x + 1; the element covers the pen on both sides.
export function createLine(control) {
    const { pen } = control;
    const from = { x: toPixels(control.x1), y: toPixels(control.y1) };
    const to = { x: toPixels(control.x2), y: toPixels(control.y2) };
    const margin = pen.width;
    const origin = { x: Math.min(from.x, to.x) - margin, y: Math.min(from.y, to.y) - margin };
    const width = Math.abs(to.x - from.x) + 2 * margin + 1;
    const height = Math.abs(to.y - from.y) + 2 * margin + 1;

    const svg = svgElement('svg', { class: 'control figure' });
    placeSvg(svg, origin.x, origin.y, width, height);

    const diagonal = from.x !== to.x && from.y !== to.y;
    let first = from;
    let last = to;
    // Across itself an odd width is centred on a pixel's middle, an even one
    // on the boundary between two; along itself an upright line covers the
    // pixels of both end points, with flat ends, so that it and its dashes
    // begin and end on pixel boundaries. Slanted lines get round ends.
    const offset = pen.width % 2 ? 0.5 : 0;
    let centre = { x: offset, y: offset };
    if (!diagonal) {
        const vertical = from.x === to.x;
        centre = vertical ? { x: offset, y: 0 } : { x: 0, y: offset };
        if (vertical ? first.y > last.y : first.x > last.x)
            [first, last] = [last, first];
        last = vertical ? { x: last.x, y: last.y + 1 } : { x: last.x + 1, y: last.y };
    }
    const line = svgElement('line', {
        x1: first.x - origin.x + centre.x,
        y1: first.y - origin.y + centre.y,
        x2: last.x - origin.x + centre.x,
        y2: last.y - origin.y + centre.y,
        stroke: pen.colour,
        'stroke-width': pen.width,
        'stroke-linecap': diagonal ? 'round' : 'butt',
        'shape-rendering': diagonal ? 'geometricPrecision' : 'crispEdges',
    });
    if (pen.style === 'Dash')
        line.setAttribute('stroke-dasharray', dashPattern.map((d) => d * pen.width).join(' '));
    svg.append(line);
    return svg;
}

// A circle as large as the smaller side of its box, centred in it, its
// outline drawn inside the circle's edge.
export function createCircle(control) {
    const width = toPixels(control.width);
    const height = toPixels(control.height);
    const svg = svgElement('svg', { class: 'control figure' });
    placeSvg(svg, toPixels(control.left), toPixels(control.top), width, height);
    const { fill, outline, outlineWidth } = control.circle;
    const diameter = Math.min(width, height);
    svg.append(svgElement('circle', {
        cx: width / 2,
        cy: height / 2,
        r: (diameter - outlineWidth) / 2,
        fill,
        stroke: outline,
        'stroke-width': outlineWidth,
    }));
    return svg;
}

// The information icon of a message box: a blue disc with a white "i" made
// of a dot and a bar.
export function createInformationIcon(size) {
    const svg = svgElement('svg', {
        class: 'information-icon', width: size, height: size, viewBox: '0 0 32 32',
        'aria-hidden': 'true',
    });
    svg.append(
        svgElement('circle', { cx: 16, cy: 16, r: 15, fill: '#2A6FA8', stroke: '#1B4A73' }),
        svgElement('circle', { cx: 16, cy: 9, r: 2.5, fill: '#FFFFFF' }),
        svgElement('rect', { x: 13.5, y: 13, width: 5, height: 12, rx: 1, fill: '#FFFFFF' }));
    return svg;
}
