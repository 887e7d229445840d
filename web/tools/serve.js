#!/usr/bin/env node
// A static server for the site on 127.0.0.1, with the types browsers
// insist on (wasm, manifest). Importable: serve(dir, port) resolves to the
// server once it listens (port 0 picks a free one).
//   serve.js DIR [PORT]
"use strict";
const http = require("http");
const fs = require("fs");
const path = require("path");

const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
  ".json": "application/json", ".webmanifest": "application/manifest+json", ".png": "image/png",
  ".bin": "application/octet-stream",
};

function serve(dir, port) {
  const root = path.resolve(dir);
  const server = http.createServer((req, res) => {
    let rel;
    try { rel = decodeURIComponent(new URL(req.url, "http://x").pathname); } catch { rel = "/"; }
    if (rel.endsWith("/")) rel += "index.html";
    const file = path.join(root, path.normalize(rel));
    if (file !== root && !file.startsWith(root + path.sep)) { res.writeHead(403).end(); return; }
    fs.stat(file, (err, st) => {
      if (err || !st.isFile()) { res.writeHead(404).end("not found"); return; }
      res.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream",
                           "Content-Length": st.size, "Cache-Control": "no-cache" });
      if (req.method === "HEAD") { res.end(); return; }
      fs.createReadStream(file).pipe(res);
    });
  });
  return new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, "127.0.0.1", () => resolve(server));
  });
}

if (require.main === module) {
  const [dir, port = "8080"] = process.argv.slice(2);
  serve(dir, Number(port)).then((s) => {
    console.log(`web: serving ${dir} on http://127.0.0.1:${s.address().port}/ (Ctrl-C stops)`);
  }, (e) => {
    console.error(`web: cannot serve on port ${port}: ${e.message}`);
    process.exit(1);
  });
}
module.exports = { serve };
