// The page around the game: the canvas keeps the launch frame's shape with
// bars, sound starts on the first tap, saved pictures become downloads, the
// game and its pack arrive with a progress bar, and a service worker keeps
// what arrived for playing offline.
(function () {
  "use strict";
  var canvas = document.getElementById("canvas");
  var $ = function (id) { return document.getElementById(id); };

  // The launch frame: the page's size when the game starts (as a desktop
  // window's size at launch); landscape, as the game is.
  var w = Math.max(window.innerWidth, window.innerHeight), h = Math.min(window.innerWidth, window.innerHeight);
  var asked = /[?&]frame=(\d+)x(\d+)/.exec(location.search);
  if (asked) { w = +asked[1]; h = +asked[2]; }
  w = Math.max(320, Math.min(w, 1920)); h = Math.max(240, Math.min(h, 1920));

  function fit() {
    var s = Math.min(window.innerWidth / w, window.innerHeight / h);
    canvas.style.width = Math.floor(w * s) + "px";
    canvas.style.height = Math.floor(h * s) + "px";
  }
  window.addEventListener("resize", fit);
  window.addEventListener("orientationchange", fit);
  fit();

  // Browsers keep sound off until the player touches the page. The game's
  // device runs at the pack's own rate (its sounds are all 22,050 Hz), and
  // while nothing is audible (the sound switched off, or nothing playing)
  // it is suspended: each of its buffers is a task on the page's thread,
  // silent or not. The game says when a sound may start.
  var touched = false, quietLooks = 0;
  var sound = function () { return Module["SDL2"] && Module["SDL2"].audioContext; };
  function wakeSound() {
    touched = true;
    var ctx = sound();
    if (ctx && ctx.state === "suspended") ctx.resume();
  }
  ["pointerdown", "touchend", "keydown", "mousedown"].forEach(function (t) {
    document.addEventListener(t, wakeSound, true);
  });
  function soundWanted() {
    var ctx = sound();
    quietLooks = 0;
    if (touched && ctx && ctx.state === "suspended" && Module["_playdesk_audible"] && Module["_playdesk_audible"]()) ctx.resume();
  }
  setInterval(function () {
    var ctx = sound();
    if (!ctx || ctx.state !== "running" || !Module["_playdesk_audible"]) return;
    quietLooks = Module["_playdesk_audible"]() ? 0 : quietLooks + 1;
    if (quietLooks >= 2) ctx.suspend();
  }, 1000);
  function soundDevice() {
    try { return new AudioContext({ sampleRate: 22050 }); } catch (e) { return undefined; }
  }

  // The pictures: as drawn for 2x on a dense screen (a tablet, a phone, a
  // laptop at 150 %), else as drawn for 1x; the rest is the same for both.
  // Chosen once, before the title: "?pictures=1x" or "2x" asks for one.
  var askedPictures = /[?&]pictures=(1x|2x)(?:&|$)/.exec(location.search);
  var density = askedPictures ? askedPictures[1] : (window.devicePixelRatio || 1) > 1.25 ? "2x" : "1x";
  // "?density=1" or "2" composes at that scale, as --density does (for
  // measuring at a known scale).
  var fixedScale = /[?&]density=([12])(?:&|$)/.exec(location.search);

  // --- Loading -------------------------------------------------------------
  // Everything starts at once: the game's script and wasm, the pack's index,
  // then the title's bundles in the player's language. The bar counts every
  // byte of them. Once the title plays, the activities' bundles follow one
  // at a time in the hub's order; a part the game wants (a tapped
  // thumbnail, a new language) goes ahead of them.
  var loadStart = performance.now();
  var state = (window.playdeskLoad = { bytes: 0, total: 0, core: 0, complete: false, lang: "", density: density,
                                       order: [], playableBytes: 0, playableMs: 0 });
  var index = null, lang = "en", fsReady = null, playable = false, failed = false;
  var bundles = {};  // stem -> { got, bytes, done, promise }
  var gameGot = 0;
  var uncached = [];  // what was fetched before a service worker saw it

  function problem(e) {
    if (failed) return;
    failed = true;
    $("problem").hidden = false;
    $("problem").textContent = window.playdeskPage.word("problem", String(e));
  }

  // A response's body, counted as it arrives; resolves to its bytes.
  function counted(url, onBytes) {
    return fetch(url).then(function (r) {
      if (!r.ok) throw new Error(url + ": " + r.status);
      if (!navigator.serviceWorker || !navigator.serviceWorker.controller) uncached.push(url);
      var reader = r.body.getReader(), parts = [], got = 0;
      function pump() {
        return reader.read().then(function (x) {
          if (x.done) return;
          parts.push(x.value);
          got += x.value.length;
          onBytes(x.value.length);
          return pump();
        });
      }
      return pump().then(function () {
        var all = new Uint8Array(got), at = 0;
        parts.forEach(function (p) { all.set(p, at); at += p.length; });
        return all;
      });
    });
  }

  // The bundles of a part in a language, at the page's density: "language
  // fr" is French's title.
  function stems(part, language) {
    var other = part.indexOf("language ") === 0;
    if (other) language = part.slice(9);
    var need = other ? ["title"] : index.needs[part] || [];
    var out = [];
    need.forEach(function (s) {
      var l = s + "." + (language || lang);
      [s, s + "." + density, l, l + "." + density].forEach(function (b) { if (index.bundles[b]) out.push(b); });
    });
    return out;
  }

  // A bundle: a four-byte header length, the header (each file's pack path
  // and size), then the files; they go into the pack folder once it exists.
  function unpack(bytes) {
    var view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    var n = view.getUint32(0, true);
    var list = JSON.parse(new TextDecoder().decode(bytes.subarray(4, 4 + n)));
    var at = 4 + n, files = [];
    list.forEach(function (f) { files.push([f[0], bytes.subarray(at, at + f[1])]); at += f[1]; });
    return files;
  }
  function write(FS, files) {
    files.forEach(function (f) {
      var p = "/pack/" + f[0], dir = p.substring(0, p.lastIndexOf("/"));
      if (dir !== "/pack") FS.mkdirTree(dir);
      FS.writeFile(p, f[1]);
    });
  }

  function get(stem) {
    var b = bundles[stem];
    if (b) return b.promise;
    b = bundles[stem] = { got: 0, bytes: index.bundles[stem].bytes, done: false };
    state.order.push(stem);
    b.promise = counted(index.bundles[stem].file, function (n) { b.got += n; progress(); }).then(function (bytes) {
      var files = unpack(bytes);
      return (fsReady || Promise.resolve(null)).then(function (FS) {
        // Before the game's folders exist the files wait with their bundle.
        if (FS) write(FS, files);
        else b.files = files;
        b.done = true;
        progress();
        // A resting game looks again: what it waits for may be in.
        if (FS && Module["_playdesk_wake"]) Module["_playdesk_wake"]();
      });
    });
    b.promise.catch(function (e) { problem(e); });
    return b.promise;
  }

  function fraction(list) {
    var got = 0, all = 0, done = true;
    list.forEach(function (s) {
      var b = bundles[s];
      all += index.bundles[s].bytes;
      got += b ? Math.min(b.got, b.bytes) : 0;
      done = done && !!b && b.done;
    });
    return done ? 1 : all ? Math.min(0.99, got / all) : 0;
  }

  function progress() {
    if (!index) return;
    var title = stems("title"), sum = 0, got = gameGot;
    title.forEach(function (s) { sum += index.bundles[s].bytes; got += bundles[s] ? bundles[s].got : 0; });
    var core = sum + (index.game["playdesk.js"] || 0) + (index.game["playdesk.wasm"] || 0);
    var all = 0, gotAll = gameGot, complete = true, counted = {};
    index.order.forEach(function (p) {
      stems(p).forEach(function (s) {
        if (counted[s]) return;
        counted[s] = true;
        all += index.bundles[s].bytes;
        var b = bundles[s];
        gotAll += b ? b.got : 0;
        complete = complete && !!b && b.done;
      });
    });
    $("progress").style.width = Math.min(100, 100 * got / core) + "%";
    if (playable && !complete) {
      $("later").hidden = false;
      $("later-progress").style.width = 100 * gotAll / (all + core - sum) + "%";
    }
    if (complete && !state.complete) {
      $("later").hidden = true;
      setTimeout(keepOffline, 0);
    }
    state.bytes = gotAll; state.total = all + core - sum; state.core = core; state.complete = complete;
    state.lang = lang;
  }

  // One part at a time in the background, wanted parts first.
  var wanted = [], backgroundOn = false, busy = false;
  function pump() {
    if (busy || !index) return;
    var next = null;
    var queue = wanted.concat(backgroundOn ? index.order : []);
    for (var i = 0; i < queue.length && !next; ++i) {
      var missing = stems(queue[i]).filter(function (s) { return !bundles[s]; });
      if (missing.length) next = missing;
    }
    if (!next) return;
    busy = true;
    Promise.all(next.map(get)).then(function () { busy = false; pump(); }, function () { busy = false; });
  }

  // The player's language: the one last shown (kept beside the game's own
  // store, which the page cannot read before the game's folders exist),
  // else the browser's, else English.
  function known(code) { return index.languages.indexOf(code) >= 0 ? code : ""; }
  function firstLanguage() {
    var kept = "";
    try { kept = localStorage.getItem("playdesk.language") || ""; } catch (e) {}
    if (known(kept)) return kept;
    var asked = navigator.languages || [navigator.language || ""];
    for (var i = 0; i < asked.length; ++i) {
      var c = known(String(asked[i]).split("-")[0].toLowerCase());
      if (c) return c;
    }
    return "en";
  }
  function useLanguage(code) {
    lang = code;
    window.playdeskPage.setLanguage(code);  // the page's words and its lang
    try { localStorage.setItem("playdesk.language", code); } catch (e) {}
    progress();
  }

  var indexIn = counted("pack/index.json", function () {}).then(function (bytes) {
    index = JSON.parse(new TextDecoder().decode(bytes));
    useLanguage(firstLanguage());
    stems("title").forEach(get);
  });
  indexIn.catch(problem);

  // The game's script and wasm, counted as they arrive; the wasm compiles
  // while it streams.
  var script = counted("playdesk.js", function (n) { gameGot += n; progress(); });
  var wasm = fetch("playdesk.wasm").then(function (r) {
    if (!r.ok) throw new Error("playdesk.wasm: " + r.status);
    if (!navigator.serviceWorker || !navigator.serviceWorker.controller) uncached.push("playdesk.wasm");
    var reader = r.body.getReader();
    return new Response(new ReadableStream({
      pull: function (c) {
        return reader.read().then(function (x) {
          if (x.done) { c.close(); return; }
          gameGot += x.value.length;
          progress();
          c.enqueue(x.value);
        });
      }
    }), { headers: { "Content-Type": "application/wasm" } });
  });

  // The game's side (pre.js): once its folders exist, the stored language
  // decides (a store from before this page kept its own copy), the bundles
  // that came meanwhile are written, and the game starts once the title's
  // files of that language are in.
  var fsOpen;
  fsReady = new Promise(function (r) { fsOpen = r; });
  function packIn(FS, ENV) {
    return indexIn.then(function () {
      var stored = "";
      try {
        var m = /^[^\t\n]*\tLanguage\t([a-z]+)$/m.exec(FS.readFile("/data/playdesk.store", { encoding: "utf8" }));
        stored = m ? known(m[1]) : "";
      } catch (e) {}
      if (stored && stored !== lang) useLanguage(stored);
      ENV["LANG"] = lang;  // the game's choice without a stored one
      Object.keys(bundles).forEach(function (s) {
        if (bundles[s].files) { write(FS, bundles[s].files); delete bundles[s].files; }
      });
      fsOpen(FS);
      return Promise.all(stems("title").map(get));
    });
  }

  window.Module = {
    canvas: canvas,
    SDL2: { audioContext: window.AudioContext ? soundDevice() : undefined },
    arguments: ["--frame", w + "x" + h, "--data", "/data"].concat(fixedScale ? ["--density", fixedScale[1]] : []),
    print: function (t) { console.log(t); },
    printErr: function (t) { console.warn(t); },
    onLoading: function (s) { if (s.error) problem(s.error); },
    instantiateWasm: function (imports, receive) {
      wasm.then(function (response) {
        if (WebAssembly.instantiateStreaming) return WebAssembly.instantiateStreaming(response, imports);
        return response.arrayBuffer().then(function (b) { return WebAssembly.instantiate(b, imports); });
      }).then(function (r) { receive(r.instance, r.module); }, problem);
      return {};
    },
    playdesk: {
      packIn: packIn,
      started: function () {
        $("loading").hidden = true;
        $("full").hidden = !document.fullscreenEnabled;
        playable = true;
        state.playableBytes = state.bytes;
        state.playableMs = Math.round(performance.now() - loadStart);
        canvas.focus();
        backgroundOn = true;
        pump();
        keepOffline();
        window.playdeskPage.started();
      },
      arrived: function (part) { return index ? fraction(stems(part)) : 0; },
      want: function (part) {
        if (!index) return;
        if (part.indexOf("language ") === 0) {
          var code = known(part.slice(9));
          if (!code) return;
          useLanguage(code);
        }
        if (wanted.indexOf(part) < 0) wanted.unshift(part);
        // A wanted part does not wait behind the background's bundle.
        var missing = stems(part).filter(function (s) { return !bundles[s]; });
        missing.forEach(get);
        pump();
      },
      download: function (name, bytes) {
        var url = URL.createObjectURL(new Blob([bytes], { type: "image/png" }));
        var a = document.createElement("a");
        a.href = url; a.download = name;
        document.body.appendChild(a); a.click(); a.remove();
        setTimeout(function () { URL.revokeObjectURL(url); }, 10000);
      },
      leave: function () {
        $("bye").hidden = false;
        canvas.hidden = true;
        $("full").hidden = true;
        window.playdeskPage.left();
      },
      scene: function (name) { window.playdeskScene = name; },
      soundWanted: soundWanted,
      language: function (code) { window.playdeskPage.setLanguage(code); }
    }
  };
  script.then(function (bytes) {
    var s = document.createElement("script");
    s.src = URL.createObjectURL(new Blob([bytes], { type: "text/javascript" }));
    document.body.appendChild(s);
  }, problem);
  wasm.catch(problem);

  $("full").addEventListener("click", function () {
    if (document.fullscreenElement) document.exitFullscreen();
    else document.documentElement.requestFullscreen().catch(function () {});
    canvas.focus();
  });
  document.addEventListener("fullscreenchange", fit);

  // The service worker keeps every response that passes through it; what
  // the page fetched before one was there (a first visit) it takes from the
  // browser's HTTP cache, not the network.
  var worker = null;
  function keepOffline() {
    if (!worker || !playable) return;
    worker.then(function (reg) {
      var to = reg.active || reg.waiting || reg.installing;
      if (!to) return;
      // (The icon the manifest names is the browser's own fetch; the page's
      // pictures of it are inline.)
      var urls = [location.href, "loader.js", "manifest.webmanifest"].concat(uncached);
      uncached = [];
      to.postMessage({ keep: urls });
    });
  }
  if ("serviceWorker" in navigator && location.protocol !== "file:") {
    worker = navigator.serviceWorker.register("sw.js");
    worker.catch(function (e) { console.warn("playdesk: no offline play (" + e + ")"); });
    // Bundles fetched before the worker took the page over.
    navigator.serviceWorker.addEventListener("controllerchange", keepOffline);
  }
})();
