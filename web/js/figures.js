// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Lines and circles, drawn as the desktop draws them: each is a small SVG
// element of its own, so that it stacks among the labels as its row says.
import { toPixels } from './twips.js';

const svgNamespace = 'http://www.w3.org/2000/svg';

// The desktop's dashes: 4 pen widths drawn, 2 left out.
export const dashPattern = [4, 2];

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

// A line, painted where the core says (its drawing: the box in pixels and
// the pen's path in it): upright lines crisp with flat ends, slanted ones
// smoothed with round ends.
export function createLine(control) {
    const { pen, drawing } = control;
    const svg = svgElement('svg', { class: 'control figure' });
    placeSvg(svg, drawing.left, drawing.top, drawing.width, drawing.height);
    const line = svgElement('line', {
        x1: drawing.x1,
        y1: drawing.y1,
        x2: drawing.x2,
        y2: drawing.y2,
        stroke: pen.colour,
        'stroke-width': pen.width,
        'stroke-linecap': drawing.slanted ? 'round' : 'butt',
        'shape-rendering': drawing.slanted ? 'geometricPrecision' : 'crispEdges',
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
