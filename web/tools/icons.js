#!/usr/bin/env node
// The page's icons (192 and 512 pixels, as home screens ask) from the
// largest of packgen's application icons, and a maskable one: the icon
// within the middle of a full square of the page's blue, so that a home
// screen may cut it to any shape (a circle keeps the inner 80 %).
// With the page, its own pictures of the icon (the cards, the tab's icon)
// come inline in it, as a data: address: the browser fetches the file the
// manifest names on its own (not through the page's cache), so the page's
// copy would be a second download of it on a first visit.
//   icons.js PACKGEN_ICON_DIR OUT_DIR [PAGE_HTML]
"use strict";
const fs = require("fs");
const path = require("path");
const png = require("./png");
const [from, to, page] = process.argv.slice(2);
const sizes = fs.readdirSync(path.join(from, "hicolor")).map((d) => parseInt(d, 10)).filter((n) => n > 0);
const largest = Math.max(...sizes);
const source = png.decode(fs.readFileSync(path.join(from, "hicolor", `${largest}x${largest}`, "apps", "playdesk.png")));
fs.mkdirSync(to, { recursive: true });
for (const n of [192, 512]) fs.writeFileSync(path.join(to, `icon-${n}.png`), png.encode(png.scale(source, n, n)));

// The icon's square fits inside the safe circle (diameter 0.8 of the side).
const BLUE = [0x1e, 0x88, 0xe5];
const side = 512, inner = Math.floor(side * 0.8 / Math.SQRT2), at = Math.floor((side - inner) / 2);
const icon = png.scale(source, inner, inner);
const rgba = Buffer.alloc(side * side * 4);
for (let i = 0; i < side * side; ++i) {
  rgba[i * 4] = BLUE[0]; rgba[i * 4 + 1] = BLUE[1]; rgba[i * 4 + 2] = BLUE[2]; rgba[i * 4 + 3] = 255;
}
for (let y = 0; y < inner; ++y)
  for (let x = 0; x < inner; ++x) {
    const s = (y * inner + x) * 4, d = ((y + at) * side + x + at) * 4, a = icon.rgba[s + 3] / 255;
    for (let k = 0; k < 3; ++k) rgba[d + k] = Math.round(icon.rgba[s + k] * a + rgba[d + k] * (1 - a));
  }
fs.writeFileSync(path.join(to, "icon-maskable-512.png"), png.encode({ width: side, height: side, rgba }));

if (page) {
  const inline = "data:image/png;base64," + fs.readFileSync(path.join(to, "icon-192.png")).toString("base64");
  const html = fs.readFileSync(page, "utf8");
  const out = html.replace(/(<img [^>]*src|<link rel="icon" href)="icons\/icon-192\.png"/g, (m, lead) => `${lead}="${inline}"`);
  if (out === html) { console.error("icons.js: no picture of the icon in " + page); process.exit(1); }
  fs.writeFileSync(page, out);
}
