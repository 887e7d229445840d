#!/usr/bin/env node
// The page in a real headless Chromium (no GPU), served from 127.0.0.1:
// the title shows, Play leads to the hub, the hub opens an activity, a
// sound is decoded and heard, the sound switch survives a reload, a saved
// drawing becomes a download, and the page plays again offline. Around the
// game: sound waits for the first tap, a phone held upright shows a picture,
// the full-screen button keeps off the game, the page speaks the game's
// language, the goodbye card takes the keyboard, and two tabs take turns.
//   browser.js SITE_DIR [SCREENSHOT_DIR]
// Needs puppeteer-core on NODE_PATH and Debian's chromium.
"use strict";
const fs = require("fs");
const path = require("path");
const { serve } = require("../tools/serve");
const { launch } = require("../tools/chromium");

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
function loudest() {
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
}
const listen = (page) => page.evaluate(loudest);

// puppeteer's evaluate counts as a user gesture, which would let sound
// start: until the first tap the page is read without one.
async function quiet(cdp, expression) {
  const r = await cdp.send("Runtime.evaluate", { expression, returnByValue: true, userGesture: false });
  return r.result.value;
}
async function quietUntil(cdp, expression, ms) {
  for (const end = Date.now() + ms; Date.now() < end; await sleep(50)) if (await quiet(cdp, expression)) return true;
  return false;
}

const shown = (page, id) => page.evaluate((i) => {
  const e = document.getElementById(i);
  return !!e && !e.hidden && getComputedStyle(e).display !== "none";
}, id);
const until = (page, fn, arg) => waitFor(page, fn, arg, 10000);
const title = async (page) => {
  const ok = await waitFor(page, () => window.playdeskScene === "Main_Screen", null, 30000);
  await sleep(2000);  // the title's entry animation takes no taps
  return ok;
};

