/*
 * Draws the casts of several games into one PNG with cairo: three panels stacked on a common cast
 * axis, with a legend above. DrawBalancePlot first finds the largest values over all runs to set
 * the scales, then has DrawPanel draw each panel's grid and lines. Each panel brings a function
 * that takes its value out of a row, so the drawing code is the same for coins, levels and hours.
 * Text needs both fonts, which are therefore checked before anything is drawn.
 */
#include "tools/balance/BalancePlot.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace balance {

namespace {

// Each part runs from 0 to 1, as cairo takes it.
struct Rgb {
    double r, g, b;
};

// One colour per kind, in report order; dark enough on white for thin lines and labels.
constexpr Rgb kKindColours[] = {{0.08, 0.36, 0.66}, {0.85, 0.37, 0.0}, {0.13, 0.55, 0.13}, {0.55, 0.2, 0.6}};
// The fonts of Debian's fonts-dejavu-core, read straight from their files, so the picture
// is the same on every machine whatever fontconfig would pick.
constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

/// The two faces, loaded once and kept for the process (cairo may hold on to a face in its
/// caches after the last drawing), or null when a font file cannot be read.
struct Fonts {
    cairo_font_face_t* regular = nullptr;
    cairo_font_face_t* bold = nullptr;
};

const Fonts& LoadedFonts() {
    // Loaded on first use, and the result is kept even when it failed: a font file installed later
    // is noticed only by a new process.
    static const Fonts fonts = [] {
        Fonts f;
        // Static so that the library outlives this function, as the faces depend on it, and so
        // that the lambda below can use it without a capture.
        static FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) return f;
        auto load = [](const char* path) -> cairo_font_face_t* {
            FT_Face face = nullptr;
            if (FT_New_Face(library, path, 0, &face) != 0) return nullptr;
            return cairo_ft_font_face_create_for_ft_face(face, 0);
        };
        f.regular = load(kRegularFont);
        f.bold = load(kBoldFont);
        return f;
    }();
    return fonts;
}

struct Box {
    double x, y, w, h;
};

/// One panel: a y range (log10 when `log`), a title and y tick labels.
struct Panel {
    const char* title;
    const char* yLabel;
    bool log;
    // For a log panel these are exponents, not values: 1 to 5 means 10 to 100 000, and a step of 1
    // gives one line per power of ten.
    double yMin, yMax, yStep;
    // Gives the plain value even for a log panel; DrawPanel takes the logarithm itself, after
    // smoothing.
    std::function<double(const CastRow&)> value;
};

class Canvas {
public:
    Canvas(int w, int h)
        : surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h), cairo_surface_destroy),
          cr_(cairo_create(surface_.get()), cairo_destroy) {
        // A new image surface starts out black, so the white ground has to be painted.
        cairo_set_source_rgb(cr(), 1, 1, 1);
        cairo_paint(cr());
    }
    cairo_t* cr() { return cr_.get(); }
    cairo_surface_t* surface() { return surface_.get(); }

    /// Text with its anchor: ax 0 left, 0.5 centre, 1 right; baseline at y.
    void Text(const std::string& text, double x, double y, double size, double ax,
              Rgb colour = {0.1, 0.1, 0.1}, bool bold = false) {
        const Fonts& fonts = LoadedFonts();
        cairo_set_font_face(cr(), bold ? fonts.bold : fonts.regular);
        cairo_set_font_size(cr(), size);
        cairo_text_extents_t e;
        cairo_text_extents(cr(), text.c_str(), &e);
        cairo_set_source_rgb(cr(), colour.r, colour.g, colour.b);
        // Shifts by the advance width: a text 40 wide with ax 0.5 starts 20 to the left of x. The
        // font and size must be set before measuring, or the shift would belong to another font.
        cairo_move_to(cr(), x - ax * e.x_advance, y);
        cairo_show_text(cr(), text.c_str());
    }

private:
    // The surface is declared before the context, so it is created first and released last.
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr_;
};

// For a log panel v is the exponent: 5 falls into group 1 with 5 - 3 = 2 zeros and gives "100 K",
// and 9 gives "1 B".
std::string TickLabel(double v, bool log) {
    if (!log) return std::to_string(static_cast<long long>(std::llround(v)));
    // Powers of ten: 10, 100, 1 K, 10 K, ..., 1 B.
    const int exponent = static_cast<int>(std::lround(v));
    const char* units[] = {"", " K", " M", " B", " T"};
    // The last unit takes all larger numbers, so exponent 15 becomes "1000 T" instead of reading
    // past the table.
    const int group = std::min(4, exponent / 3);
    std::string digits = "1";
    for (int i = 0; i < exponent - group * 3; ++i) digits += '0';
    return digits + units[group];
}

