#!/usr/bin/env node
// What a still screen and a moving one cost, the browser build in headless
// Chromium (no GPU) beside the native game in a window:
//   still: the hub standing still after Play, CPU time of every process
//     (Chromium's all, the game's alone) over SECONDS, as a share of a core:
//     with its music, with the page's sound device suspended, with the
//     sound switched off on the title, and a blank page for what Chromium
//     costs by itself;
//   moving: balloon pop at 1920 x 1080, the frames a second put on screen
//     and the CPU they take.
// The native game runs in a window on a virtual X server of its own (Xvfb,
// xdotool), its sound on SDL's dummy device. Both sides are held to one
// core (CORE, default 3), Chromium's processes all together.
//   idle-bench.js NATIVE_PLAYDESK SITE_DIR [SECONDS]   (NATIVE_PLAYDESK "-": the browser alone)
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const { spawn, execFileSync } = require("child_process");
const { serve } = require("./serve");
const { pagePoint } = require("./design");
const { launch, openPage, titlePlays, reach, tap } = require("./chromium");

const [nativeGame, site, secondsArg] = process.argv.slice(2);
const seconds = +(secondsArg || 10);
const tick = 100;  // clock ticks a second in /proc (USER_HZ)
const core = process.env.CORE || "3";
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The process and all its descendants.
function tree(root) {
  const parent = {};
  for (const d of fs.readdirSync("/proc")) {
    if (!/^\d+$/.test(d)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${d}/stat`, "utf8");
      parent[d] = stat.slice(stat.lastIndexOf(")") + 2).split(" ")[1];
    } catch { /* gone meanwhile */ }
  }
  return Object.keys(parent).filter((pid) => {
    for (let p = pid; p && p !== "0"; p = parent[p]) if (p === String(root)) return true;
    return false;
  });
}
// Later children (Chromium's renderers) inherit the core.
function pin(root) {
  for (const pid of tree(root)) {
    try { execFileSync("taskset", ["-a", "-p", "-c", core, pid], { stdio: "ignore" }); } catch { /* gone */ }
  }
}

// CPU seconds so far of a process and each of its descendants (with
// `only`, of those whose command line has it), by process id.
function treeCpu(root, only) {
  const parent = {}, cpu = {};
  for (const d of fs.readdirSync("/proc")) {
    if (!/^\d+$/.test(d)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${d}/stat`, "utf8");
      const f = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
      parent[d] = f[1];
      if (only && !fs.readFileSync(`/proc/${d}/cmdline`, "utf8").includes(only)) continue;
      cpu[d] = (+f[11] + +f[12]) / tick;
    } catch { /* gone meanwhile */ }
  }
  const out = {};
  for (const pid of Object.keys(cpu)) {
    for (let p = pid; p && p !== "0"; p = parent[p]) if (p === String(root)) { out[pid] = cpu[pid]; break; }
  }
  return out;
}
// What the processes alive at both ends took in between.
function spent(before, after) {
  let sum = 0;
  for (const pid of Object.keys(after)) sum += after[pid] - (before[pid] || 0);
  return sum;
}
async function share(root, ms) {
  const c0 = treeCpu(root), r0 = treeCpu(root, "--type=renderer"), t0 = Date.now();
  await sleep(ms);
  const s = (Date.now() - t0) / 1000;
  return { all: spent(c0, treeCpu(root)) / s, page: spent(r0, treeCpu(root, "--type=renderer")) / s };
}

async function browserFigures() {
  const server = await serve(site, 0);
  const browser = await launch();
  pin(browser.process().pid);
  const out = {};
  try {
    const open = async (w, h, muted) => {
      const page = await openPage(browser, `http://127.0.0.1:${server.address().port}/?frame=${w}x${h}`,
                                  { width: w, height: h });
      await titlePlays(page, { complete: true });
      await sleep(3000);
      if (muted) { await tap(page, 70, 705); await sleep(500); }  // the title's sound switch
      await tap(page, 512, 234); await reach(page, "Main_Level"); await sleep(3000);
      return { page, tap: (x, y) => tap(page, x, y), reach: (name) => reach(page, name) };
    };
    const shown = (page) => page.evaluate(() => Module._playdesk_frames_shown());
    const pid = browser.process().pid;
    const { page } = await open(1024, 768);
    out.still = await share(pid, seconds * 1000);
    await page.evaluate(() => Module.SDL2.audioContext.suspend());
    out.silent = await share(pid, seconds * 1000);
    await page.close();
    const hub = await open(1920, 1080);
    await hub.tap(890, 384); await hub.reach("Ballon_pop"); await sleep(3000);
    const f0 = await shown(hub.page), t0 = Date.now();
    out.movingCpu = await share(pid, seconds * 1000);
    out.movingFps = (await shown(hub.page) - f0) / ((Date.now() - t0) / 1000);
    await hub.page.close();
    // Last: the switch is kept for the pages after.
    const off = await open(1024, 768, true);
    out.off = await share(pid, seconds * 1000);
    await off.page.close();
    // What Chromium costs by itself, once the game's pages have gone.
    const blank = await browser.newPage();
    await blank.goto("about:blank");
    await sleep(3000);
    out.blank = await share(pid, seconds * 1000);
  } finally {
    await browser.close();
    server.close();
  }
  return out;
}