// The page's own parts, on the page left on the title by the checks above.
async function aroundTheGame(browser, page, url) {
  // A phone held upright: a picture until it is turned, or tapped.
  await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  await page.reload();
  await title(page);
  const upright = await shown(page, "turn");
  await page.setViewport({ width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  const turned = await until(page, () => document.getElementById("turn").hidden);
  await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  const again = await until(page, () => !document.getElementById("turn").hidden);
  await page.touchscreen.tap(195, 422);
  const anyway = await until(page, () => document.getElementById("turn").hidden);
  check("a phone held upright shows the turn picture until turned or tapped", upright && turned && again && anyway,
        `upright ${upright}, turned ${turned}, upright again ${again}, tapped ${anyway}`);
  if (shots) {
    await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
    await page.reload();
    await title(page);
    await page.screenshot({ path: path.join(shots, "browser-upright.png") });
  }

  // The full-screen button: in the bar where there is one, else over the
  // game, fading, and back with a tap near the top.
  await page.setViewport({ width: W + 256, height: H });
  await page.reload();
  await title(page);
  const full = () => page.evaluate(() => {
    const b = document.getElementById("full").getBoundingClientRect();
    const c = document.getElementById("canvas").getBoundingClientRect();
    const off = b.left >= c.right || b.right <= c.left || b.top >= c.bottom || b.bottom <= c.top;
    return { off, hidden: document.getElementById("full").hidden,
             faded: document.getElementById("full").classList.contains("faded") };
  });
  const barred = await full();
  await page.setViewport({ width: W, height: H });
  const over = await until(page, () => document.getElementById("full").classList.contains("faded"));
  await page.mouse.click(W / 2, 12);
  const returned = !(await full()).faded;
  check("the full-screen button sits in the bar, or fades over the game and comes back near the top",
        !barred.hidden && barred.off && !barred.faded && over && returned, JSON.stringify({ barred, over, returned }));

  // The language: the page's words and lang follow the game's choice.
  const kept = page.evaluate(() => new Promise((r) => { Module.playdesk.onDataKept = r; }));
  await tap(page, 830, 705);  // the globe
  await sleep(800);
  await tap(page, 512, 453);  // Français, second in the first of the box's three rows
  const french = await until(page, () => document.documentElement.lang === "fr");
  await Promise.race([kept, sleep(3000)]);
  await page.reload();
  await title(page);
  const words = await page.evaluate(() => ({ lang: document.documentElement.lang,
                                              bye: document.querySelector("[data-word=bye]").textContent,
                                              full: document.getElementById("full").title }));
  check("the page speaks the game's language, also after a reload", french && words.lang === "fr" &&
        words.bye === "À bientôt\u00a0!" && words.full === "Plein écran", JSON.stringify(words));

  // The goodbye card: Play again has the keyboard; Enter and Space press it.
  for (const key of ["Enter", "Space"]) {
    await back(page);  // the exit box
    await sleep(800);
    await tap(page, 652, 325);  // Yes
    const bye = await until(page, () => !document.getElementById("bye").hidden);
    const focused = await page.evaluate(() => document.activeElement && document.activeElement.id);
    if (shots && key === "Enter") await page.screenshot({ path: path.join(shots, "browser-bye.png") });
    const reloaded = page.waitForNavigation({ timeout: 10000 }).then(() => true, () => false);
    await page.keyboard.press(key);
    const played = await reloaded && await title(page);
    check(`the goodbye card's Play again takes the focus and ${key} presses it`, bye && focused === "again" && played,
          `card ${bye}, focus on ${focused}, played again ${played}`);
  }

  // Two tabs: one plays at a time; the other shows a play-here picture, and
  // taking the turn there keeps what this one changed.
  const second = await browser.newPage();
  await second.setViewport({ width: W, height: H });
  await second.goto(url);
  const waiting = await until(second, () => !document.getElementById("elsewhere").hidden);
  const idle = await second.evaluate(() => !window.playdeskScene);
  await second.bringToFront();
  await second.click("#here");
  const took = await title(second);
  const gave = await until(page, () => !document.getElementById("elsewhere").hidden &&
                                         document.getElementById("canvas").hidden);
  if (shots) await page.screenshot({ path: path.join(shots, "browser-elsewhere.png") });
  check("a second tab waits with a play-here picture and takes the turn", waiting && idle && took && gave,
        `waiting ${waiting}, not started ${idle}, playing ${took}, first let go ${gave}`);
  const store = (p) => p.evaluate(() => {
    try { return Module.FS.readFile("/data/playdesk.store", { encoding: "utf8" }); } catch (e) { return ""; }
  });
  const mutedIn = async (p) => (/Muted\t1/.test(await store(p)) ? 1 : 0);
  const was = await mutedIn(second);
  const flushed = second.evaluate(() => new Promise((r) => { Module.playdesk.onDataKept = r; }));
  await second.mouse.click(70, H - 705);  // the sound switch
  await Promise.race([flushed, sleep(3000)]);
  const reloaded = page.waitForNavigation({ timeout: 10000 }).catch(() => null);
  await page.bringToFront();
  await page.click("#here");
  await reloaded;
  const back1 = await title(page);
  const now = await mutedIn(page);
  const secondLetGo = await until(second, () => !document.getElementById("elsewhere").hidden);
  check("the sound switch changed in the second tab stays when the first takes the turn back",
        back1 && secondLetGo && now === 1 - was, `muted ${was} -> ${now}, second let go ${secondLetGo}`);
  await second.close();
}

(async () => {
  const server = await serve(site, 0);
  const url = `http://127.0.0.1:${server.address().port}/?frame=${W}x${H}`;
  // The browser's own autoplay rule, as a visitor has it: sound is the
  // page's after a real tap (puppeteer's mouse and touch are real input).
  const browser = await launch({ args: [`--window-size=${W},${H}`], profile: true, viewport: { width: W, height: H } });
  const downloads = path.join(browser.profile, "downloads");
  fs.mkdirSync(downloads);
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
    const started = await quietUntil(cdp, `window.playdeskScene === "Main_Screen" && !!window.playdeskLoad &&
                                           !!window.playdeskLoad.playableMs`, 30000);
    const load = await quiet(cdp, "window.playdeskLoad");
    check("the title shows", started, started && `playable after ${load.playableMs} ms and ${(load.playableBytes / 1048576).toFixed(2)} MB of the pack`);
    if (shots) await page.screenshot({ path: path.join(shots, "browser-title.png") });

    await sleep(2000);  // the title's entry animation takes no taps
    const audioState = () => quiet(cdp, `(Module.SDL2 && Module.SDL2.audioContext || {}).state || "none"`);
    const before = await audioState();
    const early = await quiet(cdp, `(${loudest})()`);
    check("no sound before the first tap", before === "suspended" && early <= 0, `${before}, peak ${early}`);
    await tap(page, 512, 234);  // Play
    const hub = await waitFor(page, () => window.playdeskScene === "Main_Level", null, 5000);
    check("Play leads to the hub", hub, await scene(page));
    await sleep(600);
    const peak = await listen(page);
    const after = await audioState();
    check("a sound is decoded and heard after the first tap", after === "running" && peak > 0.001,
          `${after}, peak ${peak.toFixed(4)}`);

    const complete = await waitFor(page, () => window.playdeskLoad && window.playdeskLoad.complete, null, 30000);
    const all = await page.evaluate(() => window.playdeskLoad);
    check("the rest of the pack arrives in the background", complete, `${(all.total / 1048576).toFixed(2)} MB in all`);
    // A still hub asks the browser for no frames; a tap wakes it. It says
    // what to do on opening and once more after 10 s without a touch, and
    // runs frames until then: it rests after that.
    const rests = await waitFor(page, () => Module._playdesk_resting() === 1, null, 45000);
    await tap(page, 140, 584);  // the first thumbnail
    const opened = await waitFor(page, () => !["Main_Level", "Main_Screen", ""].includes(window.playdeskScene), null, 5000);
    check("the still hub rests, and a tap wakes it and opens an activity", rests && opened,
          `rested ${rests}, ${await scene(page)}`);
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
    const silent = await listen(page);
    check("and the game starts muted", silent === 0, `peak ${silent}`);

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

    await aroundTheGame(browser, page, url);

    const bad = warnings.filter((w) => /missing|broken|abort|error/i.test(w));
    check("no missing or broken files, no errors", bad.length === 0, bad.slice(0, 3).join(" | "));
    code = results.every(Boolean) ? 0 : 1;
  } catch (e) {
    results.push(false);
    console.log("browser: FAILED: " + (e && e.stack || e));
  } finally {
    await browser.close();
    server.close();
  }
  const passed = results.filter(Boolean).length;
  console.log(`browser: ${passed} passed, ${results.length - passed} failed`);
  process.exit(code);
})();
