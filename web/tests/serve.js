#!/usr/bin/env node
// The local server and the finished site, without a browser:
// - finishing the same site in two folders gives the same service-worker
//   version and the same compressed files; a changed byte or name changes it;
// - the server sends the precompressed files by Accept-Encoding, with Vary
//   and the original's type;
// - a few hundred hostile requests (encoded NULs and dots, backslashes,
//   overlong escapes, links out, an unreadable file, a FIFO, a directory,
//   huge headers, odd methods, readers that hang up) each get a status,
//   nothing outside the site comes back, and index.html is still served;
// - with SITE_DIR (the real build), its files come compressed with the
//   right types and its version is the one its contents alone give.
//   serve.js [SITE_DIR]
"use strict";
const fs = require("fs");
const os = require("os");
const net = require("net");
const path = require("path");
const zlib = require("zlib");
const { spawn, execFileSync } = require("child_process");
const { finish, version, files } = require("../tools/finish");
const { serve } = require("../tools/serve");

const [realSite] = process.argv.slice(2);
const results = [];
function check(name, ok, detail) {
  results.push(ok);
  console.log(`serve: ${ok ? "ok" : "FAILED"}: ${name}${!ok && detail ? " (" + detail + ")" : ""}`);
}

const SECRET = "outside-the-site-secret";
const tmp = fs.mkdtempSync(path.join(os.tmpdir(), "playdesk-serve-"));
const template = path.join(tmp, "sw-template.js");
fs.writeFileSync(template, 'var VERSION = "@VERSION@";\nvar FILES = @FILES@;\n');

// A small site: text that compresses, bytes that do not, a folder.
function makeSite(dir) {
  fs.mkdirSync(path.join(dir, "sub"), { recursive: true });
  fs.writeFileSync(path.join(dir, "index.html"), "<!doctype html><title>index</title>\n".repeat(40));
  fs.writeFileSync(path.join(dir, "big.js"), Array.from({ length: 4000 }, (_, i) => `var v${i % 97} = ${i};\n`).join(""));
  const wasm = Buffer.alloc(60000);
  Buffer.from([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0]).copy(wasm);
  for (let i = 8; i < wasm.length; ++i) wasm[i] = (i * 7) % 13;
  fs.writeFileSync(path.join(dir, "game.wasm"), wasm);
  let x = 12345;
  const noise = Buffer.alloc(20000);
  for (let i = 0; i < noise.length; ++i) { x = (Math.imul(x, 1103515245) + 12345) >>> 0; noise[i] = x >>> 24; }
  fs.writeFileSync(path.join(dir, "pic.png"), noise);
  fs.writeFileSync(path.join(dir, "sub", "data.bin"), "abc".repeat(3000));
}

const read = (f) => fs.readFileSync(f);
const same = (a, b) => Buffer.compare(a, b) === 0;

async function finishedSites() {
  const a = path.join(tmp, "a", "site"), b = path.join(tmp, "somewhere", "else", "site");
  makeSite(a);
  makeSite(b);
  // The second from the first's cache.
  const cache = path.join(tmp, "cache");
  const [ra, rb] = [await finish(a, template, cache), await finish(b, template, cache)];
  check("the same site in two folders has one version", ra.version === rb.version && /^playdesk-[0-9a-f]{12}$/.test(ra.version),
        `${ra.version} / ${rb.version}`);
  const fa = files(a), fb = files(b);
  check("and the same files, compressed alike", fa.join() === fb.join() && fa.every((n) => same(read(path.join(a, n)), read(path.join(b, n)))));
  check("text gets gzip and brotli copies that unpack to it, noise none",
        same(zlib.gunzipSync(read(path.join(a, "big.js.gz"))), read(path.join(a, "big.js"))) &&
        same(zlib.brotliDecompressSync(read(path.join(a, "game.wasm.br"))), read(path.join(a, "game.wasm"))) &&
        fs.existsSync(path.join(a, "sw.js.br")) && !fs.existsSync(path.join(a, "pic.png.gz")) && !fs.existsSync(path.join(a, "pic.png.br")),
        fa.join(" "));
  const sw = fs.readFileSync(path.join(a, "sw.js"), "utf8");
  const listed = JSON.parse(/FILES = (.*);/.exec(sw)[1]);
  check("the worker lists the originals only", sw.includes(ra.version) &&
        listed.join() === ["./", "big.js", "game.wasm", "index.html", "pic.png", "sub/data.bin"].join(), listed.join());
  // A changed byte, a changed name, a changed worker: another version.
  const names = ra.names, tpl = read(template);
  fs.appendFileSync(path.join(b, "sub", "data.bin"), "!");
  const byte = version(b, names, tpl);
  fs.renameSync(path.join(b, "sub", "data.bin"), path.join(b, "sub", "date.bin"));
  const renamed = version(b, names.map((n) => n.replace("data", "date")), tpl);
  const worker = version(a, names, Buffer.concat([tpl, Buffer.from("//")]));
  check("a changed byte, name or worker changes it", new Set([ra.version, byte, renamed, worker]).size === 4,
        [ra.version, byte, renamed, worker].join(" "));
  return a;
}

