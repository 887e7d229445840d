#!/usr/bin/env node
// A first visit over a 20 Mbit/s line: the site served from 127.0.0.1 by a
// static server limited to 2.5 MB/s in all (a token bucket shared by every
// response), compressed as a static host should serve it (a file's .br or
// .gz beside it when there is one, else gzip made once for text and wasm),
// to headless Chromium with an empty profile, as a tablet (1280 x 800) and
// a phone (390 x 844). Printed: when the loading card shows, when the title
// plays and after how many bytes, how long a tapped activity takes to open
// on that first visit (tapped again each second where a tap is dropped),
// the bytes of the whole visit and the files fetched more than once; and
// which pictures the page took (2x on a dense screen), with the bytes of
// the pictures' bundles of each density (a laptop at devicePixelRatio 1
// beside the tablet and the phone at 2 and 3).
//   load-bench.js SITE_DIR [EARLIER_SITE_DIR]
// With an earlier site (a build of an older commit) both are measured.
"use strict";
const fs = require("fs");
const path = require("path");
const http = require("http");
const zlib = require("zlib");
const { launch, openPage, tap } = require("./chromium");

const [site, earlier] = process.argv.slice(2);
const RATE = 2.5e6;  // bytes a second
const devices = [
  { name: "laptop 1280x800, dpr 1", width: 1280, height: 800, deviceScaleFactor: 1 },
  { name: "tablet 1280x800, dpr 2", width: 1280, height: 800, deviceScaleFactor: 2, hasTouch: true, isMobile: true },
  { name: "phone 390x844, dpr 3", width: 390, height: 844, deviceScaleFactor: 3, hasTouch: true, isMobile: true },
];
const ENTRY = [640, 184];  // the drawing book, the hub's tenth thumbnail

const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
  ".json": "application/json", ".webmanifest": "application/manifest+json", ".png": "image/png",
  ".bin": "application/octet-stream",
};
const squeezable = new Set([".html", ".js", ".wasm", ".json", ".webmanifest"]);

// Every response takes its share of the bucket, a slice every 10 ms.
function throttledServer(dir) {
  const root = path.resolve(dir);
  const gz = new Map();
  const sent = { bytes: 0, requests: new Map(), files: new Map() };  // files: name -> bytes sent
  const active = new Set();
  const timer = setInterval(() => {
    if (!active.size) return;
    const share = Math.floor(RATE / 100 / active.size);
    for (const s of Array.from(active)) {
      const piece = s.body.subarray(s.at, s.at + share);
      s.at += piece.length;
      sent.bytes += piece.length;
      sent.files.set(s.rel, (sent.files.get(s.rel) || 0) + piece.length);
      if (s.at >= s.body.length) { active.delete(s); s.res.end(piece); }
      else s.res.write(piece);
    }
  }, 10);
  const server = http.createServer((req, res) => {
    let rel;
    try { rel = decodeURIComponent(new URL(req.url, "http://x").pathname); } catch { rel = "/"; }
    if (rel.endsWith("/")) rel += "index.html";
    const file = path.join(root, path.normalize(rel));
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404).end();
      return;
    }
    sent.requests.set(rel, (sent.requests.get(rel) || 0) + 1);
    const ext = path.extname(file), accept = String(req.headers["accept-encoding"] || "");
    const headers = { "Content-Type": types[ext] || "application/octet-stream", "Cache-Control": "no-cache" };
    let body;
    if (/\bbr\b/.test(accept) && fs.existsSync(file + ".br")) { body = fs.readFileSync(file + ".br"); headers["Content-Encoding"] = "br"; }
    else if (/\bgzip\b/.test(accept) && (fs.existsSync(file + ".gz") || squeezable.has(ext))) {
      if (!gz.has(file)) gz.set(file, fs.existsSync(file + ".gz") ? fs.readFileSync(file + ".gz") : zlib.gzipSync(fs.readFileSync(file), { level: 9 }));
      body = gz.get(file);
      headers["Content-Encoding"] = "gzip";
    } else body = fs.readFileSync(file);
    headers["Content-Length"] = body.length;
    res.writeHead(200, headers);
    if (req.method === "HEAD") { res.end(); return; }
    const s = { res, body, at: 0, rel };
    active.add(s);
    res.on("close", () => active.delete(s));
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve({ server, sent, timer })));
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function visit(dir, device) {
  const { server, sent, timer } = await throttledServer(dir);
  const browser = await launch({ profile: true });
  const out = {};
  try {
    const t0 = Date.now();
    const page = await openPage(browser, `http://127.0.0.1:${server.address().port}/`, device,
                                { waitUntil: "domcontentloaded" });
    // The title plays: the page says so (its time is from the page's start).
    let playable = null;
    for (let i = 0; i < 3000 && !playable; ++i) {
      playable = await page.evaluate(() => window.playdeskLoad && window.playdeskLoad.playableMs &&
                                            window.playdeskScene === "Main_Screen" ? window.playdeskLoad.playableMs : null);
      if (!playable) await sleep(20);
    }
    out.playableBytes = sent.bytes;
    out.playableFiles = new Map(sent.files);
    out.density = await page.evaluate(() => window.playdeskLoad.density || "1x");
    out.playable = playable / 1000;
    out.card = await page.evaluate(() => {
      const p = performance.getEntriesByName("first-paint")[0];
      return p ? p.startTime / 1000 : null;
    });
    const scene = () => page.evaluate(() => window.playdeskScene);
    await sleep(2000);  // the title's entry animation takes no taps
    // Play, again while the hub is not there (on an upright phone the
    // first tap only puts the turn-the-phone picture away).
    for (let i = 0; i < 5 && await scene() !== "Main_Level"; ++i) {
      await tap(page, 512, 234);
      for (let j = 0; j < 75 && await scene() !== "Main_Level"; ++j) await sleep(20);
    }
    const inHub = await scene() === "Main_Level";
    await sleep(1500);  // the thumbnails come in
    const tapped = Date.now();
    let opened = null, lastTap = 0;
    while (inHub && Date.now() - tapped < 60000) {
      const s = await scene();
      if (s !== "Main_Level") { opened = (Date.now() - tapped) / 1000; break; }
      if (Date.now() - lastTap > 1000) { lastTap = Date.now(); await tap(page, ...ENTRY); }
      await sleep(20);
    }
    out.activity = opened;
    for (let i = 0; i < 3000; ++i) {
      if (await page.evaluate(() => window.playdeskLoad && window.playdeskLoad.complete)) break;
      await sleep(50);
    }
    await sleep(3000);  // the service worker's own fetches, if any
    out.allBytes = sent.bytes;
    out.allFiles = sent.files;
    out.twice = Array.from(sent.requests.values()).filter((n) => n > 1).length;
    out.twiceNames = Array.from(sent.requests).filter(([, n]) => n > 1).map(([f]) => f);
    out.seconds = (Date.now() - t0) / 1000;
  } finally {
    await browser.close();
    clearInterval(timer);
    server.close();
  }
  return out;
}

