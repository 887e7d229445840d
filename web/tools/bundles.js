// The site's pack bundles as pack.js writes them, read back: the index, a
// bundle's file names, the stem in a bundle's address, a picture's 2x name.
"use strict";
const fs = require("fs");
const path = require("path");

const readIndex = (site) => JSON.parse(fs.readFileSync(path.join(site, "pack", "index.json"), "utf8"));

// A bundle: its header's length in four bytes, then JSON (each file's
// pack path and size), then the files.
function bundleFiles(site, index, stem) {
  const bytes = fs.readFileSync(path.join(site, index.bundles[stem].file));
  const n = bytes.readUInt32LE(0);
  return JSON.parse(bytes.subarray(4, 4 + n).toString("utf8")).map((f) => f[0]);
}

// "pack/a03.fr.2x.3f2a9c1b7e.bin" is the bundle "a03.fr.2x".
const stemOf = (url) => { const m = /\/pack\/([^/]+)\.[0-9a-f]{10}\.bin$/.exec(url); return m ? m[1] : null; };

// "fr/Apple.png" is drawn for 2x as "fr/@2x/Apple.png".
const sharpOf = (f) => path.posix.join(path.posix.dirname(f), "@2x", path.posix.basename(f));

module.exports = { readIndex, bundleFiles, stemOf, sharpOf };
