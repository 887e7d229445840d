#!/usr/bin/env node
// Finishes the site folder scripts/web has filled: writes the service
// worker (its version and file list) from its template, then puts a
// precompressed copy beside each file (FILE.gz, FILE.br) where that
// saves anything worth having, for servers that send those in its place.
//   finish.js SITE_DIR SW_TEMPLATE [CACHE_DIR]
// The version is a hash of the site's own contents (names relative to the
// site and their bytes, the worker's template too), so the same build in
// another folder or on another machine keeps returning visitors' caches.
"use strict";
const fs = require("fs");
const path = require("path");
const crypto = require("crypto");
const zlib = require("zlib");
const { promisify } = require("util");

const gzip = promisify(zlib.gzip), brotli = promisify(zlib.brotliCompress);
// A copy is kept only if it is at most this share of the original: an
// already compressed picture gains a percent or two, not worth a variant.
const WORTH = 0.95;

// Every regular file under DIR, as sorted names relative to it with "/".
function files(dir) {
  const out = [];
  (function walk(abs, rel) {
    for (const e of fs.readdirSync(abs, { withFileTypes: true })) {
      const r = rel ? rel + "/" + e.name : e.name;
      if (e.isDirectory()) walk(path.join(abs, e.name), r);
      else if (e.isFile()) out.push(r);
    }
  })(dir, "");
  return out.sort();
}

// The site's version: its names and bytes, nothing of where it lies.
function version(site, names, template) {
  const h = crypto.createHash("sha256");
  const add = (name, bytes) => {
    h.update(`${name}\0${bytes.length}\0`);
    h.update(bytes);
  };
  for (const n of names) add(n, fs.readFileSync(path.join(site, n)));
  add("sw.js", template);
  return "playdesk-" + h.digest("hex").slice(0, 12);
}

// Brotli's best takes about a second per 300 KB: the best for what the
// title waits for, a level that keeps the build quick for big bundles
// (about 1 % larger there).
const brotliQuality = (size) => (size <= 8e6 ? zlib.constants.BROTLI_MAX_QUALITY : 9);
const recipe = "gzip9-br11/9-w24";

// The copies of DATA, from the cache (by the hash of DATA) when it has them.
async function copies(data, cache, used) {
  const key = crypto.createHash("sha256").update(recipe).update(data).digest("hex");
  const stored = cache && path.join(cache, key);
  if (stored) {
    used.add(key);
    try { return { gz: fs.readFileSync(stored + ".gz"), br: fs.readFileSync(stored + ".br") }; } catch {}
  }
  const [gz, br] = await Promise.all([
    gzip(data, { level: 9, memLevel: 9 }),
    brotli(data, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: brotliQuality(data.length),
                             [zlib.constants.BROTLI_PARAM_LGWIN]: 24,
                             [zlib.constants.BROTLI_PARAM_SIZE_HINT]: data.length } }),
  ]);
  if (stored) {
    fs.mkdirSync(cache, { recursive: true });
    // Whole or not at all: a copy cut short would be served for good.
    for (const [ext, bytes] of [[".gz", gz], [".br", br]]) {
      fs.writeFileSync(stored + ext + ".part", bytes);
      fs.renameSync(stored + ext + ".part", stored + ext);
    }
  }
  return { gz, br };
}

async function compress(file, cache, used) {
  const data = await fs.promises.readFile(file);
  const made = { plain: data.length };
  const { gz, br } = await copies(data, cache, used);
  for (const [ext, bytes] of [[".gz", gz], [".br", br]]) {
    if (bytes.length <= data.length * WORTH) {
      await fs.promises.writeFile(file + ext, bytes);
      made[ext] = bytes.length;
    }
  }
  return made;
}

// CACHE (optional) keeps the copies between builds; what this build did
// not use is dropped from it.
async function finish(site, templateFile, cache) {
  const template = fs.readFileSync(templateFile);
  const names = files(site).filter((n) => n !== "sw.js" && !/\.(gz|br)$/.test(n));
  const v = version(site, names, template);
  const list = JSON.stringify(["./"].concat(names));
  fs.writeFileSync(path.join(site, "sw.js"), template.toString("utf8").replace("@VERSION@", v).replace("@FILES@", list));
  const used = new Set();
  const made = await Promise.all(names.concat("sw.js").map((n) => compress(path.join(site, n), cache, used)));
  if (cache) {
    for (const f of fs.readdirSync(cache)) {
      const m = /^([0-9a-f]{64})\.(gz|br)(\.part)?$/.exec(f);  // ours, and only ours
      if (m && !used.has(m[1])) fs.rmSync(path.join(cache, f), { force: true });
    }
  }
  return { version: v, names, made };
}

if (require.main === module) {
  const [site, template, cache] = process.argv.slice(2);
  finish(site, template, cache).then(({ version: v, made }) => {
    const packed = made.filter((m) => m[".gz"] || m[".br"]);
    const mb = (k) => (packed.reduce((s, m) => s + (m[k] || m.plain), 0) / 1e6).toFixed(2);
    console.log(`web: site version ${v}; ${packed.length} of ${made.length} files have compressed copies ` +
                `(${mb("plain")} MB; ${mb(".gz")} MB gzipped, ${mb(".br")} MB with brotli)`);
  }, (e) => {
    console.error(`finish.js: ${e.message}`);
    process.exit(1);
  });
}
module.exports = { finish, version, files };
