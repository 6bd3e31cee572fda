// Web Audio for WebAudioDevice.cpp: clips decoded by the browser, voices as buffer sources
// with a gain each. Browsers keep the audio context suspended until the page is touched, so
// the first touch (or key) resumes it; a hidden tab suspends it again.
mergeInto(LibraryManager.library, {
  $twAudio__postset: 'twAudio.init();',
  $twAudio: {
    context: null,
    buffers: {}, // clip id -> AudioBuffer, null while decoding, false when it cannot be decoded
    voices: {},  // voice id -> { clip, source, gain, startedAt, offset, rate, loop, paused, ended }
    hidden: false,
    init: function () {
      if (typeof window === 'undefined') return;
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return;
      twAudio.context = new Context();
      var unlock = function () {
        if (twAudio.context.state !== 'running' && !twAudio.hidden) twAudio.context.resume();
      };
      ['pointerdown', 'touchend', 'keydown'].forEach(function (type) {
        window.addEventListener(type, unlock, { capture: true });
      });
      document.addEventListener('visibilitychange', function () {
        twAudio.hidden = document.hidden;
        if (document.hidden) twAudio.context.suspend(); else if (navigator.userActivation &&
            navigator.userActivation.hasBeenActive) twAudio.context.resume();
      });
    },
    position: function (v) {
      if (v.paused || !v.source) return v.offset;
      return v.offset + (twAudio.context.currentTime - v.startedAt) * v.rate;
    },
    start: function (id) {
      var v = twAudio.voices[id];
      var buffer = v ? twAudio.buffers[v.clip] : null;
      if (!v || v.paused || !buffer) return;
      var ctx = twAudio.context;
      var source = ctx.createBufferSource();
      source.buffer = buffer;
      source.loop = v.loop;
      source.playbackRate.value = v.rate;
      source.connect(v.gain);
      var offset = v.loop ? v.offset % buffer.duration : v.offset;
      if (!v.loop && offset >= buffer.duration) { twAudio.end(id); return; }
      source.onended = function () {
        if (twAudio.voices[id] && twAudio.voices[id].source === source && !twAudio.voices[id].paused) twAudio.end(id);
      };
      source.start(0, Math.max(0, offset));
      v.source = source;
      v.startedAt = ctx.currentTime;
      v.offset = offset;
    },
    halt: function (v) {
      if (!v.source) return;
      var s = v.source;
      v.source = null;
      s.onended = null;
      try { s.stop(); } catch (e) {}
      s.disconnect();
    },
    end: function (id) {
      var v = twAudio.voices[id];
      if (!v) return;
      twAudio.halt(v);
      v.gain.disconnect();
      delete twAudio.voices[id];
    }
  },

  // Starts decoding clip `id` from its file bytes; 0 when there is no Web Audio.
  tw_audio_load__deps: ['$twAudio'],
  tw_audio_load: function (id, bytes, length) {
    if (!twAudio.context) return 0;
    if (id in twAudio.buffers) return twAudio.buffers[id] === false ? 0 : 1;
    twAudio.buffers[id] = null;
    var copy = HEAPU8.slice(bytes, bytes + length).buffer;
    twAudio.context.decodeAudioData(copy).then(function (buffer) {
      twAudio.buffers[id] = buffer;
      // Voices started while the clip was decoding begin now, where they would be.
      for (var v in twAudio.voices) {
        if (twAudio.voices[v].clip === id && !twAudio.voices[v].source) twAudio.start(+v);
      }
    }, function (e) {
      twAudio.buffers[id] = false;
      console.warn('A sound could not be decoded: ' + e);
    });
    return 1;
  },

  tw_audio_play__deps: ['$twAudio'],
  tw_audio_play: function (voice, clip, volume, pitch, loop, startTime) {
    var ctx = twAudio.context;
    if (!ctx || twAudio.buffers[clip] === false) return 0;
    var gain = ctx.createGain();
    gain.gain.value = volume;
    gain.connect(ctx.destination);
    twAudio.voices[voice] = { clip: clip, source: null, gain: gain, startedAt: 0, offset: startTime,
                              rate: pitch > 0 ? pitch : 1, loop: !!loop, paused: false };
    twAudio.start(voice);
    return 1;
  },

  tw_audio_stop__deps: ['$twAudio'],
  tw_audio_stop: function (voice) { twAudio.end(voice); },

  tw_audio_pause__deps: ['$twAudio'],
  tw_audio_pause: function (voice) {
    var v = twAudio.voices[voice];
    if (!v || v.paused) return;
    v.offset = twAudio.position(v);
    v.paused = true;
    twAudio.halt(v);
  },

  tw_audio_resume__deps: ['$twAudio'],
  tw_audio_resume: function (voice) {
    var v = twAudio.voices[voice];
    if (!v || !v.paused) return;
    v.paused = false;
    twAudio.start(voice);
  },

  tw_audio_volume__deps: ['$twAudio'],
  tw_audio_volume: function (voice, volume) {
    var v = twAudio.voices[voice];
    if (v) v.gain.gain.value = volume;
  },

  tw_audio_pitch__deps: ['$twAudio'],
  tw_audio_pitch: function (voice, pitch) {
    var v = twAudio.voices[voice];
    if (!v || !(pitch > 0)) return;
    v.offset = twAudio.position(v);
    v.startedAt = twAudio.context.currentTime;
    v.rate = pitch;
    if (v.source) v.source.playbackRate.value = pitch;
  },

  tw_audio_loop__deps: ['$twAudio'],
  tw_audio_loop: function (voice, loop) {
    var v = twAudio.voices[voice];
    if (!v) return;
    v.loop = !!loop;
    if (v.source) v.source.loop = v.loop;
  },

  // 1 while the voice plays or waits to, 0 once it has ended.
  tw_audio_alive__deps: ['$twAudio'],
  tw_audio_alive: function (voice) { return twAudio.voices[voice] ? 1 : 0; },

  // 1 once the page's sound is unlocked and running.
  tw_audio_running__deps: ['$twAudio'],
  tw_audio_running: function () {
    return twAudio.context && twAudio.context.state === 'running' ? 1 : 0;
  }
});
