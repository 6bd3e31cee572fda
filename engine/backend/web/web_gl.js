// Pictures and labels for the WebGL renderer (WebGlRenderer.cpp): atlas images decoded by
// the browser from the packaged files, and text set by the browser's canvas in the game's
// web fonts, both uploaded into textures the C++ side binds by their GL names.
mergeInto(LibraryManager.library, {
  $twGl__deps: ['$GL', '$FS'],
  $twGl: {
    // Without WebGL (the Canvas 2D renderer) pictures and labels stay canvases and bitmaps,
    // kept here under the names the C++ side holds.
    flat: false,
    images: {},
    nextFlat: 1,
    sizes: {},    // GL texture name -> [width, height] once its picture is in
    pictures: {}, // "path|x|y|w|h" -> ImageBitmap (the pictures of picture fonts), or null while loading
    scratch: null,
    // A texture of `name` filled from an image or canvas, straight (not premultiplied) alpha.
    upload: function (name, source) {
      if (twGl.flat) {
        twGl.images[name] = source;
        return;
      }
      var gl = GLctx;
      gl.bindTexture(gl.TEXTURE_2D, GL.textures[name]);
      gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, false);
      gl.pixelStorei(gl.UNPACK_COLORSPACE_CONVERSION_WEBGL, gl.NONE);
      gl.pixelStorei(gl.UNPACK_FLIP_Y_WEBGL, false);
      gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, source);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.LINEAR);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
    },
    newTexture: function () {
      if (twGl.flat) return twGl.nextFlat++;
      var name = GL.getNewId(GL.textures);
      GL.textures[name] = GLctx.createTexture();
      return name;
    },
    decode: function (path) {
      var bytes = FS.readFile(path);
      var type = bytes[0] === 0xFF ? 'image/jpeg' : 'image/png';
      return createImageBitmap(new Blob([bytes], { type: type }),
                               { premultiplyAlpha: 'none', colorSpaceConversion: 'none' });
    },
    // The font list for face `face`: the face, then the CJK face for the glyphs it lacks.
    fontFamily: function (face) {
      return '"' + (face || 'DejaVuSans-Bold') + '", "wqy-microhei", sans-serif';
    },
    context: function () {
      if (!twGl.scratch) twGl.scratch = document.createElement('canvas').getContext('2d');
      return twGl.scratch;
    },
    // The line height the SDL build uses (ascent + descent of the face).
    lineHeight: function (ctx, px) {
      var m = ctx.measureText('Mg');
      var h = (m.fontBoundingBoxAscent || px * 0.93) + (m.fontBoundingBoxDescent || px * 0.24);
      return { height: Math.ceil(h), ascent: Math.round(m.fontBoundingBoxAscent || px * 0.93) };
    },
    // Pieces of one line: runs of text, the picture character and blanks (set narrow).
    pieces: function (line, glyph) {
      var out = [];
      var run = '';
      for (var ch of line) {
        if (ch === glyph || ch === ' ') {
          if (run) out.push({ kind: 0, text: run });
          run = '';
          out.push({ kind: ch === ' ' ? 2 : 1, text: ch });
        } else {
          run += ch;
        }
      }
      if (run) out.push({ kind: 0, text: run });
      return out;
    },
    // Lines of `text` broken at "\n" and, with `wrap` > 0, at that width (words, or single
    // characters of scripts without blanks).
    lines: function (ctx, text, wrap) {
      var given = text.split('\n');
      if (!(wrap > 0)) return given;
      var out = [];
      for (var g = 0; g < given.length; ++g) {
        var tokens = given[g].match(/[\u2E80-\uFFEF]|[^\s\u2E80-\uFFEF]+|\s+/g) || [''];
        var line = '';
        for (var t = 0; t < tokens.length; ++t) {
          var next = line + tokens[t];
          if (line && ctx.measureText(next.trimEnd()).width > wrap) {
            out.push(line.trimEnd());
            line = tokens[t].trimStart();
          } else {
            line = next;
          }
        }
        out.push(line.trimEnd());
      }
      return out;
    },
    // Width of one line; pictures are `advance` wide, blanks `blank` wide.
    lineWidth: function (ctx, line, picture) {
      if (!picture) return ctx.measureText(line).width;
      var w = 0;
      var parts = twGl.pieces(line, picture.glyph);
      for (var i = 0; i < parts.length; ++i) {
        var p = parts[i];
        w += p.kind === 0 ? ctx.measureText(p.text).width : p.kind === 1 ? picture.advance : picture.blank;
      }
      return w;
    },
    // The layout of a label: its lines and their widths, the line height.
    layout: function (text, face, px, wrap, picture) {
      var ctx = twGl.context();
      ctx.font = px + 'px ' + twGl.fontFamily(face);
      var metrics = twGl.lineHeight(ctx, px);
      var lines = twGl.lines(ctx, text, wrap);
      var usePicture = picture && lines.length === 1 && !(wrap > 0) ? picture : null;
      if (usePicture) {
        usePicture.advance = Math.round(metrics.height * usePicture.advanceShare);
        usePicture.blank = Math.round(metrics.height * usePicture.blankShare);
      }
      var widths = lines.map(function (l) { return twGl.lineWidth(ctx, l, usePicture); });
      return { ctx: ctx, lines: lines, widths: widths, height: metrics.height, ascent: metrics.ascent,
               width: Math.max.apply(null, widths.concat([0])), picture: usePicture };
    },
    picture: function (path, x, y, w, h) {
      var key = path + '|' + x + '|' + y + '|' + w + '|' + h;
      if (key in twGl.pictures) return twGl.pictures[key];
      twGl.pictures[key] = null;
      twGl.decode(path).then(function (image) {
        return createImageBitmap(image, x, y, w, h);
      }).then(function (cut) { twGl.pictures[key] = cut; }, function (e) {
        console.warn('The picture of a picture font could not be read from ' + path + ': ' + e);
      });
      return null;
    },
    readPicture: function (ptr) {
      if (!ptr) return null;
      // WebPicture (WebLabels.h): path, x, y, w, h, then the advance, height and blank per
      // pixel of line height, then the character.
      var i = ptr >> 2;
      return { path: UTF8ToString(HEAP32[i]), x: HEAP32[i + 1], y: HEAP32[i + 2], w: HEAP32[i + 3],
               h: HEAP32[i + 4], advanceShare: HEAPF32[i + 5], heightShare: HEAPF32[i + 6],
               blankShare: HEAPF32[i + 7], glyph: String.fromCharCode(HEAPU8[ptr + 32]) };
    }
  },

  // A texture for the image file `path` of the packaged files; it is filled once the browser
  // has decoded it (tw_gl_texture_size says when). Returns its GL name.
  tw_gl_texture_load__deps: ['$twGl'],
  tw_gl_texture_load: function (path) {
    var file = UTF8ToString(path);
    var name = twGl.newTexture();
    try {
      twGl.decode(file).then(function (image) {
        twGl.upload(name, image);
        twGl.sizes[name] = [image.width, image.height];
        if (!twGl.flat) image.close();
      }, function (e) {
        twGl.sizes[name] = [0, 0];
        console.warn('Picture ' + file + ' could not be decoded: ' + e);
      });
    } catch (e) {
      twGl.sizes[name] = [0, 0];
      console.warn('Picture ' + file + ' could not be read: ' + e);
    }
    return name;
  },

  // A texture for the PNG of `length` bytes at `bytes` (a bundle's picture, held in memory),
  // filled once the browser has decoded it, like tw_gl_texture_load. Returns its GL name.
  tw_gl_texture_load_bytes__deps: ['$twGl'],
  tw_gl_texture_load_bytes: function (bytes, length) {
    var name = twGl.newTexture();
    try {
      var copy = HEAPU8.slice(bytes, bytes + length);
      createImageBitmap(new Blob([copy], { type: 'image/png' }),
                        { premultiplyAlpha: 'none', colorSpaceConversion: 'none' }).then(function (image) {
        twGl.upload(name, image);
        twGl.sizes[name] = [image.width, image.height];
        if (!twGl.flat) image.close();
      }, function (e) {
        twGl.sizes[name] = [0, 0];
        console.warn('A bundled picture could not be decoded: ' + e);
      });
    } catch (e) {
      twGl.sizes[name] = [0, 0];
      console.warn('A bundled picture could not be read: ' + e);
    }
    return name;
  },

  // 1 with the size written to `out` once the texture is filled, 0 while it loads, -1 when
  // its picture could not be read.
  tw_gl_texture_size__deps: ['$twGl'],
  tw_gl_texture_size: function (name, out) {
    var size = twGl.sizes[name];
    if (!size) return 0;
    if (!size[0]) return -1;
    HEAP32[out >> 2] = size[0];
    HEAP32[(out + 4) >> 2] = size[1];
    return 1;
  },

  tw_gl_texture_free__deps: ['$twGl'],
  tw_gl_texture_free: function (name) {
    if (twGl.flat) {
      var image = twGl.images[name];
      if (image && image.close) image.close();
      delete twGl.images[name];
    } else {
      if (GL.textures[name]) GLctx.deleteTexture(GL.textures[name]);
      GL.textures[name] = null;
    }
    delete twGl.sizes[name];
  },

  // Width and height in pixels of `text` in `face` at `px` (wrapped at `wrap` when > 0).
  tw_gl_text_measure__deps: ['$twGl'],
  tw_gl_text_measure: function (text, length, face, faceLength, px, wrap, picture, out) {
    var layout = twGl.layout(UTF8ToString(text, length), UTF8ToString(face, faceLength), px, wrap,
                             twGl.readPicture(picture));
    HEAPF32[out >> 2] = layout.width;
    HEAPF32[(out + 4) >> 2] = layout.height * layout.lines.length;
  },

  // Sets a label into a new texture: `rgba` the text's colour (alpha ignored), `outline`
  // pixels of `outlineRgba` around the glyphs, lines aligned by `align` (0 left, 1 centre,
  // 2 right). Writes [width, height, outline pixels used] to `out`; returns the GL name, or
  // 0 when the label cannot be set yet (a picture still loading) or at all.
  tw_gl_label__deps: ['$twGl'],
  tw_gl_label: function (text, length, face, faceLength, px, wrap, picture, rgba, outline, outlineRgba, align, out) {
    var pic = twGl.readPicture(picture);
    var layout = twGl.layout(UTF8ToString(text, length), UTF8ToString(face, faceLength), px, wrap, pic);
    var bitmap = null;
    if (layout.picture) {
      bitmap = twGl.picture(pic.path, pic.x, pic.y, pic.w, pic.h);
      if (!bitmap) return 0;
    }
    var pad = outline;
    var w = Math.max(1, Math.ceil(layout.width) + 2 * pad);
    var h = Math.max(1, layout.height * layout.lines.length + 2 * pad);
    var canvas = document.createElement('canvas');
    canvas.width = w;
    canvas.height = h;
    var ctx = canvas.getContext('2d');
    ctx.font = px + 'px ' + twGl.fontFamily(UTF8ToString(face, faceLength));
    ctx.textBaseline = 'alphabetic';
    var colour = function (c) {
      return 'rgba(' + HEAPU8[c] + ',' + HEAPU8[c + 1] + ',' + HEAPU8[c + 2] + ',' + (HEAPU8[c + 3] / 255) + ')';
    };
    ctx.fillStyle = colour(rgba).replace(/,[^,]*\)$/, ',1)');
    ctx.strokeStyle = colour(outlineRgba);
    ctx.lineWidth = 2 * outline;
    ctx.lineJoin = 'round';
    for (var pass = outline > 0 ? 0 : 1; pass < 2; ++pass) {
      for (var i = 0; i < layout.lines.length; ++i) {
        var line = layout.lines[i];
        var lw = layout.widths[i];
        var x = pad + (align === 0 ? 0 : align === 2 ? layout.width - lw : (layout.width - lw) / 2);
        var y = pad + i * layout.height + layout.ascent;
        var parts = layout.picture ? twGl.pieces(line, layout.picture.glyph) : [{ kind: 0, text: line }];
        for (var k = 0; k < parts.length; ++k) {
          var p = parts[k];
          if (p.kind === 0) {
            if (pass === 0) ctx.strokeText(p.text, x, y); else ctx.fillText(p.text, x, y);
            x += ctx.measureText(p.text).width;
          } else if (p.kind === 1) {
            if (pass === 1) {
              // As tall as the figures and a little more, centred on their height.
              var ph = Math.max(1, Math.round(layout.height * layout.picture.heightShare));
              var pw = Math.max(1, Math.round(ph * pic.w / Math.max(1, pic.h)));
              var top = Math.round(y - px * 0.36 - ph / 2);
              ctx.drawImage(bitmap, x, top, pw, ph);
            }
            x += layout.picture.advance;
          } else {
            x += layout.picture.blank;
          }
        }
      }
    }
    var name = twGl.newTexture();
    twGl.upload(name, canvas);
    HEAP32[out >> 2] = w;
    HEAP32[(out + 4) >> 2] = h;
    HEAP32[(out + 8) >> 2] = pad;
    return name;
  },

  // Called after a frame is drawn: when a test asked for it, samples the frame's pixels, or
  // only those of `tidewick.probeRect` ({x, y, w, h} in the page's coordinates, as
  // `tidewick.locate` gives them).
  tw_gl_frame_drawn__deps: ['$twGl'],
  tw_gl_frame_drawn: function () {
    var t = window.tidewick;
    if (!t || !t.probeRequested) return;
    t.probeRequested = false;
    var canvas = document.getElementById('game');
    var w, h, pixels;
    if (twGl.flat) {
      w = canvas.width;
      h = canvas.height;
      pixels = canvas.getContext('2d').getImageData(0, 0, w, h).data;
    } else {
      var gl = GLctx;
      w = gl.drawingBufferWidth;
      h = gl.drawingBufferHeight;
      pixels = new Uint8Array(w * h * 4);
      gl.readPixels(0, 0, w, h, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
    }
    // The part to sample, rows counted from the top.
    var x0 = 0, top = 0, rw = w, rh = h;
    if (t.probeRect) {
      var box = canvas.getBoundingClientRect();
      var s = w / (box.width || w);
      x0 = Math.min(w - 1, Math.max(0, Math.floor((t.probeRect.x - box.left) * s)));
      top = Math.min(h - 1, Math.max(0, Math.floor((t.probeRect.y - box.top) * s)));
      rw = Math.max(1, Math.min(w - x0, Math.ceil(t.probeRect.w * s)));
      rh = Math.max(1, Math.min(h - top, Math.ceil(t.probeRect.h * s)));
    }
    var colours = {};
    var count = 0;
    var lit = 0;
    var step = Math.max(1, Math.floor(rw * rh / 20000));
    for (var i = 0; i < rw * rh; i += step) {
      var row = top + Math.floor(i / rw);
      // WebGL's rows run from the bottom.
      var at = ((twGl.flat ? row : h - 1 - row) * w + x0 + (i % rw)) * 4;
      var r = pixels[at], g = pixels[at + 1], b = pixels[at + 2];
      var key = (r >> 3) << 10 | (g >> 3) << 5 | (b >> 3);
      if (!colours[key]) { colours[key] = 1; ++count; }
      if (r + g + b > 60) ++lit;
    }
    t.probe = { width: rw, height: rh, colours: count, litShare: lit / Math.ceil(rw * rh / step),
                renderer: twGl.flat ? 'canvas' : 'webgl' };
  }
});
