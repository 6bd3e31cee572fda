/*
 * Paints the markings on a fish's flank, each chosen by its type name from a table of painter
 * functions. PaintPatterns walks the description's array, reads the colour and width that the
 * painters share, and calls the matching one, so later entries lie over earlier ones. The painters
 * place shapes by t and k through FishBody, and some let them run past the body because the caller
 * has already clipped to it. Shapes gather in the pen's current path, which stays through fill and
 * edge stroke until Done.
 */
#include "tools/artgen/FishParts.h"

#include "tools/artgen/Desc.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <random>

namespace artgen {

namespace {

// A vertical band across the body at t, bowed towards the head by `bow` in the middle.
void BandPath(Pen& pen, const FishBody& b, double t, double width, double bow, double kLow, double kHigh) {
    double x = b.X(t);
    const int n = 16;
    // A limit at or beyond 1 or -1 is taken from the body's height instead of its envelope at t,
    // so a full band is not cut short where the body is taller beside t; the clip trims the rest.
    double top = kHigh >= 1 ? b.Height() * 1.2 : b.At(t, kHigh).y;
    double bottom = kLow <= -1 ? -b.Height() * 1.2 + b.CentreY(t) * 2 : b.At(t, kLow).y;
    std::vector<Point> left, right;
    for (int i = 0; i <= n; ++i) {
        double u = static_cast<double>(i) / n;
        double y = bottom + (top - bottom) * u;
        // v runs from -1 at the bottom to 1 at the top, so the shift is nil at both ends and the
        // full `bow` at mid-height; with bow 0.02, a quarter of the way up it is 0.02 * 0.75 =
        // 0.015.
        double v = 2 * u - 1;
        double shift = bow * (1 - v * v);
        left.push_back({x - width / 2 + shift, y});
        right.push_back({x + width / 2 + shift, y});
    }
    cairo_move_to(pen.cr, left[0].x, left[0].y);
    for (const Point& p : left) cairo_line_to(pen.cr, p.x, p.y);
    // Back down the other side, so the outline closes without crossing itself; i is signed because
    // the loop ends by passing zero.
    for (int i = n; i >= 0; --i)
        cairo_line_to(pen.cr, right[static_cast<size_t>(i)].x, right[static_cast<size_t>(i)].y);
    cairo_close_path(pen.cr);
}

// A horizontal stripe that follows the body's envelope between k - w/2 and k + w/2.
void StripePath(Pen& pen, const FishBody& b, double k, double w, double t0, double t1) {
    const int n = 40;
    for (int i = 0; i <= n; ++i) {
        double t = t0 + (t1 - t0) * i / n;
        Point p = b.At(t, k + w / 2);
        if (i == 0) {
            cairo_move_to(pen.cr, p.x, p.y);
        } else {
            cairo_line_to(pen.cr, p.x, p.y);
        }
    }
    for (int i = n; i >= 0; --i) {
        double t = t0 + (t1 - t0) * i / n;
        Point p = b.At(t, k - w / 2);
        cairo_line_to(pen.cr, p.x, p.y);
    }
    cairo_close_path(pen.cr);
}

std::vector<Point> PatchPoints(const FishBody& b, const nlohmann::json& pts) {
    std::vector<Point> out;
    for (const auto& p : pts) out.push_back(b.At(p.at(0).get<double>(), p.at(1).get<double>()));
    return out;
}

void Spots(Pen& pen, const FishBody& b, const nlohmann::json& p, const Color& col) {
    // The seed defaults to a fixed number, so a repeated run scatters the spots alike instead of
    // changing the picture.
    std::mt19937 rng(static_cast<unsigned>(Num(p, "seed", 7)));
    std::vector<double> tr = Nums(p, "t"), kr = Nums(p, "k"), rr = Nums(p, "r");
    if (tr.size() < 2) tr = {0.05, 0.9};
    if (kr.size() < 2) kr = {-0.8, 0.9};
    if (rr.size() < 2) rr = {0.012, 0.022};
    std::uniform_real_distribution<double> ut(tr[0], tr[1]), uk(kr[0], kr[1]), ur(rr[0], rr[1]);
    int count = static_cast<int>(Num(p, "count", 20));
    for (int i = 0; i < count; ++i) {
        Point c = b.At(ut(rng), uk(rng));
        double r = ur(rng);
        pen.Ellipse(c.x, c.y, r, r * 0.9);
    }
    pen.Fill(col);
    if (p.contains("edge")) pen.Stroke(Col(p, "edge", col), std::max(1.0, pen.outline * 0.5));
    pen.Done();
}

} // namespace

namespace {

// One painter per kind of pattern; the body is already clipped.
using PatternFn = void (*)(Pen&, const FishBody&, const nlohmann::json&, const FishColors&, const Color&,
                           double);

void PatternBands([[maybe_unused]] Pen& pen, [[maybe_unused]] const FishBody& b,
                  [[maybe_unused]] const nlohmann::json& p, [[maybe_unused]] const FishColors& c,
                  [[maybe_unused]] const Color& col, [[maybe_unused]] double w) {
    std::vector<double> k = Nums(p, "k");
    if (k.size() < 2) k = {-1, 1};
    // The bands share one path and are filled together, so overlaps in a translucent colour do not
    // darken.
    for (double t : Nums(p, "at")) BandPath(pen, b, t, w, Num(p, "bow", 0.02), k[0], k[1]);
    pen.Fill(col);
    if (p.contains("edge")) pen.Stroke(Col(p, "edge", c.line), pen.outline * Num(p, "edgeWidth", 0.9));
    pen.Done();
}

void PatternStripes([[maybe_unused]] Pen& pen, [[maybe_unused]] const FishBody& b,
                    [[maybe_unused]] const nlohmann::json& p, [[maybe_unused]] const FishColors& c,
                    [[maybe_unused]] const Color& col, [[maybe_unused]] double w) {
    double t0 = Num(p, "from", 0.0), t1 = Num(p, "to", 1.0);
    for (double k : Nums(p, "at")) StripePath(pen, b, k, w, t0, t1);
    pen.Fill(col);
    if (p.contains("edge")) pen.Stroke(Col(p, "edge", c.line), pen.outline * 0.6);
    pen.Done();
}

void PatternSpots([[maybe_unused]] Pen& pen, [[maybe_unused]] const FishBody& b,
                  [[maybe_unused]] const nlohmann::json& p, [[maybe_unused]] const FishColors& c,
                  [[maybe_unused]] const Color& col, [[maybe_unused]] double w) {
    Spots(pen, b, p, col);
}

void PatternPatch([[maybe_unused]] Pen& pen, [[maybe_unused]] const FishBody& b,
                  [[maybe_unused]] const nlohmann::json& p, [[maybe_unused]] const FishColors& c,
                  [[maybe_unused]] const Color& col, [[maybe_unused]] double w) {
    // `points` is required: `at` throws when it is missing, unlike the keys read with defaults.
    pen.Smooth(PatchPoints(b, p.at("points")), true, Num(p, "tension", 1.0));
    pen.Fill(col);
    if (p.contains("edge")) pen.Stroke(Col(p, "edge", c.line), pen.outline * 0.7);
    pen.Done();
}

void PatternEyespot([[maybe_unused]] Pen& pen, [[maybe_unused]] const FishBody& b,
                    [[maybe_unused]] const nlohmann::json& p, [[maybe_unused]] const FishColors& c,
                    [[maybe_unused]] const Color& col, [[maybe_unused]] double w) {
    Point at = b.At(Num(p, "t", 0.3), Num(p, "k", 0.4));
    double r = Num(p, "r", 0.05);
    // The ring is a larger disc under the coloured one: with r = 0.05 it reaches 0.0725, leaving a
    // rim of 0.0225.
    pen.Ellipse(at.x, at.y, r * 1.45, r * 1.45);
    pen.Fill(Col(p, "ring", {1, 1, 1, 1}));
    pen.Done();
    pen.Ellipse(at.x, at.y, r, r);
    pen.Fill(col);
    pen.Done();
}

void PatternDots([[maybe_unused]] Pen& pen, [[maybe_unused]] const FishBody& b,
                 [[maybe_unused]] const nlohmann::json& p, [[maybe_unused]] const FishColors& c,
                 [[maybe_unused]] const Color& col, [[maybe_unused]] double w) {
    double t0 = Num(p, "from", 0.1), t1 = Num(p, "to", 0.9), k = Num(p, "k", -0.6), r = Num(p, "r", 0.012);
    int n = static_cast<int>(Num(p, "count", 8));
    for (int i = 0; i < n; ++i) {
        // The half-step offset centres the dots within the range: 8 dots from 0.1 to 0.9 are 0.1
        // apart, the first at 0.15 and the last at 0.85.
        Point at = b.At(t0 + (t1 - t0) * (i + 0.5) / n, k);
        pen.Ellipse(at.x, at.y, r * 2.2, r * 2.2);
        pen.FillRadial(col.WithAlpha(0.7), col.WithAlpha(0), at, r * 2.2);
        pen.Done();
        pen.Ellipse(at.x, at.y, r, r);
        pen.Fill(col.Lighter(0.5));
        pen.Done();
    }
}

void PatternScales([[maybe_unused]] Pen& pen, [[maybe_unused]] const FishBody& b,
                   [[maybe_unused]] const nlohmann::json& p, [[maybe_unused]] const FishColors& c,
                   [[maybe_unused]] const Color& col, [[maybe_unused]] double w) {
    double r = Num(p, "r", 0.035);
    for (double t = 0.08; t < 0.85; t += r * 1.6) {
        for (double k = -0.8; k <= 0.85; k += 0.32) {
            // Every other column moves up by 0.16, half the 0.32 spacing, to interlock the scales.
            // With r = 0.035 the step is 0.056: t = 0.08 gives index 1 and is shifted, t = 0.136
            // gives index 2 and is not.
            Point at = b.At(t, k + (static_cast<int>(t / (r * 1.6)) % 2) * 0.16);
            // Without a new sub-path cairo would join each arc to the last one by a line. The arc
            // is centred on angle pi, so it bulges towards the tail.
            cairo_new_sub_path(pen.cr);
            cairo_arc(pen.cr, at.x, at.y, r, M_PI * 0.6, M_PI * 1.4);
        }
    }
    pen.Stroke(col, std::max(1.0, pen.outline * 0.4));
    pen.Done();
}

void PatternWavy([[maybe_unused]] Pen& pen, [[maybe_unused]] const FishBody& b,
                 [[maybe_unused]] const nlohmann::json& p, [[maybe_unused]] const FishColors& c,
                 [[maybe_unused]] const Color& col, [[maybe_unused]] double w) {
    int n = static_cast<int>(Num(p, "count", 5));
    double amp = Num(p, "amp", 0.04);
    for (int i = 0; i < n; ++i) {
        double k = -0.8 + 1.6 * (i + 0.5) / n;
        for (int j = 0; j <= 30; ++j) {
            double t = j / 30.0;
            Point at = b.At(t, k);
            // The envelope scales the wave down where the body narrows, and the 1.7 step in phase
            // keeps neighbouring lines from running in parallel.
            at.y += amp * std::sin(t * 18 + i * 1.7) * b.Envelope(t);
            if (j == 0) {
                cairo_move_to(pen.cr, at.x, at.y);
            } else {
                cairo_line_to(pen.cr, at.x, at.y);
            }
        }
    }
    pen.Stroke(col, pen.outline * Num(p, "lineWidth", 1.4));
    pen.Done();
}

void PatternGradient([[maybe_unused]] Pen& pen, [[maybe_unused]] const FishBody& b,
                     [[maybe_unused]] const nlohmann::json& p, [[maybe_unused]] const FishColors& c,
                     [[maybe_unused]] const Color& col, [[maybe_unused]] double w) {
    auto cols = p.at("colors");
    cairo_pattern_t* g = cairo_pattern_create_linear(-0.5, 0, 0.5, 0);
    for (size_t i = 0; i < cols.size(); ++i) {
        // This painter sets a cairo source itself, past the pen's fill calls, so it applies the
        // tone here. Stops are spread evenly: three colours land at 0, 0.5 and 1 from tail to
        // head.
        Color k = ToneFill(Color::Hex(cols[i].get<std::string>()), pen.tone);
        cairo_pattern_add_color_stop_rgba(g, static_cast<double>(i) / (cols.size() - 1), k.r, k.g, k.b,
                                          k.a * Num(p, "alpha", 1.0));
    }
    cairo_rectangle(pen.cr, -1, -1, 2, 2);
    cairo_set_source(pen.cr, g);
    cairo_fill(pen.cr);
    // cairo_set_source holds its own reference, so the pattern can be released here; cairo_fill
    // has already cleared the path.
    cairo_pattern_destroy(g);
}

// One table serves both the name check and the painting, so an entry added here is accepted and
// drawn alike. It is built on first use.
const std::map<std::string, PatternFn>& Pattern() {
    static const std::map<std::string, PatternFn> table{
        {"bands", PatternBands},       {"stripes_v", PatternBands}, {"stripes", PatternStripes},
        {"spots", PatternSpots},       {"patch", PatternPatch},     {"eyespot", PatternEyespot},
        {"dots", PatternDots},         {"scales", PatternScales},   {"wavy", PatternWavy},
        {"gradient", PatternGradient},
    };
    return table;
}

} // namespace

bool IsKnownPattern(const std::string& type) { return Pattern().count(type) > 0; }

void PaintPatterns(Pen& pen, const FishBody& b, const nlohmann::json& patterns, const FishColors& c) {
    if (!patterns.is_array()) return;
    for (const auto& p : patterns) {
        std::string type = Str(p, "type", "");
        Color col = Col(p, "color", c.line);
        double w = Num(p, "width", 0.06);
        auto it = Pattern().find(type);
        // An unknown type is skipped here without a word; PaintFish rejects it beforehand.
        if (it != Pattern().end()) it->second(pen, b, p, c, col, w);
    }
}

} // namespace artgen
