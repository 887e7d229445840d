#!/usr/bin/env node
// Bundles the resource pack for the page, by what each screen opens: the
// title and the hub first (the game starts once they are in), then one
// part per hub entry, then whatever no run opened. Each part is a bundle of
// the files every language shares and one bundle per language of the files
// that differ (the language's own, English's where it has none), so a
// player fetches one language only and a switch fetches only what differs.
//
// What a part holds comes from runs of the node build with every opened
// file noted: the headless tour and a run of the title for the first part,
// and for each hub entry a monkey that plays that entry alone, going back
// into it whenever it leaves, with the numbered and wide siblings of what
// it opened. A file belongs to the first part that opens it; an entry needs
// every part holding a file it opened, and the part of what no run opened.
// web/tests/loading.js checks the lists against monkeys of another seed.
// The sounds go at 48 kbit/s (the pack's are 64, mono at 22 kHz): the same
// band up to 10 kHz, voices as clear, a quarter fewer bytes to download.
// PLAYDESK_SOUND_CACHE keeps them between builds, by the original's hash.
// The pictures come twice, in the same parts: as drawn for 1x and as drawn
// for 2x ("@2x/NAME" in place of NAME, where the pack has one). A bundle
// "STEM" holds what both share (sounds, words, pictures drawn once),
// "STEM.1x" and "STEM.2x" the pictures; the page fetches one of the two.
//   pack.js GAME_NODE_JS PACK_DIR OUT_DIR [MONKEY_SECONDS]
// OUT_DIR is the site's pack folder; the game's files sit beside it.
"use strict";
const fs = require("fs");
const path = require("path");
const os = require("os");
const crypto = require("crypto");
const { execFile } = require("child_process");
const { runLogged, walk, packRelative } = require("./opened");
const { sharpOf } = require("./bundles");

const [game, packDir, outDir, seconds = "60"] = process.argv.slice(2);
const pack = path.resolve(packDir);
const tmp = fs.mkdtempSync(path.join(os.tmpdir(), "playdesk-pack-"));
const ENTRIES = 19;  // 20 is the host's page of other apps
const SHARED = 10;   // a file most entries open is the title's

function fail(text) {
  console.error("pack.js: " + text);
  fs.rmSync(tmp, { recursive: true, force: true });
  process.exit(1);
}

