// localStorage for WebStore.cpp: every entry of the game's store is one item, written at once.
mergeInto(LibraryManager.library, {
  $twStore: {
    // Items of this game carry this prefix, so other pages of the same site keep theirs.
    prefix: 'tidewick:',
    storage: function () {
      try { return window.localStorage; } catch (e) { return null; }
    }
  },

  // 1 when the browser lets the page keep items.
  tw_store_available__deps: ['$twStore'],
  tw_store_available: function () {
    var s = twStore.storage();
    if (!s) return 0;
    try {
      s.setItem(twStore.prefix + '.probe', '1');
      s.removeItem(twStore.prefix + '.probe');
      return 1;
    } catch (e) {
      return 0;
    }
  },

  // Every item of the game as one malloc'ed JSON object of texts (the caller frees it).
  tw_store_read_all__deps: ['$twStore', 'malloc'],
  tw_store_read_all: function () {
    var s = twStore.storage();
    var items = {};
    if (s) {
      for (var i = 0; i < s.length; ++i) {
        var key = s.key(i);
        if (key.indexOf(twStore.prefix) !== 0 || key === twStore.prefix + '.probe') continue;
        items[key.substring(twStore.prefix.length)] = s.getItem(key);
      }
    }
    var text = JSON.stringify(items);
    var size = lengthBytesUTF8(text) + 1;
    var ptr = _malloc(size);
    stringToUTF8(text, ptr, size);
    return ptr;
  },

  // Writes one item; 0 (with the reason in the console) when the browser refuses it.
  tw_store_set__deps: ['$twStore'],
  tw_store_set: function (key, keyLength, value, valueLength) {
    var s = twStore.storage();
    if (!s) return 0;
    try {
      s.setItem(twStore.prefix + UTF8ToString(key, keyLength), UTF8ToString(value, valueLength));
      return 1;
    } catch (e) {
      console.warn('Progress could not be saved: ' + e);
      return 0;
    }
  },

  tw_store_remove__deps: ['$twStore'],
  tw_store_remove: function (key, keyLength) {
    var s = twStore.storage();
    if (s) s.removeItem(twStore.prefix + UTF8ToString(key, keyLength));
  },

  // Asks the browser to keep the page's storage when space runs short; the answer is logged.
  tw_store_persist: function () {
    if (typeof navigator === 'undefined' || !navigator.storage || !navigator.storage.persist) return;
    navigator.storage.persist().then(function (granted) {
      console.log(granted ? 'Storage: persistent' : 'Storage: the browser may clear it when space runs short');
    }, function () {});
  }
});
