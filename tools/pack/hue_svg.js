// Usage: node hue_svg.js IN.svg OUT.svg DEGREES
// Writes the picture with its colours turned round the colour wheel by DEGREES: the whole
// drawing goes into a group under an feColorMatrix hueRotate filter, so one drawing gives
// every colour of a part.
'use strict';
const fs = require('fs');

const [input, output, degrees] = process.argv.slice(2);
if (!input || !output || !/^-?[0-9]+(\.[0-9]+)?$/.test(degrees || '')) {
    console.error('usage: node hue_svg.js IN.svg OUT.svg DEGREES');
    process.exit(2);
}
const svg = fs.readFileSync(input, 'utf8');
const open = svg.match(/<svg\b[^>]*>/);
const close = svg.lastIndexOf('</svg>');
if (!open || close < open.index) {
    console.error(`${input}: not an SVG drawing (no <svg> element)`);
    process.exit(1);
}
const start = open.index + open[0].length;
const filter = `<filter id="posy-hue" color-interpolation-filters="sRGB">` +
    `<feColorMatrix type="hueRotate" values="${degrees}"/></filter>`;
const wrapped = svg.slice(0, start) + filter + '<g filter="url(#posy-hue)">' + svg.slice(start, close) + '</g>' +
    svg.slice(close);
fs.writeFileSync(output, wrapped);