(async () => {
  // What the title shows besides the tour: muted (as a reload after muting
  // starts it), the exit box and the About box.
  const script = path.join(tmp, "title.txt");
  fs.writeFileSync(script, "wait 2\nkey back\nwait 1\nkey back\nwait 1\ntap 950 705\nwait 1\nkey back\nwait 1\nquit\n");
  const runs = [
    ["tour", ["--seed", "1", "--tour", path.join(tmp, "tour")]],
    ["title", ["--mute", "--seed", "1", "--script", script]],
  ];
  for (let n = 1; n <= ENTRIES; ++n) runs.push([`entry ${n}`, ["--seed", "1", "--monkey", seconds, "--entry", String(n)]]);
  let logs;
  try {
    logs = await runLogged(game, pack, runs, tmp);
  } catch (e) {
    fail(e.message);
  }
  const tour = logs.get("tour");
  const hubDone = tour.findIndex((p) => /03-Main_Level\.png/.test(p));
  if (hubDone < 0) fail("the tour never reached the hub's second page");

  // English names: a language's folder holds the same names as the top.
  const languages = fs.readdirSync(pack, { withFileTypes: true })
    .filter((e) => e.isDirectory() && /^[a-z][a-z]$/.test(e.name)).map((e) => e.name).sort();
  // The parts are sorted by the 1x names (the node build opens those); a
  // picture's 2x copy goes where its 1x one does.
  const at1x = (f) => !f.split("/").includes("@2x");
  const english = walk(pack).filter((f) => at1x(f) && !languages.includes(f.split("/")[0]));
  const own = new Map(languages.map((l) => [l, new Set(walk(path.join(pack, l)).filter(at1x))]));
  const varies = (name) => languages.some((l) => own.get(l).has(name));
  const drawnTwice = (f) => f.endsWith(".png") && fs.existsSync(path.join(pack, sharpOf(f)));

  const owner = new Map();  // name -> part
  const claim = (part, names) => { for (const n of names) if (!owner.has(n)) owner.set(n, part); };
  const known = new Set(english);
  const inPack = (list) => packRelative(pack, list, languages).filter((n) => known.has(n));
  claim("title", inPack(tour.slice(0, hubDone).concat(logs.get("title"))));
  // An activity's tables are numbered ("Colur_Page_12.png", "PUZZLE_4_7.png")
  // and a wide screen takes a picture's "_iphone" form: a file opened brings
  // its numbered and wide siblings, which a monkey need not happen upon.
  const family = (n) => n.replace(/_iphone(?=\.)/, "").replace(/\d+/g, "#");
  const families = new Map();
  for (const n of english) families.set(family(n), (families.get(family(n)) || []).concat([n]));
  // A particle system's plist names its texture, which is opened only when
  // it is first drawn: the texture comes with the plist.
  const texture = (n) => {
    if (!n.endsWith(".plist")) return [];
    const m = /<key>textureFileName<\/key>\s*<string>([^<]+)<\/string>/.exec(fs.readFileSync(path.join(pack, n), "utf8"));
    return m && known.has(m[1]) ? [m[1]] : [];
  };
  const opened = {};
  const users = new Map();  // name -> how many entries open it
  for (let n = 1; n <= ENTRIES; ++n) {
    const names = new Set();
    for (const name of inPack(logs.get(`entry ${n}`)))
      for (const s of families.get(family(name)).concat(texture(name))) names.add(s);
    opened[n] = Array.from(names).sort();
    for (const name of opened[n]) users.set(name, (users.get(name) || 0) + 1);
  }
  // What most activities open (the settings overlay, the celebrations)
  // comes with the title.
  claim("title", english.filter((n) => (users.get(n) || 0) >= SHARED));
  // The shared pieces' own files (a celebration's chime and sparkles) may
  // come with any entry, on a path its monkey need not reach.
  const kit = path.join(__dirname, "..", "..", "Classes", "kit");
  const kitNames = new Set();
  for (const f of fs.readdirSync(kit))
    for (const m of fs.readFileSync(path.join(kit, f), "utf8").matchAll(/"([\w .-]+\.(?:png|mp3|plist))"/g)) kitNames.add(m[1]);
  claim("rest", english.filter((n) => kitNames.has(n)));
  for (let n = 1; n <= ENTRIES; ++n) claim(`activity ${n}`, opened[n]);
  claim("rest", english);
  // What every entry needs brings its particles' textures too (an entry may
  // draw a plist of the rest with a texture another entry opened first).
  for (const [n, part] of Array.from(owner)) if (part === "rest") for (const t of texture(n)) owner.set(t, "rest");

  // The web's copies of the sounds, a few lame runs at a time.
  const soundCache = process.env.PLAYDESK_SOUND_CACHE || path.join(tmp, "sounds");
  fs.mkdirSync(soundCache, { recursive: true });
  const web = new Map();  // pack path -> bytes, where the web's differ
  // A language's files with no English name (the letters its alphabet has
  // past Z: "ar/Alpha_Main_27.png") go with their numbered family's part.
  const beyond = new Map(languages.map((l) => [l, Array.from(own.get(l)).filter((n) => !known.has(n)).sort()]));
  const partOf = (n) => {
    const siblings = families.get(family(n));
    return (siblings && owner.get(siblings[0])) || "rest";
  };
  const sounds = english.flatMap((n) => [n].concat(languages.filter((l) => own.get(l).has(n)).map((l) => `${l}/${n}`)))
    .concat(languages.flatMap((l) => beyond.get(l).map((n) => `${l}/${n}`)))
    .filter((f) => f.endsWith(".mp3"));
  const lame = (args) => new Promise((resolve, reject) =>
    execFile("lame", ["--silent"].concat(args), (err) => (err ? reject(err) : resolve())));
  const cached = new Set();
  let warned = false;
  async function lighter(f) {
    const original = fs.readFileSync(path.join(pack, f));
    const key = crypto.createHash("sha256").update("48k-mono\0").update(original).digest("hex").slice(0, 20);
    const kept = path.join(soundCache, key + ".mp3");
    cached.add(key + ".mp3");
    if (!fs.existsSync(kept)) {
      const wav = path.join(tmp, key + ".wav");
      try {
        await lame(["--decode", path.join(pack, f), wav]);
        await lame(["--noreplaygain", "-b", "48", "-m", "m", wav, kept + ".new"]);
        fs.renameSync(kept + ".new", kept);
      } catch (e) {
        if (!warned) console.error(`pack.js: the sounds stay as they are (lame: ${e.message.split("\n")[0]})`);
        warned = true;
        return;
      } finally {
        fs.rmSync(wav, { force: true });
      }
    }
    const bytes = fs.readFileSync(kept);
    if (bytes.length < original.length) web.set(f, bytes);
  }
  let nextSound = 0;
  await Promise.all(Array.from({ length: Math.max(2, os.cpus().length) }, async () => {
    while (nextSound < sounds.length) await lighter(sounds[nextSound++]);
  }));
  // Copies of sounds no longer in the pack go.
  for (const f of fs.readdirSync(soundCache)) if (/^[0-9a-f]{20}\.mp3$/.test(f) && !cached.has(f)) fs.rmSync(path.join(soundCache, f), { force: true });
  const content = (f) => web.get(f) || fs.readFileSync(path.join(pack, f));

  // The bundles: a header (its length in four bytes, then JSON: each
  // file's pack path and size), then the files one after another.
  fs.rmSync(outDir, { recursive: true, force: true });
  fs.mkdirSync(outDir, { recursive: true });
  const bundles = {};
  const slug = (part) => part === "title" || part === "rest" ? part : "a" + part.split(" ")[1].padStart(2, "0");
  function bundle(name, files) {
    if (!files.length) return;
    const bodies = files.map(content);
    const header = Buffer.from(JSON.stringify(files.map((f, i) => [f, bodies[i].length])));
    const size = Buffer.alloc(4);
    size.writeUInt32LE(header.length);
    const bytes = Buffer.concat([size, header].concat(bodies));
    const hash = crypto.createHash("sha256").update(bytes).digest("hex").slice(0, 10);
    const file = `${name}.${hash}.bin`;
    fs.writeFileSync(path.join(outDir, file), bytes);
    bundles[name] = { file: "pack/" + file, bytes: bytes.length, files: files.length };
  }
  // What both densities share, then the pictures at each.
  function bundles3(stem, files) {
    const twice = files.filter(drawnTwice);
    bundle(stem, files.filter((f) => !drawnTwice(f)));
    bundle(`${stem}.1x`, twice);
    bundle(`${stem}.2x`, twice.map(sharpOf));
  }
  const parts = ["title"].concat(Array.from({ length: ENTRIES }, (_, i) => `activity ${i + 1}`), ["rest"]);
  for (const part of parts) {
    const names = english.filter((n) => owner.get(n) === part);
    bundles3(slug(part), names.filter((n) => !varies(n)));
    for (const l of ["en"].concat(languages)) {
      const extra = l === "en" ? [] : beyond.get(l).filter((n) => partOf(n) === part).map((n) => `${l}/${n}`);
      bundles3(`${slug(part)}.${l}`,
               names.filter(varies).map((n) => l !== "en" && own.get(l).has(n) ? `${l}/${n}` : n).concat(extra));
    }
  }
  // What each part needs, by bundle stem; the page adds the language and
  // the density.
  const needs = { title: ["title"], rest: ["rest"] };
  for (let n = 1; n <= ENTRIES; ++n) {
    const stems = new Set([slug(`activity ${n}`)]);
    for (const name of opened[n]) if (owner.get(name) !== "title") stems.add(slug(owner.get(name)));
    // The shared pieces' files, and what no run opened but may still be
    // (a win no monkey reached): every entry needs them, so the first one
    // opened brings them.
    stems.add("rest");
    needs[`activity ${n}`] = Array.from(stems);
  }
  const site = path.dirname(path.resolve(outDir));
  const gameFiles = {};
  for (const f of ["playdesk.js", "playdesk.wasm"])
    if (fs.existsSync(path.join(site, f))) gameFiles[f] = fs.statSync(path.join(site, f)).size;
  const index = { languages: ["en"].concat(languages), densities: ["1x", "2x"], order: parts, needs, bundles,
                  game: gameFiles };
  fs.writeFileSync(path.join(outDir, "index.json"), JSON.stringify(index));
  fs.rmSync(tmp, { recursive: true, force: true });

  const mb = (n) => (n / 1048576).toFixed(2) + " MB";
  const sum = (stems, l, d) => stems.flatMap((s) => [s, `${s}.${d}`, `${s}.${l}`, `${s}.${l}.${d}`])
    .map((s) => bundles[s]).filter(Boolean)
    .reduce((a, b) => ({ bytes: a.bytes + b.bytes, files: a.files + b.files }), { bytes: 0, files: 0 });
  for (const d of index.densities) {
    const first = sum(["title"], "en", d);
    const all = sum(parts.map(slug), "en", d);
    const used = sum(parts.filter((p) => p !== "rest").map(slug), "en", d);
    console.log(`pack: in English at ${d}, ${first.files} files (${mb(first.bytes)}) before the title, ` +
                `${used.files - first.files} more (${mb(used.bytes - first.bytes)}) for the 19 activities, ` +
                `${all.files - used.files} (${mb(all.bytes - used.bytes)}) no run opened`);
  }
  console.log(`pack: ${Object.keys(bundles).length} bundles`);
})();
