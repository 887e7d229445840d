#!/usr/bin/env node
// The pictures at the screen's density. Each 1x bundle of pictures has a 2x
// twin holding the same pictures' 2x copies, and nothing else holds a
// picture drawn twice. In headless Chromium with a fresh profile: at
// devicePixelRatio 2 the page fetches the 2x bundles and none of the 1x
// ones, writes the 2x copies alone, and the still hub's canvas has twice
// its shown size in pixels; at 1 it fetches no byte of a 2x bundle in the
// whole visit, and a 1x backing store. The bundles of sounds and words are
// the same at both, and no picture is missing.
//   density.js SITE_DIR PACK_DIR [SCREENSHOT_DIR]
// Needs puppeteer-core on NODE_PATH and Debian's chromium.
"use strict";
const fs = require("fs");
const path = require("path");
const { serve } = require("../tools/serve");
const { launch, titlePlays, tapUntil } = require("../tools/chromium");
const bundles = require("../tools/bundles");

const [site, pack, shots] = process.argv.slice(2);
// A 16:10 tablet's shape: wider than the design area, so the frame is composed at a
// larger scale across than down.
const W = 1280, H = 800;
const results = [];
function check(name, ok, detail) {
  results.push(ok);
  console.log(`density: ${ok ? "ok" : "FAILED"}: ${name}${detail ? " (" + detail + ")" : ""}`);
}
const index = bundles.readIndex(site);
const bundleFiles = (stem) => bundles.bundleFiles(site, index, stem);
const { sharpOf, stemOf } = bundles;
const densityOf = (stem) => (/\.(1x|2x)$/.exec(stem) || [])[1] || "";

function twins() {
  const stems = Object.keys(index.bundles);
  const wrong = [];
  for (const s of stems.filter((s) => densityOf(s) === "1x")) {
    const twin = s.replace(/1x$/, "2x");
    const want = bundleFiles(s).map(sharpOf);
    if (!index.bundles[twin] || JSON.stringify(bundleFiles(twin)) !== JSON.stringify(want)) wrong.push(s);
  }
  const unpaired = stems.filter((s) => densityOf(s) === "2x" && !index.bundles[s.replace(/2x$/, "1x")]);
  const misplaced = stems.filter((s) => !densityOf(s)).filter((s) => bundleFiles(s).some((f) =>
    f.split("/").includes("@2x") || (f.endsWith(".png") && fs.existsSync(path.join(pack, sharpOf(f))))));
  const sharp = stems.filter((s) => densityOf(s) === "1x").length;
  check("each 1x bundle of pictures has a 2x twin of the same pictures, and no shared bundle holds a 2x copy",
        sharp > 0 && !wrong.length && !unpaired.length && !misplaced.length,
        `${sharp} pairs; wrong ${wrong.slice(0, 3)}; unpaired ${unpaired.slice(0, 3)}; misplaced ${misplaced.slice(0, 3)}`);
}

// One visit with a fresh profile at `dpr`: what was fetched, the files the
// game was given, the still hub's canvas.
async function visit(url, dpr) {
  const browser = await launch({ args: [`--window-size=${W},${H}`], profile: true,
                                 viewport: { width: W, height: H, deviceScaleFactor: dpr } });
  try {
    const fetched = [], warnings = [];
    const page = await browser.newPage();
    page.on("request", (r) => fetched.push(r.url()));
    page.on("console", (m) => { if (m.type() === "warn" || m.type() === "error") warnings.push(m.text()); });
    page.on("pageerror", (e) => warnings.push(String(e)));
    await page.goto(url);
    await titlePlays(page, { complete: true });
    if (!await tapUntil(page, 512, 234, "Main_Level")) throw new Error("Play never led to the hub");
    // The still hub rests, drawn whole at the canvas's own scale first.
    await page.waitForFunction(() => Module._playdesk_resting() === 1, { timeout: 60000, polling: 100 });
    const got = await page.evaluate(() => {
      const c = document.getElementById("canvas"), r = c.getBoundingClientRect();
      const has = (p) => Module.FS.analyzePath(p).exists;
      return { backing: [c.width, c.height], shown: [Math.round(r.width), Math.round(r.height)],
               density: window.playdeskLoad.density, dpr: devicePixelRatio,
               sharpLogo: has("/pack/@2x/Learning_Title.png"), plainLogo: has("/pack/Learning_Title.png") };
    });
    if (shots) await page.screenshot({ path: path.join(shots, `density-hub-dpr${dpr}.png`) });
    const stems = fetched.map(stemOf).filter(Boolean);
    return { ...got, stems, warnings };
  } finally {
    await browser.close();
  }
}

(async () => {
  const server = await serve(site, 0);
  try {
    twins();
    const url = `http://127.0.0.1:${server.address().port}/?frame=${W}x${H}`;
    const at = {};
    for (const dpr of [1, 2]) {
      const v = (at[dpr] = await visit(url, dpr));
      const own = `${dpr}x`, other = dpr === 1 ? "2x" : "1x";
      const mine = v.stems.filter((s) => densityOf(s) === own), theirs = v.stems.filter((s) => densityOf(s) === other);
      check(`at devicePixelRatio ${dpr} the page takes the ${own} pictures and not one ${other} bundle`,
            v.dpr === dpr && v.density === own && mine.length > 0 && !theirs.length,
            `${mine.length} ${own} bundles, ${theirs.length} ${other}: ${theirs.slice(0, 3).join(" ")}`);
      check(`at devicePixelRatio ${dpr} the game has the ${dpr === 1 ? "1x" : "2x"} logo alone`,
            dpr === 1 ? v.plainLogo && !v.sharpLogo : v.sharpLogo && !v.plainLogo,
            `@2x ${v.sharpLogo}, 1x ${v.plainLogo}`);
      check(`at devicePixelRatio ${dpr} the still hub's backing store is ${dpr} times its shown size`,
            v.backing[0] === dpr * v.shown[0] && v.backing[1] === dpr * v.shown[1],
            `${v.backing.join("x")} shown at ${v.shown.join("x")}`);
      const bad = v.warnings.filter((w) => /missing|broken|damaged|abort|error/i.test(w));
      check(`at devicePixelRatio ${dpr} no picture is missing or broken`, !bad.length, bad.slice(0, 3).join(" | "));
    }
    const shared = (v) => Array.from(new Set(v.stems.filter((s) => !densityOf(s)))).sort().join(" ");
    check("the bundles of sounds and words are the same at both", shared(at[1]) === shared(at[2]) && shared(at[1]) !== "",
          shared(at[1]).split(" ").length + " shared bundles");
  } catch (e) {
    results.push(false);
    console.log("density: FAILED: " + (e && e.stack || e));
  } finally {
    server.close();
  }
  const passed = results.filter(Boolean).length;
  console.log(`density: ${passed} passed, ${results.length - passed} failed`);
  process.exit(results.length && results.every(Boolean) ? 0 : 1);
})();
