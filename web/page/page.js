// The page's own parts around the game: its few words in the game's
// language, one tab playing at a time, the turn-the-phone picture and the
// full-screen button's place. loader.js and pre.js reach them through
// window.playdeskPage; the game tells its language through
// Module.playdesk.language.
(function () {
  "use strict";
  var $ = function (id) { return document.getElementById(id); };

  // --- Words --------------------------------------------------------------
  // The page's texts in the game's languages. "{}" takes the reason.
  var WORDS = {
    en: { bye: "See you soon!", again: "Play again", full: "Full screen", here: "Play here", turn: "Turn the phone",
          problem: "Playdesk could not load ({}). Check the connection and reload." },
    fr: { bye: "À bientôt\u00a0!", again: "Rejouer", full: "Plein écran", here: "Jouer ici", turn: "Tourne le téléphone",
          problem: "Playdesk n'a pas pu se charger ({}). Vérifie la connexion et recharge la page." },
    es: { bye: "¡Hasta pronto!", again: "Jugar otra vez", full: "Pantalla completa", here: "Jugar aquí",
          turn: "Gira el teléfono",
          problem: "Playdesk no se pudo cargar ({}). Comprueba la conexión y vuelve a cargar la página." },
    de: { bye: "Bis bald!", again: "Nochmal spielen", full: "Vollbild", here: "Hier spielen", turn: "Dreh das Handy",
          problem: "Playdesk konnte nicht geladen werden ({}). Prüfe die Verbindung und lade die Seite neu." },
    pt: { bye: "Até logo!", again: "Jogar de novo", full: "Tela cheia", here: "Jogar aqui",
          turn: "Gire o celular",
          problem: "O Playdesk não conseguiu carregar ({}). Verifique a conexão e recarregue a página." },
    it: { bye: "A presto!", again: "Gioca ancora", full: "Schermo intero", here: "Gioca qui", turn: "Gira il telefono",
          problem: "Playdesk non si è caricato ({}). Controlla la connessione e ricarica la pagina." },
    ar: { bye: "إلى اللقاء!", again: "العب مرة أخرى", full: "ملء الشاشة", here: "العب هنا", turn: "أدر الهاتف",
          problem: "تعذّر تحميل Playdesk ({}). تحقّق من الاتصال وأعد تحميل الصفحة." },
    hi: { bye: "फिर मिलेंगे!", again: "फिर से खेलो", full: "पूरी स्क्रीन", here: "यहाँ खेलो", turn: "फ़ोन घुमाओ",
          problem: "Playdesk लोड नहीं हो सका ({})। कनेक्शन जाँचो और पेज फिर से लोड करो।" }
  };
  var REMEMBERED = "playdesk-language";
  var language = "en";

  function word(key, reason) {
    var w = (WORDS[language] || WORDS.en)[key] || WORDS.en[key];
    return reason === undefined ? w : w.replace("{}", reason);
  }

  // Every element marked data-word shows that word; data-word-label puts it
  // in the title and the spoken label.
  function showWords() {
    document.documentElement.lang = language;
    document.querySelectorAll("[data-word]").forEach(function (e) { e.textContent = word(e.dataset.word); });
    document.querySelectorAll("[data-word-label]").forEach(function (e) {
      e.title = word(e.dataset.wordLabel);
      e.setAttribute("aria-label", e.title);
    });
  }

  function setLanguage(code) {
    if (!WORDS[code]) return;
    language = code;
    showWords();
    // Remembered for the words shown before the game speaks on the next
    // visit (a failed load says so in the child's language).
    try { localStorage.setItem(REMEMBERED, code); } catch (e) { /* private mode: the browser's language then */ }
  }

  // Until the game says: the language it spoke last time, else the browser's.
  (function () {
    var kept = null;
    try { kept = localStorage.getItem(REMEMBERED); } catch (e) { /* no storage */ }
    var asked = [kept].concat(navigator.languages || [navigator.language]);
    for (var i = 0; i < asked.length; ++i) {
      var code = String(asked[i] || "").toLowerCase().split("-")[0];
      if (WORDS[code]) { language = code; break; }
    }
  })();

  // --- Keys --------------------------------------------------------------
  // Once the game has left (the goodbye card) or given the turn to another
  // tab, its key handler (on the window) must not take the keys: Tab and
  // Enter belong to the page's buttons then.
  var away = false;
  ["keydown", "keyup", "keypress"].forEach(function (type) {
    document.addEventListener(type, function (e) { if (away) e.stopImmediatePropagation(); });
  });

  function left() {
    away = true;
    $("again").focus();
  }

  // --- One tab at a time ---------------------------------------------------
  // Every tab keeps the whole data folder, so two playing at once would undo
  // each other's settings. One tab holds the turn; another one shows a
  // picture with a big play button, and a tap there asks the playing tab to
  // keep its data and let go. A tab that let go reloads when it takes the
  // turn back, so it starts from what the other one kept.
  var TURN = "playdesk-turn", TAKING = "playdesk-taking";
  var channel = "BroadcastChannel" in window ? new BroadcastChannel(TURN) : null;
  var letGo = null;  // while this tab holds the turn: gives it up
  var hooks = {};    // the game's: keepData(done), stop()

  function showElsewhere(onPlay) {
    $("elsewhere").hidden = false;
    $("here").focus();
    $("here").onclick = function () {
      $("here").onclick = null;
      onPlay();
    };
  }

  function hold(go) {
    return new Promise(function (release) {
      letGo = function () {
        letGo = null;
        away = true;
        if (hooks.stop) hooks.stop();
        $("canvas").hidden = true;
        $("full").hidden = true;
        var done = function () {
          release();
          showElsewhere(function () {
            try { sessionStorage.setItem(TAKING, "1"); } catch (e) { /* the reload then asks again */ }
            location.reload();
          });
        };
        if (hooks.keepData) hooks.keepData(done); else done();
      };
      $("elsewhere").hidden = true;
      go();
    });
  }

  function take(go) {
    if (channel) channel.postMessage("let-go");
    navigator.locks.request(TURN, function () { return hold(go); });
  }

  // Calls go() once this tab holds the turn (at once where the browser
  // cannot keep one tab at a time).
  function waitForTurn(go) {
    if (!navigator.locks || !channel) { go(); return; }
    var taking = false;
    try { taking = sessionStorage.getItem(TAKING) === "1"; sessionStorage.removeItem(TAKING); } catch (e) { /* no */ }
    if (taking) { take(go); return; }
    navigator.locks.request(TURN, { ifAvailable: true }, function (lock) {
      if (lock) return hold(go);
      showElsewhere(function () { take(go); });
    });
  }

  if (channel) channel.onmessage = function (e) { if (e.data === "let-go" && letGo) letGo(); };

  // --- A phone held upright ----------------------------------------------
  // The game is landscape: upright, a phone would show it as a thin strip.
  // A picture asks to turn the phone; a tap on it plays anyway.
  var anyway = false;
  function showTurn() {
    var upright = window.innerHeight > window.innerWidth && Math.min(window.innerWidth, window.innerHeight) < 600;
    $("turn").hidden = anyway || !upright;
  }
  $("turn").addEventListener("click", function () {
    anyway = true;
    showTurn();
  });

  // --- The full-screen button ---------------------------------------------
  // In a bar beside or above the game where there is one wide enough;
  // over the game otherwise, where it fades after a few seconds and comes
  // back with a tap near the top.
  var FADE_MS = 3000, NEAR_TOP = 64, ROOM = 48;
  var fadeTimer = 0, over = false;
  function placeFull() {
    var button = $("full"), r = $("canvas").getBoundingClientRect();
    var inTop = r.top >= ROOM, inSide = window.innerWidth - r.right >= ROOM;
    over = !inTop && !inSide;
    button.style.top = inTop ? Math.round((r.top - 36) / 2) + "px" : "6px";
    button.style.left = inTop ? "50%" : "auto";
    button.style.transform = inTop ? "translateX(-50%)" : "none";
    button.style.right = inTop ? "auto" : inSide ? Math.round((window.innerWidth - r.right - 36) / 2) + "px" : "6px";
    showFull();
  }
  function showFull() {
    var button = $("full");
    button.classList.remove("faded");
    clearTimeout(fadeTimer);
    if (over) fadeTimer = setTimeout(function () { button.classList.add("faded"); }, FADE_MS);
  }
  document.addEventListener("pointerdown", function (e) { if (e.clientY < NEAR_TOP) showFull(); }, true);

  // After the page's own fitting of the canvas (loader.js, on the same events).
  function relayout() {
    requestAnimationFrame(function () {
      showTurn();
      placeFull();
    });
  }
  window.addEventListener("resize", relayout);
  window.addEventListener("orientationchange", relayout);
  document.addEventListener("fullscreenchange", relayout);

  showWords();
  showTurn();

  window.playdeskPage = {
    word: word,
    setLanguage: setLanguage,
    left: left,
    started: relayout,
    waitForTurn: waitForTurn,
    // The game's side of giving up the turn: stop, and keep the data first.
    gameHooks: function (h) { hooks = h; }
  };
})();
