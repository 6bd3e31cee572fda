/*
 * Builds two kinds of check image from finished atlases. One draws whole atlases into a grid of
 * equal cells, shrinking large ones to fit. The other cuts single sprites out of one atlas and
 * sets them in wrapped rows; it places them in a first pass because the canvas height depends on
 * where the rows break.
 */
#include "tools/artgen/ContactSheet.h"

#include <algorithm>

namespace artgen {

Canvas MakeContactSheet(const std::vector<Atlas>& atlases, int cell, int columns) {
    int n = static_cast<int>(atlases.size());
    // Rounds up, so 5 atlases in 4 columns give (5 + 3) / 4 = 2 rows, and no atlases still give
    // one empty cell. `columns` is a divisor and must be at least 1.
    int rows = std::max(1, (n + columns - 1) / columns);
    Canvas sheet(cell * std::min(std::max(n, 1), columns), cell * rows);
    cairo_t* cr = sheet.Cr();
    for (int i = 0; i < n; ++i) {
        int cx = (i % columns) * cell, cy = (i / columns) * cell;
        // A mid checkerboard shows both light and dark art and where it is transparent.
        for (int y = 0; y < cell; y += 16) {
            for (int x = 0; x < cell; x += 16) {
                double v = ((x + y) / 16) % 2 ? 0.36 : 0.44;
                cairo_set_source_rgb(cr, v, v, v + 0.04);
                cairo_rectangle(cr, cx + x, cy + y, 16, 16);
                cairo_fill(cr);
            }
        }
        const Atlas& a = atlases[static_cast<size_t>(i)];
        // Only ever shrinks: a 944 pixel atlas in a 480 cell gets 472 / 944 = 0.5, a small one
        // stays at 1. The 8 leaves room for the 4 pixel margin.
        double s = std::min(1.0, (cell - 8.0) / std::max(a.image.Width(), a.image.Height()));
        cairo_save(cr);
        cairo_translate(cr, cx + 4, cy + 4);
        cairo_scale(cr, s, s);
        cairo_surface_flush(a.image.Surface());
        cairo_set_source_surface(cr, a.image.Surface(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.15);
        cairo_set_line_width(cr, 2);
        cairo_rectangle(cr, cx + 1, cy + 1, cell - 2, cell - 2);
        cairo_stroke(cr);
    }
    return sheet;
}

Canvas MakePreview(const Atlas& atlas, const Color& background, int width, double scale) {
    const int gap = 10;
    // Lay out once to learn the height, then draw.
    int x = gap, y = gap, rowH = 0;
    std::vector<std::pair<int, int>> at;
    for (const PlacedSprite& s : atlas.sprites) {
        int w = static_cast<int>(s.rect.w * scale), h = static_cast<int>(s.rect.h * scale);
        // A row's first sprite never wraps, so one wider than `width` runs off the edge instead of
        // leaving an empty row above it.
        if (x + w + gap > width && x > gap) {
            x = gap;
            y += rowH + gap;
            rowH = 0;
        }
        at.push_back({x, y});
        x += w + gap;
        rowH = std::max(rowH, h);
    }
    Canvas out(width, y + rowH + gap);
    cairo_t* cr = out.Cr();
    cairo_set_source_rgba(cr, background.r, background.g, background.b, 1);
    cairo_paint(cr);
    cairo_surface_flush(atlas.image.Surface());
    for (size_t i = 0; i < atlas.sprites.size(); ++i) {
        const PixelRect& r = atlas.sprites[i].rect;
        cairo_save(cr);
        cairo_translate(cr, at[i].first, at[i].second);
        cairo_scale(cr, scale, scale);
        // The source is the whole atlas, so without this clip the neighbouring sprites would show
        // too.
        cairo_rectangle(cr, 0, 0, r.w, r.h);
        cairo_clip(cr);
        cairo_set_source_surface(cr, atlas.image.Surface(), -r.x, -r.y);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    return out;
}

} // namespace artgen