// A mean over the casts around each one, so the line shows the trend, not each haul.
std::vector<double> Smoothed(const std::vector<double>& v, int half) {
    std::vector<double> out(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        // The index is unsigned, so the subtraction is made only when it cannot go below zero.
        const std::size_t a = i >= static_cast<std::size_t>(half) ? i - static_cast<std::size_t>(half) : 0;
        const std::size_t b = std::min(v.size() - 1, i + static_cast<std::size_t>(half));
        double sum = 0;
        for (std::size_t k = a; k <= b; ++k) sum += v[k];
        // Divides by the number of casts really in the window. With half = 4 that is nine in the
        // middle but only five for the first cast, so the ends are not pulled down.
        out[i] = sum / static_cast<double>(b - a + 1);
    }
    return out;
}

void DrawPanel(Canvas& c, const Box& box, const Panel& p, const RunSet& runs, int casts) {
    cairo_t* cr = c.cr();
    // Cast 0 lies on the left edge and the last cast on the right one. The caller keeps casts at 1
    // or more, so there is no division by zero.
    auto X = [&](double cast) { return box.x + box.w * cast / casts; };
    auto Y = [&](double v) {
        // Turned over because cairo's y grows downwards: on a scale from 0 to 10, the value 2.5
        // lies 75 % of the way down. Values outside the scale are drawn on its edge.
        return box.y + box.h * (1 - (std::clamp(v, p.yMin, p.yMax) - p.yMin) / (p.yMax - p.yMin));
    };

    // Grid and ticks.
    cairo_set_line_width(cr, 1);
    // The small allowance keeps the top line when the added steps come out slightly above yMax.
    for (double v = p.yMin; v <= p.yMax + 1e-9; v += p.yStep) {
        cairo_set_source_rgb(cr, 0.88, 0.88, 0.88);
        // A line one pixel wide is sharp only when its centre lies in the middle of a pixel, hence
        // the rounding and the half.
        cairo_move_to(cr, box.x, std::round(Y(v)) + 0.5);
        cairo_line_to(cr, box.x + box.w, std::round(Y(v)) + 0.5);
        cairo_stroke(cr);
        c.Text(TickLabel(v, p.log), box.x - 8, Y(v) + 5, 14, 1);
    }
    // 300 casts get a mark every 50, 100 casts every 10 and 40 casts every 5, so the numbers do
    // not run into each other.
    const int xStep = casts > 150 ? 50 : casts > 40 ? 10 : 5;
    for (int cast = 0; cast <= casts; cast += xStep) {
        cairo_set_source_rgb(cr, 0.88, 0.88, 0.88);
        cairo_move_to(cr, std::round(X(cast)) + 0.5, box.y);
        cairo_line_to(cr, std::round(X(cast)) + 0.5, box.y + box.h);
        cairo_stroke(cr);
        c.Text(std::to_string(cast), X(cast), box.y + box.h + 20, 14, 0.5);
    }
    cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
    cairo_rectangle(cr, box.x + 0.5, box.y + 0.5, box.w, box.h);
    cairo_stroke(cr);
    c.Text(p.title, box.x, box.y - 12, 17, 0, {0.1, 0.1, 0.1}, true);
    // The y label, turned up the left side.
    cairo_save(cr);
    // Moves the origin to the label's place before turning, so the text is centred on that point
    // and reads upwards. The restore below undoes both for the later drawing.
    cairo_translate(cr, box.x - 70, box.y + box.h / 2);
    cairo_rotate(cr, -M_PI / 2);
    c.Text(p.yLabel, 0, 0, 15, 0.5);
    cairo_restore(cr);

    // One line per seed, in the kind's colour.
    cairo_save(cr);
    cairo_rectangle(cr, box.x, box.y, box.w, box.h);
    // Keeps thick strokes and rounded corners inside the frame; the matching restore lifts the
    // clip.
    cairo_clip(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (std::size_t k = 0; k < runs.Kinds().size(); ++k) {
        // With more than four kinds the colours start over, and the legend follows the same rule.
        const Rgb colour = kKindColours[k % std::size(kKindColours)];
        for (const std::vector<CastRow>& run : runs.RunsOf(runs.Kinds()[k])) {
            std::vector<double> v;
            for (const CastRow& r : run) v.push_back(p.value(r));
            // Smoothed before the logarithm, so the line shows the mean of the coins themselves
            // and not of their exponents.
            if (p.log) v = Smoothed(v, 4);
            cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, 0.85);
            cairo_set_line_width(cr, 2);
            for (std::size_t i = 0; i < v.size(); ++i) {
                // A mean below 1 is raised to 1, as zero has no logarithm. Its exponent 0 then
                // lands on the bottom edge of a scale that starts at 1.
                const double y = Y(p.log ? std::log10(std::max(1.0, v[i])) : v[i]);
                if (i == 0)
                    cairo_move_to(cr, X(run[i].cast), y);
                else
                    cairo_line_to(cr, X(run[i].cast), y);
            }
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
}

double MaxOf(const RunSet& runs, const std::function<double(const CastRow&)>& f) {
    // Starting at 0 means that without any rows the result is 0; the callers set a lowest scale of
    // their own for that case.
    double m = 0;
    for (const std::string& kind : runs.Kinds())
        for (const std::vector<CastRow>& run : runs.RunsOf(kind))
            for (const CastRow& r : run) m = std::max(m, f(r));
    return m;
}

} // namespace

bool DrawBalancePlot(const RunSet& runs, const std::string& pngPath, std::string* error, int width,
                     int height) {
    // Starts at 1 so the x scale is valid even without rows. Only the last row of each run is
    // looked at, which relies on the rows being in cast order.
    int casts = 1;
    for (const std::string& kind : runs.Kinds())
        for (const std::vector<CastRow>& run : runs.RunsOf(kind))
            if (!run.empty()) casts = std::max(casts, run.back().cast);

    if (!LoadedFonts().regular || !LoadedFonts().bold) {
        if (error) *error = std::string("cannot read the fonts ") + kRegularFont + " and " + kBoldFont;
        return false;
    }
    Canvas c(width, height);
    // A surface that could not be created also shows up here, because a context made on it takes
    // over its error.
    if (cairo_status(c.cr()) != CAIRO_STATUS_SUCCESS) {
        if (error) *error = cairo_status_to_string(cairo_status(c.cr()));
        return false;
    }
    c.Text("Tidewick: the first " + std::to_string(casts) + " casts of a new player, played by the bot",
           width / 2.0, 36, 21, 0.5, {0.1, 0.1, 0.1}, true);
    // The legend: one swatch per kind.
    double lx = 110;
    for (std::size_t k = 0; k < runs.Kinds().size(); ++k) {
        const Rgb colour = kKindColours[k % std::size(kKindColours)];
        cairo_set_source_rgb(c.cr(), colour.r, colour.g, colour.b);
        cairo_rectangle(c.cr(), lx, 56, 30, 6);
        cairo_fill(c.cr());
        c.Text(runs.Kinds()[k], lx + 38, 64, 16, 0, colour, true);
        lx += 190;
    }
    c.Text("one line per seed", width - 40, 64, 14, 1, {0.35, 0.35, 0.35});

    const double maxCoins = MaxOf(runs, [](const CastRow& r) { return static_cast<double>(r.coinsEarned); });
    const double maxLevel = MaxOf(runs, [](const CastRow& r) { return r.lineLevel; });
    const double maxHours = MaxOf(runs, [](const CastRow& r) { return r.minutesTotal / 60.0; });
    // 50 hours get a line every 10, 20 hours every 4 and 5 hours every 1. The top of the scale is
    // then rounded up to a whole step, so 21 hours give 24.
    const double hourStep = maxHours > 40 ? 10 : maxHours > 8 ? 4 : 1;
    // The scales are rounded up to a whole tick as well: at most 48 000 coins has a logarithm of
    // about 4.68 and gives 5, a top of 100 K, and line level 43 gives 50.
    const Panel panels[] = {
        {"Coins paid by each cast (mean of the nine casts around it)", "coins", true, 1,
         std::max(2.0, std::ceil(std::log10(std::max(10.0, maxCoins)))), 1,
         [](const CastRow& r) { return static_cast<double>(r.coinsEarned); }},
        {"Line level after shopping (a sea opens when its last level is bought)", "line level", false, 0,
         std::max(10.0, std::ceil(maxLevel / 10) * 10), 10, [](const CastRow& r) { return r.lineLevel; }},
        {"Hours since the first cast, breaks included", "hours", false, 0,
         std::max(hourStep, std::ceil(maxHours / hourStep) * hourStep), hourStep,
         [](const CastRow& r) { return r.minutesTotal / 60.0; }},
    };
    const double left = 110, right = 40, top = 110, gap = 80, bottom = 70;
    // What remains after the margins and the two gaps is shared by three panels: a height of 1240
    // leaves 900, so 300 each.
    const double panelH = (height - top - bottom - gap * 2) / 3;
    for (int i = 0; i < 3; ++i) {
        const Box box{left, top + i * (panelH + gap), width - left - right, panelH};
        DrawPanel(c, box, panels[i], runs, casts);
    }
    c.Text("cast", width / 2.0, height - 18, 15, 0.5);

    // Finishes pending drawing before the pixels are read for the file.
    cairo_surface_flush(c.surface());
    const cairo_status_t written = cairo_surface_write_to_png(c.surface(), pngPath.c_str());
    if (written != CAIRO_STATUS_SUCCESS) {
        if (error) *error = std::string("cannot write ") + pngPath + ": " + cairo_status_to_string(written);
        return false;
    }
    return true;
}

} // namespace balance
