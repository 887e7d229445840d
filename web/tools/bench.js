#!/usr/bin/env node
// Frame times of the browser build in headless Chromium (no GPU) beside the
// native game on the same machine: the hub standing still, a finger
// painting on a colouring page and balloon pop, at 1280 x 800 and
// 1920 x 1080. Both sides time the same frames with the same meter
// (host/frame_meter); the page's frames are also shown on the canvas.
//   bench.js NATIVE_BENCH_WEB SITE_DIR
"use strict";
const { execFileSync } = require("child_process");
const puppeteer = require("puppeteer-core");
const { serve } = require("./serve");
const { pagePoint } = require("./design");

const [nativeBench, site] = process.argv.slice(2);
const frames = 240;
const sizes = [[1280, 800], [1920, 1080]];
const screens = ["hub", "paint", "balloons"];

function nativeTimes() {
  const out = execFileSync(nativeBench, ["--benchmark_format=json", "--benchmark_min_time=0.05"],
                           { env: { ...process.env, SDL_VIDEODRIVER: "dummy", SDL_AUDIODRIVER: "dummy" } });
  const times = {};
  for (const b of JSON.parse(out).benchmarks) {
    const [, screen, w, h] = b.name.split("/");
    times[`${screens[+screen]} ${w}x${h}`] = { mean: b.real_time, worst: b.worst_ms };
  }
  return times;
}

async function browserTimes() {
  const server = await serve(site, 0);
  const args = ["--headless=new", "--disable-gpu", "--mute-audio"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM || "/usr/bin/chromium", args });
  const times = {};
  try {
    for (const [w, h] of sizes) {
      const page = await browser.newPage();
      await page.setViewport({ width: w, height: h });
      await page.goto(`http://127.0.0.1:${server.address().port}/?frame=${w}x${h}`);
      await page.waitForFunction(() => window.playdeskLoad && window.playdeskLoad.complete &&
                                        window.playdeskScene === "Main_Screen", { timeout: 60000 });
      const tap = async (x, y) => {
        await page.mouse.move(...pagePoint(w, h, x, y));
        await page.mouse.down();
        await new Promise((r) => setTimeout(r, 80));
        await page.mouse.up();
      };
      const reach = (name) => page.waitForFunction((n) => window.playdeskScene === n, { timeout: 10000 }, name);
      // The game's frames alone (as the native side), then shown on the canvas too.
      const measure = (paint) => page.evaluate((f, p) => {
        const mean = Module._playdesk_measure(f, p, 0), worst = Module._playdesk_measured_worst();
        const shown = Module._playdesk_measure(f, p, 1);
        return { mean, worst, shown };
      }, frames, paint ? 1 : 0);
      const settle = () => new Promise((r) => setTimeout(r, 3000));
      await settle(); await tap(512, 234); await reach("Main_Level"); await settle();
      times[`hub ${w}x${h}`] = await measure(false);
      await tap(640, 184); await reach("Draw_Level"); await settle();
      await tap(160, 585); await reach("Drawing_View"); await settle();
      times[`paint ${w}x${h}`] = await measure(true);
      await page.keyboard.press("Escape"); await reach("Draw_Level");
      await page.keyboard.press("Escape"); await reach("Main_Level"); await settle();
      await tap(890, 384); await reach("Ballon_pop"); await settle();
      times[`balloons ${w}x${h}`] = await measure(false);
      await page.close();
    }
  } finally {
    await browser.close();
    server.close();
  }
  return times;
}

(async () => {
  const native = nativeTimes();
  const web = await browserTimes();
  console.log("frame times in ms (mean / worst), the browser build in headless Chromium against the native game;");
  console.log("an unchanged frame (the hub standing still) is not drawn again on either side");
  console.log("screen             native           browser          ratio    browser, shown on the canvas");
  for (const key of Object.keys(web)) {
    const n = native[key], b = web[key];
    const f = (t) => `${t.mean.toFixed(3)} / ${t.worst.toFixed(1)}`.padEnd(17);
    const ratio = n && n.mean > 0 ? (b.mean / n.mean).toFixed(1) + "x" : "-";
    console.log(`${key.padEnd(19)}${n ? f(n) : "-".padEnd(17)}${f(b)}${ratio.padEnd(9)}${b.shown.toFixed(3)}`);
  }
})().catch((e) => { console.error("bench: " + (e.stack || e)); process.exit(1); });
