// Debian's Chromium for the tools and checks, started one way: headless, no
// GPU, muted, without the sandbox as root (CHROMIUM names another binary),
// a profile of its own when asked (removed on close), and a page of the
// game opened on a viewport. Needs puppeteer-core on NODE_PATH.
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const puppeteer = require("puppeteer-core");

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// options: args (more switches), profile (true: a fresh one), viewport
// (the pages' default; null: the window's own). Resolves to the browser,
// with .profile the profile's folder when there is one.
async function launch({ args = [], profile = false, viewport } = {}) {
  const all = ["--headless=new", "--disable-gpu", "--mute-audio"].concat(args);
  if (process.getuid && process.getuid() === 0) all.push("--no-sandbox");
  const userDataDir = profile ? fs.mkdtempSync(path.join(os.tmpdir(), "playdesk-chromium-")) : undefined;
  const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM || "/usr/bin/chromium", args: all,
                                           userDataDir, defaultViewport: viewport });
  browser.profile = userDataDir;
  const close = browser.close.bind(browser);
  browser.close = async () => {
    try { await close(); } finally { if (userDataDir) fs.rmSync(userDataDir, { recursive: true, force: true }); }
  };
  return browser;
}

// A new page on `viewport` (puppeteer's form; none: the default) at url.
async function openPage(browser, url, viewport, goto = {}) {
  const page = await browser.newPage();
  if (viewport) await page.setViewport(viewport);
  await page.goto(url, goto);
  return page;
}

// Until the title plays (with `complete`, once the whole pack is in too).
function titlePlays(page, { complete = false, timeout = 60000 } = {}) {
  return page.waitForFunction((c) => window.playdeskLoad && window.playdeskLoad.playableMs &&
                                     (!c || window.playdeskLoad.complete) && window.playdeskScene === "Main_Screen",
                              { timeout, polling: 50 }, complete);
}

// Until the running screen is `name`.
function reach(page, name, timeout = 10000) {
  return page.waitForFunction((n) => window.playdeskScene === n, { timeout, polling: 50 }, name);
}

// A design point (1024 x 768, origin bottom left; a wide frame squeezes
// every screen to 0.75 about its middle) on the page, through the canvas's
// place and size.
function pointOnPage(page, x, y) {
  return page.evaluate((x, y) => {
    const r = document.getElementById("canvas").getBoundingClientRect();
    const wide = Math.min(r.width, r.height) / Math.max(r.width, r.height) <= 0.7;
    const lx = wide ? 128 + 0.75 * x : x;
    return [r.left + lx / 1024 * r.width, r.top + (768 - y) / 768 * r.height];
  }, x, y);
}

// A tap as a finger makes one: down for a few frames, then up.
async function tap(page, x, y) {
  const [px, py] = await pointOnPage(page, x, y);
  await page.mouse.move(px, py);
  await page.mouse.down();
  await sleep(80);
  await page.mouse.up();
}

// Taps until the screen is `name` (a screen coming in may take no taps yet),
// `tries` times at most; whether it got there.
async function tapUntil(page, x, y, name, tries = 10) {
  for (let i = 0; i < tries; ++i) {
    await tap(page, x, y);
    try { await reach(page, name, 1500); return true; } catch { /* not yet */ }
  }
  return false;
}

module.exports = { launch, openPage, titlePlays, reach, pointOnPage, tap, tapUntil, sleep };
