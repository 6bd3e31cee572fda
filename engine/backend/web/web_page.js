// The page around the game: the canvas and its size, pointer events, the tab's visibility,
// the page address, the console and the vibration motor. Used by WebPage.cpp.
mergeInto(LibraryManager.library, {
  $twPage__postset: 'twPage.init();',
  $twPage: {
    canvas: null,
    pointer: null, // the id of the pointer that plays, while it is down
    events: [],    // queued [kind, clientX, clientY]: 0 down, 1 move, 2 up
    lifecycle: [], // queued 1 hidden, 0 shown
    field: null,     // the hidden text box that brings up the keyboard for the game's text fields
    typed: [],       // queued typing: text, '\b' for a backspace, '\n' for the end of editing
    wantText: false, // a text field of the game has the focus
    init: function () {
      if (typeof document === 'undefined') return;
      var canvas = document.getElementById('game');
      twPage.canvas = canvas;
      if (!canvas) return;
      // The first touch of the page: the finger plays; nothing scrolls, zooms or selects.
      var down = function (e) {
        if (!e.isPrimary || twPage.pointer !== null) return;
        twPage.pointer = e.pointerId;
        try { canvas.setPointerCapture(e.pointerId); } catch (err) {}
        twPage.events.push([0, e.clientX, e.clientY]);
        e.preventDefault();
      };
      var move = function (e) {
        if (e.pointerId !== twPage.pointer && !(twPage.pointer === null && e.pointerType === 'mouse')) return;
        twPage.events.push([1, e.clientX, e.clientY]);
        e.preventDefault();
      };
      var up = function (e) {
        if (e.pointerId !== twPage.pointer) return;
        twPage.pointer = null;
        twPage.events.push([2, e.clientX, e.clientY]);
        e.preventDefault();
      };
      canvas.addEventListener('pointerdown', down);
      canvas.addEventListener('pointermove', move);
      canvas.addEventListener('pointerup', up);
      canvas.addEventListener('pointercancel', up);
      canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });
      canvas.addEventListener('touchstart', function (e) { e.preventDefault(); }, { passive: false });
      canvas.addEventListener('touchmove', function (e) { e.preventDefault(); }, { passive: false });
      document.addEventListener('visibilitychange', function () {
        twPage.lifecycle.push(document.hidden ? 1 : 0);
      });
      window.addEventListener('pagehide', function () { twPage.lifecycle.push(1); });
      window.addEventListener('pageshow', function (e) { if (e.persisted) twPage.lifecycle.push(0); });
      twPage.initField();
    },
    // A text box out of sight: focusing it shows the phone's keyboard (and takes a computer's),
    // and what is typed into it goes to the game's focused field. It keeps one marker character
    // in front of the caret, so a backspace has something to delete even when nothing was typed.
    MARK: '\u200b',
    initField: function () {
      var field = document.createElement('input');
      field.type = 'text';
      field.id = 'typing';
      field.setAttribute('autocomplete', 'off');
      field.setAttribute('autocorrect', 'off');
      field.setAttribute('autocapitalize', 'off');
      field.setAttribute('spellcheck', 'false');
      field.setAttribute('aria-label', 'Name');
      // 16 CSS pixels: smaller text makes some phones zoom the page in on focus.
      field.style.cssText = 'position:fixed;left:0;bottom:0;width:1px;height:1px;opacity:0;border:0;' +
                            'padding:0;font-size:16px;pointer-events:none;-webkit-user-select:text;user-select:text;';
      document.body.appendChild(field);
      twPage.field = field;
      var take = function () {
        var value = field.value;
        if (value.indexOf(twPage.MARK) < 0) twPage.typed.push('\b');
        var text = value.split(twPage.MARK).join('');
        if (text) twPage.typed.push(text);
        twPage.resetField();
      };
      // Composed text (Chinese, Japanese, accents) counts once it is complete.
      field.addEventListener('input', function (e) { if (!e.isComposing) take(); });
      field.addEventListener('compositionend', take);
      field.addEventListener('keydown', function (e) {
        if (e.isComposing || e.key !== 'Enter') return;
        twPage.typed.push('\n');
        e.preventDefault();
      });
      // The keyboard closed by the player ends the editing, as Enter does.
      field.addEventListener('blur', function () { if (twPage.wantText) twPage.typed.push('\n'); });
    },
    resetField: function () {
      var field = twPage.field;
      field.value = twPage.MARK;
      try { field.setSelectionRange(1, 1); } catch (e) {}
    },
    // The backing size of the canvas in device pixels for the box the page gives it.
    fit: function () {
      var canvas = twPage.canvas;
      var dpr = window.devicePixelRatio || 1;
      var w = Math.max(1, Math.round(canvas.clientWidth * dpr));
      var h = Math.max(1, Math.round(canvas.clientHeight * dpr));
      if (canvas.width !== w || canvas.height !== h) {
        canvas.width = w;
        canvas.height = h;
        return true;
      }
      return false;
    }
  },

  tw_page_fit__deps: ['$twPage'],
  tw_page_fit: function (out) {
    if (!twPage.canvas) return 0;
    var changed = twPage.fit();
    HEAP32[out >> 2] = twPage.canvas.width;
    HEAP32[(out + 4) >> 2] = twPage.canvas.height;
    return changed ? 1 : 0;
  },

  // Copies up to `max` queued pointer events into `out` as (kind, x, y) floats in canvas
  // pixels, origin at the bottom left; returns how many.
  tw_page_take_pointer__deps: ['$twPage'],
  tw_page_take_pointer: function (out, max) {
    var canvas = twPage.canvas;
    if (!canvas) return 0;
    var rect = canvas.getBoundingClientRect();
    var sx = canvas.width / Math.max(1, rect.width);
    var sy = canvas.height / Math.max(1, rect.height);
    var n = Math.min(max, twPage.events.length);
    for (var i = 0; i < n; ++i) {
      var e = twPage.events[i];
      var base = (out >> 2) + i * 3;
      HEAPF32[base] = e[0];
      HEAPF32[base + 1] = (e[1] - rect.left) * sx;
      HEAPF32[base + 2] = canvas.height - (e[2] - rect.top) * sy;
    }
    twPage.events.splice(0, n);
    return n;
  },

  // The oldest queued change of the tab's visibility: 1 hidden, 0 shown, -1 none.
  tw_page_take_lifecycle__deps: ['$twPage'],
  tw_page_take_lifecycle: function () {
    return twPage.lifecycle.length ? twPage.lifecycle.shift() : -1;
  },

  tw_page_hidden: function () {
    return typeof document !== 'undefined' && document.hidden ? 1 : 0;
  },

  // The value of the page address's query parameter `name` as a malloc'ed string (the
  // caller frees it), or 0 when it is absent.
  tw_page_query__deps: ['malloc'],
  tw_page_query: function (name) {
    var params = new URLSearchParams(window.location.search);
    var value = params.get(UTF8ToString(name));
    if (value === null) return 0;
    var size = lengthBytesUTF8(value) + 1;
    var ptr = _malloc(size);
    stringToUTF8(value, ptr, size);
    return ptr;
  },

  tw_page_log: function (level, text, length) {
    var line = UTF8ToString(text, length);
    if (level >= 2) console.error(line);
    else if (level === 1) console.warn(line);
    else console.log(line);
  },

  // Vibrates for the pattern of `count` millisecond spans; false where the browser has no
  // vibration (or refuses it).
  tw_page_vibrate: function (pattern, count) {
    if (typeof navigator === 'undefined' || typeof navigator.vibrate !== 'function') return 0;
    var spans = [];
    for (var i = 0; i < count; ++i) spans.push(HEAP32[(pattern >> 2) + i]);
    try { return navigator.vibrate(spans.length === 1 ? spans[0] : spans) ? 1 : 0; } catch (e) { return 0; }
  },

  // Whether a text field of the game has the focus: the hidden text box takes the focus with
  // it (the keyboard comes up) and gives it back when editing ends.
  tw_page_want_text__deps: ['$twPage'],
  tw_page_want_text: function (on) {
    var field = twPage.field;
    if (!field || !!on === twPage.wantText) return;
    twPage.wantText = !!on;
    twPage.typed = [];
    if (on) {
      twPage.resetField();
      field.focus({ preventScroll: true });
    } else {
      field.blur();
    }
  },

  // Everything typed since the last call as a malloc'ed string (the caller frees it), or 0
  // when nothing was.
  tw_page_take_text__deps: ['$twPage', 'malloc'],
  tw_page_take_text: function () {
    if (!twPage.typed.length) return 0;
    var text = twPage.typed.join('');
    twPage.typed = [];
    var size = lengthBytesUTF8(text) + 1;
    var ptr = _malloc(size);
    stringToUTF8(text, ptr, size);
    return ptr;
  },

  // Opens `url` in a new tab; false when the browser did not (a pop-up blocker). The new
  // page gets no handle back to the game's.
  tw_page_open_url: function (url) {
    var opened = window.open(UTF8ToString(url), '_blank');
    if (!opened) return 0;
    try { opened.opener = null; } catch (e) {}
    return 1;
  },

  // What the page and its tests may read about the running game.
  tw_page_status: function (frame, state, coins, sound, hookX, hookY, frameMs, intervalMs) {
    var t = window.tidewick || (window.tidewick = {});
    if (frame === 1 && !t.firstFrameAt) {
      t.firstFrameAt = performance.now();
      try { performance.mark('tidewick-first-frame'); } catch (e) {}
    }
    t.frame = frame;
    t.gameState = state;
    t.coins = coins;
    t.sound = !!sound;
    t.hook = { x: hookX, y: hookY };
    var times = t.frameTimes || (t.frameTimes = []);
    times.push({ ms: frameMs, interval: intervalMs, state: state, hookY: hookY });
    if (times.length > 600) times.splice(0, times.length - 600);
  }
});