(async () => {
  const sites = earlier ? [["earlier", earlier], ["now", site]] : [["now", site]];
  // The bytes of the pictures' bundles of one density ("pack/a03.fr.2x.HASH.bin").
  const of = (files, d) => Array.from(files).filter(([f]) => new RegExp(`\\.${d}\\.[0-9a-f]{10}\\.bin$`).test(f))
    .reduce((a, [, n]) => a + n, 0);
  const mb = (n) => (n / 1e6).toFixed(2) + " MB";
  const rows = [
    ["loading card shown", "0.2 s", (r) => r.card == null ? "-" : r.card.toFixed(2) + " s"],
    ["title playable", "1.5 s", (r) => r.playable.toFixed(2) + " s"],
    ["pictures taken", "", (r) => r.density],
    ["bytes before the title", "2.5 MB", (r) => mb(r.playableBytes)],
    ["  1x pictures of them", "", (r) => mb(of(r.playableFiles, "1x"))],
    ["  2x pictures of them", "", (r) => mb(of(r.playableFiles, "2x"))],
    ["activity open after its tap", "1.5 s", (r) => r.activity == null ? "never" : r.activity.toFixed(2) + " s"],
    ["bytes in all, one visit", "12 MB", (r) => mb(r.allBytes)],
    ["  1x pictures of them", "", (r) => mb(of(r.allFiles, "1x"))],
    ["  2x pictures of them", "", (r) => mb(of(r.allFiles, "2x"))],
    ["files fetched twice", "0", (r) => String(r.twice)],
  ];
  console.log(`a first visit, cold cache, ${RATE / 1e6} MB/s (MB: 10^6 bytes, as sent, compressed)`);
  for (const device of devices) {
    const results = [];
    for (const [, dir] of sites) results.push(await visit(dir, device));
    console.log(`\n${device.name.padEnd(31)}${"target".padEnd(10)}${sites.map(([n]) => n.padEnd(10)).join("")}`);
    for (const [name, target, show] of rows)
      console.log(`  ${name.padEnd(29)}${target.padEnd(10)}${results.map((r) => show(r).padEnd(10)).join("")}`);
    results.forEach((r, i) => { if (r.twice) console.log(`  fetched twice (${sites[i][0]}): ${r.twiceNames.slice(0, 6).join(", ")}`); });
  }
})().catch((e) => { console.error("load-bench: " + (e.stack || e)); process.exit(1); });
