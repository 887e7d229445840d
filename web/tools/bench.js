#!/usr/bin/env node
// Frame times of the browser build in headless Chromium (no GPU) beside the
// native game on the same machine: the hub standing still, a finger
// painting on a colouring page and balloon pop, at 1280 x 800 and
// 1920 x 1080. Both sides time the same frames with the same meter
// (host/frame_meter); the page's frames are also shown on the canvas.
//
// Then a tablet, 1280 x 800 at devicePixelRatio 2 (Chromium's
// --force-device-scale-factor=2): the frame times of the title and the hub
// as they come in, painting, balloon pop and the car run, composed at the
// canvas's own size (2560 x 1600, whatever the frame rate would make of it)
// with the 2x pictures; and the
// sharpness of the title's logo on the canvas (its backing store, device
// pixels) with the 1x pictures and with the 2x ones: the 10-90 % width of
// its letters' edges, as bench/bench_density measures the window.
//   bench.js NATIVE_BENCH_WEB SITE_DIR      (NATIVE_BENCH_WEB "-": the browser alone)
"use strict";
const { execFileSync } = require("child_process");
const { serve } = require("./serve");
const { launch, openPage, titlePlays, reach, tap, sleep } = require("./chromium");

const [nativeBench, site] = process.argv.slice(2);
const frames = 240;
const sizes = [[1280, 800], [1920, 1080]];
const screens = ["hub", "paint", "balloons"];
const settle = () => sleep(3000);

function nativeTimes() {
  if (nativeBench === "-") return {};
  const out = execFileSync(nativeBench, ["--benchmark_format=json", "--benchmark_min_time=0.05"],
                           { env: { ...process.env, SDL_VIDEODRIVER: "dummy", SDL_AUDIODRIVER: "dummy" } });
  const times = {};
  for (const b of JSON.parse(out).benchmarks) {
    const [, screen, w, h] = b.name.split("/");
    times[`${screens[+screen]} ${w}x${h}`] = { mean: b.real_time, worst: b.worst_ms };
  }
  return times;
}

// The game's frames alone (as the native side), then shown on the canvas
// too (not for a screen coming in: it would be another part of it); with
// the frame's size while measured.
const measure = (page, count, paint, alsoShown = true, own = false) => page.evaluate((f, p, s, o) => {
  if (o) Module._playdesk_compose_at_screen();
  const mean = Module._playdesk_measure(f, p, 0), worst = Module._playdesk_measured_worst();
  const shown = s ? Module._playdesk_measure(f, p, 1) : null;
  // The canvas takes the frame's size when a frame is put on it.
  if (!s) Module._playdesk_measure(1, p, 1);
  return { mean, worst, shown, frame: `${Module.canvas.width}x${Module.canvas.height}` };
}, count, paint ? 1 : 0, alsoShown, own);

async function browserTimes(url) {
  const browser = await launch();
  const times = {};
  try {
    for (const [w, h] of sizes) {
      const page = await openPage(browser, `${url}?frame=${w}x${h}`, { width: w, height: h });
      await titlePlays(page, { complete: true });
      await settle(); await tap(page, 512, 234); await reach(page, "Main_Level"); await settle();
      times[`hub ${w}x${h}`] = await measure(page, frames, false);
      await tap(page, 640, 184); await reach(page, "Draw_Level"); await settle();
      await tap(page, 160, 585); await reach(page, "Drawing_View"); await settle();
      times[`paint ${w}x${h}`] = await measure(page, frames, true);
      await page.keyboard.press("Escape"); await reach(page, "Draw_Level");
      await page.keyboard.press("Escape"); await reach(page, "Main_Level"); await settle();
      await tap(page, 890, 384); await reach(page, "Ballon_pop"); await settle();
      times[`balloons ${w}x${h}`] = await measure(page, frames, false);
      await page.close();
    }
  } finally {
    await browser.close();
  }
  return times;
}

// The 10-90 % widths of the edges along one row of luminances: each run
// rising or falling by more than half the row's range, its width where it
// crosses 10 % and 90 % of its own step (between pixels, linearly).
function edgeWidths(lum) {
  let lo = Infinity, hi = -Infinity;
  for (const v of lum) { lo = Math.min(lo, v); hi = Math.max(hi, v); }
  const range = hi - lo, widths = [];
  if (range < 40) return widths;
  let i = 0;
  while (i + 1 < lum.length) {
    const dir = Math.sign(lum[i + 1] - lum[i]);
    if (!dir) { ++i; continue; }
    let j = i;
    while (j + 1 < lum.length && (lum[j + 1] - lum[j]) * dir > 0) ++j;
    const a = lum[i], b = lum[j];
    if (Math.abs(b - a) > range / 2) {
      const cross = (v) => {
        for (let k = i; k < j; ++k)
          if ((lum[k + 1] - v) * dir >= 0 && (lum[k] - v) * dir < 0) return k + (v - lum[k]) / (lum[k + 1] - lum[k]);
        return j;
      };
      widths.push(Math.abs(cross(a + 0.9 * (b - a)) - cross(a + 0.1 * (b - a))));
    }
    i = j;
  }
  return widths;
}

