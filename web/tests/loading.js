#!/usr/bin/env node
// How the page loads, in headless Chromium from a local server that can
// hold bundles back: before the title plays only the title's bundles of
// the player's language arrive; a thumbnail tapped while its bundles are
// held shows a ring, its bundles are asked for ahead of the background
// and it opens once they come, with no second tap; the background follows
// the hub's order. Then French is chosen and the page reloaded: only
// French's first files come before the title, whose pictures are French
// ones, as are a letter's word and picture. Last, each hub entry is played
// by a monkey of another seed than the ones that sorted the pack: every file it
// opens must be in the title's bundles or in the bundles the entry needs.
//   loading.js SITE_DIR GAME_NODE_JS PACK_DIR
// Needs puppeteer-core on NODE_PATH and Debian's chromium.
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const http = require("http");
const { runLogged, packRelative } = require("../tools/opened");
const { launch } = require("../tools/chromium");
const bundles = require("../tools/bundles");

const [site, game, pack] = process.argv.slice(2).map((a) => path.resolve(a));
const W = 1024, H = 768;
const results = [];
function check(name, ok, detail) {
  results.push(ok);
  console.log(`loading: ${ok ? "ok" : "FAILED"}: ${name}${detail ? " (" + detail + ")" : ""}`);
}
const index = bundles.readIndex(site);
const { stemOf } = bundles;
const bundleFiles = (stem) => bundles.bundleFiles(site, index, stem);
// At devicePixelRatio 1, as the page here: the 1x pictures.
const stems = (part, lang) => (part.startsWith("language ") ? ["title"] : index.needs[part])
  .flatMap((s) => [s, `${s}.1x`, `${s}.${lang}`, `${s}.${lang}.1x`]).filter((s) => index.bundles[s]);

// The page's fetch order begins with the title's bundles of that language,
// and no other language's title follows.
function titleFirst(order, lang) {
  const first = stems("title", lang);
  return JSON.stringify(order.slice(0, first.length).sort()) === JSON.stringify(first.slice().sort()) &&
    !order.slice(first.length).some((s) => s.startsWith("title"));
}

// The site as it is, but a bundle whose stem is held waits until released.
function server() {
  const held = new Map(), seen = [];
  const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".json": "application/json" };
  const s = http.createServer((req, res) => {
    const rel = new URL(req.url, "http://x").pathname.replace(/\/$/, "/index.html");
    const file = path.join(site, path.normalize(rel));
    if (!file.startsWith(path.resolve(site) + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404).end();
      return;
    }
    const stem = stemOf(rel);
    if (stem) seen.push(stem);
    const send = () => {
      res.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream", "Cache-Control": "no-cache" });
      res.end(fs.readFileSync(file));
    };
    const prefix = stem && Array.from(held.keys()).find((p) => stem === p || stem.startsWith(p + "."));
    if (prefix) held.get(prefix).push(send);
    else send();
  });
  return new Promise((r) => s.listen(0, "127.0.0.1", () => r({
    s, seen, url: `http://127.0.0.1:${s.address().port}/?frame=${W}x${H}`,
    hold: (p) => held.set(p, []),
    release: (p) => { const q = held.get(p) || []; held.delete(p); q.forEach((f) => f()); },
  })));
}

async function waitFor(page, fn, arg, ms = 20000) {
  try { await page.waitForFunction(fn, { timeout: ms, polling: 50 }, arg); return true; } catch { return false; }
}
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const tap = async (page, x, y) => {
  await page.mouse.move(x, H - y);
  await page.mouse.down();
  await sleep(80);
  await page.mouse.up();
};
const dump = (page) => page.evaluate(() => {
  Module._playdesk_dump();
  return JSON.parse(Module.FS.readFile("/tmp/playdesk-dump.json", { encoding: "utf8" }));
});
function nodes(tree, out = []) { out.push(tree); (tree.children || []).forEach((c) => nodes(c, out)); return out; }
// The title's entry animation takes no taps: wait until nothing on it moves.
const still = (page) => waitFor(page, () => {
  Module._playdesk_dump();
  const t = JSON.parse(Module.FS.readFile("/tmp/playdesk-dump.json", { encoding: "utf8" }));
  const busy = (n) => n.actions > 0 || (n.children || []).some(busy);
  return !busy(t);
}, null, 10000);