// One request as raw bytes (so nothing on our side tidies it), its answer
// parsed: status, headers, body. null when the server never answered.
function raw(port, request, { hangUp = false, within = 20000 } = {}) {
  return new Promise((resolve) => {
    const sock = net.connect(port, "127.0.0.1");
    const chunks = [];
    let done = false;
    const end = (v) => { if (!done) { done = true; clearTimeout(timer); sock.destroy(); resolve(v); } };
    const timer = setTimeout(() => end(null), within);
    sock.on("error", () => end(parse()));
    sock.on("data", (d) => {
      chunks.push(d);
      // A kept-alive answer is whole once its Content-Length has arrived.
      const r = Buffer.concat(chunks).includes("\r\n\r\n") ? parse() : null;
      if (hangUp || (r && !/^HEAD /.test(request) && r.body.length >= Number(r.headers["content-length"]))) end(r);
    });
    sock.on("end", () => end(parse()));
    sock.write(request);
    function parse() {
      const all = Buffer.concat(chunks);
      const cut = all.indexOf("\r\n\r\n");
      const head = (cut < 0 ? all : all.subarray(0, cut)).toString("latin1").split("\r\n");
      const m = /^HTTP\/1\.[01] (\d{3})/.exec(head[0]);
      if (!m) return null;
      const headers = {};
      for (const line of head.slice(1)) {
        const i = line.indexOf(":");
        if (i > 0) headers[line.slice(0, i).toLowerCase()] = line.slice(i + 1).trim();
      }
      return { status: Number(m[1]), headers, body: cut < 0 ? Buffer.alloc(0) : all.subarray(cut + 4) };
    }
  });
}
const get = (port, target, extra = "", method = "GET") =>
  raw(port, `${method} ${target} HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n${extra}\r\n`);

function decode(r) {
  const enc = r.headers["content-encoding"];
  if (enc === "br") return zlib.brotliDecompressSync(r.body);
  if (enc === "gzip") return zlib.gunzipSync(r.body);
  return r.body;
}

async function negotiation(port, site) {
  const cases = [
    // Accept-Encoding, the encoding sent
    [null, undefined], ["", undefined], ["identity", undefined], ["gzip, deflate", "gzip"], ["br, gzip", "br"],
    ["gzip;q=1, br;q=0", "gzip"], ["BR", "br"], ["*", "br"], ["*;q=0", undefined], ["br;q=0, gzip;q=0", undefined],
    ["deflate", undefined], ["gzip;q=0.5, *", "br"],
  ];
  const bad = [];
  for (const [accept, want] of cases) {
    for (const [file, type] of [["big.js", "text/javascript"], ["game.wasm", "application/wasm"]]) {
      const r = await get(port, "/" + file, accept === null ? "" : `Accept-Encoding: ${accept}\r\n`);
      const ok = r && r.status === 200 && r.headers["content-encoding"] === want && r.headers["content-type"] === type &&
        /accept-encoding/i.test(r.headers.vary || "") && Number(r.headers["content-length"]) === r.body.length &&
        same(decode(r), read(path.join(site, file)));
      if (!ok) bad.push(`${file} with ${JSON.stringify(accept)}: ${r ? r.status + " " + r.headers["content-encoding"] : "no answer"}`);
    }
  }
  check("each file goes out in the best encoding the browser takes, typed as the original", bad.length === 0, bad.join("; "));
  const png = await get(port, "/pic.png", "Accept-Encoding: br, gzip\r\n");
  const head = await get(port, "/big.js", "Accept-Encoding: br\r\n", "HEAD");
  check("a file without copies goes out plain; HEAD tells the size and sends nothing",
        png && png.status === 200 && !png.headers["content-encoding"] && same(png.body, read(path.join(site, "pic.png"))) &&
        head && head.status === 200 && head.body.length === 0 &&
        Number(head.headers["content-length"]) === fs.statSync(path.join(site, "big.js.br")).size);
}

