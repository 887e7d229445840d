#!/usr/bin/env node
// The page in a real headless Chromium (no GPU), served from 127.0.0.1:
// the title shows, Play leads to the hub, the hub opens an activity, a
// sound is decoded and heard, the sound switch survives a reload, a saved
// drawing becomes a download, and the page plays again offline.
//   browser.js SITE_DIR [SCREENSHOT_DIR]
// Needs puppeteer-core on NODE_PATH and Debian's chromium.
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const puppeteer = require("puppeteer-core");
const { serve } = require("../tools/serve");

const [site, shots] = process.argv.slice(2);
const W = 1024, H = 768;  // the canvas in CSS pixels: design units, y down
const results = [];
function check(name, ok, detail) {
  results.push(ok);
  console.log(`browser: ${ok ? "ok" : "FAILED"}: ${name}${detail ? " (" + detail + ")" : ""}`);
}
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
async function waitFor(page, fn, arg, ms) {
  try { await page.waitForFunction(fn, { timeout: ms, polling: 50 }, arg); return true; } catch { return false; }
}
const scene = (page) => page.evaluate(() => window.playdeskScene || "");
const back = async (page) => {
  await page.focus("#canvas");
  await page.keyboard.press("Escape");
};
// A tap as a finger makes one: down for a few frames, then up.
const tap = async (page, x, y) => {
  await page.mouse.move(x, H - y);  // design point to page point
  await page.mouse.down();
  await sleep(80);
  await page.mouse.up();
};

// The loudest sample the game's mixer put out since the last call.
async function listen(page) {
  return page.evaluate(() => {
    const node = Module.SDL2 && Module.SDL2.audio && Module.SDL2.audio.scriptProcessorNode;
    if (!node) return -1;
    if (!node.playdeskPeak) {
      const fill = node.onaudioprocess;
      node.playdeskPeak = { v: 0 };
      node.onaudioprocess = (e) => {
        fill(e);
        const b = e.outputBuffer;
        for (let c = 0; c < b.numberOfChannels; ++c)
          for (const s of b.getChannelData(c)) node.playdeskPeak.v = Math.max(node.playdeskPeak.v, Math.abs(s));
      };
    }
    const v = node.playdeskPeak.v;
    node.playdeskPeak.v = 0;
    return v;
  });
}