// The native game in a window: start, click Play, then as above (its
// frames are not counted from outside: its CPU is the figure beside).
async function nativeFigures() {
  let display = "";
  for (let n = 81; n < 90 && !display; ++n)
    if (!fs.existsSync(`/tmp/.X${n}-lock`) && !fs.existsSync(`/tmp/.X11-unix/X${n}`)) display = `:${n}`;
  if (!display) throw new Error("no free display among :81 to :89");
  const xvfb = spawn("Xvfb", [display, "-noreset", "-screen", "0", "1920x1080x24"], { stdio: "ignore" });
  const env = { ...process.env, DISPLAY: display, SDL_AUDIODRIVER: "dummy" };
  const xdotool = (...a) => execFileSync("xdotool", a, { env }).toString().trim();
  const data = fs.mkdtempSync(path.join(os.tmpdir(), "playdesk-idle-"));
  const out = {};
  try {
    for (let i = 0; i < 50; ++i) { try { xdotool("getmouselocation"); break; } catch { await sleep(100); } }
    const run = async (w, h, todo) => {
      const game = spawn("taskset", ["-c", core, nativeGame, "--frame", `${w}x${h}`, "--data", data],
                         { env, stdio: "ignore" });
      try {
        await sleep(3000);
        const click = async (x, y) => {
          const [px, py] = pagePoint(w, h, x, y);
          const win = xdotool("search", "--sync", "--name", "^Playdesk$").split("\n")[0];
          xdotool("mousemove", "--window", win, String(Math.round(px)), String(Math.round(py)));
          xdotool("mousedown", "1"); await sleep(80); xdotool("mouseup", "1");
        };
        await click(512, 234); await sleep(3000);
        await todo(game.pid, click);
      } finally {
        game.kill("SIGTERM");
        await new Promise((r) => game.once("exit", r));
      }
    };
    await run(1024, 768, async (pid) => { out.still = await share(pid, seconds * 1000); });
    await run(1920, 1080, async (pid, click) => {
      await click(890, 384); await sleep(3000);
      out.movingCpu = await share(pid, seconds * 1000);
    });
  } finally {
    xvfb.kill();
    fs.rmSync(data, { recursive: true, force: true });
  }
  return out;
}

(async () => {
  const none = { all: 0, page: 0 };
  const native = nativeGame === "-" ? { still: none, movingCpu: none } : await nativeFigures();
  const web = await browserFigures();
  const pc = (v) => `${(100 * v).toFixed(2)} %`;
  const ratio = (a, b) => (b > 0 ? `${(a / b).toFixed(1)}x` : "-");
  console.log(`over ${seconds} s on one core; CPU as a share of it: the native game, Chromium with all its`);
  console.log("processes, and the page's own (its renderer processes), with the ratios of both to native");
  console.log("figure                             native      Chromium    the page    ratios");
  const row = (name, n, b) => console.log(`${name.padEnd(35)}${(n === null ? "-" : pc(n)).padEnd(12)}` +
    `${pc(b.all).padEnd(12)}${pc(b.page).padEnd(12)}${n === null ? "" : `${ratio(b.all, n)} / ${ratio(b.page, n)}`}`);
  row("a blank page", null, web.blank);
  row("still hub, 1024x768, its music on", native.still.all, web.still);
  row("  the same, sound device suspended", native.still.all, web.silent);
  row("  the same, the sound switched off", native.still.all, web.off);
  row("balloon pop, 1920x1080", native.movingCpu.all, web.movingCpu);
  console.log(`balloon pop, 1920x1080: ${web.movingFps.toFixed(1)} frames a second put on the page's canvas (of 60)`);
})().catch((e) => { console.error("idle-bench: " + (e.stack || e)); process.exit(1); });
