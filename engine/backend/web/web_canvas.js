// The Canvas 2D renderer (WebCanvasRenderer.cpp): the frame's commands, packed by the C++
// side, drawn with the canvas's own calls; pictures and labels come from twGl in its flat mode.
mergeInto(LibraryManager.library, {
  $twCanvas__deps: ['$twGl'],
  $twCanvas: { ctx: null },

  // Switches the page to Canvas 2D drawing; 0 when the canvas gives no 2D context either.
  tw_canvas_start__deps: ['$twCanvas', '$twGl'],
  tw_canvas_start: function () {
    var canvas = document.getElementById('game');
    twCanvas.ctx = canvas ? canvas.getContext('2d', { alpha: false }) : null;
    if (!twCanvas.ctx) return 0;
    twGl.flat = true;
    return 1;
  },

  // Draws `count` commands of 16 floats each: kind (0 picture or label, 1 fill), texture, the
  // source x, y, w, h (a fill: its r, g, b), the four corners (x, y; origin bottom left), a
  // spare, then the alpha. A clip command (kind 3) carries its rectangle in the source
  // fields (w 0: no clip). Tints other than alpha and hit flashes are not drawn.
  tw_canvas_frame__deps: ['$twCanvas', '$twGl'],
  tw_canvas_frame: function (commands, count, r, g, b) {
    var ctx = twCanvas.ctx;
    var h = ctx.canvas.height;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.fillStyle = 'rgb(' + Math.round(r * 255) + ',' + Math.round(g * 255) + ',' + Math.round(b * 255) + ')';
    ctx.fillRect(0, 0, ctx.canvas.width, h);
    var f = HEAPF32;
    var clipped = false;
    for (var i = 0; i < count; ++i) {
      var o = (commands >> 2) + i * 16;
      var kind = f[o];
      if (kind === 3) {
        if (clipped) ctx.restore();
        clipped = f[o + 4] > 0;
        if (clipped) {
          ctx.save();
          ctx.setTransform(1, 0, 0, 1, 0, 0);
          ctx.beginPath();
          ctx.rect(f[o + 2], h - f[o + 3] - f[o + 5], f[o + 4], f[o + 5]);
          ctx.clip();
        }
        continue;
      }
      var x0 = f[o + 6], y0 = h - f[o + 7], x1 = f[o + 8], y1 = h - f[o + 9];
      var x2 = f[o + 10], y2 = h - f[o + 11], x3 = f[o + 12], y3 = h - f[o + 13];
      ctx.globalAlpha = f[o + 15];
      if (kind === 1) {
        ctx.setTransform(1, 0, 0, 1, 0, 0);
        ctx.fillStyle = 'rgb(' + Math.round(f[o + 2] * 255) + ',' + Math.round(f[o + 3] * 255) + ',' +
                        Math.round(f[o + 4] * 255) + ')';
        ctx.beginPath();
        ctx.moveTo(x0, y0); ctx.lineTo(x1, y1); ctx.lineTo(x2, y2); ctx.lineTo(x3, y3);
        ctx.closePath();
        ctx.fill();
        continue;
      }
      var image = twGl.images[f[o + 1]];
      if (!image) continue;
      var sw = f[o + 4], sh = f[o + 5];
      if (!(sw > 0 && sh > 0)) continue;
      ctx.setTransform((x1 - x0) / sw, (y1 - y0) / sw, (x3 - x0) / sh, (y3 - y0) / sh, x0, y0);
      ctx.drawImage(image, f[o + 2], f[o + 3], sw, sh, 0, 0, sw, sh);
    }
    if (clipped) ctx.restore();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
  }
});
