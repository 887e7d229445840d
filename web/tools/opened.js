// Runs of the node build with every file it opens noted (open-log.js), a
// few at a time, and the pack's names of what they opened.
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const { execFile } = require("child_process");

// runs: [name, extra arguments]; resolves to a Map of name -> opened paths.
async function runLogged(game, pack, runs, tmp) {
  const logs = new Map();
  const width = Math.max(2, Math.min(6, Math.floor(os.cpus().length / 3)));
  let next = 0;
  async function worker() {
    while (next < runs.length) {
      const [name, args] = runs[next++];
      const slug = name.replace(/\W+/g, "-");
      const log = path.join(tmp, `opened-${slug}.txt`);
      await new Promise((resolve, reject) => {
        execFile(process.execPath,
          ["--no-experimental-fetch", "-r", path.join(__dirname, "open-log.js"), game, "--headless",
           "--data", path.join(tmp, `data-${slug}`)].concat(args),
          { env: { ...process.env, PLAYDESK_PACK_DIR: pack, PLAYDESK_OPEN_LOG: log }, maxBuffer: 64 << 20 },
          (err, stdout, stderr) => {
            if (err) reject(new Error(`the ${name} run failed (${err.message.split("\n")[0]})\n${stderr}`));
            else resolve();
          });
      });
      logs.set(name, fs.readFileSync(log, "utf8").split("\n").filter(Boolean));
    }
  }
  await Promise.all(Array.from({ length: width }, worker));
  return logs;
}

// Every file below dir, as relative names with "/", in sorted order.
function walk(dir, rel = "") {
  let out = [];
  for (const e of fs.readdirSync(dir, { withFileTypes: true })) {
    if (e.name.startsWith(".")) continue;
    const r = rel ? rel + "/" + e.name : e.name;
    if (e.isDirectory()) out = out.concat(walk(path.join(dir, e.name), r));
    else out.push(r);
  }
  return out.sort();
}

// Opened paths as the pack's English names: inside the pack only, a
// language's folder dropped ("fr/Apple.mp3" is "Apple.mp3"), once each.
function packRelative(pack, opened, languages) {
  const out = new Set();
  for (const p of opened) {
    let rel = path.relative(pack, path.resolve(p)).split(path.sep).join("/");
    if (!rel || rel.startsWith("..") || path.isAbsolute(rel)) continue;
    const first = rel.split("/")[0];
    if (languages.includes(first)) rel = rel.slice(first.length + 1);
    out.add(rel);
  }
  return Array.from(out);
}

module.exports = { runLogged, walk, packRelative };
