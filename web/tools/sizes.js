#!/usr/bin/env node
// What compression saves on the finished site: bytes of each file plain,
// gzipped and with brotli (its FILE.gz and FILE.br; plain where there is
// none), in bytes, for the files named or else every file with copies.
//   sizes.js SITE_DIR [FILE...]
"use strict";
const fs = require("fs");
const path = require("path");
const { files } = require("./finish");

const [site, ...named] = process.argv.slice(2);
const size = (f) => (fs.existsSync(f) ? fs.statSync(f).size : null);
const all = files(site).filter((n) => !/\.(gz|br)$/.test(n));
const list = named.length ? named : all.filter((n) => size(path.join(site, n + ".gz")) !== null || size(path.join(site, n + ".br")) !== null);
const mb = (n) => n.toLocaleString("en").padStart(12);
const pct = (n, of) => `${Math.round((100 * n) / of)} %`.padStart(5);
const sum = { plain: 0, gz: 0, br: 0 };
console.log(`${"bytes".padEnd(24)}${"plain".padStart(12)}${"gzip".padStart(12)}      ${"brotli".padStart(12)}`);
const row = (name, r) => console.log(`${name.padEnd(24)}${mb(r.plain)}${mb(r.gz)} ${pct(r.gz, r.plain)}${mb(r.br)} ${pct(r.br, r.plain)}`);
for (const n of list) {
  const f = path.join(site, n);
  const plain = size(f);
  if (plain === null) { console.error(`sizes.js: no file "${n}" in ${site}`); process.exit(1); }
  const r = { plain, gz: size(f + ".gz") ?? plain, br: size(f + ".br") ?? plain };
  for (const k in sum) sum[k] += r[k];
  row(n, r);
}
if (list.length > 1) row("together", sum);