async function browserChecks() {
  const srv = await server();
  const browser = await launch({ args: ["--lang=en-US", `--window-size=${W},${H}`], profile: true,
                                 viewport: { width: W, height: H } });
  try {
    const page = await browser.newPage();
    srv.hold("a01");
    srv.hold("a10");
    await page.goto(srv.url);
    const title = await waitFor(page, () => window.playdeskScene === "Main_Screen" && window.playdeskLoad.playableMs);
    const before = await page.evaluate(() => window.playdeskLoad.order.slice(0, window.playdeskLoad.order.length));
    check("before the title only the title's bundles, in English", title && titleFirst(before, "en"), before.join(" "));

    await still(page);
    await tap(page, 512, 234);  // Play
    await waitFor(page, () => window.playdeskScene === "Main_Level");
    await still(page);
    await tap(page, 640, 184);  // entry 10, the drawing book, held back
    // (A part's bundles: "a10", "a10.1x", "a10.en", ..., whichever it has.)
    const ofPart = (s, part) => s.split(".")[0] === part;
    const asked = await waitFor(page, () => window.playdeskLoad.order.some((s) => s.split(".")[0] === "a10"));
    const tree = await dump(page);
    const ring = nodes(tree).some((n) => n.type === "line");
    const sceneNow = await page.evaluate(() => window.playdeskScene);
    check("a thumbnail tapped before its files waits with a ring on it", asked && ring && sceneNow === "Main_Level",
          `${sceneNow}, ring ${ring}`);
    check("and its bundles are asked for ahead of the background's", srv.seen.some((s) => ofPart(s, "a10")) &&
          !srv.seen.some((s) => /^a0[2-9]/.test(s)), srv.seen.filter((s) => !s.startsWith("title")).join(" "));
    srv.release("a10");
    const opened = await waitFor(page, () => window.playdeskScene === "Draw_Level");
    check("it opens once they are in, with no second tap", opened, await page.evaluate(() => window.playdeskScene));
    srv.release("a01");
    await waitFor(page, () => window.playdeskLoad.complete, null, 60000);
    const order = srv.seen.filter((s) => !s.startsWith("title")).map((s) => s.split(".")[0]);
    // A bundle's place: the first hub entry that needs it.
    const rank = (s) => { for (let n = 1; n <= 19; ++n) if (index.needs[`activity ${n}`].includes(s)) return n; return 99; };
    const background = order.filter((s) => s !== "a10");
    check("the background follows the hub's order", background.every((s, i) => i === 0 || rank(s) >= rank(background[i - 1])),
          Array.from(new Set(order)).join(" "));

    // French, chosen on the title, kept over a reload.
    await page.keyboard.press("Escape");
    await waitFor(page, () => window.playdeskScene === "Main_Level");
    await page.keyboard.press("Escape");
    await waitFor(page, () => window.playdeskScene === "Main_Screen");
    await still(page);
    await tap(page, 830, 705);  // the globe
    await still(page);
    const kept = page.evaluate(() => new Promise((r) => { Module.playdesk.onDataKept = r; }));
    await tap(page, 512, 453);  // Français, second in the first of the box's three rows
    await Promise.race([kept, sleep(10000)]);
    await page.reload();
    await waitFor(page, () => window.playdeskScene === "Main_Screen" && window.playdeskLoad.playableMs);
    const state = await page.evaluate(() => ({ order: window.playdeskLoad.order, lang: document.documentElement.lang,
      store: (() => { try { return Module.FS.readFile("/data/playdesk.store", { encoding: "utf8" }); } catch { return ""; } })() }));
    check("after a reload the store and the page say French", /\tLanguage\tfr/.test(state.store) && state.lang === "fr",
          `page ${state.lang}`);
    check("and only French's first bundles come before the title", titleFirst(state.order, "fr"), state.order.join(" "));
    await still(page);
    const frOwn = new Set(fs.readdirSync(path.join(pack, "fr")));
    const french = async (tree) => {
      const pictures = nodes(tree).map((n) => n.picture).filter((p) => p && frOwn.has(p));
      const present = await page.evaluate((list) => list.filter((p) => Module.FS.analyzePath("/pack/fr/" + p).exists), pictures);
      return { pictures, present };
    };
    const titleTree = await dump(page);
    const t = await french(titleTree);
    check("the title's pictures with words (the globe among them) are French ones",
          t.pictures.includes("Button_Language.png") && t.present.length === t.pictures.length, t.pictures.join(" "));

    await tap(page, 512, 234);
    await waitFor(page, () => window.playdeskScene === "Main_Level");
    await still(page);
    await tap(page, 140, 584);  // entry 1, the letters
    await waitFor(page, () => window.playdeskScene === "Abc");
    await still(page);
    const q = nodes(await dump(page)).find((n) => n.picture === "Alpha_Main_17.png");
    if (q) await tap(page, q.box[0] + q.box[2] / 2, q.box[1] + q.box[3] / 2);
    await waitFor(page, () => {
      Module._playdesk_dump();
      return Module.FS.readFile("/tmp/playdesk-dump.json", { encoding: "utf8" }).includes("Alpha_Object_17.png");
    }, null, 5000);
    const letter = await dump(page);
    const words = nodes(letter).filter((n) => n.text).map((n) => n.text);
    const l = await french(letter);
    const quille = /key="lesson\.abc\.17">([^<]*)</.exec(fs.readFileSync(path.join(pack, "fr", "strings.xml"), "utf8"))[1];
    check("Q's word and picture are French", words.includes(quille) && l.pictures.includes("Alpha_Object_17.png") &&
          l.present.length === l.pictures.length, `${words.join(", ")}; ${l.pictures.join(" ")}`);
  } finally {
    await browser.close();
    srv.s.close();
  }
}

// Monkeys of another seed than the pack's.
async function bundleChecks() {
  const tmp = fs.mkdtempSync(path.join(os.tmpdir(), "playdesk-loading-"));
  const runs = [];
  for (let n = 1; n <= 19; ++n) runs.push([`entry ${n}`, ["--seed", "2", "--monkey", "120", "--entry", String(n)]]);
  const logs = await runLogged(game, path.resolve(pack), runs, tmp);
  const languages = index.languages.filter((l) => l !== "en");
  const title = new Set(stems("title", "en").flatMap(bundleFiles));
  for (let n = 1; n <= 19; ++n) {
    const have = new Set(stems(`activity ${n}`, "en").flatMap(bundleFiles));
    const outside = packRelative(path.resolve(pack), logs.get(`entry ${n}`), languages)
      .filter((f) => fs.existsSync(path.join(pack, f)) && !title.has(f) && !have.has(f));
    check(`entry ${n} opens no file outside its bundles`, outside.length === 0, outside.slice(0, 5).join(" "));
  }
  fs.rmSync(tmp, { recursive: true, force: true });
}

(async () => {
  try {
    await browserChecks();
    await bundleChecks();
  } catch (e) {
    results.push(false);
    console.log("loading: FAILED: " + (e && e.stack || e));
  }
  const passed = results.filter(Boolean).length;
  console.log(`loading: ${passed} passed, ${results.length - passed} failed`);
  process.exit(results.every(Boolean) ? 0 : 1);
})();
