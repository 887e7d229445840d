#!/usr/bin/env node
// The page's icons (192 and 512 pixels, as home screens ask) from the
// largest of packgen's application icons.
//   icons.js PACKGEN_ICON_DIR OUT_DIR
"use strict";
const fs = require("fs");
const path = require("path");
const png = require("./png");
const [from, to] = process.argv.slice(2);
const sizes = fs.readdirSync(path.join(from, "hicolor")).map((d) => parseInt(d, 10)).filter((n) => n > 0);
const largest = Math.max(...sizes);
const source = png.decode(fs.readFileSync(path.join(from, "hicolor", `${largest}x${largest}`, "apps", "playdesk.png")));
fs.mkdirSync(to, { recursive: true });
for (const n of [192, 512]) fs.writeFileSync(path.join(to, `icon-${n}.png`), png.encode(png.scale(source, n, n)));