// Seeded, so a failure comes back the same on the next run.
function hostilePaths() {
  let seed = 0x5eed;
  const pick = (a) => { seed = (Math.imul(seed, 1103515245) + 12345) >>> 0; return a[(seed >>> 16) % a.length]; };
  const dots = ["..", "%2e%2e", "%2E%2E", ".%2e", "%2e.", "%252e%252e", "%c0%ae%c0%ae", "%e0%80%ae%e0%80%ae",
                "%c0%2e%c0%2e", "...", ".", "%2e", "%00..", "..%00", "%u002e%u002e"];
  const seps = ["/", "%2f", "%2F", "\\", "%5c", "%5C", "%c0%af", "%e0%80%af", "%252f", "//", "/./", "%00/"];
  const targets = ["secret.txt", "etc/passwd", "out-link", "out-dir/secret.txt", "abs-link", "loop", "fifo",
                   "dir", "dir/", "unreadable", "index.html%00", "index.html%00.png", "%00", "sub/data.bin%00.html",
                   "big.js.gz%2f..%2f..%2fsecret.txt", "in-link", "", "proc/self/environ"];
  const out = new Set();
  while (out.size < 300) {
    const depth = 1 + ((seed >>> 8) % 4);
    let p = "/" + pick(["", "sub/", "dir/", "out-dir/", "icons/"]);
    for (let i = 0; i < depth; ++i) p += pick(dots) + pick(seps);
    out.add(p + pick(targets));
  }
  return [...out].concat([
    "/%00", "/index.html%00", "/%", "/%zz", "/%c0%80", "/%ff", "/%ed%a0%80", "/" + "a".repeat(6000),
    "/" + "a/".repeat(3000), "/" + "%41".repeat(4000), "/" + "x".repeat(300) + "/index.html", "*",
    "http://evil.example/../../secret.txt", "//etc/passwd", "/index.html?../../secret.txt", "/index.html#../secret.txt",
    "/..", "/../", "/.", "/%2e", "/%2e%2e", "\\..\\secret.txt", "/%5c..%5csecret.txt", "relative/../x",
  ]);
}

