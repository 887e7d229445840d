// The page around the game: the canvas keeps the launch frame's shape with
// bars, sound starts on the first tap, saved pictures become downloads,
// and a service worker keeps everything for playing offline.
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

  // Browsers keep sound off until the player touches the page.
  function wakeSound() {
    var ctx = Module["SDL2"] && Module["SDL2"].audioContext;
    if (ctx && ctx.state === "suspended") ctx.resume();
  }
  ["pointerdown", "touchend", "keydown", "mousedown"].forEach(function (t) {
    document.addEventListener(t, wakeSound, true);
  });

  var loadStart = performance.now();
  window.Module = {
    canvas: canvas,
    arguments: ["--frame", w + "x" + h, "--data", "/data"],
    print: function (t) { console.log(t); },
    printErr: function (t) { console.warn(t); },
    onLoading: function (s) {
      if (s.error) {
        $("problem").hidden = false;
        $("problem").textContent = window.playdeskPage.word("problem", s.error);
        return;
      }
      $("progress").style.width = Math.min(100, 100 * s.got / s.core) + "%";
      if (s.got > s.core) {
        $("later").hidden = false;
        $("later-progress").style.width = 100 * s.got / s.total + "%";
      }
      if (s.complete) {
        $("later").hidden = true;
        $("wait").style.display = "none";
      }
      window.playdeskLoad = { bytes: s.got, total: s.total, core: s.core, complete: !!s.complete,
                              playableBytes: window.playdeskLoad && window.playdeskLoad.playableBytes,
                              playableMs: window.playdeskLoad && window.playdeskLoad.playableMs };
    },
    playdesk: {
      started: function () {
        $("loading").hidden = true;
        $("full").hidden = !document.fullscreenEnabled;
        var l = window.playdeskLoad || {};
        l.playableBytes = l.bytes;
        l.playableMs = Math.round(performance.now() - loadStart);
        window.playdeskLoad = l;
        canvas.focus();
        window.playdeskPage.started();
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
      language: function (code) { window.playdeskPage.setLanguage(code); },
      heldTap: function () { $("wait").style.display = "block"; }
    }
  };

  $("full").addEventListener("click", function () {
    if (document.fullscreenElement) document.exitFullscreen();
    else document.documentElement.requestFullscreen().catch(function () {});
    canvas.focus();
  });
  document.addEventListener("fullscreenchange", fit);

  if ("serviceWorker" in navigator && location.protocol !== "file:") {
    navigator.serviceWorker.register("sw.js").catch(function (e) {
      console.warn("playdesk: no offline play (" + e + ")");
    });
  }
})();
