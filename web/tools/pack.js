#!/usr/bin/env node
// Bundles the resource pack for the page: the files the title and the hub
// open come first (the game starts once they are in), the activities'
// files follow in a second bundle. Which is which comes from a headless
// tour of the node build, with every file it opens noted.
//   pack.js GAME_NODE_JS PACK_DIR OUT_DIR
"use strict";
const fs = require("fs");
const path = require("path");
const os = require("os");
const { execFileSync } = require("child_process");

const [game, packDir, outDir] = process.argv.slice(2);
const pack = path.resolve(packDir);
const tmp = fs.mkdtempSync(path.join(os.tmpdir(), "playdesk-pack-"));
const log = path.join(tmp, "opened.txt");
try {
  execFileSync(process.execPath,
    ["--no-experimental-fetch", "-r", path.join(__dirname, "open-log.js"), game,
     "--headless", "--seed", "1", "--tour", path.join(tmp, "tour"), "--data", path.join(tmp, "data")],
    { env: { ...process.env, PLAYDESK_PACK_DIR: pack, PLAYDESK_OPEN_LOG: log }, stdio: ["ignore", "ignore", "inherit"] });
} catch (e) {
  console.error("pack.js: the tour that sorts the pack failed: " + e.message);
  process.exit(1);
}
const opened = fs.readFileSync(log, "utf8").split("\n");
const hubDone = opened.findIndex((p) => /03-Main_Level\.png/.test(p));
if (hubDone < 0) {
  console.error("pack.js: the tour never reached the hub's second page");
  process.exit(1);
}
// What the title shows besides: muted (as a reload after muting starts
// it), the exit box and the About box.
const script = path.join(tmp, "title.txt");
fs.writeFileSync(script, "wait 2\nkey back\nwait 1\nkey back\nwait 1\ntap 950 705\nwait 1\nkey back\nwait 1\nquit\n");
const log2 = path.join(tmp, "opened-title.txt");
try {
  execFileSync(process.execPath,
    ["--no-experimental-fetch", "-r", path.join(__dirname, "open-log.js"), game,
     "--headless", "--mute", "--seed", "1", "--script", script, "--data", path.join(tmp, "data2")],
    { env: { ...process.env, PLAYDESK_PACK_DIR: pack, PLAYDESK_OPEN_LOG: log2 }, stdio: ["ignore", "ignore", "inherit"] });
} catch (e) {
  console.error("pack.js: the title's run failed: " + e.message);
  process.exit(1);
}
const core = new Set();
for (const p of opened.slice(0, hubDone).concat(fs.readFileSync(log2, "utf8").split("\n"))) {
  const rel = path.relative(pack, path.resolve(p));
  if (!rel.startsWith("..") && !path.isAbsolute(rel) && fs.existsSync(path.join(pack, rel))) core.add(rel);
}

function walk(dir, rel = "") {
  let out = [];
  for (const e of fs.readdirSync(dir, { withFileTypes: true })) {
    const r = rel ? rel + "/" + e.name : e.name;
    if (e.name.startsWith(".")) continue;
    if (e.isDirectory()) out = out.concat(walk(path.join(dir, e.name), r));
    else out.push(r);
  }
  return out;
}
const all = walk(pack).sort();
fs.mkdirSync(outDir, { recursive: true });
const index = { bundles: [], files: [] };
for (const [name, members] of [["core", all.filter((f) => core.has(f))], ["rest", all.filter((f) => !core.has(f))]]) {
  const file = "pack/" + name + ".bin";
  const fd = fs.openSync(path.join(outDir, name + ".bin"), "w");
  let at = 0;
  for (const f of members) {
    const bytes = fs.readFileSync(path.join(pack, f));
    fs.writeSync(fd, bytes);
    index.files.push([f, name, at, bytes.length]);
    at += bytes.length;
  }
  fs.closeSync(fd);
  index.bundles.push({ name, file, bytes: at, files: members.length });
}
fs.writeFileSync(path.join(outDir, "index.json"), JSON.stringify(index));
fs.rmSync(tmp, { recursive: true, force: true });
const mb = (n) => (n / 1048576).toFixed(2) + " MB";
console.log(`pack: ${index.bundles[0].files} files (${mb(index.bundles[0].bytes)}) before the title, ` +
            `${index.bundles[1].files} more (${mb(index.bundles[1].bytes)}) in the background`);