async function hostile(port, site, unreadable) {
  // The exact answers for the ones with a clear right answer.
  const table = [
    ["/out-link", 403], ["/out-dir/secret.txt", 403], ["/abs-link", 403], ["/big.js.gz-out", 403],
    ["/loop", 404], ["/fifo", 404], ["/dir", 404], ["/dir/", 404], ["/missing.js", 404], ["/%00", 400],
    ["/index.html%00.png", 400], ["/../secret.txt", 400], ["/%2e%2e/secret.txt", 400], ["/..%2fsecret.txt", 400],
    ["/%c0%ae%c0%ae/secret.txt", 400], ["/%5c..%5csecret.txt", 400], ["/%", 400], ["*", 400],
    ["/in-link", 200], ["/sub/../index.html", 400], ["/" + "a".repeat(6000), 404],
  ];
  if (unreadable) table.push(["/unreadable", 403]);
  const wrong = [];
  for (const [p, want] of table) {
    const r = await get(port, p);
    if (!r || r.status !== want) wrong.push(`${p.slice(0, 40)}: ${r ? r.status : "no answer"} not ${want}`);
  }
  const methods = ["POST", "PUT", "DELETE", "OPTIONS", "PATCH", "PROPFIND"];
  for (const m of methods) {
    const r = await get(port, "/index.html", "Content-Length: 5\r\n", m + "");
    if (!r || r.status !== 405) wrong.push(`${m}: ${r ? r.status : "no answer"} not 405`);
  }
  check("links out, unreadable files, FIFOs, folders and bad escapes are refused", wrong.length === 0, wrong.slice(0, 6).join("; "));
  const evil = await get(port, "/evil.js", "Accept-Encoding: gzip, br\r\n");
  check("a compressed copy that is a link out is passed over", evil && evil.status === 200 &&
        !evil.headers["content-encoding"] && evil.body.toString() === "plain evil");

  // The fuzz: every answer a status, nothing from outside in any body.
  const paths = hostilePaths();
  const requests = paths.map((p) => `GET ${p} HTTP/1.1\r\nHost: x\r\nConnection: close\r\nAccept-Encoding: gzip, br\r\n\r\n`).concat([
    `GET / HTTP/1.1\r\nHost: x\r\nX-Big: ${"b".repeat(100000)}\r\n\r\n`,
    `GET / HTTP/1.1\r\nHost: x\r\n${"X-Many: y\r\n".repeat(3000)}Connection: close\r\n\r\n`,
    "GET /\0 HTTP/1.1\r\nHost: x\r\n\r\n", "GET /index.html\x01 HTTP/1.1\r\n\r\n", "GARBAGE\r\n\r\n",
    "GET / HTTP/9.9\r\n\r\n", "GET  HTTP/1.1\r\n\r\n", `GET /${"%".repeat(20000)} HTTP/1.1\r\n\r\n`,
    "BREW /pot HTTP/1.1\r\nHost: x\r\n\r\n", "GET / HTTP/1.1\r\nContent-Length: -1\r\n\r\n",
    "GET / HTTP/1.1\r\nTransfer-Encoding: chunked\r\nContent-Length: 3\r\n\r\nabc",
    "GET / HTTP/1.1\r\nAccept-Encoding: " + "br;q=".repeat(3000) + "\r\nConnection: close\r\n\r\n",
  ]);
  const answers = [];
  for (let i = 0; i < requests.length; i += 25)
    answers.push(...await Promise.all(requests.slice(i, i + 25).map((r) => raw(port, r))));
  const silent = [], leaked = [], failed = [];
  answers.forEach((r, i) => {
    const what = JSON.stringify(requests[i].slice(0, 60));
    if (!r) silent.push(what);
    else if (r.status >= 500) failed.push(`${what}: ${r.status}`);
    else if (decode2(r).includes(SECRET)) leaked.push(what);
  });
  check(`${requests.length} hostile requests each get a status`, silent.length === 0, silent.slice(0, 5).join("; "));
  check("none of them fails the server (5xx)", failed.length === 0, failed.slice(0, 5).join("; "));
  check("none of them brings back anything from outside the site", leaked.length === 0, leaked.slice(0, 5).join("; "));

  // Readers that hang up in the middle of a file.
  await Promise.all(Array.from({ length: 30 }, () =>
    raw(port, "GET /game.wasm HTTP/1.1\r\nHost: x\r\n\r\n", { hangUp: true })));
  const after = await get(port, "/");
  check("after all that, index.html is still served", after && after.status === 200 &&
        same(after.body, read(path.join(site, "index.html"))));
}
function decode2(r) {
  try { return decode(r).toString("latin1"); } catch { return r.body.toString("latin1"); }
}

// The server in a process of its own (a throw would end it, not us); as an
// ordinary user when we are root, so an unreadable file is unreadable.
function startServer(site, asNobody) {
  return new Promise((resolve, reject) => {
    const opts = { stdio: ["ignore", "pipe", "inherit"] };
    if (asNobody) Object.assign(opts, { uid: 65534, gid: 65534 });
    const child = spawn(process.execPath, [path.join(__dirname, "..", "tools", "serve.js"), site, "0"], opts);
    let out = "";
    child.stdout.on("data", (d) => {
      out += d;
      const m = /127\.0\.0\.1:(\d+)\//.exec(out);
      if (m) resolve({ child, port: Number(m[1]) });
    });
    child.on("exit", (code) => reject(new Error(`the server ended (${code}) before listening: ${out}`)));
  });
}