// The logo's letter edges on the canvas: five rows through the middle of
// its box, in the canvas's own pixels. The median and the count.
async function logoEdge(page) {
  const got = await page.evaluate(() => {
    // One frame at the canvas's own scale, put on the canvas.
    Module._playdesk_compose_at_screen();
    Module._playdesk_measure(1, 0, 1);
    Module._playdesk_dump();
    const find = (n) => n.picture === "Learning_Title.png" ? n : (n.children || []).map(find).find(Boolean);
    const logo = find(JSON.parse(Module.FS.readFile("/tmp/playdesk-dump.json", { encoding: "utf8" })));
    if (!logo) return null;
    const c = Module.canvas, kx = c.width / 1024, ky = c.height / 768;  // frame pixels per design unit
    const [x, y, w, h] = logo.box;
    const x0 = Math.max(0, Math.floor(x * kx)), x1 = Math.min(c.width, Math.ceil((x + w) * kx));
    const mid = Math.round((768 - (y + h / 2)) * ky);
    const rows = [];
    const px = c.getContext("2d").getImageData(x0, mid - 2, x1 - x0, 5).data;
    for (let r = 0; r < 5; ++r) {
      const row = [];
      for (let i = 0; i < x1 - x0; ++i) {
        const p = 4 * (r * (x1 - x0) + i);
        row.push(0.2126 * px[p] + 0.7152 * px[p + 1] + 0.0722 * px[p + 2]);
      }
      rows.push(row);
    }
    return { rows, frame: `${c.width}x${c.height}` };
  });
  if (!got) throw new Error("no logo on the title");
  const all = got.rows.flatMap(edgeWidths).sort((a, b) => a - b);
  return { median: all.length ? all[all.length >> 1] : NaN, edges: all.length, frame: got.frame };
}

async function tabletFigures(url) {
  const W = 1280, H = 800;
  const browser = await launch({ args: ["--force-device-scale-factor=2", `--window-size=${W},${H}`] });
  const tablet = { width: W, height: H, deviceScaleFactor: 2 };
  const out = { times: {}, edge: {} };
  try {
    // Composed at the canvas's own size, with the 2x pictures.
    const page = await openPage(browser, `${url}?frame=${W}x${H}&pictures=2x`, tablet);
    await titlePlays(page, { complete: true });
    out.dpr = await page.evaluate(() => `${innerWidth}x${innerHeight} at ${devicePixelRatio}`);
    // The title and the hub as they come in (each seen once before, so its
    // pictures are decoded): the logo and the thumbnails move.
    await settle(); await tap(page, 512, 234); await reach(page, "Main_Level"); await settle();
    await page.keyboard.press("Escape"); await reach(page, "Main_Screen");
    out.times.title = await measure(page, 90, false, false, true);
    await settle(); await tap(page, 512, 234); await reach(page, "Main_Level");
    out.times.hub = await measure(page, 60, false, false, true);
    await settle(); await tap(page, 640, 184); await reach(page, "Draw_Level"); await settle();
    await tap(page, 160, 585); await reach(page, "Drawing_View"); await settle();
    out.times.painting = await measure(page, frames, true, true, true);
    await page.keyboard.press("Escape"); await reach(page, "Draw_Level");
    await page.keyboard.press("Escape"); await reach(page, "Main_Level"); await settle();
    await tap(page, 890, 384); await reach(page, "Ballon_pop"); await settle();
    out.times.balloons = await measure(page, frames, false, true, true);
    await page.keyboard.press("Escape"); await reach(page, "Main_Level"); await settle();
    await tap(page, 884, 204); await settle();  // the hub's second page
    await tap(page, 390, 384); await reach(page, "Car_Run"); await settle();
    out.times.car_run = await measure(page, frames, false, true, true);
    await page.close();
    // The title once it has come in, with each set of pictures.
    for (const set of ["1x", "2x"]) {
      const p = await openPage(browser, `${url}?frame=${W}x${H}&pictures=${set}`, tablet);
      await titlePlays(p);
      await settle();
      out.edge[set] = await logoEdge(p);
      await p.close();
    }
  } finally {
    await browser.close();
  }
  return out;
}

(async () => {
  const native = nativeTimes();
  const server = await serve(site, 0);
  const url = `http://127.0.0.1:${server.address().port}/`;
  let web, tablet;
  try {
    web = await browserTimes(url);
    tablet = await tabletFigures(url);
  } finally {
    server.close();
  }
  console.log("frame times in ms (mean / worst), the browser build in headless Chromium against the native game;");
  console.log("an unchanged frame (the hub standing still) is not drawn again on either side");
  console.log("screen             native           browser          ratio    browser, shown on the canvas");
  const f = (t) => `${t.mean.toFixed(3)} / ${t.worst.toFixed(1)}`.padEnd(17);
  for (const key of Object.keys(web)) {
    const n = native[key], b = web[key];
    const ratio = n && n.mean > 0 ? (b.mean / n.mean).toFixed(1) + "x" : "-";
    console.log(`${key.padEnd(19)}${n ? f(n) : "-".padEnd(17)}${f(b)}${ratio.padEnd(9)}${b.shown.toFixed(3)}`);
  }
  console.log(`\na tablet, 1280x800 at devicePixelRatio 2 (${tablet.dpr}), composed at the canvas's own size with the 2x pictures:`);
  console.log("frame times in ms (mean / worst; the title and the hub as they come in)");
  console.log("screen     frame        game             shown on the canvas");
  for (const [name, t] of Object.entries(tablet.times))
    console.log(`${name.padEnd(11)}${t.frame.padEnd(13)}${f(t)}${t.shown === null ? "-" : t.shown.toFixed(3)}`);
  console.log("\nthe title's logo letters on the canvas: the 10-90 % edge, median, in device pixels");
  for (const set of ["1x", "2x"]) {
    const e = tablet.edge[set];
    console.log(`  ${set} pictures, frame ${e.frame.padEnd(11)} ${e.median.toFixed(2)} px  (${e.edges} edges)`);
  }
})().catch((e) => { console.error("bench: " + (e.stack || e)); process.exit(1); });
