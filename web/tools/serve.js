#!/usr/bin/env node
// A static server for the site on 127.0.0.1, with the types browsers
// insist on (wasm, manifest) and the site's precompressed files (FILE.br,
// FILE.gz) sent in place of FILE where the browser accepts them.
// Importable: serve(dir, port) resolves to the server once it listens
// (port 0 picks a free one).
//   serve.js DIR [PORT]
// Any page open in the same browser can reach it, so every request is
// taken as hostile: only GET and HEAD, only regular files whose real path
// (links resolved) lies inside the site folder, and every fault is an
// error status, never a stop.
"use strict";
const http = require("http");
const fs = require("fs");
const path = require("path");
const { pipeline } = require("stream");

const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
  ".json": "application/json", ".webmanifest": "application/manifest+json", ".png": "image/png",
  ".bin": "application/octet-stream",
};
// The precompressed siblings, best first.
const variants = [["br", ".br"], ["gzip", ".gz"]];

// The encodings an Accept-Encoding header allows (q above 0).
function accepted(header) {
  const q = new Map();
  for (const part of String(header || "").split(",")) {
    const [name, ...params] = part.trim().toLowerCase().split(";");
    if (!name) continue;
    let weight = 1;
    for (const p of params) {
      const m = /^\s*q\s*=\s*([0-9.]+)\s*$/.exec(p);
      if (m) weight = Number(m[1]);
    }
    q.set(name, weight);
  }
  const ok = (enc) => (q.has(enc) ? q.get(enc) > 0 : q.has("*") && q.get("*") > 0);
  return new Set(variants.map(([enc]) => enc).filter(ok));
}

// The request's path as segments under the site, or null when it is not
// a plain path: bad escapes (overlong UTF-8 included), NULs and other
// control characters, backslashes, "." or ".." segments.
function segments(url) {
  if (typeof url !== "string" || !url.startsWith("/")) return null;
  let rel;
  try { rel = decodeURIComponent(url.replace(/[?#].*$/s, "")); } catch { return null; }
  if (/[\x00-\x1f\x7f\\]/.test(rel)) return null;
  const segs = rel.split("/").slice(1);
  if (segs.some((s) => s === "." || s === "..")) return null;
  if (segs[segs.length - 1] === "") segs[segs.length - 1] = "index.html";
  return segs.filter(Boolean);
}

class Refused extends Error {
  constructor(code) { super(code); this.code = code; }
}

// Opens FILE for reading if its real path lies inside ROOT and it is a
// regular file; never waits on a FIFO or a device.
async function openRegular(root, file) {
  const real = await fs.promises.realpath(file);
  if (real !== root && !real.startsWith(root + path.sep)) throw new Refused("OUTSIDE");
  const fh = await fs.promises.open(real, fs.constants.O_RDONLY | fs.constants.O_NONBLOCK | fs.constants.O_NOFOLLOW);
  try {
    const st = await fh.stat();
    if (!st.isFile()) throw new Refused("NOTREGULAR");
    return { fh, st };
  } catch (e) {
    await fh.close().catch(() => {});
    throw e;
  }
}

function status(e) {
  switch (e && e.code) {
    case "ENOENT": case "ENOTDIR": case "ENAMETOOLONG": case "ELOOP": case "NOTREGULAR": return 404;
    case "EACCES": case "EPERM": case "OUTSIDE": return 403;
    default: return 500;
  }
}

// A warning line for the terminal: control characters escaped, cut short.
function shown(s) {
  const t = String(s).replace(/[\x00-\x1f\x7f-\x9f]/g, (c) => "\\x" + c.charCodeAt(0).toString(16).padStart(2, "0"));
  return t.length > 80 ? t.slice(0, 80) + "…" : t;
}

function refuse(req, res, code, extra = {}) {
  if (res.headersSent) { res.destroy(); return; }
  res.writeHead(code, { "Content-Type": "text/plain; charset=utf-8", "Cache-Control": "no-cache", ...extra });
  res.end(req.method === "HEAD" ? undefined : `${code} ${http.STATUS_CODES[code]}\n`);
}

async function answer(root, req, res) {
  if (req.method !== "GET" && req.method !== "HEAD") { refuse(req, res, 405, { Allow: "GET, HEAD" }); return; }
  const segs = segments(req.url);
  if (!segs) { refuse(req, res, 400); return; }
  const file = path.join(root, ...segs);
  let opened;
  try {
    opened = await openRegular(root, file);
  } catch (e) {
    const code = status(e);
    if (code === 500) console.error(`web: cannot serve ${shown(req.url)}: ${shown(e.code || e.message)}`);
    refuse(req, res, code);
    return;
  }
  let encoding = null;
  const allow = accepted(req.headers["accept-encoding"]);
  for (const [enc, ext] of variants) {
    if (!allow.has(enc)) continue;
    const v = await openRegular(root, file + ext).catch(() => null);
    if (v) {
      await opened.fh.close().catch(() => {});
      opened = v;
      encoding = enc;
      break;
    }
  }
  const { fh, st } = opened;
  const headers = { "Content-Type": types[path.extname(file)] || "application/octet-stream",
                    "Content-Length": st.size, "Cache-Control": "no-cache", Vary: "Accept-Encoding" };
  if (encoding) headers["Content-Encoding"] = encoding;
  res.writeHead(200, headers);
  if (req.method === "HEAD" || st.size === 0) { await fh.close().catch(() => {}); res.end(); return; }
  // No more than the size announced, should the file grow meanwhile; a
  // reader that stops early or a read that fails ends this answer alone.
  pipeline(fh.createReadStream({ end: st.size - 1 }), res, () => {});
}

function serve(dir, port) {
  const root = fs.realpathSync(path.resolve(dir));
  const server = http.createServer((req, res) => {
    answer(root, req, res).catch((e) => {
      console.error(`web: cannot serve ${shown(req.url)}: ${shown(e.code || e.message)}`);
      refuse(req, res, 500);
    });
  });
  return new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, "127.0.0.1", () => resolve(server));
  });
}

if (require.main === module) {
  const [dir, port = "8080"] = process.argv.slice(2);
  let started;
  try { started = serve(dir, Number(port)); } catch (e) { started = Promise.reject(e); }
  started.then((s) => {
    console.log(`web: serving ${dir} on http://127.0.0.1:${s.address().port}/ (Ctrl-C stops)`);
  }, (e) => {
    console.error(`web: cannot serve ${shown(dir)} on port ${port}: ${e.message}`);
    process.exit(1);
  });
}
module.exports = { serve };