async function hostileSite(site) {
  fs.writeFileSync(path.join(site, "..", "secret.txt"), SECRET);
  const at = (n) => path.join(site, n);
  fs.symlinkSync("../secret.txt", at("out-link"));
  fs.symlinkSync("..", at("out-dir"));
  fs.symlinkSync(path.join(site, "..", "secret.txt"), at("abs-link"));
  fs.symlinkSync("loop", at("loop"));
  fs.symlinkSync("index.html", at("in-link"));
  fs.symlinkSync("../secret.txt", at("big.js.gz-out"));
  fs.writeFileSync(at("evil.js"), "plain evil");
  fs.symlinkSync("../secret.txt", at("evil.js.gz"));
  fs.symlinkSync("../secret.txt", at("evil.js.br"));
  fs.mkdirSync(at("dir"));
  execFileSync("mkfifo", [at("fifo")]);
  fs.writeFileSync(at("unreadable"), SECRET);
  fs.chmodSync(at("unreadable"), 0);
  // The ordinary user may read the fixture, the secret included: only the
  // server stands between it and a page.
  for (let d = site; d.startsWith(tmp); d = path.dirname(d)) fs.chmodSync(d, 0o755);
  for (const d of [at("sub"), at("dir")]) fs.chmodSync(d, 0o755);
}

async function realSiteChecks(site) {
  const server = await serve(site, 0);
  const port = server.address().port;
  try {
    const names = files(site).filter((n) => n !== "sw.js" && !/\.(gz|br)$/.test(n));
    const bad = [];
    for (const [n, type] of [["playdesk.wasm", "application/wasm"], ["index.html", "text/html"], ["playdesk.js", "text/javascript"]]
      .concat(names.filter((n) => n.startsWith("pack/")).slice(0, 1).map((n) => [n, ""]))) {
      const r = await get(port, "/" + n, "Accept-Encoding: br, gzip\r\n");
      if (!r || r.status !== 200 || !(r.headers["content-type"] || "").startsWith(type) || !same(decode(r), read(path.join(site, n))))
        bad.push(`${n}: ${r ? r.status + " " + r.headers["content-type"] : "no answer"}`);
      else if (n !== names.find((x) => x.startsWith("pack/")) && r.headers["content-encoding"] !== "br")
        bad.push(`${n} not sent compressed`);
    }
    check("the built site's page, game and first bundle come compressed and typed", bad.length === 0, bad.join("; "));
    // Its version from a copy elsewhere: the one its worker carries.
    const copy = path.join(tmp, "copy", "of", "site");
    fs.cpSync(site, copy, { recursive: true, filter: (s) => !/\.(gz|br)$/.test(s) });
    const v = version(copy, names, read(path.join(__dirname, "..", "page", "sw.js")));
    check("the built site's version is that of its contents alone", fs.readFileSync(path.join(site, "sw.js"), "utf8").includes(`"${v}"`), v);
  } finally {
    server.close();
  }
}

(async () => {
  let server = null;
  try {
    const site = await finishedSites();
    await hostileSite(site);
    // Root reads every file: the server then runs as nobody, where it may.
    let unreadable = true;
    if (process.getuid && process.getuid() === 0) {
      server = await startServer(site, true).catch(() => null);
      if (!server) {
        unreadable = false;
        console.log("serve: (cannot run the server as nobody here: the unreadable file is not tried)");
      }
    }
    if (!server) server = await startServer(site, false);
    await negotiation(server.port, site);
    await hostile(server.port, site, unreadable);
    check("the server is still running", server.child.exitCode === null);
    if (realSite) await realSiteChecks(realSite);
  } catch (e) {
    check("the checks ran to the end", false, e && e.stack || String(e));
  } finally {
    if (server) { server.child.removeAllListeners("exit"); server.child.kill(); }
    fs.rmSync(tmp, { recursive: true, force: true });
  }
  const passed = results.filter(Boolean).length;
  console.log(`serve: ${passed} passed, ${results.length - passed} failed`);
  process.exit(passed === results.length ? 0 : 1);
})();
