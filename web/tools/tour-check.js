#!/usr/bin/env node
// The browser build's game under node against the native game: the same
// headless tour, every screenshot compared pixel for pixel.
//   tour-check.js NATIVE_PLAYDESK PLAYDESK_NODE_JS PACK_DIR WORK_DIR
"use strict";
const fs = require("fs");
const path = require("path");
const { execFileSync } = require("child_process");
const png = require("./png");

const [native, nodeGame, pack, work] = process.argv.slice(2);
fs.rmSync(work, { recursive: true, force: true });
const tour = (name, cmd, args) => {
  const dir = path.join(work, name);
  execFileSync(cmd, args.concat(["--headless", "--seed", "1", "--tour", dir, "--data", path.join(work, name + "-data")]),
               { env: { ...process.env, PLAYDESK_PACK_DIR: path.resolve(pack) }, stdio: ["ignore", "ignore", "inherit"] });
  return dir;
};
const a = tour("native", native, []);
const b = tour("node", process.execPath, ["--no-experimental-fetch", nodeGame]);
const shots = fs.readdirSync(a).filter((f) => f.endsWith(".png")).sort();
let same = 0, differ = 0;
for (const f of shots) {
  if (!fs.existsSync(path.join(b, f))) {
    console.log(`tour-check: ${f}: missing from the node tour`);
    ++differ;
    continue;
  }
  const x = png.decode(fs.readFileSync(path.join(a, f))), y = png.decode(fs.readFileSync(path.join(b, f)));
  let off = 0, worst = 0;
  if (x.width !== y.width || x.height !== y.height) off = -1;
  else for (let i = 0; i < x.rgba.length; i += 4) {
    if (x.rgba.readUInt32BE(i) === y.rgba.readUInt32BE(i)) continue;
    ++off;
    for (let k = 0; k < 4; ++k) worst = Math.max(worst, Math.abs(x.rgba[i + k] - y.rgba[i + k]));
  }
  if (off === 0) { ++same; continue; }
  console.log(`tour-check: ${f}: ` + (off < 0 ? `${x.width}x${x.height} against ${y.width}x${y.height}`
                                               : `${off} pixels differ, by at most ${worst}`));
  ++differ;
}
const extra = fs.readdirSync(b).filter((f) => f.endsWith(".png") && !shots.includes(f));
for (const f of extra) { console.log(`tour-check: ${f}: only in the node tour`); ++differ; }
if (shots.length < 20) { console.log(`tour-check: only ${shots.length} screenshots in the native tour`); ++differ; }
console.log(`tour-check: ${same} passed, ${differ} failed`);
process.exit(differ ? 1 : 0);
