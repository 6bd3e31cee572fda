// The browser's fetch for WebHttpFetcher.cpp: one GET per request, stopped at a time-out or
// once the body passes the size limit; finished requests wait in a queue the frame loop empties.
mergeInto(LibraryManager.library, {
  $twFetch: {
    done: [] // { id, ok, status, body (Uint8Array), error }
  },

  tw_fetch_start__deps: ['$twFetch'],
  tw_fetch_start: function (id, url, timeoutSeconds, maxBytes) {
    var address = UTF8ToString(url);
    var controller = new AbortController();
    var timedOut = false;
    var timer = setTimeout(function () { timedOut = true; controller.abort(); }, timeoutSeconds * 1000);
    var finish = function (result) {
      clearTimeout(timer);
      result.id = id;
      twFetch.done.push(result);
    };
    fetch(address, { signal: controller.signal, redirect: 'follow', credentials: 'omit' }).then(function (response) {
      var declared = Number(response.headers.get('Content-Length') || 0);
      if (declared > maxBytes) {
        controller.abort();
        return finish({ ok: false, status: response.status, body: null, error: 'the answer is larger than ' + maxBytes + ' bytes' });
      }
      var reader = response.body.getReader();
      var parts = [];
      var total = 0;
      var pump = function () {
        return reader.read().then(function (step) {
          if (step.done) {
            var body = new Uint8Array(total);
            var at = 0;
            parts.forEach(function (p) { body.set(p, at); at += p.length; });
            return finish({ ok: true, status: response.status, body: body, error: response.ok ? '' : response.statusText });
          }
          total += step.value.length;
          if (total > maxBytes) {
            controller.abort();
            return finish({ ok: false, status: response.status, body: null, error: 'the answer is larger than ' + maxBytes + ' bytes' });
          }
          parts.push(step.value);
          return pump();
        });
      };
      return pump();
    }).catch(function (e) {
      finish({ ok: false, status: 0, body: null, error: timedOut ? 'timed out after ' + timeoutSeconds + ' s' : String(e) });
    });
  },

  // The oldest finished request: writes [id, ok, status, body length] to `out` and returns 1,
  // or 0 when none has finished. Its body and error follow through tw_fetch_take_body.
  tw_fetch_peek__deps: ['$twFetch'],
  tw_fetch_peek: function (out) {
    if (!twFetch.done.length) return 0;
    var r = twFetch.done[0];
    HEAP32[out >> 2] = r.id;
    HEAP32[(out >> 2) + 1] = r.ok ? 1 : 0;
    HEAP32[(out >> 2) + 2] = r.status;
    HEAP32[(out >> 2) + 3] = r.body ? r.body.length : 0;
    HEAP32[(out >> 2) + 4] = lengthBytesUTF8(r.error || '');
    return 1;
  },

  // Copies the oldest finished request's body and error into the given buffers (sized from
  // tw_fetch_peek) and drops it from the queue.
  tw_fetch_take__deps: ['$twFetch'],
  tw_fetch_take: function (body, error, errorSize) {
    var r = twFetch.done.shift();
    if (!r) return;
    if (r.body && body) HEAPU8.set(r.body, body);
    if (error && errorSize > 0) stringToUTF8(r.error || '', error, errorSize);
  }
});
