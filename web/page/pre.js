// Runs inside the game's module before it starts: the pack arrives, the
// data folder comes back from the browser's storage, then main() runs.
// The page (loader.js) sets Module.playdesk's hooks and Module.onLoading.
(function () {
  var hooks = (Module["playdesk"] = Module["playdesk"] || {});
  var complete = false;
  hooks.packComplete = function () { return complete; };
  var loading = Module["onLoading"] || function () {};

  // One bundle: its bytes as they arrive (for the progress bar), then each
  // of its files written into the pack folder.
  function fetchBundle(index, bundle, onBytes) {
    return fetch(bundle.file).then(function (response) {
      if (!response.ok) throw new Error(bundle.file + ": " + response.status);
      var reader = response.body.getReader(), parts = [], got = 0;
      function pump() {
        return reader.read().then(function (r) {
          if (r.done) return;
          parts.push(r.value);
          got += r.value.length;
          onBytes(r.value.length);
          return pump();
        });
      }
      return pump().then(function () {
        var all = new Uint8Array(got), at = 0;
        parts.forEach(function (p) { all.set(p, at); at += p.length; });
        index.files.forEach(function (f) {
          if (f[1] !== bundle.name) return;
          var path = "/pack/" + f[0];
          var dir = path.substring(0, path.lastIndexOf("/"));
          if (dir !== "/pack") FS.mkdirTree(dir);
          FS.writeFile(path, all.subarray(f[2], f[2] + f[3]));
        });
        // A resting game looks again: what it waits for may be in.
        if (Module["_playdesk_wake"]) Module["_playdesk_wake"]();
      });
    });
  }

  Module["preRun"] = Module["preRun"] || [];
  Module["preRun"].push(function () {
    addRunDependency("playdesk-pack");
    FS.mkdir("/pack");
    FS.mkdir("/data");
    FS.mount(IDBFS, {}, "/data");
    ENV["PLAYDESK_PRESENT"] = "surface";  // the canvas is the window's surface
    ENV["HOME"] = "/data";
    // The data folder is read once this tab has the turn to play (page.js):
    // after the tab that played before has kept its own.
    var turn = (window.playdeskPage && window.playdeskPage.waitForTurn) || function (go) { go(); };
    var data = new Promise(function (resolve) {
      turn(function () {
        FS.syncfs(true, function (err) {
          if (err) console.warn("playdesk: the saved settings could not be read (" + err + ")");
          resolve();
        });
      });
    });
    fetch("pack/index.json").then(function (r) { return r.json(); }).then(function (index) {
      var core = index.bundles[0], rest = index.bundles.slice(1), total = 0, got = 0;
      index.bundles.forEach(function (b) { total += b.bytes; });
      var onBytes = function (n) { got += n; loading({ got: got, total: total, core: core.bytes }); };
      return fetchBundle(index, core, onBytes).then(function () { return data; }).then(function () {
        removeRunDependency("playdesk-pack");
        // The activities follow while the title plays.
        return rest.reduce(function (p, b) {
          return p.then(function () { return fetchBundle(index, b, onBytes); });
        }, Promise.resolve()).then(function () {
          complete = true;
          loading({ got: got, total: total, core: core.bytes, complete: true });
        });
      });
    }).catch(function (e) {
      loading({ error: String(e) });
    });
  });

  // Writes into the data folder go to the browser's storage soon after;
  // one sync at a time, and one more if more came meanwhile.
  var syncing = false, again = false;
  hooks.dataChanged = function () {
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (err) {
      if (err) console.warn("playdesk: the settings could not be kept (" + err + ")");
      syncing = false;
      if (hooks.onDataKept) hooks.onDataKept();
      if (again) { again = false; hooks.dataChanged(); }
      if (!syncing && kept.length) kept.splice(0).forEach(function (f) { f(); });
    });
  };

  // Another tab takes the turn: the game stops where it is, silent, and
  // its data folder is kept before the other tab reads it.
  var kept = [];
  if (window.playdeskPage) window.playdeskPage.gameHooks({
    stop: function () {
      if (Module["_playdesk_stop"]) Module["_playdesk_stop"]();
      var ctx = Module["SDL2"] && Module["SDL2"].audioContext;
      if (ctx) ctx.suspend();
    },
    keepData: function (done) {
      kept.push(done);
      if (!syncing) hooks.dataChanged();
    }
  });
})();
