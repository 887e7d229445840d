// Runs inside the game's module before it starts: the data folder comes
// back from the browser's storage, the pack's first files arrive, then
// main() runs.
// The page (loader.js) sets Module.playdesk's hooks and Module.onLoading.
(function () {
  var hooks = (Module["playdesk"] = Module["playdesk"] || {});
  var loading = Module["onLoading"] || function () {};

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
    // The page fetches the pack (loader.js): the game starts once the
    // title's files in the player's language are in.
    data.then(function () { return hooks.packIn(FS, ENV); }).then(function () {
      removeRunDependency("playdesk-pack");
    }, function (e) {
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
