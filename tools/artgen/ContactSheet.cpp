#include "tools/artgen/ContactSheet.h"

#include <algorithm>

namespace artgen {

Canvas MakeContactSheet(const std::vector<Atlas>& atlases, int cell, int columns) {
    int n = static_cast<int>(atlases.size());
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

} // namespace artgen