(async () => {
  const server = await serve(site, 0);
  const url = `http://127.0.0.1:${server.address().port}/?frame=${W}x${H}`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "playdesk-chromium-"));
  const downloads = path.join(profile, "downloads");
  fs.mkdirSync(downloads);
  const args = ["--headless=new", "--disable-gpu", "--mute-audio", "--autoplay-policy=user-gesture-required",
                `--window-size=${W},${H}`];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM || "/usr/bin/chromium", args,
                                           userDataDir: profile, defaultViewport: { width: W, height: H } });
  let code = 1;
  try {
    const page = await browser.newPage();
    const warnings = [];
    page.on("console", (m) => { if (m.type() === "warn" || m.type() === "error") warnings.push(m.text()); });
    page.on("pageerror", (e) => warnings.push(String(e)));
    const cdp = await page.createCDPSession();
    await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });

    const t0 = Date.now();
    await page.goto(url);
    const started = await waitFor(page, () => window.playdeskScene === "Main_Screen" && window.playdeskLoad &&
                                              window.playdeskLoad.playableMs, null, 30000);
    const load = await page.evaluate(() => window.playdeskLoad);
    check("the title shows", started, started && `playable after ${load.playableMs} ms and ${(load.playableBytes / 1048576).toFixed(2)} MB of the pack`);
    if (shots) await page.screenshot({ path: path.join(shots, "browser-title.png") });

    await sleep(2000);  // the title's entry animation takes no taps
    await listen(page);
    await tap(page, 512, 234);  // Play
    const hub = await waitFor(page, () => window.playdeskScene === "Main_Level", null, 5000);
    check("Play leads to the hub", hub, await scene(page));
    await sleep(600);
    const peak = await listen(page);
    check("a sound is decoded and heard after the first tap", peak > 0.001, `peak ${peak.toFixed(4)}`);

    const complete = await waitFor(page, () => window.playdeskLoad && window.playdeskLoad.complete, null, 30000);
    const all = await page.evaluate(() => window.playdeskLoad);
    check("the rest of the pack arrives in the background", complete, `${(all.total / 1048576).toFixed(2)} MB in all`);
    await tap(page, 140, 584);  // the first thumbnail
    const opened = await waitFor(page, () => !["Main_Level", "Main_Screen", ""].includes(window.playdeskScene), null, 5000);
    check("the hub opens an activity", opened, await scene(page));
    await sleep(1500);
    if (shots) await page.screenshot({ path: path.join(shots, "browser-activity.png") });

    // The drawing canvas: its save button becomes a download.
    await back(page);
    await waitFor(page, () => window.playdeskScene === "Main_Level", null, 3000);
    await sleep(1500);  // the thumbnails come in
    await tap(page, 640, 184);  // entry 10: the drawing pages
    await waitFor(page, () => window.playdeskScene === "Draw_Level", null, 5000);
    await sleep(1500);
    await tap(page, 160, 585);  // the first page
    const drawing = await waitFor(page, () => window.playdeskScene === "Drawing_View", null, 5000);
    await sleep(1500);
    await page.mouse.move(400, H - 400);
    await page.mouse.down();
    for (let i = 1; i <= 20; ++i) { await page.mouse.move(400 + i * 10, H - 400 - i * 4); await sleep(16); }
    await page.mouse.up();
    await tap(page, 60, 275);  // save
    let saved = [];
    for (let i = 0; i < 50 && !saved.length; ++i) {
      await sleep(100);
      saved = fs.readdirSync(downloads).filter((f) => /^Playdesk-\d{8}-\d{6}\.png$/.test(f));
    }
    let picture = "";
    if (saved.length) {
      const bytes = fs.readFileSync(path.join(downloads, saved[0]));
      picture = `${saved[0]}, ${bytes.readUInt32BE(16)} x ${bytes.readUInt32BE(20)}`;
    }
    check("a saved drawing becomes a download", drawing && saved.length === 1, picture || await scene(page));
    if (shots) await page.screenshot({ path: path.join(shots, "browser-saved.png") });

    // The sound switch on the title, kept over a reload.
    await page.reload();
    await waitFor(page, () => window.playdeskScene === "Main_Screen", null, 30000);
    await sleep(2000);
    const kept = page.evaluate(() => new Promise((r) => { Module.playdesk.onDataKept = r; }));
    await tap(page, 70, 705);  // the sound switch
    await Promise.race([kept, sleep(3000)]);
    await page.reload();
    await waitFor(page, () => window.playdeskScene === "Main_Screen", null, 30000);
    await sleep(2000);
    const store = await page.evaluate(() => {
      try { return Module.FS.readFile("/data/playdesk.store", { encoding: "utf8" }); } catch (e) { return ""; }
    });
    check("the sound switch survives a reload", /Muted\t1/.test(store), JSON.stringify(store.split("\n").filter((l) => /Muted/.test(l))));
    await listen(page);
    await tap(page, 512, 234);
    await waitFor(page, () => window.playdeskScene === "Main_Level", null, 5000);
    await sleep(500);
    const quiet = await listen(page);
    check("and the game starts muted", quiet === 0, `peak ${quiet}`);

    // Offline: the service worker serves everything.
    await waitFor(page, () => navigator.serviceWorker && navigator.serviceWorker.controller, null, 10000);
    await page.setOfflineMode(true);
    await page.reload();
    const offline = await waitFor(page, () => window.playdeskScene === "Main_Screen", null, 30000);
    check("the page plays offline after the first visit", offline);
    await page.setOfflineMode(false);

    // Touch, as on a tablet: one finger is the touch, a second one while
    // it is down is ignored (as on the desktop).
    await page.setViewport({ width: W, height: H, hasTouch: true });
    await page.reload();
    await waitFor(page, () => window.playdeskScene === "Main_Screen", null, 30000);
    await sleep(2000);
    const finger = (x, y) => page.touchscreen.touchStart(x, H - y);
    const first = await finger(850, 450);  // on nothing
    const second = await finger(512, 234);  // Play
    await sleep(80);
    await second.end();
    await sleep(600);
    const stayed = await scene(page);
    await first.end();
    await sleep(300);
    check("a second finger while the first is down is ignored", stayed === "Main_Screen", stayed);
    const one = await finger(512, 234);
    await sleep(80);
    await one.end();
    const touched = await waitFor(page, () => window.playdeskScene === "Main_Level", null, 5000);
    check("one finger taps Play and reaches the hub", touched, await scene(page));

    const bad = warnings.filter((w) => /missing|broken|abort|error/i.test(w));
    check("no missing or broken files, no errors", bad.length === 0, bad.slice(0, 3).join(" | "));
    code = results.every(Boolean) ? 0 : 1;
  } catch (e) {
    results.push(false);
    console.log("browser: FAILED: " + (e && e.stack || e));
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  const passed = results.filter(Boolean).length;
  console.log(`browser: ${passed} passed, ${results.length - passed} failed`);
  process.exit(code);
})();
